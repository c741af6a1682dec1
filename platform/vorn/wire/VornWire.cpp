/*
 * Implements the vornwire codec with libsodium. Encoders append a 20-byte little-endian header and
 * fixed fields to a Bytes buffer through the put helpers. Decoders check the header first and then
 * read fixed offsets, or read command arguments through the bounds-checked Reader. Device records
 * carry an Ed25519 signature and may carry a maker certificate. Commands and replies are sealed
 * with crypto_box, using the X25519 form of the device's Ed25519 key. Inquiries can carry a salted
 * bit filter of keys that should not answer, and ReplayWindow tracks which request ids were
 * executed.
 */
#include "VornWire.h"

#include <sodium.h>

#include <algorithm>
#include <cstring>

namespace vornwire {

namespace {

// The fields are request id 8, counter 8, op 2, reserved 2, serial 48, MAC 20 and out capacity 4.
// That is 92 bytes, which is why openCommand reads the out capacity at offset 88.
constexpr size_t kPlainCommandFixed = 92;
// The fields are request id 8, op 2, reserved 2, status 4 and out length 4.
constexpr size_t kPlainReplyFixed = 20;
// In clear before the box: the device's Ed25519 key, the client's X25519 key, then the nonce.
constexpr size_t kCommandClear = kPublicKeySize * 2 + kNonceSize; // 88
// A reply carries only the device key and the nonce before its box, because the client already
// holds its own key.
constexpr size_t kReplyClear = kPublicKeySize + kNonceSize;       // 56

/* Sequential reader that refuses to step past its end. */
class Reader
{
public:
    // The caller's buffer must outlive the Reader. Each read advances m_pos only when the whole
    // value fits.
    Reader(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
    bool u16(uint16_t &v) { return take(2, [&](const uint8_t *p) { v = readU16(p); }); }
    bool u32(uint32_t &v) { return take(4, [&](const uint8_t *p) { v = readU32(p); }); }
    bool bytes(size_t n, Bytes &v)
    {
        return take(n, [&](const uint8_t *p) { v.assign(p, p + n); });
    }
    // Reads a u16 length and then that many bytes. A length above kMaxTextSize fails even when the
    // bytes are present.
    bool str(std::string &v)
    {
        uint16_t n = 0;
        if (!u16(n) || n > kMaxTextSize)
            return false;
        return take(n, [&](const uint8_t *p) { v.assign(reinterpret_cast<const char *>(p), n); });
    }
    // Lets callers reject trailing bytes after the last expected field.
    bool atEnd() const { return m_pos == m_size; }

private:
    template<typename F>
    bool take(size_t n, F f)
    {
        // Written as a subtraction because m_pos never exceeds m_size, so m_pos + n cannot
        // overflow. For example, with size 10, pos 8 and n 4, the check 4 > 2 fails the read
        // without touching memory.
        if (n > m_size - m_pos)
            return false;
        f(m_data + m_pos);
        m_pos += n;
        return true;
    }
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

void putU16(Bytes &b, uint16_t v)
{
    uint8_t t[2];
    writeU16(t, v);
    b.insert(b.end(), t, t + 2);
}
void putU32(Bytes &b, uint32_t v)
{
    uint8_t t[4];
    writeU32(t, v);
    b.insert(b.end(), t, t + 4);
}
void putU64(Bytes &b, uint64_t v)
{
    uint8_t t[8];
    writeU64(t, v);
    b.insert(b.end(), t, t + 8);
}
// Refusing text longer than kMaxTextSize keeps the u16 length exact. On refusal nothing is
// appended.
bool putStr(Bytes &b, const std::string &s)
{
    if (s.size() > kMaxTextSize)
        return false;
    putU16(b, uint16_t(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    return true;
}
// Appends exactly width bytes, zero-filled, with the text cut to width - 1 bytes by writeText.
void putField(Bytes &b, const std::string &s, size_t width)
{
    size_t at = b.size();
    b.resize(at + width, 0);
    writeText(b.data() + at, width, s);
}

// Lays out magic 4, version 1, type 1, reserved 2, request id 8 and body length 4, which totals
// kHeaderSize (20). Inquiries put spreadMs in the reserved word.
void putHeader(Bytes &b, MessageType type, uint64_t requestId, size_t bodyLength, uint16_t reserved = 0)
{
    putU32(b, kMagic);
    b.push_back(kVersion);
    b.push_back(uint8_t(type));
    putU16(b, reserved);
    putU64(b, requestId);
    putU32(b, uint32_t(bodyLength));
}

// Accepts the MessageType range 1 to 5.
bool isValidType(uint8_t t) { return t >= 1 && t <= 5; }

// Turns an Ed25519 public key into its X25519 form for crypto_box. It returns false when libsodium
// refuses the conversion.
bool toCurve(const PublicKey &signPublic, PublicKey &boxPublic)
{
    return crypto_sign_ed25519_pk_to_curve25519(boxPublic.data(), signPublic.data()) == 0;
}

// Runs the full header check, then also requires the given type.
Error decodeTyped(const uint8_t *data, size_t size, MessageType type, Header &h)
{
    Error e = decodeHeader(data, size, h);
    if (e != Error::None)
        return e;
    return h.type == type ? Error::None : Error::BadType;
}

/* Arguments of each operation, after the fixed part of the plaintext. */
bool putArguments(Bytes &b, const Command &c)
{
    // The order of fields for each op must mirror readArguments exactly. ModifyNetParam puts the
    // secret before its 316 bytes, ResetPassword puts its 14256 bytes before the secret, and
    // config ops put a command, a u32 length and the bytes. An op outside the enum falls through
    // to false.
    switch (c.op) {
    case Op::Activate:
    case Op::ResetDefaultPassword:
        return putStr(b, c.secret);
    case Op::ModifyNetParam:
        // Fixed-size data carries no length on the wire, so any other size would desynchronise the
        // reader.
        if (c.data.size() != kNetParamSize || !putStr(b, c.secret))
            return false;
        b.insert(b.end(), c.data.begin(), c.data.end());
        return true;
    case Op::ResetPassword:
        if (c.data.size() != kResetRequestSize)
            return false;
        b.insert(b.end(), c.data.begin(), c.data.end());
        return putStr(b, c.secret);
    case Op::GetConfig:
    case Op::SetConfig:
        if (c.data.size() > kMaxConfigSize)
            return false;
        putU32(b, c.configCommand);
        putU32(b, uint32_t(c.data.size()));
        b.insert(b.end(), c.data.begin(), c.data.end());
        return true;
    case Op::WifiConfigure:
        return putStr(b, c.networkName) && putStr(b, c.secret) && putStr(b, c.adminPassword);
    case Op::WifiCheck:
        return putStr(b, c.networkName) && putStr(b, c.secret);
    }
    return false;
}

bool readArguments(Reader &r, Command &c)
{
    // The config length is compared with kMaxConfigSize before any bytes are taken, so a large
    // length fails early.
    switch (c.op) {
    case Op::Activate:
    case Op::ResetDefaultPassword:
        return r.str(c.secret);
    case Op::ModifyNetParam:
        return r.str(c.secret) && r.bytes(kNetParamSize, c.data);
    case Op::ResetPassword:
        return r.bytes(kResetRequestSize, c.data) && r.str(c.secret);
    case Op::GetConfig:
    case Op::SetConfig: {
        uint32_t n = 0;
        return r.u32(c.configCommand) && r.u32(n) && n <= kMaxConfigSize && r.bytes(n, c.data);
    }
    case Op::WifiConfigure:
        return r.str(c.networkName) && r.str(c.secret) && r.str(c.adminPassword);
    case Op::WifiCheck:
        return r.str(c.networkName) && r.str(c.secret);
    }
    return false;
}

bool isValidKnownFilterSize(size_t n)
{
    // n & (n - 1) is zero only for powers of two: 128 passes, while 96 gives 96 & 95 = 64 and
    // fails. The lower bound also rejects 0.
    return n >= kMinKnownFilterSize && n <= kMaxKnownFilterSize && (n & (n - 1)) == 0;
}

/* The kKnownHashes bit positions of a key in a filter of `bits` bits (a power of two). */
std::array<uint32_t, kKnownHashes> knownBits(uint32_t salt, const PublicKey &key, size_t bits)
{
    // The salt fills the first four bytes of an otherwise zero crypto_shorthash key, so a
    // different salt moves every key's bits.
    uint8_t hashKey[crypto_shorthash_KEYBYTES] = {};
    writeU32(hashKey, salt);
    uint8_t hash[crypto_shorthash_BYTES];
    crypto_shorthash(hash, key.data(), key.size(), hashKey);
    // Forcing h2 to be odd makes h1, h1 + h2 and h1 + 2*h2 distinct modulo any power of two of at
    // least 4. So each key sets three different bits.
    const uint32_t h1 = readU32(hash), h2 = readU32(hash + 4) | 1;
    std::array<uint32_t, kKnownHashes> at;
    for (int i = 0; i < kKnownHashes; ++i)
        at[size_t(i)] = uint32_t((h1 + uint64_t(i) * h2) & (bits - 1));
    return at;
}

} // namespace

// Accepts the Op range 1 to 8.
bool isValidOp(uint16_t op) { return op >= 1 && op <= 8; }

bool isAddressedByMac(Op op)
{
    return op == Op::ModifyNetParam || op == Op::WifiConfigure || op == Op::WifiCheck;
}

// Returns a static string, or "unknown" for a value outside the enum.
const char *errorName(Error error)
{
    switch (error) {
    case Error::None: return "none";
    case Error::Truncated: return "truncated";
    case Error::BadMagic: return "bad magic";
    case Error::BadVersion: return "bad version";
    case Error::BadType: return "bad type";
    case Error::BadLength: return "bad length";
    case Error::BadField: return "bad field";
    case Error::BadSignature: return "bad signature";
    case Error::BadBox: return "box does not open";
    case Error::Mismatch: return "mismatch";
    case Error::TooLarge: return "too large";
    }
    return "unknown";
}

bool initialize()
{
    // sodium_init returns 1 when libsodium is already initialised and -1 on failure, so any
    // non-negative result counts as success.
    return sodium_init() >= 0;
}

// Derives the keys through fromSeed so generated and restored keys follow one path. The seed is
// wiped afterwards.
DeviceKeys DeviceKeys::generate()
{
    std::array<uint8_t, 32> seed;
    randombytes_buf(seed.data(), seed.size());
    DeviceKeys k = fromSeed(seed);
    sodium_memzero(seed.data(), seed.size());
    return k;
}

// The same seed always gives the same four keys. The box pair is the X25519 form of the signing
// pair, so a single seed serves both signatures and boxes.
DeviceKeys DeviceKeys::fromSeed(const std::array<uint8_t, 32> &seed)
{
    DeviceKeys k;
    crypto_sign_seed_keypair(k.signPublic.data(), k.signSecret.data(), seed.data());
    // Cannot fail for a key made by crypto_sign_seed_keypair.
    if (crypto_sign_ed25519_pk_to_curve25519(k.boxPublic.data(), k.signPublic.data()) != 0)
        k.boxPublic.fill(0);
    crypto_sign_ed25519_sk_to_curve25519(k.boxSecret.data(), k.signSecret.data());
    return k;
}

MakerKeys MakerKeys::fromSeed(const std::array<uint8_t, 32> &seed)
{
    // Signing keys only; a maker never opens boxes.
    MakerKeys k;
    crypto_sign_seed_keypair(k.signPublic.data(), k.signSecret.data(), seed.data());
    return k;
}

namespace {

// What a certificate signs: a tag that keeps it from being taken for any other signature, the
// texts at their record widths (so no two different triples sign the same bytes) and the key.
constexpr char kCertificateTag[] = "VORN device certificate 1";

// The message is 26 bytes of tag (including its NUL, through sizeof), then 48, 20 and 24 bytes of
// text and a 32-byte key, 150 bytes in all.
Bytes certificateMessage(const std::string &serial, const std::string &mac, const std::string &model,
                         const PublicKey &deviceKey)
{
    Bytes m(sizeof kCertificateTag + rec::kSerialNumberSize + rec::kMacSize + rec::kDeviceDescriptionSize
            + kPublicKeySize, 0);
    uint8_t *p = m.data();
    std::memcpy(p, kCertificateTag, sizeof kCertificateTag);
    p += sizeof kCertificateTag;
    writeText(p, rec::kSerialNumberSize, serial);
    p += rec::kSerialNumberSize;
    writeText(p, rec::kMacSize, mac);
    p += rec::kMacSize;
    writeText(p, rec::kDeviceDescriptionSize, model);
    p += rec::kDeviceDescriptionSize;
    std::memcpy(p, deviceKey.data(), kPublicKeySize);
    return m;
}

} // namespace

Certificate certifyDevice(const MakerKeys &maker, const std::string &serial, const std::string &mac,
                          const std::string &model, const PublicKey &deviceKey)
{
    // Texts longer than their fields are cut by writeText here. verifyCertificate rejects such
    // texts, so a certificate made for one never verifies.
    Certificate c;
    c.makerKey = maker.signPublic;
    const Bytes m = certificateMessage(serial, mac, model, deviceKey);
    crypto_sign_detached(c.signature.data(), nullptr, m.data(), m.size(), maker.signSecret.data());
    return c;
}

bool verifyCertificate(const Certificate &certificate, const std::string &serial, const std::string &mac,
                       const std::string &model, const PublicKey &deviceKey)
{
    // A text too long for its field would be cut by writeText and could then match another one.
    if (serial.size() >= rec::kSerialNumberSize || mac.size() >= rec::kMacSize
        || model.size() >= rec::kDeviceDescriptionSize)
        return false;
    // The maker key comes from the certificate itself, so success shows only that this key signed
    // these fields.
    const Bytes m = certificateMessage(serial, mac, model, deviceKey);
    return crypto_sign_verify_detached(certificate.signature.data(), m.data(), m.size(),
                                       certificate.makerKey.data()) == 0;
}

Fingerprint fingerprintOf(const PublicKey &key)
{
    // Keeps the first kFingerprintSize bytes of an unkeyed 32-byte BLAKE2b hash of the key.
    Fingerprint f{};
    std::array<uint8_t, 32> hash{};
    crypto_generichash(hash.data(), hash.size(), key.data(), key.size(), nullptr, 0);
    std::memcpy(f.data(), hash.data(), f.size());
    return f;
}

std::string fingerprintText(const uint8_t *fingerprint)
{
    // Uses the RFC 4648 base32 alphabet. Ten bytes are 80 bits, exactly 16 characters, so no
    // partial group is left over.
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
    std::string text;
    uint32_t buffer = 0;
    int bits = 0;
    int written = 0;
    for (size_t i = 0; i < kFingerprintSize; ++i) {
        // Older bits shift out of the 32-bit buffer, but at most 12 unread bits remain, and only
        // those are read. Example: a first byte 0xFF gives (255 >> 3) & 31 = 31, the character
        // '7', and leaves 3 bits.
        buffer = (buffer << 8) | fingerprint[i];
        bits += 8;
        while (bits >= 5) {
            // A space goes before characters 5, 9 and 13, giving four groups of four.
            if (written > 0 && written % 4 == 0)
                text += ' ';
            ++written;
            text += kAlphabet[(buffer >> (bits - 5)) & 31];
            bits -= 5;
        }
    }
    return text;
}

bool parsePublicKey(const std::string &hex, PublicKey &out)
{
    size_t used = 0;
    // The length check comes first. The used check makes sure all 32 bytes were filled; hex2bin is
    // given no characters to skip.
    return hex.size() == 2 * kPublicKeySize
        && sodium_hex2bin(out.data(), out.size(), hex.data(), hex.size(), nullptr, &used, nullptr) == 0
        && used == kPublicKeySize;
}

ClientKeys ClientKeys::generate()
{
    ClientKeys k;
    // A fresh random X25519 pair; it is not derived from any device key.
    crypto_box_keypair(k.boxPublic.data(), k.boxSecret.data());
    return k;
}

Error decodeHeader(const uint8_t *data, size_t size, Header &out)
{
    // The checks run in a fixed order and the first failure decides the error. A null pointer
    // counts as truncated, and an oversize datagram is reported before its magic is looked at.
    if (!data || size < kHeaderSize)
        return Error::Truncated;
    if (size > kMaxDatagramSize)
        return Error::TooLarge;
    if (readU32(data) != kMagic)
        return Error::BadMagic;
    if (data[4] != kVersion)
        return Error::BadVersion;
    if (!isValidType(data[5]))
        return Error::BadType;
    out.type = MessageType(data[5]);
    out.requestId = readU64(data + 8);
    out.bodyLength = readU32(data + 16);
    // The body length must match exactly, so a 100-byte datagram needs 80. The reserved word is
    // not checked here.
    if (out.bodyLength != size - kHeaderSize)
        return Error::BadLength;
    return Error::None;
}

void addToKnownFilter(Bytes &filter, uint32_t salt, const PublicKey &key)
{
    // A filter of invalid size, including an empty one, is left unchanged.
    if (!isValidKnownFilterSize(filter.size()))
        return;
    for (uint32_t bit : knownBits(salt, key, filter.size() * 8))
        filter[bit / 8] |= uint8_t(1u << (bit % 8));
}

bool knownFilterHas(const Inquiry &inquiry, const PublicKey &key)
{
    const Bytes &filter = inquiry.knownFilter;
    if (!isValidKnownFilterSize(filter.size()))
        return false;
    // Keys added with the same salt always match. Other keys can match by chance, which makes the
    // device stay silent.
    for (uint32_t bit : knownBits(inquiry.knownSalt, key, filter.size() * 8))
        if (!(filter[bit / 8] & (1u << (bit % 8))))
            return false;
    return true;
}

size_t knownFilterSizeFor(size_t keys)
{
    // Doubles from 64 bytes until there are at least 2 bytes, or 16 bits, per key, capped at the
    // maximum. Example: 100 keys go 64, 128, 256, so 256 bytes. Zero keys give 64.
    size_t size = kMinKnownFilterSize;
    while (size < kMaxKnownFilterSize && size < keys * 2)
        size *= 2;
    return size;
}

Bytes encodeInquiry(const Inquiry &inquiry)
{
    // A filter of invalid size is sent as no filter rather than failing.
    const bool filtered = isValidKnownFilterSize(inquiry.knownFilter.size());
    // With a 64-byte filter the body is 8 + 8 + 64 = 80 and the datagram is 100 bytes.
    const size_t body = kInquiryBodySize + (filtered ? 8 + inquiry.knownFilter.size() : 0);
    Bytes b;
    b.reserve(kHeaderSize + body);
    putHeader(b, MessageType::Inquiry, inquiry.requestId, body, inquiry.spreadMs);
    putU32(b, inquiry.filterFamily);
    putU32(b, filtered ? uint32_t(inquiry.knownFilter.size()) : 0);
    if (filtered) {
        putU32(b, inquiry.knownSalt);
        // A reserved word, written as zero; decodeInquiry skips it without checking.
        putU32(b, 0);
        b.insert(b.end(), inquiry.knownFilter.begin(), inquiry.knownFilter.end());
    }
    return b;
}

Error decodeInquiry(const uint8_t *data, size_t size, Inquiry &out)
{
    Header h;
    Error e = decodeTyped(data, size, MessageType::Inquiry, h);
    if (e != Error::None)
        return e;
    // decodeTyped already tied the body length to size, so at least 8 body bytes exist before the
    // filter size is read.
    if (h.bodyLength < kInquiryBodySize)
        return Error::BadLength;
    const uint8_t *body = data + kHeaderSize;
    const uint32_t filterSize = readU32(body + 4);
    // A size that is not a valid filter size, such as 100, is a field error; the exact-length
    // check follows.
    if (filterSize != 0 && !isValidKnownFilterSize(filterSize))
        return Error::BadField;
    if (h.bodyLength != kInquiryBodySize + (filterSize ? 8 + filterSize : 0))
        return Error::BadLength;
    out.requestId = h.requestId;
    out.filterFamily = readU32(body);
    out.knownSalt = filterSize ? readU32(body + 8) : 0;
    out.knownFilter.assign(body + (filterSize ? 16 : 8), body + (filterSize ? 16 + filterSize : 8));
    // The spread comes from the header's reserved word, which decodeHeader does not keep.
    out.spreadMs = readU16(data + 6);
    return Error::None;
}

Bytes encodeDeviceRecord(const DeviceRecordMessage &message, const DeviceKeys &keys)
{
    Bytes b;
    const size_t bodySize = message.hasCertificate ? kCertifiedRecordBodySize : kDeviceRecordBodySize;
    b.reserve(kHeaderSize + bodySize);
    // Any type other than Announce is sent as an Answer.
    MessageType type = message.type == MessageType::Announce ? MessageType::Announce : MessageType::Answer;
    putHeader(b, type, message.requestId, uint32_t(bodySize));
    putU64(b, message.sequence);
    // The key always comes from keys; message.devicePublicKey is ignored.
    b.insert(b.end(), keys.signPublic.begin(), keys.signPublic.end());
    b.insert(b.end(), message.record.begin(), message.record.end());
    if (message.hasCertificate) {
        b.insert(b.end(), message.certificate.makerKey.begin(), message.certificate.makerKey.end());
        b.insert(b.end(), message.certificate.signature.begin(), message.certificate.signature.end());
    }
    // The signature covers everything before it, header included, so neither type, id nor
    // certificate can be altered.
    size_t signedSize = b.size();
    b.resize(signedSize + kSignatureSize);
    crypto_sign_detached(b.data() + signedSize, nullptr, b.data(), signedSize, keys.signSecret.data());
    return b;
}

Error decodeDeviceRecordUnverified(const uint8_t *data, size_t size, DeviceRecordMessage &out)
{
    Header h;
    Error e = decodeHeader(data, size, h);
    if (e != Error::None)
        return e;
    if (h.type != MessageType::Answer && h.type != MessageType::Announce)
        return Error::BadType;
    // Only the two exact sizes, 664 and 760, are accepted; the size alone tells whether a
    // certificate is present.
    if (h.bodyLength != kDeviceRecordBodySize && h.bodyLength != kCertifiedRecordBodySize)
        return Error::BadLength;
    const uint8_t *body = data + kHeaderSize;
    out.type = h.type;
    out.requestId = h.requestId;
    out.sequence = readU64(body);
    std::memcpy(out.devicePublicKey.data(), body + 8, kPublicKeySize);
    std::memcpy(out.record.data(), body + 8 + kPublicKeySize, kRecordSize);
    out.hasCertificate = h.bodyLength == kCertifiedRecordBodySize;
    if (out.hasCertificate) {
        const uint8_t *certificate = body + 8 + kPublicKeySize + kRecordSize;
        std::memcpy(out.certificate.makerKey.data(), certificate, kPublicKeySize);
        std::memcpy(out.certificate.signature.data(), certificate + kPublicKeySize, kSignatureSize);
    } else {
        // Clearing the certificate keeps a reused output from holding an earlier message's
        // certificate.
        out.certificate = Certificate{};
    }
    return Error::None;
}

bool verifyDeviceRecord(const uint8_t *data, size_t size, const PublicKey &publicKey)
{
    // Rechecks the size so it can be called on any bytes, not only those that passed decoding.
    if (!data || (size != kHeaderSize + kDeviceRecordBodySize && size != kHeaderSize + kCertifiedRecordBodySize))
        return false;
    // The carried key sits after the 20-byte header and 8-byte sequence. It must equal the
    // expected key before the more costly signature check runs.
    const uint8_t *carried = data + kHeaderSize + 8;
    if (std::memcmp(carried, publicKey.data(), kPublicKeySize) != 0)
        return false;
    const size_t signedSize = size - kSignatureSize;
    return crypto_sign_verify_detached(data + signedSize, data, signedSize, publicKey.data()) == 0;
}

Error decodeDeviceRecord(const uint8_t *data, size_t size, DeviceRecordMessage &out)
{
    Error e = decodeDeviceRecordUnverified(data, size, out);
    if (e != Error::None)
        return e;
    // Verifying against the carried key shows only that the message is self-consistent, not who
    // the device is.
    return verifyDeviceRecord(data, size, out.devicePublicKey) ? Error::None : Error::BadSignature;
}

Error encodeCommand(const Command &c, const PublicKey &devicePublicKey, const ClientKeys &client, Bytes &out)
{
    // A serial of 48 bytes or more, or a MAC of 20 or more, is refused, because openCommand
    // requires a NUL inside each field.
    if (c.serialNumber.size() >= rec::kSerialNumberSize || c.mac.size() >= rec::kMacSize
        || c.outCapacity > kMaxConfigSize || !isValidOp(uint16_t(c.op)))
        return Error::BadField;
    Bytes plain;
    plain.reserve(kPlainCommandFixed + c.data.size() + 64);
    putU64(plain, c.requestId);
    putU64(plain, c.counter);
    putU16(plain, uint16_t(c.op));
    putU16(plain, 0);
    putField(plain, c.serialNumber, rec::kSerialNumberSize);
    putField(plain, c.mac, rec::kMacSize);
    putU32(plain, c.outCapacity);
    if (!putArguments(plain, c))
        return Error::BadField;
    // Example: Activate with an 8-byte secret gives a plain text of 92 + 2 + 8 = 102 and a total
    // of 20 + 88 + 102 + 16 = 226.
    const size_t total = kHeaderSize + kCommandClear + plain.size() + kBoxOverhead;
    if (total > kMaxDatagramSize)
        return Error::TooLarge;
    PublicKey deviceBox;
    if (!toCurve(devicePublicKey, deviceBox))
        return Error::BadField;

    // Every error before this point leaves out untouched.
    out.clear();
    out.reserve(total);
    putHeader(out, MessageType::Command, c.requestId, total - kHeaderSize);
    out.insert(out.end(), devicePublicKey.begin(), devicePublicKey.end());
    out.insert(out.end(), client.boxPublic.begin(), client.boxPublic.end());
    const size_t nonceAt = out.size();
    out.resize(total);
    // A fresh random nonce for each message, written in place between the clear keys and the box.
    randombytes_buf(out.data() + nonceAt, kNonceSize);
    if (crypto_box_easy(out.data() + nonceAt + kNonceSize, plain.data(), plain.size(), out.data() + nonceAt,
                        deviceBox.data(), client.boxSecret.data())
        != 0)
        return Error::BadField;
    // The plaintext holds secrets, so it is wiped before the buffer is freed.
    sodium_memzero(plain.data(), plain.size());
    return Error::None;
}

Error peekCommand(const uint8_t *data, size_t size, CommandEnvelope &out)
{
    Header h;
    Error e = decodeTyped(data, size, MessageType::Command, h);
    if (e != Error::None)
        return e;
    // The minimum body is 88 + 16 + 92 = 196, so openCommand can subtract without underflow.
    // Nothing here is authenticated.
    if (h.bodyLength < kCommandClear + kBoxOverhead + kPlainCommandFixed)
        return Error::BadLength;
    out.requestId = h.requestId;
    std::memcpy(out.devicePublicKey.data(), data + kHeaderSize, kPublicKeySize);
    std::memcpy(out.clientPublicKey.data(), data + kHeaderSize + kPublicKeySize, kPublicKeySize);
    return Error::None;
}

Error openCommand(const uint8_t *data, size_t size, const DeviceKeys &device, Command &out,
                  PublicKey &clientPublicKey)
{
    CommandEnvelope env;
    Error e = peekCommand(data, size, env);
    if (e != Error::None)
        return e;
    // Compares the Ed25519 key named in clear with the device's own key before any decryption is
    // tried.
    if (env.devicePublicKey != device.signPublic)
        return Error::Mismatch;
    const uint8_t *nonce = data + kHeaderSize + 2 * kPublicKeySize;
    const uint8_t *cipher = nonce + kNonceSize;
    const size_t cipherSize = size - kHeaderSize - kCommandClear;
    Bytes plain(cipherSize - kBoxOverhead);
    if (crypto_box_open_easy(plain.data(), cipher, cipherSize, nonce, env.clientPublicKey.data(),
                             device.boxSecret.data())
        != 0)
        return Error::BadBox;

    const uint8_t *p = plain.data();
    // The request id inside the box must equal the one in the clear header, so the header id
    // cannot be swapped.
    if (readU64(p) != env.requestId)
        return Error::Mismatch;
    const uint16_t op = readU16(p + 16);
    if (!isValidOp(op))
        return Error::BadField;
    const uint8_t *serial = p + 20;
    const uint8_t *mac = p + 20 + rec::kSerialNumberSize;
    // The fields must be terminated, because readText would otherwise accept a full-width field
    // that encodeCommand never writes.
    if (!isTerminated(serial, rec::kSerialNumberSize) || !isTerminated(mac, rec::kMacSize))
        return Error::BadField;
    // Reset first so fields of other ops come back empty. The counter is returned as read; nothing
    // here compares it.
    out = Command();
    out.requestId = env.requestId;
    out.counter = readU64(p + 8);
    out.op = Op(op);
    out.serialNumber = readText(serial, rec::kSerialNumberSize);
    out.mac = readText(mac, rec::kMacSize);
    out.outCapacity = readU32(p + 88);
    if (out.outCapacity > kMaxConfigSize)
        return Error::BadField;
    Reader r(p + kPlainCommandFixed, plain.size() - kPlainCommandFixed);
    // Any byte left over after the op's arguments rejects the command.
    if (!readArguments(r, out) || !r.atEnd())
        return Error::BadField;
    sodium_memzero(plain.data(), plain.size());
    clientPublicKey = env.clientPublicKey;
    return Error::None;
}

Error encodeReply(const Reply &reply, const DeviceKeys &device, const PublicKey &clientPublicKey, Bytes &out)
{
    if (reply.out.size() > kMaxConfigSize || !isValidOp(uint16_t(reply.op)))
        return Error::BadField;
    Bytes plain;
    plain.reserve(kPlainReplyFixed + reply.out.size());
    putU64(plain, reply.requestId);
    putU16(plain, uint16_t(reply.op));
    putU16(plain, 0);
    putU32(plain, reply.status);
    putU32(plain, uint32_t(reply.out.size()));
    plain.insert(plain.end(), reply.out.begin(), reply.out.end());
    // Example: an empty out gives a plain text of 20 and a total of 20 + 56 + 20 + 16 = 112.
    const size_t total = kHeaderSize + kReplyClear + plain.size() + kBoxOverhead;
    if (total > kMaxDatagramSize)
        return Error::TooLarge;
    out.clear();
    out.reserve(total);
    putHeader(out, MessageType::Reply, reply.requestId, total - kHeaderSize);
    out.insert(out.end(), device.signPublic.begin(), device.signPublic.end());
    const size_t nonceAt = out.size();
    out.resize(total);
    randombytes_buf(out.data() + nonceAt, kNonceSize);
    // Sealed with the device's box secret to the client key from openCommand, so only that
    // session's secret opens it.
    if (crypto_box_easy(out.data() + nonceAt + kNonceSize, plain.data(), plain.size(), out.data() + nonceAt,
                        clientPublicKey.data(), device.boxSecret.data())
        != 0)
        return Error::BadField;
    return Error::None;
}

Error peekReply(const uint8_t *data, size_t size, ReplyEnvelope &out)
{
    Header h;
    Error e = decodeTyped(data, size, MessageType::Reply, h);
    if (e != Error::None)
        return e;
    // The minimum body is 56 + 16 + 20 = 92.
    if (h.bodyLength < kReplyClear + kBoxOverhead + kPlainReplyFixed)
        return Error::BadLength;
    out.requestId = h.requestId;
    std::memcpy(out.devicePublicKey.data(), data + kHeaderSize, kPublicKeySize);
    return Error::None;
}

Error openReply(const uint8_t *data, size_t size, const PublicKey &devicePublicKey, const ClientKeys &client,
                Reply &out)
{
    ReplyEnvelope env;
    Error e = peekReply(data, size, env);
    if (e != Error::None)
        return e;
    if (env.devicePublicKey != devicePublicKey)
        return Error::Mismatch;
    PublicKey deviceBox;
    if (!toCurve(devicePublicKey, deviceBox))
        return Error::BadField;
    const uint8_t *nonce = data + kHeaderSize + kPublicKeySize;
    const uint8_t *cipher = nonce + kNonceSize;
    const size_t cipherSize = size - kHeaderSize - kReplyClear;
    Bytes plain(cipherSize - kBoxOverhead);
    // The box opens only if it was sealed with the secret matching devicePublicKey's X25519 form,
    // so a reply that names the right key but comes from another device gives BadBox.
    if (crypto_box_open_easy(plain.data(), cipher, cipherSize, nonce, deviceBox.data(), client.boxSecret.data())
        != 0)
        return Error::BadBox;
    const uint8_t *p = plain.data();
    if (readU64(p) != env.requestId)
        return Error::Mismatch;
    const uint16_t op = readU16(p + 8);
    if (!isValidOp(op))
        return Error::BadField;
    const uint32_t outLength = readU32(p + 16);
    // The declared out length must cover exactly the remaining plaintext. The reserved word at
    // offset 10 is ignored.
    if (outLength != plain.size() - kPlainReplyFixed)
        return Error::BadField;
    out.requestId = env.requestId;
    out.op = Op(op);
    out.status = readU32(p + 12);
    out.out.assign(p + kPlainReplyFixed, p + plain.size());
    return Error::None;
}

ReplayWindow::Verdict ReplayWindow::check(uint64_t id) const
{
    // Id 0 is never new, so the zero starting state needs no special case and the first id of 1 or
    // more is accepted.
    if (id == 0)
        return Verdict::TooOld;
    if (id > m_highest)
        return Verdict::New;
    const uint64_t back = m_highest - id;
    // Tracks the highest id and the 63 below it. With highest 100, id 40 reads bit 60 and id 36 is
    // too old.
    if (back >= 64)
        return Verdict::TooOld;
    return (m_seen >> back) & 1 ? Verdict::Duplicate : Verdict::New;
}

bool ReplayWindow::accept(uint64_t id)
{
    if (check(id) != Verdict::New)
        return false;
    if (id > m_highest) {
        const uint64_t shift = id - m_highest;
        // Shifting a 64-bit value by 64 or more is undefined in C++, so a jump that large clears
        // the window explicitly. Example: highest 10 with bits 0b1, then accept 13, gives 0b1001.
        m_seen = shift >= 64 ? 0 : m_seen << shift;
        m_highest = id;
        m_seen |= 1;
    } else {
        m_seen |= uint64_t(1) << (m_highest - id);
    }
    return true;
}

std::string readText(const uint8_t *field, size_t width)
{
    const void *nul = std::memchr(field, 0, width);
    // With no NUL inside width, the whole width is taken.
    const size_t n = nul ? size_t(static_cast<const uint8_t *>(nul) - field) : width;
    return std::string(reinterpret_cast<const char *>(field), n);
}

bool isTerminated(const uint8_t *field, size_t width)
{
    return std::memchr(field, 0, width) != nullptr;
}

void writeText(uint8_t *field, size_t width, const std::string &text)
{
    // A zero width writes nothing; otherwise at most width - 1 bytes are copied, so a NUL remains.
    if (width == 0)
        return;
    std::memset(field, 0, width);
    std::memcpy(field, text.data(), std::min(text.size(), width - 1));
}

// All integers on the wire are little-endian, whatever the host's byte order.
uint16_t readU16(const uint8_t *p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t readU32(const uint8_t *p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
// The low 32 bits come first.
uint64_t readU64(const uint8_t *p) { return uint64_t(readU32(p)) | (uint64_t(readU32(p + 4)) << 32); }
void writeU16(uint8_t *p, uint16_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
void writeU32(uint8_t *p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}
void writeU64(uint8_t *p, uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

} // namespace vornwire
