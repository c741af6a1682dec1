#pragma once
// Makes any number of plausible devices from a seed: the same seed gives the same devices.

#include "VirtualDevice.h"

#include <QVector>

namespace vornlab {

// Admin password of every generated device that starts activated.
inline constexpr char kGeneratedPassword[] = "Vorn12345";

QVector<VirtualDevice> generateDevices(int count, quint64 seed);

} // namespace vornlab
