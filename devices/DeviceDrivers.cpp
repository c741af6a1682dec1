/*
 * Keeps a list of driver pointers with at most one per protocol name, and finds a driver either by
 * its protocol name or by the protocol prefix of a device key.
 */
#include "DeviceDrivers.h"

#include "DeviceDriver.h"
#include "DeviceEntry.h"

namespace VornTool {

void DeviceDrivers::add(DeviceDriver *driver)
{
    if (!driver)
        return;
    // Any driver already present for the same protocol is dropped before the new one is appended,
    // so lookups never see two drivers for one protocol.
    if (DeviceDriver *present = driverFor(driver->protocol()))
        m_drivers.removeAll(present);
    m_drivers.append(driver);
}

void DeviceDrivers::remove(DeviceDriver *driver)
{
    m_drivers.removeAll(driver);
}

DeviceDriver *DeviceDrivers::driverFor(const QString &protocol) const
{
    for (DeviceDriver *driver : m_drivers) {
        if (driver->protocol() == protocol)
            return driver;
    }
    return nullptr;
}

DeviceDriver *DeviceDrivers::driverOfKey(const QString &key) const
{
    for (DeviceDriver *driver : m_drivers) {
        // makeKey with an empty native key gives the protocol name followed by the separator, so
        // this prefix matches every key made for that protocol.
        if (key.startsWith(DeviceEntry::makeKey(driver->protocol(), QString())))
            return driver;
    }
    return nullptr;
}

} // namespace VornTool
