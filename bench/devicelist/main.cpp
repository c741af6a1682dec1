// Lists devices in the device list page as the tool does and prints how fast the rows came, the
// memory, and the longest stall of the event loop meanwhile. By default the discovery library
// feeds the page from a lab of its own process (vorn-lab, beside this program), so the figures
// are the tool's own; --crafted feeds crafted records into the handler's library callback on a
// thread of its own instead, which leaves the library and the lab out.
//   bench-devicelist [--crafted] [COUNT...]

#include "BuiltInDrivers.h"
#include "DeviceDisplayPage.h"
#include "DeviceInfoModel.h"
#include "VornDeviceInfo.h"
#include "VornHandler.h"

#include <VornSDK.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMetaEnum>
#include <QFile>
#include <QMetaType>
#include <QHostAddress>
#include <QProcess>
#include <QTextStream>
#include <QUdpSocket>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <thread>
#include <vector>

namespace {

QByteArray craftRecord(int n)
{
    QByteArray record(VORN_DEVICE_RECORD_SIZE, '\0');
    VornDeviceInfo info;
    std::memset(&info, 0, sizeof info);
    auto put = [](char *field, std::size_t width, const QByteArray &text) {
        std::memcpy(field, text.constData(), qMin<std::size_t>(width - 1, text.size()));
    };
    put(info.serialNumber, sizeof info.serialNumber, "BENCH-" + QByteArray::number(n).rightJustified(8, '0'));
    put(info.mac, sizeof info.mac,
        QStringLiteral("02-00-%1-%2-%3-%4")
                .arg((n >> 24) & 0xff, 2, 16, QLatin1Char('0'))
                .arg((n >> 16) & 0xff, 2, 16, QLatin1Char('0'))
                .arg((n >> 8) & 0xff, 2, 16, QLatin1Char('0'))
                .arg(n & 0xff, 2, 16, QLatin1Char('0'))
                .toLatin1());
    put(info.ipv4Address, sizeof info.ipv4Address,
        QStringLiteral("10.%1.%2.%3").arg((n >> 16) & 0xff).arg((n >> 8) & 0xff).arg(n & 0xff).toLatin1());
    put(info.ipv4SubnetMask, sizeof info.ipv4SubnetMask, "255.0.0.0");
    put(info.ipv4Gateway, sizeof info.ipv4Gateway, "10.0.0.1");
    put(info.deviceDescription, sizeof info.deviceDescription, "BENCH-CAM");
    put(info.softwareVersion, sizeof info.softwareVersion, "V1.0.0 build 260101");
    put(info.dspVersion, sizeof info.dspVersion, "V1.0");
    put(info.bootTime, sizeof info.bootTime, "2026-12-12 08:00:00");
    info.port = 8000;
    info.httpPort = 80;
    info.channelCount = 1;
    info.extNetInfo = 1;
    info.capabilityFlags = 0x07;
    info.activationState = n % 3 == 0 ? 1 : 0;
    info.cloudSupport = 1;
    info.cloudStatus = 1;
    info.event = 1;
    std::memcpy(record.data(), &info, 500);
    const qint32 sdkPort = 8443;
    std::memcpy(record.data() + VORN_RECORD_SDK_SERVICE_PORT, &sdkPort, sizeof sdkPort);
    return record;
}

qint64 memoryKiB(const QByteArray &key)
{
    // /proc files report no size, so they are read whole rather than line by line.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith(key))
            return line.mid(key.size()).simplified().split(' ').value(0).toLongLong();
    }
    return -1;
}

// The processor time this thread has used: on a loaded machine a stall of the event loop is mostly
// time the thread waited for a core, while this shows the work done in it.
qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// Notes what the GUI thread did between two turns of the bench's timer: each event it handled
// (receiver and kind) with the processor time it took, so the longest block can be told apart
// into the page's passes, paints and layouts.
class EventCostApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (m_depth > 0 || !m_recording)
            return QApplication::notify(receiver, event);
        const QByteArray what = QByteArray(receiver->metaObject()->className()) + ' '
                + QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
        ++m_depth;
        const qint64 start = threadCpuNs();
        const bool handled = QApplication::notify(receiver, event);
        m_turn.append({what, threadCpuNs() - start});
        --m_depth;
        return handled;
    }
    void setRecording(bool on) { m_recording = on; }
    // A turn ended after `cpuNs` of work: its events are kept when it is the longest so far.
    void endTurn(qint64 cpuNs)
    {
        if (cpuNs > m_longestNs) {
            m_longestNs = cpuNs;
            m_longest = m_turn;
        }
        m_turn.clear();
    }
    // The longest turn's costliest events, "what ms, ...".
    QByteArray longestTurn() const
    {
        QList<QPair<QByteArray, qint64>> events = m_longest;
        std::sort(events.begin(), events.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
        QByteArray text;
        for (qsizetype i = 0; i < events.size() && i < 4 && events.at(i).second >= 1'000'000; ++i)
            text += (text.isEmpty() ? "" : ", ") + events.at(i).first + ' ' + QByteArray::number(events.at(i).second / 1e6, 'f', 1) + " ms";
        return text.isEmpty() ? QByteArray("-") : text;
    }

private:
    int m_depth = 0;
    bool m_recording = false;
    QList<QPair<QByteArray, qint64>> m_turn;
    QList<QPair<QByteArray, qint64>> m_longest;
    qint64 m_longestNs = 0;
};

