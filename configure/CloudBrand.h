#pragma once

namespace VornTool {

// Which cloud service the tool speaks of. One configuration names one service in every text:
// every page takes it from here (ConfiguredCloudBrand.h) rather than reading the settings itself.
enum class CloudBrand { Orvane, Quellnet, TuvConnect };

// Any "VersionType" but 0 is Orvane; with 0, "Type" 0 is Tuv-Connect and anything else Quellnet.
CloudBrand cloudBrand(int versionType, int type);

} // namespace VornTool
