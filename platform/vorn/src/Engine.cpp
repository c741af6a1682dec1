#include "Engine.h"

#include "Logger.h"
#include "Targets.h"
#include "TrustedMakers.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <linux/sock_diag.h>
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
// Datagrams of one source checked before the next source's turn.
constexpr size_t kTakePerSource = 64;
// Inquiry rounds: kRounds in all, the gap before round i (counted from 1) at least
// kRoundGapMs << ((i - 2) / 2), or kConfirmGapMs while nothing is missing; a round waits until
// answers have been quiet for kQuietMs and are checked, for the network no longer than kRoundWaitMs
// and kRoundGraceMs more (RoundGate).
// Every round is sent: one that finds nothing may only have lost its own inquiry, and each costs
// one datagram plus the answers of the devices still missing.
constexpr int kRounds = 8;
// The rounds end early once this many rounds in a row found no device, or kQuietRoundsAfterLoss
// when a later round found devices (so answers are being lost) or fewer than last time answered.
constexpr int kQuietRounds = 2;
constexpr int kQuietRoundsAfterLoss = 3;
constexpr int kRoundGapMs = 250;
constexpr int kConfirmGapMs = 150;
constexpr int kQuietMs = 100;
// Deferred certificates are checked once no record was taken for this long, this many at a time.
constexpr int kDeferredCheckQuietMs = 20;
constexpr size_t kDeferredChecksAtOnce = 256;
// However busy the client is, a share of them at least this often.
constexpr int kDeferredCheckLongestWaitMs = 250;
constexpr int kRoundWaitMs = 2500;
constexpr int kRoundGraceMs = 2500;
// The second round waits this long after the first while nothing at all has arrived.
constexpr int kSilentFirstRoundMs = 500;
// The smallest answer: the socket's backlog in bytes over it bounds the datagrams it holds.
constexpr uint64_t kAnswerSize = vornwire::kHeaderSize + vornwire::kDeviceRecordBodySize;
// Answer spread (SpreadWindow): each inquiry asks devices to answer at a random moment within a
// window sized to the answers expected. The answers expected: for the first round, as many as were
// heard last time (SpreadWindow::kUnknownMs when nothing was); for a later one, those still missing
// by that count, or lost in the receive buffer since the round before, whichever is more.
// The light refresh expects no answers, or a few devices back from a restart.
constexpr int kRefreshSpreadMs = 250;
// A new command may be sealed again this often when the device finds its counter outdated.
constexpr int kMaxSeals = 3;
constexpr int kKnownSaveMs = 1000;

std::atomic<size_t> g_deviceLimit{Engine::kDefaultDeviceLimit};
std::atomic<uint32_t> g_refreshMs{Engine::kDefaultRefreshMs};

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

// Bytes waiting in the socket's receive buffer.
uint64_t kernelBacklog(int fd)
{
    uint32_t info[SK_MEMINFO_VARS] = {};
    socklen_t length = sizeof info;
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_MEMINFO, info, &length) != 0
        || length <= SK_MEMINFO_RMEM_ALLOC * sizeof info[0])
        return 0;
    return info[SK_MEMINFO_RMEM_ALLOC];
}

// Datagrams the kernel dropped for want of room in the socket's receive buffer, so far.
uint64_t kernelDrops(int fd)
{
    uint32_t info[SK_MEMINFO_VARS] = {};
    socklen_t length = sizeof info;
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_MEMINFO, info, &length) != 0
        || length <= SK_MEMINFO_DROPS * sizeof info[0])
        return 0;
    return info[SK_MEMINFO_DROPS];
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

uint64_t nowUs()
{
    using namespace std::chrono;
    return uint64_t(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count());
}

uint64_t recordHash(const uint8_t *data, size_t size)
{
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < size; ++i)
        h = (h ^ data[i]) * 1099511628211ull;
    return h;
}

bool sameEndpoint(const sockaddr_in &a, const sockaddr_in &b)
{
    return a.sin_addr.s_addr == b.sin_addr.s_addr && a.sin_port == b.sin_port;
}

/* Keeps the endpoint a device was first heard from in front, where nothing displaces it, and the
 * most recent others after it, at most `keep` in all: forwarding records from endpoints of one's
 * own pushes out only one's own. */
void remember(std::vector<sockaddr_in> &endpoints, const sockaddr_in &endpoint, size_t keep)
{
    if (endpoints.empty()) {
        endpoints.push_back(endpoint);
        return;
    }
    if (sameEndpoint(endpoints.front(), endpoint))
        return;
    endpoints.erase(std::remove_if(endpoints.begin() + 1, endpoints.end(),
                                   [&](const sockaddr_in &e) { return sameEndpoint(e, endpoint); }),
                    endpoints.end());
    endpoints.insert(endpoints.begin() + 1, endpoint);
    if (endpoints.size() > keep)
        endpoints.resize(keep);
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
    : m_callback(callback), m_userData(userData), m_keys(vornwire::ClientKeys::generate()),
      m_certificateVerdicts(2 * deviceLimit()),
      m_roundGate(std::chrono::milliseconds(kQuietMs), std::chrono::milliseconds(kRoundGraceMs))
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

void Engine::setDeviceLimit(size_t limit)
{
    g_deviceLimit = limit;
}

void Engine::setRefreshInterval(uint32_t ms)
{
    g_refreshMs = ms;
}

uint32_t Engine::refreshInterval()
{
    return g_refreshMs.load();
}

size_t Engine::deviceLimit()
{
    return g_deviceLimit.load();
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
    m_processor = std::thread(&Engine::processLoop, this);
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
    m_inbox.close();
    // The flag was set without the waiters' mutexes: taking each one before notifying makes sure no
    // waiter is between its check of the flag and its wait, where the notification would be lost.
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
    }
    m_queueWake.notify_all();
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        for (auto &p : m_pending)
            p.second->wake.notify_all();
    }
    for (std::thread *t : {&m_receiver, &m_processor, &m_deliverer})
        if (t->joinable())
            t->join();
    m_known.save();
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
                drain(fds[i].fd);
    }
}

