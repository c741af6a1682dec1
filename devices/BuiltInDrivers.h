#pragma once

namespace VornTool {

class DeviceDrivers;

// The process-wide set of the protocols built into the tool, made on first use; each driver
// speaks through the process-wide objects of its protocol.
DeviceDrivers &builtInDrivers();

} // namespace VornTool
