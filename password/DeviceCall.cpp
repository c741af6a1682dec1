/*
 * Runs one blocking device call on a worker thread, spinning a local event loop until the thread
 * finishes; the library's last error is read on the worker, the thread that made the call.
 */
#include "DeviceCall.h"

#include "Singleton.h"
#include "VornHandler.h"

#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <memory>

namespace VornTool {

DeviceCallResult runDeviceCall(QWidget *busy, const std::function<bool()> &call)
{
    DeviceCallResult result;
    std::unique_ptr<QThread> worker(QThread::create([&result, call] {
        result.ok = call();
        result.error = result.ok ? 0 : Singleton::CSingleton<VORN::VornHandler>::Instance()->lastError();
    }));
    // The widget may be deleted while the loop runs; it is re-enabled only if it still exists and
    // was enabled before.
    QPointer<QWidget> guard(busy);
    const bool wasEnabled = busy && busy->isEnabled();
    if (busy)
        busy->setEnabled(false);
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    if (guard && wasEnabled)
        guard->setEnabled(true);
    return result;
}

} // namespace VornTool