// Reads and queues, nothing else: checking happens on the processing thread, so the socket is
// emptied as fast as a bare receiver would.
void Engine::drain(int fd)
{
    struct Slot {
        uint8_t data[vornwire::kMaxDatagramSize + 1];
    };
    static thread_local std::vector<Slot> slots(kBatch);
    mmsghdr messages[kBatch];
    iovec vectors[kBatch];
    sockaddr_in sources[kBatch];
    std::vector<Inbox::Datagram> received;
    received.reserve(kBatch);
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
            if (messages[i].msg_hdr.msg_flags & MSG_TRUNC) {
                ++m_drops[size_t(Drop::Malformed)];
                continue;
            }
            Inbox::Datagram d;
            d.from = sources[i];
            d.bytes.assign(slots[i].data, slots[i].data + messages[i].msg_len);
            received.push_back(std::move(d));
        }
        if (!received.empty()) {
            const sockaddr_in last = received.back().from;
            const size_t dropped = m_inbox.put(received);
            if (dropped) {
                m_drops[size_t(Drop::Overflow)] += dropped - 1;
                drop(Drop::Overflow, last, "more unchecked datagrams from this source than it may queue");
            }
        }
        if (size_t(got) < kBatch)
            break;
    }
}

void Engine::processLoop()
{
    // Read here rather than in start(), which a window calls before it shows: a large file would
    // hold it up. Nothing is checked against it before it is read.
    m_known.open();
    std::vector<Inbox::Datagram> work;
    std::vector<Record> batch;
    batch.reserve(kBatch);
    auto nextSave = Clock::now() + std::chrono::milliseconds(kKnownSaveMs);
    while (!m_stopping) {
        auto until = Clock::now() + std::chrono::milliseconds(kQuietMs);
        bool checksQuiet = false, checksOverdue = false;
        {
            std::lock_guard<std::mutex> lock(m_devicesMutex);
            if (m_roundsActive)
                until = std::min(until, m_nextRound);
            // Deferred certificates are checked while no answer comes in, so they never hold up a
            // device's listing; and a share of them now and then whatever comes in.
            if (!m_deferredChecks.empty()) {
                const auto now = Clock::now();
                const auto quietFrom = m_lastLearnt + std::chrono::milliseconds(kDeferredCheckQuietMs);
                checksQuiet = now >= quietFrom;
                checksOverdue = now - m_lastDeferredPass >= std::chrono::milliseconds(kDeferredCheckLongestWaitMs);
                until = std::min(until, checksQuiet ? now : quietFrom);
            }
        }
        m_inbox.take(work, kTakePerSource, until);
        if ((work.empty() && checksQuiet) || checksOverdue) {
            checkDeferredCertificates();
            m_lastDeferredPass = Clock::now();
        }
        rememberSettledVerdicts();
        const auto checkStarted = Clock::now();
        // Cheap checks in arrival order, the signatures of what passed them on every core, then
        // the records taken in arrival order again.
        std::vector<Candidate> candidates;
        candidates.reserve(work.size());
        for (const Inbox::Datagram &d : work) {
            if (m_stopping)
                break;
            handleDatagram(d.bytes.data(), d.bytes.size(), d.from, candidates);
        }
        m_checks.run(candidates.size(), [&candidates](size_t i) {
            Candidate &c = candidates[i];
            c.signatureValid = vornwire::verifyDeviceRecord(c.data, c.size, c.message.devicePublicKey);
            // Only what the device's key signed is worth checking the maker's word for.
            if (c.signatureValid && c.certificate == CertificateVerdict::Unchecked)
                c.certificate = checkCertificate(c);
        });
        for (const Candidate &c : candidates) {
            if (m_stopping)
                break;
            if (c.checkedCertificate && c.signatureValid)
                m_certificateVerdicts.remember(c.certificateDigest, c.certificate == CertificateVerdict::Valid);
            acceptRecord(c, batch);
            if (batch.size() >= kBatch)
                deliver(batch);
        }
        deliver(batch);
        {
            std::lock_guard<std::mutex> lock(m_devicesMutex);
            m_spread.checked(candidates.size(), Clock::now() - checkStarted);
        }
        work.clear();
        inquiryRoundIfDue();
        askOrRefreshIfDue();
        if (Clock::now() >= nextSave) {
            m_known.save();
            nextSave = Clock::now() + std::chrono::milliseconds(kKnownSaveMs);
        }
    }
}

void Engine::handleDatagram(const uint8_t *data, size_t size, const sockaddr_in &from, std::vector<Candidate> &candidates)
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
        screenRecord(data, size, from, candidates);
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

