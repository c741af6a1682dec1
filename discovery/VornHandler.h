#pragma once

#include "Singleton.h"
#include "UnverifiedDeviceGate.h"
#include "VornDeviceInfo.h"

#include <QByteArray>
#include <QObject>
#include <QString>

struct VornNetParam;

namespace VORN {

// The one way into the discovery library: runs discovery, turns its callback into signals, and
// wraps each call. Reached through Singleton::CSingleton<VornHandler>::Instance(). Every
// operation returns whether the library reported success; lastError() and errorText() say why not.
// The device-call wrappers touch no state of the handler, so worker threads may call them; the
// library keeps the last error per thread, so lastError() must be asked on the calling thread.
class VornHandler final : public QObject
{
    Q_OBJECT

public:
    ~VornHandler() override;

    // The library's callback; runs on the library's thread. userData is the handler.
    static void deviceFound(const void *record, void *userData);

    bool start();
    bool stop();
    bool isStarted() const { return m_started; }
    bool sendInquiry();
    // Asks one device for its present record (say after a command to it timed out); the answer
    // arrives as a signal like any record. Returns at once.
    bool askDevice(const QString &serialNumber);
    // How far the rounds of the last sendInquiry() are.
    bool inquiryProgress(quint32 &roundsSent, bool &finished) const;
    bool clearUp();
    // A null directory leaves the choice to the library.
    bool setLogToFile(const QString &directory, int level, int autoDelete);
    bool setFilterRule(bool on);
    // The most devices discovery learns (the library's default: 65,536).
    bool setDeviceLimit(int maxDevices);
    int lastError() const;

    bool modifyNetParam(const QString &mac, const QString &password, const VornNetParam &param,
                        void *out, quint32 outSize);
    bool activateDevice(const QString &serialNumber, const QString &password);
    // `out` (outSize bytes, or none) receives the device's answer: after a wrong code byte 0 is the
    // number of attempts left, after a lock byte 1 the minutes it lasts.
    bool resetDefaultPassword(const QString &serialNumber, const QString &code, void *out = nullptr,
                              quint32 outSize = 0);
    bool resetPassword(const QString &serialNumber, const void *request, void *out);
    bool getDeviceConfig(const QString &serialNumber, quint32 command, const void *in,
                         quint32 inSize, void *out, quint32 outSize);
    bool setDeviceConfig(const QString &serialNumber, quint32 command, const void *in,
                         quint32 inSize, void *out, quint32 outSize);

    // `out` is the caller's 128-byte buffer for the device's answer.
    bool setCloudEnable(const QString &serialNumber, bool enable, const QString &password,
                        void *out);
    bool setCloudVerifyCode(const QString &serialNumber, const QString &code,
                            const QString &password, void *out);
    bool setWifiRegion(const QString &serialNumber, quint8 region, const QString &password,
                       void *out);
    bool setWifiEnhancement(const QString &serialNumber, bool on, const QString &password,
                            void *out);
    bool setChannelDefaultPassword(const QString &serialNumber, const QString &adminPassword,
                                   const QString &channelPassword);
    // The Wi-Fi network a device joins, addressed by MAC. Without an administrator password only a
    // device that is not activated yet takes it.
    bool wifiParamCfg(const QString &mac, const QString &networkName, const QString &passphrase);
    bool wifiParamCheck(const QString &mac, const QString &networkName, const QString &passphrase);

    // An activated device takes a Wi-Fi network only with its administrator password.
    bool wifiParamCfg(const QString &mac, const QString &networkName, const QString &passphrase,
                      const QString &adminPassword);
    // The operator's word that a device whose identity changed is the one they mean; the
    // library then delivers its record again, without the mark.
    bool acceptDeviceIdentity(const QString &serialNumber);

    // Every call that carries a password, code, answer or passphrase first passes the gate: for a
    // device no trusted maker certified, `question` asks the operator (on the handler's thread;
    // a worker waits for the answer). A no fails the call with kErrorUnverifiedDeclined, nothing sent.
    void setUnverifiedQuestion(UnverifiedDeviceGate::Question question);

    // The operator's message for a library error code (ErrorMessages::discovery, no counters).
    QString errorText(int code) const;

signals:
    void signalDeviceOnline(VornDeviceInfo info);
    void signalDeviceOffline(VornDeviceInfo info);
    void signalDeviceUpdate(VornDeviceInfo info);

private:
    friend class Singleton::CSingleton<VornHandler>;
    VornHandler();
    Q_DISABLE_COPY_MOVE(VornHandler)

    int sendCommand(const QByteArray &serialNumber, quint32 command, const void *record,
                    quint32 size, void *out);
    // Whether a secret may go to the device (see setUnverifiedQuestion); records a no for lastError().
    bool mayReceiveSecret(const QString &serialNumber, const QString &mac);

    bool m_started = false;
    UnverifiedDeviceGate m_gate;
};

} // namespace VORN
