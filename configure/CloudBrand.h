#pragma once

namespace VornTool {

// Which cloud service the tool speaks of, chosen by the configuration ("VersionType", "Type").
enum class CloudBrand { Orvane, Quellnet, TuvConnect };

CloudBrand currentCloudBrand();
// The brand the cloud check boxes name: Orvane only for "VersionType" 1.
CloudBrand checkBoxCloudBrand();
// "VersionType" 1 together with "Translator" 1: the cloud check box is not offered at all.
bool cloudBoxHidden();

} // namespace VornTool
