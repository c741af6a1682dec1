#pragma once

#include <QVector>

struct VornDeviceInfo;

namespace VornTool {

// The Wi-Fi option applied after an activation: nothing, the enhancement switch, or a region.
struct WifiChoice
{
    enum Mode { None = 0, Enhancement = 1, Region = 2 };
    // Check states of the enhancement box.
    enum { Off = 0, Partly = 1, On = 2 };

    int mode = None;
    int enhancementState = Off;
    int region = 0;

    // Whether applying it makes a device call.
    bool makesCall() const
    {
        return mode == Region || (mode == Enhancement && enhancementState != Partly);
    }
};

// How the activation view's Wi-Fi controls look for a selection. A build offers either the
// enhancement switch (one check box) or the region (a list from the device's region bits).
struct WifiControls
{
    bool enhancementMode = false;
    bool checkBoxVisible = false;
    bool checkBoxEnabled = false;
    int checkState = WifiChoice::Off;
    bool regionVisible = false;
    bool regionEnabled = false;
    // Region numbers to list, in order, and the one to select (-1: none matches).
    QVector<int> regions;
    int currentRegion = -1;

    static WifiControls forDevices(bool enhancementMode, const QVector<VornDeviceInfo> &devices);
};

// The regions a device offers, from its region bits: bit n offers region n, n = 0..5.
QVector<int> wifiRegionsOffered(quint8 regionFlags);

} // namespace VornTool
