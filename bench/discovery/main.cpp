// How long the discovery library takes to bring every device of an in-process lab to its
// callback: on a clean loopback, with datagrams lost at random in both directions, after a burst
// of answers sent as fast as loopback carries them, and while someone floods the tool or the lab.
//   bench-discovery [--answer-rate N] [COUNT...]   one inquiry per count (default 1000 10000)
//   bench-discovery --loss PERCENT [--runs N] [COUNT]   default 2 % of 10000 devices, 20 runs
//   bench-discovery --burst [COUNT]                     default 30000 answers
//   bench-discovery --floods [COUNT]                    each flood in turn, default 1000 devices; the last
//                                                       (10,000 inquiries from 64 ports) says what the lab sent
//   bench-discovery --refresh [COUNT]                   what the light refresh costs while every
//                                                       device is present, and how fast restarted
//                                                       ones come back; default 10000 devices
//   bench-discovery --onvif [--loss PERCENT] [--runs N] [COUNT]  ONVIF lab devices (default 1000, 2 %, 20 runs),
//                                                       our engine beside onvif-util -a
//   bench-discovery --table [--runs N]                  each goal of the discovery, figure against goal:
//                                                       --baselines, --scaling, --ignore-window, --cli
// --default-buffers runs any of them with the socket buffers an unprivileged process gets under
// the kernel's default limits.
#include "BareReceiver.h"
#include "DefaultBuffers.h"
#include "OnvifBench.h"
#include "DeviceGenerator.h"
#include "Lab.h"
#include "VornSDK.h"
#include "VornWire.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>

#include <sys/resource.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Arrivals
{
    std::mutex mutex;
    std::condition_variable changed;
    QSet<QByteArray> expected; // only these count (an attacker's devices do not)
    QSet<QByteArray> serials;
    int records = 0;
    Clock::time_point first;
    Clock::time_point last;
};

void onRecord(const void *record, void *user)
{
    auto *a = static_cast<Arrivals *>(user);
    const char *serial = static_cast<const char *>(record) + 12;
    const QByteArray text(serial, int(strnlen(serial, 48)));
    std::lock_guard<std::mutex> lock(a->mutex);
    ++a->records;
    if (!a->expected.contains(text))
        return;
    a->serials.insert(text);
    a->last = Clock::now();
    if (a->serials.size() == 1)
        a->first = a->last;
    a->changed.notify_all();
}

QByteArray peakMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return "unknown";
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).simplified();
    }
    return "unknown";
}

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

[[noreturn]] void die(const char *what)
{
    std::fprintf(stderr, "bench-discovery: %s\n", what);
    std::exit(1);
}

// A socket on loopback that the library also sends its inquiries to, so the bench learns the
// library's endpoint and can send it datagrams of its own (a burst, or a hostile flood).
class Listener
{
public:
    Listener()
    {
        m_socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(m_socket, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0)
            die("cannot bind a loopback socket");
        socklen_t len = sizeof a;
        ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&a), &len);
        m_port = ntohs(a.sin_port);
        int size = 8 << 20;
        ::setsockopt(m_socket, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
    }
    ~Listener() { ::close(m_socket); }
    quint16 port() const { return m_port; }
    quint16 clientPort() const { return ntohs(m_client.sin_port); }

    // Waits for the library's first inquiry; false after two seconds without one.
    bool learnClient()
    {
        pollfd p{m_socket, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0)
            return false;
        uint8_t buffer[70000];
        socklen_t len = sizeof m_client;
        return ::recvfrom(m_socket, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr *>(&m_client), &len) > 0;
    }

    // As fast as the socket takes them, in batches.
    void blast(const std::vector<vornwire::Bytes> &datagrams)
    {
        constexpr size_t kBatch = 256;
        for (size_t at = 0; at < datagrams.size(); at += kBatch) {
            const size_t n = std::min(kBatch, datagrams.size() - at);
            std::vector<mmsghdr> messages(n);
            std::vector<iovec> vectors(n);
            for (size_t i = 0; i < n; ++i) {
                vectors[i] = {const_cast<uint8_t *>(datagrams[at + i].data()), datagrams[at + i].size()};
                messages[i] = {};
                messages[i].msg_hdr.msg_iov = &vectors[i];
                messages[i].msg_hdr.msg_iovlen = 1;
                messages[i].msg_hdr.msg_name = &m_client;
                messages[i].msg_hdr.msg_namelen = sizeof m_client;
            }
            size_t sent = 0;
            while (sent < n) {
                const int got = ::sendmmsg(m_socket, messages.data() + sent, unsigned(n - sent), 0);
                if (got <= 0)
                    break;
                sent += size_t(got);
            }
        }
    }

    void send(const vornwire::Bytes &datagram, quint16 port = 0)
    {
        sockaddr_in to = m_client;
        if (port) {
            to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            to.sin_port = htons(port);
        }
        ::sendto(m_socket, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr *>(&to), sizeof to);
    }

