/*
 * Measures what a plain receiver achieves against the lab without the library. receiveBare opens a
 * loopback UDP socket, asks for a 4 MiB receive buffer, and starts one thread running readLoop
 * plus one or more running checkLoop. Only then does it send the inquiry and poll the Tally until
 * it is complete or quiet too long. readLoop moves raw datagrams into the Backlog in batches; each
 * checkLoop takes them back out, decodes them, verifies them when asked, and adds device keys to
 * the shared Tally. A shared stop flag, set by receiveBare, ends every thread, and all threads are
 * joined before the socket is closed and the outcome read.
 */
#include "BareReceiver.h"

#include "VornWire.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Every answer of one inquiry, seen by several receiving threads: each device counts once.
class Tally
{
public:
    explicit Tally(int count) : m_count(count) {}

    void add(const vornwire::PublicKey &key)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // insert().second is false for a key already held, so a repeated answer neither counts
        // again nor moves m_last.
        if (m_keys.insert(key).second) {
            m_last = Clock::now();
            if (int(m_keys.size()) >= m_count)
                m_complete = true;
        }
    }
    // This reads the atomic without the mutex, so both loops can poll it cheaply; once set it
    // never goes back to false.
    bool complete() const { return m_complete; }
    BareOutcome outcome(Clock::time_point sent)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        BareOutcome o;
        o.devices = int(m_keys.size());
        // With no device counted, m_last is still a default time point, so 0 is returned instead
        // of a meaningless span.
        o.lastMs = o.devices ? std::chrono::duration<double, std::milli>(m_last - sent).count() : 0.0;
        return o;
    }
    Clock::time_point last()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_last;
    }

private:
    const int m_count;
    std::mutex m_mutex;
    std::set<vornwire::PublicKey> m_keys;
    Clock::time_point m_last;
    std::atomic<bool> m_complete{false};
};

using Datagram = std::vector<uint8_t>;

// Datagrams received and not yet checked, handed from the reading thread to the checking ones.
class Backlog
{
public:
    void put(std::vector<Datagram> &batch)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (Datagram &d : batch)
                m_queue.push_back(std::move(d));
        }
        // The moved-from datagrams are cleared so the reader can refill the same vector on its
        // next pass.
        batch.clear();
        m_ready.notify_all();
    }
    // Up to `most` datagrams; none once stopped and empty.
    std::vector<Datagram> take(size_t most, const std::atomic<bool> &stop)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Waits at most 20 ms, so a checker re-tests stop and completion even when nothing
        // arrives; the result may be empty.
        m_ready.wait_for(lock, std::chrono::milliseconds(20), [&] { return !m_queue.empty() || stop; });
        std::vector<Datagram> out;
        while (!m_queue.empty() && out.size() < most) {
            out.push_back(std::move(m_queue.front()));
            m_queue.pop_front();
        }
        return out;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<Datagram> m_queue;
};

// Decodes (and checks, when asked) one answer; true when it counts.
bool accept(const Datagram &datagram, BareCheck check, vornwire::PublicKey &key)
{
    vornwire::DeviceRecordMessage message;
    if (vornwire::decodeDeviceRecordUnverified(datagram.data(), datagram.size(), message) != vornwire::Error::None)
        return false;
    if (check != BareCheck::None && !vornwire::verifyDeviceRecord(datagram.data(), datagram.size(), message.devicePublicKey))
        return false;
    key = message.devicePublicKey;
    return true;
}

