/*
 * Holds the maker keys named at build time and answers whether a given key is among them. The list
 * is parsed once, on the first call to trusts, from the comma-separated hex in
 * VORN_MAKER_PUBLIC_KEYS. When the macro is undefined, the list is empty.
 */
#include "TrustedMakers.h"

#include "Logger.h"

#include <algorithm>
#include <vector>

#ifndef VORN_MAKER_PUBLIC_KEYS
#define VORN_MAKER_PUBLIC_KEYS ""
#endif

namespace vornsdk {
namespace TrustedMakers {
namespace {

// Hex keys separated by commas, as the build names them.
std::vector<vornwire::PublicKey> parse(const std::string &list)
{
    std::vector<vornwire::PublicKey> keys;
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string::npos)
            end = list.size();
        std::string hex = list.substr(start, end - start);
        hex.erase(std::remove_if(hex.begin(), hex.end(), [](char c) { return c == ' '; }), hex.end());
        vornwire::PublicKey key{};
        // Spaces inside an entry are removed first. An entry that parsePublicKey rejects is logged
        // and skipped, unless it is empty, so an empty list logs nothing.
        if (vornwire::parsePublicKey(hex, key))
            keys.push_back(key);
        else if (!hex.empty())
            VORN_LOG(LogLevel::Error, "maker key \"%s\" of this build is not 64 hex digits; not trusted", hex.c_str());
        start = end + 1;
    }
    return keys;
}

} // namespace

bool trusts(const vornwire::PublicKey &makerKey)
{
    // A static local, so the language guarantees it is initialised once, even with concurrent
    // first calls.
    static const std::vector<vornwire::PublicKey> keys = parse(VORN_MAKER_PUBLIC_KEYS);
    return std::find(keys.begin(), keys.end(), makerKey) != keys.end();
}

} // namespace TrustedMakers
} // namespace vornsdk
