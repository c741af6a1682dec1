#pragma once

#include "DeviceCapability.h"
#include "NetworkSettings.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <array>

namespace VornTool {

// The device fields the list shows, whatever protocol found the device.
enum class DeviceField : quint8
{
    DeviceType,
    Activate,
    Ipv4Address,
    Port,
    SdkServicePort,
    SoftwareVersion,
    Ipv4Gateway,
    HttpPort,
    SerialNumber,
    Ipv4Mask,
    Mac,
    ChannelCount,
    DspVersion,
    BootTime,
    Ipv6Address,
    Ipv6Gateway,
    Ipv6PrefixLength,
    Ipv6Supported,
    Ipv6Modifiable,
    DhcpSupported,
    DhcpEnabled,
    CloudSupport,
    CloudStatus,
    Identity,
    // Told by the device itself rather than its record: its maker, the name and location its
    // owner gave it, and the address of its service.
    Manufacturer,
    Name,
    Location,
    ServiceAddress,
    Count
};

// One device as a driver hands it to the list: its identity, the texts of its fields as they are
// to be shown, and what the tool can do with it. Drivers make entries on their own threads, so the
// GUI thread only places finished texts.
struct DeviceEntry
{
    static constexpr int FieldCount = int(DeviceField::Count);

    // Unique across protocols (see makeKey); the list finds a device's row by it.
    QString key;
    // The protocol's name as the list shows it ("VORN").
    QString protocol;
    std::array<QString, FieldCount> texts;
    // Fields whose present text stays as it is (the device said nothing new about them).
    quint32 keptFields = 0;
    DeviceCapabilities capabilities;
    // Unknown: the device said neither; no activation or modify flow is offered for it.
    enum class Activation : quint8 { Activated, NotActivated, Unknown };
    Activation activation = Activation::Activated;
    // What the device has now, for the checks and changes that start from it.
    NetworkSettings network;
    // No maker the tool trusts vouches for the device's identity; the fingerprint lets the
    // operator compare its key with its label.
    bool unverified = false;
    QString keyFingerprint;
    // The device answers under another identity than the one remembered for it.
    bool identityChanged = false;
    // The driver's own record of the device, for that driver only.
    QByteArray native;

    const QString &text(DeviceField field) const { return texts[std::size_t(field)]; }
    void setText(DeviceField field, QString text) { texts[std::size_t(field)] = std::move(text); }
    void keep(DeviceField field) { keptFields |= 1u << int(field); }
    bool kept(DeviceField field) const { return keptFields & (1u << int(field)); }
    bool can(DeviceCapability capability) const { return capabilities.testFlag(capability); }

    // The protocol's name and the driver's own key of the device, which need be unique only
    // within its protocol.
    static QString makeKey(const QString &protocol, const QString &nativeKey)
    {
        // A separator no protocol name holds, so no two protocols can produce the same key.
        return protocol + QChar(0x1f) + nativeKey;
    }
};

static_assert(DeviceEntry::FieldCount <= 32, "keptFields holds one bit per field");

} // namespace VornTool

Q_DECLARE_METATYPE(VornTool::DeviceEntry)
