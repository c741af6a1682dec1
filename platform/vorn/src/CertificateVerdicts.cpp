/*
 * Computes a BLAKE2b digest over a maker's certificate together with the device key and texts it
 * was checked for, and keeps a bounded map from such digests to whether the certificate held. A
 * caller computes the digest with digestOf, asks find, and on Unknown checks the certificate and
 * stores the outcome with remember.
 */
#include "CertificateVerdicts.h"

#include <sodium.h>

#include <cstring>

namespace vornsdk {

namespace {

void addText(crypto_generichash_state &state, const std::string &text)
{
    // Each text with its length, so that no two sets of texts hash alike by running together.
    const uint32_t size = uint32_t(text.size());
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char *>(&size), sizeof size);
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char *>(text.data()), text.size());
}

} // namespace

CertificateVerdicts::Digest CertificateVerdicts::digestOf(const vornwire::Certificate &certificate,
                                                          const vornwire::PublicKey &deviceKey,
                                                          const std::string &serial, const std::string &mac,
                                                          const std::string &model)
{
    crypto_generichash_state state;
    Digest digest{};
    // Unkeyed, with the output length set to the 32-byte Digest.
    crypto_generichash_init(&state, nullptr, 0, digest.size());
    // Fixed-size fields go in first, then length-prefixed texts; changing this order changes every
    // digest.
    crypto_generichash_update(&state, deviceKey.data(), deviceKey.size());
    crypto_generichash_update(&state, certificate.makerKey.data(), certificate.makerKey.size());
    crypto_generichash_update(&state, certificate.signature.data(), certificate.signature.size());
    addText(state, serial);
    addText(state, mac);
    addText(state, model);
    crypto_generichash_final(&state, digest.data(), digest.size());
    return digest;
}

CertificateVerdicts::Verdict CertificateVerdicts::find(const Digest &digest) const
{
    const auto found = m_verdicts.find(digest);
    if (found == m_verdicts.end())
        return Verdict::Unknown;
    return found->second ? Verdict::Holds : Verdict::Fails;
}

void CertificateVerdicts::remember(const Digest &digest, bool holds)
{
    // Overwriting a known digest never clears. When full, a new digest empties the whole map. With
    // capacity 0, each new digest clears the map.
    if (m_verdicts.size() >= m_capacity && !m_verdicts.count(digest))
        m_verdicts.clear();
    m_verdicts[digest] = holds;
}

size_t CertificateVerdicts::DigestHash::operator()(const Digest &digest) const
{
    // The digest is already a hash, so its leading bytes serve directly as the bucket hash.
    size_t hash;
    std::memcpy(&hash, digest.data(), sizeof hash);
    return hash;
}

} // namespace vornsdk
