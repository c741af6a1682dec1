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
    return VORN::ErrorMessages::discovery(errorCode);
}

QString ModifyResultText::failure(int errorCode, quint8 attemptsLeft, quint8 lockMinutes)
{
    return VORN::ErrorMessages::discovery(errorCode,
                                          VORN::ErrorMessages::Counters::fromBytes(attemptsLeft, lockMinutes));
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
