#include "Lab.h"

#include "DeviceCommands.h"
#include "DeviceJson.h"
#include "DeviceRecord.h"
#include "Maker.h"
#include "VornSDK.h"
#include "VornWire.h"

#include <QHash>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <mutex>
#include <random>
#include <thread>

namespace vornlab {
namespace {

// Whether the device answers and announces on the discovery wire now (an ONVIF-only device never does).
bool heardOnWire(const VirtualDevice &d)
{
    return d.online && !d.failure.silent && d.speaksVorn;
}

constexpr qint64 kInquirerMemoryMs = 600'000;
constexpr qint64 kSessionMemoryMs = 600'000;
// A command's counter may run at most this far ahead of the device clock (microseconds), so
// nobody can push the counter to its end; a device starts its counter there, above any
// counter it could have executed before it restarted.
constexpr uint64_t kCounterLeadUs = 1'000'000;
// A command sealed longer ago than this by the device's own clock never runs: the library gives up
// on a command after 3 s, so one held back by someone on the way must not run after the operator
// was told it timed out.
constexpr uint64_t kCommandFreshnessUs = 5'000'000;
constexpr size_t kCachedReplies = 64;
// Inquiries taken per second and inquirer endpoint; the others are dropped unanswered.
constexpr int kInquiriesPerSecond = 5;
// Inquiries the devices answer per second in all, whoever asks, and how many may come at once after
// a quiet spell: each device sends at most this many answers a second. Waiting inquiries are
// answered in turn, source address by source address and, within one, endpoint by endpoint, so an
// inquirer waits for one inquiry of every other inquirer at most, however many it sends.
constexpr double kServedPerSecond = 50;
constexpr double kServedBurst = 10;
// Anyone on loopback can make up endpoints and client keys; these bound what they can make us keep.
constexpr size_t kMaxInquirers = 1024;
constexpr size_t kMaxSessions = 256;
constexpr qint64 kSaveIntervalMs = 1000;
constexpr int kSocketBufferBytes = 8 * 1024 * 1024;
// An inquiry's answer-spread window is honoured up to this long; a longer one is taken as this.
constexpr int kMaxSpreadMs = 5000;
// Answers held back for their moment, over all devices and inquirers; beyond this a device answers
// at once, as to an inquiry without a window, so made-up inquirers cannot make the lab hoard.
constexpr size_t kMaxSpreadAnswers = 262'144;

qint64 wallMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

uint64_t wallUs()
{
    return uint64_t(std::chrono::duration_cast<std::chrono::microseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count());
}

// The lab's clock as the devices read it: the wall clock when the lab came up, advanced by the
// monotonic clock, so a step of the host's clock does not make commands stale or fresh.
uint64_t monotonicWallUs()
{
    static const uint64_t wallAtStart = wallUs();
    static const auto steadyAtStart = std::chrono::steady_clock::now();
    return wallAtStart
        + uint64_t(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now()
                                                                          - steadyAtStart)
                       .count());
}

qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The clock counts whole milliseconds, so "now" may be almost one behind: one more keeps a
// delayed datagram from leaving before its full delay.
qint64 dueAfter(int delayMs)
{
    return steadyMs() + delayMs + 1;
}

// An IPv4 endpoint packed into one integer, so it can key a map.
using Endpoint = uint64_t;

Endpoint endpointOf(const sockaddr_in &a)
{
    return (uint64_t(ntohl(a.sin_addr.s_addr)) << 16) | ntohs(a.sin_port);
}

sockaddr_in addressOf(Endpoint e)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(uint32_t(e >> 16));
    a.sin_port = htons(uint16_t(e & 0xffff));
    return a;
}

std::array<uint8_t, 32> seedArray(const QByteArray &seed)
{
    std::array<uint8_t, 32> a{};
    std::memcpy(a.data(), seed.constData(), qMin<size_t>(a.size(), size_t(seed.size())));
    return a;
}

QByteArray toQt(const std::string &s)
{
    return QByteArray(s.data(), int(s.size()));
}

} // namespace

struct Hosted
{
    VirtualDevice dev;
    vornwire::DeviceKeys keys;
    vornwire::Certificate certificate; // the maker's, sent while dev.certified
    uint64_t sequence = 0;
    uint64_t commandCounter = 0; // the highest counter executed (or the start value)
    int64_t clockOffsetUs = 0;   // how far the device's clock is from the lab's (a device set wrong)
    qint64 bootMs = 0;           // since a restart it announces only to inquirers heard since
    qint64 newsMs = -1;          // when it last announced a change or its return (steady clock); -1: never
};

// The device's own clock (microseconds), which judges the counters of the commands it is sent.
static uint64_t deviceClockUs(const Hosted &h)
{
    return uint64_t(int64_t(monotonicWallUs()) + h.clockOffsetUs);
}

struct Inquirer
{
    qint64 lastMs = 0;
    uint32_t family = 0;
    qint64 windowStartMs = 0;
    int answeredInWindow = 0;
    // Its latest inquiry while it waits for its turn (a newer one takes the older one's place).
    std::optional<vornwire::Inquiry> waiting;
    // The waiting inquiry came while the endpoint was not in the table: it may have missed
    // announcements, so devices that announced something lately answer it whatever its filter says.
    bool waitingNewcomer = false;
};

struct CachedReply
{
    qint64 readyMs = 0; // a delayed reply is not re-sent before it first went out
    vornwire::Bytes datagram;
};

struct ClientSession
{
    vornwire::ReplayWindow window;
    qint64 lastUsedMs = 0;
    std::map<uint64_t, CachedReply> replies;
};

struct Pending
{
    Endpoint to;
    vornwire::Bytes datagram;
};

