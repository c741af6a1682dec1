#pragma once

#include <QString>

#include <optional>

namespace VornTool {

// A dotted IPv4 address as one 32-bit number (first part highest); nothing when the text is not
// four decimal parts of at most 255.
std::optional<quint32> ipv4Value(const QString &text);

// The address of the device at `index` (0-based, in selection order) of a batch that starts at
// `startAddress`: the start address plus the index, counted as one 32-bit number, so that
// 192.168.1.10 gives 192.168.1.255 at 245 and 192.168.2.0 at 246. Empty when the start is not
// a dotted address or the sum passes 255.255.255.255.
QString batchAddress(const QString &startAddress, int index);

// How many consecutive addresses from `startAddress` lie inside its subnet under `subnetMask`
// without touching the subnet's network or broadcast address. 0 when the start itself is one of
// those two or either text is not a dotted address.
qint64 batchAddressesThatFit(const QString &startAddress, const QString &subnetMask);

} // namespace VornTool
