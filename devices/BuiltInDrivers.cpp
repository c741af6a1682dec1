#include "BuiltInDrivers.h"

#include "DeviceDrivers.h"
#include "OnvifDriver.h"
#include "Singleton.h"
#include "VornDeviceInfoManager.h"
#include "VornDriver.h"
#include "VornHandler.h"

namespace VornTool {

DeviceDrivers &builtInDrivers()
{
    // Made once and kept to the end of the process, like the handlers they speak through.
    static DeviceDrivers *const drivers = [] {
        auto *set = new DeviceDrivers;
        set->add(new VornDriver(*Singleton::CSingleton<VORN::VornHandler>::Instance(),
                                *VornDeviceInfoManager::Instance()));
        set->add(new OnvifDriver);
        return set;
    }();
    return *drivers;
}

} // namespace VornTool