// What a device's answers and announcements carry besides its record.
void attachCertificate(vornwire::DeviceRecordMessage &message, const Hosted &h)
{
    message.hasCertificate = h.dev.certified;
    message.certificate = h.certificate;
}

struct AnswerJob
{
    std::array<uint8_t, vornwire::kRecordSize> record;
    vornwire::DeviceKeys keys;
    vornwire::DeviceRecordMessage message; // type, id and record filled when it leaves
    uint64_t sequence;
    int delayMs;
};

// An answer held back within its inquiry's spread window. Record and sequence are taken when it is
// due, so it tells the device's state then and its sequence rises in the order datagrams leave.
struct SpreadAnswer
{
    Endpoint to;
    uint64_t requestId;
    vornwire::PublicKey device;
};

class Lab::Server
{
public:
    ~Server() { stop(); }

    bool start(const QVector<VirtualDevice> &devices, quint16 port, QString *error);
    void stop();
    void run();

    bool addLocked(const VirtualDevice &device, QString *error);
    void announceLocked(Hosted &h, int32_t event);
    void sendDatagram(Endpoint to, const vornwire::Bytes &bytes);
    void sendToGroup(const vornwire::Bytes &bytes);
    void queueLocked(qint64 dueMs, Endpoint to, vornwire::Bytes bytes);

    void handleDatagram(const uint8_t *data, size_t size, Endpoint from);
    bool injectedDrop() const;
    bool admitInquiryLocked(Endpoint from, vornwire::Inquiry inquiry);
    void handleInquiry(const uint8_t *data, size_t size, Endpoint from);
    // Answers waiting inquiries, in turn, as far as the answer rate allows.
    void serveInquiries();
    // When the next waiting inquiry may be answered (steady ms), or -1 when none waits.
    qint64 nextServeMsLocked();
    void answerInquiry(const vornwire::Inquiry &inquiry, Endpoint to, bool newcomer);
    void handleCommand(const uint8_t *data, size_t size, Endpoint from);
    CommandResult execute(Hosted &h, const vornwire::Command &command);
    // The session of a client whose command passed its credential check, made if need be.
    ClientSession &sessionLocked(const vornwire::PublicKey &clientKey);
    void flushDue();
    void maintenance();
    bool saveSnapshot(QString *error);

    Hosted *findLocked(const QByteArray &serial) const { return m_bySerial.value(serial); }
    void removeLocked(Hosted *h);
    qint64 deviceNow() const { return wallMs() + m_clockOffsetMs.load(); }

    mutable std::mutex m_mutex;
    std::vector<std::unique_ptr<Hosted>> m_hosted;
    QHash<QByteArray, Hosted *> m_bySerial;
    QHash<QByteArray, Hosted *> m_byMac;
    std::map<vornwire::PublicKey, Hosted *> m_byKey;
    std::map<Endpoint, Inquirer> m_inquirers;
    // Endpoints with a waiting inquiry, in arrival order, by source address; and the address whose
    // turn it was last.
    std::map<uint32_t, std::deque<Endpoint>> m_waiting;
    uint32_t m_servedAddress = 0;
    double m_serveTokens = kServedBurst;
    qint64 m_tokensMs = 0;
    std::atomic<quint64> m_bytesSent{0};
    QHash<QByteArray, QVector<QByteArray>> m_mail;
    std::map<vornwire::PublicKey, ClientSession> m_sessions;
    std::multimap<qint64, Pending> m_pending; // by steady-clock due time
    std::multimap<qint64, SpreadAnswer> m_spread; // by steady-clock due time
    double m_spreadPaceMs = 0;                     // with an answer rate: when the next may leave
    LabStats m_stats;
    bool m_dirty = false;
    qint64 m_lastSaveMs = 0;
    // The last save failure reported, so that a lasting one (a read-only file) is told once.
    QString m_reportedSaveError;

    QString m_statePath;
    bool m_multicast = false;
    int m_answerRate = 0;
    std::atomic<bool> m_ignoreSpreadWindow{false};
    std::atomic<double> m_dropRate{0.0};
    std::atomic<qint64> m_clockOffsetMs{0};

    int m_socket = -1;
    int m_groupSocket = -1;
    int m_wakeFd = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_running{false};
    std::thread m_thread;
};

bool Lab::Server::addLocked(const VirtualDevice &device, QString *error)
{
    if (device.serialNumber.isEmpty() || device.mac.isEmpty()) {
        if (error)
            *error = QStringLiteral("a device needs a serial number and a MAC");
        return false;
    }
    if (m_bySerial.contains(device.serialNumber) || m_byMac.contains(device.mac.toLower())) {
        if (error)
            *error = QStringLiteral("%1: serial number or MAC already hosted")
                         .arg(QString::fromLatin1(device.serialNumber));
        return false;
    }
    auto h = std::make_unique<Hosted>();
    h->dev = device;
    if (h->dev.keySeed.size() != 32)
        makeKeyPair(h->dev);
    h->keys = vornwire::DeviceKeys::fromSeed(seedArray(h->dev.keySeed));
    h->dev.publicKey = QByteArray(reinterpret_cast<const char *>(h->keys.signPublic.data()),
                                  int(h->keys.signPublic.size()));
    h->certificate = Maker::certify(h->dev);
    if (m_byKey.count(h->keys.signPublic)) {
        if (error)
            *error = QStringLiteral("%1: key already used by another device")
                         .arg(QString::fromLatin1(device.serialNumber));
        return false;
    }
    h->sequence = wallUs();
    h->commandCounter = deviceClockUs(*h) + kCounterLeadUs;
    m_bySerial.insert(h->dev.serialNumber, h.get());
    m_byMac.insert(h->dev.mac.toLower(), h.get());
    m_byKey[h->keys.signPublic] = h.get();
    m_hosted.push_back(std::move(h));
    return true;
}

