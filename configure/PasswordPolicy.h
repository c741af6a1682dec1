#pragma once

#include <QByteArray>
#include <QString>

// How strong a device password is. Devices count bytes, so the rules look at the password in the
// GUI's 8-bit encoding: a non-ASCII character is several bytes, each of them a special character.
namespace VornTool {

// The user name of a device's administrator account.
QString adminUserName();

// Counts of each kind of character (byte) of an 8-bit password.
struct CharacterKinds
{
    int digits = 0;
    int upper = 0;
    int lower = 0;
    int special = 0;

    int kinds() const { return (digits > 0) + (upper > 0) + (lower > 0) + (special > 0); }
};

CharacterKinds characterKinds(const QByteArray &password);

// 0 not acceptable (under 8 bytes, the user name either way round, or one kind of character);
// 1 digits with letters of one case; 2 any other two kinds; 3 three kinds; 4 all four.
int passwordStrength(const QByteArray &userName, const QByteArray &password);
// The same on the texts as typed, converted to the GUI's 8-bit encoding.
int passwordStrength(const QString &userName, const QString &password);

} // namespace VornTool
