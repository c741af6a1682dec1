/*
 * Runs device jobs on its own thread pool, at most m_maxInFlight at once. All counting and
 * signalling happens on the runner's thread: a worker only runs its job and queues the result back
 * to onJobDone. dispatch starts jobs while there is room, and finishIfDone emits finished once,
 * when nothing is in flight and nothing is left to start.
 */
#include "BatchRunner.h"

#include <QEventLoop>
#include <QMetaObject>

namespace VornTool {

BatchRunner::BatchRunner(QObject *parent)
    : QObject(parent)
{
    m_pool.setMaxThreadCount(m_maxInFlight);
}

BatchRunner::~BatchRunner()
{
    // Setting the flag stops dispatch from starting more jobs; waiting for the pool means no
    // worker is still running a job when the runner goes away.
    m_cancelled = true;
    m_pool.waitForDone();
}

void BatchRunner::setMaxInFlight(int count)
{
    m_maxInFlight = qMax(1, count);
    m_pool.setMaxThreadCount(m_maxInFlight);
}

void BatchRunner::start(QVector<Entry> entries)
{
    if (m_running)
        return;
    m_entries = std::move(entries);
    m_results = QVector<DeviceJobResult>(m_entries.size());
    m_next = 0;
    m_inFlight = 0;
    m_finished = 0;
    m_cancelled = false;
    m_running = true;
    if (m_entries.isEmpty()) {
        // Queued so that finished arrives after start returns, giving callers time to connect and
        // enter their event loop; runAndWait depends on this.
        QMetaObject::invokeMethod(this, &BatchRunner::finishIfDone, Qt::QueuedConnection);
        return;
    }
    dispatch();
}

void BatchRunner::cancel()
{
    if (!m_running || m_cancelled)
        return;
    m_cancelled = true;
    // Jobs never started count as finished and cancelled at once; jobs in flight still report
    // normally.
    for (int i = m_next; i < m_entries.size(); ++i) {
        m_results[i].cancelled = true;
        ++m_finished;
    }
    m_next = m_entries.size();
    finishIfDone();
}

void BatchRunner::dispatch()
{
    while (!m_cancelled && m_inFlight < m_maxInFlight && m_next < m_entries.size()) {
        const int index = m_next++;
        ++m_inFlight;
        emit jobStarted(index, m_entries.size(), m_entries.at(index).label);
        Job job = m_entries.at(index).job;
        m_pool.start([this, index, job] {
            // An entry without a job yields a default result.
            const DeviceJobResult result = job ? job() : DeviceJobResult();
            QMetaObject::invokeMethod(
                this, [this, index, result] { onJobDone(index, result); }, Qt::QueuedConnection);
        });
    }
}

void BatchRunner::onJobDone(int index, const DeviceJobResult &result)
{
    // A result that arrives after the batch ended is dropped.
    if (!m_running)
        return;
    m_results[index] = result;
    --m_inFlight;
    ++m_finished;
    emit jobFinished(index, m_finished, m_entries.size());
    dispatch();
    finishIfDone();
}

void BatchRunner::finishIfDone()
{
    if (!m_running || m_inFlight > 0 || m_next < m_entries.size())
        return;
    m_running = false;
    emit finished();
}

DeviceJobResult BatchRunner::runAndWait(Job job)
{
    BatchRunner runner;
    runner.setMaxInFlight(1);
    QEventLoop loop;
    connect(&runner, &BatchRunner::finished, &loop, &QEventLoop::quit);
    runner.start({Entry{QString(), std::move(job)}});
    // The loop runs only when the job has not already finished.
    if (runner.isRunning())
        loop.exec();
    if (runner.isRunning()) {
        // The loop was ended from outside (the application is quitting): no result to act on.
        DeviceJobResult unfinished;
        unfinished.cancelled = true;
        return unfinished;
    }
    return runner.results().value(0);
}

} // namespace VornTool
