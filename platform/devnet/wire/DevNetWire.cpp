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
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(value >> (8 * i)));
}

uint32_t getU32(const uint8_t *data)
{
    return uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16 | uint32_t(data[3]) << 24;
}

Bytes encodeFrame(Type type, const Bytes &payload)
{
    if (payload.size() + 1 > kMaxFrame)
        return {};
    Bytes out;
    out.reserve(5 + payload.size());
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
    if (type < uint8_t(Type::Hello) || type > uint8_t(Type::Logout))
        return false;
    out.type = Type(type);
    out.payload.assign(data + 5, data + size);
    return true;
}

namespace {

Mac proof(const char *label, const std::string &password, const Nonce &first, const Nonce &second,
          const std::string &user)
{
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char *>(password.data()), password.size());
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char *>(label), std::strlen(label));
    crypto_auth_hmacsha256_update(&state, first.data(), first.size());
    crypto_auth_hmacsha256_update(&state, second.data(), second.size());
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char *>(user.data()), user.size());
    Mac mac;
    crypto_auth_hmacsha256_final(&state, mac.data());
    return mac;
}

} // namespace

Mac clientProof(const std::string &password, const Nonce &serverNonce, const Nonce &clientNonce,
                const std::string &user)
{
    return proof("DEVNET-LOGIN", password, serverNonce, clientNonce, user);
}

Mac deviceProof(const std::string &password, const Nonce &clientNonce, const Nonce &serverNonce,
                const std::string &user)
{
    return proof("DEVNET-DEVICE", password, clientNonce, serverNonce, user);
}

bool equalMacs(const Mac &a, const Mac &b)
{
    return sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace devnetwire
