#pragma once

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

// Text summary of one device as the pages pass it around; the full record stays in the
// registry, found again by (serialNumber, mac).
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
};

Q_DECLARE_METATYPE(DeviceInfo)
Q_DECLARE_METATYPE(QVector<DeviceInfo>)
