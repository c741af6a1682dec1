/*
 * Encodes the device protocol's frames and its login messages, and implements the password key
 * exchange over ristretto255 with libsodium. A frame is a little-endian u32 length, then a type
 * byte, then the payload, where the length counts the type byte. For login, HELLO and CHALLENGE
 * fill a shared context. Each side derives a generator from the password and that context, raises
 * it to a random scalar, and combines its scalar with the peer's share. It then hashes the result
 * with the transcript into a session key, from which two distinct confirmation MACs come.
 * initialize must succeed before any random or hashing function is used.
 */
#include "DevNetWire.h"

#include <sodium.h>

#include <cstring>

namespace devnetwire {

bool initialize()
{
    return sodium_init() >= 0;
}

Nonce randomNonce()
{
    Nonce nonce;
    randombytes_buf(nonce.data(), nonce.size());
    return nonce;
}

void putU32(Bytes &out, uint32_t value)
{
    // Little-endian: 0x01020304 becomes 04 03 02 01.
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(value >> (8 * i)));
}

uint32_t getU32(const uint8_t *data)
{
    // Reads 4 bytes; the caller must guarantee they exist.
    return uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16 | uint32_t(data[3]) << 24;
}

Bytes encodeFrame(Type type, const Bytes &payload)
{
    // A payload of kMaxFrame bytes is already too large, since the type byte counts toward the
    // limit.
    if (payload.size() + 1 > kMaxFrame)
        return {};
    Bytes out;
    out.reserve(5 + payload.size());
    // For a 3-byte payload this writes 04 00 00 00, then the type, then the payload: 8 bytes in
    // all.
    putU32(out, uint32_t(payload.size() + 1));
    out.push_back(uint8_t(type));
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

long frameSize(const uint8_t *data, size_t size)
{
    if (size < 4)
        return 0;
    const uint32_t length = getU32(data);
    if (length < 1 || length > kMaxFrame)
        return -1;
    // For example, a header saying 10 with only 12 bytes available gives 0, because 14 are needed.
    if (size < 4 + size_t(length))
        return 0;
    return long(4 + length);
}

bool decodeFrame(const uint8_t *data, size_t size, Frame &out)
{
    // frameSize() says 0 both for "incomplete" and, so, for an empty input: neither is a frame.
    const long whole = frameSize(data, size);
    if (whole <= 0 || whole != long(size))
        return false;
    const uint8_t type = data[4];
    // Only the defined types from Hello (1) to ClientConfirm (9) are accepted.
    if (type < uint8_t(Type::Hello) || type > uint8_t(Type::ClientConfirm))
        return false;
    out.type = Type(type);
    out.payload.assign(data + 5, data + size);
    return true;
}

bool payload32(const Frame &frame, Type type, std::array<uint8_t, 32> &out)
{
    if (frame.type != type || frame.payload.size() != out.size())
        return false;
    std::memcpy(out.data(), frame.payload.data(), out.size());
    return true;
}

Bytes helloPayload(const LoginContext &context)
{
    Bytes out{kVersion};
    out.insert(out.end(), context.clientNonce.begin(), context.clientNonce.end());
    // One byte, so callers keep the name at most kMaxUserName long.
    out.push_back(uint8_t(context.user.size()));
    out.insert(out.end(), context.user.begin(), context.user.end());
    return out;
}

bool parseHello(const Bytes &payload, LoginContext &context)
{
    // Byte 0 is the version, which is not checked; bytes 1..32 are the nonce and byte 33 is the
    // name length. A 5-byte name gives a 39-byte payload.
    if (payload.size() < 34 || payload.size() != 34 + size_t(payload[33]) || payload[33] == 0
        || payload[33] > kMaxUserName)
        return false;
    std::memcpy(context.clientNonce.data(), payload.data() + 1, context.clientNonce.size());
    context.user.assign(reinterpret_cast<const char *>(payload.data() + 34), payload[33]);
    return true;
}

Bytes challengePayload(const LoginContext &context, const Point &deviceShare)
{
    // 32 + 48 + 32 = 112 bytes, matching kChallengeSize.
    Bytes out(context.serverNonce.begin(), context.serverNonce.end());
    out.insert(out.end(), context.serial.begin(), context.serial.end());
    out.insert(out.end(), deviceShare.begin(), deviceShare.end());
    return out;
}

bool parseChallenge(const Bytes &payload, LoginContext &context, Point &deviceShare)
{
    if (payload.size() != kChallengeSize)
        return false;
    const uint8_t *at = payload.data();
    std::memcpy(context.serverNonce.data(), at, context.serverNonce.size());
    at += context.serverNonce.size();
    std::memcpy(context.serial.data(), at, context.serial.size());
    at += context.serial.size();
    std::memcpy(deviceShare.data(), at, deviceShare.size());
    return true;
}

namespace {

class Hash
{
public:
    // A libsodium generic hash, keyed when key is given; outputSize must lie within the library's
    // output limits.
    explicit Hash(size_t outputSize, const uint8_t *key = nullptr, size_t keySize = 0)
        : m_size(outputSize)
    {
        crypto_generichash_init(&m_state, key, keySize, outputSize);
    }
    // Wipes state that may have absorbed a password or a session key.
    ~Hash() { sodium_memzero(&m_state, sizeof m_state); }

    void add(const void *data, size_t size)
    {
        crypto_generichash_update(&m_state, static_cast<const unsigned char *>(data), size);
    }
    // Length-prefixed, so that no two different field lists hash the same bytes.
    void addField(const void *data, size_t size)
    {
        // For example, fields "ab","c" and "a","bc" hash differently because each is preceded by
        // its length.
        Bytes length;
        putU32(length, uint32_t(size));
        add(length.data(), length.size());
        add(data, size);
    }
    void addLabel(const char *label) { addField(label, std::strlen(label)); }
    void finish(uint8_t *out) { crypto_generichash_final(&m_state, out, m_size); }

private:
    crypto_generichash_state m_state;
    size_t m_size;
};

void addContext(Hash &hash, const LoginContext &context)
{
    // Both sides must add the fields in this order, or the generator and the keys will differ.
    hash.addField(context.clientNonce.data(), context.clientNonce.size());
    hash.addField(context.serverNonce.data(), context.serverNonce.size());
    hash.addField(context.user.data(), context.user.size());
    hash.addField(context.serial.data(), context.serial.size());
}

// The element only the holders of the password can raise to a power: a hash of the password and
// of this session's context mapped onto the group.
bool passwordGenerator(const std::string &password, const LoginContext &context, Point &out)
{
    uint8_t digest[crypto_core_ristretto255_HASHBYTES];
    Hash hash(sizeof digest);
    hash.addLabel("DEVNET-CPACE-GENERATOR");
    hash.addField(password.data(), password.size());
    addContext(hash, context);
    hash.finish(digest);
    // The digest is mapped onto a group element, so the generator depends on both the password and
    // this login's context.
    const bool ok = crypto_core_ristretto255_from_hash(out.data(), digest) == 0;
    sodium_memzero(digest, sizeof digest);
    return ok;
}

Mac confirmation(const char *label, const uint8_t *sessionKey, size_t keySize)
{
    Mac mac;
    // Keyed by the session key, so only a holder of that key can produce the MAC.
    Hash hash(mac.size(), sessionKey, keySize);
    hash.addLabel(label);
    hash.finish(mac.data());
    return mac;
}

} // namespace

KeyShare::~KeyShare()
{
    // The scalar is secret, so it is wiped on destruction.
    sodium_memzero(secret.data(), secret.size());
}

bool makeKeyShare(const std::string &password, const LoginContext &context, KeyShare &out)
{
    Point generator;
    if (!passwordGenerator(password, context, generator))
        return false;
    // A product with the neutral element is refused; with a random scalar it does not happen,
    // but a retry costs nothing.
    for (int attempt = 0; attempt < 4; ++attempt) {
        crypto_core_ristretto255_scalar_random(out.secret.data());
        // The product is refused when it is the neutral element; after 4 refusals the share fails.
        if (crypto_scalarmult_ristretto255(out.share.data(), out.secret.data(), generator.data()) == 0)
            return true;
    }
    return false;
}

Point decoyShare()
{
    Point share;
    // A uniformly random element, indistinguishable from a real share.
    crypto_core_ristretto255_random(share.data());
    return share;
}

bool isValidShare(const Point &share)
{
    // The neutral element (all zeros) is a valid encoding, but raising it to any power gives itself.
    return crypto_core_ristretto255_is_valid_point(share.data()) == 1 && !sodium_is_zero(share.data(), share.size());
}

bool confirmations(const KeyShare &own, const Point &peerShare, const Point &clientShare, const Point &deviceShare,
                   const LoginContext &context, Confirmations &out)
{
    uint8_t shared[crypto_scalarmult_ristretto255_BYTES];
    // Fails for an invalid encoding and for the neutral element as result.
    if (crypto_scalarmult_ristretto255(shared, own.secret.data(), peerShare.data()) != 0)
        return false;
    uint8_t sessionKey[crypto_generichash_BYTES_MAX];
    // The session key covers the label, the context, the shared element and both shares in a fixed
    // order, so any change to the transcript changes both confirmations.
    Hash hash(sizeof sessionKey);
    hash.addLabel("DEVNET-CPACE-SESSION");
    addContext(hash, context);
    hash.addField(shared, sizeof shared);
    hash.addField(clientShare.data(), clientShare.size());
    hash.addField(deviceShare.data(), deviceShare.size());
    hash.finish(sessionKey);
    // Different labels give different MACs, so neither confirmation can be replayed as the other.
    out.device = confirmation("DEVNET-DEVICE", sessionKey, sizeof sessionKey);
    out.client = confirmation("DEVNET-CLIENT", sessionKey, sizeof sessionKey);
    sodium_memzero(shared, sizeof shared);
    sodium_memzero(sessionKey, sizeof sessionKey);
    return true;
}

bool equalMacs(const Mac &a, const Mac &b)
{
    // Constant-time comparison, so timing does not reveal how many bytes matched.
    return sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace devnetwire
