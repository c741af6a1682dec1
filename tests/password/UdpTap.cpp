/*
 * Relays UDP datagrams on loopback between a client socket that the discovery library sends to and
 * an upstream socket connected to the lab's port, and keeps a copy of each datagram in both
 * directions. start() binds both sockets, reads back the client's kernel-chosen port and starts
 * run() on a worker thread. run() polls until the destructor sets m_stop, and the destructor joins
 * the thread before closing the sockets. datagrams(), clear() and saw() read the shared list under
 * m_mutex while the worker appends to it.
 */
#include "UdpTap.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

sockaddr_in loopback(quint16 port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

} // namespace

UdpTap::~UdpTap()
{
    // Set before the join: run() rechecks m_stop at least every 50 ms (its poll timeout), so the
    // join waits about that long at most.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_client >= 0)
        ::close(m_client);
    if (m_upstream >= 0)
        ::close(m_upstream);
}

bool UdpTap::start(quint16 labPort)
{
    m_client = ::socket(AF_INET, SOCK_DGRAM, 0);
    m_upstream = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in any = loopback(0);
    sockaddr_in lab = loopback(labPort);
    // Both sockets bind to a free loopback port. Connecting the upstream socket fixes its peer to
    // the lab, so plain send/recv work on it and the kernel drops datagrams from any other source.
    if (m_client < 0 || m_upstream < 0 || ::bind(m_client, reinterpret_cast<sockaddr *>(&any), sizeof any) != 0
        || ::bind(m_upstream, reinterpret_cast<sockaddr *>(&any), sizeof any) != 0
        || ::connect(m_upstream, reinterpret_cast<sockaddr *>(&lab), sizeof lab) != 0)
        return false;
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    ::getsockname(m_client, reinterpret_cast<sockaddr *>(&bound), &length);
    // The client's port was chosen by the kernel; getsockname reads it back so port() can tell the
    // library where to send.
    m_port = ntohs(bound.sin_port);
    m_thread = std::thread([this] { run(); });
    return true;
}

void UdpTap::run()
{
    sockaddr_in library{};
    bool knowLibrary = false;
    // 64 KiB holds any UDP payload, so no datagram is cut short on receive.
    QByteArray buffer(65536, '\0');
    while (!m_stop) {
        pollfd fds[2] = {{m_client, POLLIN, 0}, {m_upstream, POLLIN, 0}};
        // A timeout or error just loops again, which is where m_stop is rechecked.
        if (::poll(fds, 2, 50) <= 0)
            continue;
        if (fds[0].revents & POLLIN) {
            sockaddr_in from{};
            socklen_t length = sizeof from;
            const ssize_t n = ::recvfrom(m_client, buffer.data(), size_t(buffer.size()), 0,
                                         reinterpret_cast<sockaddr *>(&from), &length);
            if (n > 0) {
                // Replies go to whoever sent last; the address is kept only after a datagram was
                // actually read.
                library = from;
                knowLibrary = true;
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_datagrams.append(buffer.left(int(n)));
                }
                ::send(m_upstream, buffer.constData(), size_t(n), 0);
            }
        }
        if (fds[1].revents & POLLIN) {
            const ssize_t n = ::recv(m_upstream, buffer.data(), size_t(buffer.size()), 0);
            // A reply that comes before any library datagram has nowhere to go: it is neither
            // forwarded nor recorded.
            if (n > 0 && knowLibrary) {
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_datagrams.append(buffer.left(int(n)));
                }
                ::sendto(m_client, buffer.constData(), size_t(n), 0, reinterpret_cast<sockaddr *>(&library),
                         sizeof library);
            }
        }
    }
}

QVector<QByteArray> UdpTap::datagrams() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Returns a copy, so callers can look through it without holding the lock while the worker
    // keeps appending.
    return m_datagrams;
}

void UdpTap::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_datagrams.clear();
}

bool UdpTap::saw(const QByteArray &bytes) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const QByteArray &datagram : m_datagrams) {
        if (datagram.contains(bytes))
            return true;
    }
    return false;
}
