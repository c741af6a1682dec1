// The answer-spread window: sized to how fast this client checks records, within the bounds that
// keep a default receive buffer from overflowing and the rounds from waiting for ever.
#include "SpreadWindow.h"

#include <QList>
#include <QTest>

using vornsdk::SpreadWindow;

namespace {

// Records checked in one go and how long that took.
struct Batch {
    int records = 0;
    int tookUs = 0;
};

} // namespace

Q_DECLARE_METATYPE(QList<Batch>)

class TestSpreadWindow : public QObject
{
    Q_OBJECT

private slots:
    void window_data()
    {
        QTest::addColumn<QList<Batch>>("batches");
        QTest::addColumn<int>("answers");
        QTest::addColumn<int>("windowMs");
        QTest::newRow("nothing measured yet") << QList<Batch>{} << 10000 << 1000;
        QTest::newRow("no answers expected") << QList<Batch>{{64, 64 * 50}} << 0 << 0;
        QTest::newRow("as fast as the client checks") << QList<Batch>{{64, 64 * 50}} << 10000 << 500;
        QTest::newRow("a small batch says nothing of the pace") << QList<Batch>{{8, 8 * 50}} << 10000 << 1000;
        QTest::newRow("never faster than the buffer absorbs") << QList<Batch>{{256, 256 * 5}} << 10000 << 250;
        QTest::newRow("a slow client asks no longer than before") << QList<Batch>{{64, 64 * 400}} << 10000 << 1000;
        QTest::newRow("at most the longest window") << QList<Batch>{{64, 64 * 50}} << 65536 << 1500;
        QTest::newRow("a part of a millisecond rounds up") << QList<Batch>{{64, 64 * 50}} << 3 << 1;
        // One slow batch (a page fault, a busy core) moves the pace a little, not to its own.
        QTest::newRow("one slow batch among many")
            << QList<Batch>{{64, 64 * 40}, {64, 64 * 40}, {64, 64 * 40}, {64, 64 * 200}} << 10000 << 500;
    }

    void window()
    {
        QFETCH(QList<Batch>, batches);
        QFETCH(int, answers);
        QFETCH(int, windowMs);
        SpreadWindow spread;
        for (const Batch &b : batches)
            spread.checked(size_t(b.records), std::chrono::microseconds(b.tookUs));
        QCOMPARE(int(spread.forAnswers(size_t(answers))), windowMs);
    }
};

QTEST_APPLESS_MAIN(TestSpreadWindow)
#include "tst_spreadwindow.moc"
