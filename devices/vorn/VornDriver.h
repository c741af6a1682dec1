#pragma once

#include "DeviceDriver.h"

class VornDeviceInfoManager;

namespace VORN {
class VornHandler;
}

namespace VornTool {

// The VORN protocol behind the device seam: discovery through the handler, the devices' records
// in the registry, network changes through the handler with the usual confirmation after a
// time-out. Activation, recovery, Wi-Fi and the cloud keep using the handler directly; every VORN
// entry offers them.
class VornDriver final : public DeviceDriver
{
    Q_OBJECT

public:
    VornDriver(VORN::VornHandler &handler, VornDeviceInfoManager &registry, QObject *parent = nullptr);
    Q_DISABLE_COPY_MOVE(VornDriver)

    QString protocol() const override;
    DeviceCapabilities capabilities() const override;

    bool startDiscovery() override;
    void stopDiscovery() override;
    void refresh() override;
    bool searching() const override;

    bool admit(const DeviceEntry &entry) override;
    void amend(const DeviceEntry &entry) override;
    void forget(const DeviceEntry &entry) override;
    bool details(const QString &key, DeviceEntry &entry) const override;

    DeviceJobResult changeNetwork(const QString &key, const NetworkSettings &change,
                                  const QString &password) override;

    VORN::VornHandler &handler() const { return m_handler; }
    VornDeviceInfoManager &registry() const { return m_registry; }

private:
    VORN::VornHandler &m_handler;
    VornDeviceInfoManager &m_registry;
};

} // namespace VornTool
