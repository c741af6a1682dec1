#include "SpreadWindow.h"

#include <algorithm>
#include <cmath>

namespace vornsdk {

void SpreadWindow::checked(size_t records, std::chrono::steady_clock::duration took)
{
    if (records < kFullBatch)
        return;
    const double us = std::chrono::duration<double, std::micro>(took).count() / double(records);
    // A running mean that follows the load within a few dozen batches and shrugs off one slow batch.
    m_usPerRecord = m_usPerRecord == 0 ? us : m_usPerRecord + (us - m_usPerRecord) / 16;
}

unsigned SpreadWindow::usPerAnswer() const
{
    if (m_usPerRecord == 0)
        return kSlowestUs;
    return unsigned(std::clamp(std::ceil(m_usPerRecord), double(kFastestUs), double(kSlowestUs)));
}

uint16_t SpreadWindow::forAnswers(size_t answers) const
{
    return uint16_t(std::min<size_t>(kMaxMs, (answers * usPerAnswer() + 999) / 1000));
}

} // namespace vornsdk
