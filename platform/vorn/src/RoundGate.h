#pragma once
#include <chrono>
#include <cstdint>
#include <optional>

namespace vornsdk {

/*
 * When the next inquiry round may go. Its known-device filter must hold every device whose answer
 * has arrived, or those devices are asked again: so a round waits until answers have been quiet
 * for a while and everything received has been checked. Waiting for the network is capped, the
 * client's own backlog is not: at the cap the round waits until what had been received by then is
 * checked, then goes once no new device came for a while. While new devices keep coming (answers to
 * the same inquiry, still being checked) it waits on, after a grace period only until the client
 * has caught up with what it received. A flood that brings no new device is quiet, and one that
 * does is bounded by the device limit, so neither stalls the rounds, nor does a trickle.
 */
class RoundGate
{
public:
    using Clock = std::chrono::steady_clock;
    /* Datagrams so far: put in the inbox, of them taken and checked, and still in the socket. */
    struct Backlog {
        uint64_t received = 0;
        uint64_t checked = 0;
        uint64_t inSocket = 0;
        bool empty() const { return checked >= received && inSocket == 0; }
    };

    RoundGate(std::chrono::milliseconds quiet, std::chrono::milliseconds grace) : m_quiet(quiet), m_grace(grace) {}

    /* A round went out (or a series began): its wait starts anew. */
    void reset() { m_capMark.reset(); }
    /* Whether the round due may go now; `cap` ends the wait for the network. */
    bool mayGo(Clock::time_point now, Clock::time_point lastLearnt, Clock::time_point cap, const Backlog &backlog);

private:
    std::chrono::milliseconds m_quiet;
    std::chrono::milliseconds m_grace;
    std::optional<uint64_t> m_capMark; // the datagrams received by the cap
};

} // namespace vornsdk
