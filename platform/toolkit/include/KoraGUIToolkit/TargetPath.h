#pragma once

#include <QString>

namespace KoraGUIToolkit {

// The folder of the program's shipped files (settings defaults, translations, manuals), with a
// trailing '/': the program's own directory, or the installation's data folder when the program
// is installed (see VornLayout.h).
QString GetTargetPath();
// Absolute path of a file in that folder; an absolute name is returned cleaned.
QString GetTargetPathFile(const QString &name);
// The folder of the program's plugins (skins/, styles/), with a trailing '/': "plugins" in the
// program's directory, or the installation's plugin folder.
QString GetTargetPluginPath();

// The same for a program in programDir.
QString TargetPathFor(const QString &programDir);
QString TargetPluginPathFor(const QString &programDir);

} // namespace KoraGUIToolkit
