#pragma once
// Shared by the end-to-end tests of the discovery library against the lab: a thread-safe record
// collector for the library's callback, a session that starts and stops the library pointed at a
// lab, and a UDP relay that sits between them and keeps every datagram.

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QVector>

#include <atomic>
#include <cstdint>
#include <thread>

namespace labtest {

// True when loopback is the only interface there is and it carries multicast: a private network
// namespace (scripts/test.sh as root), where traffic to a multicast group cannot reach a real network.
bool privateLoopbackOnly();

int32_t recordEvent(const QByteArray &record);
QByteArray recordText(const QByteArray &record, int offset, int width);
inline QByteArray recordSerial(const QByteArray &record) { return recordText(record, 12, 48); }
// A delivered record as its device sent it: without the marks the library adds (unverified, the
// key's fingerprint).
QByteArray withoutLibraryMarks(QByteArray delivered);

class RecordCollector
{
public:
    static void callback(const void *record, void *self);

    QList<QByteArray> all() const;
    int count() const;
    int count(int32_t event) const;
    // Records of one device (by serial number), optionally of one event only (0 = any).
    QList<QByteArray> of(const QByteArray &serial, int32_t event = 0) const;
    void clear();

private:
    mutable QMutex m_mutex;
    QList<QByteArray> m_records;
};

// Starts the discovery library with its inquiries aimed at 127.0.0.1:port only, never the group.
class DiscoverySession
{
public:
    explicit DiscoverySession(quint16 port, int filterRule = 0);
    ~DiscoverySession();
    bool started() const { return m_started; }
    RecordCollector &records() { return m_records; }

private:
    RecordCollector m_records;
    bool m_started = false;
};

// Forwards between one client (the first endpoint that is not the lab) and the lab.
class UdpRelay
{
public:
    explicit UdpRelay(quint16 labPort);
    ~UdpRelay();
    quint16 port() const { return m_port; }
    quint16 clientPort() const { return quint16(m_clientPort.load()); }
    QList<QByteArray> datagrams() const;
    // Sends raw bytes to the client from the relay's own address (where the client expects devices).
    void sendToClient(const QByteArray &bytes);
    // While on, commands from the client are kept instead of forwarded, as by someone on the way
    // who receives them in the device's place; releaseHeld() sends them on to the lab.
    void setHoldingCommands(bool on) { m_holding = on; }
    int heldCount() const;
    void releaseHeld();

private:
    void run();

    int m_socket = -1;
    int m_wake[2] = {-1, -1};
    quint16 m_port = 0;
    quint16 m_labPort = 0;
    std::atomic<int> m_clientPort{0};
    std::atomic<bool> m_holding{false};
    QList<QByteArray> m_held;
    mutable QMutex m_mutex;
    QList<QByteArray> m_datagrams;
    std::thread m_thread;
};

} // namespace labtest