void Engine::screenRecord(const uint8_t *data, size_t size, const sockaddr_in &from, std::vector<Candidate> &candidates)
{
    Candidate c;
    const vornwire::Error e = vornwire::decodeDeviceRecordUnverified(data, size, c.message);
    if (e != vornwire::Error::None) {
        drop(Drop::Malformed, from, vornwire::errorName(e));
        return;
    }
    const uint8_t *record = c.message.record.data();
    if (!vornwire::isTerminated(record + vornwire::rec::kSerialNumber, vornwire::rec::kSerialNumberSize)
        || !vornwire::isTerminated(record + vornwire::rec::kMac, vornwire::rec::kMacSize)) {
        drop(Drop::Malformed, from, "unterminated serial number or MAC");
        return;
    }
    c.serial = vornwire::readText(record + vornwire::rec::kSerialNumber, vornwire::rec::kSerialNumberSize);
    c.mac = vornwire::readText(record + vornwire::rec::kMac, vornwire::rec::kMacSize);
    // Commands address a device by one or the other, and the list keys its rows by MAC.
    if (c.serial.empty() || c.mac.empty()) {
        drop(Drop::Malformed, from, "record without serial number or MAC");
        return;
    }
    const uint32_t family = filterFamily();
    if (family != 0 && record[vornwire::rec::kDeviceFamily] != family) {
        ++m_drops[size_t(Drop::Filtered)];
        return;
    }
    c.event = int32_t(vornwire::readU32(record + vornwire::rec::kEvent));
    c.source = Inbox::sourceOf(from);
    c.from = from;
    c.data = data;
    c.size = size;

    // The same datagram twice in one take (an announcement heard on the group and unicast, or
    // replayed): its signature is checked once. Only the very same bytes: another datagram under the
    // same key and sequence (a forgery racing the device's own) is checked for itself and must not
    // push the device's out.
    for (const Candidate &earlier : candidates) {
        if (earlier.message.sequence == c.message.sequence && earlier.message.devicePublicKey == c.message.devicePublicKey
            && earlier.size == size && std::memcmp(earlier.data, data, size) == 0) {
            drop(Drop::Replayed, from, "record repeated");
            return;
        }
    }
    c.model = vornwire::readText(record + vornwire::rec::kDeviceDescription, vornwire::rec::kDeviceDescriptionSize);
    bool contended = false; // a device is listed under that serial number or MAC with another key or texts
    {
        std::lock_guard<std::mutex> lock(m_devicesMutex);
        std::shared_ptr<Device> device = findDeviceLocked(c.serial, c.mac);
        contended = device && (device->key != c.message.devicePublicKey || device->serial != c.serial || device->mac != c.mac);
        if (device && device->key == c.message.devicePublicKey) {
            if (c.message.sequence <= device->sequence) {
                drop(Drop::Replayed, from, "record sequence not above the last one");
                return;
            }
            // The same certificate for the same texts under the same key: its verdict stands.
            const vornwire::Certificate &carried = c.message.certificate;
            if (device->certificateVerdict != CertificateVerdict::Unchecked
                && device->hadCertificate == c.message.hasCertificate && device->serial == c.serial
                && device->mac == c.mac && device->model == c.model
                && device->certificate.makerKey == carried.makerKey
                && device->certificate.signature == carried.signature)
                c.certificate = device->certificateVerdict;
        } else if (device && device->pendingKey == c.message.devicePublicKey) {
            if (c.message.sequence <= device->pendingSequence) {
                drop(Drop::Replayed, from, "record sequence not above the last one");
                return;
            }
        } else if (!device) {
            if (c.event == 3) {
                drop(Drop::Unexpected, from, "gone, for a device never seen");
                return;
            }
            if (!roomForNewDeviceLocked(c.source, from))
                return;
        }
    }
    // A certificate checked before, in this session or before a refresh, is not checked again. One
    // not checked yet is checked with the signature when the record contends with another key for
    // the device; otherwise the record is listed on its signature and the certificate checked later
    // (checkDeferredCertificates, or before the first command: execute).
    if (c.certificate == CertificateVerdict::Unchecked && c.message.hasCertificate
        && TrustedMakers::trusts(c.message.certificate.makerKey)) {
        c.certificateDigest = CertificateVerdicts::digestOf(c.message.certificate, c.message.devicePublicKey,
                                                            c.serial, c.mac, c.model);
        switch (m_certificateVerdicts.find(c.certificateDigest)) {
        case CertificateVerdicts::Verdict::Holds:
            c.certificate = CertificateVerdict::Valid;
            break;
        case CertificateVerdicts::Verdict::Fails:
            c.certificate = CertificateVerdict::Invalid;
            break;
        case CertificateVerdicts::Verdict::Unknown:
            if (contended)
                c.checkedCertificate = true;
            else
                c.certificate = CertificateVerdict::Deferred;
            break;
        }
    }
    candidates.push_back(std::move(c));
}

std::shared_ptr<Engine::Device> Engine::findDeviceLocked(const std::string &serial, const std::string &mac) const
{
    auto s = m_bySerial.find(serial);
    if (s != m_bySerial.end())
        return s->second;
    auto m = m_byMac.find(mac);
    return m != m_byMac.end() ? m->second : nullptr;
}

bool Engine::roomForNewDeviceLocked(uint64_t source, const sockaddr_in &from)
{
    const size_t limit = g_deviceLimit.load();
    auto counted = m_devicesPerSource.find(source);
    const size_t fromSource = counted != m_devicesPerSource.end() ? counted->second : 0;
    if (m_deviceCount < limit && fromSource < limit - limit / 4)
        return true;
    if (!m_limitLogged)
        VORN_LOG(LogLevel::Warning, "device limit reached (%zu devices, %zu from %s; limit %zu): "
                 "records of further devices are dropped", m_deviceCount, fromSource, describe(from).c_str(), limit);
    m_limitLogged = true;
    ++m_drops[size_t(Drop::Overflow)];
    return false;
}

Engine::CertificateVerdict Engine::checkCertificate(const Candidate &c)
{
    if (!c.message.hasCertificate)
        return CertificateVerdict::Absent;
    if (!TrustedMakers::trusts(c.message.certificate.makerKey))
        return CertificateVerdict::Untrusted;
    return vornwire::verifyCertificate(c.message.certificate, c.serial, c.mac, c.model, c.message.devicePublicKey)
        ? CertificateVerdict::Valid : CertificateVerdict::Invalid;
}

bool Engine::certificateHolds(const Device &device)
{
    return vornwire::verifyCertificate(device.certificate, device.serial, device.mac, device.model, device.key);
}

bool Engine::settleCertificateLocked(const std::shared_ptr<Device> &device, bool holds, std::vector<Record> &batch)
{
    // Also when a command settled it: the processing thread remembers what the certificate proved.
    m_settledVerdicts.emplace_back(CertificateVerdicts::digestOf(device->certificate, device->key, device->serial,
                                                                 device->mac, device->model),
                                   holds);
    if (holds) {
        device->certificateVerdict = CertificateVerdict::Valid;
        device->deferredRecord.reset();
        // The maker's word outweighs a key remembered without it, as for a record checked at once.
        if (m_known.check(device->serial, device->mac, device->key) != KnownDevices::Verdict::Same)
            m_known.remember(device->serial, device->mac, device->key);
        return true;
    }
    const sockaddr_in from = device->endpoints.empty() ? sockaddr_in{} : device->endpoints.front();
    drop(Drop::Forged, from, "device certificate does not hold for this serial number, MAC, model and key; "
                             "the device is withdrawn");
    auto listed = m_bySerial.find(device->serial);
    if (listed == m_bySerial.end() || listed->second != device)
        return false; // forgotten meanwhile (VORN_Clearup)
    eraseIf(m_bySerial, device->serial, device);
    eraseIf(m_byMac, device->mac, device);
    --m_deviceCount;
    if (m_devicesPerSource[device->source] > 0)
        --m_devicesPerSource[device->source];
    device->certificateVerdict = CertificateVerdict::Invalid;
    if (device->deferredRecord) {
        Record gone = *device->deferredRecord;
        vornwire::writeU32(gone.data() + vornwire::rec::kEvent, 3);
        batch.push_back(gone);
        device->deferredRecord.reset();
    }
    return false;
}

