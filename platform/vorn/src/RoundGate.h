#pragma once
#include <chrono>
#include <cstdint>
#include <optional>

namespace vornsdk {

/*
 * When the next inquiry round may go. Its known-device filter must hold every device whose answer
 * has arrived, or those devices are asked again: so a round waits until answers have been quiet
 * for a while and everything received has been checked. Waiting for the network is capped, so a
 * trickle of answers cannot hold the rounds up; the client's own backlog is not: at the cap the
 * round still waits until what had been received by then is checked. That is bounded by what the
 * inbox and the socket hold, so a flood cannot stall the rounds either.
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

    explicit RoundGate(std::chrono::milliseconds quiet) : m_quiet(quiet) {}

    /* A round went out (or a series began): its wait starts anew. */
    void reset() { m_mark.reset(); }
    /* Whether the round due may go now; `cap` ends the wait for the network. */
    bool mayGo(Clock::time_point now, Clock::time_point lastLearnt, Clock::time_point cap, const Backlog &backlog);

private:
    std::chrono::milliseconds m_quiet;
    std::optional<uint64_t> m_mark; // at the cap: the datagrams received by then
};

} // namespace vornsdk
