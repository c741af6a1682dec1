#pragma once
// Reads QR codes with an independent decoder (zbar's zbarimg), so a test proves that what the tool
// shows or saves scans to the intended text.

#include <QImage>
#include <QString>

namespace QrDecoder {

// The text of the one QR code in the image file; a null string (and a reason) if none was read.
QString decodeFile(const QString &path, QString *error = nullptr);
QString decodeImage(const QImage &image, QString *error = nullptr);

} // namespace QrDecoder
