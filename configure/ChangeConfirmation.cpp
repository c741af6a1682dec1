/*
 * Confirms, from the shared device registry, that a change whose call timed out still reached the
 * device. ExpectedChange notes at construction whether the registry already showed the change.
 * After a timed-out call, confirmIfTimedOut runs ChangeConfirmation::await, which looks at the
 * registry every LookEveryMs and asks the device for its record every AskEveryMs, until a record
 * shows the change or the wait ends. The wait length is one process-wide value, read anew by each
 * await.
 */
#include "ChangeConfirmation.h"

#include "RecordText.h"
#include "VornDeviceInfoManager.h"
#include "VornHandler.h"
#include "VornNetParam.h"

#include <VornSDK.h>

#include <QDeadlineTimer>
#include <QThread>

#include <atomic>

namespace VornTool {

namespace {

// Atomic because it is set by one thread and read by awaits running on worker threads.
std::atomic<int> g_waitMs{ChangeConfirmation::DefaultWaitMs};

} // namespace

ChangeConfirmation::ChangeConfirmation(VORN::VornHandler &handler, VornDeviceInfoManager &registry)
    : m_handler(handler)
    , m_registry(registry)
{
}

void ChangeConfirmation::setWaitMs(int ms)
{
    // A negative value becomes 0, so await then looks at the registry once and gives up.
    g_waitMs = qMax(0, ms);
}

int ChangeConfirmation::waitMs()
{
    return g_waitMs.load();
}

bool ChangeConfirmation::await(const QString &serialNumber, const QString &mac, const Shows &shows) const
{
    const QDeadlineTimer deadline(g_waitMs.load());
    // Already expired, so the first pass asks the device at once.
    QDeadlineTimer nextAsk(0);
    for (;;) {
        VornDeviceInfo record;
        // The registry is checked before the deadline, so a record that already shows the change
        // wins even with a wait of 0.
        if (m_registry.getDeviceInfo(serialNumber, mac, record) && shows(record))
            return true;
        if (deadline.hasExpired())
            return false;
        if (nextAsk.hasExpired()) {
            // A device not heard since the last clear-up cannot be asked; its announcement may still come.
            m_handler.askDevice(serialNumber);
            nextAsk.setRemainingTime(AskEveryMs);
        }
        // Sleeps LookEveryMs but never past the deadline, and at least 1 ms; with 40 ms left it
        // sleeps 40, so the last look falls at the deadline.
        QThread::msleep(quint64(qMin<qint64>(LookEveryMs, qMax<qint64>(1, deadline.remainingTime()))));
    }
}

ExpectedChange::ExpectedChange(const QString &serialNumber, const QString &mac, ChangeConfirmation::Shows shows)
    : m_serialNumber(serialNumber)
    , m_mac(mac)
    , m_shows(std::move(shows))
{
    VornDeviceInfo record;
    // Uses the singleton registry, so the object must be built before the call it guards to note
    // the state beforehand.
    m_shownBefore = VornDeviceInfoManager::Instance()->getDeviceInfo(serialNumber, mac, record) && m_shows(record);
}

void ExpectedChange::confirmIfTimedOut(DeviceJobResult &result, VORN::VornHandler &handler) const
{
    // Only an uncancelled failure with VORN_ERR_TIMEOUT is examined; every other result stays as
    // it is.
    if (result.ok || result.cancelled || result.errorCode != VORN_ERR_TIMEOUT)
        return;
    const ChangeConfirmation confirmation(handler, *VornDeviceInfoManager::Instance());
    // When the record showed the change before the call, nothing is awaited and the result becomes
    // NoAnswer.
    if (!m_shownBefore && confirmation.await(m_serialNumber, m_mac, m_shows)) {
        result.ok = true;
        result.errorCode = 0;
        result.confirmation = DeviceJobResult::Confirmation::Confirmed;
    } else {
        result.confirmation = DeviceJobResult::Confirmation::NoAnswer;
    }
}

bool ChangeConfirmation::showsNetParam(const VornDeviceInfo &record, const VornNetParam &param)
{
    // With DHCP asked for, only the record's DHCP flag counts, not its addresses.
    if (param.dhcpEnabled)
        return record.dhcpEnabled == 1;
    // Static addresses are compared as field text; a param port of 0 leaves the port unchecked.
    return record.dhcpEnabled != 1 && fieldText(record.ipv4Address) == fieldText(param.ipv4Address)
           && fieldText(record.ipv4SubnetMask) == fieldText(param.ipv4SubnetMask)
           && fieldText(record.ipv4Gateway) == fieldText(param.ipv4Gateway)
           && (param.port == 0 || record.port == param.port);
}

bool ChangeConfirmation::showsActivated(const VornDeviceInfo &record)
{
    // An activation state of 0 counts as activated.
    return record.activationState == 0;
}

} // namespace VornTool
