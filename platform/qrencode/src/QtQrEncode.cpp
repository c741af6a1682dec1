/*
 * Implements QtQrEncode by encoding the UTF-8 text with libqrencode. The modules are painted at a
 * whole-pixel scale onto a white square, which is centred inside the requested size.
 */
#include "QtQrEncode.h"

#include <QPainter>

#include <qrencode.h>

#include <memory>

namespace {

constexpr int kQuietZone = 4;

struct QrCodeDeleter
{
    void operator()(QRcode *code) const { QRcode_free(code); }
};

} // namespace

QtQrEncode::QtQrEncode(QObject *parent)
    : QObject(parent)
{
}

void QtQrEncode::setString(const QString &text)
{
    m_text = text;
}

QImage QtQrEncode::getQRCode(int size) const
{
    const QByteArray data = m_text.toUtf8();
    if (data.isEmpty())
        return QImage();
    std::unique_ptr<QRcode, QrCodeDeleter> code(
        QRcode_encodeData(data.size(), reinterpret_cast<const unsigned char *>(data.constData()), 0, QR_ECLEVEL_M));
    if (!code)
        return QImage();
    const int modules = code->width + 2 * kQuietZone;
    const int scale = qMax(1, size / modules);
    const int side = qMax(size, modules * scale);
    // Example: code width 21 gives 29 modules. Size 200 gives scale 6 and side 200. The offset is
    // (200-174)/2 + 24 = 37.
    const int offset = (side - modules * scale) / 2 + kQuietZone * scale;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            // Bit 0 of each byte marks a dark module; the library uses the other bits for its own
            // flags.
            if (code->data[y * code->width + x] & 1)
                painter.fillRect(offset + x * scale, offset + y * scale, scale, scale, Qt::black);
        }
    }
    return image;
}
