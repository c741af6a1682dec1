#pragma once

#include "CloudBrand.h"

namespace VornTool {

// The brand of the loaded Setup.xml.
CloudBrand currentCloudBrand();
// "VersionType" 1 together with "Translator" 1: the cloud check box is not offered at all.
bool cloudBoxHidden();

} // namespace VornTool
