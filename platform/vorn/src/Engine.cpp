#include "Engine.h"

#include "Logger.h"
#include "Targets.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace vornsdk {

namespace {

constexpr size_t kBatch = 64;
constexpr int kReceiveBuffer = 16 * 1024 * 1024;

std::string describe(const sockaddr_in &a)
{
    char host[INET_ADDRSTRLEN] = "?";
    ::inet_ntop(AF_INET, &a.sin_addr, host, sizeof host);
    return std::string(host) + ":" + std::to_string(ntohs(a.sin_port));
}

const char *dropName(int reason)
{
    static const char *names[] = {"malformed", "forged", "replayed", "unexpected", "filtered", "overflow"};
    return names[reason];
}

void enlargeReceiveBuffer(int fd)
{
    int size = kReceiveBuffer;
    // Privileged processes may exceed the system cap, which a burst of thousands of answers needs.
    if (::setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &size, sizeof size) != 0)
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
}

/* Removes key from index only while it still names that entry. */
template<typename Index, typename Entry>
void eraseIf(Index &index, const std::string &key, const Entry &entry)
{
    auto it = index.find(key);
    if (it != index.end() && it->second == entry)
        index.erase(it);
}

uint64_t nowMs()
{
    using namespace std::chrono;
    return uint64_t(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// When every target is on this machine, the socket need not be reachable from anywhere else.
bool targetsAllLoopback(const char *targetsText)
{
    std::vector<sockaddr_in> targets;
    std::string rejected;
    parseTargets(targetsText, targets, rejected);
    if (targets.empty())
        return false;
    return std::all_of(targets.begin(), targets.end(), [](const sockaddr_in &t) {
        return (ntohl(t.sin_addr.s_addr) >> 24) == 127;
    });
}

} // namespace

Engine::Engine(VORN_DEVICE_FIND_CALLBACK callback, void *userData)
    : m_callback(callback), m_userData(userData), m_keys(vornwire::ClientKeys::generate())
{
    for (auto &d : m_drops)
        d = 0;
}

Engine::~Engine()
{
    stop();
    for (int fd : {m_socket, m_groupSocket, m_wakeRead, m_wakeWrite})
        if (fd >= 0)
            ::close(fd);
}

uint32_t Engine::start()
{
    const char *targetsText = std::getenv("VORN_DISCOVERY_TARGETS");
    m_targetsMode = targetsText != nullptr;
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0)
        return VORN_ERR_SOCKET;
    m_wakeRead = pipeFds[0];
    m_wakeWrite = pipeFds[1];

    m_socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_socket < 0)
        return VORN_ERR_SOCKET;
    sockaddr_in bound{};
    bound.sin_family = AF_INET;
    const bool loopbackOnly = m_targetsMode && targetsAllLoopback(targetsText);
    bound.sin_addr.s_addr = htonl(loopbackOnly ? INADDR_LOOPBACK : INADDR_ANY);
    if (::bind(m_socket, reinterpret_cast<sockaddr *>(&bound), sizeof bound) != 0) {
        VORN_LOG(LogLevel::Error, "bind failed: %s", std::strerror(errno));
        return VORN_ERR_SOCKET;
    }
    enlargeReceiveBuffer(m_socket);
    if (!m_targetsMode && !openGroupSocket())
        VORN_LOG(LogLevel::Warning, "group announcements will not be heard");

    m_started = true;
    m_receiver = std::thread(&Engine::receiveLoop, this);
    m_deliverer = std::thread(&Engine::callbackLoop, this);
    sockaddr_in local{};
    socklen_t len = sizeof local;
    ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&local), &len);
    VORN_LOG(LogLevel::Info, "discovery started on port %u, %s", ntohs(local.sin_port),
             m_targetsMode ? "inquiries to VORN_DISCOVERY_TARGETS only" : "inquiries to the multicast group");
    return 0;
}