private:
    int m_socket = -1;
    quint16 m_port = 0;
    sockaddr_in m_client{};
};

// Datagrams the kernel dropped because a receive buffer was full (the last column of
// /proc/net/udp), summed over the UDP sockets bound to `port`, or to every port but `port` when
// `except` (the bench runs in a network namespace of its own: they are all its sockets); -1 when
// /proc/net/udp cannot be read.
long long kernelDrops(quint16 port, bool except = false)
{
    QFile table(QStringLiteral("/proc/net/udp"));
    if (!table.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray portText = ':' + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    long long drops = 0;
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 13 && fields.at(0).endsWith(':') && fields.at(1).endsWith(portText) != except)
            drops += fields.last().toLongLong();
    }
    return drops;
}

// The lab's devices all answer from one address, and the library lets one address fill at most
// three quarters of its device limit (65,536 by default); where that would bite, the limit is
// raised so that the lab stands for as many devices on addresses of their own.
uint32_t deviceLimitFor(int count)
{
    return std::max<uint32_t>(65536, uint32_t(count) / 3 * 4 + 4);
}

struct Outcome
{
    int listed = 0;
    double firstMs = 0;
    double lastMs = 0;
    quint64 inquiries = 0; // the lab's, since the lab started
    quint64 answers = 0;   // answers the lab sent during this discovery
    long long kernelDrops = 0; // datagrams the kernel dropped at the library's socket
    uint32_t rounds = 0;   // inquiry rounds the library sent
};

