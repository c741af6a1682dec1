// Starts the tool as the operator does, with a known-devices file of a given size in a home folder of
// its own, and prints how long the main window took to show: from starting the process, and from
// the tool's main(), to the window system's first expose of the window.
//   bench-startup [--runs N] [ENTRIES...]

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Benchmarks how fast the VORNTool program beside this one shows its main window. For each
// requested size, main builds a temporary home folder holding a generated known-devices file, a
// runtime folder and an offscreen screen description. It then calls startOnce repeatedly with an
// environment that points the tool at that folder. startOnce reads the tool's output until its
// startup log line appears, keeps the wall time and the two figures that line carries, and ends
// the process. median reduces each list of samples to a middle value and range, and the goal
// counts as met only when every successful start took under 100 ms.
const char kUsage[] = "usage: bench-startup [--runs N] [ENTRIES...]\n"
                      "  Starts VORNTool (beside this program) N times (default 5) with a known-devices file of\n"
                      "  ENTRIES devices (default 0 and 65536) in a home folder of its own, on the offscreen\n"
                      "  platform with a 1920x1080 screen unless QT_QPA_PLATFORM says otherwise, and prints the\n"
                      "  median (and range) of the time from starting the process, and from the tool's main(),\n"
                      "  to the main window's first expose (and the tool's GUI thread's processor time until then,\n"
                      "  which load does not inflate), against the goal: under 100 ms at any file size.\n"
                      "  Run it in a private network namespace (unshare -n): the tool's discovery starts too.\n";

// Returns the first field of /proc/loadavg, the one-minute load average, or "?" when the file
// cannot be opened.
QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(0) : QByteArray("?");
}

// An empty field becomes "-" rather than nothing, so the space-separated columns of a line keep
// their count.
QByteArray hex(const QByteArray &bytes)
{
    return bytes.isEmpty() ? QByteArray("-") : bytes.toHex();
}

// The file the discovery library keeps of the devices it verified: serial number, MAC and key in
// hex, and when the device was last seen.
bool writeKnownDevices(const QString &path, int entries)
{
    // Creates the parent folders under the temporary home first, then limits the innermost one to
    // its owner.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile::setPermissions(QFileInfo(path).absolutePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // Seeded with the entry count, so a given size produces the same keys in every run and every
    // invocation.
    QRandomGenerator random(entries);
    QByteArray text;
    // A line takes 130 bytes: 28 hex characters for the 14-byte serial, 24 for the MAC text, 64
    // for the key, 10 timestamp digits and four separators. One reservation therefore covers the
    // whole text.
    text.reserve(entries * 140);
    for (int n = 0; n < entries; ++n) {
        QByteArray key(32, Qt::Uninitialized);
        // Eight 32-bit values fill the 32 key bytes exactly.
        random.fillRange(reinterpret_cast<quint32 *>(key.data()), 8);
        const QByteArray serial = "BENCH-" + QByteArray::number(n).rightJustified(8, '0');
        // n is added to a fixed base and written as 12 hex digits, so n = 255 gives
        // "0200000000ff".
        const QByteArray mac = QByteArray::number(0x020000000000LL + n, 16).rightJustified(12, '0');
        text += hex(serial) + ' ' + hex(mac) + ' ' + hex(key) + ' ' + QByteArray::number(1765000000 + n) + '\n';
    }
    // Succeeds only when the whole buffer was written; with 0 entries the file is empty and this
    // still succeeds.
    return file.write(text) == text.size();
}

struct Run
{
    // -1 stays in place when no window line was seen, and callers treat that as a failed run.
    qint64 fromStartMs = -1;
    qint64 fromMainMs = -1;
    qint64 processorMs = -1; // the tool's main thread's processor time until then
};

// One start of the tool; the process is ended once its window showed.
Run startOnce(const QString &program, const QProcessEnvironment &environment)
{
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    tool.start(program, {});
    Run run;
    QByteArray err;
    // Captures the milliseconds after main and the processor milliseconds from the tool's startup
    // line. It is static so it is compiled only once.
    static const QRegularExpression shown(QStringLiteral("main window shown, \\d+x\\d+, (\\d+) ms after main \\((\\d+) ms"));
    // Output accumulates across reads, so a line split over two reads still matches. The loop
    // gives up after 30 s, or as soon as the tool exits.
    while (clock.elapsed() < 30000 && tool.state() != QProcess::NotRunning) {
        tool.waitForReadyRead(5);
        err += tool.readAll();
        const QRegularExpressionMatch match = shown.match(QString::fromUtf8(err));
        if (match.hasMatch()) {
            run.fromStartMs = clock.elapsed();
            run.fromMainMs = match.captured(1).toLongLong();
            run.processorMs = match.captured(2).toLongLong();
            break;
        }
    }
    // Ends the tool, and kills it after 5 s, so no instance is still running when the next run
    // starts.
    tool.terminate();
    if (!tool.waitForFinished(5000)) {
        tool.kill();
        tool.waitForFinished(5000);
    }
    if (run.fromStartMs < 0)
        std::fprintf(stderr, "bench-startup: no window within 30 s; the tool wrote:\n%s\n", err.constData());
    return run;
}

