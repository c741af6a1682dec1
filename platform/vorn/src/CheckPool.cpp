/*
 * Spreads one batch of indices over the calling thread and the sleeping helpers. run publishes the
 * work under the mutex and raises a generation number; helpers wake on it and claim indices from a
 * shared atomic counter alongside the caller, then lower a busy count that run waits on.
 */
#include "CheckPool.h"

#include <algorithm>

namespace vornsdk {

CheckPool::CheckPool(unsigned threads)
{
    if (threads == 0)
        threads = std::max(1u, std::thread::hardware_concurrency());
    // Starts at 1: the thread calling run is the remaining worker.
    for (unsigned i = 1; i < threads; ++i)
        m_helpers.emplace_back(&CheckPool::helperLoop, this);
}

CheckPool::~CheckPool()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_start.notify_all();
    for (std::thread &t : m_helpers)
        t.join();
}

void CheckPool::takeWork()
{
    // fetch_add hands each index to exactly one thread; past m_count each thread stops.
    for (size_t i = m_next.fetch_add(1); i < m_count; i = m_next.fetch_add(1))
        (*m_work)(i);
}

void CheckPool::run(size_t count, const std::function<void(size_t)> &work)
{
    if (count < 2 || m_helpers.empty()) {
        for (size_t i = 0; i < count; ++i)
            work(i);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_work = &work;
        m_count = count;
        m_next = 0;
        // Counts helpers only, since the caller finishes its own share before waiting.
        m_busy = m_helpers.size();
        ++m_generation;
    }
    m_start.notify_all();
    takeWork();
    std::unique_lock<std::mutex> lock(m_mutex);
    // Helpers may still be calling through m_work until the busy count reaches zero.
    m_done.wait(lock, [this] { return m_busy == 0; });
    m_work = nullptr;
}

void CheckPool::helperLoop()
{
    uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // Waiting for a generation other than the last one seen makes each helper join each
            // batch once.
            m_start.wait(lock, [&] { return m_stopping || m_generation != seen; });
            if (m_stopping)
                return;
            seen = m_generation;
        }
        takeWork();
        std::lock_guard<std::mutex> lock(m_mutex);
        if (--m_busy == 0)
            m_done.notify_one();
    }
}

} // namespace vornsdk
