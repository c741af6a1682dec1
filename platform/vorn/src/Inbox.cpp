/*
 * Queues datagrams per source endpoint under one mutex. put() files each one by sourceOf() and
 * drops it when the inbox or that source's share is full. take() waits on the condition variable
 * and then drains up to perSource datagrams from each source in key order. close() releases a
 * waiting take().
 */
#include "Inbox.h"

#include <algorithm>

namespace vornsdk {

Inbox::Inbox(size_t capacity, size_t minimumShare) : m_capacity(capacity), m_minimumShare(minimumShare) {}

uint64_t Inbox::sourceOf(const sockaddr_in &from)
{
    return (uint64_t(ntohl(from.sin_addr.s_addr)) << 16) | ntohs(from.sin_port);
}

size_t Inbox::put(std::vector<Datagram> &datagrams)
{
    size_t dropped = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (Datagram &d : datagrams) {
            std::deque<Datagram> &queue = m_bySource[sourceOf(d.from)];
            // The share is computed after operator[] has added this source. With capacity 65536
            // and 32 sources it is max(4096, 2048) = 4096, while m_count still caps the total.
            const size_t share = std::max(m_minimumShare, m_capacity / m_bySource.size());
            if (m_count >= m_capacity || queue.size() >= share) {
                ++dropped;
                // Removes the queue just made, so a source whose datagrams were all dropped does
                // not shrink the others' share.
                if (queue.empty())
                    m_bySource.erase(sourceOf(d.from));
                continue;
            }
            queue.push_back(std::move(d));
            ++m_count;
            ++m_received;
        }
    }
    datagrams.clear();
    m_wake.notify_one();
    return dropped;
}

void Inbox::take(std::vector<Datagram> &out, size_t perSource, Clock::time_point until)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_wake.wait_until(lock, until, [this] { return m_closed || m_count > 0; });
    for (auto it = m_bySource.begin(); it != m_bySource.end();) {
        std::deque<Datagram> &queue = it->second;
        const size_t n = std::min(perSource, queue.size());
        for (size_t i = 0; i < n; ++i) {
            out.push_back(std::move(queue.front()));
            queue.pop_front();
        }
        m_count -= n;
        m_taken += n;
        // Empty queues are removed so that idle sources leave the map.
        it = queue.empty() ? m_bySource.erase(it) : std::next(it);
    }
}

void Inbox::close()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closed = true;
    }
    m_wake.notify_all();
}

size_t Inbox::size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_count;
}

uint64_t Inbox::received() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

uint64_t Inbox::taken() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_taken;
}

} // namespace vornsdk