bool Engine::openGroupSocket()
{
    m_groupSocket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_groupSocket < 0)
        return false;
    int on = 1;
    ::setsockopt(m_groupSocket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // Bound to the group address, so unicast datagrams to a device on this port never reach us.
    sockaddr_in group{};
    group.sin_family = AF_INET;
    group.sin_port = htons(vornwire::kDefaultPort);
    ::inet_pton(AF_INET, vornwire::kMulticastGroup, &group.sin_addr);
    if (::bind(m_groupSocket, reinterpret_cast<sockaddr *>(&group), sizeof group) != 0) {
        VORN_LOG(LogLevel::Warning, "cannot bind the group port: %s", std::strerror(errno));
        ::close(m_groupSocket);
        m_groupSocket = -1;
        return false;
    }
    enlargeReceiveBuffer(m_groupSocket);
    int joined = 0;
    ifaddrs *list = nullptr;
    if (::getifaddrs(&list) == 0) {
        for (ifaddrs *i = list; i; i = i->ifa_next) {
            if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET || !(i->ifa_flags & IFF_UP)
                || !(i->ifa_flags & IFF_MULTICAST))
                continue;
            ip_mreq membership{};
            membership.imr_multiaddr = group.sin_addr;
            membership.imr_interface = reinterpret_cast<sockaddr_in *>(i->ifa_addr)->sin_addr;
            if (::setsockopt(m_groupSocket, IPPROTO_IP, IP_ADD_MEMBERSHIP, &membership, sizeof membership) == 0)
                ++joined;
        }
        ::freeifaddrs(list);
    }
    VORN_LOG(LogLevel::Info, "joined the group on %d interface(s)", joined);
    return joined > 0;
}

void Engine::stop()
{
    if (!m_started)
        return;
    m_started = false;
    m_stopping = true;
    const char byte = 1;
    if (::write(m_wakeWrite, &byte, 1) < 0)
        VORN_LOG(LogLevel::Error, "cannot wake the receiver");
    m_queueWake.notify_all();
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        for (auto &p : m_pending)
            p.second->wake.notify_all();
    }
    if (m_receiver.joinable())
        m_receiver.join();
    if (m_deliverer.joinable())
        m_deliverer.join();
    VORN_LOG(LogLevel::Info, "discovery stopped; dropped datagrams: malformed %llu, forged %llu, replayed %llu, "
             "unexpected %llu, filtered %llu, overflow %llu",
             (unsigned long long)m_drops[0].load(), (unsigned long long)m_drops[1].load(),
             (unsigned long long)m_drops[2].load(), (unsigned long long)m_drops[3].load(),
             (unsigned long long)m_drops[4].load(), (unsigned long long)m_drops[5].load());
}

bool Engine::isCallbackThread() const
{
    return std::this_thread::get_id() == m_deliverer.get_id();
}

void Engine::receiveLoop()
{
    std::vector<Record> batch;
    batch.reserve(kBatch);
    while (!m_stopping) {
        pollfd fds[3];
        nfds_t n = 0;
        fds[n++] = {m_wakeRead, POLLIN, 0};
        fds[n++] = {m_socket, POLLIN, 0};
        if (m_groupSocket >= 0)
            fds[n++] = {m_groupSocket, POLLIN, 0};
        if (::poll(fds, n, -1) < 0) {
            if (errno == EINTR)
                continue;
            VORN_LOG(LogLevel::Error, "poll failed: %s", std::strerror(errno));
            break;
        }
        if (fds[0].revents || m_stopping)
            break;
        for (nfds_t i = 1; i < n; ++i)
            if (fds[i].revents & POLLIN)
                drain(fds[i].fd, batch);
    }
}

