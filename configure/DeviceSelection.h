#pragma once

#include "DeviceInfo.h"

#include <QStringList>
#include <QVector>

namespace VornTool {

// Whether two selections name the same devices in the same order (by their entry keys).
bool sameSelection(const QVector<DeviceInfo> &a, const QVector<DeviceInfo> &b);

// The protocols, each named once in selection order, of the devices that lack the capability;
// empty when every device has it.
QStringList protocolsLacking(const QVector<DeviceInfo> &devices, DeviceCapability capability);

} // namespace VornTool
