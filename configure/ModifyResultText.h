#pragma once

#include "DeviceInfo.h"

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

    // Writes text and outcome together.
    static void setSucceeded(DeviceInfo &device);
    static void setFailed(DeviceInfo &device, const QString &text);
    static void setCancelled(DeviceInfo &device);
    static void setConfirmedByDevice(DeviceInfo &device);
    static void setNotConfirmed(DeviceInfo &device);
};

} // namespace VornTool
