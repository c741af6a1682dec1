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

DeviceEntry onvifEntry(const onvif::DiscoveredDevice &device)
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
    entry.setText(DeviceField::HttpPort, service.port > 0 ? QString::number(service.port)
                                                          : listText(QT_TRANSLATE_NOOP("VornTool::DeviceInfoModel", "N/A")));
    // The VORN-only flows do not apply; the seam greys each with the reason.
    entry.capabilities = kOnvifCapabilities;
    // Activation is not offered (no capability); the selection shows the modify page.
    entry.activation = DeviceEntry::Activation::Activated;
    entry.network.ipv4Address = service.ipv4Address;
    entry.network.httpPort = service.port > 0 ? quint16(service.port) : 0;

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
