#pragma once

#include "NetworkSettings.h"
#include "VornNetParam.h"

// A VORN device's network record in the protocol-neutral form, and back.
VornTool::NetworkSettings networkSettingsOf(const VornNetParam &param);

// Writes the settings into the record; empty addresses and ports of 0 leave the record's own.
void applyNetworkSettings(VornNetParam &param, const VornTool::NetworkSettings &settings);
