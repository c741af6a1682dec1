#include "ModifyResultText.h"

#include <VornSDK.h>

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

QString ModifyResultText::batchFailure(int errorCode, quint8 attemptsLeft, quint8 lockMinutes)
{
    switch (errorCode) {
    case VORN_ERR_DEVICE_REJECTED:
        return tr("Error%1:device deny").arg(errorCode);
    case VORN_ERR_TIMEOUT:
        return tr("Error%1:time out").arg(errorCode);
    case VORN_ERR_DEVICE_LOCKED:
        return lockMinutes ? tr("Locked,lock time:%1minutes").arg(lockMinutes) : tr("Locked.");
    case VORN_ERR_WRONG_PASSWORD:
        return tr("Error password, retry times:%1").arg(attemptsLeft);
    default:
        return tr("Error%1:others").arg(errorCode);
    }
}

QString ModifyResultText::singleFailure(int errorCode, quint8 attemptsLeft, quint8 lockMinutes)
{
    switch (errorCode) {
    case VORN_ERR_DEVICE_REJECTED:
        return tr("Device deny.");
    case VORN_ERR_TIMEOUT:
        return tr("Time out.");
    case VORN_ERR_DEVICE_LOCKED:
    case VORN_ERR_WRONG_PASSWORD:
        return batchFailure(errorCode, attemptsLeft, lockMinutes);
    default:
        return tr("Error%1:others").arg(errorCode);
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
