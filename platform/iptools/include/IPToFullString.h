#pragma once

#include <QString>

namespace aptui {

// Sort key of a dotted IPv4 address text: comparing keys as text orders addresses numerically.
// Each of the four parts becomes three digits; a missing part, or one that is not a number
// from 0 to 255, counts as 0, and parts beyond the fourth are ignored.
QString IPToFullString(const QString &address);

} // namespace aptui
