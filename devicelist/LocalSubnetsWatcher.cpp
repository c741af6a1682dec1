#include "LocalSubnetsWatcher.h"

#include <QNetworkInformation>
#include <QTimer>

namespace VornTool {

LocalSubnetsWatcher::LocalSubnetsWatcher(const LocalSubnets &current, Source source, QObject *parent)
    : QObject(parent)
    , m_source(source ? std::move(source) : Source(&LocalSubnets::ofThisComputer))
    , m_current(current)
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &LocalSubnetsWatcher::check);
    m_timer->start(kDefaultIntervalMs);
    // Where the system reports connectivity changes, they are followed at once; the periodic
    // look catches what it does not report (an address changed on a link that stayed up).
    if (QNetworkInformation::loadDefaultBackend()) {
        if (QNetworkInformation *information = QNetworkInformation::instance())
            connect(information, &QNetworkInformation::reachabilityChanged, this, &LocalSubnetsWatcher::check);
    }
}

void LocalSubnetsWatcher::setInterval(int ms)
{
    m_timer->start(ms);
}

void LocalSubnetsWatcher::check()
{
    LocalSubnets now = m_source();
    if (now == m_current)
        return;
    m_current = std::move(now);
    emit changed(m_current);
}

} // namespace VornTool
