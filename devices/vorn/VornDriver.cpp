/*
 * Puts the VORN handler and its device registry behind the DeviceDriver interface. The handler's
 * online, update and offline signals become entryAdded, entryChanged and entryRemoved, each with
 * an entry built by vornEntry from the record. admit, amend and forget write an entry's native
 * record back into the registry, while details and changeNetwork split a key into serial number
 * and MAC to find a device's record. admit holds the registry's lock across its check and add, and
 * changeNetwork across its read of the network settings.
 */
#include "VornDriver.h"

#include "ChangeConfirmation.h"
#include "RecordText.h"
#include "VornDeviceInfo.h"
#include "VornDeviceInfoManager.h"
#include "VornEntry.h"
#include "VornHandler.h"
#include "VornKey.h"
#include "VornNetParam.h"
#include "VornNetSettings.h"

#include <VornSDK.h>

#include <cstring>

namespace VornTool {

VornDriver::VornDriver(VORN::VornHandler &handler, VornDeviceInfoManager &registry, QObject *parent)
    : DeviceDriver(parent)
    , m_handler(handler)
    , m_registry(registry)
{
    // The records arrive on the library's thread; the entries are made there too, so the list's
    // thread only places their texts.
    connect(&handler, &VORN::VornHandler::signalDeviceOnline, this,
            [this](const VornDeviceInfo &info) { emit entryAdded(vornEntry(info)); }, Qt::DirectConnection);
    connect(&handler, &VORN::VornHandler::signalDeviceUpdate, this,
            [this](const VornDeviceInfo &info) { emit entryChanged(vornEntry(info)); }, Qt::DirectConnection);
    // The offline record goes through vornEntry too, so the removed entry carries the same key as
    // the one that was added.
    connect(&handler, &VORN::VornHandler::signalDeviceOffline, this,
            [this](const VornDeviceInfo &info) { emit entryRemoved(vornEntry(info)); }, Qt::DirectConnection);
}

QString VornDriver::protocol() const
{
    return vornProtocol();
}

DeviceCapabilities VornDriver::capabilities() const
{
    return kVornCapabilities;
}

// Short-circuits: a handler already started is not started again, and a failed start sends no
// inquiry and returns false; a failed inquiry also returns false.
bool VornDriver::startDiscovery()
{
    // Starting only listens; the first inquiry is what makes the devices answer.
    return (m_handler.isStarted() || m_handler.start()) && m_handler.sendInquiry();
}

void VornDriver::stopDiscovery()
{
    if (m_handler.isStarted())
        m_handler.stop();
}

void VornDriver::refresh()
{
    // The order matters: clearing after the inquiry could wipe devices that have already answered
    // it.
    m_handler.clearUp();
    m_registry.clear();
    m_handler.sendInquiry();
}

bool VornDriver::searching() const
{
    quint32 rounds = 0;
    bool finished = false;
    // Still searching unless the progress read succeeds and reports finished; a failed read counts
    // as searching.
    return !(m_handler.inquiryProgress(rounds, finished) && finished);
}

bool VornDriver::admit(const DeviceEntry &entry)
{
    VornDeviceInfo record;
    if (!vornRecord(entry, record))
        return false;
    // Held across the check and the add so two admits of the same MAC cannot both add it; true
    // only for a MAC the registry did not hold. A non-VORN entry is refused before the lock is
    // taken.
    m_registry.lock();
    const bool known = m_registry.containsMac(QString::fromLatin1(fieldText(record.mac)));
    if (!known)
        m_registry.addDevice(record);
    m_registry.unlock();
    return !known;
}

void VornDriver::amend(const DeviceEntry &entry)
{
    VornDeviceInfo record;
    if (vornRecord(entry, record))
        m_registry.updateDevice(record);
}

void VornDriver::forget(const DeviceEntry &entry)
{
    VornDeviceInfo record;
    if (vornRecord(entry, record))
        m_registry.removeDevice(record);
}

bool VornDriver::details(const QString &key, DeviceEntry &entry) const
{
    QString serialNumber;
    QString mac;
    if (!splitVornKey(key, serialNumber, mac))
        return false;
    VornDeviceInfo record;
    // Zeroed so any field getDeviceInfo leaves unset is zero in the entry built from it.
    std::memset(&record, 0, sizeof record);
    if (!m_registry.getDeviceInfo(serialNumber, mac, record))
        return false;
    entry = vornEntry(record);
    return true;
}

DeviceJobResult VornDriver::changeNetwork(const QString &key, const NetworkSettings &change, const QString &password)
{
    DeviceJobResult result;
    QString serialNumber;
    QString mac;
    VornNetParam param;
    std::memset(&param, 0, sizeof param);
    m_registry.lock();
    // Either a key that does not split or a device the registry lacks reports
    // VORN_ERR_DEVICE_NOT_FOUND, without contacting the device.
    const bool known = splitVornKey(key, serialNumber, mac) && m_registry.getNetParam(serialNumber, mac, param);
    m_registry.unlock();
    if (!known) {
        result.errorCode = VORN_ERR_DEVICE_NOT_FOUND;
        return result;
    }
    applyNetworkSettings(param, change);
    // The predicate holds its own copy of the changed param, so a later record is compared against
    // exactly what was sent.
    const ExpectedChange expected(serialNumber, mac, [param](const VornDeviceInfo &record) {
        return ChangeConfirmation::showsNetParam(record, param);
    });
    result.ok = m_handler.modifyNetParam(mac, password, param, result.out.data(), DeviceJobResult::OutSize);
    if (!result.ok)
        result.errorCode = m_handler.lastError();
    expected.confirmIfTimedOut(result, m_handler);
    // Runs after confirmIfTimedOut, so it goes by result.ok as the confirmation leaves it; a
    // failed change leaves the stored settings untouched.
    if (result.ok)
        m_registry.setNetParam(serialNumber, mac, param);
    return result;
}

} // namespace VornTool
