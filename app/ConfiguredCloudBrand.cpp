/*
 * Derives cloud-related choices from the loaded settings through ConfigureManager's getters, so
 * the defaults for a missing VersionType, Type or Translator apply here.
 */
#include "ConfiguredCloudBrand.h"

#include "ConfigureManager.h"

namespace VornTool {

CloudBrand currentCloudBrand()
{
    const apt::ConfigureManager *configuration = apt::ConfigureManager::Instance();
    return cloudBrand(configuration->versionType(), configuration->type());
}

bool cloudBoxHidden()
{
    const apt::ConfigureManager *configuration = apt::ConfigureManager::Instance();
    return configuration->versionType() == 1 && configuration->translator() == 1;
}

} // namespace VornTool