QString median(QList<qint64> values)
{
    if (values.isEmpty())
        return QStringLiteral("-");
    std::sort(values.begin(), values.end());
    // For an even count this picks the upper middle value: {3, 5, 8, 9} prints "8 ms (3-9)".
    return QStringLiteral("%1 ms (%2-%3)").arg(values.at(values.size() / 2)).arg(values.first()).arg(values.last());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    int runs = 5;
    QList<int> sizes;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        bool ok = false;
        // A missing, non-numeric or non-positive value falls through to the number parse of
        // "--runs" itself, which fails and exits with status 2.
        if (arg == QLatin1String("--runs") && i + 1 < args.size()) {
            runs = args.at(++i).toInt(&ok);
            if (ok && runs > 0)
                continue;
        }
        const int entries = arg.toInt(&ok);
        if (!ok || entries < 0) {
            std::fprintf(stderr, "bench-startup: unknown argument %s\n%s", qPrintable(arg), kUsage);
            return 2;
        }
        sizes.append(entries);
    }
    if (sizes.isEmpty())
        sizes = {0, 65536};
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/VORNTool");

    int failures = 0;
    for (int entries : std::as_const(sizes)) {
        // Each size gets a fresh home folder, and it is removed when this iteration ends.
        QTemporaryDir home;
        const QString runtime = home.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString knownFile = home.filePath(QStringLiteral(".local/share/vornsdk/known_devices"));
        if (!home.isValid() || !writeKnownDevices(knownFile, entries)) {
            std::fprintf(stderr, "bench-startup: cannot write %s\n", qPrintable(knownFile));
            return 1;
        }
        const QString screen = home.filePath(QStringLiteral("screen.json"));
        QFile screenFile(screen);
        screenFile.open(QIODevice::WriteOnly);
        screenFile.write(R"({"screens":[{"name":"bench","x":0,"y":0,"width":1920,"height":1080,)"
                         R"("logicalDpi":96,"logicalBpp":32,"dpr":1}]})");
        screenFile.close();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Dropped so the tool derives its data, config and cache paths from the temporary HOME
        // rather than the caller's settings.
        for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "VORN_KNOWN_DEVICES_FILE"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        // Turns on the startup logging category whose line startOnce waits for.
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vorn.startup.info=true"));
        // Discovery asks only a port on loopback where nobody answers.
        environment.insert(QStringLiteral("VORN_DISCOVERY_TARGETS"), QStringLiteral("127.0.0.1:9"));
        // A platform set by the caller takes precedence over the offscreen screen file.
        if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + screen);

        QList<qint64> fromStart;
        QList<qint64> fromMain;
        QList<qint64> processor;
        QByteArray loads;
        for (int run = 0; run < runs; ++run) {
            const QByteArray load = loadAverage();
            const Run result = startOnce(program, environment);
            if (result.fromStartMs < 0) {
                ++failures;
                continue;
            }
            fromStart.append(result.fromStartMs);
            fromMain.append(result.fromMainMs);
            processor.append(result.processorMs);
            // Keeps each distinct load reading once, joined with "/".
            if (!loads.contains(load))
                loads += (loads.isEmpty() ? "" : "/") + load;
        }
        // Judged on the slowest successful start rather than the median, and never met when every
        // run failed.
        const bool met = !fromStart.isEmpty()
                && *std::max_element(fromStart.begin(), fromStart.end()) < 100;
        std::printf("known devices %6d: start to visible window %s, from main() %s (the GUI thread's processor "
                    "time %s); %lld of %d runs  load %s\n"
                    "  goal: under 100 ms %s\n",
                    entries, qPrintable(median(fromStart)), qPrintable(median(fromMain)), qPrintable(median(processor)),
                    qint64(fromStart.size()),
                    runs, loads.constData(), met ? "met" : "MISSED");
        std::fflush(stdout);
    }
    // Any failed run at any size makes the exit status 1, even after all results were printed.
    return failures ? 1 : 0;
}
