#include "BoundedFile.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace aptui {

namespace {

BoundedFile::Verdict checkInfo(const QFileInfo &info, qint64 maxBytes)
{
    if (!info.exists())
        return BoundedFile::Missing;
    if (!info.isFile())
        return BoundedFile::NotRegular;
    return info.size() > maxBytes ? BoundedFile::TooLarge : BoundedFile::Read;
}

// Judged by name, then opened: for Qt's resources (":/...", inside the program itself), and where
// there is no descriptor to judge.
BoundedFile::Verdict openByName(const QString &path, qint64 maxBytes, QFile &file)
{
    const BoundedFile::Verdict verdict = checkInfo(QFileInfo(path), maxBytes);
    if (verdict != BoundedFile::Read)
        return verdict;
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly) ? BoundedFile::Read : BoundedFile::Unreadable;
}

#ifdef Q_OS_UNIX
// Opened without waiting (a FIFO with no writer would block a plain open), then judged on the
// descriptor itself, so the file checked is the file read.
BoundedFile::Verdict openJudged(const QString &path, qint64 maxBytes, QFile &file)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? BoundedFile::Missing : BoundedFile::Unreadable;
    struct stat st;
    BoundedFile::Verdict verdict = BoundedFile::Unreadable;
    if (::fstat(fd, &st) == 0)
        verdict = !S_ISREG(st.st_mode) ? BoundedFile::NotRegular
            : st.st_size > maxBytes    ? BoundedFile::TooLarge
                                       : BoundedFile::Read;
    if (verdict == BoundedFile::Read && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return BoundedFile::Read;
    ::close(fd);
    return verdict == BoundedFile::Read ? BoundedFile::Unreadable : verdict;
}
#endif

} // namespace

BoundedFile::Verdict BoundedFile::check(const QString &path, qint64 maxBytes)
{
    if (path.isEmpty())
        return Missing;
    return checkInfo(QFileInfo(path), maxBytes);
}

BoundedFile::Verdict BoundedFile::read(const QString &path, qint64 maxBytes, QByteArray *bytes)
{
    bytes->clear();
    if (path.isEmpty())
        return Missing;
    QFile file;
#ifdef Q_OS_UNIX
    const Verdict opened = path.startsWith(QLatin1Char(':')) ? openByName(path, maxBytes, file)
                                                             : openJudged(path, maxBytes, file);
#else
    const Verdict opened = openByName(path, maxBytes, file);
#endif
    if (opened != Read)
        return opened;
    // One byte more than allowed tells a file that grew after it was checked.
    QByteArray content = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return Unreadable;
    if (content.size() > maxBytes)
        return TooLarge;
    *bytes = content;
    return Read;
}

QString BoundedFile::verdictText(Verdict verdict, qint64 maxBytes)
{
    switch (verdict) {
    case Read:
        return QString();
    case Missing:
        return tr("The file does not exist.");
    case NotRegular:
        return tr("This is not a regular file (it may be a folder, a pipe or a device).");
    case TooLarge:
        return tr("The file is larger than %1.").arg(QLocale().formattedDataSize(maxBytes));
    case Unreadable:
        break;
    }
    return tr("The file cannot be read.");
}

} // namespace aptui
