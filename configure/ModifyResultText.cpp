/*
 * Supplies the translated texts for the outcome of a device modification and writes a text
 * together with its matching DeviceOutcome into a DeviceInfo. apply sorts one DeviceJobResult in a
 * fixed order of priority: cancellation, then an unconfirmed call, then success (confirmed by the
 * device or plain), and otherwise failure. A failure's text is the driver's own message, or else
 * the error library's sentence for the code and counters. tellsMore recognises detailed success
 * texts by comparing against these same functions.
 */
#include "ModifyResultText.h"

#include "ErrorMessages.h"

namespace VornTool {

QString ModifyResultText::succeed()
{
    return tr("Succeed");
}

QString ModifyResultText::partSucceed()
{
    return tr("Part Succeed");
}

QString ModifyResultText::cancelled()
{
    return tr("Cancelled");
}

QString ModifyResultText::confirmedByDevice()
{
    return tr("Succeed (confirmed by the device)");
}

QString ModifyResultText::notConfirmedAdvice()
{
    return tr("No answer: the device may or may not have changed. Check it before retrying.");
}

QString ModifyResultText::failure(int errorCode)
{
    // Only the code is passed, so the sentence carries no attempt or lock counters.
    return VORN::ErrorMessages::discovery(errorCode);
}

QString ModifyResultText::failure(int errorCode, quint8 attemptsLeft, quint8 lockMinutes)
{
    return VORN::ErrorMessages::discovery(errorCode,
                                          VORN::ErrorMessages::Counters::fromBytes(attemptsLeft, lockMinutes));
}

QString ModifyResultText::changedNotConfirmed()
{
    return tr("Changed, not confirmed: the device did not answer at its new address. Look for it there before "
              "retrying.");
}

QString ModifyResultText::succeedAfterReboot()
{
    return tr("Succeed (takes effect after the device restarts)");
}

QString ModifyResultText::succeedRebooted()
{
    return tr("Succeed (the device restarted)");
}

QString ModifyResultText::succeedRebootFailed(const QString &reason)
{
    return tr("Succeed, but the restart it needs failed: %1").arg(reason);
}

QString ModifyResultText::failure(const DeviceJobResult &result)
{
    // A driver's own message takes precedence over the code, whatever errorCode holds.
    if (!result.message.isEmpty())
        return result.message;
    return failure(result.errorCode, result.attemptsLeft(), result.lockMinutes());
}

bool ModifyResultText::tellsMore(const QString &successText)
{
    // succeedRebootFailed(QString()) gives the sentence with an empty reason, so the prefix test
    // matches it with any reason filled in, such as "...failed: timeout".
    return successText == confirmedByDevice() || successText == succeedAfterReboot()
           || successText == succeedRebooted() || successText.startsWith(succeedRebootFailed(QString()));
}

void ModifyResultText::apply(DeviceInfo &device, const DeviceJobResult &result)
{
    // Cancellation is tested first, so a cancelled job reads Cancelled even when ok or unconfirmed
    // also hold.
    if (result.cancelled) {
        setCancelled(device);
    } else if (result.unconfirmed()) {
        // A driver that made the change and then found no device at the new address says so with
        // ok set; a call that timed out without any sign of the change leaves it clear.
        if (result.ok) {
            device.modifyResult = changedNotConfirmed();
            device.modifyOutcome = DeviceOutcome::NotConfirmed;
        } else {
            setNotConfirmed(device);
        }
    } else if (result.ok) {
        // Only a Confirmed confirmation gets the longer text; any other value reports plain
        // Succeed.
        if (result.confirmation == DeviceJobResult::Confirmation::Confirmed)
            setConfirmedByDevice(device);
        else
            setSucceeded(device);
    } else {
        setFailed(device, failure(result));
    }
}

void ModifyResultText::setSucceeded(DeviceInfo &device)
{
    device.modifyResult = succeed();
    device.modifyOutcome = DeviceOutcome::Succeeded;
}

void ModifyResultText::setFailed(DeviceInfo &device, const QString &text)
{
    device.modifyResult = text;
    device.modifyOutcome = DeviceOutcome::Failed;
}

void ModifyResultText::setConfirmedByDevice(DeviceInfo &device)
{
    device.modifyResult = confirmedByDevice();
    device.modifyOutcome = DeviceOutcome::Succeeded;
}

void ModifyResultText::setNotConfirmed(DeviceInfo &device)
{
    device.modifyResult = notConfirmedAdvice();
    device.modifyOutcome = DeviceOutcome::NotConfirmed;
}

void ModifyResultText::setCancelled(DeviceInfo &device)
{
    device.modifyResult = cancelled();
    device.modifyOutcome = DeviceOutcome::Cancelled;
}

} // namespace VornTool
