/*
 * Turns a record's key fingerprint bytes into the text the operator compares with the device's
 * label.
 */
#include "KeyFingerprint.h"

#include "VornDeviceInfo.h"
#include "VornWire.h"

static_assert(sizeof VornDeviceInfo::keyFingerprint == vornwire::kFingerprintSize);

QString keyFingerprintText(const VornDeviceInfo &info)
{
    return QString::fromStdString(vornwire::fingerprintText(info.keyFingerprint));
}
