#pragma once

#include "DeviceDriver.h"
#include "OnvifTypes.h"

#include <QHash>
#include <QList>
#include <QMutex>

#include <memory>

namespace onvif {
class Discovery;
}

namespace VornTool {

// The ONVIF protocol behind the device seam: WS-Discovery finds the devices (Hello adds or changes
// one, Bye removes it) and each is listed with what discovery says of it. None of the VORN flows
// applies to these devices yet.
class OnvifDriver final : public DeviceDriver
{
    Q_OBJECT

public:
    explicit OnvifDriver(QObject *parent = nullptr);
    ~OnvifDriver() override;
    Q_DISABLE_COPY_MOVE(OnvifDriver)

    QString protocol() const override;
    DeviceCapabilities capabilities() const override;

    bool startDiscovery() override;
    void stopDiscovery() override;
    void refresh() override;
    bool searching() const override { return m_searching; }

    bool admit(const DeviceEntry &entry) override;
    void amend(const DeviceEntry &entry) override;
    void forget(const DeviceEntry &entry) override;
    bool details(const QString &key, DeviceEntry &entry) const override;
    QList<DeviceEntry> entries() const override;

    DeviceJobResult changeNetwork(const QString &key, const NetworkSettings &change,
                                  const QString &password) override;

    // The devices in the books, in no particular order.
    QList<onvif::DiscoveredDevice> devices() const;

private:
    void makeDiscovery();

    std::unique_ptr<onvif::Discovery> m_discovery;
    bool m_started = false;
    bool m_searching = false;
    // Pointed at a lab's VORN devices without ONVIF targets: probes nothing.
    bool m_silent = false;
    mutable QMutex m_mutex; // the books are read from the batch's worker threads too
    QHash<QString, onvif::DiscoveredDevice> m_devices;
};

} // namespace VornTool
