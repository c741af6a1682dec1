#pragma once
// Base of the lab's network services: an object that lives on a thread of its own, so a test's
// event loop stays free while it serves, and whose work is started from any thread by call().

#include <QObject>
#include <QString>
#include <QThread>

namespace vornlab {

class LabThreadObject : public QObject
{
public:
    explicit LabThreadObject(const QString &threadName)
    {
        m_thread.setObjectName(threadName);
        moveToThread(&m_thread);
        m_thread.start();
    }

    // Runs f on the object's thread and waits for it.
    template <typename F>
    void call(F f)
    {
        QMetaObject::invokeMethod(this, std::move(f), Qt::BlockingQueuedConnection);
    }

protected:
    // Subclasses end their work with call() and then stop the thread, while their members live.
    void stopThread()
    {
        m_thread.quit();
        m_thread.wait();
    }

private:
    QThread m_thread;
};

} // namespace vornlab
