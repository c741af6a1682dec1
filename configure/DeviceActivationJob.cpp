/*
 * Runs one device's activation and the settings that follow it through VornHandler, filling an
 * ActivationOutcome step by step. runActivation activates first. On a timeout it lets
 * ExpectedChange confirm the activation from the registry. The channel password, cloud and Wi-Fi
 * steps run only once the activation counts as done, and each records its own state and error
 * without stopping the others.
 */
#include "DeviceActivationJob.h"

#include "ChangeConfirmation.h"
#include "VornHandler.h"

#include <cstring>

namespace VornTool {

namespace {

constexpr int kAnswerSize = 128;

// One zeroed answer buffer serves both calls; a refused code call returns false before the cloud
// is switched on.
bool switchCloudOn(VORN::VornHandler &handler, const ActivationRequest &request)
{
    char answer[kAnswerSize];
    std::memset(answer, 0, sizeof answer);
    // With CloudCodeIfGiven and an empty code, no code call is made.
    const bool sendCode = request.cloud == ActivationRequest::CloudCodeAlways || !request.verifyCode.isEmpty();
    if (sendCode && !handler.setCloudVerifyCode(request.serialNumber, request.verifyCode, request.password, answer))
        return false;
    return handler.setCloudEnable(request.serialNumber, true, request.password, answer);
}

void applyWifi(VORN::VornHandler &handler, const ActivationRequest &request, ActivationOutcome &outcome)
{
    const WifiChoice &wifi = request.wifi;
    // A Wi-Fi choice that makes no call still counts as Succeeded.
    outcome.wifi = ActivationOutcome::Succeeded;
    if (!wifi.makesCall())
        return;
    unsigned char answer[kAnswerSize];
    std::memset(answer, 0, sizeof answer);
    const bool done = wifi.mode == WifiChoice::Region
                          ? handler.setWifiRegion(request.serialNumber, quint8(wifi.region), request.password, answer)
                          : handler.setWifiEnhancement(request.serialNumber, wifi.enhancementState == WifiChoice::On,
                                                       request.password, answer);
    if (done)
        return;
    outcome.wifi = ActivationOutcome::Failed;
    outcome.wifiError = handler.lastError();
    // After a refusal, answer bytes 0 and 1 are taken as attempts left and lock minutes.
    outcome.wifiAttemptsLeft = answer[0];
    outcome.wifiLockMinutes = answer[1];
}

} // namespace

ActivationOutcome runActivation(VORN::VornHandler &handler, const ActivationRequest &request)
{
    ActivationOutcome outcome;
    // Built before activateDevice so that it notes the record as it was before the call.
    const ExpectedChange expected(request.serialNumber, request.mac, ChangeConfirmation::showsActivated);
    if (!handler.activateDevice(request.serialNumber, request.password)) {
        DeviceJobResult call;
        // The handler's error is wrapped in a DeviceJobResult so that confirmIfTimedOut can turn a
        // timeout into ok.
        call.errorCode = int(handler.lastError());
        expected.confirmIfTimedOut(call, handler);
        if (!call.ok) {
            outcome.activateError = call.errorCode;
            outcome.activationUnconfirmed = call.unconfirmed();
            return outcome;
        }
        outcome.activationConfirmedByDevice = true;
    }
    outcome.activated = true;

    if (request.setChannelPassword) {
        // Reported as Unsupported without a call to the device.
        if (!request.channelPasswordSupported) {
            outcome.channelPassword = ActivationOutcome::Unsupported;
        } else if (handler.setChannelDefaultPassword(request.serialNumber, request.password,
                                                     request.channelPassword)) {
            outcome.channelPassword = ActivationOutcome::Succeeded;
        } else {
            outcome.channelPassword = ActivationOutcome::Failed;
            outcome.channelPasswordError = handler.lastError();
        }
    }

    if (request.cloud != ActivationRequest::NoCloud)
        outcome.cloud = switchCloudOn(handler, request) ? ActivationOutcome::Succeeded : ActivationOutcome::Failed;

    // Always runs once activation counts as done, leaving wifi at Succeeded or Failed.
    applyWifi(handler, request, outcome);
    return outcome;
}

} // namespace VornTool