EventCostApplication *costs()
{
    return static_cast<EventCostApplication *>(QCoreApplication::instance());
}

qint64 peakMemoryKiB()
{
    return memoryKiB("VmHWM:");
}

QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(0) : QByteArray("?");
}

const char kUsage[] = "usage: bench-devicelist [--crafted] [COUNT...]\n"
                      "  Lists COUNT devices (default 10000, 30000 and 65536, each in a process of its own)\n"
                      "  found by the discovery library in a lab (vorn-lab, started beside this program)\n"
                      "  and prints the rows listed over time, the time until every row is listed, the\n"
                      "  memory (peak and at the end) and the longest stall of the event loop (and the most\n"
                      "  processor time the GUI thread spent between two turns of it, which load does not\n"
                      "  inflate), against the goals: under 250 MB at 30,000 rows, no stall over 50 ms at\n"
                      "  any size, 10,000 rows within 2 s.\n"
                      "  --crafted  crafted records fed into the handler's callback instead (no library, no lab)\n";

// vorn-lab with `count` generated devices on a free loopback port, in a process of its own so that
// its memory is not the page's; stops with the bench.
class LabProcess
{
public:
    bool start(int count)
    {
        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/vorn-lab");
        QUdpSocket probe;
        probe.bind(QHostAddress::LocalHost, 0);
        m_port = probe.localPort();
        probe.close();
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(program, {QStringLiteral("--port"), QString::number(m_port), QStringLiteral("--count"),
                                  QString::number(count)});
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 120000 && m_process.state() != QProcess::NotRunning) {
            m_process.waitForReadyRead(200);
            if (m_process.readAllStandardOutput().contains("devices on"))
                return true;
        }
        std::fprintf(stderr, "bench-devicelist: %s did not start\n", qPrintable(program));
        return false;
    }
    ~LabProcess()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }
    quint16 port() const { return m_port; }

private:
    QProcess m_process;
    quint16 m_port = 0;
};

