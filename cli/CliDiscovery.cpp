#include "CliDiscovery.h"

#include "RecordText.h"
#include "VornDeviceInfoManager.h"
#include "VornHandler.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace VornTool {

CliDiscovery::CliDiscovery(VORN::VornHandler &handler, VornDeviceInfoManager &registry, QObject *parent)
    : QObject(parent)
    , m_handler(handler)
    , m_registry(registry)
{
    VornDeviceInfoManager *devices = &m_registry;
    connect(&m_handler, &VORN::VornHandler::signalDeviceOnline, this, [devices](const VornDeviceInfo &info) {
        devices->lock();
        const QString mac = QString::fromLatin1(fieldText(info.mac));
        // A listed device's answer is delivered only when it brings something new.
        if (!devices->containsMac(mac))
            devices->addDevice(info);
        else
            devices->updateDevice(info);
        devices->unlock();
    }, Qt::DirectConnection);
    connect(&m_handler, &VORN::VornHandler::signalDeviceOffline, this,
            [devices](const VornDeviceInfo &info) { devices->removeDevice(info); }, Qt::DirectConnection);
    connect(&m_handler, &VORN::VornHandler::signalDeviceUpdate, this,
            [devices](const VornDeviceInfo &info) { devices->updateDevice(info); }, Qt::DirectConnection);
}

CliDiscovery::~CliDiscovery()
{
    // Stopped before the connections go, so no record arrives half-way.
    if (m_handler.isStarted())
        m_handler.stop();
}

bool CliDiscovery::start()
{
    if (!m_handler.isStarted() && !m_handler.start())
        return false;
    return m_handler.sendInquiry();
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
