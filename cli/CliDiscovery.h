#pragma once

#include <QObject>

#include <functional>

class VornDeviceInfoManager;

namespace VORN {
class VornHandler;
}

namespace VornTool {

// Discovery for a program without a window: the handler's records go straight into the
// registry (on the library's thread; the registry locks itself), as the list page keeps it.
class CliDiscovery final : public QObject
{
    Q_OBJECT

public:
    CliDiscovery(VORN::VornHandler &handler, VornDeviceInfoManager &registry, QObject *parent = nullptr);
    ~CliDiscovery() override;

    // Starts the library and sends the first inquiry; false when the library would not start.
    bool start();
    // Runs the event loop until `done` holds (checked every few milliseconds) or `seconds` pass;
    // true when `done` held.
    bool waitUntil(double seconds, const std::function<bool()> &done = {});

private:
    Q_DISABLE_COPY_MOVE(CliDiscovery)

    VORN::VornHandler &m_handler;
    VornDeviceInfoManager &m_registry;
};

} // namespace VornTool
