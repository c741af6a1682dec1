#pragma once

#include <QList>
#include <QString>

namespace VornTool {

class DeviceDriver;

// The drivers the tool speaks through, one per protocol. It does not own them.
class DeviceDrivers final
{
public:
    DeviceDrivers() = default;

    // The process-wide set: the protocols built into the tool (BuiltInDrivers.cpp), made on first use.
    static DeviceDrivers &builtIn();

    // A second driver of a protocol already present replaces the first.
    void add(DeviceDriver *driver);
    void remove(DeviceDriver *driver);
    // Null when no driver speaks the protocol.
    DeviceDriver *driverFor(const QString &protocol) const;
    // The driver of the protocol a key belongs to (DeviceEntry::makeKey), or null.
    DeviceDriver *driverOfKey(const QString &key) const;
    const QList<DeviceDriver *> &all() const { return m_drivers; }

private:
    QList<DeviceDriver *> m_drivers;
};

} // namespace VornTool
