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
// derived from the serial number and the lab's secret (LabSecret.h), so a fixture loads the same
// way every time under the same secret, and nobody without it can work them out.
bool deviceFromJson(const QJsonObject &object, VirtualDevice &device, QString *error);

// Refuses the whole file on the first bad device, a duplicate MAC or a duplicate serial. A state
// file also holds the lab's secret ("labSecret", base64): it goes to *secret (empty when the file
// has none); setting it is the caller's choice.
bool loadDevices(const QString &path, QVector<VirtualDevice> &devices, QString *error,
                 QByteArray *secret = nullptr);
bool parseDevices(const QByteArray &json, QVector<VirtualDevice> &devices, QString *error,
                  QByteArray *secret = nullptr);
// Written atomically: a crash leaves the previous file. It holds the lab's secret too.
bool saveDevices(const QString &path, const QVector<VirtualDevice> &devices, QString *error);

} // namespace vornlab
