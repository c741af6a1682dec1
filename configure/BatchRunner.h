#pragma once

#include "DeviceJobResult.h"

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QVector>

#include <functional>

namespace VornTool {

// Runs one job per device on worker threads, a bounded number at a time, and hands the results
// back on the thread that owns the runner, in the order the jobs were given. A job makes the
// device calls for one device and must not touch objects of the owning thread.
class BatchRunner final : public QObject
{
    Q_OBJECT

public:
    using Job = std::function<DeviceJobResult()>;
    struct Entry
    {
        QString label; // what the progress shows for the device, its address say
        Job job;
    };

    static constexpr int DefaultInFlight = 8;

    explicit BatchRunner(QObject *parent = nullptr);
    // Waits for the jobs already running; their results are dropped.
    ~BatchRunner() override;

    void setMaxInFlight(int count);
    int maxInFlight() const { return m_maxInFlight; }

    // Starts the jobs; ignored while a batch runs. An empty list finishes at once (queued).
    void start(QVector<Entry> entries);
    bool isRunning() const { return m_running; }
    QVector<DeviceJobResult> results() const { return m_results; }
    int finishedCount() const { return m_finished; }

    // Runs one job on a worker thread and returns its result, running the caller's event loop
    // meanwhile (so the window repaints; the caller guards against re-entrant use). A result
    // marked cancelled means the event loop was ended before the job finished.
    static DeviceJobResult runAndWait(Job job);

public slots:
    // Starts no further job; those not started get a result marked cancelled.
    void cancel();

signals:
    void jobStarted(int index, int count, const QString &label);
    void jobFinished(int index, int finishedCount, int count);
    void finished();

private:
    void dispatch();
    void onJobDone(int index, const DeviceJobResult &result);
    void finishIfDone();

    QThreadPool m_pool;
    QVector<Entry> m_entries;
    QVector<DeviceJobResult> m_results;
    int m_maxInFlight = DefaultInFlight;
    int m_next = 0;
    int m_inFlight = 0;
    int m_finished = 0;
    bool m_running = false;
    bool m_cancelled = false;
};

} // namespace VornTool