void Engine::drain(int fd, std::vector<Record> &batch)
{
    struct Slot {
        uint8_t data[vornwire::kMaxDatagramSize + 1];
    };
    static thread_local std::vector<Slot> slots(kBatch);
    mmsghdr messages[kBatch];
    iovec vectors[kBatch];
    sockaddr_in sources[kBatch];
    for (int round = 0; round < 64 && !m_stopping; ++round) {
        for (size_t i = 0; i < kBatch; ++i) {
            vectors[i] = {slots[i].data, sizeof slots[i].data};
            messages[i] = {};
            messages[i].msg_hdr.msg_iov = &vectors[i];
            messages[i].msg_hdr.msg_iovlen = 1;
            messages[i].msg_hdr.msg_name = &sources[i];
            messages[i].msg_hdr.msg_namelen = sizeof sources[i];
        }
        const int got = ::recvmmsg(fd, messages, kBatch, MSG_DONTWAIT, nullptr);
        if (got <= 0)
            break;
        for (int i = 0; i < got; ++i) {
            // One byte more than the largest datagram catches oversized ones as well as truncation.
            if (messages[i].msg_hdr.msg_flags & MSG_TRUNC)
                drop(Drop::Malformed, sources[i], "truncated datagram");
            else
                handleDatagram(slots[i].data, messages[i].msg_len, sources[i], batch);
        }
        deliver(batch);
        if (size_t(got) < kBatch)
            break;
    }
}

void Engine::handleDatagram(const uint8_t *data, size_t size, const sockaddr_in &from, std::vector<Record> &batch)
{
    vornwire::Header header;
    const vornwire::Error e = vornwire::decodeHeader(data, size, header);
    if (e != vornwire::Error::None) {
        drop(Drop::Malformed, from, vornwire::errorName(e));
        return;
    }
    switch (header.type) {
    case vornwire::MessageType::Answer:
    case vornwire::MessageType::Announce:
        handleRecord(data, size, from, batch);
        break;
    case vornwire::MessageType::Reply:
        handleReply(data, size, from);
        break;
    case vornwire::MessageType::Inquiry:
    case vornwire::MessageType::Command:
        // Our own inquiries come back through the looped-back group; they are nobody's fault.
        break;
    }
}

