/*
 * Decodes QR images by running the external zbarimg program rather than an in-process decoder.
 * decodeImage saves the image as a PNG in a temporary directory and passes that path to
 * decodeFile, which runs zbarimg and returns its output as UTF-8 text. On any failure both return
 * a null string and, if given, set the error text.
 */
#include "QrDecoder.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace QrDecoder {

QString decodeFile(const QString &path, QString *error)
{
    // findExecutable searches PATH, so an empty result means the tool is absent; this is reported
    // through error instead of as a failed process start.
    const QString program = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (program.isEmpty()) {
        if (error)
            *error = QStringLiteral("zbarimg not found (scripts/install-deps.sh installs zbar-tools)");
        return QString();
    }
    QProcess zbar;
    // --raw prints only the decoded data without a symbology prefix, and -Sbinary asks for the
    // payload bytes unconverted, so the UTF-8 decoding below sees the bytes as they were encoded.
    zbar.start(program, {QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("-Sbinary"), path});
    // A run that passes the 30-second wait, crashes, or exits non-zero (as zbarimg does when it
    // finds no code) is treated as a failure.
    if (!zbar.waitForFinished(30000) || zbar.exitCode() != 0) {
        if (error)
            *error = QStringLiteral("zbarimg read no code: %1").arg(QString::fromLocal8Bit(zbar.readAllStandardError()));
        return QString();
    }
    QByteArray out = zbar.readAllStandardOutput();
    // zbarimg ends its output with a newline; exactly one is removed, so a payload that itself
    // ends in a newline keeps its own.
    if (out.endsWith('\n'))
        out.chop(1);
    return QString::fromUtf8(out);
}

QString decodeImage(const QImage &image, QString *error)
{
    // The temporary directory and the PNG in it are removed when dir goes out of scope, which is
    // after decodeFile has finished reading the file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("code.png"));
    // A null image and a failed PNG save give the same error.
    if (image.isNull() || !image.save(path)) {
        if (error)
            *error = QStringLiteral("no image to decode");
        return QString();
    }
    return decodeFile(path, error);
}

} // namespace QrDecoder