void Lab::Server::removeLocked(Hosted *h)
{
    m_bySerial.remove(h->dev.serialNumber);
    m_byMac.remove(h->dev.mac.toLower());
    m_byKey.erase(h->keys.signPublic);
    for (auto it = m_hosted.begin(); it != m_hosted.end(); ++it) {
        if (it->get() == h) {
            m_hosted.erase(it);
            break;
        }
    }
}

bool Lab::Server::start(const QVector<VirtualDevice> &devices, quint16 port, QString *error)
{
    auto failed = [&](const QString &why) {
        if (error)
            *error = why;
        if (m_socket >= 0)
            ::close(m_socket);
        if (m_groupSocket >= 0)
            ::close(m_groupSocket);
        if (m_wakeFd >= 0)
            ::close(m_wakeFd);
        m_socket = m_groupSocket = m_wakeFd = -1;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_hosted.clear();
        m_bySerial.clear();
        m_byMac.clear();
        m_byKey.clear();
        return false;
    };
    if (m_running)
        return failed(QStringLiteral("the lab is already running"));
    if (!vornwire::initialize())
        return failed(QStringLiteral("libsodium cannot be initialised"));
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A lab started again begins with the devices it is given, not those of its last run.
        m_hosted.clear();
        m_bySerial.clear();
        m_byMac.clear();
        m_byKey.clear();
        m_inquirers.clear();
        m_waiting.clear();
        m_serveTokens = kServedBurst;
        m_sessions.clear();
        for (const VirtualDevice &d : devices) {
            QString why;
            if (!addLocked(d, &why))
                return failed(why);
        }
    }

    m_socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_socket < 0)
        return failed(QStringLiteral("socket: %1").arg(QString::fromLocal8Bit(strerror(errno))));
    int size = kSocketBufferBytes;
    // The forcing variants pass the system limit when we may; the plain ones are the fallback.
    if (setsockopt(m_socket, SOL_SOCKET, SO_SNDBUFFORCE, &size, sizeof size) != 0)
        setsockopt(m_socket, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
    if (setsockopt(m_socket, SOL_SOCKET, SO_RCVBUFFORCE, &size, sizeof size) != 0)
        setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    local.sin_port = htons(port);
    if (::bind(m_socket, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0)
        return failed(QStringLiteral("bind 127.0.0.1:%1: %2")
                          .arg(port)
                          .arg(QString::fromLocal8Bit(strerror(errno))));
    socklen_t len = sizeof local;
    getsockname(m_socket, reinterpret_cast<sockaddr *>(&local), &len);
    m_port = ntohs(local.sin_port);

    if (m_multicast) {
        // Group traffic stays on this machine: out through loopback only, with TTL 0.
        in_addr loopback{};
        loopback.s_addr = htonl(INADDR_LOOPBACK);
        unsigned char ttl = 0, loop = 1;
        setsockopt(m_socket, IPPROTO_IP, IP_MULTICAST_IF, &loopback, sizeof loopback);
        setsockopt(m_socket, IPPROTO_IP, IP_MULTICAST_TTL, &ttl, sizeof ttl);
        setsockopt(m_socket, IPPROTO_IP, IP_MULTICAST_LOOP, &loop, sizeof loop);

        m_groupSocket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        int reuse = 1;
        setsockopt(m_groupSocket, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
        sockaddr_in group{};
        group.sin_family = AF_INET;
        inet_pton(AF_INET, vornwire::kMulticastGroup, &group.sin_addr);
        group.sin_port = htons(vornwire::kDefaultPort);
        ip_mreq membership{};
        membership.imr_multiaddr = group.sin_addr;
        membership.imr_interface = loopback;
        if (m_groupSocket < 0
            || ::bind(m_groupSocket, reinterpret_cast<sockaddr *>(&group), sizeof group) != 0
            || setsockopt(m_groupSocket, IPPROTO_IP, IP_ADD_MEMBERSHIP, &membership, sizeof membership) != 0)
            return failed(QStringLiteral("multicast group on loopback: %1")
                              .arg(QString::fromLocal8Bit(strerror(errno))));
    }

    m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wakeFd < 0)
        return failed(QStringLiteral("eventfd: %1").arg(QString::fromLocal8Bit(strerror(errno))));

    m_running = true;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lastSaveMs = steadyMs();
        // Coming up is worth announcing to the group; nobody has inquired yet.
        for (auto &h : m_hosted) {
            if (heardOnWire(h->dev))
                announceLocked(*h, EventOnline);
        }
    }
    m_thread = std::thread([this] { run(); });
    return true;
}

void Lab::Server::stop()
{
    if (!m_running.exchange(false))
        return;
    const uint64_t one = 1;
    [[maybe_unused]] ssize_t written = ::write(m_wakeFd, &one, sizeof one);
    if (m_thread.joinable())
        m_thread.join();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto &h : m_hosted) {
            if (heardOnWire(h->dev))
                announceLocked(*h, EventOffline);
        }
        m_pending.clear();
        m_spread.clear();
    }
    if (!m_statePath.isEmpty())
        saveSnapshot(nullptr);
    ::close(m_socket);
    if (m_groupSocket >= 0)
        ::close(m_groupSocket);
    ::close(m_wakeFd);
    m_socket = m_groupSocket = m_wakeFd = -1;
}

void Lab::Server::sendDatagram(Endpoint to, const vornwire::Bytes &bytes)
{
    if (injectedDrop())
        return;
    m_bytesSent += bytes.size();
    const sockaddr_in a = addressOf(to);
    // Blocking socket: a full send buffer makes us wait rather than lose the datagram here.
    while (::sendto(m_socket, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr *>(&a),
                    sizeof a)
               < 0
           && errno == EINTR) {
    }
}

