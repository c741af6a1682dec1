// Feeds crafted discovery records into the device list page through the handler's library
// callback on a thread of its own, as the discovery library does, and prints how long the rows
// took to appear, the peak memory, and the longest stall of the event loop meanwhile.
//   bench-devicelist [COUNT...]

#include "DeviceDisplayPage.h"
#include "DeviceInfoModel.h"
#include "VornDeviceInfo.h"
#include "VornHandler.h"

#include <VornSDK.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMetaType>
#include <QProcess>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <cstring>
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

qint64 peakMemoryKiB()
{
    return memoryKiB("VmHWM:");
}

const char kUsage[] = "usage: bench-devicelist [COUNT...]\n"
                      "  Lists COUNT crafted devices (default 1000, 10000 and 30000, each in a process of\n"
                      "  its own) and prints the time until every row is listed, the peak memory and\n"
                      "  the longest stall of the event loop, against the targets:\n"
                      "  10,000 devices with no stall over 50 ms; 30,000 devices listed within 3 s.\n";

int runOnce(int count)
{
    qRegisterMetaType<VornDeviceInfo>("VornDeviceInfo");
    VORN::VornHandler *handler = Singleton::CSingleton<VORN::VornHandler>::Instance();

    VornTool::DeviceDisplayPage page;
    page.resize(1000, 700);
    page.show();
    page.listenTo(handler);

    std::vector<QByteArray> records;
    records.reserve(count);
    for (int n = 0; n < count; ++n)
        records.push_back(craftRecord(n));
    QCoreApplication::processEvents();
    // The shown, empty page and the crafted records; what the list costs comes on top.
    const qint64 baselineKiB = memoryKiB("VmRSS:");

    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longestGap = 0;
    qint64 doneAt = -1;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longestGap = qMax(longestGap, now - lastTick);
        lastTick = now;
        if (page.model()->rowCount() >= count) {
            doneAt = now;
            ticker.stop();
            QCoreApplication::quit();
        }
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(2); });

    clock.start();
    ticker.start();
    watchdog.start(120000);
    std::thread library([&] {
        for (const QByteArray &record : records)
            VORN::VornHandler::deviceFound(record.constData(), handler);
    });
    const int rc = QCoreApplication::exec();
    library.join();

    const int rows = page.model()->rowCount();
    const double peakMiB = peakMemoryKiB() / 1024.0;
    QString verdict;
    if (count == 10000)
        verdict = longestGap <= 50'000'000 ? QStringLiteral("  [stall target <= 50 ms: met]")
                                          : QStringLiteral("  [stall target <= 50 ms: MISSED]");
    else if (count == 30000)
        verdict = doneAt >= 0 && doneAt <= 3'000'000'000LL ? QStringLiteral("  [time target <= 3 s: met]")
                                                           : QStringLiteral("  [time target <= 3 s: MISSED]");
    std::printf("devices %6d  rows %6d  listed in %8.1f ms  peak memory %7.1f MB (%5.1f KB a device above "
                "the empty page)  longest event-loop stall %7.1f ms%s%s\n",
                count, rows, doneAt / 1e6, peakMiB, (peakMiB * 1024.0 - baselineKiB) / qMax(count, 1), longestGap / 1e6,
                qPrintable(verdict), rc == 2 ? "  (gave up after 120 s)" : "");
    std::fflush(stdout);
    return rc == 0 && rows == count ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // Nothing here starts discovery; the address only keeps the library on loopback should it try.
    qputenv("VORN_DISCOVERY_TARGETS", "127.0.0.1:9");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const QStringList args = app.arguments().mid(1);
    QList<int> counts;
    for (const QString &arg : args) {
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == QLatin1String("--one") )
            continue;
        const int count = arg.toInt();
        if (count <= 0) {
            std::fprintf(stderr, "bench-devicelist: unknown argument %s\n%s", qPrintable(arg), kUsage);
            return 2;
        }
        counts.append(count);
    }
    if (args.value(0) == QLatin1String("--one") && counts.size() == 1)
        return runOnce(counts.first());
    if (counts.isEmpty())
        counts = {1000, 10000, 30000};

    // One process per size, so each peak memory figure is its own.
    int failures = 0;
    for (int count : std::as_const(counts)) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(app.applicationFilePath(), {QStringLiteral("--one"), QString::number(count)});
        child.waitForFinished(-1);
        failures += child.exitCode() != 0;
    }
    return failures ? 1 : 0;
}
