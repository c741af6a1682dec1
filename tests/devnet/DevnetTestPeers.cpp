/*
 * Loopback peers for testing the device network login. Length-prefixed frames travel over blocking
 * TCP sockets, and every wait on them is capped at three seconds. ImpostorDevice binds a free port
 * and serves a single connection on its own thread. It answers each Hello, Share and ClientConfirm
 * frame as its Answer mode dictates and records every frame under a mutex, so the test thread may
 * call framesReceived and context while it runs. abandonLogin plays the client side only as far as
 * the device's confirmation and then drops the connection.
 */
#include "DevnetTestPeers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstring>

namespace devnettest {

using devnetwire::Bytes;
using devnetwire::Frame;
using devnetwire::Type;

namespace {

// Bounds the accept poll and, through SO_RCVTIMEO and SO_SNDTIMEO, every send and receive on a
// FramedSocket.
constexpr int kWaitMs = 3000;

bool sendAll(int fd, const Bytes &bytes)
{
    size_t sent = 0;
    while (sent < bytes.size()) {
        // send may write only part of the buffer, so the loop carries on from where it stopped;
        // MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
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
        // Zero means the peer closed; a negative result also covers the receive time-out.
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
    // The port is stored in network byte order; port 0 asks the kernel for any free port when
    // binding.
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
    // Integer division: 3000 ms becomes 3 s and 0 µs.
    timeval wait{kWaitMs / 1000, 0};
    ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
}

// The socket owns its descriptor, and copies are deleted, so exactly one object closes it.
FramedSocket::~FramedSocket()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// A failed socket or connect yields a closed FramedSocket, whose send and receive then return
// false. There is neither a copy nor a move constructor, so returning by value relies on C++17
// guaranteed copy elision.
FramedSocket FramedSocket::connectTo(const char *address, uint16_t port)
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in to = loopbackAddress(address, port);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr *>(&to), sizeof to) != 0) {
        ::close(fd);
        fd = -1;
    }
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
    // A frame is a 4-byte length followed by that many bytes; a length of zero or above kMaxFrame
    // is refused before the buffer grows.
    const uint32_t length = devnetwire::getU32(data.data());
    if (length < 1 || length > devnetwire::kMaxFrame)
        return false;
    data.resize(4 + length);
    // decodeFrame is given the whole frame, length prefix included.
    return receiveAll(m_fd, data.data() + 4, length) && devnetwire::decodeFrame(data.data(), data.size(), frame);
}

ImpostorDevice::ImpostorDevice(Answer answer, std::string guess)
    : m_answer(answer)
    , m_guess(std::move(guess))
{
    const char serial[] = "FAKE-DEVICE-0001";
    // The 16 characters are copied without the terminating NUL.
    std::memcpy(m_context.serial.data(), serial, sizeof serial - 1);
}

ImpostorDevice::~ImpostorDevice()
{
    // The thread is joined before the listener is closed, so serve never polls a closed
    // descriptor.
    if (m_thread.joinable())
        m_thread.join();
    if (m_listener >= 0)
        ::close(m_listener);
}

bool ImpostorDevice::listen(const char *address)
{
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in at = loopbackAddress(address, 0);
    socklen_t size = sizeof at;
    sockaddr_in bound{};
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<const sockaddr *>(&at), sizeof at) != 0
        || ::listen(m_listener, 1) != 0 || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&bound), &size) != 0)
        return false;
    m_port = ntohs(bound.sin_port);
    // The thread starts only once m_port is set, so a test can read the port and connect as soon
    // as listen returns.
    m_thread = std::thread([this] { serve(); });
    return true;
}

std::vector<Frame> ImpostorDevice::framesReceived()
{
    // Joining first makes m_frames complete: the thread ends when the client closes, a wait times
    // out or a frame fails to decode.
    if (m_thread.joinable())
        m_thread.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames;
}

devnetwire::LoginContext ImpostorDevice::context()
{
    // Locked because the serving thread writes the context while it answers Hello.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_context;
}

void ImpostorDevice::serve()
{
    pollfd p{m_listener, POLLIN, 0};
    // If no client arrives within kWaitMs, the thread ends without accepting.
    if (::poll(&p, 1, kWaitMs) != 1)
        return;
    // A failed accept4 gives -1, a closed socket whose first receive fails at once.
    FramedSocket client(::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC));
    answerLogin(client);
}

