#pragma once

#include "DeviceJobResult.h"
#include "VornDeviceInfo.h"

#include <QString>

#include <functional>

class VornDeviceInfoManager;
struct VornNetParam;

namespace VORN {
class VornHandler;
}

namespace VornTool {

// A call that timed out may still have done its work: a slow device applies a change and
// announces it after the library stopped waiting for its reply. This asks the device for its
// record and watches the registry, for a bounded time, for one that shows the change. It blocks,
// so it runs on a worker thread while discovery keeps the registry current.
class ChangeConfirmation final
{
public:
    using Shows = std::function<bool(const VornDeviceInfo &record)>;

    static constexpr int DefaultWaitMs = 10000;
    static constexpr int AskEveryMs = 1000;
    static constexpr int LookEveryMs = 100;

    ChangeConfirmation(VORN::VornHandler &handler, VornDeviceInfoManager &registry);

    // How long to wait for a record that shows the change; for every confirmation made after
    // the call (the command line and tests shorten it).
    static void setWaitMs(int ms);
    static int waitMs();

    bool await(const QString &serialNumber, const QString &mac, const Shows &shows) const;

    // What a record must show once the change was made.
    static bool showsNetParam(const VornDeviceInfo &record, const VornNetParam &param);
    static bool showsActivated(const VornDeviceInfo &record);

private:
    VORN::VornHandler &m_handler;
    VornDeviceInfoManager &m_registry;
};

// What one call is to change on one device, noted (from the shared registry) before the call.
// A result that timed out then becomes Confirmed (and ok) or NoAnswer by what the device's record
// shows afterwards. A record that showed it already before the call proves nothing, so such a
// call is never confirmed this way.
class ExpectedChange final
{
public:
    ExpectedChange(const QString &serialNumber, const QString &mac, ChangeConfirmation::Shows shows);

    void confirmIfTimedOut(DeviceJobResult &result, VORN::VornHandler &handler) const;

private:
    QString m_serialNumber;
    QString m_mac;
    ChangeConfirmation::Shows m_shows;
    bool m_shownBefore = false;
};

} // namespace VornTool
