/*
 * Turns one device's activation outcome into the texts shown for it: messages for cloud enabling
 * and Wi-Fi settings, and the result, channel-password and Wi-Fi columns that record writes into a
 * DeviceInfo. In record, the single-device flows leave some activation failures to a message and
 * never write the Wi-Fi column. Only the batch-cloud and channel-password flows let a cloud
 * failure lower the result to a partial success.
 */
#include "ActivationResults.h"

#include "ModifyResultText.h"

#include <VornSDK.h>

#include <QCoreApplication>

namespace VornTool {
namespace ActivationResults {

QString channelPasswordUnsupportedText()
{
    return QCoreApplication::translate("VornTool::DeviceModifyPage",
                                       "Set error:device does not support channel default password.");
}

// The third brand, and any value outside the enum, fall through to the final pair of texts.
QString cloudActivationMessage(CloudBrand brand, bool cloudSucceeded)
{
    switch (brand) {
    case CloudBrand::Orvane:
        return cloudSucceeded
                   ? QCoreApplication::translate("VornTool::DeviceModifyPage", "Activate Succeed. Enable Orvane Succeed.")
                   : QCoreApplication::translate("VornTool::DeviceModifyPage", "Activate Succeed. Enable Orvane failed.");
    case CloudBrand::Quellnet:
        return cloudSucceeded
                   ? QCoreApplication::translate("VornTool::DeviceModifyPage", "Activate Succeed. Enable Quellnet Succeed.")
                   : QCoreApplication::translate("VornTool::DeviceModifyPage", "Activate Succeed. Enable Quellnet failed.");
    case CloudBrand::TuvConnect:
        break;
    }
    return cloudSucceeded
               ? QCoreApplication::translate("VornTool::DeviceModifyPage", "Activate Succeed. Enable Tuv-connect Succeed.")
               : QCoreApplication::translate("VornTool::DeviceModifyPage", "Activate Succeed. Enable Tuv-connect failed.");
}

QString wifiMessage(const WifiChoice &choice, bool succeeded)
{
    if (choice.mode == WifiChoice::Region)
        return succeeded ? QCoreApplication::translate("VornTool::DeviceModifyPage", "Set wifi region succeed.")
                         : QCoreApplication::translate("VornTool::DeviceModifyPage", "Set wifi region failed.");
    // Modes other than region and enhancement, and a partly applied enhancement, produce an empty
    // string and so no message.
    if (choice.mode != WifiChoice::Enhancement || choice.enhancementState == WifiChoice::Partly)
        return {};
    if (choice.enhancementState == WifiChoice::On)
        return succeeded ? QCoreApplication::translate("VornTool::DeviceModifyPage", "Set wifi enhancement succeed.")
                         : QCoreApplication::translate("VornTool::DeviceModifyPage", "Set wifi enhancement failed.");
    // Reached for an enhancement state that is neither On nor Partly, which is reported as closing
    // it.
    return succeeded ? QCoreApplication::translate("VornTool::DeviceModifyPage", "Close wifi enhancement succeed.")
                     : QCoreApplication::translate("VornTool::DeviceModifyPage", "Close wifi enhancement failed.");
}

void record(Flow flow, const ActivationOutcome &outcome, DeviceInfo &device)
{
    const bool single = flow == Flow::Single || flow == Flow::SingleCloud;
    // An activation the device did not confirm takes precedence, and nothing else is written.
    if (!outcome.activated && outcome.activationUnconfirmed) {
        ModifyResultText::setNotConfirmed(device);
        return;
    }
    if (!outcome.activated) {
        device.modifyOutcome = DeviceOutcome::Failed;
        // A one-device activation reports these by message only.
        if (!single || (outcome.activateError != VORN_ERR_DEVICE_REJECTED && outcome.activateError != VORN_ERR_TIMEOUT))
            device.modifyResult = ModifyResultText::failure(outcome.activateError);
        return;
    }

    const bool cloudCounts = flow == Flow::BatchCloud || flow == Flow::ChannelPassword;
    // A cloud failure lowers the result only in the two flows where it counts. Elsewhere the
    // device is marked succeeded, or confirmed by the device when the outcome says so.
    if (cloudCounts && outcome.cloud == ActivationOutcome::Failed) {
        device.modifyResult = ModifyResultText::partSucceed();
        device.modifyOutcome = DeviceOutcome::PartSucceeded;
    } else if (outcome.activationConfirmedByDevice) {
        ModifyResultText::setConfirmedByDevice(device);
    } else {
        ModifyResultText::setSucceeded(device);
    }
    // Runs for every activated device, a partial success included. NotRun leaves the previous
    // channel-password text in place.
    switch (outcome.channelPassword) {
    case ActivationOutcome::Succeeded:
        device.channelPasswordResult = ModifyResultText::succeed();
        break;
    case ActivationOutcome::Failed:
        device.channelPasswordResult = ModifyResultText::failure(outcome.channelPasswordError);
        break;
    case ActivationOutcome::Unsupported:
        device.channelPasswordResult = channelPasswordUnsupportedText();
        break;
    case ActivationOutcome::NotRun:
        break;
    }
    if (!single) {
        // In batch flows the Wi-Fi column is always written, and any state other than Failed reads
        // as success. On failure the attempts left and lock minutes are narrowed to 8 bits, so 300
        // would become 44.
        device.wifiResult = outcome.wifi == ActivationOutcome::Failed
                                ? ModifyResultText::failure(outcome.wifiError, quint8(outcome.wifiAttemptsLeft),
                                                            quint8(outcome.wifiLockMinutes))
                                : ModifyResultText::succeed();
    }
}

} // namespace ActivationResults
} // namespace VornTool