void Engine::handleRecord(const uint8_t *data, size_t size, const sockaddr_in &from, std::vector<Record> &batch)
{
    vornwire::DeviceRecordMessage message;
    const vornwire::Error e = vornwire::decodeDeviceRecordUnverified(data, size, message);
    if (e != vornwire::Error::None) {
        drop(Drop::Malformed, from, vornwire::errorName(e));
        return;
    }
    const uint8_t *record = message.record.data();
    if (!vornwire::isTerminated(record + vornwire::rec::kSerialNumber, vornwire::rec::kSerialNumberSize)
        || !vornwire::isTerminated(record + vornwire::rec::kMac, vornwire::rec::kMacSize)) {
        drop(Drop::Malformed, from, "unterminated serial number or MAC");
        return;
    }
    const std::string serial = vornwire::readText(record + vornwire::rec::kSerialNumber,
                                                  vornwire::rec::kSerialNumberSize);
    const std::string mac = vornwire::readText(record + vornwire::rec::kMac, vornwire::rec::kMacSize);
    if (serial.empty() && mac.empty()) {
        drop(Drop::Malformed, from, "record without serial number and MAC");
        return;
    }
    const uint32_t family = filterFamily();
    if (family != 0 && record[vornwire::rec::kDeviceFamily] != family) {
        ++m_drops[size_t(Drop::Filtered)];
        return;
    }

    {
        std::lock_guard<std::mutex> lock(m_devicesMutex);
        std::shared_ptr<Device> bySerial, byMac;
        if (!serial.empty()) {
            auto it = m_bySerial.find(serial);
            if (it != m_bySerial.end())
                bySerial = it->second;
        }
        if (!mac.empty()) {
            auto it = m_byMac.find(mac);
            if (it != m_byMac.end())
                byMac = it->second;
        }
        std::shared_ptr<Device> device = bySerial ? bySerial : byMac;
        if (device) {
            for (const auto &known : {bySerial, byMac}) {
                if (known && known->key != message.devicePublicKey) {
                    drop(Drop::Forged, from, "record signed by another key than the device's");
                    return;
                }
            }
            if (!vornwire::verifyDeviceRecord(data, size, device->key)) {
                drop(Drop::Forged, from, "bad record signature");
                return;
            }
            const uint64_t last = std::max(bySerial ? bySerial->sequence : 0, byMac ? byMac->sequence : 0);
            if (message.sequence <= last) {
                drop(Drop::Replayed, from, "record sequence not above the last one");
                return;
            }
            if (bySerial && byMac && bySerial != byMac) {
                // Same key under two entries: the device's serial number and MAC now name one entry.
                eraseIf(m_bySerial, byMac->serial, byMac);
                eraseIf(m_byMac, byMac->mac, byMac);
                --m_deviceCount;
            }
            if (device->serial != serial) {
                eraseIf(m_bySerial, device->serial, device);
                device->serial = serial;
                if (!serial.empty())
                    m_bySerial[serial] = device;
            }
            if (device->mac != mac) {
                eraseIf(m_byMac, device->mac, device);
                device->mac = mac;
                if (!mac.empty())
                    m_byMac[mac] = device;
            }
        } else {
            if (m_deviceCount >= kMaxDevices) {
                drop(Drop::Overflow, from, "too many devices");
                return;
            }
            device = std::make_shared<Device>();
            device->serial = serial;
            device->mac = mac;
            device->key = message.devicePublicKey;
            if (!serial.empty())
                m_bySerial[serial] = device;
            if (!mac.empty())
                m_byMac[mac] = device;
            ++m_deviceCount;
        }
        device->endpoint = from;
        device->sequence = message.sequence;
    }
    batch.push_back(message.record);
    if (Logger::instance().enabled(LogLevel::Debug)) {
        int32_t event = int32_t(vornwire::readU32(record + vornwire::rec::kEvent));
        VORN_LOG(LogLevel::Debug, "record of %s / %s, event %d, from %s", serial.c_str(), mac.c_str(), event,
                 describe(from).c_str());
    }
}

void Engine::handleReply(const uint8_t *data, size_t size, const sockaddr_in &from)
{
    vornwire::ReplyEnvelope envelope;
    vornwire::Error e = vornwire::peekReply(data, size, envelope);
    if (e != vornwire::Error::None) {
        drop(Drop::Malformed, from, vornwire::errorName(e));
        return;
    }
    std::shared_ptr<Pending> pending;
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        auto it = m_pending.find(envelope.requestId);
        if (it != m_pending.end() && !it->second->done)
            pending = it->second;
    }
    if (!pending) {
        // A device re-sends its cached reply to each retransmission, so late copies are normal.
        ++m_drops[size_t(Drop::Unexpected)];
        VORN_LOG(LogLevel::Debug, "reply %llu from %s matches no waiting command",
                 (unsigned long long)envelope.requestId, describe(from).c_str());
        return;
    }
    vornwire::Reply reply;
    e = vornwire::openReply(data, size, pending->key, m_keys, reply);
    if (e != vornwire::Error::None) {
        drop(Drop::Forged, from, vornwire::errorName(e));
        return;
    }
    if (reply.op != pending->op) {
        drop(Drop::Forged, from, "reply for another operation");
        return;
    }
    if (reply.out.size() > pending->capacity) {
        drop(Drop::Malformed, from, "reply longer than the out capacity");
        return;
    }
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    if (pending->done)
        return;
    pending->reply = std::move(reply);
    pending->done = true;
    pending->wake.notify_all();
}