void Lab::Server::sendToGroup(const vornwire::Bytes &bytes)
{
    sockaddr_in group{};
    group.sin_family = AF_INET;
    inet_pton(AF_INET, vornwire::kMulticastGroup, &group.sin_addr);
    group.sin_port = htons(vornwire::kDefaultPort);
    ::sendto(m_socket, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr *>(&group),
             sizeof group);
}

void Lab::Server::queueLocked(qint64 dueMs, Endpoint to, vornwire::Bytes bytes)
{
    m_pending.emplace(dueMs, Pending{to, std::move(bytes)});
    const uint64_t one = 1;
    [[maybe_unused]] ssize_t written = ::write(m_wakeFd, &one, sizeof one);
}

void Lab::Server::announceLocked(Hosted &h, int32_t event)
{
    if (m_socket < 0)
        return;
    const qint64 now = steadyMs();
    vornwire::DeviceRecordMessage message;
    message.type = vornwire::MessageType::Announce;
    message.requestId = 0;
    const QByteArray record = deviceRecord(h.dev, event);
    std::memcpy(message.record.data(), record.constData(), message.record.size());
    attachCertificate(message, h);
    // One signed datagram for every recipient: a client that hears it twice (group and unicast)
    // drops the second copy as a replay instead of reporting the change twice.
    vornwire::Bytes datagram;
    auto encoded = [&]() -> const vornwire::Bytes & {
        if (datagram.empty()) {
            message.sequence = ++h.sequence;
            datagram = vornwire::encodeDeviceRecord(message, h.keys);
        }
        return datagram;
    };
    if (event == EventChanged || event == EventRejoined)
        h.newsMs = now;
    // A slow device is slow in everything it says, its announcements included.
    const int delayMs = h.dev.failure.delayMs;
    for (auto it = m_inquirers.begin(); it != m_inquirers.end();) {
        if (now - it->second.lastMs > kInquirerMemoryMs) {
            it = m_inquirers.erase(it);
            continue;
        }
        if (it->second.lastMs >= h.bootMs && (it->second.family == 0 || it->second.family == h.dev.deviceFamily)) {
            if (delayMs > 0)
                queueLocked(dueAfter(delayMs), it->first, encoded());
            else
                sendDatagram(it->first, encoded());
            ++m_stats.announcements;
        }
        ++it;
    }
    if (m_multicast) {
        if (delayMs > 0) {
            sockaddr_in group{};
            group.sin_family = AF_INET;
            inet_pton(AF_INET, vornwire::kMulticastGroup, &group.sin_addr);
            group.sin_port = htons(vornwire::kDefaultPort);
            queueLocked(dueAfter(delayMs), endpointOf(group), encoded());
        } else {
            sendToGroup(encoded());
        }
        ++m_stats.announcements;
    }
}

void Lab::Server::run()
{
    std::vector<uint8_t> buffer(70000);
    while (m_running) {
        int timeout = 1000;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            qint64 due = steadyMs() + 1000;
            if (!m_pending.empty())
                due = qMin(due, m_pending.begin()->first);
            if (!m_spread.empty())
                due = qMin(due, m_spread.begin()->first);
            if (const qint64 serve = nextServeMsLocked(); serve >= 0)
                due = qMin(due, serve);
            timeout = int(qBound(qint64(0), due - steadyMs(), qint64(1000)));
        }
        pollfd fds[3] = {{m_wakeFd, POLLIN, 0}, {m_socket, POLLIN, 0}, {m_groupSocket, POLLIN, 0}};
        const int n = ::poll(fds, m_groupSocket >= 0 ? 3 : 2, timeout);
        if (n < 0 && errno != EINTR)
            break;
        if (fds[0].revents & POLLIN) {
            uint64_t count;
            [[maybe_unused]] ssize_t got = ::read(m_wakeFd, &count, sizeof count);
        }
        for (int i = 1; i < 3; ++i) {
            if (!(fds[i].revents & POLLIN))
                continue;
            // Drain what is there, but come back to the timers now and then.
            for (int burst = 0; burst < 256 && m_running; ++burst) {
                sockaddr_in from{};
                socklen_t fromLen = sizeof from;
                const ssize_t got = ::recvfrom(fds[i].fd, buffer.data(), buffer.size(), MSG_DONTWAIT,
                                               reinterpret_cast<sockaddr *>(&from), &fromLen);
                if (got < 0)
                    break;
                if (fromLen != sizeof from || from.sin_family != AF_INET || size_t(got) > vornwire::kMaxDatagramSize) {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    ++m_stats.dropped;
                    continue;
                }
                if (!injectedDrop())
                    handleDatagram(buffer.data(), size_t(got), endpointOf(from));
            }
        }
        serveInquiries();
        flushDue();
        maintenance();
    }
}

void Lab::Server::handleDatagram(const uint8_t *data, size_t size, Endpoint from)
{
    vornwire::Header header;
    if (vornwire::decodeHeader(data, size, header) != vornwire::Error::None) {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_stats.dropped;
        return;
    }
    switch (header.type) {
    case vornwire::MessageType::Inquiry:
        handleInquiry(data, size, from);
        break;
    case vornwire::MessageType::Command:
        handleCommand(data, size, from);
        break;
    default: {
        // Other devices' answers and announcements on the group are not for us.
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_stats.dropped;
        break;
    }
    }
}

void Lab::Server::handleInquiry(const uint8_t *data, size_t size, Endpoint from)
{
    vornwire::Inquiry inquiry;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (vornwire::decodeInquiry(data, size, inquiry) != vornwire::Error::None) {
        ++m_stats.dropped;
        return;
    }
    ++m_stats.inquiries;
    if (!admitInquiryLocked(from, std::move(inquiry)))
        ++m_stats.dropped;
}

