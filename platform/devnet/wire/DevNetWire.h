#pragma once
// Frames and login proofs of the device network protocol (PROTOCOL.md), shared by the SDK and by
// device simulators. No sockets here.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace devnetwire {

using Bytes = std::vector<uint8_t>;
using Nonce = std::array<uint8_t, 32>;
using Mac = std::array<uint8_t, 32>;

constexpr uint8_t kVersion = 1;
constexpr size_t kMaxFrame = 1 << 20; // the user configuration alone is 524 KiB
constexpr size_t kMaxUserName = 32;

enum class Type : uint8_t { Hello = 1, Challenge = 2, Proof = 3, LoginResult = 4, GetConfig = 5, Config = 6, Logout = 7 };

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

Mac clientProof(const std::string &password, const Nonce &serverNonce, const Nonce &clientNonce,
                const std::string &user);
Mac deviceProof(const std::string &password, const Nonce &clientNonce, const Nonce &serverNonce,
                const std::string &user);
bool equalMacs(const Mac &a, const Mac &b);

void putU32(Bytes &out, uint32_t value);
uint32_t getU32(const uint8_t *data);

} // namespace devnetwire
