/*
 * Times the ONVIF engine against an in-process ONVIF lab. onvifBench raises the open-file limit,
 * starts a lab and its ONVIF face with a 500 ms answer spread and the given loss, and runs
 * discoverAll the requested number of times. Each run uses a fresh discovery object, and its time
 * counts toward the goal when it is at most 3000 ms. The median and slowest times cover completed
 * runs only. Last, refereeRun runs onvif-util -a against the same lab, but only inside a private
 * network namespace.
 */
#include "OnvifBench.h"

#include "DeviceGenerator.h"
#include "Lab.h"
#include "LabTestSupport.h"
#include "OnvifDiscovery.h"
#include "OnvifFace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace {

// kGoalMs decides which runs count as within the goal; kGiveUpMs ends a run and is printed for
// runs that gave up.
constexpr qint64 kGoalMs = 3000;
constexpr int kGiveUpMs = 15000;

// One discovery: ms until every device was listed, or -1 (and how many) when it gave up.
qint64 discoverAll(quint16 port, int count, int *listed)
{
    onvif::Discovery discovery;
    discovery.setTargets({{QHostAddress::LocalHost, port}});
    QEventLoop loop;
    int found = 0;
    QElapsedTimer timer;
    qint64 done = -1;
    QObject::connect(&discovery, &onvif::Discovery::deviceFound, &loop, [&] {
        // Every deviceFound emission counts; the count-th one records the elapsed time and ends
        // the loop.
        if (++found == count) {
            done = timer.elapsed();
            loop.quit();
        }
    });
    // The timer quits the loop after 15000 ms, leaving done at -1.
    QTimer::singleShot(kGiveUpMs, &loop, &QEventLoop::quit);
    timer.start();
    // If start fails, the function returns -1 without writing *listed, so the caller's value stays
    // in place.
    if (!discovery.start())
        return -1;
    loop.exec();
    *listed = found;
    return done;
}

void refereeRun(int count)
{
    if (!labtest::privateLoopbackOnly()) {
        std::printf("onvif-util -a: not run (it probes the multicast group: only inside a private network namespace)\n");
        return;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("onvif-util")).isEmpty()) {
        std::printf("onvif-util -a: not installed\n");
        return;
    }
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VORN_MULTICAST_LOOP_SHIM));
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral("onvif-util"), {QStringLiteral("-a")});
    process.waitForFinished(120000);
    const qint64 ms = timer.elapsed();
    const QByteArray output = process.readAllStandardOutput();
    int listed = 0;
    // Only lines that begin with a loopback address count as listed, since every lab device
    // answers from 127.x.
    for (const QByteArray &line : output.split('\n'))
        if (line.startsWith("127."))
            ++listed;
    // The tool's own "Found N cameras" claim is reported separately from the lines counted above.
    const QRegularExpressionMatch claimed = QRegularExpression(QStringLiteral("Found (\\d+) cameras")).match(QString::fromLatin1(output));
    std::printf("onvif-util -a: %d of %d devices listed in %lld ms (one probe, answers spread over 500 ms); it said %s, %s\n",
                listed, count, static_cast<long long>(ms),
                claimed.hasMatch() ? qPrintable(claimed.captured(0)) : "nothing",
                process.exitStatus() == QProcess::CrashExit ? "then crashed" : qPrintable(QStringLiteral("exit code %1").arg(process.exitCode())));
}

} // namespace

void onvifBench(int argc, char **argv, int count, double lossPercent, int runs)
{
    QCoreApplication app(argc, argv);
    // A listening socket per device's service, beside everything else.
    rlimit files{};
    // The soft limit is raised to the hard limit only when it is lower.
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    vornlab::Lab lab;
    vornlab::OnvifFace face(lab);
    face.setMulticast(labtest::privateLoopbackOnly());
    // Devices answer a Probe after a random wait of up to 500 ms, as WS-Discovery has them do.
    face.setAnswerSpread(500);
    QString error;
    if (!lab.start(vornlab::generateOnvifDevices(count, 3702), 0, &error) || !face.start(0, &error)) {
        std::fprintf(stderr, "bench-discovery: %s\n", qPrintable(error));
        return;
    }
    face.setDropRate(lossPercent / 100.0);
    std::printf("ONVIF: %d devices, %.1f %% of datagrams lost both ways, %d runs\n", count, lossPercent, runs);
    QList<qint64> times;
    int withinGoal = 0;
    for (int run = 0; run < runs; ++run) {
        int listed = 0;
        const qint64 ms = discoverAll(face.port(), count, &listed);
        // Runs that gave up are left out of times, so the median covers completed runs only.
        if (ms < 0) {
            std::printf("  run %d: %d of %d listed after %d ms\n", run + 1, listed, count, kGiveUpMs);
            continue;
        }
        times << ms;
        if (ms <= kGoalMs)
            ++withinGoal;
    }
    // The median index is size/2; with 20 times it is index 10, the upper of the two middle
    // values. When no run completed, -1 is printed.
    std::sort(times.begin(), times.end());
    std::printf("our engine: every device listed in %d of %d runs within %lld ms; median %lld ms, slowest %lld ms\n",
                withinGoal, runs, static_cast<long long>(kGoalMs),
                static_cast<long long>(times.isEmpty() ? -1 : times.at(times.size() / 2)),
                static_cast<long long>(times.isEmpty() ? -1 : times.last()));
    refereeRun(count);
}
