#pragma once
// What an attacker holding a recorded device login, or the messages a client sent to a fake
// device, tries first: check every word of a list against the proofs a login used to carry.
#include "DevNetWire.h"

#include <string>
#include <vector>

namespace devnettest {

// Common passwords, and the ones the tests log in with.
const std::vector<std::string> &wordList();

// The proof a login used to carry: keyed with the password alone, so every word could be checked
// against one capture.
devnetwire::Mac formerProof(const std::string &word, const devnetwire::LoginContext &context);

// The first word whose former proof is one of the captured values; empty when none is.
std::string crackFormerProof(const devnetwire::LoginContext &context, const std::vector<devnetwire::Bytes> &captured);

} // namespace devnettest