void ImpostorDevice::answerLogin(FramedSocket &client)
{
    // These outlive each frame: Share uses the key share made at Hello, and ClientConfirm uses the
    // confirmations made at Share.
    devnetwire::KeyShare own;
    devnetwire::Confirmations expected;
    Frame frame;
    while (client.receive(frame)) {
        // The lock also covers the reply, so context() never sees a half-updated context.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_frames.push_back(frame);
        const Bytes &p = frame.payload;
        switch (frame.type) {
        case Type::Hello:
            // The client nonce sits in bytes 1 to 32, byte 33 holds the user name's length, and
            // the name follows. For example, user "admin" needs 34 + 5 = 39 bytes; any other size
            // ends the session.
            if (p.size() < 34 || p.size() != 34 + size_t(p[33]))
                return;
            std::memcpy(m_context.clientNonce.data(), p.data() + 1, 32);
            m_context.user.assign(reinterpret_cast<const char *>(p.data() + 34), p[33]);
            m_context.serverNonce = devnetwire::randomNonce();
            if (m_answer == Answer::FormerLogin) {
                client.send(Type::Challenge, Bytes(m_context.serverNonce.begin(), m_context.serverNonce.end()));
            } else if (m_answer == Answer::NeutralShare) {
                client.send(Type::Challenge, devnetwire::challengePayload(m_context, devnetwire::Point{}));
            } else {
                devnetwire::makeKeyShare(m_guess, m_context, own);
                client.send(Type::Challenge, devnetwire::challengePayload(m_context, own.share));
            }
            break;
        case Type::Share: {
            devnetwire::Point share{};
            // Only Guess mode goes on from here. Any other mode, or a share of the wrong size,
            // gets result 1, the refusal; ClientConfirm uses 0 for success.
            if (m_answer != Answer::Guess || p.size() != share.size()) {
                Bytes refused;
                devnetwire::putU32(refused, 1);
                client.send(Type::LoginResult, refused);
                break;
            }
            std::memcpy(share.data(), p.data(), share.size());
            devnetwire::confirmations(own, share, share, own.share, m_context, expected);
            // The device half of the confirmations is sent now; the client half is kept for the
            // ClientConfirm check.
            client.send(Type::DeviceConfirm, Bytes(expected.device.begin(), expected.device.end()));
            break;
        }
        case Type::ClientConfirm: {
            devnetwire::Mac confirm{};
            // At most a Mac's worth of payload is copied, so a longer payload is cut short.
            std::memcpy(confirm.data(), p.data(), std::min(p.size(), confirm.size()));
            Bytes result;
            devnetwire::putU32(result, devnetwire::equalMacs(confirm, expected.client) ? 0 : 1);
            client.send(Type::LoginResult, result);
            break;
        }
        default:
            break;
        }
    }
}

bool abandonLogin(const char *address, uint16_t port, const std::string &user, const std::string &guess)
{
    FramedSocket device = FramedSocket::connectTo(address, port);
    devnetwire::LoginContext context;
    context.clientNonce = devnetwire::randomNonce();
    context.user = user;
    Frame frame;
    // The challenge must be exactly kChallengeSize bytes, or the attempt ends here.
    if (!device.send(Type::Hello, devnetwire::helloPayload(context)) || !device.receive(frame) || frame.type != Type::Challenge
        || frame.payload.size() != devnetwire::kChallengeSize)
        return false;
    // The server nonce takes the first 32 bytes and the device serial follows; nothing after the
    // serial is read.
    std::memcpy(context.serverNonce.data(), frame.payload.data(), 32);
    std::memcpy(context.serial.data(), frame.payload.data() + 32, context.serial.size());
    devnetwire::KeyShare own;
    if (!devnetwire::makeKeyShare(guess, context, own) || !device.send(Type::Share, Bytes(own.share.begin(), own.share.end())))
        return false;
    // No ClientConfirm is sent: the socket closes when device goes out of scope, and that is the
    // hang-up.
    return device.receive(frame) && frame.type == Type::DeviceConfirm;
}

} // namespace devnettest
