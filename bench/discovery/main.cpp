// How long one inquiry takes to bring every device of an in-process lab to the discovery
// library's callback, for 1,000 and 10,000 devices, and the process's peak memory.
//   bench-discovery [--answer-rate N] [COUNT...]
#include "DeviceGenerator.h"
#include "Lab.h"
#include "VornSDK.h"

#include <QByteArray>
#include <QFile>
#include <QSet>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

using Clock = std::chrono::steady_clock;

struct Arrivals
{
    std::mutex mutex;
    std::condition_variable changed;
    QSet<QByteArray> serials;
    int records = 0;
    Clock::time_point last;
};

void onRecord(const void *record, void *user)
{
    auto *a = static_cast<Arrivals *>(user);
    const char *serial = static_cast<const char *>(record) + 12;
    std::lock_guard<std::mutex> lock(a->mutex);
    ++a->records;
    a->serials.insert(QByteArray(serial, int(strnlen(serial, 48))));
    a->last = Clock::now();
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

void run(int count, int answerRate)
{
    auto t0 = Clock::now();
    const QVector<vornlab::VirtualDevice> devices = vornlab::generateDevices(count, 2026);
    auto t1 = Clock::now();
    vornlab::Lab lab;
    lab.setAnswerRate(answerRate);
    QString error;
    if (!lab.start(devices, 0, &error)) {
        std::fprintf(stderr, "bench-discovery: %s\n", qPrintable(error));
        std::exit(1);
    }
    auto t2 = Clock::now();
    // Loopback only: the inquiry goes to the lab and nowhere else.
    const QByteArray targets = "127.0.0.1:" + QByteArray::number(lab.port());
    setenv("VORN_DISCOVERY_TARGETS", targets.constData(), 1);

    Arrivals arrivals;
    if (VORN_Start_V40(&onRecord, 1, &arrivals) < 1) {
        std::fprintf(stderr, "bench-discovery: VORN_Start_V40 failed (%u)\n", VORN_GetLastError());
        std::exit(1);
    }
    const auto sent = Clock::now();
    VORN_SendInquiry();
    {
        std::unique_lock<std::mutex> lock(arrivals.mutex);
        // Give up when nothing new has come for two seconds: what is missing was lost.
        while (arrivals.serials.size() < count) {
            if (!arrivals.changed.wait_for(lock, std::chrono::seconds(2),
                                           [&] { return arrivals.serials.size() >= count; })
                && Clock::now() - arrivals.last > std::chrono::seconds(2))
                break;
        }
    }
    int received, records;
    Clock::time_point last;
    {
        std::lock_guard<std::mutex> lock(arrivals.mutex);
        received = int(arrivals.serials.size());
        records = arrivals.records;
        last = arrivals.last;
    }
    VORN_Stop();
    lab.stop(); // its sending thread has finished counting
    const vornlab::LabStats stats = lab.stats();

    std::printf("%6d devices: generated in %.0f ms, lab up in %.0f ms; "
                "%d of %d records at the callback %.0f ms after the inquiry (%d callbacks, lab sent %llu)\n",
                count, ms(t1 - t0), ms(t2 - t1), received, count,
                received ? ms(last - sent) : 0.0, records, static_cast<unsigned long long>(stats.answers));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    const char usage[] = "usage: bench-discovery [--answer-rate N] [COUNT...]\n"
                         "  Starts a lab on loopback with COUNT devices (default 1000 and 10000), sends one\n"
                         "  inquiry and prints how long every device took to reach the library's callback.\n"
                         "  --answer-rate N  the lab answers at most N inquiries per second (0: no limit)\n";
    int answerRate = 0;
    QList<int> counts;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            std::fputs(usage, stdout);
            return 0;
        }
        if (!std::strcmp(argv[i], "--answer-rate") && i + 1 < argc) {
            answerRate = std::atoi(argv[++i]);
        } else if (std::atoi(argv[i]) > 0) {
            counts << std::atoi(argv[i]);
        } else {
            std::fprintf(stderr, "bench-discovery: unknown argument %s\n%s", argv[i], usage);
            return 2;
        }
    }
    if (counts.isEmpty())
        counts = {1000, 10000};
    for (int count : counts)
        run(count, answerRate);
    std::printf("peak memory (VmHWM): %s\n", peakMemory().constData());
    return 0;
}
