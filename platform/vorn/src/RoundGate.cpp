/*
 * Decides whether the next inquiry round may go; at the cap it records how many datagrams must be
 * checked first.
 */
#include "RoundGate.h"

namespace vornsdk {

bool RoundGate::mayGo(Clock::time_point now, Clock::time_point lastLearnt, Clock::time_point cap,
                      const Backlog &backlog)
{
    const bool quiet = now - lastLearnt >= m_quiet;
    if (now < cap)
        return quiet && backlog.empty();
    // Set once per wait and cleared by reset().
    if (!m_capMark)
        m_capMark = backlog.received + backlog.inSocket;
    if (backlog.checked < *m_capMark)
        return false;
    return quiet || (now >= cap + m_grace && backlog.checked >= backlog.received);
}

} // namespace vornsdk
