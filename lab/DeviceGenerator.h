#pragma once
// Makes any number of plausible devices from a seed: the same seed gives the same devices.

#include "VirtualDevice.h"

#include <QVector>

namespace vornlab {

// Admin password of every generated device that starts activated.
inline constexpr char kGeneratedPassword[] = "Vorn12345";

QVector<VirtualDevice> generateDevices(int count, quint64 seed);
// Activated devices with an ONVIF face at 127.1.x.y (count up to 60000); those at odd positions
// also speak VORN. Serial numbers ("ONVIF-..." ) and MACs (02-4f-...) never meet generateDevices' ones.
QVector<VirtualDevice> generateOnvifDevices(int count, quint64 seed);

} // namespace vornlab
