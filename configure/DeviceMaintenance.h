#pragma once

#include "BatchRunner.h"
#include "DeviceCapability.h"
#include "DeviceCredentials.h"
#include "DeviceDriver.h"
#include "DeviceInfo.h"

#include <QCoreApplication>
#include <QString>
#include <QVector>

#include <functional>

namespace VornTool {

class DeviceDrivers;

// The upkeep an operator does on devices already set up, one job per device through its driver.
enum class MaintenanceAction : quint8 { SetTime, ChangePassword, Reboot, FactoryDefault };

struct MaintenanceRequest
{
    MaintenanceAction action = MaintenanceAction::Reboot;
    TimeSetting time;    // SetTime
    // SetTime with `time.utc` from this computer's clock: each job reads the clock as it starts,
    // so the devices late in a batch get the time then, not the time the batch was asked.
    bool followClock = false;
    QString username;    // ChangePassword: whose password changes
    QString newPassword; // ChangePassword
};

// Maintenance without widgets, shared by the configuration page and the command line: which of
// the selected devices an action reaches, what to ask before it, and the jobs.
class DeviceMaintenance final
{
    Q_DECLARE_TR_FUNCTIONS(VornTool::DeviceMaintenance)

public:
    DeviceMaintenance() = delete;

    // The login remembered for the device until the tool closes, otherwise the administrator with
    // `password`; the password typed now wins over a remembered one.
    static DeviceLogin loginFor(const QString &key, const QString &password);

    static DeviceCapability capabilityOf(MaintenanceAction action);
    static QString title(MaintenanceAction action);

    // The devices of the selection the action reaches, in selection order.
    static QVector<DeviceInfo> reached(const QVector<DeviceInfo> &devices, MaintenanceAction action);
    // Empty when every device is reached; otherwise which are and which are left out.
    static QString reachText(const QVector<DeviceInfo> &devices, MaintenanceAction action);
    // The question before a reboot or factory default, naming the devices.
    static QString confirmationText(const QVector<DeviceInfo> &devices, MaintenanceAction action);
    // The question after a change some devices apply only when they restart.
    static QString rebootQuestion(const QVector<DeviceInfo> &devices);
    // "address (serial)" for a few devices, then how many more.
    static QString deviceNames(const QVector<DeviceInfo> &devices);

    // One job per device (each must be reached), its login from `loginOf`.
    using LoginOf = std::function<DeviceLogin(const DeviceInfo &device)>;
    static QVector<BatchRunner::Entry> jobs(const QVector<DeviceInfo> &devices, const MaintenanceRequest &request,
                                            const DeviceDrivers &drivers, const LoginOf &loginOf);

    // The indexes of results whose change waits for a restart.
    static QVector<int> needingReboot(const QVector<DeviceJobResult> &results);
    // Writes the outcome of the restart asked after a change into the device's result.
    static void applyReboot(DeviceInfo &device, const DeviceJobResult &reboot);
};

} // namespace VornTool