void Engine::deliver(std::vector<Record> &batch)
{
    if (batch.empty())
        return;
    bool wasEmpty;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        wasEmpty = m_queue.empty();
        const size_t room = kMaxQueuedRecords > m_queue.size() ? kMaxQueuedRecords - m_queue.size() : 0;
        const size_t taken = std::min(room, batch.size());
        m_queue.insert(m_queue.end(), batch.begin(), batch.begin() + long(taken));
        if (taken < batch.size()) {
            m_drops[size_t(Drop::Overflow)] += batch.size() - taken;
            VORN_LOG(LogLevel::Warning, "callback queue full, %zu records dropped", batch.size() - taken);
        }
    }
    batch.clear();
    if (wasEmpty)
        m_queueWake.notify_one();
}

void Engine::callbackLoop()
{
    std::vector<Record> local;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_queueMutex);
            m_queueWake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping)
                return;
            local.swap(m_queue);
        }
        for (const Record &r : local) {
            if (m_stopping)
                return;
            m_callback(r.data(), m_userData);
        }
        local.clear();
    }
}

void Engine::drop(Drop reason, const sockaddr_in &from, const char *detail)
{
    const uint64_t count = ++m_drops[size_t(reason)];
    // Every early drop, then only powers of two, so a flood cannot fill the disk.
    if (count <= 16 || (count & (count - 1)) == 0)
        VORN_LOG(LogLevel::Warning, "dropped %s datagram from %s (%s); %llu so far", dropName(int(reason)),
                 describe(from).c_str(), detail, (unsigned long long)count);
}

void Engine::forgetDevices()
{
    std::lock_guard<std::mutex> lock(m_devicesMutex);
    m_bySerial.clear();
    m_byMac.clear();
    m_deviceCount = 0;
}

uint32_t Engine::sendInquiry()
{
    const vornwire::Bytes datagram
        = vornwire::encodeInquiry({m_nextInquiryId.fetch_add(1), filterFamily()});
    const char *env = std::getenv("VORN_DISCOVERY_TARGETS");
    if (!env && !m_targetsMode)
        return sendToGroup(datagram);

    std::vector<sockaddr_in> targets;
    std::string rejected;
    parseTargets(env ? env : "", targets, rejected);
    if (!rejected.empty())
        VORN_LOG(LogLevel::Warning, "VORN_DISCOVERY_TARGETS: ignored '%s'", rejected.c_str());
    if (targets.empty()) {
        VORN_LOG(LogLevel::Error, "VORN_DISCOVERY_TARGETS names no usable target; nothing sent");
        return VORN_ERR_PARAMETER;
    }
    size_t sent = 0;
    for (const sockaddr_in &t : targets) {
        if (::sendto(m_socket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr *>(&t),
                     sizeof t)
            == ssize_t(datagram.size()))
            ++sent;
        else
            VORN_LOG(LogLevel::Warning, "inquiry to %s failed: %s", describe(t).c_str(), std::strerror(errno));
    }
    VORN_LOG(LogLevel::Info, "inquiry sent to %zu of %zu target(s)", sent, targets.size());
    return sent ? 0 : VORN_ERR_SEND;
}

uint32_t Engine::sendToGroup(const vornwire::Bytes &datagram)
{
    sockaddr_in group{};
    group.sin_family = AF_INET;
    group.sin_port = htons(vornwire::kDefaultPort);
    ::inet_pton(AF_INET, vornwire::kMulticastGroup, &group.sin_addr);
    unsigned char ttl = 1, loop = 1;
    ::setsockopt(m_socket, IPPROTO_IP, IP_MULTICAST_TTL, &ttl, sizeof ttl);
    ::setsockopt(m_socket, IPPROTO_IP, IP_MULTICAST_LOOP, &loop, sizeof loop);
    size_t interfaces = 0, sent = 0;
    ifaddrs *list = nullptr;
    if (::getifaddrs(&list) != 0)
        return VORN_ERR_SOCKET;
    for (ifaddrs *i = list; i; i = i->ifa_next) {
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET || !(i->ifa_flags & IFF_UP)
            || !(i->ifa_flags & IFF_MULTICAST))
            continue;
        ++interfaces;
        in_addr local = reinterpret_cast<sockaddr_in *>(i->ifa_addr)->sin_addr;
        if (::setsockopt(m_socket, IPPROTO_IP, IP_MULTICAST_IF, &local, sizeof local) == 0
            && ::sendto(m_socket, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr *>(&group),
                        sizeof group)
                   == ssize_t(datagram.size()))
            ++sent;
        else
            VORN_LOG(LogLevel::Warning, "inquiry on %s failed: %s", i->ifa_name, std::strerror(errno));
    }
    ::freeifaddrs(list);
    VORN_LOG(LogLevel::Info, "inquiry sent to the group on %zu of %zu interface(s)", sent, interfaces);
    return sent ? 0 : VORN_ERR_SEND;
}

