#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace vornsdk {

/*
 * The answer-spread window an inquiry asks for. Answers need come no faster than the client checks
 * them on its cores, so the window allows each answer expected the time a record took to check
 * here lately (measured over full batches, all cores at work), but never less than kFastestUs:
 * the reader thread only queues, yet a socket with the default receive buffer (about 150 answers)
 * must still absorb its scheduling delays. Until something was measured, kSlowestUs an answer.
 */
class SpreadWindow
{
public:
    static constexpr unsigned kFastestUs = 25;
    static constexpr unsigned kSlowestUs = 100;
    static constexpr unsigned kMaxMs = 1500;
    /* For an inquiry that expects an unknown number of answers (none learnt yet). */
    static constexpr unsigned kUnknownMs = 50;

    /* `records` were checked (cheap checks, signatures and acceptance) in `took`. */
    void checked(size_t records, std::chrono::steady_clock::duration took);
    /* The window for `answers` expected: 0 for none, at most kMaxMs. */
    uint16_t forAnswers(size_t answers) const;
    /* Microseconds an answer is given now. */
    unsigned usPerAnswer() const;

    /* Fewer records than this in one go leave cores idle: their time says little of the pace. */
    static constexpr size_t kFullBatch = 64;

private:
    double m_usPerRecord = 0; // 0: nothing measured yet
};

} // namespace vornsdk
