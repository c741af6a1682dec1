#pragma once
// One simulated network video device: everything its discovery record shows, plus the
// secrets and counters a real device keeps to itself.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <cstdint>

namespace vornlab {

// How a device misbehaves on purpose, so the tool's failure paths can be shown.
struct FailureMode
{
    uint32_t refuseCode = 0; // non-zero: every command is refused with this code
    int delayMs = 0;         // every answer (inquiry or command) leaves this much later
    bool silent = false;     // answers nothing at all

    bool operator==(const FailureMode &o) const
    {
        return refuseCode == o.refuseCode && delayMs == o.delayMs && silent == o.silent;
    }
};

// The device's ONVIF face: WS-Discovery answers and a device service over HTTP (OnvifFace.h).
struct OnvifSettings
{
    bool enabled = false;
    QByteArray name;            // the name scope; empty: the model text
    QByteArray location;        // the location scope; empty: none
    int clockSkewSeconds = 0;   // the device's clock runs this far from the real one
    bool httpDigest = false;    // asks for HTTP Digest and ignores UsernameTokens
    QByteArray refusedCalls;    // operations it answers with ActionNotSupported, comma-separated
    QByteArray rejectedCalls;   // configuration calls it refuses with a fault naming the field, comma-separated
    uint32_t metadataVersion = 1;
    QByteArray ntpServer;       // set by SetNTP, read by GetNTP
    bool clockFromNtp = false;  // the clock is set from the NTP server, not by hand
    bool rebootNeeded = false;  // a new address or DHCP setting waits for the next reboot
    bool movesSilently = false; // takes a new address at once, without answering the request
    int rebootMs = 1500;        // how long a reboot keeps the device away

    // A network change that waits for the reboot (rebootNeeded).
    bool pendingNetwork = false;
    bool pendingDhcp = false;
    QByteArray pendingAddress;
    QByteArray pendingMask;

    bool operator==(const OnvifSettings &o) const
    {
        return enabled == o.enabled && name == o.name && location == o.location
            && clockSkewSeconds == o.clockSkewSeconds && httpDigest == o.httpDigest
            && refusedCalls == o.refusedCalls && rejectedCalls == o.rejectedCalls
            && metadataVersion == o.metadataVersion && ntpServer == o.ntpServer && clockFromNtp == o.clockFromNtp
            && rebootNeeded == o.rebootNeeded && movesSilently == o.movesSilently && rebootMs == o.rebootMs && pendingNetwork == o.pendingNetwork
            && pendingDhcp == o.pendingDhcp && pendingAddress == o.pendingAddress && pendingMask == o.pendingMask;
    }
};

// The family of the maker's own devices; the inquiry filter rule 3 asks for these only.
constexpr uint8_t kOwnFamily = 3;

struct VirtualDevice
{
    // Identity and addressing (all texts 8-bit, as they travel in the record).
    QByteArray serialNumber;
    QByteArray mac; // "aa-bb-cc-dd-ee-ff", lower case
    QByteArray ipv4Address;
    QByteArray ipv4SubnetMask;
    QByteArray ipv4Gateway;
    QByteArray ipv6Address;
    QByteArray ipv6Gateway;
    uint8_t ipv6PrefixLength = 0;
    uint32_t deviceClass = 0;
    uint16_t port = 8000;
    uint16_t httpPort = 80;
    int32_t sdkServicePort = 8443;
    uint32_t channelCount = 1;
    QByteArray softwareVersion;
    QByteArray dspVersion;
    QByteArray bootTime;
    QByteArray deviceDescription; // model text
    uint32_t recordKind = 0;

    uint8_t capabilityFlags = 0;
    uint8_t capabilityFlags2 = 0;
    uint8_t capabilityFlags3 = 0;
    bool dhcpEnabled = false;
    uint8_t extNetInfo = 1;
    uint8_t cloudSupport = 0;      // 1 yes, 2 no, 0 unknown
    uint8_t cloudStatus = 0;       // 1 on, 2 off, 0 unknown
    uint8_t verifyCodeRequired = 0;
    uint8_t wifiRegionFlags = 0;
    uint8_t wifiRegion = 0;
    uint8_t wifiEnhancement = 0;
    uint8_t emailResetMode = 0;
    uint8_t userKind = 0;
    QByteArray userName;
    uint8_t deviceFamily = kOwnFamily; // what the inquiry filter selects
    bool certified = true;         // carries the lab maker's certificate (false: another maker's
                                   // device or old firmware, whose key nobody vouches for)

    // Secrets: never in the record.
    QByteArray adminPassword;      // empty while not activated
    QByteArray securityCode;       // restores the default (unactivated) state
    QByteArray cloudVerifyCode;
    QByteArray channelDefaultPassword;
    QByteArray wifiNetworkName;
    QByteArray wifiPassphrase;
    QByteArray keySeed;            // 32 bytes: the device's Ed25519 key pair is derived from it
    QByteArray publicKey;          // Ed25519 public key, derived from keySeed

    // Password-recovery data, set up after activation and used by the reset procedures.
    QByteArray guid;               // 128 bytes once exported
    QMap<int, QByteArray> securityAnswers; // question id 1..15 -> answer
    QByteArray reservedEmail;
    QByteArray keyNonce;           // of the last key request handed out (commands 1, 2)
    QByteArray mailNonce;          // of the last e-mail reset information (command 21)

    int failedAttempts = 0;
    qint64 lockedUntilMs = 0;      // wall-clock ms since the epoch; 0 = not locked

    FailureMode failure;
    bool online = true;
    bool speaksVorn = true;        // false: an ONVIF-only device, silent on the discovery wire
    OnvifSettings onvif;

    bool activated() const { return !adminPassword.isEmpty(); }
    uint8_t activationState() const { return activated() ? 0 : 1; }

    bool operator==(const VirtualDevice &o) const;
    bool operator!=(const VirtualDevice &o) const { return !(*this == o); }
};

// Wrong passwords allowed before the device locks itself, and for how long.
constexpr int kMaxPasswordAttempts = 7;
constexpr int kLockMinutes = 30;

// The device's own idea of an acceptable administrator password: 8 to 16 bytes, at least two
// kinds of character (digit, upper, lower, other), not "admin" forwards or backwards.
bool isPasswordAcceptable(const QByteArray &password);

// Gives the device a fresh key seed and its public key; with a text, the seed is derived from it and
// the lab's secret (LabSecret.h), the same for the same secret.
void makeKeyPair(VirtualDevice &device, const QByteArray &from = QByteArray());
// Sets publicKey from a 32-byte keySeed; false if the seed has the wrong size.
bool derivePublicKey(VirtualDevice &device);

} // namespace vornlab
