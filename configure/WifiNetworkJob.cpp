/*
 * Sends one Wi-Fi request to the handler: an unsupported request returns NotSupported with no call
 * made; otherwise Configure or Check is sent, and a failure copies the handler's lastError() into
 * the outcome.
 */
#include "WifiNetworkJob.h"

#include "VornHandler.h"

namespace VornTool {

WifiNetworkOutcome runWifiNetwork(VORN::VornHandler &handler, const WifiNetworkRequest &request)
{
    WifiNetworkOutcome outcome;
    if (!request.supported)
        return outcome;
    const bool done = request.action == WifiNetworkRequest::Configure
                          ? handler.wifiParamCfg(request.mac, request.networkName, request.passphrase)
                          : handler.wifiParamCheck(request.mac, request.networkName, request.passphrase);
    if (done) {
        outcome.result = WifiNetworkOutcome::Succeeded;
    } else {
        outcome.result = WifiNetworkOutcome::Failed;
        outcome.error = handler.lastError();
    }
    return outcome;
}

} // namespace VornTool