// Starts the library against the lab (and the listener, when given), sends one inquiry, and
// waits until every device is listed, or the library's rounds are over and nothing new came for
// half a second, or nothing new came for `quietMs` after the last device (two minutes before
// the first).
Outcome discover(vornlab::Lab &lab, int count, Listener *listener, const std::function<void(Arrivals &)> &afterInquiry,
                 int quietMs = 3000)
{
    Arrivals arrivals;
    for (const vornlab::VirtualDevice &d : lab.devices())
        arrivals.expected.insert(d.serialNumber);
    QByteArray targets = "127.0.0.1:" + QByteArray::number(lab.port());
    if (listener)
        targets += ",127.0.0.1:" + QByteArray::number(listener->port());
    setenv("VORN_DISCOVERY_TARGETS", targets.constData(), 1);
    VORN_SetDeviceLimit(deviceLimitFor(count));
    if (VORN_Start_V40(&onRecord, 1, &arrivals) < 1)
        die("VORN_Start_V40 failed");
    const quint64 answersBefore = lab.stats().answers;
    const auto sent = Clock::now();
    VORN_SendInquiry();
    if (afterInquiry)
        afterInquiry(arrivals);
    Outcome o;
    {
        std::unique_lock<std::mutex> lock(arrivals.mutex);
        while (arrivals.serials.size() < count) {
            if (arrivals.changed.wait_for(lock, std::chrono::milliseconds(100),
                                          [&] { return arrivals.serials.size() >= count; }))
                break;
            const auto quiet = Clock::now() - std::max(arrivals.last, sent);
            uint32_t finished = 0;
            VORN_GetInquiryProgress(nullptr, &finished);
            const int patienceMs = arrivals.serials.isEmpty() ? 120000 : quietMs;
            if (quiet > std::chrono::milliseconds(patienceMs) || (finished && quiet > std::chrono::milliseconds(500)))
                break;
        }
        o.listed = int(arrivals.serials.size());
        o.lastMs = o.listed ? ms(arrivals.last - sent) : 0.0;
        o.firstMs = o.listed ? ms(arrivals.first - sent) : 0.0;
    }
    // The rounds run to their end before the library stops, so that the lab holds no answers for
    // them when the next discovery asks.
    for (const auto until = Clock::now() + std::chrono::seconds(30); Clock::now() < until;) {
        uint32_t finished = 0;
        VORN_GetInquiryProgress(nullptr, &finished);
        if (finished)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    VORN_GetInquiryProgress(&o.rounds, nullptr);
    // Every socket on loopback but the lab's is the library's (or the bench's listener).
    o.kernelDrops = kernelDrops(lab.port(), true);
    VORN_Stop();
    o.inquiries = lab.stats().inquiries;
    o.answers = lab.stats().answers - answersBefore;
    return o;
}

void startLab(vornlab::Lab &lab, const QVector<vornlab::VirtualDevice> &devices)
{
    QString error;
    if (!lab.start(devices, 0, &error))
        die(qPrintable(error));
}

void plain(int count, int answerRate)
{
    auto t0 = Clock::now();
    const QVector<vornlab::VirtualDevice> devices = vornlab::generateDevices(count, 2026);
    vornlab::Lab lab;
    lab.setAnswerRate(answerRate);
    startLab(lab, devices);
    const Outcome o = discover(lab, count, nullptr, nullptr);
    std::printf("%6d devices (lab up in %.0f ms): %d listed, the last %.0f ms after the inquiry (%llu inquiries)\n",
                count, ms(Clock::now() - t0) - o.lastMs, o.listed, o.lastMs, (unsigned long long)o.inquiries);
    std::fflush(stdout);
}

void loss(int count, double percent, int runs)
{
    const QVector<vornlab::VirtualDevice> devices = vornlab::generateDevices(count, 2026);
    std::vector<double> times;
    int complete = 0, within3s = 0;
    for (int run = 1; run <= runs; ++run) {
        vornlab::Lab lab;
        lab.setDropRate(percent / 100.0);
        startLab(lab, devices);
        const Outcome o = discover(lab, count, nullptr, nullptr);
        complete += o.listed == count;
        within3s += o.listed == count && o.lastMs <= 3000;
        times.push_back(o.lastMs);
        std::printf("loss %.1f %%, run %2d: %d of %d listed, the last after %.0f ms (%llu inquiries)\n", percent, run,
                    o.listed, count, o.lastMs, (unsigned long long)o.inquiries);
        std::fflush(stdout);
    }
    std::sort(times.begin(), times.end());
    std::printf("loss %.1f %%: %d of %d runs complete, %d within 3 s; time to the last device: median %.0f ms, "
                "worst %.0f ms\n",
                percent, complete, runs, within3s, times[times.size() / 2], times.back());
}

std::vector<vornwire::Bytes> signedAnswers(const QVector<vornlab::VirtualDevice> &devices, vornlab::Lab &lab)
{
    std::vector<vornwire::Bytes> out;
    out.reserve(size_t(devices.size()));
    for (const vornlab::VirtualDevice &d : devices) {
        std::array<uint8_t, 32> seed{};
        std::memcpy(seed.data(), d.keySeed.constData(), std::min<size_t>(32, size_t(d.keySeed.size())));
        vornwire::DeviceRecordMessage m;
        m.type = vornwire::MessageType::Announce;
        m.sequence = 1;
        const QByteArray record = lab.record(d.serialNumber, 1);
        std::memcpy(m.record.data(), record.constData(), m.record.size());
        out.push_back(vornwire::encodeDeviceRecord(m, vornwire::DeviceKeys::fromSeed(seed)));
    }
    return out;
}

// The answers of every device, signed beforehand and sent in one go; the lab keeps quiet until
// the burst is out, then answers what the library still asks for. What the burst lost is what the
// kernel dropped at the library's socket; the lab's later answers beyond that went to devices
// whose burst answer was still queued in the library, unchecked, when it asked again.
void burst(int count)
{
    const QVector<vornlab::VirtualDevice> devices = vornlab::generateDevices(count, 2027);
    vornlab::Lab lab;
    startLab(lab, devices);
    const QVector<vornlab::VirtualDevice> hosted = lab.devices();
    const std::vector<vornwire::Bytes> answers = signedAnswers(hosted, lab);
    lab.setDropRate(1.0);
    Listener listener;
    long long lost = -1;
    const Outcome o = discover(lab, count, &listener, [&](Arrivals &) {
        if (!listener.learnClient())
            die("no inquiry reached the bench");
        listener.blast(answers);
        // On loopback a datagram is queued or dropped while it is sent: the burst's losses are final.
        lost = kernelDrops(listener.clientPort());
        lab.setDropRate(0.0);
    });
    const long long again = (long long)lab.stats().answers;
    std::printf("burst of %d answers: %d listed in the end, the last %.0f ms after the inquiry; %lld lost in the "
                "burst (dropped by the kernel); the lab answered %lld more times, %lld of them for devices whose "
                "burst answer had arrived (%llu later inquiries)\n",
                count, o.listed, o.lastMs, lost, again, lost < 0 ? -1 : std::max(0LL, again - lost),
                (unsigned long long)o.inquiries);
}

void floods(int count)
{
    const QVector<vornlab::VirtualDevice> devices = vornlab::generateDevices(count, 2028);
    for (const char *kind : {"none", "gone", "fake devices", "forged known device", "inquiries", "inquiries, 64 ports"}) {
        vornlab::Lab lab;
        startLab(lab, devices);
        Listener listener;
        if (std::string(kind) == "inquiries, 64 ports") {
            // 10,000 inquiries from 64 ports at the lab before the library asks at all.
            std::vector<std::unique_ptr<Listener>> ports;
            for (int i = 0; i < 64; ++i)
                ports.push_back(std::make_unique<Listener>());
            for (uint64_t n = 0; n < 10000; ++n)
                ports[n % 64]->send(vornwire::encodeInquiry(vornwire::Inquiry{n + 1, 0, 0, {}}), lab.port());
            const auto sent = Clock::now();
            const Outcome o = discover(lab, count, nullptr, nullptr);
            const double seconds = ms(Clock::now() - sent) / 1000;
            const vornlab::LabStats stats = lab.stats();
            // What is still queued then leaves at the lab's answer rate.
            std::this_thread::sleep_for(std::chrono::seconds(3));
            const vornlab::LabStats after = lab.stats();
            std::printf("flood %-20s: %d of %d lab devices listed, the last %.0f ms after the inquiry; the lab sent "
                        "%.1f MB (%llu answers) in %.1f s, %.1f MB in all\n",
                        kind, o.listed, count, o.lastMs, stats.bytesSent / 1e6, (unsigned long long)stats.answers,
                        seconds, after.bytesSent / 1e6);
            std::fflush(stdout);
            continue;
        }
        std::atomic<bool> stop{false};
        std::thread attacker;
        auto flood = [&](Arrivals &) {
            if (!listener.learnClient())
                die("no inquiry reached the bench");
            const std::string what = kind;
            attacker = std::thread([&, what] {
                vornwire::DeviceRecordMessage m;
                m.type = vornwire::MessageType::Announce;
                const QByteArray record = lab.record(devices.first().serialNumber, 1);
                std::memcpy(m.record.data(), record.constData(), m.record.size());
                const vornwire::DeviceKeys keys = vornwire::DeviceKeys::generate();
                uint64_t n = 0;
                while (!stop) {
                    std::vector<vornwire::Bytes> batch;
                    for (int i = 0; i < 256; ++i, ++n) {
                        if (what == "inquiries") {
                            listener.send(vornwire::encodeInquiry(vornwire::Inquiry{n, 0, 0, {}}), lab.port());
                            continue;
                        }
                        vornwire::writeText(m.record.data() + 12, 48, "FLOOD-" + std::to_string(n));
                        vornwire::writeText(m.record.data() + 60, 20, "02-ff-" + std::to_string(n));
                        m.sequence = n + 1;
                        if (what == "gone") {
                            vornwire::writeU32(m.record.data() + 272, 3);
                            batch.push_back(vornwire::encodeDeviceRecord(m, keys));
                        } else if (what == "fake devices") {
                            batch.push_back(vornwire::encodeDeviceRecord(m, vornwire::DeviceKeys::generate()));
                        } else {
                            // The first device's record and key, with a signature that is not its own.
                            std::memcpy(m.record.data(), record.constData(), m.record.size());
                            vornwire::Bytes b = vornwire::encodeDeviceRecord(m, keys);
                            std::memcpy(b.data() + 28, devices.first().publicKey.constData(), 32);
                            vornwire::writeU64(b.data() + 20, ~0ull - n);
                            batch.push_back(b);
                        }
                    }
                    listener.blast(batch);
                    if (what == "inquiries" && n >= 10000)
                        break;
                }
            });
        };
        const Outcome o = discover(lab, count, &listener, std::string(kind) == "none" ? std::function<void(Arrivals &)>{} : flood);
        stop = true;
        if (attacker.joinable())
            attacker.join();
        std::printf("flood %-20s: %d of %d lab devices listed, the last %.0f ms after the inquiry\n", kind, o.listed,
                    count, o.lastMs);
        std::fflush(stdout);
    }
}

// ---- The figures of the discovery goals, each against its goal ----

// The window the library's first inquiry of a session asks for; the bare receivers ask for the
// same, so that they wait for the same answers.
constexpr quint16 kFirstSpreadMs = 100;

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

const char *verdict(bool met)
{
    return met ? "met" : "MISSED";
}

QByteArray loadNow()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(0) : QByteArray("?");
}

