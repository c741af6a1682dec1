#pragma once
// A client that guesses a password and hangs up as soon as the device's confirmation has told it
// whether the guess was right.
#include <cstdint>
#include <string>

namespace devnettest {

// True when the device got as far as confirming.
bool abandonLogin(const char *address, uint16_t port, const std::string &user, const std::string &guess);

} // namespace devnettest
