#pragma once
// A fake device on a loopback address that does not know the password (or guesses it): answers
// one login as told and records every frame the client sends until the client closes.
#include "DevNetWire.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace devnettest {

class FramedSocket;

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

} // namespace devnettest