struct Series
{
    std::vector<double> firstMs; // inquiry to the first device delivered
    std::vector<double> lastMs;  // inquiry to the last device, complete runs only
    std::vector<double> beyondOne;  // answers beyond one a device
    std::vector<double> askedAgain; // of them, not for answers the kernel dropped at the library
    int complete = 0;
    int runs = 0;
    int fewest = 0;              // devices listed in the worst run
};

void addRun(Series &series, const Outcome &o, int count)
{
    ++series.runs;
    if (o.listed)
        series.firstMs.push_back(o.firstMs);
    series.fewest = series.runs == 1 ? o.listed : std::min(series.fewest, o.listed);
    if (o.listed == count) {
        ++series.complete;
        series.lastMs.push_back(o.lastMs);
    }
    series.beyondOne.push_back(double(o.answers) - count);
    series.askedAgain.push_back(double(o.answers) - count - double(std::max(0LL, o.kernelDrops)));
}

std::unique_ptr<vornlab::Lab> labOf(int count, uint32_t seed)
{
    auto lab = std::make_unique<vornlab::Lab>();
    startLab(*lab, vornlab::generateDevices(count, seed));
    return lab;
}

// Row 1: the library against bare receivers, one run of each in turn so that load falls on all alike.
void rowBaselines(vornlab::Lab &lab, int count, int runs)
{
    Series library;
    std::vector<double> bare[3];
    int bareShort[3] = {0, 0, 0};
    for (int run = 0; run < runs; ++run) {
        addRun(library, discover(lab, count, nullptr, nullptr), count);
        const BareCheck checks[] = {BareCheck::None, BareCheck::OneCore, BareCheck::EveryCore};
        for (int c = 0; c < 3; ++c) {
            const BareOutcome o = receiveBare(lab.port(), count, kFirstSpreadMs, checks[c]);
            bareShort[c] += o.devices < count;
            bare[c].push_back(o.lastMs);
        }
    }
    const double lib = median(library.lastMs), plainMs = median(bare[0]), one = median(bare[1]),
                 every = median(bare[2]);
    std::printf("%d devices, inquiry to all delivered (medians of %d runs, %d complete; load %s):\n"
                "  library %.0f ms; bare UDP receiver %.0f ms (ratio %.2f); bare receiver checking every signature\n"
                "  on one core %.0f ms, on %u cores %.0f ms (runs that missed devices: %d, %d, %d)\n"
                "  library / one-core check floor %.2f, goal <= 0.85: %s; library / every-core bare receiver %.2f,\n"
                "  goal <= 1.15: %s\n",
                count, runs, library.complete, loadNow().constData(), lib, plainMs, lib / plainMs, one,
                std::max(1u, std::thread::hardware_concurrency()), every,
                bareShort[0], bareShort[1], bareShort[2], lib / one, verdict(lib <= 0.85 * one),
                lib / every, verdict(lib <= 1.15 * every));
    std::fflush(stdout);
}

