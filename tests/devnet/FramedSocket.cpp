/*
 * Wraps a TCP descriptor to send and read whole length-prefixed frames of the device wire format,
 * closing it on destruction. The constructor sets three-second send and receive time-outs, so a
 * silent peer makes send or receive return false instead of blocking. connectTo gives back a
 * closed socket when it cannot connect, and every later call on that socket fails.
 */
#include "FramedSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace devnettest {

using devnetwire::Bytes;
using devnetwire::Frame;
using devnetwire::Type;

namespace {

constexpr int kWaitMs = 3000;

bool sendAll(int fd, const Bytes &bytes)
{
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        // A result of 0 or below, a time-out included, abandons the whole frame.
        if (n <= 0)
            return false;
        sent += size_t(n);
    }
    return true;
}

bool receiveAll(int fd, uint8_t *data, size_t size)
{
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::recv(fd, data + got, size - got, 0);
        if (n <= 0)
            return false;
        got += size_t(n);
    }
    return true;
}

sockaddr_in loopbackAddress(const char *address, uint16_t port)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    inet_pton(AF_INET, address, &to.sin_addr);
    return to;
}

} // namespace

FramedSocket::FramedSocket(int fd)
    : m_fd(fd)
{
    if (m_fd < 0)
        return;
    // kWaitMs / 1000 gives 3 s, with a zero microsecond part.
    timeval wait{kWaitMs / 1000, 0};
    ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
}

FramedSocket::~FramedSocket()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

FramedSocket FramedSocket::connectTo(const char *address, uint16_t port)
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in to = loopbackAddress(address, port);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr *>(&to), sizeof to) != 0) {
        ::close(fd);
        fd = -1;
    }
    // There is no copy or move constructor, so this return relies on C++17 guaranteed elision.
    return FramedSocket(fd);
}

bool FramedSocket::send(Type type, const Bytes &payload)
{
    return m_fd >= 0 && sendAll(m_fd, devnetwire::encodeFrame(type, payload));
}

bool FramedSocket::receive(Frame &frame)
{
    Bytes data(4);
    if (m_fd < 0 || !receiveAll(m_fd, data.data(), 4))
        return false;
    const uint32_t length = devnetwire::getU32(data.data());
    // The length comes from the peer, so it is checked against kMaxFrame before the buffer is
    // resized to 4 + length.
    if (length < 1 || length > devnetwire::kMaxFrame)
        return false;
    data.resize(4 + length);
    return receiveAll(m_fd, data.data() + 4, length) && devnetwire::decodeFrame(data.data(), data.size(), frame);
}

} // namespace devnettest
