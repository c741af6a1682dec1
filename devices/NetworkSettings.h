#pragma once

#include <QString>
#include <QtGlobal>

namespace VornTool {

// A device's IPv4 network parameters, whatever its protocol: those it has (DeviceEntry::network)
// or those it is to have after a change. A change keeps every other parameter of the device.
struct NetworkSettings
{
    bool dhcp = false;
    QString ipv4Address;
    QString ipv4Mask;
    QString ipv4Gateway; // empty: none known
    quint16 port = 0;     // 0: none (a change keeps the device's own)
    quint16 httpPort = 0; // likewise
};

} // namespace VornTool
