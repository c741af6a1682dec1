#pragma once

#include "DeviceDrivers.h"
#include "DeviceInfo.h"
#include "DeviceMaintenance.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QIODevice;
class QTextStream;
class VornDeviceInfoManager;
struct VornDeviceInfo;

namespace VORN {
class VornHandler;
}

namespace VornTool {

class CliDiscovery;

// The `vorn` program: discovery, activation, an address plan and the default-password reset
// from a shell, on the engine the window uses. Results go to `out` (one line per device, or
// one JSON object per line), messages to `err`. Passwords are read from a file or `in`.
class VornCommandLine final
{
    Q_DECLARE_TR_FUNCTIONS(VornTool::VornCommandLine)

public:
    enum ExitCode { AllSucceeded = 0, SomeFailed = 1, BadUsage = 2, SomeNotConfirmed = 3 };

    VornCommandLine(QTextStream &out, QTextStream &err, QIODevice &in);
    ~VornCommandLine();

    // `arguments` without the program name.
    int run(const QStringList &arguments);

    static QString usage();

private:
    struct Options
    {
        QString command;
        QStringList positional;
        double timeout = 30;
        QString format = QStringLiteral("table");
        QString protocol; // discover: "vorn", "onvif" or "all" (empty: all)
        bool json = false;
        QString passwordFile;
        QString planFile;
        QString code;
        bool dryRun = false;
        bool allNew = false;
        QString user;            // the login's user name (default: the administrator)
        QString newPasswordFile; // set-password
        QString ntpServer;       // set-ntp
        bool yes = false;        // factory-default: the operator means it
        QSet<QString> trusted; // key fingerprints of unverified devices the operator compared
    };

    bool parse(const QStringList &arguments, Options &options);
    int usageError(const QString &message);
    // One line on standard error; its control characters, whoever made them, shown as escapes.
    void complain(const QString &message);
    bool readPassword(const QString &path, QString &password);
    // Secrets go to an unverified device only if its key fingerprint is one of these; a device
    // skipped is named on the error stream with its fingerprint.
    void trustOnly(const QSet<QString> &trusted);
    // Runs discovery until every driver's rounds are over, or (with named devices) until every one
    // of them answered; `planned`, when given, must also hold. The time-out bounds the wait.
    // `drivers` (default: every built-in one) are the protocols searched.
    // `named`, when given, ends the wait as soon as it holds (like named devices answering).
    bool discover(VORN::VornHandler &handler, VornDeviceInfoManager &registry, double timeout,
                  const QStringList &wanted, const std::function<bool()> &planned = {},
                  DeviceDrivers *drivers = nullptr, const std::function<bool()> &named = {});
    void printResult(const QJsonObject &result);

    int runDiscover(const Options &options);
    int runActivate(const Options &options);
    int runSetNetwork(const Options &options);
    int runResetDefault(const Options &options);
    // set-time, set-ntp, set-password, reboot and factory-default on the named devices.
    int runMaintenance(const Options &options, MaintenanceAction action);
    // Waits for the named devices (serial number, MAC or IPv4 address, any protocol) and finds
    // them; a name no listed device has goes to `missing`.
    bool findDevices(const Options &options, QVector<DeviceInfo> &found, QStringList &missing);

    QTextStream &m_out;
    QTextStream &m_err;
    QIODevice &m_in;
    bool m_json = false;
    // The protocols `vorn discover --protocol` chose; outlives the discovery that searches them.
    DeviceDrivers m_chosenDrivers;
    // Kept running until the device calls are done: they go through the running library.
    std::unique_ptr<CliDiscovery> m_discovery;
    bool m_discoveryCutShort = false;
};

} // namespace VornTool
