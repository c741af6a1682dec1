/*
 * Implements the C entry points of a device SDK over TCP. Login runs a password key exchange to
 * get a session handle, GetConfig sends one request and reads one reply per call, and Logout ends
 * the session. DEVNET_Init must succeed before Login or GetConfig; every entry point reports its
 * outcome through a per-thread last-error code. Sessions live in a handle-keyed table behind
 * g_sessionsMutex, and each connection's io mutex keeps a request paired with its reply. Every
 * send or receive gets its own deadline from the current timeout, and connections can be limited
 * to loopback by an environment variable.
 */
#include "DevNetSDK.h"

#include "DevNetWire.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace {

using devnetwire::Bytes;
using devnetwire::Frame;
using devnetwire::Type;

// Per thread, so concurrent callers each read the error of their own last call.
thread_local uint32_t t_lastError = DEVNET_NOERROR;
std::atomic<bool> g_initialized{false};
std::atomic<uint32_t> g_timeoutMs{5000};

struct Session {
    int fd = -1;
    std::mutex io; // one request at a time on a connection
};

std::mutex g_sessionsMutex;
// Sessions are heap-allocated and owned by this table from DEVNET_Login until DEVNET_Logout
// removes and deletes them.
std::map<int32_t, Session *> g_sessions;
int32_t g_nextHandle = 0;

// Returns false so call sites can record the error and fail in one statement; in int-returning
// functions that false becomes 0.
bool fail(uint32_t error)
{
    t_lastError = error;
    return false;
}

// The session of a handle, taken out of the table when remove is set; null for an unknown handle.
Session *findSession(int32_t handle, bool remove)
{
    std::lock_guard<std::mutex> lock(g_sessionsMutex);
    const auto it = g_sessions.find(handle);
    if (it == g_sessions.end())
        return nullptr;
    Session *session = it->second;
    if (remove)
        g_sessions.erase(it);
    return session;
}

bool isLoopback(in_addr_t address)
{
    // Host byte order puts the first dotted octet in the top byte, so any 127.x.y.z address
    // passes.
    return (ntohl(address) >> 24) == 127;
}

// With only loopback discovery targets the tool is talking to a lab: it must not reach further.
bool loopbackOnly()
{
    const char *targets = std::getenv("VORN_DISCOVERY_TARGETS");
    if (!targets || !*targets)
        return false;
    std::string list(targets);
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string::npos)
            end = list.size();
        std::string item = list.substr(start, end - start);
        const size_t colon = item.rfind(':');
        if (colon != std::string::npos)
            item.resize(colon);
        in_addr address{};
        // Empty items, such as the one after a trailing comma, are skipped rather than refused.
        if (!item.empty() && (inet_pton(AF_INET, item.c_str(), &address) != 1 || !isLoopback(address.s_addr)))
            return false;
        start = end + 1;
    }
    return true;
}

int64_t msLeft(std::chrono::steady_clock::time_point deadline)
{
    // Negative once the deadline has passed.
    return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
}

bool waitFor(int fd, short events, std::chrono::steady_clock::time_point deadline)
{
    // Each loop recomputes the remaining time, so a signal that interrupts poll does not extend
    // the wait. A ready socket, including one reporting an error or hangup, returns true and
    // leaves the error for the next send or recv to report.
    for (;;) {
        const int64_t left = msLeft(deadline);
        if (left <= 0)
            return false;
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, int(left));
        if (n > 0)
            return true;
        if (n < 0 && errno != EINTR)
            return false;
    }
}

std::chrono::steady_clock::time_point deadlineFromNow()
{
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(g_timeoutMs.load());
}

bool sendAll(int fd, const Bytes &bytes)
{
    // One deadline covers the whole buffer, not each partial send.
    const auto deadline = deadlineFromNow();
    size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error instead of a SIGPIPE.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += size_t(n);
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            if (!waitFor(fd, POLLOUT, deadline))
                return fail(DEVNET_NETWORK_SEND_ERROR);
            continue;
        }
        return fail(DEVNET_NETWORK_SEND_ERROR);
    }
    return true;
}

bool sendFrame(int fd, Type type, const Bytes &payload)
{
    const Bytes frame = devnetwire::encodeFrame(type, payload);
    // An empty encoding means the payload is too large to frame, so nothing is sent.
    return !frame.empty() && sendAll(fd, frame);
}

bool receiveExactly(int fd, uint8_t *data, size_t size, std::chrono::steady_clock::time_point deadline)
{
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::recv(fd, data + got, size - got, 0);
        if (n > 0) {
            got += size_t(n);
            continue;
        }
        // recv returning 0 means the peer closed before the requested bytes arrived.
        if (n == 0)
            return fail(DEVNET_NETWORK_RECV_ERROR);
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
            if (!waitFor(fd, POLLIN, deadline))
                return fail(DEVNET_NETWORK_RECV_TIMEOUT);
            continue;
        }
        return fail(DEVNET_NETWORK_RECV_ERROR);
    }
    return true;
}

