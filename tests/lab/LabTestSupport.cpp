/*
 * Reads fields out of fixed-size device records, collects records the discovery library delivers
 * through its callback, runs one library session, and relays UDP between a client and the lab on
 * loopback. RecordCollector::callback appends a copy of each record under a mutex, and all(),
 * count() and of() read the list under the same mutex. DiscoverySession owns a collector and hands
 * its address to the library as callback context; its destructor stops the library before the
 * member collector is destroyed. UdpRelay binds a kernel-chosen loopback port and runs a receive
 * thread until its wake pipe is written. The relay thread and the test thread share the client
 * port, the held commands and the datagram log.
 */
#include "LabTestSupport.h"

#include "ToolTargets.h"
#include "VornSDK.h"

#include <QMutexLocker>
#include <QtGlobal>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace labtest {

// Reads a native-endian 32-bit value at byte 272 of the record, through memcpy so an unaligned
// offset is harmless; the record must be at least 276 bytes long, since nothing here checks its
// size.
int32_t recordEvent(const QByteArray &record)
{
    int32_t event = 0;
    std::memcpy(&event, record.constData() + 272, sizeof event);
    return event;
}

// Takes its argument by value so the caller's record is untouched, and returns a record too short
// to hold the fingerprint unchanged. It zeros the unverified byte and the fingerprint so a
// delivered record can be compared byte for byte with what the device sent.
QByteArray withoutLibraryMarks(QByteArray delivered)
{
    if (delivered.size() >= VORN_RECORD_KEY_FINGERPRINT + VORN_KEY_FINGERPRINT_SIZE) {
        delivered[VORN_RECORD_UNVERIFIED] = 0;
        std::memset(delivered.data() + VORN_RECORD_KEY_FINGERPRINT, 0, VORN_KEY_FINGERPRINT_SIZE);
    }
    return delivered;
}

// Reads a fixed-width NUL-padded text field: mid() clips at the record's end and the text stops at
// the first NUL, so a width-48 field holding "ABC" then zeros gives "ABC", while a field with no
// NUL comes back at its full width.
QByteArray recordText(const QByteArray &record, int offset, int width)
{
    QByteArray field = record.mid(offset, width);
    const int nul = field.indexOf('\0');
    return nul >= 0 ? field.left(nul) : field;
}

// Gets a plain function pointer call with the collector as context; the record pointer carries no
// length, so exactly VORN_DEVICE_RECORD_SIZE bytes are copied, under the lock because reads may
// happen on another thread.
void RecordCollector::callback(const void *record, void *self)
{
    auto *collector = static_cast<RecordCollector *>(self);
    QMutexLocker lock(&collector->m_mutex);
    collector->m_records.append(QByteArray(static_cast<const char *>(record), VORN_DEVICE_RECORD_SIZE));
}

// Returns a copy taken under the lock, so the caller can iterate over it while the callback keeps
// appending.
QList<QByteArray> RecordCollector::all() const
{
    QMutexLocker lock(&m_mutex);
    return m_records;
}

int RecordCollector::count() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_records.size());
}

// Counts records whose event field equals event; unlike of(), an event of 0 here matches only
// records whose event is 0.
int RecordCollector::count(int32_t event) const
{
    QMutexLocker lock(&m_mutex);
    int n = 0;
    for (const QByteArray &r : m_records)
        n += recordEvent(r) == event ? 1 : 0;
    return n;
}

QList<QByteArray> RecordCollector::of(const QByteArray &serial, int32_t event) const
{
    QMutexLocker lock(&m_mutex);
    QList<QByteArray> found;
    for (const QByteArray &r : m_records) {
        if (recordSerial(r) == serial && (event == 0 || recordEvent(r) == event))
            found.append(r);
    }
    return found;
}

void RecordCollector::clear()
{
    QMutexLocker lock(&m_mutex);
    m_records.clear();
}

// Starts the library with this session's collector as the callback context; started() reports
// whether VORN_Start_V40 returned 1 or more.
DiscoverySession::DiscoverySession(quint16 port, int filterRule)
{
    // Set before every start: without it the library would ask the network's multicast group.
    vornlab::pointToolAt(port);
    VORN_SetDeviceFilterRule(filterRule, 0, 0);
    m_started = VORN_Start_V40(&RecordCollector::callback, 1, &m_records) >= 1;
}

// Stops the library only if it started, so no callback reaches m_records after it is destroyed;
// the filter rule goes back to 0 either way, so the next session does not inherit it.
DiscoverySession::~DiscoverySession()
{
    if (m_started)
        VORN_Stop();
    VORN_SetDeviceFilterRule(0, 0, 0);
}

