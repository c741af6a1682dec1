#pragma once

#include "DeviceDriver.h"
#include "OnvifDeviceClient.h"
#include "OnvifTypes.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QUrl>

#include <memory>

namespace onvif {
class Discovery;
}

namespace VornTool {

class OnvifDetailsReader;

// The ONVIF protocol behind the device seam: WS-Discovery finds the devices (Hello adds or changes
// one, Bye removes it) and each is listed with what discovery says of it, and with what its device
// service tells a login once the operator had it read. Its device service changes a device's
// network parameters, sets its clock, changes a user's password, restarts it and returns it to its
// factory settings; the VORN-only flows (activation, password recovery, Wi-Fi, cloud) do not apply.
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

    // Logs in with the login remembered for the device (DeviceCredentials::session()), with this
    // password instead when one is given, or as "admin" with it. Sends only what differs from
    // what the device says it has; after a new address or HTTP port, looks for the device there.
    DeviceJobResult changeNetwork(const QString &key, const NetworkSettings &change,
                                  const QString &password) override;
    // The time is sent as given (UTC); an NTP server (name or IPv4 address), when given, is set
    // instead and the device told to take its time from it.
    DeviceJobResult setTime(const QString &key, const TimeSetting &time, const DeviceLogin &login) override;
    DeviceJobResult changePassword(const QString &key, const QString &username, const QString &newPassword,
                                   const DeviceLogin &login) override;
    // A network change that waited for a restart (DeviceJobResult::rebootNeeded) enters the books.
    DeviceJobResult reboot(const QString &key, const DeviceLogin &login) override;
    DeviceJobResult factoryDefault(const QString &key, const DeviceLogin &login) override;

    // Total time of each call, in jobs and while details are read (default 5 s), and how long a
    // device is looked for at its new address or port after a change (default 6 s).
    void setCallTimeout(int ms);
    void setConfirmTimeout(int ms) { m_confirmTimeoutMs = ms; }

    void readDetails(const QString &key, const DeviceLogin &login) override;

    // The devices in the books, in no particular order.
    QList<onvif::DiscoveredDevice> devices() const;

private:
    void makeDiscovery();
    // The device's service address from the books; empty when the key is unknown.
    QUrl serviceOf(const QString &key) const;
    // Runs calls at the device's address; fills result's ok and message.
    onvif::CallsResult maintain(const QString &key, const DeviceLogin &login, const QList<onvif::Call> &calls,
                                DeviceJobResult &result);
    // Writes the device's new service address into the books (after a restart, when it waits for one).
    void record(const QString &key, const QUrl &service, bool afterReboot);
    // The change itself; present receives what the device said it had before (error set when
    // that could not be read).
    DeviceJobResult applyNetworkChange(const QString &key, const NetworkSettings &change, const QString &password,
                                       onvif::DeviceDetails &present);
    // The device's entry with the details read from it, if any.
    DeviceEntry entryOf(const onvif::DiscoveredDevice &device) const;
    void onDetails(const QString &key, const onvif::DeviceDetails &details);

    std::unique_ptr<onvif::Discovery> m_discovery;
    bool m_started = false;
    bool m_searching = false;
    // Pointed at a lab's VORN devices without ONVIF targets: probes nothing.
    bool m_silent = false;
    mutable QMutex m_mutex; // the books are read from the batch's worker threads too
    QHash<QString, onvif::DiscoveredDevice> m_devices;
    QHash<QString, QUrl> m_afterReboot; // service addresses that take effect at the next restart
    int m_callTimeoutMs;
    int m_confirmTimeoutMs = 6000;
    // What the devices' services told a login, by key; forgotten with the device.
    QHash<QString, onvif::DeviceDetails> m_details;
    OnvifDetailsReader *m_reader = nullptr;
};

} // namespace VornTool
