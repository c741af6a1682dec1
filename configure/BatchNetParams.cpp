#include "BatchNetParams.h"

#include "BatchAddress.h"
#include "RecordText.h"

namespace VornTool {

VornNetParam batchNetParam(const VornNetParam &present, const BatchNetParams &form, int index)
{
    VornNetParam param = present;
    if (form.staticAddresses) {
        if (!form.startAddress.isEmpty())
            copyTextField(param.ipv4Address, batchAddress(form.startAddress, index).toLatin1());
        if (!form.subnetMask.isEmpty())
            copyTextField(param.ipv4SubnetMask, form.subnetMask.toLatin1());
        if (!form.gateway.isEmpty())
            copyTextField(param.ipv4Gateway, form.gateway.toLatin1());
        param.dhcpEnabled = 0;
    } else {
        param.dhcpEnabled = 1;
    }
    if (form.port != 0)
        param.port = form.port;
    if (form.httpPort != 0)
        param.httpPort = form.httpPort;
    return param;
}

} // namespace VornTool
