#pragma once

#include "DeviceInfo.h"
#include "DeviceJobResult.h"

#include <QCoreApplication>
#include <QString>

namespace VornTool {

// The texts a device's outcome is reported with, shared by the pages and any front end that
// runs the same device calls. `attemptsLeft` and `lockMinutes` are bytes 0 and 1 of the
// device's 128-byte result buffer.
class ModifyResultText final
{
    Q_DECLARE_TR_FUNCTIONS(VornTool::ModifyResultText)

public:
    ModifyResultText() = delete;

    static QString succeed();
    static QString partSucceed();
    static QString cancelled();
    // A call that timed out, whose change the device's record showed afterwards.
    static QString confirmedByDevice();
    // A call that timed out, whose change no record showed within the wait.
    static QString notConfirmedAdvice();
    // What a refusing device is reported with, in a message or a result column: what happened and
    // what to do next. A call without a result buffer knows no attempts left or lock minutes.
    static QString failure(int errorCode);
    static QString failure(int errorCode, quint8 attemptsLeft, quint8 lockMinutes);

    // A change the device made at once, but no answer came from its new address afterwards.
    static QString changedNotConfirmed();
    // A change that takes effect only after the device restarts, and the operator chose not to.
    static QString succeedAfterReboot();
    // A change the device applied after the restart the tool asked of it.
    static QString succeedRebooted();
    static QString succeedRebootFailed(const QString &reason);
    // The sentence a failed job is reported with: the driver's own when it gave one, otherwise the
    // library's code with the counters.
    static QString failure(const DeviceJobResult &result);

    // A success text with more to tell than the success itself (how it was confirmed, the restart).
    static bool tellsMore(const QString &successText);

    // Writes the outcome of one device job, whatever its protocol and kind.
    static void apply(DeviceInfo &device, const DeviceJobResult &result);

    // Writes text and outcome together.
    static void setSucceeded(DeviceInfo &device);
    static void setFailed(DeviceInfo &device, const QString &text);
    static void setCancelled(DeviceInfo &device);
    static void setConfirmedByDevice(DeviceInfo &device);
    static void setNotConfirmed(DeviceInfo &device);
};

} // namespace VornTool
