/*
 * Lays a batch form over a device's present settings: filled fields replace the present values,
 * while empty texts and zero ports keep them.
 */
#include "BatchNetParams.h"

#include "BatchAddress.h"
#include "VornNetSettings.h"

namespace VornTool {

NetworkSettings batchNetwork(const NetworkSettings &present, const BatchNetParams &form, int index)
{
    NetworkSettings settings = present;
    if (form.staticAddresses) {
        if (!form.startAddress.isEmpty())
            settings.ipv4Address = batchAddress(form.startAddress, index);
        if (!form.subnetMask.isEmpty())
            settings.ipv4Mask = form.subnetMask;
        if (!form.gateway.isEmpty())
            settings.ipv4Gateway = form.gateway;
        settings.dhcp = false;
    } else {
        // DHCP sets only the flag; the address, mask and gateway keep their present values.
        settings.dhcp = true;
    }
    if (form.port != 0)
        settings.port = form.port;
    if (form.httpPort != 0)
        settings.httpPort = form.httpPort;
    return settings;
}

VornNetParam batchNetParam(const VornNetParam &present, const BatchNetParams &form, int index)
{
    VornNetParam param = present;
    // Works on a copy of present, going through NetworkSettings and back.
    applyNetworkSettings(param, batchNetwork(networkSettingsOf(present), form, index));
    return param;
}

} // namespace VornTool
