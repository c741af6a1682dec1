#include "CloudBrand.h"

#include "ConfigureManager.h"

namespace VornTool {

CloudBrand currentCloudBrand()
{
    const apt::ConfigureManager *configuration = apt::ConfigureManager::Instance();
    if (configuration->versionType() != 0)
        return CloudBrand::Orvane;
    return configuration->type() != 0 ? CloudBrand::Quellnet : CloudBrand::TuvConnect;
}

CloudBrand checkBoxCloudBrand()
{
    const apt::ConfigureManager *configuration = apt::ConfigureManager::Instance();
    if (configuration->versionType() == 1)
        return CloudBrand::Orvane;
    return configuration->type() != 0 ? CloudBrand::Quellnet : CloudBrand::TuvConnect;
}

bool cloudBoxHidden()
{
    const apt::ConfigureManager *configuration = apt::ConfigureManager::Instance();
    return configuration->versionType() == 1 && configuration->translator() == 1;
}

} // namespace VornTool
