#pragma once

#include <QByteArray>
#include <QString>

namespace VornTool {

// Files that prove ownership of a device (an exported GUID file) are credentials: they are written
// in one step, readable and writable by their owner alone. A file already there is replaced only
// when its owner may write it, and never comes out readable by more people than before.
// False when the file could not be written; nothing is left half-written.
bool writeCredentialFile(const QString &path, const QByteArray &bytes);

} // namespace VornTool
