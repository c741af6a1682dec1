/*
 * Splits a comma-separated list into IPv4 socket addresses, trimming spaces and tabs around each
 * entry and skipping empty entries. parseTargets passes each entry to parseOne: good entries are
 * appended to targets, bad ones to the comma-joined rejected text. Neither output is cleared
 * first.
 */
#include "Targets.h"

#include <arpa/inet.h>

#include <cstdlib>

namespace vornsdk {

namespace {

std::string trimmed(const std::string &s)
{
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return {};
    const size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

bool parseOne(const std::string &entry, sockaddr_in &out)
{
    const size_t colon = entry.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == entry.size())
        return false;
    std::string host = entry.substr(0, colon);
    const std::string port = entry.substr(colon + 1);
    if (port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const long value = std::strtol(port.c_str(), nullptr, 10);
    if (value < 1 || value > 65535)
        return false;
    if (host == "localhost")
        host = "127.0.0.1";
    out = {};
    out.sin_family = AF_INET;
    out.sin_port = htons(uint16_t(value));
    return ::inet_pton(AF_INET, host.c_str(), &out.sin_addr) == 1;
}

} // namespace

void parseTargets(const std::string &text, std::vector<sockaddr_in> &targets, std::string &rejected)
{
    size_t start = 0;
    // The <= comparison makes empty text or a trailing comma still run once on an empty entry,
    // which is then skipped.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos)
            comma = text.size();
        const std::string entry = trimmed(text.substr(start, comma - start));
        if (!entry.empty()) {
            sockaddr_in address;
            if (parseOne(entry, address)) {
                targets.push_back(address);
            } else {
                if (!rejected.empty())
                    rejected += ",";
                rejected += entry;
            }
        }
        start = comma + 1;
    }
}

} // namespace vornsdk
