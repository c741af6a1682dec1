/*
 * Each file is read whole, any leading UTF-8 byte-order mark is stripped, and the rest is decoded
 * as UTF-8. The list form concatenates those reads with no separator.
 */
#include "KoraGUIToolkit/CFile.h"

#include <QDir>
#include <QFile>

namespace KoraGUIToolkit {

QString CFile::ReadAll(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return QString::fromUtf8(bytes);
}

QString CFile::ReadAll(const QStringList &files, const QString &dir)
{
    const QDir base(dir);
    QString text;
    for (const QString &name : files)
        text += ReadAll(base.filePath(name));
    return text;
}

} // namespace KoraGUIToolkit