qint64 Lab::Server::nextServeMsLocked()
{
    if (m_waiting.empty())
        return -1;
    if (m_serveTokens >= 1)
        return steadyMs();
    return m_tokensMs + qint64(std::ceil((1 - m_serveTokens) * 1000 / kServedPerSecond));
}

void Lab::Server::serveInquiries()
{
    for (;;) {
        vornwire::Inquiry inquiry;
        Endpoint to = 0;
        bool newcomer = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const qint64 now = steadyMs();
            m_serveTokens = qMin(kServedBurst, m_serveTokens + (now - m_tokensMs) * kServedPerSecond / 1000);
            m_tokensMs = now;
            bool found = false;
            while (!found && !m_waiting.empty() && m_serveTokens >= 1) {
                // The next source address after the one served last, then its longest waiting endpoint.
                auto address = m_waiting.upper_bound(m_servedAddress);
                if (address == m_waiting.end())
                    address = m_waiting.begin();
                m_servedAddress = address->first;
                to = address->second.front();
                address->second.pop_front();
                if (address->second.empty())
                    m_waiting.erase(address);
                // An endpoint pushed out of the table meanwhile has nothing waiting any more.
                const auto inquirer = m_inquirers.find(to);
                if (inquirer == m_inquirers.end() || !inquirer->second.waiting)
                    continue;
                inquiry = std::move(*inquirer->second.waiting);
                newcomer = inquirer->second.waitingNewcomer;
                inquirer->second.waiting.reset();
                inquirer->second.waitingNewcomer = false;
                m_serveTokens -= 1;
                found = true;
            }
            if (!found)
                return;
        }
        answerInquiry(inquiry, to, newcomer);
        if (!m_running)
            return;
    }
}