UdpRelay::UdpRelay(quint16 labPort) : m_labPort(labPort)
{
    // Binding with port 0 lets the kernel pick a free loopback port, which getsockname reads into
    // m_port for tests to give the client. The receive buffer is raised to 8 MiB, and the thread
    // starts last because run() needs both the socket and the wake pipe.
    m_socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    int size = 8 * 1024 * 1024;
    ::setsockopt(m_socket, SOL_SOCKET, SO_RCVBUFFORCE, &size, sizeof size);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(m_socket, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0)
        qFatal("relay: cannot bind");
    socklen_t len = sizeof local;
    ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&local), &len);
    m_port = ntohs(local.sin_port);
    if (::pipe(m_wake) != 0)
        qFatal("relay: no pipe");
    m_thread = std::thread([this] { run(); });
}

UdpRelay::~UdpRelay()
{
    // Writing one byte to the pipe wakes poll() in run(), which then returns; the descriptors are
    // closed only after join(), so the thread never uses a closed socket.
    const char stop = 1;
    [[maybe_unused]] ssize_t n = ::write(m_wake[1], &stop, 1);
    m_thread.join();
    ::close(m_socket);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
}

QList<QByteArray> UdpRelay::datagrams() const
{
    QMutexLocker lock(&m_mutex);
    return m_datagrams;
}

void UdpRelay::sendToClient(const QByteArray &bytes)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(quint16(m_clientPort.load()));
    ::sendto(m_socket, bytes.constData(), size_t(bytes.size()), 0, reinterpret_cast<sockaddr *>(&to), sizeof to);
}

int UdpRelay::heldCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_held.size();
}

// Swaps the held list out under the lock and sends outside it, so run() can keep appending
// meanwhile. The datagrams go to the lab in the order they were held, and commands held after the
// swap wait for a later call.
void UdpRelay::releaseHeld()
{
    QList<QByteArray> held;
    {
        QMutexLocker lock(&m_mutex);
        held.swap(m_held);
    }
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(m_labPort);
    for (const QByteArray &datagram : held)
        ::sendto(m_socket, datagram.constData(), size_t(datagram.size()), 0, reinterpret_cast<sockaddr *>(&to),
                 sizeof to);
}

// Polls the wake pipe and the socket with no timeout and checks the pipe first, so a stop request
// ends the loop even while datagrams are waiting. Every datagram received is logged. A datagram
// longer than 5 bytes with byte 5 equal to 4 counts as a command, and while holding is on such
// commands from the client are kept rather than forwarded.
void UdpRelay::run()
{
    // 70000 bytes is more than any UDP payload over IPv4 (65507 at most), so recvfrom never
    // truncates a datagram.
    QByteArray buffer(70000, '\0');
    for (;;) {
        pollfd fds[2] = {{m_wake[0], POLLIN, 0}, {m_socket, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0)
            continue;
        if (fds[0].revents & POLLIN)
            return;
        sockaddr_in from{};
        socklen_t len = sizeof from;
        const ssize_t n = ::recvfrom(m_socket, buffer.data(), size_t(buffer.size()), 0,
                                     reinterpret_cast<sockaddr *>(&from), &len);
        if (n < 0)
            continue;
        const QByteArray datagram = buffer.left(int(n));
        // The source is told apart by port alone, since every endpoint is on 127.0.0.1.
        const bool fromLab = ntohs(from.sin_port) == m_labPort;
        const bool isCommand = datagram.size() > 5 && datagram.at(5) == 4;
        {
            QMutexLocker lock(&m_mutex);
            m_datagrams.append(datagram);
            if (!fromLab && isCommand && m_holding) {
                m_clientPort = ntohs(from.sin_port);
                m_held.append(datagram);
                continue;
            }
        }
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fromLab) {
            // A lab datagram that arrives before any client has sent anything has nowhere to go
            // and is dropped.
            if (!m_clientPort)
                continue;
            to.sin_port = htons(quint16(m_clientPort.load()));
        } else {
            // Any datagram not from the lab's port makes its sender the client, so a later sender
            // replaces the earlier one.
            m_clientPort = ntohs(from.sin_port);
            to.sin_port = htons(m_labPort);
        }
        ::sendto(m_socket, datagram.constData(), size_t(datagram.size()), 0,
                 reinterpret_cast<sockaddr *>(&to), sizeof to);
    }
}

// Returns false if getifaddrs fails or any entry lacks IFF_LOOPBACK; otherwise at least one
// loopback entry must be both up and multicast-capable.
bool privateLoopbackOnly()
{
    ifaddrs *list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    bool onlyLoopback = true, loopbackMulticast = false;
    for (ifaddrs *i = list; i; i = i->ifa_next) {
        if (!(i->ifa_flags & IFF_LOOPBACK))
            onlyLoopback = false;
        else if ((i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_MULTICAST))
            loopbackMulticast = true;
    }
    freeifaddrs(list);
    return onlyLoopback && loopbackMulticast;
}

} // namespace labtest
