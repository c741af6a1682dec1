// QR images scan back, with an independent decoder, to exactly the text given.
#include "QrDecoder.h"
#include "QtQrEncode.h"

#include <QtTest>

class TestQtQrEncode : public QObject
{
    Q_OBJECT

private slots:
    void decodesToTheText_data();
    void decodesToTheText();
    void nothingToEncode();
};

void TestQtQrEncode::decodesToTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("size");
    // The size column is a lower bound: the test checks the image is at least this wide, not
    // exactly this wide.
    QTest::newRow("key request") << "VORN-KEY:VC2120FI20240312CCWR100000001:0123456789ABCDEF0123456789ABCDEF" << 108;
    QTest::newRow("e-mail payload") << "VORN-MAIL:VC2120FI20240312CCWR100000001:FEDCBA9876543210FEDCBA9876543210" << 100;
    QTest::newRow("one character") << "x" << 100;
    // A long payload at the same requested size; the image may grow beyond 108 pixels, which the
    // >= check allows.
    QTest::newRow("a full 383-byte key request") << QString(383, QLatin1Char('K')) << 108;
    // Non-ASCII text checks the UTF-8 round trip, since decodeFile reads zbar's output as UTF-8.
    QTest::newRow("non-ASCII text") << QString::fromUtf8("密钥 ключ") << 108;
}

void TestQtQrEncode::decodesToTheText()
{
    QFETCH(QString, text);
    QFETCH(int, size);
    QtQrEncode encoder;
    encoder.setString(text);
    const QImage image = encoder.getQRCode(size);
    QVERIFY(!image.isNull());
    QCOMPARE(image.width(), image.height());
    QVERIFY(image.width() >= size);
    QString error;
    // An exact comparison, so any dropped, trimmed or re-encoded character fails the row.
    QCOMPARE(QrDecoder::decodeImage(image, &error), text);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestQtQrEncode::nothingToEncode()
{
    QtQrEncode encoder;
    // An encoder with no string set gives a null image.
    QVERIFY(encoder.getQRCode(108).isNull());
    encoder.setString(QString(8000, QLatin1Char('x'))); // beyond the largest QR code
    QVERIFY(encoder.getQRCode(108).isNull());
}

QTEST_GUILESS_MAIN(TestQtQrEncode)
#include "tst_qtqrencode.moc"
