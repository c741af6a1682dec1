#pragma once

#include "DeviceCapability.h"
#include "VornKey.h"

#include <QMetaType>
#include <QString>
#include <QVector>

// What became of the last operation on a device, whatever language its result text is in.
enum class DeviceOutcome : quint8
{
    None = 0,
    Succeeded,
    PartSucceeded,
    Failed,
    Cancelled,
    // The device did not answer in time nor show the change afterwards: it may have made it.
    NotConfirmed
};

// Text summary of one device, of any protocol, as the pages pass it around; its driver keeps the
// rest, found again by its key.
struct DeviceInfo
{
    QString id;
    QString deviceType;
    QString ipv4Address;
    QString serialNumber;
    QString mac;
    QString modifyResult;
    QString wifiResult;
    QString guidResult;
    QString channelPasswordResult;
    QString emailResult;
    // Set together with modifyResult; the pages decide on this, never on the translated text.
    DeviceOutcome modifyOutcome = DeviceOutcome::None;
    // The device's entry key (DeviceEntry::makeKey); empty: the VORN device of serialNumber and mac.
    QString key;
    QString protocol = QStringLiteral("VORN");
    // What the tool may do with the device (see DeviceEntry::capabilities).
    VornTool::DeviceCapabilities capabilities = VornTool::kVornCapabilities;

    QString entryKey() const { return key.isEmpty() ? vornKey(serialNumber, mac) : key; }
    bool can(VornTool::DeviceCapability capability) const { return capabilities.testFlag(capability); }
};

Q_DECLARE_METATYPE(DeviceInfo)
Q_DECLARE_METATYPE(QVector<DeviceInfo>)
