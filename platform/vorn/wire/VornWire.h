#pragma once
/*
 * Encoder and decoder of the VORN discovery wire protocol (platform/vorn/PROTOCOL.md), shared by the
 * discovery library and by device simulators. No sockets here: functions turn messages into datagram
 * bytes and back.
 *
 * Every decode function takes any byte sequence of any length and either fills its output and returns
 * Error::None, or returns an error and leaves the output unspecified; it never reads outside
 * [data, data + size). Call vornwire::initialize() once before using anything with keys.
 */
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vornwire {

using Bytes = std::vector<uint8_t>;

constexpr uint32_t kMagic = 0x4E524F56; // the bytes "VORN"
constexpr uint8_t kVersion = 1;
constexpr size_t kHeaderSize = 20;
constexpr size_t kMaxDatagramSize = 65000;
constexpr uint16_t kDefaultPort = 37020;
constexpr const char *kMulticastGroup = "239.255.86.82";

constexpr size_t kRecordSize = 560;
constexpr size_t kNetParamSize = 316;
constexpr size_t kResetRequestSize = 14256;
constexpr size_t kMaxTextSize = 1024;      // `str` fields
constexpr size_t kMaxConfigSize = 32768;   // config input and any out capacity

constexpr size_t kPublicKeySize = 32;      // Ed25519 device key, X25519 client key
constexpr size_t kSignSecretKeySize = 64;
constexpr size_t kBoxSecretKeySize = 32;
constexpr size_t kSignatureSize = 64;
constexpr size_t kNonceSize = 24;
constexpr size_t kBoxOverhead = 16;

constexpr size_t kInquiryBodySize = 8;
constexpr size_t kDeviceRecordBodySize = 8 + kPublicKeySize + kRecordSize + kSignatureSize; // 664
/* A maker's certificate of a device: the maker's public key and its signature. */
constexpr size_t kCertificateSize = kPublicKeySize + kSignatureSize;                    // 96
constexpr size_t kCertifiedRecordBodySize = kDeviceRecordBodySize + kCertificateSize;   // 760
/* A key fingerprint: the first bytes of the key's BLAKE2b hash, written as base32 for reading. */
constexpr size_t kFingerprintSize = 10;
/* Known-device filter of an inquiry: a power of two of bytes in this range, kKnownHashes bits per key. */
constexpr size_t kMinKnownFilterSize = 64;
constexpr size_t kMaxKnownFilterSize = 32768;
constexpr int kKnownHashes = 3;

/* Offsets in the 560-byte device record. */
namespace rec {
constexpr size_t kSerialNumber = 12, kSerialNumberSize = 48;
constexpr size_t kMac = 60, kMacSize = 20;
constexpr size_t kIpv4Address = 80, kIpv4AddressSize = 16;
constexpr size_t kIpv4SubnetMask = 96;
constexpr size_t kDeviceClass = 112;
constexpr size_t kPort = 116;
constexpr size_t kChannelCount = 120;
constexpr size_t kSoftwareVersion = 128;
constexpr size_t kDspVersion = 176;
constexpr size_t kBootTime = 224;
constexpr size_t kEvent = 272;
constexpr size_t kDeviceDescription = 276, kDeviceDescriptionSize = 24;
constexpr size_t kIpv4Gateway = 324;
constexpr size_t kIpv6Address = 340, kIpv6Gateway = 386, kIpv6TextSize = 46;
constexpr size_t kIpv6PrefixLength = 432;
constexpr size_t kCapabilityFlags = 433;
constexpr size_t kDhcpEnabled = 434;
constexpr size_t kExtNetInfo = 435;
constexpr size_t kHttpPort = 436;
constexpr size_t kActivationState = 459;
constexpr size_t kCapabilityFlags2 = 484;
constexpr size_t kCloudSupport = 485;
constexpr size_t kCloudStatus = 486;
constexpr size_t kRecordKind = 488;
constexpr size_t kVerifyCodeRequired = 492;
constexpr size_t kWifiRegionFlags = 496;
constexpr size_t kWifiEnhancement = 497;
constexpr size_t kWifiRegion = 498;
constexpr size_t kCapabilityFlags3 = 499;
constexpr size_t kDeviceFamily = 500;
constexpr size_t kEmailResetMode = 519;
constexpr size_t kSdkServicePort = 520;
constexpr size_t kUserKind = 524;
constexpr size_t kUserName = 527, kUserNameSize = 33;
} // namespace rec

enum class MessageType : uint8_t { Inquiry = 1, Answer = 2, Announce = 3, Command = 4, Reply = 5 };

enum class Op : uint16_t {
    Activate = 1,
    ModifyNetParam = 2,
    ResetDefaultPassword = 3,
    ResetPassword = 4,
    GetConfig = 5,
    SetConfig = 6,
    WifiConfigure = 7,
    WifiCheck = 8,
};
bool isValidOp(uint16_t op);
bool isAddressedByMac(Op op);

enum class Error {
    None = 0,
    Truncated,       // shorter than the header or than a field needs
    BadMagic,
    BadVersion,
    BadType,         // unknown type, or not the type the decoder expects
    BadLength,       // header body length disagrees with the datagram, or body size wrong for its type
    BadField,        // a field's value is out of range (unknown op, text too long, size mismatch, ...)
    BadSignature,
    BadBox,          // the box does not open: wrong key, tampered bytes
    Mismatch,        // inside and outside of a box disagree (request id), or unexpected key
    TooLarge,        // would exceed kMaxDatagramSize or a field limit when encoding
};
const char *errorName(Error error);

using PublicKey = std::array<uint8_t, kPublicKeySize>;

/* Loads libsodium; safe to call repeatedly and from several threads. False if it cannot start. */
bool initialize();

/* A device's identity: an Ed25519 key pair, with its X25519 form for boxes. */
struct DeviceKeys {
    PublicKey signPublic{};
    std::array<uint8_t, kSignSecretKeySize> signSecret{};
    PublicKey boxPublic{};
    std::array<uint8_t, kBoxSecretKeySize> boxSecret{};

    static DeviceKeys generate();
    /* Deterministic keys from a 32-byte seed, so a saved device keeps its identity. */
    static DeviceKeys fromSeed(const std::array<uint8_t, 32> &seed);
};

/* A maker's Ed25519 key pair, which certifies its devices' keys. */
struct MakerKeys {
    PublicKey signPublic{};
    std::array<uint8_t, kSignSecretKeySize> signSecret{};

    static MakerKeys fromSeed(const std::array<uint8_t, 32> &seed);
};

/*
 * A maker's word that the device with this serial number, MAC and model holds this public key:
 * the maker's Ed25519 signature over a fixed tag, the three texts NUL-padded to their record
 * widths, and the device key (see PROTOCOL.md, Certificate).
 */
struct Certificate {
    PublicKey makerKey{};
    std::array<uint8_t, kSignatureSize> signature{};
};
Certificate certifyDevice(const MakerKeys &maker, const std::string &serial, const std::string &mac,
                          const std::string &model, const PublicKey &deviceKey);
/* True when the certificate's signature holds for these texts and key under its maker key (which
 * key the caller trusts is its own decision). */
bool verifyCertificate(const Certificate &certificate, const std::string &serial, const std::string &mac,
                       const std::string &model, const PublicKey &deviceKey);

using Fingerprint = std::array<uint8_t, kFingerprintSize>;
Fingerprint fingerprintOf(const PublicKey &key);
/* 16 base32 characters in groups of four, e.g. "K7QD 2MXA 9..."; what a device's label shows. */
std::string fingerprintText(const uint8_t *fingerprint);
/* Parses 64 hex digits. */
bool parsePublicKey(const std::string &hex, PublicKey &out);

/* The client's X25519 key pair for one session. */
struct ClientKeys {
    PublicKey boxPublic{};
    std::array<uint8_t, kBoxSecretKeySize> boxSecret{};

    static ClientKeys generate();
};

struct Header {
    MessageType type = MessageType::Inquiry;
    uint64_t requestId = 0;
    uint32_t bodyLength = 0;
};
/* Checks magic, version, type and that the body length matches size exactly. */
Error decodeHeader(const uint8_t *data, size_t size, Header &out);

/* ---- INQUIRY ---- */
struct Inquiry {
    uint64_t requestId = 0;
    uint32_t filterFamily = 0;
    /* Devices whose key is in this filter do not answer (the inquirer has them already). Empty:
     * everyone answers. The salt changes the bits each key sets, so a false match in one inquiry
     * is unlikely to repeat in the next. */
    uint32_t knownSalt = 0;
    Bytes knownFilter;
    /* Devices answer at a random moment within this many milliseconds (in the header's reserved
     * field); 0: at once. Spreading the answers of many devices keeps the inquirer's receive
     * buffer from overflowing. */
    uint16_t spreadMs = 0;
};
/* Sets the key's bits in a filter of a valid size. */
void addToKnownFilter(Bytes &filter, uint32_t salt, const PublicKey &key);
/* True when every bit of the key is set (always false for an empty filter). */
bool knownFilterHas(const Inquiry &inquiry, const PublicKey &key);
/* The filter size for n keys: about 16 bits per key, within the limits above. */
size_t knownFilterSizeFor(size_t keys);
Bytes encodeInquiry(const Inquiry &inquiry);
Error decodeInquiry(const uint8_t *data, size_t size, Inquiry &out);

/* ---- ANSWER / ANNOUNCE ---- */
struct DeviceRecordMessage {
    MessageType type = MessageType::Answer; // Answer or Announce
    uint64_t requestId = 0;                  // the inquiry's id for an answer, 0 for an announcement
    uint64_t sequence = 0;
    PublicKey devicePublicKey{};
    std::array<uint8_t, kRecordSize> record{};
    /* A record of a device without a certificate (another maker's, old firmware) has none. */
    bool hasCertificate = false;
    Certificate certificate;
};
/* Signs with the device's key; devicePublicKey of the message is taken from keys. */
Bytes encodeDeviceRecord(const DeviceRecordMessage &message, const DeviceKeys &keys);
/* Verifies the signature against the key carried in the message. */
Error decodeDeviceRecord(const uint8_t *data, size_t size, DeviceRecordMessage &out);
/* The same without the signature check, for a receiver that first looks up the key it trusts and
 * then calls verifyDeviceRecord (a self-signed first record proves nothing, and checking costs). */
Error decodeDeviceRecordUnverified(const uint8_t *data, size_t size, DeviceRecordMessage &out);
/* Checks the signature of a datagram decodeDeviceRecordUnverified accepted, against publicKey. */
bool verifyDeviceRecord(const uint8_t *data, size_t size, const PublicKey &publicKey);

/* ---- COMMAND ---- */
struct Command {
    uint64_t requestId = 0;
    uint64_t counter = 0;       // must exceed every counter the device executed before, see PROTOCOL.md
    Op op = Op::Activate;
    std::string serialNumber;   // at most 47 bytes
    std::string mac;            // at most 19 bytes
    uint32_t outCapacity = 0;   // at most kMaxConfigSize
    std::string secret;         // password (Activate, ModifyNetParam), security code, Wi-Fi passphrase,
                                // key file content (ResetPassword, method 2; empty otherwise)
    std::string networkName;    // WifiConfigure, WifiCheck
    std::string adminPassword;  // WifiConfigure (empty: none given)
    uint32_t configCommand = 0; // GetConfig, SetConfig
    Bytes data;                 // net parameters (316), reset request (14256) or config input
};
/* The parts of a COMMAND readable without a key. */
struct CommandEnvelope {
    uint64_t requestId = 0;
    PublicKey devicePublicKey{};
    PublicKey clientPublicKey{};
};
/* Seals the command to the device's Ed25519 public key (as carried in its answers). */
Error encodeCommand(const Command &command, const PublicKey &devicePublicKey, const ClientKeys &client,
                    Bytes &out);
Error peekCommand(const uint8_t *data, size_t size, CommandEnvelope &out);
/* Opens with the device's keys (its public key must be the one the command names); checks every field. */
Error openCommand(const uint8_t *data, size_t size, const DeviceKeys &device, Command &out,
                  PublicKey &clientPublicKey);

/* ---- REPLY ---- */
struct Reply {
    uint64_t requestId = 0;
    Op op = Op::Activate;
    uint32_t status = 0; // 0 success, else a VORN error code
    Bytes out;
};
struct ReplyEnvelope {
    uint64_t requestId = 0;
    PublicKey devicePublicKey{};
};
Error encodeReply(const Reply &reply, const DeviceKeys &device, const PublicKey &clientPublicKey,
                  Bytes &out);
Error peekReply(const uint8_t *data, size_t size, ReplyEnvelope &out);
/* Opens a reply from the device whose Ed25519 key is devicePublicKey; checks it names that key. */
Error openReply(const uint8_t *data, size_t size, const PublicKey &devicePublicKey,
                const ClientKeys &client, Reply &out);

/*
 * Which request ids of one client key a device has seen: the highest and the 64 below it.
 * check() says what to do with an id, accept() records it as executed.
 */
class ReplayWindow
{
public:
    enum class Verdict { New, Duplicate, TooOld };
    Verdict check(uint64_t id) const;
    /* Records id; returns false (and records nothing) unless check(id) is New. */
    bool accept(uint64_t id);

private:
    uint64_t m_highest = 0;
    uint64_t m_seen = 0; // bit i: id m_highest - i was seen
};

/* Bounded text access to NUL-padded fields. */
std::string readText(const uint8_t *field, size_t width);
/* True when the field holds a NUL within its width. */
bool isTerminated(const uint8_t *field, size_t width);
/* Copies text and NUL-pads; cuts it to width - 1 bytes so a NUL always remains. */
void writeText(uint8_t *field, size_t width, const std::string &text);

uint16_t readU16(const uint8_t *p);
uint32_t readU32(const uint8_t *p);
uint64_t readU64(const uint8_t *p);
void writeU16(uint8_t *p, uint16_t v);
void writeU32(uint8_t *p, uint32_t v);
void writeU64(uint8_t *p, uint64_t v);

} // namespace vornwire
