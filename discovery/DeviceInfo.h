#pragma once

#include <QMetaType>
#include <QString>
#include <QVector>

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
};

Q_DECLARE_METATYPE(DeviceInfo)
Q_DECLARE_METATYPE(QVector<DeviceInfo>)
