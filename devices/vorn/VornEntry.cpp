/*
 * Builds the list entry of a VORN discovery record, and reads the record back out of an entry.
 * formatField renders one column from the record; vornEntry passes every field through it and
 * marks the ones it declines as kept. vornEntry then derives the key, activation state and network
 * settings, and stores the raw record bytes as the entry's native data. vornRecord copies those
 * bytes back, so both depend on VornDeviceInfo being a plain struct of the same size on both
 * sides.
 */
#include "VornEntry.h"

#include "KeyFingerprint.h"
#include "RecordText.h"
#include "VornDeviceInfo.h"

#include <QCoreApplication>

#include <cstring>

namespace VornTool {

namespace {

// The list's texts, translated where the list has always had them.
QString listText(const char *source)
{
    return QCoreApplication::translate("VornTool::DeviceInfoModel", source);
}

// Display fields use the local 8-bit codec; the key fields use the Latin-1 helper below instead.
template <std::size_t N>
QString text8(const char (&field)[N])
{
    return QString::fromLocal8Bit(fieldText(field));
}

// Serial numbers and MACs are Latin-1, as the registry compares them.
template <std::size_t N>
QString latin1(const char (&field)[N])
{
    return QString::fromLatin1(fieldText(field));
}

// The text a field shows for a record; false when the record leaves the cell as it was.
bool formatField(const VornDeviceInfo &info, DeviceField field, QString *text)
{
    // ext needs extNetInfo to be exactly 1 and blanks the IPv4 gateway and IPv6 cells otherwise,
    // while Ipv6Supported tests only bit 0x01 of the same byte: a value of 3 shows IPv6 as
    // supported yet leaves those cells empty.
    const bool ext = info.extNetInfo == 1;
    auto yesNo = [](bool yes) {
        return yes ? listText(QT_TRANSLATE_NOOP("VornTool::DeviceInfoModel", "Yes"))
                   : listText(QT_TRANSLATE_NOOP("VornTool::DeviceInfoModel", "No"));
    };
    auto onOff = [](bool on) {
        return on ? listText(QT_TRANSLATE_NOOP("VornTool::DeviceInfoModel", "ON"))
                  : listText(QT_TRANSLATE_NOOP("VornTool::DeviceInfoModel", "OFF"));
    };
    switch (field) {
    case DeviceField::DeviceType:
        *text = text8(info.deviceDescription);
        return true;
    // Any non-zero activationState reads "Not activated" here, while vornEntry maps only 1 to
    // NotActivated and larger values to Unknown.
    case DeviceField::Activate:
        *text = info.activationState != 0 ? listText(QT_TRANSLATE_NOOP("VornTool::DeviceInfoModel", "Not activated"))
                                          : listText(QT_TRANSLATE_NOOP("VornTool::DeviceInfoModel", "Activated"));
        return true;
    case DeviceField::Ipv4Address:
        *text = text8(info.ipv4Address);
        return true;
    // Right-aligned to width 5: port 80 becomes "   80", port 8000 " 8000".
    case DeviceField::Port:
        *text = QStringLiteral("%1").arg(quint32(info.port), 5);
        return true;
    // Outside 2000..65535 the cell shows N/A: 1999 gives "N/A", 8000 gives "8000".
    case DeviceField::SdkServicePort:
        *text = (info.sdkServicePort >= 2000 && info.sdkServicePort <= 65535)
            ? QString::number(info.sdkServicePort)
            : listText(QT_TRANSLATE_NOOP("VornTool::DeviceInfoModel", "N/A"));
        return true;
    case DeviceField::SoftwareVersion:
        *text = text8(info.softwareVersion);
        return true;
    case DeviceField::Ipv4Gateway:
        *text = ext ? text8(info.ipv4Gateway) : QString();
        return true;
    // A zero httpPort shows N/A, yet vornEntry still copies the 0 into entry.network.httpPort.
    case DeviceField::HttpPort:
        *text = info.httpPort == 0 ? listText(QT_TRANSLATE_NOOP("VornTool::DeviceInfoModel", "N/A"))
                                   : QString::number(info.httpPort);
        return true;
    case DeviceField::SerialNumber:
        *text = latin1(info.serialNumber);
        return true;
    case DeviceField::Ipv4Mask:
        *text = text8(info.ipv4SubnetMask);
        return true;
    case DeviceField::Mac:
        *text = latin1(info.mac);
        return true;
    // Width 2: 4 channels show " 4", 16 show "16".
    case DeviceField::ChannelCount:
        *text = QStringLiteral("%1").arg(quint32(info.channelCount), 2);
        return true;
    case DeviceField::DspVersion:
        *text = text8(info.dspVersion);
        return true;
    case DeviceField::BootTime:
        *text = text8(info.bootTime);
        return true;
    case DeviceField::Ipv6Address:
        *text = ext ? text8(info.ipv6Address) : QString();
        return true;
    case DeviceField::Ipv6Gateway:
        *text = ext ? text8(info.ipv6Gateway) : QString();
        return true;
    case DeviceField::Ipv6PrefixLength:
        *text = ext ? QStringLiteral("%1").arg(uint(info.ipv6PrefixLength), 2) : QString();
        return true;
    case DeviceField::Ipv6Supported:
        // Three outcomes: capability bit 0x01 clear gives "No"; set, with extNetInfo bit 0x01 set,
        // gives "Yes"; set without it returns false, so the cell keeps what an earlier record
        // showed.
        if (!(info.capabilityFlags & 0x01)) {
            *text = yesNo(false);
            return true;
        }
        if (info.extNetInfo & 0x01) {
            *text = yesNo(true);
            return true;
        }
        return false;
    case DeviceField::Ipv6Modifiable:
        *text = yesNo(info.capabilityFlags & 0x02);
        return true;
    case DeviceField::DhcpSupported:
        *text = yesNo(info.capabilityFlags & 0x04);
        return true;
    case DeviceField::DhcpEnabled:
        *text = onOff(info.dhcpEnabled == 1);
        return true;
    case DeviceField::CloudSupport:
        // 0 gives N/A, 1 Yes, 2 No; any other value returns false and the cell keeps its earlier
        // text.
        switch (info.cloudSupport) {
        case 0: *text = listText(QT_TRANSLATE_NOOP("VornTool::DeviceInfoModel", "N/A")); return true;
        case 1: *text = yesNo(true); return true;
        case 2: *text = yesNo(false); return true;
        default: return false;
        }
    case DeviceField::CloudStatus:
        // Same scheme as CloudSupport, with ON and OFF in place of Yes and No.
        switch (info.cloudStatus) {
        case 0: *text = listText(QT_TRANSLATE_NOOP("VornTool::DeviceInfoModel", "N/A")); return true;
        case 1: *text = onOff(true); return true;
        case 2: *text = onOff(false); return true;
        default: return false;
        }
    case DeviceField::Identity:
        *text = info.unverified ? listText(QT_TRANSLATE_NOOP("VornTool::DeviceInfoModel", "Unverified"))
                                : listText(QT_TRANSLATE_NOOP("VornTool::DeviceInfoModel", "Certified"));
        return true;
    case DeviceField::Manufacturer:
    case DeviceField::Name:
    case DeviceField::Location:
    case DeviceField::ServiceAddress:
        // The record tells none of these.
        text->clear();
        return true;
    // Count is not a column; it leaves the switch and returns false.
    case DeviceField::Count:
        break;
    }
    return false;
}

} // namespace

DeviceEntry vornEntry(const VornDeviceInfo &record)
{
    DeviceEntry entry;
    entry.protocol = vornProtocol();
    // Each field below FieldCount goes through formatField; a false answer calls keep(), so that
    // cell keeps its text from an earlier record.
    for (int field = 0; field < DeviceEntry::FieldCount; ++field) {
        if (!formatField(record, DeviceField(field), &entry.texts[std::size_t(field)]))
            entry.keep(DeviceField(field));
    }
    // Built from the formatted Latin-1 serial number and MAC, so it must come after the loop that
    // filled them.
    entry.key = vornKey(entry.text(DeviceField::SerialNumber), entry.text(DeviceField::Mac));
    // Every VORN flow applies to every VORN device; the flows check the record's own flags.
    entry.capabilities = kVornCapabilities;
    // 0 is Activated, 1 NotActivated, and any other value Unknown.
    entry.activation = record.activationState == 0   ? DeviceEntry::Activation::Activated
                       : record.activationState == 1 ? DeviceEntry::Activation::NotActivated
                                                     : DeviceEntry::Activation::Unknown;
    entry.network.dhcp = record.dhcpEnabled == 1;
    // Decoded as Latin-1 whatever ext is, so the gateway here is filled even when its cell is
    // blank.
    entry.network.ipv4Address = QString::fromLatin1(fieldText(record.ipv4Address));
    entry.network.ipv4Mask = QString::fromLatin1(fieldText(record.ipv4SubnetMask));
    entry.network.ipv4Gateway = QString::fromLatin1(fieldText(record.ipv4Gateway));
    entry.network.port = quint16(record.port);
    entry.network.httpPort = record.httpPort;
    entry.unverified = record.unverified != 0;
    entry.keyFingerprint = keyFingerprintText(record);
    entry.identityChanged = record.identityChanged != 0;
    // The whole struct, byte for byte; vornRecord takes it back only at exactly this size.
    entry.native = QByteArray(reinterpret_cast<const char *>(&record), sizeof record);
    return entry;
}

bool vornRecord(const DeviceEntry &entry, VornDeviceInfo &record)
{
    // Any native data of another size is refused before the copy, as is any entry of another
    // protocol.
    if (entry.protocol != vornProtocol() || entry.native.size() != int(sizeof record))
        return false;
    std::memcpy(&record, entry.native.constData(), sizeof record);
    return true;
}

} // namespace VornTool
