/*
 * Defines the fixed binary layout of one discovered-device record, so that records can be copied
 * to and from the discovery library as raw bytes. The static_asserts after the struct pin its
 * total size and every field's offset, so an edit that shifts any field fails to compile instead
 * of misreading records. The registry, the gate and the fingerprint code read its serialNumber,
 * mac, unverified and keyFingerprint fields by name.
 */
#pragma once

#include <QMetaType>
#include <QtGlobal>

#include <cstddef>

// Multi-byte fields such as port and httpPort are copied as raw bytes, so the host must store
// integers in the same order as the library's records.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN,
              "device records are little-endian and copied as bytes");

// One discovered device, byte for byte in the discovery library's layout (the first 500 bytes
// are the library's own record; the rest is gathered from further out in it). Text fields are
// 8-bit strings padded with NUL; a field filled to its width has no terminator, so read them
// through fieldText() (RecordText.h).
#pragma pack(push, 1)
struct VornDeviceInfo
{
    char auxText0[12];
    char serialNumber[48];
    char mac[20];
    // 16 bytes hold the longest dotted IPv4 text, 15 characters, plus its NUL.
    char ipv4Address[16];
    char ipv4SubnetMask[16];
    quint32 deviceClass;
    // Stored as 32 bits here, but the registry hands it out as a 16-bit port.
    quint32 port;
    quint32 channelCount;
    quint32 auxValue2;
    char softwareVersion[48];
    char dspVersion[48];
    char bootTime[48];
    qint32 event;
    char deviceDescription[24];
    char auxText1[24];
    char ipv4Gateway[16];
    // 46 bytes hold the longest IPv6 text form, 45 characters, plus its NUL.
    char ipv6Address[46];
    char ipv6Gateway[46];
    quint8 ipv6PrefixLength;
    quint8 capabilityFlags;
    quint8 dhcpEnabled;
    quint8 extNetInfo;
    quint16 httpPort;
    quint16 auxValue3;
    char auxText2[16];
    quint16 auxValue4;
    quint8 auxValue5;
    quint8 activationState;
    char auxText3[24];
    quint8 capabilityFlags2;
    quint8 cloudSupport;
    quint8 cloudStatus;
    quint8 auxValue6;
    quint32 recordKind;
    quint8 verifyCodeRequired;
    quint8 auxValue7;
    quint16 auxValue8;
    quint8 wifiRegionFlags;
    quint8 wifiEnhancement;
    quint8 wifiRegion;
    quint8 capabilityFlags3;
    qint32 sdkServicePort;
    quint8 emailResetMode;
    quint8 userKind;
    // The odd width of 33 bytes is what puts identityChanged at offset 539.
    char userName[33];
    quint8 identityChanged; // 1: the device answers under another key than the one remembered for it
    quint8 unverified;      // 1: no maker this build trusts certified the device's key
    quint8 keyFingerprint[10]; // of the device's key, as its label shows it (see keyFingerprintText)
};
#pragma pack(pop)

// The record's widest fields are 4-byte integers, so without pack(1) the compiler would pad 551
// bytes up to 552. This check catches that, and any field whose size changes.
static_assert(sizeof(VornDeviceInfo) == 551, "VornDeviceInfo must be 551 bytes");
// Each offset follows from the sizes before it: serialNumber starts at 12, right after the 12
// bytes of auxText0.
static_assert(offsetof(VornDeviceInfo, auxText0) == 0);
static_assert(offsetof(VornDeviceInfo, serialNumber) == 12);
static_assert(offsetof(VornDeviceInfo, mac) == 60);
static_assert(offsetof(VornDeviceInfo, ipv4Address) == 80);
static_assert(offsetof(VornDeviceInfo, ipv4SubnetMask) == 96);
static_assert(offsetof(VornDeviceInfo, deviceClass) == 112);
static_assert(offsetof(VornDeviceInfo, port) == 116);
static_assert(offsetof(VornDeviceInfo, channelCount) == 120);
static_assert(offsetof(VornDeviceInfo, auxValue2) == 124);
static_assert(offsetof(VornDeviceInfo, softwareVersion) == 128);
static_assert(offsetof(VornDeviceInfo, dspVersion) == 176);
static_assert(offsetof(VornDeviceInfo, bootTime) == 224);
static_assert(offsetof(VornDeviceInfo, event) == 272);
static_assert(offsetof(VornDeviceInfo, deviceDescription) == 276);
static_assert(offsetof(VornDeviceInfo, auxText1) == 300);
static_assert(offsetof(VornDeviceInfo, ipv4Gateway) == 324);
static_assert(offsetof(VornDeviceInfo, ipv6Address) == 340);
static_assert(offsetof(VornDeviceInfo, ipv6Gateway) == 386);
static_assert(offsetof(VornDeviceInfo, ipv6PrefixLength) == 432);
static_assert(offsetof(VornDeviceInfo, capabilityFlags) == 433);
static_assert(offsetof(VornDeviceInfo, dhcpEnabled) == 434);
static_assert(offsetof(VornDeviceInfo, extNetInfo) == 435);
static_assert(offsetof(VornDeviceInfo, httpPort) == 436);
static_assert(offsetof(VornDeviceInfo, auxValue3) == 438);
static_assert(offsetof(VornDeviceInfo, auxText2) == 440);
static_assert(offsetof(VornDeviceInfo, auxValue4) == 456);
static_assert(offsetof(VornDeviceInfo, auxValue5) == 458);
static_assert(offsetof(VornDeviceInfo, activationState) == 459);
static_assert(offsetof(VornDeviceInfo, auxText3) == 460);
static_assert(offsetof(VornDeviceInfo, capabilityFlags2) == 484);
static_assert(offsetof(VornDeviceInfo, cloudSupport) == 485);
static_assert(offsetof(VornDeviceInfo, cloudStatus) == 486);
static_assert(offsetof(VornDeviceInfo, auxValue6) == 487);
static_assert(offsetof(VornDeviceInfo, recordKind) == 488);
static_assert(offsetof(VornDeviceInfo, verifyCodeRequired) == 492);
static_assert(offsetof(VornDeviceInfo, auxValue7) == 493);
static_assert(offsetof(VornDeviceInfo, auxValue8) == 494);
static_assert(offsetof(VornDeviceInfo, wifiRegionFlags) == 496);
static_assert(offsetof(VornDeviceInfo, wifiEnhancement) == 497);
static_assert(offsetof(VornDeviceInfo, wifiRegion) == 498);
static_assert(offsetof(VornDeviceInfo, capabilityFlags3) == 499);
// Offset 500 is where the fields gathered from beyond the library's own 500-byte record begin.
static_assert(offsetof(VornDeviceInfo, sdkServicePort) == 500);
static_assert(offsetof(VornDeviceInfo, emailResetMode) == 504);
static_assert(offsetof(VornDeviceInfo, userKind) == 505);
static_assert(offsetof(VornDeviceInfo, userName) == 506);
static_assert(offsetof(VornDeviceInfo, identityChanged) == 539);
static_assert(offsetof(VornDeviceInfo, unverified) == 540);
// 541 plus the 10 fingerprint bytes gives the asserted total of 551.
static_assert(offsetof(VornDeviceInfo, keyFingerprint) == 541);

// Lets a record be carried in a QVariant and through queued signals.
Q_DECLARE_METATYPE(VornDeviceInfo)
