/*
 * Checks BatchRunner against timed jobs: at most maxInFlight jobs run at once, none of them on the
 * GUI thread, jobStarted arrives in entry order with each entry's index and name, and results() is
 * indexed by entry whatever order the jobs finish in. Cancelling marks every entry that never
 * started as cancelled. runAndWait keeps the caller's event loop turning while it waits, and
 * destroying a running runner waits only for the jobs already started.
 */
#include "BatchRunner.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>

using VornTool::BatchRunner;
using VornTool::DeviceJobResult;

class TestBatchRunner : public QObject
{
    Q_OBJECT

private slots:
    void runsBoundedAndReturnsInOrder_data();
    void runsBoundedAndReturnsInOrder();
    void runAndWaitKeepsEventLoopRunning();
    void destroyedWhileRunningDropsResults();
};

void TestBatchRunner::runsBoundedAndReturnsInOrder_data()
{
    QTest::addColumn<int>("jobs");
    QTest::addColumn<int>("inFlight");
    QTest::addColumn<bool>("cancelAtOnce");
    QTest::addColumn<int>("started");

    // "started" is every job when nothing is cancelled, and only the first wave of inFlight jobs
    // when cancel comes right after start, as in 10 jobs with 4 workers giving 4.
    QTest::newRow("more jobs than workers") << 20 << 3 << false << 20;
    QTest::newRow("fewer jobs than workers") << 3 << 8 << false << 3;
    QTest::newRow("one at a time") << 5 << 1 << false << 5;
    QTest::newRow("cancelled after the first wave") << 10 << 4 << true << 4;
    // Zero jobs must still end in exactly one finished signal, with an empty results vector.
    QTest::newRow("no jobs") << 0 << 8 << false << 0;
}

void TestBatchRunner::runsBoundedAndReturnsInOrder()
{
    QFETCH(int, jobs);
    QFETCH(int, inFlight);
    QFETCH(bool, cancelAtOnce);
    QFETCH(int, started);

    // These counters are atomics because the jobs update them from several worker threads at once.
    std::atomic<int> running{0};
    std::atomic<int> mostRunning{0};
    std::atomic<int> onGuiThread{0};
    QThread *gui = QThread::currentThread();
    QVector<BatchRunner::Entry> entries;
    for (int i = 0; i < jobs; ++i) {
        entries.append({QStringLiteral("device %1").arg(i), [&, i] {
                            if (QThread::currentThread() == gui)
                                ++onGuiThread;
                            const int now = ++running;
                            int seen = mostRunning.load();
                            // Raises mostRunning to now only if now is larger; a failed
                            // compare_exchange_weak reloads seen, so the loop ends once the stored
                            // value is at least now. For example, now 3 and seen 2 stores 3.
                            while (now > seen && !mostRunning.compare_exchange_weak(seen, now)) {
                            }
                            // Later jobs finish first, so arrival order differs from job order.
                            QThread::msleep(5 + 3 * ((jobs - i) % 7));
                            --running;
                            DeviceJobResult result;
                            // ok alternates with the index and errorCode is 1000+i, so every
                            // result can be matched back to its own entry.
                            result.ok = i % 2 == 0;
                            result.errorCode = 1000 + i;
                            return result;
                        }});
    }

    BatchRunner runner;
    runner.setMaxInFlight(inFlight);
    QSignalSpy startedSpy(&runner, &BatchRunner::jobStarted);
    QSignalSpy finishedSpy(&runner, &BatchRunner::finished);
    runner.start(entries);
    if (cancelAtOnce)
        runner.cancel();
    // QSignalSpy::wait only waits for a new emission, so a finished signal already sent during
    // start or cancel is accepted through the spy's count.
    QVERIFY(finishedSpy.wait(10000) || finishedSpy.size() == 1);
    // The short wait gives any second finished signal time to arrive before the count must be
    // exactly one.
    QTest::qWait(20);
    QCOMPARE(finishedSpy.size(), 1);
    QVERIFY(!runner.isRunning());

    QCOMPARE(startedSpy.size(), started);
    for (int i = 0; i < startedSpy.size(); ++i) {
        // Argument 0 of jobStarted is the entry index and argument 2 is its name; argument 1 is
        // not checked.
        QCOMPARE(startedSpy.at(i).at(0).toInt(), i);
        QCOMPARE(startedSpy.at(i).at(2).toString(), QStringLiteral("device %1").arg(i));
    }
    QVERIFY(mostRunning.load() <= inFlight);
    QCOMPARE(onGuiThread.load(), 0);
    const QVector<DeviceJobResult> results = runner.results();
    QCOMPARE(results.size(), jobs);
    for (int i = 0; i < jobs; ++i) {
        // This split holds because entries start in order: the first "started" results carry their
        // job's values, and the rest are cancelled and not ok.
        if (i < started) {
            QVERIFY(!results.at(i).cancelled);
            QCOMPARE(results.at(i).errorCode, 1000 + i);
            QCOMPARE(results.at(i).ok, i % 2 == 0);
        } else {
            QVERIFY(results.at(i).cancelled);
            QVERIFY(!results.at(i).ok);
        }
    }
}

void TestBatchRunner::runAndWaitKeepsEventLoopRunning()
{
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
    ticker.start(10);
    // runAndWait only returns after the 400 ms job, so the 10 ms ticker can reach 10 ticks only if
    // events are processed during the wait.
    const DeviceJobResult result = BatchRunner::runAndWait([] {
        QThread::msleep(400);
        DeviceJobResult outcome;
        outcome.errorCode = 2011;
        return outcome;
    });
    QCOMPARE(result.errorCode, 2011);
    QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
}

void TestBatchRunner::destroyedWhileRunningDropsResults()
{
    std::atomic<int> ran{0};
    {
        // The runner is destroyed at the end of this block while its first two jobs sleep. ran
        // being exactly 2 straight after the block shows that the destructor waited for those two
        // and started none of the other four.
        BatchRunner runner;
        runner.setMaxInFlight(2);
        QVector<BatchRunner::Entry> entries;
        for (int i = 0; i < 6; ++i)
            entries.append({QString(), [&] {
                                QThread::msleep(50);
                                ++ran;
                                return DeviceJobResult();
                            }});
        runner.start(entries);
    }
    QCOMPARE(ran.load(), 2);
    QTest::qWait(20); // no result of the destroyed runner is delivered anywhere
}

// A guiless main is enough here: no widget is built, only signals, threads and timers.
QTEST_GUILESS_MAIN(TestBatchRunner)
#include "tst_batchrunner.moc"