// Row 2 and 3: per-device cost and devices asked again although their answers had arrived.
Series scalingRuns(vornlab::Lab &lab, int count, int runs)
{
    Series series;
    for (int run = 0; run < runs; ++run)
        addRun(series, discover(lab, count, nullptr, nullptr), count);
    const double askedAgain = median(series.askedAgain);
    std::printf("%6d devices: %.0f us a device (median of %d complete of %d runs; %.0f ms to the last, %.0f ms to "
                "the first); all listed in %d of %d runs (fewest %d); answers beyond one a device %.0f, of them asked again "
                "although the answer had arrived %.0f (%.2f %%, goal under 1 %%: %s); load %s\n",
                count, 1000.0 * median(series.lastMs) / count, series.complete, runs, median(series.lastMs),
                median(series.firstMs),
                series.complete, runs, series.fewest, median(series.beyondOne), askedAgain, 100.0 * askedAgain / count,
                verdict(askedAgain < 0.01 * count), loadNow().constData());
    std::fflush(stdout);
    return series;
}

void scaling(const QList<int> &counts, int runs)
{
    for (int count : counts) {
        if (deviceLimitFor(count) > 65536)
            std::printf("(%d devices: the library's device limit raised to %u, as the lab's devices share one "
                        "address and one address may fill three quarters of the limit)\n",
                        count, deviceLimitFor(count));
    }
    double cheapest = 0, dearest = 0;
    bool allListed = true;
    for (int count : counts) {
        auto lab = labOf(count, 2029);
        const Series s = scalingRuns(*lab, count, runs);
        const double perDevice = s.lastMs.empty() ? 0 : median(s.lastMs) / count;
        cheapest = cheapest == 0 ? perDevice : std::min(cheapest, perDevice);
        dearest = std::max(dearest, perDevice);
        allListed = allListed && s.complete == s.runs;
    }
    if (counts.size() > 1)
        std::printf("per-device cost from the cheapest to the dearest size: %.2f times (goal flat, within 1.25: %s); "
                    "every device listed in every run: %s\n",
                    cheapest > 0 ? dearest / cheapest : 0.0, verdict(cheapest > 0 && dearest <= 1.25 * cheapest),
                    verdict(allListed));
}

