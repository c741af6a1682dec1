#pragma once

#include "NetworkSettings.h"
#include "VornNetParam.h"

#include <QString>

namespace VornTool {

// What the batch form asks of every device. An empty address text means the field was not
// offered for this selection: each device keeps its own value. A port of 0 likewise.
struct BatchNetParams
{
    bool staticAddresses = true; // false: every device is switched to DHCP
    QString startAddress;
    QString subnetMask;
    QString gateway;
    quint16 port = 0;
    quint16 httpPort = 0;
};

// What the device at `index` of the batch is to have, built from what it has now.
NetworkSettings batchNetwork(const NetworkSettings &present, const BatchNetParams &form, int index);

// The same for a VORN record; IPv6 values and the service port stay as they are.
VornNetParam batchNetParam(const VornNetParam &present, const BatchNetParams &form, int index);

} // namespace VornTool
