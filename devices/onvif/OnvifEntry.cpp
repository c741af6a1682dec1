#include "OnvifEntry.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QHostAddress>
#include <QUrl>

namespace VornTool {

namespace {

// The list's texts, translated where the list has always had them.
QString listText(const char *source)
{
    return QCoreApplication::translate("VornTool::DeviceInfoModel", source);
}

// Bumped when the record's layout changes; an entry of another version is not ours.
constexpr quint8 kRecordVersion = 1;

} // namespace

QString onvifProtocol()
{
    return QStringLiteral("ONVIF");
}

QString onvifKey(const QString &endpointReference)
{
    return DeviceEntry::makeKey(onvifProtocol(), endpointReference);
}

OnvifServiceAddress onvifServiceAddress(const QStringList &xaddrs)
{
    OnvifServiceAddress found;
    for (const QString &xaddr : xaddrs) {
        const QUrl url(xaddr, QUrl::StrictMode);
        if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
            continue;
        // Only a literal address: a name would need a lookup, and the list shows addresses.
        QHostAddress host;
        if (!host.setAddress(url.host()) || host.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        found.url = xaddr;
        found.ipv4Address = host.toString();
        found.port = url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
        return found;
    }
    if (!xaddrs.isEmpty())
        found.url = xaddrs.first();
    return found;
}

const onvif::NetworkInterface *onvifReachedInterface(const QList<onvif::NetworkInterface> &interfaces,
                                                     const QString &ipv4Address)
{
    const onvif::NetworkInterface *enabled = nullptr;
    for (const onvif::NetworkInterface &candidate : interfaces) {
        if (!ipv4Address.isEmpty() && candidate.ipv4Address == ipv4Address)
            return &candidate;
        if (!enabled && candidate.enabled && !candidate.ipv4Address.isEmpty())
            enabled = &candidate;
    }
    if (enabled)
        return enabled;
    return interfaces.isEmpty() ? nullptr : &interfaces.first();
}

QString onvifMaskOfPrefix(int prefixLength)
{
    if (prefixLength < 0 || prefixLength > 32)
        return QString();
    const quint32 mask = prefixLength == 0 ? 0 : ~quint32(0) << (32 - prefixLength);
    return QHostAddress(mask).toString();
}

int onvifPrefixOfMask(const QString &mask)
{
    QHostAddress address;
    if (!address.setAddress(mask) || address.protocol() != QAbstractSocket::IPv4Protocol)
        return -1;
    const quint32 bits = address.toIPv4Address();
    int n = 0;
    while (n < 32 && (bits & (0x80000000u >> n)))
        ++n;
    // Not a mask (ones, then zeros only).
    return (n == 32 || (bits << n) == 0) ? n : -1;
}

void onvifApplyNetworkChange(onvif::DeviceDetails &details, const NetworkSettings &change)
{
    const onvif::NetworkInterface *reached = onvifReachedInterface(details.interfaces, QString());
    if (reached) {
        const qsizetype index = reached - details.interfaces.constData();
        onvif::NetworkInterface &interface = details.interfaces[index];
        interface.dhcp = change.dhcp;
        if (!change.dhcp) {
            if (!change.ipv4Address.isEmpty())
                interface.ipv4Address = change.ipv4Address;
            if (const int prefix = onvifPrefixOfMask(change.ipv4Mask); prefix >= 0)
                interface.prefixLength = prefix;
        }
    }
    if (!change.dhcp && !change.ipv4Gateway.isEmpty())
        details.ipv4Gateway = change.ipv4Gateway;
    if (change.httpPort != 0)
        details.httpPort = change.httpPort;
}

QString onvifDetailsError(const onvif::DeviceDetails &details)
{
    const QString sentence = onvif::errorText(details.error);
    if (details.errorDetail.isEmpty())
        return sentence;
    return QCoreApplication::translate("VornTool::OnvifDriver", "%1 The device said: %2")
        .arg(sentence, details.errorDetail.simplified());
}

namespace {

// MAC addresses as the list writes them for every device: lower case, joined by hyphens.
QString listMac(const QString &mac)
{
    QString text = mac.trimmed().toLower();
    text.replace(QLatin1Char(':'), QLatin1Char('-'));
    return text;
}

void addDetails(DeviceEntry &entry, const onvif::DeviceDetails &details)
{
    const onvif::DeviceInformation &information = details.information;
    if (!information.model.isEmpty())
        entry.setText(DeviceField::DeviceType, information.model);
    entry.setText(DeviceField::Manufacturer, information.manufacturer);
    entry.setText(DeviceField::SoftwareVersion, information.firmwareVersion);
    entry.setText(DeviceField::SerialNumber, information.serialNumber);
    if (const onvif::NetworkInterface *reached = onvifReachedInterface(details.interfaces, entry.network.ipv4Address)) {
        entry.setText(DeviceField::Mac, listMac(reached->macAddress));
        entry.network.ipv4Mask = onvifMaskOfPrefix(reached->prefixLength);
        entry.setText(DeviceField::Ipv4Mask, entry.network.ipv4Mask);
        entry.network.dhcp = reached->dhcp;
        entry.setText(DeviceField::DhcpEnabled,
                      reached->dhcp ? listText(QT_TRANSLATE_NOOP("VornTool::DeviceInfoModel", "ON"))
                                    : listText(QT_TRANSLATE_NOOP("VornTool::DeviceInfoModel", "OFF")));
    }
    entry.network.ipv4Gateway = details.ipv4Gateway;
    entry.setText(DeviceField::Ipv4Gateway, details.ipv4Gateway);
    if (details.httpPort > 0 && details.httpPort <= 0xffff) {
        entry.network.httpPort = quint16(details.httpPort);
        entry.setText(DeviceField::HttpPort, QString::number(details.httpPort));
    }
}

} // namespace

DeviceEntry onvifEntry(const onvif::DiscoveredDevice &device, const onvif::DeviceDetails *details)
{
    DeviceEntry entry;
    entry.protocol = onvifProtocol();
    entry.key = onvifKey(device.endpointReference);
    const OnvifServiceAddress service = onvifServiceAddress(device.xaddrs);
    // The hardware scope names the model, as the device type does for VORN devices.
    entry.setText(DeviceField::DeviceType, device.hardware.isEmpty() ? device.name : device.hardware);
    // Discovery says nothing about activation: a device that answers it has been set up already.
    entry.setText(DeviceField::Activate, listText(QT_TRANSLATE_NOOP("VornTool::DeviceInfoModel", "N/A")));
    entry.setText(DeviceField::Ipv4Address, service.ipv4Address);
    entry.setText(DeviceField::Name, device.name);
    entry.setText(DeviceField::Location, device.location);
    entry.setText(DeviceField::ServiceAddress, service.url);
    entry.setText(DeviceField::HttpPort, service.port > 0 ? QString::number(service.port)
                                                          : listText(QT_TRANSLATE_NOOP("VornTool::DeviceInfoModel", "N/A")));
    // The VORN-only flows do not apply; the seam greys each with the reason. Until its details
    // are read the device offers to read them.
    entry.capabilities = details ? kOnvifCapabilities : kOnvifCapabilities | DeviceCapability::ReadDetails;
    // Activation is not offered (no capability); the selection shows the modify page.
    entry.activation = DeviceEntry::Activation::Activated;
    entry.network.ipv4Address = service.ipv4Address;
    entry.network.httpPort = service.port > 0 ? quint16(service.port) : 0;
    if (details)
        addDetails(entry, *details);

    QDataStream out(&entry.native, QIODevice::WriteOnly);
    out << kRecordVersion << device.endpointReference << device.xaddrs << device.types << device.scopes << device.name
        << device.hardware << device.location << device.metadataVersion << device.fromAddress;
    return entry;
}

bool onvifDevice(const DeviceEntry &entry, onvif::DiscoveredDevice &device)
{
    if (entry.protocol != onvifProtocol())
        return false;
    QDataStream in(entry.native);
    quint8 version = 0;
    in >> version;
    if (version != kRecordVersion)
        return false;
    onvif::DiscoveredDevice read;
    in >> read.endpointReference >> read.xaddrs >> read.types >> read.scopes >> read.name >> read.hardware
        >> read.location >> read.metadataVersion >> read.fromAddress;
    if (in.status() != QDataStream::Ok)
        return false;
    device = read;
    return true;
}

} // namespace VornTool
