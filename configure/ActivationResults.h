#pragma once

#include "CloudBrand.h"
#include "DeviceActivationJob.h"
#include "DeviceInfo.h"

#include <QString>

namespace VornTool {

// The texts an activation leaves: in the device's result fields (shown by the result page) and in
// the messages of a one-device activation. They belong to the modify page's translations.
namespace ActivationResults {

enum class Flow { Single, SingleCloud, Batch, BatchCloud, ChannelPassword };

QString channelPasswordUnsupportedText();

// The message after a one-device activation with the cloud service.
QString cloudActivationMessage(CloudBrand brand, bool cloudSucceeded);
// The message after applying a Wi-Fi choice to one device; empty when nothing applies.
QString wifiMessage(const WifiChoice &choice, bool succeeded);

// Writes the outcome into the device's result fields (text and outcome), as the flow reports them.
void record(Flow flow, const ActivationOutcome &outcome, DeviceInfo &device);

} // namespace ActivationResults

} // namespace VornTool
