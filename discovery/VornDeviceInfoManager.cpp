/*
 * Holds the discovered device records in m_devices in arrival order, with each record's rising
 * sequence number at the same position in m_sequence. Two hashes index them: m_keys maps a
 * serial+NUL+MAC key to the sequences of the records carrying it, and m_macs maps a MAC to how
 * many records carry it. Keyed lookups go through keyOf, m_keys and a binary search of m_sequence
 * to reach a position in m_devices, while findDevice scans the list instead. addDevice and
 * removeAt keep all four structures in step under m_mutex.
 */
#include "VornDeviceInfoManager.h"

#include "RecordText.h"
#include "Singleton.h"

#include <QMutexLocker>

#include <algorithm>
#include <cstring>

// The registry is created on the first call, and this returns null once it has been destroyed at
// exit.
VornDeviceInfoManager *VornDeviceInfoManager::Instance()
{
    return Singleton::CSingleton<VornDeviceInfoManager>::Instance();
}

VornDeviceInfoManager::VornDeviceInfoManager()
{
    reserveIndexes();
}

void VornDeviceInfoManager::reserveIndexes()
{
    m_keys.reserve(kReservedDevices);
    m_macs.reserve(kReservedDevices);
}

// Example: serial AB12 and MAC 00-11 give the 10 bytes AB12, NUL, 00-11. fieldText stops at a full
// field's width, so a serial that fills all 48 bytes still gives a well-formed key.
QByteArray VornDeviceInfoManager::keyOf(const VornDeviceInfo &info)
{
    // Neither text can hold a NUL, so the NUL separates them unambiguously.
    return fieldText(info.serialNumber) + '\0' + fieldText(info.mac);
}

// Builds the same bytes from the caller's text, so they compare with keyOf(info). When it returns
// false, key is left untouched.
bool VornDeviceInfoManager::keyOf(const QString &serialNumber, const QString &mac, QByteArray &key)
{
    // A text that is not Latin-1, or holds a NUL, can equal no record's field.
    for (const QString *text : {&serialNumber, &mac}) {
        for (const QChar c : *text) {
            if (c.unicode() > 0xff || c.unicode() == 0)
                return false;
        }
    }
    key = serialNumber.toLatin1() + '\0' + mac.toLatin1();
    return true;
}

// Gives the position of the oldest record with this key, or -1. Each key's list is in the order
// its records were added, so first() is the oldest. m_sequence only ever has larger values
// appended, so it stays sorted and lower_bound finds that sequence: with 3,7,9 and first() 7 the
// result is 1.
int VornDeviceInfoManager::find(const QByteArray &key) const
{
    const auto it = m_keys.constFind(key);
    if (it == m_keys.constEnd())
        return -1;
    const auto position = std::lower_bound(m_sequence.cbegin(), m_sequence.cend(), it->first());
    return int(position - m_sequence.cbegin());
}

// Needs m_mutex held and a valid position. Key, MAC and sequence are copied first, because the
// erase leaves info dangling.
void VornDeviceInfoManager::removeAt(int position)
{
    const VornDeviceInfo &info = m_devices.at(position);
    const QByteArray key = keyOf(info);
    const QByteArray mac = fieldText(info.mac);
    const quint64 sequence = m_sequence.at(position);
    m_devices.erase(m_devices.begin() + position);
    m_sequence.removeAt(position);

    // The count exists because addDevice made it. At zero the entry is removed, so containsMac
    // stops reporting that MAC.
    auto macIt = m_macs.find(mac);
    if (--macIt.value() == 0)
        m_macs.erase(macIt);

    auto keyIt = m_keys.find(key);
    keyIt->removeOne(sequence);
    if (keyIt->isEmpty())
        m_keys.erase(keyIt);
}

// There is no duplicate check: records sharing a serial and MAC each keep their own sequence, and
// keyed lookups reach the oldest of them.
void VornDeviceInfoManager::addDevice(const VornDeviceInfo &info)
{
    QMutexLocker locker(&m_mutex);
    // clear does not reset m_nextSequence, so m_sequence stays sorted across clears.
    const quint64 sequence = m_nextSequence++;
    m_keys[keyOf(info)].append(sequence);
    ++m_macs[fieldText(info.mac)];
    m_devices.push_back(info);
    m_sequence.append(sequence);
}

void VornDeviceInfoManager::removeDevice(const VornDeviceInfo &info)
{
    QMutexLocker locker(&m_mutex);
    const int position = find(keyOf(info));
    if (position >= 0)
        removeAt(position);
}

// Replaces the oldest record with info's serial and MAC. The indexes need no change, because the
// key and MAC stay the same.
void VornDeviceInfoManager::updateDevice(const VornDeviceInfo &info)
{
    QMutexLocker locker(&m_mutex);
    const int position = find(keyOf(info));
    if (position >= 0)
        m_devices[position] = info;
}

bool VornDeviceInfoManager::getDeviceInfo(const QString &serialNumber, const QString &mac,
                                          VornDeviceInfo &info)
{
    QMutexLocker locker(&m_mutex);
    const int position = indexOf(serialNumber, mac);
    if (position < 0)
        return false;
    info = m_devices.at(position);
    return true;
}

