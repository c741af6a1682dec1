#pragma once
// Peers of the device network SDK that do not play by the rules, over loopback: a fake device that
// does not know the password (or guesses it), and a client that hangs up half-way through a login.
#include "DevNetWire.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace devnettest {

// Frames over a blocking TCP socket; every wait is bounded.
class FramedSocket
{
public:
    explicit FramedSocket(int fd = -1);
    ~FramedSocket();
    FramedSocket(const FramedSocket &) = delete;
    FramedSocket &operator=(const FramedSocket &) = delete;

    static FramedSocket connectTo(const char *address, uint16_t port);
    bool isOpen() const { return m_fd >= 0; }
    bool send(devnetwire::Type type, const devnetwire::Bytes &payload);
    // False on a closed connection, a time-out or bytes that are no frame.
    bool receive(devnetwire::Frame &frame);

private:
    int m_fd = -1;
};

// Listens on a loopback address for one login and answers it as told, recording every frame the
// client sends until the client closes.
class ImpostorDevice
{
public:
    enum class Answer {
        Guess,        // runs the key exchange with its guess of the password
        NeutralShare, // offers the neutral element as its share
        FormerLogin,  // answers with the challenge of the earlier protocol: a bare nonce
    };

    ImpostorDevice(Answer answer, std::string guess = {});
    ~ImpostorDevice();

    bool listen(const char *address);
    uint16_t port() const { return m_port; }
    // Waits for the client to close and returns what it sent.
    std::vector<devnetwire::Frame> framesReceived();
    // The session's nonces and user name as the client sent and the impostor chose them.
    devnetwire::LoginContext context();

private:
    void serve();
    void answerLogin(FramedSocket &client);

    Answer m_answer;
    std::string m_guess;
    int m_listener = -1;
    uint16_t m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<devnetwire::Frame> m_frames;
    devnetwire::LoginContext m_context;
};

// Logs in with a guess up to the device's confirmation, which tells whether the guess was right,
// and hangs up. True when the device got as far as confirming.
bool abandonLogin(const char *address, uint16_t port, const std::string &user, const std::string &guess);

} // namespace devnettest
