/*
 * Works out how the activation view's Wi-Fi controls appear for a set of device records.
 * forDevices picks the enhancement check box or the region list and leaves the other part at its
 * defaults. Each builder counts the devices that support its feature and enables the control only
 * when every device supports it (and, for regions, all offer the same region bits).
 */
#include "WifiControls.h"

#include "VornDeviceInfo.h"

namespace VornTool {

namespace {

constexpr int kRegionCount = 6;
constexpr quint8 kEnhancementSupported = 0x80;

WifiControls enhancementControls(const QVector<VornDeviceInfo> &devices)
{
    WifiControls controls;
    controls.enhancementMode = true;
    int supported = 0;
    int on = 0;
    for (const VornDeviceInfo &device : devices) {
        if (device.capabilityFlags2 & kEnhancementSupported) {
            ++supported;
            if (device.wifiEnhancement == 1)
                ++on;
        }
    }
    // No supporting device, or no device at all, leaves the box hidden. With all supporting it is
    // enabled, On only when every one has it on; a mix is shown disabled as Partly, so 2 of 3
    // supporting gives Partly.
    if (supported == 0 || devices.isEmpty())
        return controls;
    controls.checkBoxVisible = true;
    if (supported == devices.size()) {
        controls.checkBoxEnabled = true;
        controls.checkState = on == supported ? WifiChoice::On : WifiChoice::Off;
    } else {
        controls.checkState = WifiChoice::Partly;
    }
    return controls;
}

WifiControls regionControls(const QVector<VornDeviceInfo> &devices)
{
    WifiControls controls;
    int supported = 0;
    bool sameFlags = true;
    const VornDeviceInfo *reference = devices.isEmpty() ? nullptr : &devices.first();
    const VornDeviceInfo *firstSupporting = nullptr;
    for (const VornDeviceInfo &device : devices) {
        if (device.wifiRegionFlags == 0)
            continue;
        ++supported;
        if (!firstSupporting)
            firstSupporting = &device;
        else if (device.wifiRegionFlags != firstSupporting->wifiRegionFlags)
            sameFlags = false;
    }
    if (supported == 0)
        return controls;
    controls.regionVisible = true;
    // A partly supporting selection keeps the list disabled and takes it from the first supporting
    // device; a fully supporting one takes it from the first device.
    if (supported == devices.size())
        controls.regionEnabled = sameFlags;
    else
        reference = firstSupporting;
    controls.regions = wifiRegionsOffered(reference->wifiRegionFlags);
    if (controls.regions.contains(reference->wifiRegion))
        controls.currentRegion = reference->wifiRegion;
    return controls;
}

} // namespace

WifiControls WifiControls::forDevices(bool enhancementMode, const QVector<VornDeviceInfo> &devices)
{
    return enhancementMode ? enhancementControls(devices) : regionControls(devices);
}

QVector<int> wifiRegionsOffered(quint8 regionFlags)
{
    QVector<int> regions;
    for (int region = 0; region < kRegionCount; ++region) {
        // Flags 5 (bits 0 and 2) give regions {0, 2}; bits 6 and 7 are never read.
        if (regionFlags & (1u << region))
            regions.append(region);
    }
    return regions;
}

} // namespace VornTool
