#pragma once

#include <QString>

namespace KoraGUIToolkit {

// The program directory (where the executable lives), with a trailing '/'.
QString GetTargetPath();
// Absolute path of a file in the program directory; an absolute name is returned cleaned.
QString GetTargetPathFile(const QString &name);

} // namespace KoraGUIToolkit