void Lab::Server::answerInquiry(const vornwire::Inquiry &inquiry, Endpoint from, bool newcomer)
{
    std::vector<AnswerJob> jobs;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const int spreadMs = m_ignoreSpreadWindow ? 0 : qMin(int(inquiry.spreadMs), kMaxSpreadMs);
        const bool spread = spreadMs > 0 && m_spread.size() + m_hosted.size() <= kMaxSpreadAnswers;
        thread_local std::mt19937 random{std::random_device{}()};
        std::uniform_int_distribution<int> moment(0, spreadMs);
        const qint64 now = steadyMs();
        std::vector<std::pair<qint64, vornwire::PublicKey>> held;
        jobs.reserve(spread ? 0 : m_hosted.size());
        for (auto &h : m_hosted) {
            const VirtualDevice &d = h->dev;
            if (!heardOnWire(d))
                continue;
            if (inquiry.filterFamily != 0 && d.deviceFamily != inquiry.filterFamily)
                continue;
            const bool missedNews = newcomer && h->newsMs >= 0 && now - h->newsMs <= kInquirerMemoryMs;
            if (!missedNews && vornwire::knownFilterHas(inquiry, h->keys.signPublic))
                continue;
            if (spread) {
                held.emplace_back(now + d.failure.delayMs + moment(random), h->keys.signPublic);
                continue;
            }
            AnswerJob job;
            const QByteArray record = deviceRecord(d, EventOnline);
            std::memcpy(job.record.data(), record.constData(), job.record.size());
            job.keys = h->keys;
            attachCertificate(job.message, *h);
            job.sequence = ++h->sequence;
            job.delayMs = d.failure.delayMs;
            jobs.push_back(job);
        }
        if (m_answerRate > 0 && !held.empty()) {
            // A paced lab sends no faster within a window either: moments closer than its pace move later.
            std::sort(held.begin(), held.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
            const double gapMs = 1000.0 / m_answerRate;
            double free = std::max(m_spreadPaceMs, double(now));
            for (auto &answer : held) {
                const double at = std::max(double(answer.first), free);
                answer.first = qint64(at);
                free = at + gapMs;
            }
            m_spreadPaceMs = free;
        }
        for (const auto &answer : held)
            m_spread.emplace(answer.first, SpreadAnswer{from, inquiry.requestId, answer.second});
        m_stats.answers += held.size();
    }
    // Signing is the expensive part; it runs without the lock so the API stays responsive.
    const auto started = std::chrono::steady_clock::now();
    size_t sent = 0;
    for (const AnswerJob &job : jobs) {
        if (!m_running)
            return;
        vornwire::DeviceRecordMessage message = job.message;
        message.type = vornwire::MessageType::Answer;
        message.requestId = inquiry.requestId;
        message.sequence = job.sequence;
        message.record = job.record;
        vornwire::Bytes bytes = vornwire::encodeDeviceRecord(message, job.keys);
        if (job.delayMs > 0) {
            std::lock_guard<std::mutex> lock(m_mutex);
            queueLocked(dueAfter(job.delayMs), from, std::move(bytes));
            ++m_stats.answers;
            continue;
        }
        sendDatagram(from, bytes);
        ++sent;
        if (m_answerRate > 0) {
            const auto due = started + std::chrono::microseconds(sent * 1'000'000 / size_t(m_answerRate));
            std::this_thread::sleep_until(due);
        }
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stats.answers += sent;
}

void Lab::Server::handleCommand(const uint8_t *data, size_t size, Endpoint from)
{
    vornwire::CommandEnvelope envelope;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (vornwire::peekCommand(data, size, envelope) != vornwire::Error::None) {
        ++m_stats.dropped;
        return;
    }
    const auto found = m_byKey.find(envelope.devicePublicKey);
    if (found == m_byKey.end()) {
        ++m_stats.dropped;
        return;
    }
    Hosted &h = *found->second;
    if (!heardOnWire(h.dev))
        return;
    vornwire::Command command;
    vornwire::PublicKey clientKey{};
    if (vornwire::openCommand(data, size, h.keys, command, clientKey) != vornwire::Error::None) {
        ++m_stats.dropped;
        return;
    }
    // A retransmission of a command that ran gets its reply again, and nothing runs twice.
    const auto known = m_sessions.find(clientKey);
    if (known != m_sessions.end()
        && known->second.window.check(command.requestId) == vornwire::ReplayWindow::Verdict::Duplicate) {
        const auto cached = known->second.replies.find(command.requestId);
        if (cached != known->second.replies.end() && cached->second.readyMs <= steadyMs())
            sendDatagram(from, cached->second.datagram);
        return;
    }
    vornwire::Reply reply;
    reply.requestId = command.requestId;
    reply.op = command.op;
    vornwire::Bytes bytes;
    const uint64_t now = deviceClockUs(h);
    if (command.counter <= h.commandCounter || command.counter > now + kCounterLeadUs
        || command.counter + kCommandFreshnessUs < now) {
        reply.status = VORN_ERR_STALE_COMMAND;
        reply.out.resize(16);
        vornwire::writeU64(reply.out.data(), h.commandCounter);
        vornwire::writeU64(reply.out.data() + 8, now);
        if (vornwire::encodeReply(reply, h.keys, clientKey, bytes) == vornwire::Error::None)
            sendDatagram(from, bytes);
        return;
    }

    const QByteArray before = deviceRecord(h.dev, EventChanged);
    const CommandResult result = execute(h, command);
    ++m_stats.commands;
    m_dirty = true;
    if (deviceRecord(h.dev, EventChanged) != before)
        announceLocked(h, EventChanged);

    reply.status = result.error;
    const int outSize = qMin(int(result.out.size()), int(command.outCapacity));
    reply.out.assign(result.out.constData(), result.out.constData() + qMax(0, outSize));
    if (vornwire::encodeReply(reply, h.keys, clientKey, bytes) != vornwire::Error::None)
        return;
    const qint64 readyMs = h.dev.failure.delayMs > 0 ? dueAfter(h.dev.failure.delayMs) : steadyMs();
    // Only a command that passed the device's credential check moves what later commands are
    // judged by: the counter, and the client's session (its replay window, its cached replies,
    // its place among the sessions kept). Anyone can seal a command to the device's public key;
    // one that proves nothing must not make the operator's next command stale or push its session
    // out. A refused command runs again when it comes again, and is refused again.
    if (result.proven) {
        h.commandCounter = command.counter;
        ClientSession &session = sessionLocked(clientKey);
        session.window.accept(command.requestId);
        session.replies[command.requestId] = CachedReply{readyMs, bytes};
        while (session.replies.size() > kCachedReplies)
            session.replies.erase(session.replies.begin());
    }
    if (h.dev.failure.delayMs > 0)
        queueLocked(readyMs, from, std::move(bytes));
    else
        sendDatagram(from, bytes);
}

ClientSession &Lab::Server::sessionLocked(const vornwire::PublicKey &clientKey)
{
    if (m_sessions.size() >= kMaxSessions && !m_sessions.count(clientKey)) {
        auto oldest = m_sessions.begin();
        for (auto it = m_sessions.begin(); it != m_sessions.end(); ++it) {
            if (it->second.lastUsedMs < oldest->second.lastUsedMs)
                oldest = it;
        }
        m_sessions.erase(oldest);
    }
    ClientSession &session = m_sessions[clientKey];
    session.lastUsedMs = steadyMs();
    return session;
}

bool Lab::Server::injectedDrop() const
{
    const double rate = m_dropRate.load();
    if (rate <= 0)
        return false;
    thread_local std::mt19937 random{std::random_device{}()};
    return std::uniform_real_distribution<double>(0, 1)(random) < rate;
}

bool Lab::Server::admitInquiryLocked(Endpoint from, vornwire::Inquiry inquiry)
{
    const qint64 now = steadyMs();
    auto known = m_inquirers.find(from);
    const bool newcomer = known == m_inquirers.end();
    if (newcomer) {
        if (m_inquirers.size() >= kMaxInquirers) {
            auto oldest = m_inquirers.begin();
            for (auto it = m_inquirers.begin(); it != m_inquirers.end(); ++it) {
                if (it->second.lastMs < oldest->second.lastMs)
                    oldest = it;
            }
            m_inquirers.erase(oldest);
        }
        known = m_inquirers.emplace(from, Inquirer{}).first;
    }
    Inquirer &inquirer = known->second;
    inquirer.lastMs = now;
    inquirer.family = inquiry.filterFamily;
    if (now - inquirer.windowStartMs >= 1000) {
        inquirer.windowStartMs = now;
        inquirer.answeredInWindow = 0;
    }
    if (++inquirer.answeredInWindow > kInquiriesPerSecond)
        return false;
    if (inquirer.waiting)
        ++m_stats.dropped; // the newer inquiry takes the waiting one's place in the queue
    else
        m_waiting[uint32_t(from >> 16)].push_back(from);
    inquirer.waiting = std::move(inquiry);
    inquirer.waitingNewcomer = inquirer.waitingNewcomer || newcomer;
    return true;
}

CommandResult Lab::Server::execute(Hosted &h, const vornwire::Command &c)
{
    VirtualDevice &d = h.dev;
    const bool byMac = vornwire::isAddressedByMac(c.op);
    if (byMac ? toQt(c.mac) != d.mac : toQt(c.serialNumber) != d.serialNumber)
        return CommandResult{VORN_ERR_DEVICE_REJECTED, {}};
    if (d.failure.refuseCode != 0)
        return CommandResult{d.failure.refuseCode, {}};
    const qint64 now = deviceNow();
    const QByteArray data(reinterpret_cast<const char *>(c.data.data()), int(c.data.size()));
    CommandResult r;
    switch (c.op) {
    case vornwire::Op::Activate:
        r = DeviceCommands::activate(d, toQt(c.secret));
        r.out.clear();
        return r;
    case vornwire::Op::ModifyNetParam:
        return DeviceCommands::modifyNetParam(d, toQt(c.secret), data, now);
    case vornwire::Op::ResetDefaultPassword:
        // The attempts left and the lock minutes go back to a caller that asks for them.
        return DeviceCommands::resetDefaultPassword(d, toQt(c.secret), now);
    case vornwire::Op::ResetPassword:
        return DeviceCommands::resetPassword(d, data, now, toQt(c.secret));
    case vornwire::Op::GetConfig:
        return DeviceCommands::getConfig(d, c.configCommand, data, c.outCapacity, now);
    case vornwire::Op::SetConfig:
        return DeviceCommands::setConfig(d, c.configCommand, data, c.outCapacity, now);
    case vornwire::Op::WifiConfigure:
        r = DeviceCommands::wifiParamCfg(d, toQt(c.networkName), toQt(c.secret), toQt(c.adminPassword), now);
        r.out.clear();
        return r;
    case vornwire::Op::WifiCheck:
        r = DeviceCommands::wifiParamCheck(d, toQt(c.networkName), toQt(c.secret), now);
        r.out.clear();
        return r;
    }
    return CommandResult{VORN_ERR_PARAMETER, {}};
}

void Lab::Server::flushDue()
{
    struct Due {
        Endpoint to;
        vornwire::DeviceRecordMessage message;
        vornwire::DeviceKeys keys;
    };
    std::vector<Due> answers;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const qint64 now = steadyMs();
        while (!m_pending.empty() && m_pending.begin()->first <= now) {
            sendDatagram(m_pending.begin()->second.to, m_pending.begin()->second.datagram);
            m_pending.erase(m_pending.begin());
        }
        while (!m_spread.empty() && m_spread.begin()->first <= now) {
            const SpreadAnswer &a = m_spread.begin()->second;
            const auto found = m_byKey.find(a.device);
            // A device that went away or offline meanwhile does not answer.
            if (found != m_byKey.end() && heardOnWire(found->second->dev)) {
                Hosted &h = *found->second;
                vornwire::DeviceRecordMessage message;
                message.type = vornwire::MessageType::Answer;
                message.requestId = a.requestId;
                message.sequence = ++h.sequence;
                const QByteArray record = deviceRecord(h.dev, EventOnline);
                std::memcpy(message.record.data(), record.constData(), message.record.size());
                attachCertificate(message, h);
                answers.push_back(Due{a.to, message, h.keys});
            }
            m_spread.erase(m_spread.begin());
        }
    }
    // Signed outside the lock, like the answers sent at once.
    for (const Due &a : answers)
        sendDatagram(a.to, vornwire::encodeDeviceRecord(a.message, a.keys));
}