uint32_t Engine::execute(vornwire::Command command, vornwire::Bytes &out)
{
    const bool byMac = vornwire::isAddressedByMac(command.op);
    const std::string &key = byMac ? command.mac : command.serialNumber;
    vornwire::PublicKey deviceKey;
    sockaddr_in endpoint;
    {
        std::lock_guard<std::mutex> lock(m_devicesMutex);
        auto &index = byMac ? m_byMac : m_bySerial;
        auto it = index.find(key);
        if (it == index.end()) {
            VORN_LOG(LogLevel::Warning, "command %u for unknown device %s", unsigned(command.op), key.c_str());
            return VORN_ERR_DEVICE_NOT_FOUND;
        }
        deviceKey = it->second->key;
        endpoint = it->second->endpoint;
    }
    command.requestId = m_nextRequestId.fetch_add(1);
    command.timestampMs = nowMs();
    vornwire::Bytes datagram;
    const vornwire::Error e = vornwire::encodeCommand(command, deviceKey, m_keys, datagram);
    if (e != vornwire::Error::None) {
        VORN_LOG(LogLevel::Warning, "command %u not encoded: %s", unsigned(command.op), vornwire::errorName(e));
        return VORN_ERR_PARAMETER;
    }

    auto pending = std::make_shared<Pending>();
    pending->requestId = command.requestId;
    pending->key = deviceKey;
    pending->op = command.op;
    pending->capacity = command.outCapacity;
    std::unique_lock<std::mutex> lock(m_pendingMutex);
    m_pending.emplace(pending->requestId, pending);

    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now() + std::chrono::milliseconds(kCommandTimeoutMs);
    int attempts = 0, sendFailures = 0;
    while (!pending->done && !m_stopping && clock::now() < deadline) {
        lock.unlock();
        ++attempts;
        if (::sendto(m_socket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr *>(&endpoint),
                     sizeof endpoint)
            != ssize_t(datagram.size())) {
            ++sendFailures;
            VORN_LOG(LogLevel::Warning, "command %llu to %s not sent: %s", (unsigned long long)command.requestId,
                     describe(endpoint).c_str(), std::strerror(errno));
        }
        lock.lock();
        const auto next = std::min(deadline, clock::now() + std::chrono::milliseconds(kRetransmitMs));
        pending->wake.wait_until(lock, next, [&] { return pending->done || m_stopping.load(); });
    }
    m_pending.erase(pending->requestId);
    const bool done = pending->done;
    lock.unlock();

    if (!done) {
        const uint32_t code = m_stopping ? VORN_ERR_NOT_INITIALIZED
                              : sendFailures == attempts ? VORN_ERR_SEND
                                                         : VORN_ERR_TIMEOUT;
        VORN_LOG(LogLevel::Warning, "command %llu (op %u) to %s failed after %d attempt(s): %u",
                 (unsigned long long)command.requestId, unsigned(command.op), describe(endpoint).c_str(), attempts,
                 code);
        return code;
    }
    out = std::move(pending->reply.out);
    VORN_LOG(LogLevel::Info, "command %llu (op %u) to %s: status %u", (unsigned long long)command.requestId,
             unsigned(command.op), describe(endpoint).c_str(), pending->reply.status);
    return pending->reply.status;
}

} // namespace vornsdk
