/*
 * Compares device selections by entry key and position, and collects the distinct protocols of the
 * devices that lack a given capability.
 */
#include "DeviceSelection.h"

namespace VornTool {

bool sameSelection(const QVector<DeviceInfo> &a, const QVector<DeviceInfo> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a.at(i).entryKey() != b.at(i).entryKey())
            return false;
    }
    return true;
}

QStringList protocolsLacking(const QVector<DeviceInfo> &devices, DeviceCapability capability)
{
    QStringList protocols;
    for (const DeviceInfo &device : devices) {
        // The contains check keeps each protocol once, in the order its first lacking device
        // appears.
        if (!device.can(capability) && !protocols.contains(device.protocol))
            protocols.append(device.protocol);
    }
    return protocols;
}

} // namespace VornTool
