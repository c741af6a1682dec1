#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vornsdk {

/*
 * Runs independent checks, such as signature verifications, on every core: the calling thread
 * and one helper thread per further core, which sleep between batches. One caller at a time.
 */
class CheckPool
{
public:
    /* threads in all, the caller's included; 0: one per core. */
    explicit CheckPool(unsigned threads = 0);
    ~CheckPool();
    CheckPool(const CheckPool &) = delete;
    CheckPool &operator=(const CheckPool &) = delete;

    /* Calls work(i) for every i below count, spread over the threads; returns when all are done. */
    void run(size_t count, const std::function<void(size_t)> &work);
    unsigned threads() const { return unsigned(m_helpers.size()) + 1; }

private:
    void helperLoop();
    void takeWork();

    std::vector<std::thread> m_helpers;
    std::mutex m_mutex;
    std::condition_variable m_start;
    std::condition_variable m_done;
    const std::function<void(size_t)> *m_work = nullptr;
    size_t m_count = 0;
    std::atomic<size_t> m_next{0};
    size_t m_busy = 0;
    uint64_t m_generation = 0;
    bool m_stopping = false;
};

} // namespace vornsdk