int runOnce(int count, bool crafted)
{
    qRegisterMetaType<VornDeviceInfo>("VornDeviceInfo");
    LabProcess lab;
    if (!crafted) {
        if (!lab.start(count))
            return 1;
        qputenv("VORN_DISCOVERY_TARGETS", "127.0.0.1:" + QByteArray::number(lab.port()));
    }
    VORN::VornHandler *handler = Singleton::CSingleton<VORN::VornHandler>::Instance();

    VornTool::DeviceDisplayPage page;
    page.resize(1000, 700);
    page.show();
    page.listenTo(VornTool::builtInDrivers());

    std::vector<QByteArray> records;
    if (crafted) {
        records.reserve(count);
        for (int n = 0; n < count; ++n)
            records.push_back(craftRecord(n));
    }
    QCoreApplication::processEvents();
    // The shown, empty page (and the crafted records); what the list costs comes on top.
    const qint64 baselineKiB = memoryKiB("VmRSS:");

    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longestGap = 0;
    qint64 lastTickCpu = threadCpuNs();
    qint64 longestGapCpu = 0;
    qint64 doneAt = -1;
    // When a quarter, half, three quarters of the rows were listed.
    qint64 shareAt[3] = {-1, -1, -1};
    int lastRows = 0;
    qint64 lastChange = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(2);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longestGap = qMax(longestGap, now - lastTick);
        lastTick = now;
        const qint64 cpu = threadCpuNs();
        longestGapCpu = qMax(longestGapCpu, cpu - lastTickCpu);
        costs()->endTurn(cpu - lastTickCpu);
        lastTickCpu = cpu;
        const int rows = page.model()->rowCount();
        for (int q = 0; q < 3; ++q) {
            if (shareAt[q] < 0 && rows * 4 >= count * (q + 1))
                shareAt[q] = now;
        }
        if (rows != lastRows) {
            lastRows = rows;
            lastChange = now;
        }
        // The library's rounds are over and nothing came for two seconds: some devices were never listed.
        quint32 rounds = 0;
        bool finished = false;
        if (!crafted && now - lastChange > 2'000'000'000LL && handler->inquiryProgress(rounds, finished) && finished) {
            ticker.stop();
            QCoreApplication::exit(3);
        }
        if (rows >= count) {
            doneAt = now;
            ticker.stop();
            QCoreApplication::quit();
        }
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(2); });

    clock.start();
    costs()->setRecording(true);
    lastTickCpu = threadCpuNs();
    ticker.start();
    watchdog.start(120000);
    std::thread library;
    if (crafted) {
        library = std::thread([&] {
            for (const QByteArray &record : records)
                VORN::VornHandler::deviceFound(record.constData(), handler);
        });
    } else {
        // The lab's devices all answer from one address, and one address may fill at most three
        // quarters of the device limit: the limit leaves room for all of them.
        handler->setDeviceLimit(qMax(65536, count / 3 * 4 + 4));
        handler->start();
        handler->sendInquiry();
    }
    const int rc = QCoreApplication::exec();
    costs()->setRecording(false);
    if (library.joinable())
        library.join();
    else
        handler->stop();

    const int rows = page.model()->rowCount();
    const double peakMiB = peakMemoryKiB() / 1024.0;
    const double endMiB = memoryKiB("VmRSS:") / 1024.0;
    auto at = [](qint64 ns) { return ns < 0 ? QStringLiteral("-") : QString::number(ns / 1e6, 'f', 0); };
    auto verdict = [](bool met) { return met ? "met" : "MISSED"; };
    std::printf("devices %6d (%s)  rows %6d  listed: a quarter %s ms, half %s ms, three quarters %s ms, all %s ms\n"
                "  memory: peak %.1f MB, at the end %.1f MB (%.1f KB a device above the empty page)  longest "
                "event-loop stall %.1f ms (GUI thread's processor time between two turns at most %.1f ms)  load %s%s\n"
                "  the longest turn's work: %s\n"
                "  goals: stall <= 50 ms %s",
                count, crafted ? "crafted records" : "library and lab", rows, qPrintable(at(shareAt[0])),
                qPrintable(at(shareAt[1])), qPrintable(at(shareAt[2])), qPrintable(at(doneAt)), peakMiB, endMiB,
                (peakMiB * 1024.0 - baselineKiB) / qMax(count, 1), longestGap / 1e6, longestGapCpu / 1e6,
                loadAverage().constData(),
                rc == 2 ? "  (gave up after 120 s)" : rc == 3 ? "  (the rounds ended without every device)" : "",
                costs()->longestTurn().constData(), verdict(longestGap <= 50'000'000));
    if (count == 30000)
        std::printf(", memory under 250 MB %s", verdict(peakMiB < 250));
    if (count == 10000)
        std::printf(", listed within 2 s %s", verdict(doneAt >= 0 && doneAt <= 2'000'000'000LL));
    std::printf("\n");
    std::fflush(stdout);
    return rc == 0 && rows == count ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // Discovery only ever asks the lab on loopback (runOnce names its port), and learns nothing
    // from an earlier run.
    qputenv("VORN_DISCOVERY_TARGETS", "127.0.0.1:9");
    qputenv("VORN_KNOWN_DEVICES_FILE", "-");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    EventCostApplication app(argc, argv);

    const QStringList args = app.arguments().mid(1);
    QList<int> counts;
    bool crafted = false;
    for (const QString &arg : args) {
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == QLatin1String("--one"))
            continue;
        if (arg == QLatin1String("--crafted")) {
            crafted = true;
            continue;
        }
        const int count = arg.toInt();
        if (count <= 0) {
            std::fprintf(stderr, "bench-devicelist: unknown argument %s\n%s", qPrintable(arg), kUsage);
            return 2;
        }
        counts.append(count);
    }
    if (args.value(0) == QLatin1String("--one") && counts.size() == 1)
        return runOnce(counts.first(), crafted);
    if (counts.isEmpty())
        counts = {10000, 30000, 65536};

    // One process per size, so each peak memory figure is its own.
    int failures = 0;
    for (int count : std::as_const(counts)) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        QStringList arguments{QStringLiteral("--one"), QString::number(count)};
        if (crafted)
            arguments << QStringLiteral("--crafted");
        child.start(app.applicationFilePath(), arguments);
        child.waitForFinished(-1);
        failures += child.exitCode() != 0;
    }
    return failures ? 1 : 0;
}
