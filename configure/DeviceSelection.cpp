#include "DeviceSelection.h"

namespace VornTool {

bool sameSelection(const QVector<DeviceInfo> &a, const QVector<DeviceInfo> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a.at(i).serialNumber != b.at(i).serialNumber || a.at(i).mac != b.at(i).mac)
            return false;
    }
    return true;
}

} // namespace VornTool
