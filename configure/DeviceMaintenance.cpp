/*
 * Turns a maintenance action chosen for a selection of devices into texts for the operator and
 * into one background job per device. capabilityOf maps each action to the capability a device
 * must offer. reached, reachText and the question texts filter and name the selection by that
 * capability. jobs builds runner entries whose closures call the protocol's driver with a login
 * the caller picks per device. After a batch, needingReboot finds the results whose change waits
 * for a restart, and applyReboot folds that restart's outcome into each device's result text.
 */
#include "DeviceMaintenance.h"

#include "DeviceDrivers.h"
#include "ModifyResultText.h"
#include "PasswordPolicy.h"

#include <QStringList>

namespace VornTool {

namespace {

// Without a serial number only the address shows; otherwise the address and serial go through a
// translatable "%1 (%2)" pattern.
QString nameOf(const DeviceInfo &device)
{
    if (device.serialNumber.isEmpty())
        return device.ipv4Address;
    return DeviceMaintenance::tr("%1 (%2)").arg(device.ipv4Address, device.serialNumber);
}

// A device the action was not sent to, and why.
DeviceJobResult leftOut(const QString &why)
{
    // The result keeps ok false and cancelled false, so it counts as a failure that carries its
    // reason in message.
    DeviceJobResult result;
    result.message = why;
    return result;
}

} // namespace

// With a remembered login and an empty typed password, the remembered name and password are used.
// With a remembered login and a typed password, the remembered name goes with the typed password.
// With nothing remembered, adminUserName() goes with the typed password, even an empty one.
DeviceLogin DeviceMaintenance::loginFor(const QString &key, const QString &password)
{
    const std::optional<DeviceLogin> remembered = DeviceCredentials::session().find(key);
    DeviceLogin login{remembered ? remembered->username : adminUserName(), password};
    if (login.password.isEmpty() && remembered)
        login.password = remembered->password;
    return login;
}

DeviceCapability DeviceMaintenance::capabilityOf(MaintenanceAction action)
{
    // FactoryDefault, and any value no case matches, leaves the switch and falls to the
    // FactoryDefault return below. title follows the same pattern.
    switch (action) {
    case MaintenanceAction::SetTime:
        return DeviceCapability::SetTime;
    case MaintenanceAction::ChangePassword:
        return DeviceCapability::ChangePassword;
    case MaintenanceAction::Reboot:
        return DeviceCapability::Reboot;
    case MaintenanceAction::FactoryDefault:
        break;
    }
    return DeviceCapability::FactoryDefault;
}

QString DeviceMaintenance::title(MaintenanceAction action)
{
    switch (action) {
    case MaintenanceAction::SetTime:
        return tr("Set Date and Time");
    case MaintenanceAction::ChangePassword:
        return tr("Change Password");
    case MaintenanceAction::Reboot:
        return tr("Reboot");
    case MaintenanceAction::FactoryDefault:
        break;
    }
    return tr("Factory Default");
}

QVector<DeviceInfo> DeviceMaintenance::reached(const QVector<DeviceInfo> &devices, MaintenanceAction action)
{
    QVector<DeviceInfo> reached;
    for (const DeviceInfo &device : devices) {
        // Keeps the selection's order, so index i of the result is the i-th device that can do the
        // action.
        if (device.can(capabilityOf(action)))
            reached.append(device);
    }
    return reached;
}

QString DeviceMaintenance::deviceNames(const QVector<DeviceInfo> &devices)
{
    // A dialog has room for a few names; the count tells the rest.
    constexpr int NamedAtMost = 5;
    QStringList names;
    for (int i = 0; i < devices.size() && i < NamedAtMost; ++i)
        names.append(nameOf(devices.at(i)));
    QString list = names.join(QStringLiteral(", "));
    // The count is of names left out. With eight devices, five names are followed by the count 3;
    // with five or fewer there is no count, and with none the text is empty.
    if (devices.size() > names.size())
        list = tr("%1 and %n more", nullptr, int(devices.size() - names.size())).arg(list);
    return list;
}

QString DeviceMaintenance::reachText(const QVector<DeviceInfo> &devices, MaintenanceAction action)
{
    const QVector<DeviceInfo> reach = reached(devices, action);
    // When every device is reached, the text is empty; an empty selection also falls here, since 0
    // equals 0.
    if (reach.size() == devices.size())
        return {};
    QVector<DeviceInfo> left;
    QStringList protocols;
    for (const DeviceInfo &device : devices) {
        if (device.can(capabilityOf(action)))
            continue;
        left.append(device);
        // Each protocol is listed once, in the order its first left-out device appears.
        if (!protocols.contains(device.protocol))
            protocols.append(device.protocol);
    }
    // When no device is reached, only the protocols are named. Otherwise the text gives the
    // reached and selected counts, the protocols, and the left-out devices through deviceNames.
    if (reach.isEmpty())
        return tr("This tool cannot do this on %1 devices.").arg(protocols.join(QStringLiteral(", ")));
    return tr("Reaches %1 of the %2 selected devices. Left out (%3 devices cannot do this): %4")
        .arg(reach.size())
        .arg(devices.size())
        .arg(protocols.join(QStringLiteral(", ")), deviceNames(left));
}

QString DeviceMaintenance::confirmationText(const QVector<DeviceInfo> &devices, MaintenanceAction action)
{
    const QString names = deviceNames(devices);
    // Any action other than FactoryDefault gets the reboot question.
    if (action == MaintenanceAction::FactoryDefault)
        return tr("Restore the factory settings of %n device(s): %1? Their users, passwords and settings are "
                  "reset; their network settings stay.",
                  nullptr, int(devices.size()))
            .arg(names);
    return tr("Reboot %n device(s): %1? They stop recording and streaming for about a minute.", nullptr,
              int(devices.size()))
        .arg(names);
}

QString DeviceMaintenance::rebootQuestion(const QVector<DeviceInfo> &devices)
{
    return tr("%n device(s) apply the change only after a restart: %1. Reboot them now?", nullptr,
              int(devices.size()))
        .arg(deviceNames(devices));
}

QVector<BatchRunner::Entry> DeviceMaintenance::jobs(const QVector<DeviceInfo> &devices,
                                                    const MaintenanceRequest &request, const DeviceDrivers &drivers,
                                                    const LoginOf &loginOf)
{
    QVector<BatchRunner::Entry> entries;
    entries.reserve(devices.size());
    for (const DeviceInfo &device : devices) {
        const QString label = device.ipv4Address;
        DeviceDriver *driver = drivers.driverFor(device.protocol);
        // A device with no driver, or one lacking the capability, still gets an entry whose job
        // returns a left-out result with the reason. This keeps the entries, and so the runner's
        // results, index-aligned with devices.
        if (!driver) {
            const QString why = tr("The device is no longer listed. Refresh the list and try again.");
            entries.append({label, [why] { return leftOut(why); }});
            continue;
        }
        if (!device.can(capabilityOf(request.action))) {
            const QString why = tr("The device does not offer this action.");
            entries.append({label, [why] { return leftOut(why); }});
            continue;
        }
        const QString key = device.entryKey();
        // The login is resolved now, on the calling thread, and captured by value together with
        // the driver, key and request. The closure runs later on the runner.
        const DeviceLogin login = loginOf(device);
        entries.append({label, [driver, key, login, request] {
                             switch (request.action) {
                             case MaintenanceAction::SetTime: {
                                 TimeSetting time = request.time;
                                 // With followClock set, each job reads the clock when it runs,
                                 // not when the jobs are built.
                                 if (request.followClock)
                                     time.utc = QDateTime::currentDateTimeUtc();
                                 return driver->setTime(key, time, login);
                             }
                             case MaintenanceAction::ChangePassword:
                                 return driver->changePassword(key, request.username, request.newPassword, login);
                             case MaintenanceAction::Reboot:
                                 return driver->reboot(key, login);
                             case MaintenanceAction::FactoryDefault:
                                 break;
                             }
                             // FactoryDefault, and any value no case matches, reaches this call.
                             return driver->factoryDefault(key, login);
                         }});
    }
    return entries;
}

QVector<int> DeviceMaintenance::needingReboot(const QVector<DeviceJobResult> &results)
{
    QVector<int> indexes;
    for (int i = 0; i < results.size(); ++i) {
        // Only results that succeeded and still wait for a restart are returned; the indexes are
        // positions in results.
        if (results.at(i).ok && results.at(i).rebootNeeded)
            indexes.append(i);
    }
    return indexes;
}

void DeviceMaintenance::applyReboot(DeviceInfo &device, const DeviceJobResult &reboot)
{
    // A cancelled reboot, whether declined or never started, reads as a change that applies after
    // a restart. A failed reboot wraps the reboot's own failure text.
    if (reboot.ok)
        device.modifyResult = ModifyResultText::succeedRebooted();
    else if (reboot.cancelled)
        device.modifyResult = ModifyResultText::succeedAfterReboot();
    else
        device.modifyResult = ModifyResultText::succeedRebootFailed(ModifyResultText::failure(reboot));
    // The change itself was made: the device succeeded either way.
    device.modifyOutcome = DeviceOutcome::Succeeded;
}

} // namespace VornTool
