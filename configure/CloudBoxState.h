#pragma once

#include <QVector>

struct VornDeviceInfo;

namespace VornTool {

// How the activation view's cloud check box looks for the devices to activate: offered only when
// every device supports the service and none has it on; greyed out and partly checked for a mix.
struct CloudBoxState
{
    bool visible = false;
    bool enabled = false;
    int checkState = 0; // Qt::CheckState

    static CloudBoxState forActivation(bool hiddenBySettings, const QVector<VornDeviceInfo> &devices);
};

} // namespace VornTool