// Drains the socket as fast as datagrams come, so that no check can make the kernel drop any.
void readLoop(int socket, Backlog &backlog, const Tally &tally, const std::atomic<bool> &stop)
{
    constexpr unsigned kBatch = 64;
    // There are 64 fixed 2048-byte buffers, reused on every pass.
    std::vector<Datagram> buffers(kBatch, Datagram(2048));
    std::vector<iovec> vectors(kBatch);
    std::vector<mmsghdr> messages(kBatch);
    std::vector<Datagram> batch;
    while (!stop && !tally.complete()) {
        pollfd p{socket, POLLIN, 0};
        // The 20 ms timeout lets the loop see stop or completion even on a silent socket; a poll
        // error also just loops.
        if (::poll(&p, 1, 20) <= 0)
            continue;
        for (unsigned i = 0; i < kBatch; ++i) {
            vectors[i] = {buffers[i].data(), buffers[i].size()};
            // The headers are rebuilt each pass because recvmmsg writes msg_len and flags into
            // them.
            messages[i] = {};
            messages[i].msg_hdr.msg_iov = &vectors[i];
            messages[i].msg_hdr.msg_iovlen = 1;
        }
        // When nothing is waiting, recvmmsg returns -1, so the copy loop below does nothing.
        const int got = ::recvmmsg(socket, messages.data(), kBatch, MSG_DONTWAIT, nullptr);
        for (int i = 0; i < got; ++i)
            batch.emplace_back(buffers[size_t(i)].begin(), buffers[size_t(i)].begin() + messages[size_t(i)].msg_len);
        if (!batch.empty())
            backlog.put(batch);
    }
}

void checkLoop(Backlog &backlog, BareCheck check, Tally &tally, const std::atomic<bool> &stop)
{
    vornwire::PublicKey key;
    while (!stop && !tally.complete()) {
        for (const Datagram &datagram : backlog.take(64, stop)) {
            if (accept(datagram, check, key))
                tally.add(key);
        }
    }
}

} // namespace

BareOutcome receiveBare(quint16 labPort, int count, quint16 spreadMs, BareCheck check, int quietMs)
{
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(socket, reinterpret_cast<sockaddr *>(&local), sizeof local);
    // What the library asks for too (forced where the process may); --default-buffers caps it.
    const int size = 4 << 20;
    // SO_RCVBUFFORCE needs privilege; without it, the fallback SO_RCVBUF is capped by the kernel's
    // limit.
    if (::setsockopt(socket, SOL_SOCKET, SO_RCVBUFFORCE, &size, sizeof size) != 0)
        ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);

    Tally tally(count);
    std::atomic<bool> stop{false};
    Backlog backlog;
    // hardware_concurrency may return 0, so at least one checker runs; None and OneCore use
    // exactly one.
    const unsigned checkers = check == BareCheck::EveryCore ? std::max(1u, std::thread::hardware_concurrency()) : 1u;
    std::vector<std::thread> receivers;
    // The threads start before the inquiry is sent, and their reference captures stay valid
    // because all are joined before return.
    receivers.emplace_back([&] { readLoop(socket, backlog, tally, stop); });
    for (unsigned i = 0; i < checkers; ++i)
        receivers.emplace_back([&] { checkLoop(backlog, check, tally, stop); });

    sockaddr_in lab{};
    lab.sin_family = AF_INET;
    lab.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    lab.sin_port = htons(labPort);
    vornwire::Inquiry inquiry;
    inquiry.requestId = uint64_t(Clock::now().time_since_epoch().count());
    inquiry.spreadMs = spreadMs;
    const vornwire::Bytes datagram = vornwire::encodeInquiry(inquiry);
    // The start time is taken just before sendto, so lastMs includes sending.
    const auto sent = Clock::now();
    ::sendto(socket, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr *>(&lab), sizeof lab);

    while (!tally.complete()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Quiet time counts from the later of the send and the last new device, since m_last is a
        // default time point until a device counts. For example, with quietMs 2000 and the last
        // new device at 1.2 s, the wait ends near 3.2 s.
        if (Clock::now() - std::max(tally.last(), sent) > std::chrono::milliseconds(quietMs))
            break;
    }
    // stop ends both loops, and every thread is joined before the socket is closed, so none reads
    // a closed descriptor.
    stop = true;
    for (std::thread &t : receivers)
        t.join();
    ::close(socket);
    return tally.outcome(sent);
}
