#pragma once

#include "DeviceEntry.h"
#include "OnvifTypes.h"

namespace VornTool {

// What an ONVIF device can do through its device service.
inline constexpr DeviceCapabilities kOnvifCapabilities =
    DeviceCapabilities(DeviceCapability::ChangeNetwork) | DeviceCapability::SetTime | DeviceCapability::ChangePassword
    | DeviceCapability::Reboot | DeviceCapability::FactoryDefault;

// The ONVIF protocol's name, as the list shows it and the keys of its devices begin with it.
QString onvifProtocol();
// The key of the device with this endpoint reference.
QString onvifKey(const QString &endpointReference);

// What a device's service addresses say of where it is: the first address whose host is a
// dotted IPv4 address, with its port (80 for http, 443 for https when the address names none).
struct OnvifServiceAddress
{
    QString url;
    QString ipv4Address;
    int port = -1;
};
OnvifServiceAddress onvifServiceAddress(const QStringList &xaddrs);

// The entry of a device as WS-Discovery shows it: the fields discovery gives, and the device
// itself as the entry's native record. ONVIF devices offer what their device service does, none
// of the VORN-only flows.
DeviceEntry onvifEntry(const onvif::DiscoveredDevice &device);

// The device an entry of onvifEntry() carries; false for any other entry.
bool onvifDevice(const DeviceEntry &entry, onvif::DiscoveredDevice &device);

} // namespace VornTool
