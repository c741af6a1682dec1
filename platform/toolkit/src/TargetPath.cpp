/*
 * Resolves the data and plugin folders from the program's directory. VornLayout's installed folder
 * is used when it returns one, otherwise the program directory itself or its plugins subfolder.
 * Every returned folder ends in a slash, so file names can be appended directly.
 */
#include "KoraGUIToolkit/TargetPath.h"

#include <VornLayout.h>

#include <QCoreApplication>
#include <QDir>

namespace KoraGUIToolkit {

namespace {

QString programDirectory()
{
    const QString dir = QCoreApplication::applicationDirPath();
    return dir.isEmpty() ? QDir::currentPath() : dir;
}

QString withSlash(QString dir)
{
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

} // namespace

QString TargetPathFor(const QString &programDir)
{
    const QString installed = VornLayout::installedFolder(programDir, VornLayout::kDataFromProgram);
    return withSlash(installed.isEmpty() ? programDir : installed);
}

QString TargetPluginPathFor(const QString &programDir)
{
    const QString installed = VornLayout::installedFolder(programDir, VornLayout::kPluginsFromProgram);
    // With no installed plugin folder, the plugins subfolder of the program directory is used,
    // e.g. /opt/app gives /opt/app/plugins/.
    return withSlash(installed.isEmpty() ? QDir(programDir).filePath(QStringLiteral("plugins")) : installed);
}

QString GetTargetPath()
{
    return TargetPathFor(programDirectory());
}

QString GetTargetPathFile(const QString &name)
{
    // Resolves the name against the data folder and normalises it. E.g. ../x.ini against /opt/app/
    // gives /opt/x.ini. An absolute name is kept as it is.
    return QDir::cleanPath(QDir(GetTargetPath()).absoluteFilePath(name));
}

QString GetTargetPluginPath()
{
    return TargetPluginPathFor(programDirectory());
}

} // namespace KoraGUIToolkit
