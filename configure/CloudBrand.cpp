/*
 * Maps the two setting values to a brand; versionType wins over type.
 */
#include "CloudBrand.h"

namespace VornTool {

CloudBrand cloudBrand(int versionType, int type)
{
    if (versionType != 0)
        return CloudBrand::Orvane;
    return type != 0 ? CloudBrand::Quellnet : CloudBrand::TuvConnect;
}

} // namespace VornTool
