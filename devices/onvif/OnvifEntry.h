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
// of the VORN-only flows. With the details its device service gave a login, the entry shows its
// identity and network settings too; without, it offers to read them (DeviceCapability::ReadDetails).
DeviceEntry onvifEntry(const onvif::DiscoveredDevice &device, const onvif::DeviceDetails *details = nullptr);

// The interface that carries the address the device is reached at: the one holding it, else the
// first enabled one with an IPv4 address, else the first; null when the device listed none.
const onvif::NetworkInterface *onvifReachedInterface(const QList<onvif::NetworkInterface> &interfaces,
                                                     const QString &ipv4Address);
// The dotted mask of an IPv4 prefix length (0 to 32); empty for any other length.
QString onvifMaskOfPrefix(int prefixLength);
// The prefix length of a dotted IPv4 mask; -1 for anything else.
int onvifPrefixOfMask(const QString &mask);
// Details as they are after the device took a network change (on the interface a change is about,
// see OnvifDriver::changeNetwork).
void onvifApplyNetworkChange(onvif::DeviceDetails &details, const NetworkSettings &change);
// Why reading a device's details failed, as the operator is told.
QString onvifDetailsError(const onvif::DeviceDetails &details);

// The device an entry of onvifEntry() carries; false for any other entry.
bool onvifDevice(const DeviceEntry &entry, onvif::DiscoveredDevice &device);

} // namespace VornTool
