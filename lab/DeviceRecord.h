#pragma once
// The 560-byte discovery record a device sends, in the layout the discovery library hands to
// its callback (VornSDK.h).

#include <QByteArray>
#include <cstdint>

namespace vornlab {

struct VirtualDevice;

enum DeviceEvent : int32_t {
    EventOnline = 1,
    EventChanged = 2,
    EventOffline = 3,
    EventRejoined = 4,
};

QByteArray deviceRecord(const VirtualDevice &device, int32_t event);

} // namespace vornlab
