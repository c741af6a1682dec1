#pragma once

#include <QString>

struct VornDeviceInfo;

// The fingerprint of a device's key as the device's label shows it (base32, in groups of four), for
// the operator to compare before trusting a device no maker certified.
QString keyFingerprintText(const VornDeviceInfo &info);