void Lab::Server::maintenance()
{
    bool save = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const qint64 now = steadyMs();
        if (now - m_lastSaveMs < kSaveIntervalMs)
            return;
        m_lastSaveMs = now;
        for (auto it = m_sessions.begin(); it != m_sessions.end();) {
            if (now - it->second.lastUsedMs > kSessionMemoryMs)
                it = m_sessions.erase(it);
            else
                ++it;
        }
        for (auto it = m_inquirers.begin(); it != m_inquirers.end();) {
            if (now - it->second.lastMs > kInquirerMemoryMs)
                it = m_inquirers.erase(it);
            else
                ++it;
        }
        save = m_dirty && !m_statePath.isEmpty();
    }
    if (save)
        saveSnapshot(nullptr);
}

bool Lab::Server::saveSnapshot(QString *error)
{
    QVector<VirtualDevice> snapshot;
    QString path;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        path = m_statePath;
        snapshot.reserve(int(m_hosted.size()));
        for (const auto &h : m_hosted)
            snapshot.append(h->dev);
        m_dirty = false;
    }
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("no state file");
        return false;
    }
    QString why;
    if (!saveDevices(path, snapshot, &why)) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (why != m_reportedSaveError) {
            qWarning("vorn-lab: cannot save the state: %s", qPrintable(why));
            m_reportedSaveError = why;
        }
        m_dirty = true;
        if (error)
            *error = why;
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_reportedSaveError.clear();
    return true;
}

Lab::Lab() : d(std::make_unique<Server>()) {}

Lab::~Lab() = default;

void Lab::setStatePath(const QString &path)
{
    std::lock_guard<std::mutex> lock(d->m_mutex);
    d->m_statePath = path;
}

void Lab::setMulticast(bool on)
{
    d->m_multicast = on;
}

void Lab::setAnswerRate(int perSecond)
{
    d->m_answerRate = qMax(0, perSecond);
}

void Lab::setIgnoreSpreadWindow(bool ignore)
{
    d->m_ignoreSpreadWindow = ignore;
}

void Lab::setDropRate(double fraction)
{
    d->m_dropRate = qBound(0.0, fraction, 1.0);
}

bool Lab::start(const QVector<VirtualDevice> &devices, quint16 port, QString *error)
{
    return d->start(devices, port, error);
}

void Lab::stop()
{
    d->stop();
}

bool Lab::isRunning() const
{
    return d->m_running;
}

quint16 Lab::port() const
{
    return d->m_port;
}

bool Lab::addDevice(const VirtualDevice &device)
{
    std::lock_guard<std::mutex> lock(d->m_mutex);
    if (!d->addLocked(device, nullptr))
        return false;
    Hosted &h = *d->m_hosted.back();
    if (heardOnWire(h.dev))
        d->announceLocked(h, EventOnline);
    d->m_dirty = true;
    return true;
}