bool receiveAnyFrame(int fd, Frame &frame)
{
    // The length prefix and the body share this deadline, so the whole frame must arrive within
    // one timeout.
    const auto deadline = deadlineFromNow();
    Bytes data(4);
    if (!receiveExactly(fd, data.data(), 4, deadline))
        return false;
    // The prefix counts the type byte plus the payload, so it is at least 1. For example, 5 means
    // a type and a 4-byte payload, for 9 bytes in all.
    const uint32_t length = devnetwire::getU32(data.data());
    if (length < 1 || length > devnetwire::kMaxFrame)
        return fail(DEVNET_NETWORK_ERRORDATA);
    // Sized to exactly one frame, because decodeFrame refuses any trailing bytes.
    data.resize(4 + length);
    if (!receiveExactly(fd, data.data() + 4, length, deadline))
        return false;
    if (!devnetwire::decodeFrame(data.data(), data.size(), frame))
        return fail(DEVNET_NETWORK_ERRORDATA);
    return true;
}

bool receiveFrame(int fd, Type expected, Frame &frame)
{
    if (!receiveAnyFrame(fd, frame))
        return false;
    return frame.type == expected || fail(DEVNET_NETWORK_ERRORDATA);
}

int connectTo(const char *address, uint16_t port)
{
    in_addr ip{};
    // Only dotted IPv4 is accepted, and port 0 is refused.
    if (!address || inet_pton(AF_INET, address, &ip) != 1 || port == 0) {
        fail(DEVNET_PARAMETER_ERROR);
        return -1;
    }
    if (loopbackOnly() && !isLoopback(ip.s_addr)) {
        fail(DEVNET_NETWORK_FAIL_CONNECT);
        return -1;
    }
    // Non-blocking, so the connect below can be bounded by the timeout.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        fail(DEVNET_NETWORK_FAIL_CONNECT);
        return -1;
    }
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr = ip;
    int rc = ::connect(fd, reinterpret_cast<sockaddr *>(&to), sizeof to);
    // A loopback connect can finish at once with rc 0 and skips this wait. If the wait times out,
    // error stays ETIMEDOUT and the connect counts as failed.
    if (rc < 0 && errno == EINPROGRESS) {
        int error = ETIMEDOUT;
        socklen_t length = sizeof error;
        if (waitFor(fd, POLLOUT, deadlineFromNow()))
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
        rc = error == 0 ? 0 : -1;
    }
    if (rc < 0) {
        ::close(fd);
        fail(DEVNET_NETWORK_FAIL_CONNECT);
        return -1;
    }
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

// The device answers a locked account (or any refusal) with a LOGIN_RESULT in place of the next step.
bool receiveStep(int fd, Type expected, Frame &frame)
{
    if (!receiveAnyFrame(fd, frame))
        return false;
    if (frame.type == expected)
        return true;
    if (frame.type != Type::LoginResult || frame.payload.size() != 4)
        return fail(DEVNET_NETWORK_ERRORDATA);
    const uint32_t error = devnetwire::getU32(frame.payload.data());
    // A zero code in place of the awaited step is not success, so it is reported as bad data.
    return fail(error == DEVNET_NOERROR ? uint32_t(DEVNET_NETWORK_ERRORDATA) : error);
}

// Key exchange on the password (PROTOCOL.md): the device confirms the shared key first; the client
// sends its own confirmation, the only thing a password guess could be checked against, only to a
// device that has proved it knows the password.
bool login(int fd, const std::string &user, const std::string &password, DEVNET_DEVICEINFO *info)
{
    devnetwire::LoginContext context;
    // A fresh nonce per login enters the context, so the generator and session key differ on every
    // attempt.
    context.clientNonce = devnetwire::randomNonce();
    context.user = user;
    Frame frame;
    if (!sendFrame(fd, Type::Hello, devnetwire::helloPayload(context)) || !receiveStep(fd, Type::Challenge, frame))
        return false;
    devnetwire::Point deviceShare;
    // This fills the server nonce and serial into the context, which makeKeyShare needs because
    // the generator hashes the whole context.
    if (!devnetwire::parseChallenge(frame.payload, context, deviceShare))
        return fail(DEVNET_NETWORK_ERRORDATA);

    devnetwire::KeyShare own;
    devnetwire::Confirmations expected;
    if (!devnetwire::makeKeyShare(password, context, own))
        return fail(DEVNET_PARAMETER_ERROR);
    // The client share comes first and the device share second; the device must use the same order
    // or the confirmations will not match.
    if (!devnetwire::confirmations(own, deviceShare, own.share, deviceShare, context, expected))
        return fail(DEVNET_NETWORK_ERRORDATA);
    if (!sendFrame(fd, Type::Share, Bytes(own.share.begin(), own.share.end()))
        || !receiveStep(fd, Type::DeviceConfirm, frame))
        return false;
    devnetwire::Mac deviceConfirm;
    if (!devnetwire::payload32(frame, Type::DeviceConfirm, deviceConfirm))
        return fail(DEVNET_NETWORK_ERRORDATA);
    // A wrong password and a device that does not know the password look the same from here.
    if (!devnetwire::equalMacs(deviceConfirm, expected.device))
        return fail(DEVNET_PASSWORD_ERROR);
    // The client confirmation goes out only after the device's confirmation has matched.
    if (!sendFrame(fd, Type::ClientConfirm, Bytes(expected.client.begin(), expected.client.end()))
        || !receiveFrame(fd, Type::LoginResult, frame))
        return false;
    if (frame.payload.size() != 4)
        return fail(DEVNET_NETWORK_ERRORDATA);
    const uint32_t error = devnetwire::getU32(frame.payload.data());
    if (error != DEVNET_NOERROR)
        return fail(error);
    if (info)
        std::memcpy(info->serialNumber, context.serial.data(), sizeof(info->serialNumber));
    return true;
}

} // namespace

