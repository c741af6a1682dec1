#pragma once

#include <QString>

namespace VORN {
class VornHandler;
}

namespace VornTool {

// Sets or checks the Wi-Fi network (name and passphrase) of one device, addressed by MAC.
struct WifiNetworkRequest
{
    enum Action { Configure, Check };

    Action action = Configure;
    QString mac;
    bool supported = false;
    QString networkName;
    QString passphrase;
};

struct WifiNetworkOutcome
{
    enum Result { Succeeded, NotSupported, Failed };

    Result result = NotSupported;
    int error = 0;
};

// A device that does not offer the setting is not asked at all.
WifiNetworkOutcome runWifiNetwork(VORN::VornHandler &handler, const WifiNetworkRequest &request);

} // namespace VornTool
