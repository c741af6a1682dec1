#pragma once

#include <QImage>
#include <QObject>
#include <QString>

// Renders a text as a QR code image. The text is encoded as its UTF-8 bytes (8-bit mode), with
// error correction level M.
class QtQrEncode final : public QObject
{
    Q_OBJECT

public:
    explicit QtQrEncode(QObject *parent = nullptr);

    void setString(const QString &text);
    QString string() const { return m_text; }
    // A square image at least `size` pixels wide (larger only when the code has more modules
    // than pixels), black modules on white with a four-module quiet zone, each module a whole
    // number of pixels so that scanners read it. A null image if the text is empty or too long
    // for a QR code.
    QImage getQRCode(int size) const;

private:
    QString m_text;
};
