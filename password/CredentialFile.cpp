#include "CredentialFile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace VornTool {

bool writeCredentialFile(const QString &path, const QByteArray &bytes)
{
    constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QFileDevice::Permissions mode = OwnerOnly;
    const QFileInfo existing(path);
    if (existing.exists()) {
        // The owner's write bit says whether the file may change (root could replace it anyway).
        if (!(existing.permissions() & QFileDevice::WriteOwner))
            return false;
        mode &= existing.permissions();
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // Before the first byte, so the secret is never readable by others, not even in the temporary file.
    if (!file.setPermissions(mode) || file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace VornTool
