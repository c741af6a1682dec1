#pragma once

#include <QObject>

#include <functional>

namespace VornTool {

class DeviceDrivers;

// Discovery for a program without a window: every driver's entries go straight into that driver's
// own books (on the thread they come on), as the list page keeps them.
class CliDiscovery final : public QObject
{
    Q_OBJECT

public:
    explicit CliDiscovery(DeviceDrivers &drivers, QObject *parent = nullptr);
    ~CliDiscovery() override;

    // Starts every driver's discovery; false when one would not start.
    bool start();
    // Runs the event loop until `done` holds (checked every few milliseconds) or `seconds` pass;
    // true when `done` held.
    bool waitUntil(double seconds, const std::function<bool()> &done = {});

private:
    Q_DISABLE_COPY_MOVE(CliDiscovery)

    DeviceDrivers &m_drivers;
};

} // namespace VornTool