// Matches one field only: the serial when one is given, otherwise the MAC. It returns the first
// matching record in arrival order.
bool VornDeviceInfoManager::findDevice(const QString &serialNumber, const QString &mac, VornDeviceInfo &info)
{
    const QByteArray serial = serialNumber.toLatin1();
    const QByteArray address = mac.toLatin1();
    QMutexLocker locker(&m_mutex);
    for (const VornDeviceInfo &device : std::as_const(m_devices)) {
        if (serial.isEmpty() ? fieldText(device.mac) == address : fieldText(device.serialNumber) == serial) {
            info = device;
            return true;
        }
    }
    return false;
}

void VornDeviceInfoManager::getAllDevices(QList<VornDeviceInfo> &devices)
{
    QMutexLocker locker(&m_mutex);
    devices = QList<VornDeviceInfo>(m_devices.cbegin(), m_devices.cend());
}

// The address texts are copied whole, NUL padding included, and port keeps only its low 16 bits.
bool VornDeviceInfoManager::getNetParam(const QString &serialNumber, const QString &mac,
                                        VornNetParam &param)
{
    QMutexLocker locker(&m_mutex);
    const int position = indexOf(serialNumber, mac);
    if (position < 0)
        return false;
    const VornDeviceInfo &info = m_devices.at(position);
    std::memcpy(param.ipv4Address, info.ipv4Address, sizeof info.ipv4Address);
    std::memcpy(param.ipv4SubnetMask, info.ipv4SubnetMask, sizeof info.ipv4SubnetMask);
    std::memcpy(param.ipv4Gateway, info.ipv4Gateway, sizeof info.ipv4Gateway);
    std::memcpy(param.ipv6Address, info.ipv6Address, sizeof info.ipv6Address);
    std::memcpy(param.ipv6Gateway, info.ipv6Gateway, sizeof info.ipv6Gateway);
    param.port = quint16(info.port);
    param.ipv6PrefixLength = info.ipv6PrefixLength;
    param.dhcpEnabled = info.dhcpEnabled;
    param.httpPort = info.httpPort;
    param.sdkServicePort = info.sdkServicePort;
    return true;
}

// Changes only the registry's copy of the record.
bool VornDeviceInfoManager::setNetParam(const QString &serialNumber, const QString &mac,
                                        const VornNetParam &param)
{
    QMutexLocker locker(&m_mutex);
    const int position = indexOf(serialNumber, mac);
    if (position < 0)
        return false;
    VornDeviceInfo &info = m_devices[position];
    std::memcpy(info.ipv4Address, param.ipv4Address, sizeof info.ipv4Address);
    std::memcpy(info.ipv4SubnetMask, param.ipv4SubnetMask, sizeof info.ipv4SubnetMask);
    std::memcpy(info.ipv4Gateway, param.ipv4Gateway, sizeof info.ipv4Gateway);
    std::memcpy(info.ipv6Address, param.ipv6Address, sizeof info.ipv6Address);
    std::memcpy(info.ipv6Gateway, param.ipv6Gateway, sizeof info.ipv6Gateway);
    info.port = param.port;
    info.ipv6PrefixLength = param.ipv6PrefixLength;
    info.dhcpEnabled = param.dhcpEnabled;
    info.httpPort = param.httpPort;
    info.sdkServicePort = param.sdkServicePort;
    return true;
}

bool VornDeviceInfoManager::setActivationState(const QString &serialNumber, const QString &mac,
                                               quint8 value)
{
    QMutexLocker locker(&m_mutex);
    const int position = indexOf(serialNumber, mac);
    if (position < 0)
        return false;
    m_devices[position].activationState = value;
    return true;
}

bool VornDeviceInfoManager::setCloudStatus(const QString &serialNumber, const QString &mac,
                                           quint8 value)
{
    QMutexLocker locker(&m_mutex);
    const int position = indexOf(serialNumber, mac);
    if (position < 0)
        return false;
    m_devices[position].cloudStatus = value;
    return true;
}

// An unknown device yields 0, which the result cannot tell apart from a stored status of 0.
quint8 VornDeviceInfoManager::cloudStatus(const QString &serialNumber, const QString &mac)
{
    QMutexLocker locker(&m_mutex);
    const int position = indexOf(serialNumber, mac);
    return position < 0 ? 0 : m_devices.at(position).cloudStatus;
}

// Returns -1 when the texts cannot form a key or when no record carries that key.
int VornDeviceInfoManager::indexOf(const QString &serialNumber, const QString &mac)
{
    QMutexLocker locker(&m_mutex);
    QByteArray key;
    return keyOf(serialNumber, mac, key) ? find(key) : -1;
}

// Answers from the MAC counts, without scanning the records. A text that no field could hold is
// reported absent.
bool VornDeviceInfoManager::containsMac(const QString &mac)
{
    QMutexLocker locker(&m_mutex);
    for (const QChar c : mac) {
        if (c.unicode() > 0xff || c.unicode() == 0)
            return false;
    }
    return m_macs.contains(mac.toLatin1());
}

int VornDeviceInfoManager::count()
{
    QMutexLocker locker(&m_mutex);
    return int(m_devices.size());
}

// QHash::clear frees the hashes' storage too, so the reservation is made again.
void VornDeviceInfoManager::clear()
{
    QMutexLocker locker(&m_mutex);
    m_devices.clear();
    m_sequence.clear();
    m_keys.clear();
    m_macs.clear();
    reserveIndexes();
}

// Lets a caller hold the registry's mutex across several steps. Each lock needs a matching unlock
// on the same thread.
void VornDeviceInfoManager::lock()
{
    m_mutex.lock();
}

void VornDeviceInfoManager::unlock()
{
    m_mutex.unlock();
}
