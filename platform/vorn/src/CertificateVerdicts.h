#pragma once
#include "VornWire.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace vornsdk {

/*
 * What checking a maker's certificate found, remembered for the life of the client: a refresh forgets
 * the devices, not what their certificates proved, so a device heard again with the same certificate
 * for the same texts and key is not checked again. A verdict is found only for exactly what was
 * checked (device key, serial number, MAC, model, maker key and signature, through a digest of
 * them): a certificate carried for any other text or key is checked anew. At most `capacity`
 * verdicts are kept; beyond that the memory starts over.
 */
class CertificateVerdicts
{
public:
    enum class Verdict : uint8_t { Unknown, Holds, Fails };
    using Digest = std::array<uint8_t, 32>;

    explicit CertificateVerdicts(size_t capacity) : m_capacity(capacity) {}

    static Digest digestOf(const vornwire::Certificate &certificate, const vornwire::PublicKey &deviceKey,
                           const std::string &serial, const std::string &mac, const std::string &model);
    Verdict find(const Digest &digest) const;
    void remember(const Digest &digest, bool holds);
    size_t size() const { return m_verdicts.size(); }

private:
    struct DigestHash {
        size_t operator()(const Digest &digest) const;
    };
    size_t m_capacity;
    std::unordered_map<Digest, bool, DigestHash> m_verdicts;
};

} // namespace vornsdk
