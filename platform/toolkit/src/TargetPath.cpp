#include "KoraGUIToolkit/TargetPath.h"

#include <QCoreApplication>
#include <QDir>

namespace KoraGUIToolkit {

QString GetTargetPath()
{
    QString dir = QCoreApplication::applicationDirPath();
    if (dir.isEmpty())
        dir = QDir::currentPath();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

QString GetTargetPathFile(const QString &name)
{
    return QDir::cleanPath(QDir(GetTargetPath()).absoluteFilePath(name));
}

} // namespace KoraGUIToolkit
