#include "OnvifDriver.h"

#include "OnvifDiscovery.h"
#include "OnvifEntry.h"

#include <QMutexLocker>

namespace VornTool {

OnvifDriver::OnvifDriver(QObject *parent)
    : DeviceDriver(parent)
{
    makeDiscovery();
}

OnvifDriver::~OnvifDriver() = default;

void OnvifDriver::makeDiscovery()
{
    // A new client forgets what the old one had reported, so every device is reported again.
    m_discovery = std::make_unique<onvif::Discovery>();
    // A tool pointed at a lab's VORN devices (VORN_DISCOVERY_TARGETS) but given no ONVIF targets
    // probes nothing rather than the network's multicast groups.
    m_silent = qEnvironmentVariableIsSet("VORN_DISCOVERY_TARGETS") && !qEnvironmentVariableIsSet("VORN_ONVIF_TARGETS");
    if (m_silent)
        m_discovery->setTargets({});
    connect(m_discovery.get(), &onvif::Discovery::deviceFound, this,
            [this](const onvif::DiscoveredDevice &device) { emit entryAdded(onvifEntry(device)); });
    connect(m_discovery.get(), &onvif::Discovery::deviceChanged, this,
            [this](const onvif::DiscoveredDevice &device) { emit entryChanged(onvifEntry(device)); });
    connect(m_discovery.get(), &onvif::Discovery::deviceGone, this, [this](const QString &endpointReference) {
        onvif::DiscoveredDevice device;
        {
            const QMutexLocker lock(&m_mutex);
            device = m_devices.value(onvifKey(endpointReference));
        }
        device.endpointReference = endpointReference;
        emit entryRemoved(onvifEntry(device));
    });
    connect(m_discovery.get(), &onvif::Discovery::roundsFinished, this, [this] { m_searching = false; });
}

QString OnvifDriver::protocol() const
{
    return onvifProtocol();
}

DeviceCapabilities OnvifDriver::capabilities() const
{
    return {};
}

bool OnvifDriver::startDiscovery()
{
    QString error;
    m_started = m_discovery->start(&error);
    m_searching = m_started && !m_silent;
    if (!m_started)
        qWarning("ONVIF discovery did not start: %s", qPrintable(error));
    return m_started;
}

void OnvifDriver::stopDiscovery()
{
    m_discovery->stop();
    m_started = false;
    m_searching = false;
}

void OnvifDriver::refresh()
{
    const bool started = m_started;
    m_discovery->stop();
    {
        const QMutexLocker lock(&m_mutex);
        m_devices.clear();
    }
    makeDiscovery();
    if (started)
        startDiscovery();
}

bool OnvifDriver::admit(const DeviceEntry &entry)
{
    onvif::DiscoveredDevice device;
    if (!onvifDevice(entry, device))
        return false;
    const QMutexLocker lock(&m_mutex);
    const bool known = m_devices.contains(entry.key);
    m_devices.insert(entry.key, device);
    return !known;
}

void OnvifDriver::amend(const DeviceEntry &entry)
{
    onvif::DiscoveredDevice device;
    if (!onvifDevice(entry, device))
        return;
    const QMutexLocker lock(&m_mutex);
    m_devices.insert(entry.key, device);
}

void OnvifDriver::forget(const DeviceEntry &entry)
{
    const QMutexLocker lock(&m_mutex);
    m_devices.remove(entry.key);
}

bool OnvifDriver::details(const QString &key, DeviceEntry &entry) const
{
    const QMutexLocker lock(&m_mutex);
    const auto found = m_devices.constFind(key);
    if (found == m_devices.cend())
        return false;
    entry = onvifEntry(*found);
    return true;
}

QList<DeviceEntry> OnvifDriver::entries() const
{
    QStringList keys;
    {
        const QMutexLocker lock(&m_mutex);
        keys = m_devices.keys();
    }
    QList<DeviceEntry> all;
    for (const QString &key : keys) {
        DeviceEntry entry;
        if (details(key, entry))
            all.append(entry);
    }
    return all;
}

DeviceJobResult OnvifDriver::changeNetwork(const QString &, const NetworkSettings &, const QString &)
{
    // Not offered (no capability): a caller that asks anyway gets a job that never started.
    DeviceJobResult result;
    result.cancelled = true;
    return result;
}

QList<onvif::DiscoveredDevice> OnvifDriver::devices() const
{
    const QMutexLocker lock(&m_mutex);
    return m_devices.values();
}

} // namespace VornTool
