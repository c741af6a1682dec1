#include "RoundGate.h"

namespace vornsdk {

bool RoundGate::mayGo(Clock::time_point now, Clock::time_point lastLearnt, Clock::time_point cap,
                      const Backlog &backlog)
{
    if (backlog.empty())
        return now >= cap || now - lastLearnt >= m_quiet;
    if (now < cap)
        return false;
    if (!m_mark)
        m_mark = backlog.received + backlog.inSocket;
    return backlog.checked >= *m_mark;
}

} // namespace vornsdk
