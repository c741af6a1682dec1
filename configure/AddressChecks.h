#pragma once

#include <QString>

// Checks of what the operator types into the network-parameter form. Each takes the field's text
// and says whether a device may be given it; none talks to a device.
namespace VornTool {

// Dotted IPv4 address: four decimal parts of at most 255, the last one not 0.
bool isValidIpv4Address(const QString &text);
// A time server a device can be pointed at: a host name or an IPv4 address.
bool isValidNtpServer(const QString &text);
// A contiguous mask written without leading zeros; 0.0.0.0 counts, 255.255.255.255 does not.
bool isValidSubnetMask(const QString &text);
// "0.0.0.0" (no gateway), or a dotted address whose last part is neither 0 nor 255.
bool isValidGateway(const QString &text);
// Whether a device at `address` under `mask` can reach `gateway`: no gateway ("0.0.0.0" or an
// empty text) always can; any other must be a host of the device's subnet, neither its network nor
// its broadcast address. False when the address or the mask is not a dotted address.
bool isGatewayInSubnet(const QString &gateway, const QString &address, const QString &mask);
// IPv6 address in textual form, with "::" compression, an IPv4 tail and a zone suffix.
bool isValidIpv6Address(const QString &text);

// The trimmed text read as an unsigned decimal number; 0 when it is not one.
quint32 decimalValue(const QString &text);
bool isValidDevicePort(const QString &text);   // 2000..65535
bool isValidHttpPort(const QString &text);     // 1..65535
bool isValidServicePort(const QString &text);  // 2000..65535
// 0..127; an empty text or one that is not a number is no length, though either reads as 0.
bool isValidPrefixLength(const QString &text);

} // namespace VornTool