bool Lab::removeDevice(const QByteArray &serialNumber)
{
    std::lock_guard<std::mutex> lock(d->m_mutex);
    Hosted *h = d->findLocked(serialNumber);
    if (!h)
        return false;
    if (heardOnWire(h->dev))
        d->announceLocked(*h, EventOffline);
    d->removeLocked(h);
    d->m_dirty = true;
    return true;
}

bool Lab::changeDevice(const QByteArray &serialNumber,
                       const std::function<void(VirtualDevice &)> &change)
{
    std::lock_guard<std::mutex> lock(d->m_mutex);
    Hosted *h = d->findLocked(serialNumber);
    if (!h)
        return false;
    const QByteArray before = deviceRecord(h->dev, EventChanged);
    const QByteArray mac = h->dev.mac, seed = h->dev.keySeed, publicKey = h->dev.publicKey;
    const bool online = h->dev.online;
    change(h->dev);
    h->dev.serialNumber = serialNumber;
    h->dev.mac = mac;
    h->dev.keySeed = seed;
    h->dev.publicKey = publicKey;
    h->dev.online = online;
    h->certificate = Maker::certify(h->dev);
    d->m_dirty = true;
    if (heardOnWire(h->dev) && deviceRecord(h->dev, EventChanged) != before)
        d->announceLocked(*h, EventChanged);
    return true;
}

bool Lab::setFailure(const QByteArray &serialNumber, const FailureMode &failure)
{
    std::lock_guard<std::mutex> lock(d->m_mutex);
    Hosted *h = d->findLocked(serialNumber);
    if (!h)
        return false;
    h->dev.failure = failure;
    h->dev.failure.delayMs = qBound(0, failure.delayMs, 600000);
    d->m_dirty = true;
    return true;
}

bool Lab::setClockOffset(const QByteArray &serialNumber, qint64 offsetMs)
{
    std::lock_guard<std::mutex> lock(d->m_mutex);
    Hosted *h = d->findLocked(serialNumber);
    if (!h)
        return false;
    h->clockOffsetUs = int64_t(offsetMs) * 1000;
    return true;
}

bool Lab::setOnline(const QByteArray &serialNumber, bool online)
{
    std::lock_guard<std::mutex> lock(d->m_mutex);
    Hosted *h = d->findLocked(serialNumber);
    if (!h)
        return false;
    if (h->dev.online == online)
        return true;
    if (!online && !h->dev.failure.silent && h->dev.speaksVorn)
        d->announceLocked(*h, EventOffline);
    h->dev.online = online;
    if (online && !h->dev.failure.silent && h->dev.speaksVorn)
        d->announceLocked(*h, EventRejoined);
    d->m_dirty = true;
    return true;
}

bool Lab::restartDevice(const QByteArray &serialNumber)
{
    std::lock_guard<std::mutex> lock(d->m_mutex);
    Hosted *h = d->findLocked(serialNumber);
    if (!h)
        return false;
    const bool heard = heardOnWire(h->dev);
    if (heard)
        d->announceLocked(*h, EventOffline);
    h->bootMs = steadyMs() + 1;
    // It has forgotten its counter: it starts again at its clock, as when it first came up.
    h->commandCounter = deviceClockUs(*h) + kCounterLeadUs;
    h->dev.online = true;
    if (!h->dev.failure.silent && h->dev.speaksVorn)
        d->announceLocked(*h, EventRejoined);
    d->m_dirty = true;
    return true;
}

std::optional<VirtualDevice> Lab::device(const QByteArray &serialNumber) const
{
    std::lock_guard<std::mutex> lock(d->m_mutex);
    if (const Hosted *h = d->findLocked(serialNumber))
        return h->dev;
    return std::nullopt;
}

void Lab::deliverMail(const QByteArray &address, const QByteArray &message)
{
    std::lock_guard<std::mutex> lock(d->m_mutex);
    d->m_mail[address.trimmed().toLower()].append(message);
}

QVector<QByteArray> Lab::mailbox(const QByteArray &address) const
{
    std::lock_guard<std::mutex> lock(d->m_mutex);
    return d->m_mail.value(address.trimmed().toLower());
}

std::optional<VirtualDevice> Lab::deviceByMac(const QByteArray &mac) const
{
    std::lock_guard<std::mutex> lock(d->m_mutex);
    if (const Hosted *h = d->m_byMac.value(mac.toLower()))
        return h->dev;
    return std::nullopt;
}

QVector<VirtualDevice> Lab::devices() const
{
    std::lock_guard<std::mutex> lock(d->m_mutex);
    QVector<VirtualDevice> all;
    all.reserve(int(d->m_hosted.size()));
    for (const auto &h : d->m_hosted)
        all.append(h->dev);
    return all;
}

int Lab::deviceCount() const
{
    std::lock_guard<std::mutex> lock(d->m_mutex);
    return int(d->m_hosted.size());
}

QByteArray Lab::record(const QByteArray &serialNumber, int32_t event) const
{
    std::lock_guard<std::mutex> lock(d->m_mutex);
    if (const Hosted *h = d->findLocked(serialNumber))
        return deviceRecord(h->dev, event);
    return QByteArray();
}

qint64 Lab::deviceClockMs() const
{
    return d->deviceNow();
}

void Lab::advanceClock(qint64 ms)
{
    d->m_clockOffsetMs += ms;
}

LabStats Lab::stats() const
{
    std::lock_guard<std::mutex> lock(d->m_mutex);
    LabStats stats = d->m_stats;
    stats.bytesSent = d->m_bytesSent;
    return stats;
}

bool Lab::saveState(QString *error)
{
    return d->saveSnapshot(error);
}

} // namespace vornlab