void Engine::rememberSettledVerdicts()
{
    std::vector<std::pair<CertificateVerdicts::Digest, bool>> settled;
    {
        std::lock_guard<std::mutex> lock(m_devicesMutex);
        settled.swap(m_settledVerdicts);
    }
    for (const auto &[digest, holds] : settled)
        m_certificateVerdicts.remember(digest, holds);
}

void Engine::forgetFirstDeferredLocked(size_t count)
{
    count = std::min(count, m_deferredChecks.size());
    for (size_t i = 0; i < count; ++i) {
        if (std::shared_ptr<Device> device = m_deferredChecks.front().lock())
            device->queuedForCheck = false;
        m_deferredChecks.pop_front();
    }
}

void Engine::checkDeferredCertificates()
{
    struct Check {
        std::shared_ptr<Device> device;
        Device snapshot; // what the check is about: key, certificate and texts
        bool holds = false;
    };
    std::vector<Check> checks;
    // The entries stay queued until their verdicts are taken, so the rounds are not reported over
    // while a check is under way. Only this thread queues and takes them.
    size_t taken = 0;
    {
        std::lock_guard<std::mutex> lock(m_devicesMutex);
        for (; checks.size() < kDeferredChecksAtOnce && taken < m_deferredChecks.size(); ++taken) {
            std::shared_ptr<Device> device = m_deferredChecks[taken].lock();
            if (!device || device->certificateVerdict != CertificateVerdict::Deferred)
                continue;
            Check check;
            check.device = device;
            check.snapshot.serial = device->serial;
            check.snapshot.mac = device->mac;
            check.snapshot.model = device->model;
            check.snapshot.key = device->key;
            check.snapshot.certificate = device->certificate;
            checks.push_back(std::move(check));
        }
    }
    if (checks.empty()) {
        std::lock_guard<std::mutex> lock(m_devicesMutex);
        forgetFirstDeferredLocked(taken);
        return;
    }
    m_checks.run(checks.size(), [&checks](size_t i) { checks[i].holds = certificateHolds(checks[i].snapshot); });
    std::vector<Record> withdrawn;
    {
        std::lock_guard<std::mutex> lock(m_devicesMutex);
        forgetFirstDeferredLocked(taken);
        for (const Check &check : checks) {
            const Device &now = *check.device;
            const Device &then = check.snapshot;
            const bool same = now.key == then.key && now.serial == then.serial && now.mac == then.mac
                              && now.model == then.model && now.certificate.makerKey == then.certificate.makerKey
                              && now.certificate.signature == then.certificate.signature;
            if (now.certificateVerdict != CertificateVerdict::Deferred) {
                // Settled meanwhile (a command to it): the verdict is remembered already.
                continue;
            }
            if (!same) {
                // Another record came meanwhile: its own certificate is the one to check.
                if (!now.queuedForCheck) {
                    check.device->queuedForCheck = true;
                    m_deferredChecks.push_back(check.device);
                }
                continue;
            }
            settleCertificateLocked(check.device, check.holds, withdrawn);
        }
    }
    deliver(withdrawn);
}