// Row 4: devices that answer at once whatever window is asked for, under default socket buffers.
void ignoreWindow(int count, int runs)
{
    useDefaultSocketBuffers(true);
    auto lab = labOf(count, 2030);
    lab->setIgnoreSpreadWindow(true);
    Series series;
    for (int run = 1; run <= runs; ++run) {
        const Outcome o = discover(*lab, count, nullptr, nullptr);
        addRun(series, o, count);
        std::printf("  window ignored, default buffers, run %d: %d of %d listed, the last after %.0f ms, %u rounds\n",
                    run, o.listed, count, o.lastMs, o.rounds);
        std::fflush(stdout);
    }
    useDefaultSocketBuffers(false);
    std::printf("%d devices ignoring the spread window, default socket buffers: %d of %d runs complete (fewest %d "
                "listed; goal all complete: %s); median %.0f ms; load %s\n",
                count, series.complete, runs, series.fewest, verdict(series.complete == runs),
                median(series.lastMs), loadNow().constData());
}

// Row 5: the built `vorn discover` against the lab, from start to exit.
void cliRuns(vornlab::Lab &lab, int count, int runs)
{
    char self[4096] = {};
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    const QString vorn = QFileInfo(QString::fromLocal8Bit(self, int(std::max<ssize_t>(0, n)))).absolutePath()
                         + QStringLiteral("/vorn");
    if (!QFileInfo::exists(vorn)) {
        std::printf("vorn discover: %s is not built\n", qPrintable(vorn));
        return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VORN_DISCOVERY_TARGETS"), QStringLiteral("127.0.0.1:%1").arg(lab.port()));
    env.insert(QStringLiteral("VORN_KNOWN_DEVICES_FILE"), QStringLiteral("-"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    std::vector<double> times;
    int complete = 0, cleanExits = 0;
    for (int run = 1; run <= runs; ++run) {
        QProcess process;
        process.setProcessEnvironment(env);
        const auto started = Clock::now();
        process.start(vorn, {QStringLiteral("discover"), QStringLiteral("--format"), QStringLiteral("csv")});
        process.waitForFinished(120000);
        const double took = ms(Clock::now() - started);
        const int listed = std::max(0, int(process.readAllStandardOutput().trimmed().count('\n')));
        complete += listed == count;
        cleanExits += process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        times.push_back(took);
        std::printf("  vorn discover, run %d: %d of %d listed, %.0f ms from start to exit, exit %d\n", run, listed,
                    count, took, process.exitCode());
        std::fflush(stdout);
    }
    const double med = median(times);
    std::printf("vorn discover, %d devices: median %.0f ms from start to exit (goal under 1500 ms: %s); all listed in "
                "%d of %d runs, exit 0 in %d; load %s\n",
                count, med, verdict(med < 1500), complete, runs, cleanExits, loadNow().constData());
    std::fflush(stdout);
}

void table(int runs)
{
    std::printf("Discovery goals, %d runs each, %u cores, load %s at the start\n", runs,
                std::max(1u, std::thread::hardware_concurrency()), loadNow().constData());
    {
        auto lab = labOf(10000, 2029);
        rowBaselines(*lab, 10000, runs);
        cliRuns(*lab, 10000, runs);
    }
    scaling({1000, 10000, 30000, 65536}, runs);
    ignoreWindow(30000, runs);
}

} // namespace

double cpuMs()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

// COUNT devices listed, the inquiry's rounds over; then the light refresh every second (instead of
// every 30 s) for a while with every device present: the inquiries it costs, the answers it draws
// (none expected) and the processor time of library and lab together, against the same while
// with no refresh. Then some devices restart, forgetting the inquirer, and only the refresh
// can bring them back: how long that takes, and how many answers it drew.
void refresh(int count)
{
    const QVector<vornlab::VirtualDevice> devices = vornlab::generateDevices(count, 2028);
    vornlab::Lab lab;
    startLab(lab, devices);
    Arrivals arrivals;
    for (const vornlab::VirtualDevice &d : lab.devices())
        arrivals.expected.insert(d.serialNumber);
    const QByteArray targets = "127.0.0.1:" + QByteArray::number(lab.port());
    setenv("VORN_DISCOVERY_TARGETS", targets.constData(), 1);
    VORN_SetRefreshInterval(0);
    if (VORN_Start_V40(&onRecord, 1, &arrivals) < 1)
        die("VORN_Start_V40 failed");
    // Every device listed: how long after the inquiry, and the processor time of library and lab.
    const auto listAll = [&] {
        const double cpu0 = cpuMs();
        const auto sent = Clock::now();
        VORN_SendInquiry();
        std::unique_lock<std::mutex> lock(arrivals.mutex);
        if (!arrivals.changed.wait_for(lock, std::chrono::seconds(60),
                                       [&] { return size_t(arrivals.serials.size()) >= size_t(count); }))
            die("not every device was listed");
        return std::make_pair(ms(arrivals.last - sent), cpuMs() - cpu0);
    };
    const auto first = listAll();
    std::this_thread::sleep_for(std::chrono::seconds(8)); // the rounds end
    // The operator's Refresh: the devices forgotten and asked for again. What their certificates
    // proved is remembered, so each device costs one signature check now, not two.
    {
        std::lock_guard<std::mutex> lock(arrivals.mutex);
        arrivals.serials.clear();
    }
    VORN_Clearup();
    const auto again = listAll();
    std::printf("%6d devices: listed after %.0f ms (%.0f ms processor time), after VORN_Clearup again after "
                "%.0f ms (%.0f ms)\n",
                count, first.first, first.second, again.first, again.second);
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::seconds(8)); // the rounds end

    constexpr int kSeconds = 10;
    auto idle = [&](uint32_t intervalMs) {
        VORN_SetRefreshInterval(intervalMs);
        const vornlab::LabStats before = lab.stats();
        const double cpu0 = cpuMs();
        std::this_thread::sleep_for(std::chrono::seconds(kSeconds));
        const vornlab::LabStats after = lab.stats();
        std::printf("%6d devices present, refresh %s: %llu inquiries, %llu answers, %.1f ms processor time "
                    "in %d s\n",
                    count, intervalMs ? "every second" : "off         ",
                    (unsigned long long)(after.inquiries - before.inquiries),
                    (unsigned long long)(after.answers - before.answers), cpuMs() - cpu0, kSeconds);
        std::fflush(stdout);
    };
    idle(0);
    idle(1000);
    std::printf("%6d devices: a refresh inquiry is %zu bytes (filter %zu bytes)\n", count,
                size_t(20 + 16) + vornwire::knownFilterSizeFor(size_t(count)), vornwire::knownFilterSizeFor(size_t(count)));

    constexpr int kRestarted = 20;
    const QVector<vornlab::VirtualDevice> hosted = lab.devices();
    {
        std::lock_guard<std::mutex> lock(arrivals.mutex);
        arrivals.serials.clear();
        arrivals.expected.clear();
        for (int i = 0; i < kRestarted; ++i)
            arrivals.expected.insert(hosted.at(i * (count / kRestarted)).serialNumber);
    }
    const vornlab::LabStats before = lab.stats();
    const auto restarted = Clock::now();
    for (const QByteArray &serial : arrivals.expected)
        lab.restartDevice(serial);
    // Their goodbyes arrive first; the records that count come back after them.
    {
        std::unique_lock<std::mutex> lock(arrivals.mutex);
        arrivals.changed.wait_for(lock, std::chrono::seconds(10),
                                  [&] { return size_t(arrivals.serials.size()) >= size_t(kRestarted); });
        arrivals.serials.clear();
        arrivals.changed.wait_for(lock, std::chrono::seconds(10),
                                  [&] { return size_t(arrivals.serials.size()) >= size_t(kRestarted); });
    }
    std::printf("%d of %d restarted devices back, the last %.0f ms after the restart (refresh every second); "
                "%llu answers drawn\n",
                int(arrivals.serials.size()), kRestarted, ms(arrivals.last - restarted),
                (unsigned long long)(lab.stats().answers - before.answers));
    VORN_Stop();
    VORN_SetRefreshInterval(VORN_DEFAULT_REFRESH_MS);
}

int main(int argc, char **argv)
{
    const char usage[] =
        "usage: bench-discovery [--answer-rate N] [--loss PERCENT | --burst | --floods | --refresh | --table\n"
        "                      | --baselines | --scaling | --ignore-window | --cli | --onvif] [--runs N] [--default-buffers]\n"
        "                      [COUNT...]\n"
        "  Starts a lab on loopback and prints how long every device took to reach the library's callback.\n"
        "  (default)        one discovery each of COUNT devices (default 1000 and 10000)\n"
        "  --table          every figure below against its goal, RUNS runs each (default 3), medians\n"
        "  --baselines      COUNT devices (default 10000): the library against a bare UDP receiver and bare\n"
        "                   receivers that check every signature on one core and on every core\n"
        "  --scaling        the cost a device at each COUNT (default 1000 10000 30000 65536), devices\n"
        "                   listed in every run, and devices asked again although their answers had arrived\n"
        "  --ignore-window  COUNT devices (default 30000) that answer at once whatever spread window is\n"
        "                   asked for, under default socket buffers: runs complete\n"
        "  --cli            the built vorn discover against COUNT devices (default 10000), start to exit\n"
        "  --answer-rate N  the lab answers at most N inquiries per second (0: no limit)\n"
        "  --loss PERCENT   the lab drops that share of datagrams both ways; RUNS discoveries of COUNT\n"
        "                   devices (default 10000, 20 runs), each must list every device within 3 s\n"
        "  --burst          COUNT devices (default 30000) answer as fast as loopback carries them\n"
        "  --floods         COUNT devices (default 1000) found while hostile floods run\n"
        "  --refresh        COUNT devices (default 10000) listed, then listed again after a Refresh\n"
        "                   (VORN_Clearup); the light refresh's cost, and how fast restarted devices come back\n"
        "  --onvif          COUNT ONVIF devices (default 1000) with --loss PERCENT (default 2) lost, RUNS\n"
        "                   discoveries (default 20) by the ONVIF engine, each must list every device within\n"
        "                   3 s; then onvif-util -a on the same lab (inside a private network namespace only)\n"
        "  --default-buffers  socket buffers as an unprivileged process gets them under the kernel's\n"
        "                   default limits (no forced sizes, at most 212992 bytes asked for)\n";
    int answerRate = 0, runs = 0;
    double lossPercent = -1;
    bool burstMode = false, floodMode = false, refreshMode = false, onvifMode = false;
    QByteArray goalMode;
    QList<int> counts;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            std::fputs(usage, stdout);
            return 0;
        }
        if (!std::strcmp(argv[i], "--answer-rate") && i + 1 < argc) {
            answerRate = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--loss") && i + 1 < argc) {
            lossPercent = std::atof(argv[++i]);
        } else if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (!std::strcmp(argv[i], "--burst")) {
            burstMode = true;
        } else if (!std::strcmp(argv[i], "--floods")) {
            floodMode = true;
        } else if (!std::strcmp(argv[i], "--refresh")) {
            refreshMode = true;
        } else if (!std::strcmp(argv[i], "--onvif")) {
            onvifMode = true;
        } else if (!std::strcmp(argv[i], "--table") || !std::strcmp(argv[i], "--baselines")
                   || !std::strcmp(argv[i], "--scaling") || !std::strcmp(argv[i], "--ignore-window")
                   || !std::strcmp(argv[i], "--cli")) {
            goalMode = argv[i] + 2;
        } else if (!std::strcmp(argv[i], "--default-buffers")) {
            useDefaultSocketBuffers(true);
        } else if (std::atoi(argv[i]) > 0) {
            counts << std::atoi(argv[i]);
        } else {
            std::fprintf(stderr, "bench-discovery: unknown argument %s\n%s", argv[i], usage);
            return 2;
        }
    }
    vornwire::initialize();
    VORN_SetKnownDevicesFile("-");
    const int goalRuns = runs ? runs : 3;
    if (onvifMode) {
        onvifBench(argc, argv, counts.value(0, 1000), lossPercent >= 0 ? lossPercent : 2.0, runs ? runs : 20);
    } else if (goalMode == "table") {
        table(goalRuns);
    } else if (goalMode == "baselines") {
        const int count = counts.value(0, 10000);
        rowBaselines(*labOf(count, 2029), count, goalRuns);
    } else if (goalMode == "scaling") {
        scaling(counts.isEmpty() ? QList<int>{1000, 10000, 30000, 65536} : counts, goalRuns);
    } else if (goalMode == "ignore-window") {
        ignoreWindow(counts.value(0, 30000), goalRuns);
    } else if (goalMode == "cli") {
        const int count = counts.value(0, 10000);
        cliRuns(*labOf(count, 2029), count, goalRuns);
    } else if (lossPercent >= 0)
        loss(counts.value(0, 10000), lossPercent, runs ? runs : 20);
    else if (burstMode)
        burst(counts.value(0, 30000));
    else if (floodMode)
        floods(counts.value(0, 1000));
    else if (refreshMode)
        refresh(counts.value(0, 10000));
    else
        for (int count : counts.isEmpty() ? QList<int>{1000, 10000} : counts)
            plain(count, answerRate);
    std::printf("peak memory (VmHWM): %s\n", peakMemory().constData());
    return 0;
}
