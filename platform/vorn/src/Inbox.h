#pragma once
#include <netinet/in.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

namespace vornsdk {

/*
 * Datagrams read from the sockets and not yet checked, queued per source endpoint. The reader
 * only puts; the checker takes a few of each source in turn, so a source that floods us delays
 * the others by little and fills only its own share.
 */
class Inbox
{
public:
    using Clock = std::chrono::steady_clock;
    struct Datagram {
        sockaddr_in from{};
        std::vector<uint8_t> bytes;
    };

    explicit Inbox(size_t capacity = 65536, size_t minimumShare = 4096);

    /* Queues the datagrams; returns how many had no room and were dropped. */
    size_t put(std::vector<Datagram> &datagrams);
    /* Waits until something is queued, until `until`, or until close(); then takes at most
     * perSource datagrams of each source into out. */
    void take(std::vector<Datagram> &out, size_t perSource, Clock::time_point until);
    void close();
    /* Datagrams queued and not yet taken. */
    size_t size() const;
    /* Datagrams queued since the inbox was made, and of them taken. */
    uint64_t received() const;
    uint64_t taken() const;

    static uint64_t sourceOf(const sockaddr_in &from);

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::map<uint64_t, std::deque<Datagram>> m_bySource;
    size_t m_count = 0;
    uint64_t m_received = 0;
    uint64_t m_taken = 0;
    size_t m_capacity;
    size_t m_minimumShare;
    bool m_closed = false;
};

} // namespace vornsdk
