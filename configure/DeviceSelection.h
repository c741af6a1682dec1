#pragma once

#include "DeviceInfo.h"

#include <QVector>

namespace VornTool {

// Whether two selections name the same devices in the same order (by serial number and MAC).
bool sameSelection(const QVector<DeviceInfo> &a, const QVector<DeviceInfo> &b);

} // namespace VornTool
