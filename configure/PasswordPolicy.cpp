/*
 * Scores a password on its 8-bit bytes. Passwords shorter than 8 bytes, or equal to the user name
 * forwards or backwards, are rejected. The rest are graded by how many of digits, upper case,
 * lower case and other bytes appear. The QString overload first converts both texts with
 * toGuiCodec.
 */
#include "PasswordPolicy.h"

#include "GuiCodec.h"

#include <algorithm>

namespace VornTool {

QString adminUserName()
{
    return QStringLiteral("admin");
}

CharacterKinds characterKinds(const QByteArray &password)
{
    CharacterKinds counts;
    for (const char c : password) {
        // Only the ASCII ranges are tested; every other byte counts as special.
        if (c >= '0' && c <= '9')
            ++counts.digits;
        else if (c >= 'A' && c <= 'Z')
            ++counts.upper;
        else if (c >= 'a' && c <= 'z')
            ++counts.lower;
        else
            ++counts.special;
    }
    return counts;
}

int passwordStrength(const QByteArray &userName, const QByteArray &password)
{
    QByteArray reversed = userName;
    std::reverse(reversed.begin(), reversed.end());
    // For example, user "operator1" with password "1rotarepo" matches the reversed name and scores
    // 0.
    if (password.size() < 8 || password == userName || password == reversed)
        return 0;

    const CharacterKinds counts = characterKinds(password);
    switch (counts.kinds()) {
    case 4:
        return 4;
    case 3:
        return 3;
    case 2:
        // "abcd1234" has digits with only lower case, so it scores 1; "abcdEFGH" (both cases) and
        // "abcd!!!!" (lower and special) score 2.
        return counts.digits > 0 && (counts.upper > 0) != (counts.lower > 0) ? 1 : 2;
    default:
        // With at least 8 bytes there is always one kind or more, so only a single kind reaches
        // here.
        return 0;
    }
}

int passwordStrength(const QString &userName, const QString &password)
{
    return passwordStrength(toGuiCodec(userName), toGuiCodec(password));
}

} // namespace VornTool
