#pragma once

#include "DeviceEntry.h"
#include "VornKey.h"

struct VornDeviceInfo;

namespace VornTool {

// The entry of a VORN record: the texts the list shows for it, and the record itself.
DeviceEntry vornEntry(const VornDeviceInfo &record);

// The record an entry of vornEntry() carries; false for any other entry.
bool vornRecord(const DeviceEntry &entry, VornDeviceInfo &record);

} // namespace VornTool
