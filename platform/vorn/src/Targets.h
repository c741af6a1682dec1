#pragma once
#include <netinet/in.h>

#include <string>
#include <vector>

namespace vornsdk {

/* Parses "host:port,host:port". Hosts are dotted IPv4 addresses or "localhost": names are never
 * resolved, since a lookup could itself leave the machine. Unusable entries are listed in rejected. */
void parseTargets(const std::string &text, std::vector<sockaddr_in> &targets, std::string &rejected);

} // namespace vornsdk
