/*
 * A fake device for one login over loopback. listen binds a kernel-chosen port and starts a thread
 * that accepts one client within three seconds and answers its frames until the connection ends.
 * Each received frame is stored, and the session context updated, under one mutex; framesReceived
 * (after joining the thread) and context take the same mutex. The reply to Hello depends on the
 * Answer mode, and only Guess mode carries a login through Share to a confirmation check.
 */
#include "ImpostorDevice.h"

#include "FramedSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace devnettest {

using devnetwire::Bytes;
using devnetwire::Frame;
using devnetwire::Type;

namespace {

constexpr int kAcceptWaitMs = 3000;

} // namespace

ImpostorDevice::ImpostorDevice(Answer answer, std::string guess)
    : m_answer(answer)
    , m_guess(std::move(guess))
{
    const char serial[] = "FAKE-DEVICE-0001";
    std::memcpy(m_context.serial.data(), serial, sizeof serial - 1);
}

ImpostorDevice::~ImpostorDevice()
{
    if (m_thread.joinable())
        m_thread.join();
    if (m_listener >= 0)
        ::close(m_listener);
}

bool ImpostorDevice::listen(const char *address)
{
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays 0, so bind lets the kernel pick a free one, which getsockname reads back.
    sockaddr_in at{};
    at.sin_family = AF_INET;
    inet_pton(AF_INET, address, &at.sin_addr);
    socklen_t size = sizeof at;
    sockaddr_in bound{};
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<const sockaddr *>(&at), sizeof at) != 0
        || ::listen(m_listener, 1) != 0 || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&bound), &size) != 0)
        return false;
    m_port = ntohs(bound.sin_port);
    // The thread starts after m_port is known, and the destructor joins it before closing the
    // listener.
    m_thread = std::thread([this] { serve(); });
    return true;
}

std::vector<Frame> ImpostorDevice::framesReceived()
{
    if (m_thread.joinable())
        m_thread.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames;
}

devnetwire::LoginContext ImpostorDevice::context()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_context;
}

void ImpostorDevice::serve()
{
    pollfd p{m_listener, POLLIN, 0};
    if (::poll(&p, 1, kAcceptWaitMs) != 1)
        return;
    // A failed accept4 yields -1, a closed socket whose first receive fails and ends the thread.
    FramedSocket client(::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC));
    answerLogin(client);
}

void ImpostorDevice::answerLogin(FramedSocket &client)
{
    // These are kept across frames: Share needs the key share made at Hello, and ClientConfirm
    // needs the values made at Share.
    devnetwire::KeyShare own;
    devnetwire::Confirmations expected;
    Frame frame;
    while (client.receive(frame)) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_frames.push_back(frame);
        switch (frame.type) {
        case Type::Hello:
            // Any version: the earlier protocol's HELLO has the same layout.
            if (!devnetwire::parseHello(frame.payload, m_context))
                return;
            m_context.serverNonce = devnetwire::randomNonce();
            // FormerLogin sends only the server nonce; NeutralShare sends a challenge whose share
            // is a value-initialized Point.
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
            // Any mode other than Guess, or a Share payload that payload32 rejects, is answered
            // with result 1, a refusal.
            if (m_answer != Answer::Guess || !devnetwire::payload32(frame, Type::Share, share)) {
                Bytes refused;
                devnetwire::putU32(refused, 1);
                client.send(Type::LoginResult, refused);
                break;
            }
            devnetwire::confirmations(own, share, share, own.share, m_context, expected);
            client.send(Type::DeviceConfirm, Bytes(expected.device.begin(), expected.device.end()));
            break;
        }
        case Type::ClientConfirm: {
            devnetwire::Mac confirm{};
            // A missing or malformed confirmation counts as wrong; only a matching one gives
            // result 0.
            const bool right = devnetwire::payload32(frame, Type::ClientConfirm, confirm)
                && devnetwire::equalMacs(confirm, expected.client);
            Bytes result;
            devnetwire::putU32(result, right ? 0 : 1);
            client.send(Type::LoginResult, result);
            break;
        }
        default:
            break;
        }
    }
}

} // namespace devnettest
