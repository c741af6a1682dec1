#pragma once

#include "WifiControls.h"

#include <QString>

namespace VORN {
class VornHandler;
}

namespace VornTool {

// Everything one device needs for its activation and the settings that follow it. Built on the
// GUI thread from the page and the registry; run on any thread (it only talks to the device).
struct ActivationRequest
{
    enum Cloud {
        NoCloud,
        // The code is sent first only when there is one (a device that needs none is switched on
        // without it).
        CloudCodeIfGiven,
        // The code is always sent first, also when empty.
        CloudCodeAlways,
    };

    QString serialNumber;
    QString mac;
    QString password;
    Cloud cloud = NoCloud;
    QString verifyCode;
    bool setChannelPassword = false;
    bool channelPasswordSupported = false;
    QString channelPassword;
    WifiChoice wifi;
};

struct ActivationOutcome
{
    enum Step { NotRun, Succeeded, Failed, Unsupported };

    bool activated = false;
    int activateError = 0;
    // The activation timed out; the device's record then showed it activated, or never did.
    bool activationConfirmedByDevice = false;
    bool activationUnconfirmed = false;
    Step cloud = NotRun;
    Step channelPassword = NotRun;
    int channelPasswordError = 0;
    Step wifi = NotRun;
    int wifiError = 0;
    // From the device's answer to a refused Wi-Fi call.
    int wifiAttemptsLeft = 0;
    int wifiLockMinutes = 0;
};

// Activates the device, then (only if that worked) sets its channel default password, switches
// its cloud service on and applies the Wi-Fi choice, in that order. A step that fails never undoes
// the activation.
ActivationOutcome runActivation(VORN::VornHandler &handler, const ActivationRequest &request);

} // namespace VornTool
