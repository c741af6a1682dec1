#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace aptui {

// Reads a file only when it is a regular file no larger than the caller's limit, both checked
// before a byte is read: a FIFO or a device is refused without waiting on it, and a file that
// grows while it is read is refused too. Every file the tool reads goes through here.
class BoundedFile final
{
    Q_DECLARE_TR_FUNCTIONS(aptui::BoundedFile)

public:
    enum Verdict { Read, Missing, NotRegular, TooLarge, Unreadable };

    // The whole file into bytes (left empty unless Read).
    static Verdict read(const QString &path, qint64 maxBytes, QByteArray *bytes);
    // The same checks without reading, for readers that open the file themselves.
    static Verdict check(const QString &path, qint64 maxBytes);
    // For the operator: why the file was not read. Empty for Read.
    static QString verdictText(Verdict verdict, qint64 maxBytes);
};

} // namespace aptui