void Engine::acceptRecord(const Candidate &c, std::vector<Record> &batch)
{
    // Every record, the first of a device included: a record that copies a device's key
    // without its signature is a forgery.
    if (!c.signatureValid) {
        drop(Drop::Forged, c.from, "bad record signature");
        return;
    }
    CertificateVerdict certificate = c.certificate;
    const std::string &serial = c.serial;
    const std::string &mac = c.mac;
    const vornwire::PublicKey &key = c.message.devicePublicKey;
    const sockaddr_in &from = c.from;
    bool heardUnderAnotherKey = false;
    bool listedOtherwise = false; // the device is listed under another serial number or MAC
    {
        std::lock_guard<std::mutex> lock(m_devicesMutex);
        std::shared_ptr<Device> device = findDeviceLocked(serial, mac);
        // Another key, serial number or MAC for a device listed on a certificate not checked yet:
        // that certificate decides first whether what was listed stays.
        if (device && device->certificateVerdict == CertificateVerdict::Deferred
            && (device->key != key || device->serial != serial || device->mac != mac)
            && !settleCertificateLocked(device, certificateHolds(*device), batch))
            device = findDeviceLocked(serial, mac);
        heardUnderAnotherKey = device && device->key != vornwire::PublicKey{} && device->key != key;
        listedOtherwise = device && (device->serial != serial || device->mac != mac);
    }
    KnownDevices::Verdict verdict = m_known.check(serial, mac, key);
    // A record that contends with what is listed for the device has its certificate checked now.
    if (certificate == CertificateVerdict::Deferred
        && (heardUnderAnotherKey || listedOtherwise || verdict == KnownDevices::Verdict::Changed)) {
        certificate = checkCertificate(c);
        m_certificateVerdicts.remember(CertificateVerdicts::digestOf(c.message.certificate, key, serial, mac, c.model),
                                       certificate == CertificateVerdict::Valid);
    }
    // A trusted maker's certificate that does not hold names another device (serial number, MAC,
    // model) or another key: a device never sends one, an impostor with a copied certificate does.
    if (certificate == CertificateVerdict::Invalid) {
        drop(Drop::Forged, from, "device certificate does not hold for this serial number, MAC, model and key");
        return;
    }
    const bool certified = certificate == CertificateVerdict::Valid;
    const bool deferred = certificate == CertificateVerdict::Deferred;
    {
        // A device whose maker vouched for its key in this session is not displaced, nor marked
        // changed, by a key nobody vouches for.
        std::lock_guard<std::mutex> lock(m_devicesMutex);
        std::shared_ptr<Device> device = findDeviceLocked(serial, mac);
        if (!certified && device && device->certificateVerdict == CertificateVerdict::Valid && device->key != key) {
            drop(Drop::Forged, from, "uncertified record for a device whose maker certified another key");
            return;
        }
    }
    if (certified && verdict == KnownDevices::Verdict::Changed) {
        // The maker's word outweighs a key remembered without it (the first answer of an
        // uncertified impostor, or the device's key before a reset that the maker certified again).
        VORN_LOG(LogLevel::Warning, "%s / %s: its maker certifies another key than the one remembered; "
                 "the certified key is taken", serial.c_str(), mac.c_str());
        verdict = KnownDevices::Verdict::New;
    }
    // Only a key its maker vouches for is remembered by itself; any other is remembered once the
    // operator accepted it (acceptIdentity), so a flood of made-up devices pins nothing. Until then
    // it holds for this session: another uncertified key for the device is a change, not a new start.
    if (!certified && verdict == KnownDevices::Verdict::New && heardUnderAnotherKey)
        verdict = KnownDevices::Verdict::Changed;
    if (certified && verdict == KnownDevices::Verdict::New)
        m_known.remember(serial, mac, key);
    const bool identityChanged = verdict == KnownDevices::Verdict::Changed;
    Record delivered = c.message.record;
    delivered[VORN_RECORD_IDENTITY_CHANGED] = identityChanged ? 1 : 0;
    // A certificate still to check is checked before anything is sent to the device, and a device
    // whose certificate fails is withdrawn: it is not marked meanwhile.
    delivered[VORN_RECORD_UNVERIFIED] = certified || deferred ? 0 : 1;
    const vornwire::Fingerprint fingerprint = vornwire::fingerprintOf(key);
    std::memcpy(delivered.data() + VORN_RECORD_KEY_FINGERPRINT, fingerprint.data(), fingerprint.size());
    bool deliver = true;
    {
        std::lock_guard<std::mutex> lock(m_devicesMutex);
        std::shared_ptr<Device> bySerial, byMac;
        if (auto it = m_bySerial.find(serial); it != m_bySerial.end())
            bySerial = it->second;
        if (auto it = m_byMac.find(mac); it != m_byMac.end())
            byMac = it->second;
        std::shared_ptr<Device> device = bySerial ? bySerial : byMac;
        if (bySerial && byMac && bySerial != byMac) {
            // The serial number and the MAC now name one device: the record's key says which.
            std::shared_ptr<Device> other = byMac->key == key ? bySerial : byMac;
            device = other == bySerial ? byMac : bySerial;
            eraseIf(m_bySerial, other->serial, other);
            eraseIf(m_byMac, other->mac, other);
            --m_deviceCount;
            if (m_devicesPerSource[other->source] > 0)
                --m_devicesPerSource[other->source];
        }
        if (!device) {
            // Several records of one new device may have passed the cheap checks in one take.
            if (!roomForNewDeviceLocked(c.source, from))
                return;
            device = std::make_shared<Device>();
            device->source = c.source;
            ++m_deviceCount;
            ++m_devicesPerSource[c.source];
        }
        if (identityChanged) {
            // Another key than the remembered one: kept apart until the operator accepts it, so
            // nothing it sends resets what is known of the remembered identity (its sequence and
            // endpoints), and an old record of that identity replayed meanwhile is still refused.
            if (device->pendingKey != key) {
                device->pendingKey = key;
                device->pendingSequence = 0;
                device->pendingEndpoints.clear();
            } else if (c.message.sequence <= device->pendingSequence) {
                drop(Drop::Replayed, from, "record sequence not above the last one");
                return;
            }
            device->pendingSequence = c.message.sequence;
            remember(device->pendingEndpoints, from, kEndpointsPerDevice);
            device->lastRecord = std::make_shared<Record>(delivered);
        } else {
            if (device->key != key) {
                // A key nothing is pinned to in this session yet (a new device, or the remembered
                // identity heard after only another key was): its own sequence and endpoints.
                device->key = key;
                device->sequence = 0;
                device->counter = 0;
                device->clockOffsetUs = 0;
                device->endpoints.clear();
                device->deliveredHash = 0;
            } else if (c.message.sequence <= device->sequence) {
                drop(Drop::Replayed, from, "record sequence not above the last one");
                return;
            }
            device->sequence = c.message.sequence;
            remember(device->endpoints, from, kEndpointsPerDevice);
            device->lastRecord.reset();
            device->certificateVerdict = certificate;
            device->hadCertificate = c.message.hasCertificate;
            device->certificate = c.message.certificate;
            device->model = c.model;
            if (deferred) {
                device->deferredRecord = std::make_shared<const Record>(delivered);
                if (!device->queuedForCheck) {
                    device->queuedForCheck = true;
                    m_deferredChecks.push_back(device);
                }
            } else {
                device->deferredRecord.reset();
            }
        }
        if (device->serial != serial) {
            eraseIf(m_bySerial, device->serial, device);
            device->serial = serial;
        }
        if (device->mac != mac) {
            eraseIf(m_byMac, device->mac, device);
            device->mac = mac;
        }
        m_bySerial[serial] = device;
        m_byMac[mac] = device;
        device->identityChanged = identityChanged;
        device->present = c.event != 3;
        m_lastLearnt = Clock::now();
        // Repeated inquiry rounds bring the same answer again: the caller hears it once.
        const uint64_t hash = recordHash(delivered.data(), delivered.size());
        deliver = !(c.message.type == vornwire::MessageType::Answer && hash == device->deliveredHash
                    && device->deliveredSeries == m_inquirySeries);
        device->deliveredHash = hash;
        device->deliveredSeries = m_inquirySeries;
    }
    if (identityChanged)
        VORN_LOG(LogLevel::Warning, "%s / %s answers under another key than the one remembered for it; delivered "
                 "marked, commands refused until the operator accepts it", serial.c_str(), mac.c_str());
    if (deliver)
        batch.push_back(delivered);
    if (Logger::instance().enabled(LogLevel::Debug))
        VORN_LOG(LogLevel::Debug, "record of %s / %s, event %d, from %s%s", serial.c_str(), mac.c_str(), c.event,
                 describe(from).c_str(), deliver ? "" : " (already delivered)");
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
    const bool stale = reply.status == VORN_ERR_STALE_COMMAND && (reply.out.size() == 8 || reply.out.size() == 16);
    if (reply.out.size() > pending->capacity && !stale) {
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
    m_deferredChecks.clear();
    m_devicesPerSource.clear();
    if (m_deviceCount)
        m_heardLastTime = m_deviceCount;
    m_deviceCount = 0;
    m_limitLogged = false;
}

uint32_t Engine::sendInquiry()
{
    uint16_t spread = 0;
    {
        std::lock_guard<std::mutex> lock(m_devicesMutex);
        ++m_inquirySeries;
        m_roundsActive = true;
        m_roundsSent = 1;
        m_quietRounds = 0;
        m_lossSeen = false;
        m_countAtLastRound = m_deviceCount;
        m_expectedAnswers = std::max(m_deviceCount, m_heardLastTime);
        m_lostSeen = lostSoFar();
        m_roundGate.reset();
        m_seriesStarted = Clock::now();
        m_receivedAtSeries = m_inbox.received();
        spread = m_expectedAnswers ? m_spread.forAnswers(m_expectedAnswers) : uint16_t(SpreadWindow::kUnknownMs);
        m_nextRound = Clock::now() + std::chrono::milliseconds(std::max(kRoundGapMs, spread + kQuietMs));
        m_roundDeadline = m_nextRound + std::chrono::milliseconds(kRoundWaitMs);
    }
    // The first round asks everyone: a caller's inquiry has always been answered by every device.
    return sendInquiryRound(false, spread);
}

void Engine::inquiryProgress(uint32_t &roundsSent, bool &finished)
{
    std::lock_guard<std::mutex> lock(m_devicesMutex);
    roundsSent = uint32_t(m_roundsSent);
    // Over once every certificate still to check was checked, too: what was listed then stays.
    finished = m_inquirySeries > 0 && !m_roundsActive && m_deferredChecks.empty();
}

uint64_t Engine::lostSoFar() const
{
    return kernelDrops(m_socket) + m_drops[size_t(Drop::Overflow)];
}

void Engine::inquiryRoundIfDue()
{
    const auto now = Clock::now();
    uint16_t spread = 0;
    {
        std::lock_guard<std::mutex> lock(m_devicesMutex);
        if (!m_roundsActive || now < m_nextRound)
            return;
        // Devices still coming in, or answers received and not checked yet: ask again once they
        // stop and are checked, so that the filter holds them all and none is asked again. This
        // runs on the processing thread between takes, so what the inbox handed out is checked.
        RoundGate::Backlog backlog;
        backlog.received = m_inbox.received();
        backlog.checked = m_inbox.taken();
        backlog.inSocket = (kernelBacklog(m_socket) + kAnswerSize - 1) / kAnswerSize;
        // Nothing at all arrived since the first inquiry: the devices may be slow to start
        // answering (many of them), or the inquiry was lost. Asking everyone again early would
        // double every answer in the first case; the second only costs the wait.
        const bool silent = m_roundsSent == 1 && backlog.received == m_receivedAtSeries && backlog.inSocket == 0
                            && now < m_seriesStarted + std::chrono::milliseconds(kSilentFirstRoundMs);
        if (silent || !m_roundGate.mayGo(now, m_lastLearnt, m_roundDeadline, backlog)) {
            m_nextRound = now + std::chrono::milliseconds(kQuietMs / 4);
            return;
        }
        m_roundGate.reset();
        // A round after the first that still finds devices shows answers (or inquiries) lost on
        // the way: from then on it takes one more round that finds nothing to end.
        const bool foundNothing = m_deviceCount == m_countAtLastRound;
        if (!foundNothing && m_roundsSent >= 2)
            m_lossSeen = true;
        m_quietRounds = foundNothing ? m_quietRounds + 1 : 0;
        const bool fewerThanLastTime = m_expectedAnswers > m_deviceCount;
        const int quietNeeded = m_lossSeen || fewerThanLastTime ? kQuietRoundsAfterLoss : kQuietRounds;
        if (m_roundsSent >= kRounds || m_quietRounds >= quietNeeded) {
            m_roundsActive = false;
            m_heardLastTime = m_deviceCount;
            VORN_LOG(LogLevel::Info, "inquiry rounds done: %d sent, %zu device(s) known", m_roundsSent,
                     m_deviceCount);
            return;
        }
        ++m_roundsSent;
        m_countAtLastRound = m_deviceCount;
        const uint64_t lost = lostSoFar();
        const size_t missing = m_expectedAnswers > m_deviceCount ? m_expectedAnswers - m_deviceCount : 0;
        // Nothing heard yet (the first inquiry lost, say): as unknown as before the first round.
        spread = m_deviceCount == 0 && m_expectedAnswers == 0
                     ? uint16_t(SpreadWindow::kUnknownMs)
                     : m_spread.forAnswers(std::max<size_t>(missing, size_t(lost - m_lostSeen)));
        // Rounds that only confirm nothing is missing (devices heard, none missing against the
        // count expected, nothing lost on the way in, no later round found devices) follow each
        // other quickly; otherwise they are spaced further and further apart, so that a burst of
        // losses, or a device busy with others' inquiries, passes.
        const bool confirming = m_deviceCount > 0 && !m_lossSeen && missing == 0 && lost == m_lostSeen;
        m_lostSeen = lost;
        const int gapMs = std::max(confirming ? kConfirmGapMs : kRoundGapMs << ((m_roundsSent - 1) / 2),
                                   spread + kQuietMs);
        m_nextRound = now + std::chrono::milliseconds(gapMs);
        m_roundDeadline = m_nextRound + std::chrono::milliseconds(kRoundWaitMs);
    }
    sendInquiryRound(true, spread);
}

uint32_t Engine::sendInquiryRound(bool withKnownFilter, uint16_t spreadMs)
{
    vornwire::Inquiry inquiry;
    inquiry.requestId = m_nextInquiryId.fetch_add(1);
    inquiry.filterFamily = filterFamily();
    inquiry.spreadMs = spreadMs;
    if (withKnownFilter) {
        std::lock_guard<std::mutex> lock(m_devicesMutex);
        fillKnownFilter(inquiry, {});
    }
    const vornwire::Bytes datagram = vornwire::encodeInquiry(inquiry);
    return m_targetsMode || std::getenv("VORN_DISCOVERY_TARGETS") ? sendDatagramToTargets(datagram)
                                                                   : sendToGroup(datagram);
}

void Engine::fillKnownFilter(vornwire::Inquiry &inquiry, const std::vector<vornwire::PublicKey> &except)
{
    // A device that said goodbye is left out, so that it answers when it is back; one whose
    // identity changed is left out until the operator accepts it.
    std::vector<const vornwire::PublicKey *> keys;
    keys.reserve(m_deviceCount);
    for (const auto &item : m_bySerial) {
        const Device &device = *item.second;
        if (device.present && !device.identityChanged
            && std::find(except.begin(), except.end(), device.key) == except.end())
            keys.push_back(&device.key);
    }
    if (keys.empty())
        return;
    inquiry.knownSalt = uint32_t(nowUs() * 2654435761u);
    inquiry.knownFilter.assign(vornwire::knownFilterSizeFor(keys.size()), 0);
    for (const vornwire::PublicKey *key : keys)
        vornwire::addToKnownFilter(inquiry.knownFilter, inquiry.knownSalt, *key);
}

uint32_t Engine::askDevice(const std::string &serialNumber)
{
    std::lock_guard<std::mutex> lock(m_devicesMutex);
    auto it = m_bySerial.find(serialNumber);
    if (it == m_bySerial.end())
        return VORN_ERR_DEVICE_NOT_FOUND;
    const Device &device = *it->second;
    if (std::find(m_asked.begin(), m_asked.end(), device.key) == m_asked.end())
        m_asked.push_back(device.key);
    for (const sockaddr_in &endpoint : device.endpoints) {
        if (std::none_of(m_askedEndpoints.begin(), m_askedEndpoints.end(),
                         [&](const sockaddr_in &e) { return sameEndpoint(e, endpoint); }))
            m_askedEndpoints.push_back(endpoint);
    }
    return 0;
}

void Engine::askOrRefreshIfDue()
{
    const auto now = Clock::now();
    const uint32_t refreshMs = g_refreshMs.load();
    vornwire::Inquiry inquiry;
    std::vector<sockaddr_in> endpoints;
    {
        std::lock_guard<std::mutex> lock(m_devicesMutex);
        const bool ask = !m_asked.empty() && now >= m_nextAsk;
        // The light refresh starts once a caller has asked everyone, and keeps out of the way of
        // the rounds, which ask the missing devices anyway.
        if (m_roundsActive || m_inquirySeries == 0 || refreshMs == 0)
            m_nextRefresh = now + std::chrono::milliseconds(refreshMs ? refreshMs : kQuietMs);
        const bool refresh = !m_roundsActive && m_inquirySeries > 0 && refreshMs > 0 && now >= m_nextRefresh;
        if (!ask && !refresh)
            return;
        inquiry.requestId = m_nextInquiryId.fetch_add(1);
        inquiry.filterFamily = filterFamily();
        inquiry.spreadMs = ask ? 0 : uint16_t(kRefreshSpreadMs);
        fillKnownFilter(inquiry, ask ? m_asked : std::vector<vornwire::PublicKey>{});
        if (ask) {
            endpoints.swap(m_askedEndpoints);
            m_asked.clear();
            m_nextAsk = now + std::chrono::milliseconds(kAskGapMs);
        }
        m_nextRefresh = now + std::chrono::milliseconds(refreshMs ? refreshMs : kQuietMs);
    }
    const vornwire::Bytes datagram = vornwire::encodeInquiry(inquiry);
    const bool toTargets = m_targetsMode || std::getenv("VORN_DISCOVERY_TARGETS");
    if (toTargets)
        sendDatagramToTargets(datagram);
    else
        sendToGroup(datagram);
    // A device asked by name also hears it where it was last heard from, which the targets or the
    // group may not reach.
    std::vector<sockaddr_in> targets;
    if (toTargets) {
        std::string rejected;
        const char *env = std::getenv("VORN_DISCOVERY_TARGETS");
        parseTargets(env ? env : "", targets, rejected);
    }
    for (const sockaddr_in &endpoint : endpoints) {
        if (std::any_of(targets.begin(), targets.end(), [&](const sockaddr_in &t) { return sameEndpoint(t, endpoint); }))
            continue;
        if (::sendto(m_socket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr *>(&endpoint),
                     sizeof endpoint)
            != ssize_t(datagram.size()))
            VORN_LOG(LogLevel::Warning, "inquiry to %s failed: %s", describe(endpoint).c_str(), std::strerror(errno));
    }
}

uint32_t Engine::sendDatagramToTargets(const vornwire::Bytes &datagram)
{
    const char *env = std::getenv("VORN_DISCOVERY_TARGETS");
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

uint32_t Engine::transact(vornwire::Command &command, const vornwire::PublicKey &key,
                          const std::vector<sockaddr_in> &endpoints, vornwire::Reply &reply,
                          Clock::time_point deadline)
{
    command.requestId = m_nextRequestId.fetch_add(1);
    vornwire::Bytes datagram;
    const vornwire::Error e = vornwire::encodeCommand(command, key, m_keys, datagram);
    if (e != vornwire::Error::None) {
        VORN_LOG(LogLevel::Warning, "command %u not encoded: %s", unsigned(command.op), vornwire::errorName(e));
        return VORN_ERR_PARAMETER;
    }
    auto pending = std::make_shared<Pending>();
    pending->requestId = command.requestId;
    pending->key = key;
    pending->op = command.op;
    pending->capacity = command.outCapacity;
    std::unique_lock<std::mutex> lock(m_pendingMutex);
    m_pending.emplace(pending->requestId, pending);

    int attempts = 0, sendFailures = 0;
    while (!pending->done && !m_stopping && Clock::now() < deadline) {
        lock.unlock();
        // Every endpoint the device was heard from: one that only relays gets a copy it can
        // neither read nor replay, and cannot keep the command from the device.
        for (const sockaddr_in &endpoint : endpoints) {
            ++attempts;
            if (::sendto(m_socket, datagram.data(), datagram.size(), 0,
                         reinterpret_cast<const sockaddr *>(&endpoint), sizeof endpoint)
                != ssize_t(datagram.size())) {
                ++sendFailures;
                VORN_LOG(LogLevel::Warning, "command %llu to %s not sent: %s", (unsigned long long)command.requestId,
                         describe(endpoint).c_str(), std::strerror(errno));
            }
        }
        lock.lock();
        const auto next = std::min(deadline, Clock::now() + std::chrono::milliseconds(kRetransmitMs));
        pending->wake.wait_until(lock, next, [&] { return pending->done || m_stopping.load(); });
    }
    m_pending.erase(pending->requestId);
    const bool done = pending->done;
    lock.unlock();
    if (!done) {
        const uint32_t code = m_stopping ? VORN_ERR_NOT_INITIALIZED
                              : sendFailures == attempts ? VORN_ERR_SEND
                                                         : VORN_ERR_TIMEOUT;
        VORN_LOG(LogLevel::Warning, "command %llu (op %u) failed after %d datagram(s): %u",
                 (unsigned long long)command.requestId, unsigned(command.op), attempts, code);
        return code;
    }
    reply = std::move(pending->reply);
    return reply.status;
}

uint32_t Engine::execute(vornwire::Command command, vornwire::Bytes &out)
{
    const bool byMac = vornwire::isAddressedByMac(command.op);
    const std::string &name = byMac ? command.mac : command.serialNumber;
    std::shared_ptr<Device> device;
    vornwire::PublicKey key;
    std::vector<sockaddr_in> endpoints;
    std::vector<Record> withdrawn;
    bool certificateFails = false;
    {
        std::lock_guard<std::mutex> lock(m_devicesMutex);
        auto &index = byMac ? m_byMac : m_bySerial;
        auto it = index.find(name);
        if (it == index.end()) {
            VORN_LOG(LogLevel::Warning, "command %u for unknown device %s", unsigned(command.op), name.c_str());
            return VORN_ERR_DEVICE_NOT_FOUND;
        }
        device = it->second;
        // Nothing is sent to a device before its maker's certificate was checked.
        if (device->certificateVerdict == CertificateVerdict::Deferred
            && !settleCertificateLocked(device, certificateHolds(*device), withdrawn)) {
            VORN_LOG(LogLevel::Warning, "command %u for %s refused: its maker's certificate does not hold",
                     unsigned(command.op), name.c_str());
            certificateFails = true;
        } else if (device->identityChanged) {
            VORN_LOG(LogLevel::Warning, "command %u for %s refused: it answers under another key than the one "
                     "remembered for it", unsigned(command.op), name.c_str());
            return VORN_ERR_IDENTITY_CHANGED;
        }
        key = device->key;
        endpoints = device->endpoints;
    }
    if (certificateFails) {
        // Withdrawn: the list hears the device is gone, the caller why nothing was sent.
        deliver(withdrawn);
        return VORN_ERR_CERTIFICATE_FAILED;
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(kCommandTimeoutMs);
    vornwire::Reply reply;
    uint32_t status = VORN_ERR_STALE_COMMAND;
    for (int seal = 0; seal < kMaxSeals && status == VORN_ERR_STALE_COMMAND; ++seal) {
        {
            std::lock_guard<std::mutex> lock(m_devicesMutex);
            if (device->key != key)
                return VORN_ERR_IDENTITY_CHANGED;
            // The counter is the device's clock as last learnt: the device runs a command only
            // while its counter is at most a few seconds old by that clock.
            const uint64_t deviceNow = uint64_t(int64_t(nowUs()) + device->clockOffsetUs);
            device->counter = std::max(deviceNow, device->counter + 1);
            command.counter = device->counter;
        }
        status = transact(command, key, endpoints, reply, deadline);
        if (status == VORN_ERR_STALE_COMMAND && reply.out.size() >= 8) {
            // Nothing ran: the device names the counter to beat and the time on its clock (ours
            // was refused, so it counts for nothing: a clock behind ours must not keep it).
            std::lock_guard<std::mutex> lock(m_devicesMutex);
            device->counter = vornwire::readU64(reply.out.data());
            if (reply.out.size() >= 16)
                device->clockOffsetUs = int64_t(vornwire::readU64(reply.out.data() + 8)) - int64_t(nowUs());
            reply.out.clear();
        }
    }
    out = std::move(reply.out);
    VORN_LOG(LogLevel::Info, "command %llu (op %u) for %s: status %u", (unsigned long long)command.requestId,
             unsigned(command.op), name.c_str(), status);
    return status;
}

uint32_t Engine::acceptIdentity(const std::string &serialNumber)
{
    std::shared_ptr<Record> last;
    {
        std::lock_guard<std::mutex> lock(m_devicesMutex);
        auto it = m_bySerial.find(serialNumber);
        if (it == m_bySerial.end())
            return VORN_ERR_DEVICE_NOT_FOUND;
        Device &device = *it->second;
        if (device.identityChanged && device.pendingKey != vornwire::PublicKey{}) {
            device.key = device.pendingKey;
            device.sequence = device.pendingSequence;
            device.endpoints = device.pendingEndpoints;
            device.counter = 0;
            device.clockOffsetUs = 0;
            device.pendingKey = {};
            device.pendingSequence = 0;
            device.pendingEndpoints.clear();
        }
        // The key the operator accepted: a new one, or one no maker vouches for whose fingerprint
        // was compared with the label. Remembered from now on.
        m_known.remember(device.serial, device.mac, device.key);
        device.identityChanged = false;
        last.swap(device.lastRecord);
    }
    m_known.save();
    VORN_LOG(LogLevel::Info, "identity of %s accepted", serialNumber.c_str());
    // The caller hears the device again, now without the mark.
    if (last) {
        std::vector<Record> batch{*last};
        batch[0][VORN_RECORD_IDENTITY_CHANGED] = 0;
        vornwire::writeU32(batch[0].data() + vornwire::rec::kEvent, 2);
        deliver(batch);
    }
    return 0;
}

} // namespace vornsdk
