#pragma once
// Frames and the login key exchange of the device network protocol (PROTOCOL.md), shared by the
// SDK and by device simulators. No sockets here.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace devnetwire {

using Bytes = std::vector<uint8_t>;
using Nonce = std::array<uint8_t, 32>;
using Mac = std::array<uint8_t, 32>;
using Point = std::array<uint8_t, 32>;  // an encoded ristretto255 element
using Scalar = std::array<uint8_t, 32>; // a secret ristretto255 scalar
using Serial = std::array<uint8_t, 48>; // the device's serial number, NUL-padded

constexpr uint8_t kVersion = 2;
constexpr size_t kMaxFrame = 1 << 20; // the user configuration alone is 524 KiB
constexpr size_t kMaxUserName = 32;
constexpr size_t kChallengeSize = 32 + 48 + 32; // serverNonce, serial, device share

enum class Type : uint8_t {
    Hello = 1,
    Challenge = 2,
    Share = 3,
    LoginResult = 4,
    GetConfig = 5,
    Config = 6,
    Logout = 7,
    DeviceConfirm = 8,
    ClientConfirm = 9,
};

struct Frame {
    Type type = Type::Hello;
    Bytes payload;
};

bool initialize();
Nonce randomNonce();

// Length prefix, type and payload; empty if the payload is too large.
Bytes encodeFrame(Type type, const Bytes &payload);
// How many bytes the frame at the start of data takes: 0 while incomplete, -1 if it can never be valid.
long frameSize(const uint8_t *data, size_t size);
// Decodes one whole frame as frameSize() measured it.
bool decodeFrame(const uint8_t *data, size_t size, Frame &out);

// What both sides of one login agree on before any password is used: the session's nonces, the
// user name and the device's serial number.
struct LoginContext {
    Nonce clientNonce{};
    Nonce serverNonce{};
    std::string user;
    Serial serial{};
};

// The 32 bytes of a SHARE, DEVICE_CONFIRM or CLIENT_CONFIRM; false for another type or size.
bool payload32(const Frame &frame, Type type, std::array<uint8_t, 32> &out);

// HELLO: version, client nonce and user name of the context.
Bytes helloPayload(const LoginContext &context);
// Client nonce and user name (1..kMaxUserName bytes) of a HELLO of any version; false when malformed.
bool parseHello(const Bytes &payload, LoginContext &context);
// CHALLENGE: server nonce and serial of the context, and the device's share.
Bytes challengePayload(const LoginContext &context, const Point &deviceShare);
bool parseChallenge(const Bytes &payload, LoginContext &context, Point &deviceShare);

// One side's half of the key exchange: a fresh secret scalar and its share, the password's
// generator raised to it. The share is a uniformly random element whatever the password is.
struct KeyShare {
    Scalar secret{};
    Point share{};
    ~KeyShare();
};

// False only when no share can be made (libsodium failed).
bool makeKeyShare(const std::string &password, const LoginContext &context, KeyShare &out);
// A share for a user name that does not exist: a random element that looks like any other share.
Point decoyShare();
bool isValidShare(const Point &share);

// Key confirmations of one login, derived from the shared secret and the whole transcript.
struct Confirmations {
    Mac device{};
    Mac client{};
};

// Combines own secret with the peer's share; false when the peer's share is not a valid element
// or yields the neutral element (which anyone could compute without the password).
bool confirmations(const KeyShare &own, const Point &peerShare, const Point &clientShare, const Point &deviceShare,
                   const LoginContext &context, Confirmations &out);
bool equalMacs(const Mac &a, const Mac &b);

void putU32(Bytes &out, uint32_t value);
uint32_t getU32(const uint8_t *data);

} // namespace devnetwire
