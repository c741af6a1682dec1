#pragma once
// What a device does with each request, apart from how the request travelled: checks the
// admin password (attempts, lock), validates the records and changes the device.

#include <QByteArray>
#include <cstdint>
#include <functional>

namespace vornlab {

struct VirtualDevice;

struct CommandResult
{
    uint32_t error = 0;  // 0 or a VORN_ERR_* code
    QByteArray out;      // answer bytes (for failures: attempts left in byte 0, lock minutes in byte 1)
    // The request passed the device's credential check (admin password, security code, recovery
    // proof, Wi-Fi passphrase), whatever came after it; or it activated the device, whose first
    // password anyone may set. Only such a request may move what later requests are judged by.
    bool proven = false;
    bool ok() const { return error == 0; }
};

namespace DeviceCommands {

// Sizes of the records the library hands over with configuration commands.
constexpr int kCloudEnableSize = 152;    // command 8
constexpr int kCloudVerifyCodeSize = 160; // command 9
constexpr int kWifiOptionSize = 148;     // command 15
constexpr int kChannelPasswordSize = 160; // command 16
constexpr int kCommandOutSize = 128;
constexpr int kNetParamSize = 316;
constexpr int kGuidExportInSize = 144;    // command 5
constexpr int kGuidExportOutSize = 388;
constexpr int kGuidSize = 128;
constexpr int kQuestionRecordSize = 13076; // commands 6 and 7
constexpr int kQuestionEntrySize = 392;
constexpr int kQuestionPasswordOffset = 12548;
constexpr int kQuestionSetOutSize = 256;
constexpr int kEmailSize = 276;           // command 20
constexpr int kKeyRequestSize = 260;      // command 1
constexpr int kKeyRequestQrSize = 388;    // command 2
constexpr int kEmailInfoSize = 652;       // command 21
constexpr int kResetRequestSize = 14256;  // password reset request
constexpr int kResetOutSize = 256;
constexpr int kAnswerEntries = 676;       // answer entry of question k at 676 + 392 k

enum ResetMethod : uint8_t {
    kResetByKeyFile = 2,
    kResetByKeyText = 3,
    kResetByGuid = 4,
    kResetByAnswers = 5,
    kResetByEmailCode = 6,
};

enum Command : uint32_t {
    CmdCloudEnable = 8,
    CmdCloudVerifyCode = 9,
    CmdWifiOption = 15,
    CmdChannelDefaultPassword = 16,
    CmdKeyRequest = 1,
    CmdKeyRequestQr = 2,
    CmdExportGuid = 5,
    CmdEmailResetInfo = 21,
    CmdReadQuestions = 6,
    CmdSetQuestions = 7,
    CmdSetReservedEmail = 20,
};

// Checks an admin password the way the device does; counts failures and locks the device after
// kMaxPasswordAttempts of them. Fills out[0] (attempts left) / out[1] (lock minutes) on failure.
uint32_t checkPassword(VirtualDevice &device, const QByteArray &password, qint64 nowMs,
                       QByteArray &out);
// The same, for a login that proves the password without sending it: proves(adminPassword) says
// whether the proof matches.
uint32_t checkPasswordProof(VirtualDevice &device, const std::function<bool(const QByteArray &)> &proves,
                            qint64 nowMs, QByteArray &out);

CommandResult activate(VirtualDevice &device, const QByteArray &password);
CommandResult modifyNetParam(VirtualDevice &device, const QByteArray &password,
                             const QByteArray &netParam, qint64 nowMs);
CommandResult resetDefaultPassword(VirtualDevice &device, const QByteArray &securityCode,
                                   qint64 nowMs);
// Methods 2 (the maker's key file, whose bytes travel beside the request: the request's path field
// names a file on the caller's machine and is never opened), 3 (key text), 4 (GUID), 5 (answers)
// and 6 (e-mail code).
CommandResult resetPassword(VirtualDevice &device, const QByteArray &request, qint64 nowMs,
                            const QByteArray &keyFile = QByteArray());
CommandResult getConfig(VirtualDevice &device, uint32_t command, const QByteArray &in,
                        uint32_t outSize, qint64 nowMs);
CommandResult setConfig(VirtualDevice &device, uint32_t command, const QByteArray &in,
                        uint32_t outSize, qint64 nowMs);
// An activated device takes a new Wi-Fi network only with its admin password.
CommandResult wifiParamCfg(VirtualDevice &device, const QByteArray &networkName,
                           const QByteArray &passphrase, const QByteArray &adminPassword, qint64 nowMs);
// A wrong passphrase counts towards the lock like a wrong password.
CommandResult wifiParamCheck(VirtualDevice &device, const QByteArray &networkName,
                             const QByteArray &passphrase, qint64 nowMs);
// "o***@example.org": what a device shows of its reserved address to someone without its password.
QByteArray maskedEmail(const QByteArray &email);

// A text field of a request record: up to its first NUL, never past its width.
QByteArray fieldText(const QByteArray &record, int offset, int width);

} // namespace DeviceCommands
} // namespace vornlab
