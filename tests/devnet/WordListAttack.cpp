/*
 * Checks a fixed list of candidate passwords against bytes captured from a login, using the HMAC
 * proof that the earlier login carried. wordList holds the candidates. formerProof recomputes that
 * proof for one candidate with the session's nonces and user name. crackFormerProof tries every
 * candidate against every captured value, so a test can assert that nothing a client sent matches
 * any word.
 */
#include "WordListAttack.h"

#include <sodium.h>

#include <algorithm>

namespace devnettest {

const std::vector<std::string> &wordList()
{
    // Function-local static: it is built on the first call, and every later call returns the same
    // vector.
    static const std::vector<std::string> words = {"123456",     "admin",     "password",  "Passw0rd!",
                                                   "Vorn2026!",  "Abc12345",  "letmein",   "Admin12345",
                                                   "qwerty123",  "Secret#42", "Wrong12345", "Oper4tor!", "Vorn12345"};
    return words;
}

devnetwire::Mac formerProof(const std::string &word, const devnetwire::LoginContext &context)
{
    // sizeof counts the terminating NUL, so the update below subtracts one and hashes only the
    // label's characters.
    static const char label[] = "DEVNET-LOGIN";
    crypto_auth_hmacsha256_state state;
    // The word is the HMAC key; the label, server nonce, client nonce and user name follow in that
    // order, and a different order gives a different proof.
    crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char *>(word.data()), word.size());
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char *>(label), sizeof label - 1);
    crypto_auth_hmacsha256_update(&state, context.serverNonce.data(), context.serverNonce.size());
    crypto_auth_hmacsha256_update(&state, context.clientNonce.data(), context.clientNonce.size());
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char *>(context.user.data()),
                                  context.user.size());
    devnetwire::Mac mac;
    crypto_auth_hmacsha256_final(&state, mac.data());
    return mac;
}

std::string crackFormerProof(const devnetwire::LoginContext &context, const std::vector<devnetwire::Bytes> &captured)
{
    for (const std::string &word : wordList()) {
        const devnetwire::Mac proof = formerProof(word, context);
        // std::search finds the proof anywhere inside a payload, not only as the whole payload, so
        // a proof embedded among other fields still matches.
        for (const devnetwire::Bytes &value : captured)
            if (std::search(value.begin(), value.end(), proof.begin(), proof.end()) != value.end())
                return word;
    }
    // An empty string means that no word matched; the tests compare the result against an empty
    // array.
    return {};
}

} // namespace devnettest
