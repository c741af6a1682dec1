// The frame decoder of the device network protocol, on inputs too short to hold a frame. The
// short inputs sit at the start of a buffer that holds a whole frame, so a decoder that reads past
// its input finds plausible bytes there: the verdict, not a crash, tells it.
#include "DevNetWire.h"

#include <QTest>

class TestDevnetWire : public QObject
{
    Q_OBJECT

private slots:
    void decodeFrame_data();
    void decodeFrame();
};

void TestDevnetWire::decodeFrame_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("decoded");
    // The whole frame: 4 bytes of length, 1 of type, 3 of payload.
    QTest::newRow("empty") << 0 << false;
    QTest::newRow("one byte") << 1 << false;
    QTest::newRow("length only") << 4 << false;
    QTest::newRow("one byte short") << 7 << false;
    QTest::newRow("whole frame") << 8 << true;
    QTest::newRow("one byte more") << 9 << false;
}

void TestDevnetWire::decodeFrame()
{
    QFETCH(int, size);
    QFETCH(bool, decoded);
    devnetwire::Bytes buffer = devnetwire::encodeFrame(devnetwire::Type::Config, {0x11, 0x22, 0x33});
    QCOMPARE(buffer.size(), size_t(8));
    buffer.push_back(0x44);
    devnetwire::Frame frame;
    frame.type = devnetwire::Type::Hello;
    QCOMPARE(devnetwire::decodeFrame(buffer.data(), size_t(size), frame), decoded);
    if (decoded) {
        QCOMPARE(frame.type, devnetwire::Type::Config);
        QCOMPARE(frame.payload, devnetwire::Bytes({0x11, 0x22, 0x33}));
    } else {
        QCOMPARE(frame.type, devnetwire::Type::Hello);
        QVERIFY(frame.payload.empty());
    }
}

QTEST_APPLESS_MAIN(TestDevnetWire)
#include "tst_devnetwire.moc"
