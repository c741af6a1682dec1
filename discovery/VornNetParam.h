#pragma once

#include <QtGlobal>

#include <cstddef>

// Network parameters as the discovery library takes them when modifying a device; also the
// form in which the registry hands them out and takes them back.
#pragma pack(push, 1)
struct VornNetParam
{
    char ipv4Address[16];
    char ipv4SubnetMask[16];
    char ipv4Gateway[16];
    char ipv6Address[128];
    char ipv6Gateway[128];
    quint16 port;
    quint8 ipv6PrefixLength;
    quint8 dhcpEnabled;
    quint16 httpPort;
    quint8 reserved[2];
    qint32 sdkServicePort;
};
#pragma pack(pop)

static_assert(sizeof(VornNetParam) == 316, "VornNetParam must be 316 bytes");
static_assert(offsetof(VornNetParam, ipv4Address) == 0);
static_assert(offsetof(VornNetParam, ipv4SubnetMask) == 16);
static_assert(offsetof(VornNetParam, ipv4Gateway) == 32);
static_assert(offsetof(VornNetParam, ipv6Address) == 48);
static_assert(offsetof(VornNetParam, ipv6Gateway) == 176);
static_assert(offsetof(VornNetParam, port) == 304);
static_assert(offsetof(VornNetParam, ipv6PrefixLength) == 306);
static_assert(offsetof(VornNetParam, dhcpEnabled) == 307);
static_assert(offsetof(VornNetParam, httpPort) == 308);
static_assert(offsetof(VornNetParam, sdkServicePort) == 312);
