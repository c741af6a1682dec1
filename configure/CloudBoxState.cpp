/*
 * Derives the cloud check box's visibility, enabled state and check state from the devices' cloud
 * support and status flags.
 */
#include "CloudBoxState.h"

#include "VornDeviceInfo.h"

namespace VornTool {

CloudBoxState CloudBoxState::forActivation(bool hiddenBySettings, const QVector<VornDeviceInfo> &devices)
{
    CloudBoxState box;
    // Hidden, disabled and unchecked when the settings hide it, when there are no devices or when
    // no device supports the service.
    if (hiddenBySettings || devices.isEmpty())
        return box;
    int supported = 0;
    int on = 0;
    for (const VornDeviceInfo &device : devices) {
        if (device.cloudSupport == 1) {
            ++supported;
            if (device.cloudStatus == 1)
                ++on;
        }
    }
    if (supported == 0)
        return box;
    // With three devices: all supported and none on gives a visible, enabled, unchecked box; all
    // on gives a hidden box with checkState 2; two supported gives a visible, disabled box with
    // checkState 1.
    if (supported == devices.size() && on == 0) {
        box.visible = true;
        box.enabled = true;
    } else if (supported == devices.size() && on == supported) {
        box.checkState = 2;
    } else {
        box.visible = true;
        box.checkState = 1;
    }
    return box;
}

} // namespace VornTool
