/*
 * Keeps each driver's device list up to date without a window by connecting that driver's entry
 * signals back to its own admit, amend and forget calls. The connections are direct, so each
 * handler runs on the thread that emitted the signal. start asks every driver to begin discovery.
 * waitUntil then pumps the event loop in short slices until the caller's condition holds or the
 * deadline passes.
 */
#include "CliDiscovery.h"

#include "DeviceDriver.h"
#include "DeviceDrivers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace VornTool {

CliDiscovery::CliDiscovery(DeviceDrivers &drivers, QObject *parent)
    : QObject(parent)
    , m_drivers(drivers)
{
    for (DeviceDriver *driver : drivers.all()) {
        // A listed device's arrival is delivered only when it brings something new.
        connect(driver, &DeviceDriver::entryAdded, this, [driver](const DeviceEntry &entry) {
            // When admit refuses an entry, the entry is passed to amend rather than dropped.
            if (!driver->admit(entry))
                driver->amend(entry);
        }, Qt::DirectConnection);
        connect(driver, &DeviceDriver::entryRemoved, this, [driver](const DeviceEntry &entry) { driver->forget(entry); },
                Qt::DirectConnection);
        connect(driver, &DeviceDriver::entryChanged, this, [driver](const DeviceEntry &entry) { driver->amend(entry); },
                Qt::DirectConnection);
    }
}

CliDiscovery::~CliDiscovery()
{
    // Stopped before the connections go, so no entry arrives half-way.
    for (DeviceDriver *driver : m_drivers.all())
        driver->stopDiscovery();
}

bool CliDiscovery::start()
{
    bool started = true;
    for (DeviceDriver *driver : m_drivers.all())
        started = driver->startDiscovery() && started;
    return started;
}

bool CliDiscovery::waitUntil(double seconds, const std::function<bool()> &done)
{
    const QDeadlineTimer deadline(qint64(seconds * 1000));
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (done && done())
            return true;
        QThread::msleep(20);
    }
    return false;
}

} // namespace VornTool
