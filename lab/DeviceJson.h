#pragma once
// Devices as JSON: hand-written fixtures and the lab's saved state share one format,
// {"devices": [ {...}, ... ]}, with the field names of the device record.

#include "VirtualDevice.h"

#include <QJsonObject>
#include <QString>
#include <QVector>

namespace vornlab {

QJsonObject deviceToJson(const VirtualDevice &device);

// Fields left out of a fixture take their defaults; a missing key pair or security code is
// derived from the serial number so a fixture loads the same way every time.
bool deviceFromJson(const QJsonObject &object, VirtualDevice &device, QString *error);

// Refuses the whole file on the first bad device, a duplicate MAC or a duplicate serial.
bool loadDevices(const QString &path, QVector<VirtualDevice> &devices, QString *error);
bool parseDevices(const QByteArray &json, QVector<VirtualDevice> &devices, QString *error);
// Written atomically: a crash leaves the previous file.
bool saveDevices(const QString &path, const QVector<VirtualDevice> &devices, QString *error);

} // namespace vornlab
