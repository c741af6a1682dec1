#pragma once

#include "VornDeviceInfo.h"
#include "VornNetParam.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRecursiveMutex>
#include <QString>

#include <deque>

// The devices the tool knows of, in arrival order. A device is keyed by (serialNumber, mac),
// compared exactly; when several entries share a key, operations act on the first one.
// Serial numbers and MACs are Latin-1 text.
class VornDeviceInfoManager final
{
public:
    // The process-wide registry.
    static VornDeviceInfoManager *Instance();

    // A registry of its own; the tool uses Instance().
    VornDeviceInfoManager();
    Q_DISABLE_COPY_MOVE(VornDeviceInfoManager)

    void addDevice(const VornDeviceInfo &info);
    void removeDevice(const VornDeviceInfo &info);
    void updateDevice(const VornDeviceInfo &info);
    bool getDeviceInfo(const QString &serialNumber, const QString &mac, VornDeviceInfo &info);
    void getAllDevices(QList<VornDeviceInfo> &devices);
    // The first device with this serial number, or when it is empty with this MAC (as the library
    // addresses a device by one of them).
    bool findDevice(const QString &serialNumber, const QString &mac, VornDeviceInfo &info);

    bool getNetParam(const QString &serialNumber, const QString &mac, VornNetParam &param);
    bool setNetParam(const QString &serialNumber, const QString &mac, const VornNetParam &param);
    bool setActivationState(const QString &serialNumber, const QString &mac, quint8 value);
    bool setCloudStatus(const QString &serialNumber, const QString &mac, quint8 value);
    quint8 cloudStatus(const QString &serialNumber, const QString &mac);

    int indexOf(const QString &serialNumber, const QString &mac);
    bool containsMac(const QString &mac);
    int count();
    void clear();

    // For callers that combine several steps (test-then-insert on arrival).
    void lock();
    void unlock();

private:
    static QByteArray keyOf(const VornDeviceInfo &info);
    static bool keyOf(const QString &serialNumber, const QString &mac, QByteArray &key);
    int find(const QByteArray &key) const;
    // Room for as many devices as a session learns by default (the discovery library's device
    // limit), made at once: an index that grows rehashes every key, and that held up the arrival
    // that made it grow by 15-20 ms at 32,768 devices. It costs a few hundred KB.
    static constexpr int kReservedDevices = 65536;
    void reserveIndexes();
    void removeAt(int position);

    QRecursiveMutex m_mutex;
    // In blocks: a list of tens of thousands of records grows without copying itself, which would
    // hold up the arrival that makes it grow.
    std::deque<VornDeviceInfo> m_devices;
    // Indexes kept in step with m_devices, so that neither a lookup nor a removal walks the list.
    // Each entry has a sequence number, increasing in list order; a key maps to the sequence
    // numbers of its entries in order, and a position is found by binary search.
    QList<quint64> m_sequence;
    quint64 m_nextSequence = 0;
    QHash<QByteArray, QList<quint64>> m_keys;
    QHash<QByteArray, int> m_macs;
};
