/*
 * Rates a password from 0 to 4 by how many of four kinds of byte it holds (ASCII digits,
 * upper-case letters, lower-case letters, and everything else), after first refusing short
 * passwords and the user name forwards or backwards.
 */
#include "PasswordStrength.h"

#include <algorithm>

namespace VornTool {

int passwordStrength(const QByteArray &userName, const QByteArray &password)
{
    QByteArray reversed = userName;
    std::reverse(reversed.begin(), reversed.end());
    if (password.size() < 8 || password == userName || password == reversed)
        return 0;
    int digits = 0, upper = 0, lower = 0;
    for (const char c : password) {
        digits += c >= '0' && c <= '9';
        upper += c >= 'A' && c <= 'Z';
        lower += c >= 'a' && c <= 'z';
    }
    // Any byte outside the three ASCII ranges counts as special, so each byte of a multi-byte
    // character does too. Example "abcd1234": two kinds, with digits and only lower case, so 1;
    // "abcd!@#$" has two kinds but no digit, so 2.
    const int special = int(password.size()) - digits - upper - lower;
    const int kinds = (digits > 0) + (upper > 0) + (lower > 0) + (special > 0);
    if (kinds == 1)
        return 0;
    if (kinds == 2 && digits > 0 && ((upper > 0) != (lower > 0)))
        return 1;
    if (kinds == 4)
        return 4;
    if (kinds == 3)
        return 3;
    return 2;
}

} // namespace VornTool