extern "C" {

int DEVNET_Init(void)
{
    if (!devnetwire::initialize())
        return 0;
    // Reset so the calling thread starts with no stale error.
    g_initialized = true;
    t_lastError = DEVNET_NOERROR;
    return 1;
}

void DEVNET_SetTimeout(uint32_t milliseconds)
{
    // Zero becomes 1 ms, so deadlines always lie in the future when set.
    g_timeoutMs = milliseconds == 0 ? 1 : milliseconds;
}

int32_t DEVNET_Login(const char *address, uint16_t port, const char *userName, const char *password,
                     DEVNET_DEVICEINFO *deviceInfo)
{
    if (!g_initialized)
        return fail(DEVNET_NOINIT), -1;
    if (!userName || !password)
        return fail(DEVNET_PARAMETER_ERROR), -1;
    const std::string user(userName);
    // helloPayload stores the name length in one byte and parseHello refuses 0 or more than
    // kMaxUserName, so such names are rejected before connecting.
    if (user.empty() || user.size() > devnetwire::kMaxUserName)
        return fail(DEVNET_PASSWORD_ERROR), -1;
    const int fd = connectTo(address, port);
    if (fd < 0)
        return -1;
    // Connect and login run without the table lock, so parallel logins do not wait on each other.
    if (!login(fd, user, password, deviceInfo)) {
        ::close(fd);
        return -1;
    }
    std::lock_guard<std::mutex> lock(g_sessionsMutex);
    const int32_t handle = g_nextHandle;
    // Handles wrap back to 0 after INT32_MAX.
    g_nextHandle = g_nextHandle == INT32_MAX ? 0 : g_nextHandle + 1;
    auto *session = new Session;
    session->fd = fd;
    g_sessions[handle] = session;
    t_lastError = DEVNET_NOERROR;
    return handle;
}

uint32_t DEVNET_GetLastError(void)
{
    return t_lastError;
}

int DEVNET_GetConfig(int32_t handle, uint32_t command, int32_t channel, void *buffer, uint32_t size,
                     uint32_t *returned)
{
    if (!g_initialized)
        return fail(DEVNET_NOINIT);
    if (!buffer && size > 0)
        return fail(DEVNET_PARAMETER_ERROR);
    Session *session = findSession(handle, false);
    if (!session)
        return fail(DEVNET_ILLEGAL_USER_ID);
    // Holding io for the whole exchange keeps another thread's request on this connection from
    // taking this reply.
    std::lock_guard<std::mutex> io(session->io);
    Bytes request;
    // The request is command, channel and buffer size, each a little-endian u32.
    devnetwire::putU32(request, command);
    devnetwire::putU32(request, uint32_t(channel));
    devnetwire::putU32(request, size);
    Frame frame;
    if (!sendFrame(session->fd, Type::GetConfig, request) || !receiveFrame(session->fd, Type::Config, frame))
        return 0;
    if (frame.payload.size() < 8)
        return fail(DEVNET_NETWORK_ERRORDATA);
    const uint32_t error = devnetwire::getU32(frame.payload.data());
    const uint32_t length = devnetwire::getU32(frame.payload.data() + 4);
    // The device's error code is checked before the reported length is compared with the payload.
    if (error != DEVNET_NOERROR)
        return fail(error);
    if (length != frame.payload.size() - 8)
        return fail(DEVNET_NETWORK_ERRORDATA);
    // For example, an answer of 8 + 100 bytes with size 64 fails here, and neither buffer nor
    // returned is written. A null buffer with size 0 accepts only an empty answer.
    if (length > size)
        return fail(DEVNET_INSUFFICIENT_BUFFER);
    if (length > 0)
        std::memcpy(buffer, frame.payload.data() + 8, length);
    if (returned)
        *returned = length;
    t_lastError = DEVNET_NOERROR;
    return 1;
}

int DEVNET_Logout(int32_t handle)
{
    // Taken out of the table first, so new lookups of this handle fail at once.
    Session *session = findSession(handle, true);
    if (!session)
        return fail(DEVNET_ILLEGAL_USER_ID);
    {
        // Taking io waits for a request already holding this connection.
        std::lock_guard<std::mutex> io(session->io);
        // Best effort: the connection is closed whatever the send returns.
        sendFrame(session->fd, Type::Logout, {});
        ::close(session->fd);
    }
    delete session;
    t_lastError = DEVNET_NOERROR;
    return 1;
}

} // extern "C"
