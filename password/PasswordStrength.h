#pragma once

#include <QByteArray>

namespace VornTool {

// How strong an administrator password is, 0 (not acceptable) to 4, on the 8-bit form of both
// texts: 0 below 8 bytes, equal to the user name either way round, or of a single kind of
// character; 1 digits with one case of letters; 2 any other two kinds; 3 three kinds; 4 all four.
int passwordStrength(const QByteArray &userName, const QByteArray &password);

} // namespace VornTool
