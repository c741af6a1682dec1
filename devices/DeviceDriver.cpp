#include "DeviceDriver.h"
