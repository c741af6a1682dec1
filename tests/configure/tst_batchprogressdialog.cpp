/*
 * Drives a BatchRunner whose jobs each block on their own semaphore gate, so the test decides when
 * each device answers, and checks what the dialog watching that runner shows at each step: the
 * finished count in its text and bar, and the line naming the devices still being worked on. init
 * builds a fresh runner and a dialog bound to it before anything starts. start queues the gated
 * jobs, and answer opens one gate. cleanup opens every gate before it destroys the dialog and the
 * runner, so any job still waiting can return.
 */
#include "BatchProgressDialog.h"
#include "BatchRunner.h"

#include <QPushButton>
#include <QSemaphore>
#include <QTest>

#include <memory>
#include <vector>

using VornTool::BatchProgressDialog;
using VornTool::BatchRunner;

// The progress of a batch whose devices answer when the test lets them: one count of finished
// devices in the text and the bar, and the devices being worked on named apart.
class TestBatchProgressDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void countsFinishedDevicesAndNamesTheRunningOnes();
    void namesAFewAndCountsTheRest();
    void cancelCountsTheDevicesNeverStarted();

private:
    // Starts `count` devices 10.0.0.1, 10.0.0.2, ..., each answering once its gate opens.
    void start(int count, int inFlight);
    void answer(int index) { m_gates.at(size_t(index))->release(); }

    std::unique_ptr<BatchRunner> m_runner;
    std::unique_ptr<BatchProgressDialog> m_dialog;
    // Each job's lambda holds its own copy of its gate's shared_ptr, so clearing this vector in
    // cleanup does not free a semaphore a job may still be waiting on.
    std::vector<std::shared_ptr<QSemaphore>> m_gates;
};

void TestBatchProgressDialog::init()
{
    m_runner = std::make_unique<BatchRunner>();
    // The dialog is built on the runner before any start, so it sees every job from the first one.
    m_dialog = std::make_unique<BatchProgressDialog>(m_runner.get(), QStringLiteral("Batch"));
}

void TestBatchProgressDialog::cleanup()
{
    // Runs before the runner is destroyed, so no job is still stuck in acquire at that point; a
    // gate that is already open only gains a spare permit, and it is never used again.
    for (const auto &gate : m_gates)
        gate->release(1);
    m_dialog.reset();
    m_runner.reset();
    m_gates.clear();
}

void TestBatchProgressDialog::start(int count, int inFlight)
{
    QVector<BatchRunner::Entry> entries;
    for (int i = 0; i < count; ++i) {
        // A QSemaphore starts with zero permits, so the job's acquire blocks until answer releases
        // it.
        auto gate = std::make_shared<QSemaphore>();
        m_gates.push_back(gate);
        entries.append({QStringLiteral("10.0.0.%1").arg(i + 1), [gate] {
                            gate->acquire();
                            VornTool::DeviceJobResult result;
                            result.ok = true;
                            return result;
                        }});
    }
    // The in-flight limit is set before start, so the first wave already keeps to it.
    m_runner->setMaxInFlight(inFlight);
    m_runner->start(entries);
}

void TestBatchProgressDialog::countsFinishedDevicesAndNamesTheRunningOnes()
{
    start(4, 2);
    QCOMPARE(m_dialog->progressText(), QStringLiteral("0 of 4 finished"));
    QCOMPARE(m_dialog->progressValue(), 0);
    QCOMPARE(m_dialog->progressMaximum(), 4);
    QCOMPARE(m_dialog->runningText(), QStringLiteral("Working on: 10.0.0.1, 10.0.0.2"));

    // The second device answers first: it is counted, and the next one is started.
    answer(1);
    // The result comes back from a worker thread, so QTRY polls the event loop until the dialog
    // has taken it in.
    QTRY_COMPARE(m_dialog->progressText(), QStringLiteral("1 of 4 finished"));
    QCOMPARE(m_dialog->progressValue(), 1);
    QCOMPARE(m_dialog->runningText(), QStringLiteral("Working on: 10.0.0.1, 10.0.0.3"));

    answer(0);
    answer(2);
    QTRY_COMPARE(m_dialog->progressText(), QStringLiteral("3 of 4 finished"));
    QCOMPARE(m_dialog->progressValue(), 3);
    QCOMPARE(m_dialog->runningText(), QStringLiteral("Working on: 10.0.0.4"));

    answer(3);
    // The final values are only checked once the runner has stopped; with nothing left running,
    // the running line is empty.
    QTRY_VERIFY(!m_runner->isRunning());
    QCOMPARE(m_dialog->progressText(), QStringLiteral("4 of 4 finished"));
    QCOMPARE(m_dialog->progressValue(), 4);
    QCOMPARE(m_dialog->runningText(), QString());
}

void TestBatchProgressDialog::namesAFewAndCountsTheRest()
{
    // Seven devices with six in flight: the line names the first four and counts the other two
    // running ones, and when device 1 answers, the seventh takes its slot.
    start(7, 6);
    QCOMPARE(m_dialog->runningText(),
             QStringLiteral("Working on: 10.0.0.1, 10.0.0.2, 10.0.0.3, 10.0.0.4 and 2 more"));
    answer(0);
    QTRY_COMPARE(m_dialog->runningText(),
                 QStringLiteral("Working on: 10.0.0.2, 10.0.0.3, 10.0.0.4, 10.0.0.5 and 2 more"));
}

void TestBatchProgressDialog::cancelCountsTheDevicesNeverStarted()
{
    start(5, 2);
    // The dialog is shown so the click reaches a visible Cancel button and the later isVisible
    // checks mean something.
    m_dialog->show();
    QTest::mouseClick(m_dialog->cancelButton(), Qt::LeftButton);
    // Right after cancel, the three devices that never started count as finished (3 of 5), while
    // the runner keeps running until the two contacted devices answer; the dialog then hides
    // itself at 5 of 5.
    QVERIFY(m_runner->isRunning());
    QCOMPARE(m_dialog->progressText(), QStringLiteral("3 of 5 finished"));
    QCOMPARE(m_dialog->progressValue(), 3);
    QCOMPARE(m_dialog->runningText(),
             QStringLiteral("Cancelling: waiting for the devices already contacted: 10.0.0.1, 10.0.0.2"));
    QVERIFY(m_dialog->isVisible());

    answer(0);
    answer(1);
    QTRY_VERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->progressText(), QStringLiteral("5 of 5 finished"));
    QCOMPARE(m_dialog->progressValue(), 5);
}

QTEST_MAIN(TestBatchProgressDialog)
#include "tst_batchprogressdialog.moc"
