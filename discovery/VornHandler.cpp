/*
 * Wraps the discovery library. start() registers the static deviceFound as the library's callback
 * and passes the handler as user data. deviceFound copies each raw record into a VornDeviceInfo
 * and re-emits it as an online, update or offline signal. Most device calls report through
 * succeeded(), which counts a positive library result as success. Calls that carry a secret first
 * pass mayReceiveSecret(), whose gate is built over the device registry. A refusal there sets the
 * thread-local t_declined, so lastError() on the same thread reports kErrorUnverifiedDeclined
 * instead of the library's error.
 */
#include "VornHandler.h"

#include "ErrorMessages.h"
#include "GuiCodec.h"
#include "RecordText.h"
#include "VornDeviceInfoManager.h"
#include "VornNetParam.h"

#include <VornSDK.h>

#include <QDebug>
#include <QThread>

#include <cstddef>
#include <cstring>

namespace VORN {

namespace {

// Command numbers that sendCommand hands to VORN_SetDeviceConfig. CommandOutSize is the length of
// the answer buffer given with each of those calls.
constexpr quint32 CommandCloudEnable = 8;
constexpr quint32 CommandCloudVerifyCode = 9;
constexpr quint32 CommandWifi = 15;
constexpr quint32 CommandChannelDefaultPassword = 16;
constexpr quint32 CommandOutSize = 128;

#pragma pack(push, 1)
// Packed to one-byte alignment so each record is its fields back to back, at exactly the offsets
// the static_asserts below check.
struct CloudEnableRecord
{
    quint32 size;
    quint8 enable;
    quint8 reserved[3];
    char password[144];
};

struct CloudVerifyCodeRecord
{
    quint32 size;
    char code[12];
    char password[144];
};

struct WifiRecord
{
    quint8 kind;
    quint8 region;
    quint8 on;
    quint8 reserved;
    char password[144];
};

struct ChannelPasswordRecord
{
    char adminPassword[16];
    char channelPassword[144];
};
#pragma pack(pop)

// Build-time checks of each record's size and field offsets: if a field's type or length changes,
// the build stops instead of sending the device a shifted record.
static_assert(sizeof(CloudEnableRecord) == 152);
static_assert(offsetof(CloudEnableRecord, enable) == 4);
static_assert(offsetof(CloudEnableRecord, password) == 8);
static_assert(sizeof(CloudVerifyCodeRecord) == 160);
static_assert(offsetof(CloudVerifyCodeRecord, code) == 4);
static_assert(offsetof(CloudVerifyCodeRecord, password) == 16);
static_assert(sizeof(WifiRecord) == 148);
static_assert(offsetof(WifiRecord, region) == 1);
static_assert(offsetof(WifiRecord, on) == 2);
static_assert(offsetof(WifiRecord, password) == 4);
static_assert(sizeof(ChannelPasswordRecord) == 160);
static_assert(offsetof(ChannelPasswordRecord, channelPassword) == 16);

// deviceFound copies userName from VORN_RECORD_USER_NAME in the library's record; this check keeps
// that copy inside a record of VORN_DEVICE_RECORD_SIZE bytes.
static_assert(VORN_DEVICE_RECORD_SIZE >= VORN_RECORD_USER_NAME + sizeof(VornDeviceInfo::userName));
// modifyNetParam hands &param straight to the library, so the struct must be exactly the size the
// library expects.
static_assert(VORN_NET_PARAM_SIZE == sizeof(VornNetParam));

// deviceFound copies this many leading bytes of the library's record directly over the start of
// VornDeviceInfo. Later fields are copied one by one from their own library offsets.
constexpr std::size_t LibraryPrefixSize = 500;
constexpr std::size_t TextCheckSpan = 64;
constexpr std::size_t TextFieldOffsets[] = {0, 12, 60, 80, 96, 128, 176, 224};

// A record is taken only if at least one of its text fields ends within its first 64 bytes.
// A weak guard (the spans cover bytes 0-287, event included); the texts are safe regardless,
// since every reader goes through fieldText().
bool hasTerminatedText(const unsigned char *record)
{
    for (const std::size_t offset : TextFieldOffsets) {
        // memchr stops at the first NUL it finds, so a single terminated field among the eight is
        // enough to accept the record.
        if (std::memchr(record + offset, '\0', TextCheckSpan))
            return true;
    }
    return false;
}

// Whether the last call on this thread was held back by the gate (lastError() says so then).
thread_local bool t_declined = false;
// What a command helper returns for a call the gate held back: no library result looks like it.
constexpr int kHeldBack = -kErrorUnverifiedDeclined;

// The library reports success with a positive count; zero and negative results are failures.
bool succeeded(int result)
{
    // A held-back result keeps the flag that mayReceiveSecret set. Any real library result clears
    // it, so lastError() falls back to the library's own error.
    if (result != kHeldBack)
        t_declined = false;
    // For example, results of 1 or 7 give true, while 0, -1 and kHeldBack give false.
    return result >= 1;
}

} // namespace

// The gate is given the process-wide registry rather than a registry of its own.
VornHandler::VornHandler()
    : m_gate(*VornDeviceInfoManager::Instance())
{
    // Passing a null directory sends nullptr, which leaves the log location to the library; 3 is
    // the level and 1 the autoDelete value.
    setLogToFile(QString(), 3, 1);
}

VornHandler::~VornHandler()
{
    // Stops discovery only if start() succeeded; otherwise stop() returns without calling the
    // library.
    stop();
}

void VornHandler::deviceFound(const void *record, void *userData)
{
    // Runs on the library's thread. A record without a handler, or a null record, is dropped.
    if (!record || !userData)
        return;
    const auto *bytes = static_cast<const unsigned char *>(record);
    if (!hasTerminatedText(bytes))
        return;

    VornDeviceInfo info;
    // Zeroed first so that fields not copied below read as zero instead of leftover stack bytes.
    std::memset(&info, 0, sizeof info);
    std::memcpy(&info, bytes, LibraryPrefixSize);
    // Only record kinds 0 and 1 are kept; a record of any other kind is dropped without a signal.
    if (info.recordKind != 0 && info.recordKind != 1)
        return;
    // Fields beyond the first LibraryPrefixSize bytes sit at the library's own offsets, not at
    // VornDeviceInfo's, so each is copied singly.
    std::memcpy(&info.sdkServicePort, bytes + VORN_RECORD_SDK_SERVICE_PORT,
                sizeof info.sdkServicePort);
    info.emailResetMode = bytes[VORN_RECORD_EMAIL_RESET_MODE];
    info.userKind = bytes[VORN_RECORD_USER_KIND];
    std::memcpy(info.userName, bytes + VORN_RECORD_USER_NAME, sizeof info.userName);
    // Any nonzero byte is stored as 1.
    info.identityChanged = bytes[VORN_RECORD_IDENTITY_CHANGED] ? 1 : 0;
    info.unverified = bytes[VORN_RECORD_UNVERIFIED] ? 1 : 0;
    static_assert(sizeof info.keyFingerprint == VORN_KEY_FINGERPRINT_SIZE);
    std::memcpy(info.keyFingerprint, bytes + VORN_RECORD_KEY_FINGERPRINT, sizeof info.keyFingerprint);

    auto *handler = static_cast<VornHandler *>(userData);
    // Events 1 and 4 both emit signalDeviceOnline, 2 emits signalDeviceUpdate and 3 emits
    // signalDeviceOffline; any other event is ignored. The signals are emitted on the library's
    // thread, so receivers living on other threads get them queued under Qt's default connection.
    switch (info.event) {
    case 1:
    case 4:
        emit handler->signalDeviceOnline(info);
        break;
    case 2:
        emit handler->signalDeviceUpdate(info);
        break;
    case 3:
        emit handler->signalDeviceOffline(info);
        break;
    default:
        break;
    }
}

bool VornHandler::start()
{
    // A second start() returns true without registering the callback again.
    if (m_started)
        return true;
    // The handler is passed as userData, which is how the static deviceFound reaches its signals.
    if (!succeeded(VORN_Start_V40(&VornHandler::deviceFound, 1, this)))
        return false;
    m_started = true;
    return true;
}

bool VornHandler::stop()
{
    if (!m_started)
        return true;
    // If the library fails to stop, m_started stays true, so a later stop() tries again.
    if (!succeeded(VORN_Stop()))
        return false;
    m_started = false;
    return true;
}

bool VornHandler::sendInquiry()
{
    return succeeded(VORN_SendInquiry());
}

bool VornHandler::askDevice(const QString &serialNumber)
{
    // The serial number is sent as Latin-1, the encoding the registry keys use.
    return succeeded(VORN_AskDevice(serialNumber.toLatin1().constData()));
}

bool VornHandler::inquiryProgress(quint32 &roundsSent, bool &finished) const
{
    // The locals start at zero, so if the library writes nothing the outputs report zero rounds
    // and not finished, whether or not the call succeeded.
    uint32_t rounds = 0, over = 0;
    const bool ok = succeeded(VORN_GetInquiryProgress(&rounds, &over));
    roundsSent = rounds;
    finished = over != 0;
    return ok;
}

bool VornHandler::clearUp()
{
    return succeeded(VORN_Clearup());
}

bool VornHandler::setLogToFile(const QString &directory, int level, int autoDelete)
{
    // path must outlive the library call, because constData() points into it.
    const QByteArray path = directory.toLocal8Bit();
    return succeeded(VORN_SetLogToFile(level, directory.isNull() ? nullptr : path.constData(),
                                       autoDelete));
}

bool VornHandler::setFilterRule(bool on)
{
    if (succeeded(VORN_SetDeviceFilterRule(on ? 3 : 0, 0, 0)))
        return true;
    // On failure the library's error is logged before returning false.
    qDebug() << "VORN_SetDeviceFilterRule error" << lastError();
    return false;
}

int VornHandler::lastError() const
{
    // A refusal by the gate on this thread takes precedence, because in that case no library call
    // was made.
    return t_declined ? kErrorUnverifiedDeclined : int(VORN_GetLastError());
}

void VornHandler::setUnverifiedQuestion(UnverifiedDeviceGate::Question question)
{
    // A null question clears the gate's question.
    if (!question) {
        m_gate.setQuestion(nullptr);
        return;
    }
    // The question shows a dialog: it runs on the handler's (the GUI) thread, and a worker waits.
    m_gate.setQuestion([this, question](const VornDeviceInfo &device) {
        // yes stays false unless the question answers yes. Only then is the device's serial
        // number, cut at its first NUL or at the field's end, passed to VORN_AcceptDeviceIdentity.
        bool yes = false;
        // On the handler's own thread the question runs directly, because a
        // BlockingQueuedConnection to the calling thread would deadlock. Capturing yes and device
        // by reference works because the worker thread blocks until the lambda has run.
        if (QThread::currentThread() == thread())
            yes = question(device);
        else
            QMetaObject::invokeMethod(this, [&] { yes = question(device); }, Qt::BlockingQueuedConnection);
        // The operator compared the key's fingerprint with the label: the library remembers the
        // key from now on, so another key for the device is shown as a changed identity.
        if (yes)
            VORN_AcceptDeviceIdentity(QByteArray(device.serialNumber, int(qstrnlen(device.serialNumber,
                                                                                   sizeof device.serialNumber)))
                                          .constData());
        return yes;
    });
}

bool VornHandler::mayReceiveSecret(const QString &serialNumber, const QString &mac)
{
    // t_declined is set on every call, so a pass also clears a refusal left by an earlier call on
    // this thread.
    t_declined = !m_gate.allows(serialNumber, mac);
    return !t_declined;
}

bool VornHandler::modifyNetParam(const QString &mac, const QString &password,
                                 const VornNetParam &param, void *out, quint32 outSize)
{
    // The gate gets only the MAC, since this library call addresses the device by MAC; the
    // serial-number calls below pass an empty MAC instead.
    if (!mayReceiveSecret(QString(), mac))
        return false;
    // The password is encoded with toGuiCodec, while the MAC stays Latin-1.
    return succeeded(VORN_ModifyDeviceNetParam_V40(mac.toLatin1().constData(),
                                                   toGuiCodec(password).constData(), &param, out,
                                                   outSize));
}

bool VornHandler::activateDevice(const QString &serialNumber, const QString &password)
{
    if (!mayReceiveSecret(serialNumber, QString()))
        return false;
    return succeeded(VORN_ActivateDevice(serialNumber.toLatin1().constData(),
                                         toGuiCodec(password).constData()));
}

bool VornHandler::resetDefaultPassword(const QString &serialNumber, const QString &code, void *out,
                                       quint32 outSize)
{
    if (!mayReceiveSecret(serialNumber, QString()))
        return false;
    return succeeded(VORN_ResetDefaultPasswd_V40(serialNumber.toLatin1().constData(),
                                                 toGuiCodec(code).constData(), out, outSize));
}

bool VornHandler::resetPassword(const QString &serialNumber, const void *request, void *out)
{
    if (!mayReceiveSecret(serialNumber, QString()))
        return false;
    return succeeded(VORN_ResetPasswd_V40(serialNumber.toLatin1().constData(), request, out));
}

bool VornHandler::getDeviceConfig(const QString &serialNumber, quint32 command, const void *in,
                                  quint32 inSize, void *out, quint32 outSize)
{
    // Only what is sent with a read (an admin password) needs the gate.
    if (in && inSize > 0 && !mayReceiveSecret(serialNumber, QString()))
        return false;
    return succeeded(VORN_GetDeviceConfig(serialNumber.toLatin1().constData(), command, in, inSize,
                                          out, outSize));
}

bool VornHandler::setDeviceConfig(const QString &serialNumber, quint32 command, const void *in,
                                  quint32 inSize, void *out, quint32 outSize)
{
    if (!mayReceiveSecret(serialNumber, QString()))
        return false;
    return succeeded(VORN_SetDeviceConfig(serialNumber.toLatin1().constData(), command, in, inSize,
                                          out, outSize));
}

int VornHandler::sendCommand(const QByteArray &serialNumber, quint32 command, const void *record,
                             quint32 size, void *out)
{
    // A refusal returns kHeldBack instead of a library result. Callers that compare with 1 and
    // callers that use succeeded() both see a failure, and succeeded() leaves t_declined set.
    if (!mayReceiveSecret(QString::fromLatin1(serialNumber), QString()))
        return kHeldBack;
    char spare[CommandOutSize];
    // Without a caller buffer, the library still gets CommandOutSize zeroed, writable bytes on the
    // stack.
    if (!out) {
        std::memset(spare, 0, sizeof spare);
        out = spare;
    }
    // The library's raw result is returned, and each caller decides how to judge it.
    return VORN_SetDeviceConfig(serialNumber.constData(), command, record, size, out,
                                CommandOutSize);
}

bool VornHandler::setCloudEnable(const QString &serialNumber, bool enable,
                                 const QString &password, void *out)
{
    CloudEnableRecord record;
    std::memset(&record, 0, sizeof record);
    // The record carries its own length, 152 bytes according to the static_assert.
    record.size = sizeof record;
    record.enable = enable ? 1 : 0;
    // The memset above leaves the rest of the password array zero after copyTextField writes into
    // it.
    copyTextField(record.password, toGuiCodec(password));
    // Only a result of exactly 1 counts as success here, which is narrower than succeeded().
    return sendCommand(serialNumber.toLatin1(), CommandCloudEnable, &record, sizeof record, out)
           == 1;
}

bool VornHandler::setCloudVerifyCode(const QString &serialNumber, const QString &code,
                                     const QString &password, void *out)
{
    CloudVerifyCodeRecord record;
    std::memset(&record, 0, sizeof record);
    record.size = sizeof record;
    copyTextField(record.code, toGuiCodec(code));
    copyTextField(record.password, toGuiCodec(password));
    return sendCommand(serialNumber.toLatin1(), CommandCloudVerifyCode, &record, sizeof record,
                       out)
           == 1;
}

bool VornHandler::setWifiRegion(const QString &serialNumber, quint8 region,
                                const QString &password, void *out)
{
    WifiRecord record;
    std::memset(&record, 0, sizeof record);
    // kind selects which Wi-Fi field the device reads: 1 with region here, 2 with on in
    // setWifiEnhancement.
    record.kind = 1;
    record.region = region;
    copyTextField(record.password, toGuiCodec(password));
    // This call uses succeeded(), so any positive result counts as success.
    return succeeded(
        sendCommand(serialNumber.toLatin1(), CommandWifi, &record, sizeof record, out));
}

bool VornHandler::setWifiEnhancement(const QString &serialNumber, bool on,
                                     const QString &password, void *out)
{
    WifiRecord record;
    std::memset(&record, 0, sizeof record);
    record.kind = 2;
    record.on = on ? 1 : 0;
    copyTextField(record.password, toGuiCodec(password));
    return sendCommand(serialNumber.toLatin1(), CommandWifi, &record, sizeof record, out) == 1;
}

bool VornHandler::setChannelDefaultPassword(const QString &serialNumber,
                                            const QString &adminPassword,
                                            const QString &channelPassword)
{
    ChannelPasswordRecord record;
    std::memset(&record, 0, sizeof record);
    copyTextField(record.adminPassword, toGuiCodec(adminPassword));
    copyTextField(record.channelPassword, toGuiCodec(channelPassword));
    // The device's answer is not returned to the caller, so a local zeroed buffer receives it.
    char out[CommandOutSize];
    std::memset(out, 0, sizeof out);
    if (succeeded(sendCommand(serialNumber.toLatin1(), CommandChannelDefaultPassword, &record,
                              sizeof record, out)))
        return true;
    qDebug() << "setChannelDefaultPassword failed, lastError =" << lastError();
    return false;
}

bool VornHandler::wifiParamCfg(const QString &mac, const QString &networkName, const QString &passphrase,
                               const QString &adminPassword)
{
    if (!mayReceiveSecret(QString(), mac))
        return false;
    // The passphrase is sent as Latin-1 here, while the network name and admin password go through
    // toGuiCodec, as both passphrases do in the three-argument overload.
    return VORN_WifiParamCfg_V40(mac.toLatin1().constData(), toGuiCodec(networkName).constData(),
                                 passphrase.toLatin1().constData(), toGuiCodec(adminPassword).constData())
        == 1;
}

bool VornHandler::setDeviceLimit(int maxDevices)
{
    // A count of zero or below is refused without reaching the library.
    return maxDevices > 0 && VORN_SetDeviceLimit(quint32(maxDevices)) == 1;
}

bool VornHandler::acceptDeviceIdentity(const QString &serialNumber)
{
    // Unlike the other serial-number calls, this one does not pass the gate.
    return VORN_AcceptDeviceIdentity(serialNumber.toLatin1().constData()) == 1;
}

bool VornHandler::wifiParamCfg(const QString &mac, const QString &networkName,
                               const QString &passphrase)
{
    if (!mayReceiveSecret(QString(), mac))
        return false;
    return succeeded(VORN_WifiParamCfg(mac.toLatin1().constData(),
                                       toGuiCodec(networkName).constData(),
                                       toGuiCodec(passphrase).constData()));
}

bool VornHandler::wifiParamCheck(const QString &mac, const QString &networkName,
                                 const QString &passphrase)
{
    if (!mayReceiveSecret(QString(), mac))
        return false;
    return succeeded(VORN_WifiParamCheck(mac.toLatin1().constData(),
                                         toGuiCodec(networkName).constData(),
                                         toGuiCodec(passphrase).constData()));
}

QString VornHandler::errorText(int code) const
{
    // Only looks up the message for the code; the library is not asked.
    return ErrorMessages::discovery(code);
}

} // namespace VORN
