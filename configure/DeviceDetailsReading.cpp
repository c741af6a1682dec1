/*
 * Has the drivers read details for a selection and collects the answers. start picks a driver and
 * a login for each device and records it in m_waiting. It then connects to every driver's
 * detailsRead before calling readDetails. onDetailsRead matches each answer to its device by entry
 * key. running, done and total follow from m_waiting and m_total, so a reading ends when the last
 * awaited key answers.
 */
#include "DeviceDetailsReading.h"

#include "DeviceDriver.h"
#include "DeviceDrivers.h"

namespace VornTool {

DeviceDetailsReading::DeviceDetailsReading(DeviceDrivers &drivers, QObject *parent)
    : QObject(parent)
    , m_drivers(drivers)
{
}

DeviceDetailsReading::~DeviceDetailsReading()
{
    // Disconnects from every driver before this object's members are destroyed.
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
}

QVector<DeviceInfo> DeviceDetailsReading::unread(const QVector<DeviceInfo> &devices)
{
    QVector<DeviceInfo> found;
    for (const DeviceInfo &device : devices) {
        // A device still able to read details counts as unread.
        if (device.can(DeviceCapability::ReadDetails))
            found.append(device);
    }
    return found;
}

QVector<DeviceInfo> DeviceDetailsReading::withoutLogin(const QVector<DeviceInfo> &devices)
{
    QVector<DeviceInfo> found;
    for (const DeviceInfo &device : devices) {
        if (!DeviceCredentials::session().find(device.entryKey()))
            found.append(device);
    }
    return found;
}

bool DeviceDetailsReading::start(const QVector<DeviceInfo> &devices, const std::optional<DeviceLogin> &login)
{
    if (running())
        return false;
    struct Call
    {
        DeviceDriver *driver;
        QString key;
        DeviceLogin login;
    };
    QVector<Call> calls;
    for (const DeviceInfo &device : devices) {
        const QString key = device.entryKey();
        DeviceDriver *driver = m_drivers.driverOfKey(key);
        // Devices without a driver, or already awaited, are skipped.
        if (!driver || m_waiting.contains(key))
            continue;
        const std::optional<DeviceLogin> remembered = DeviceCredentials::session().find(key);
        // A device with neither a remembered nor a given login is left out.
        if (!remembered && !login)
            continue;
        m_waiting.insert(key, {device, bool(remembered)});
        calls.append({driver, key, remembered ? *remembered : *login});
    }
    // m_waiting was empty on entry, so this counts the calls; five devices, one without driver and
    // one without login, give 3.
    m_total = int(m_waiting.size());
    if (calls.isEmpty())
        return false;
    // Old connections are dropped, so each driver is connected once and answers are not handled
    // twice.
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    for (DeviceDriver *driver : m_drivers.all())
        m_connections.append(connect(driver, &DeviceDriver::detailsRead, this, &DeviceDetailsReading::onDetailsRead));
    // Connected first: a driver may answer within the call.
    for (const Call &call : std::as_const(calls))
        call.driver->readDetails(call.key, call.login);
    return true;
}

void DeviceDetailsReading::onDetailsRead(const QString &key, const DeviceJobResult &result)
{
    const auto found = m_waiting.find(key);
    // Answers for keys not awaited, such as a second answer for one device, are ignored.
    if (found == m_waiting.end())
        return;
    // Copied out before erase, which ends the iterator's entry.
    const Waiting waiting = *found;
    m_waiting.erase(found);
    if (result.loginRefused && waiting.remembered)
        DeviceCredentials::session().forget(key);
    emit deviceRead(waiting.device, result);
    // finished follows the last deviceRead.
    if (m_waiting.isEmpty())
        emit finished();
}

} // namespace VornTool
