/*
 * End-to-end tests that run the vorn command-line tool as a child process against a virtual lab of
 * devices, and for some tests an ONVIF face over that lab. Before each test, init gives it a fresh
 * temporary directory and a lab of three fixed VORN devices. Tests that need other devices replace
 * m_lab, and m_face when needed, before calling vorn(). vorn() points the tool at the lab's
 * loopback ports through environment variables, feeds standard input and collects the exit code
 * and both output streams. Each test then checks the exit code (0 success, 1 a device failed, 2
 * refused before sending, 3 not confirmed), the text written and the lab's own state; a command
 * count of zero in stats() shows that nothing reached a device.
 */
#include "DeviceGenerator.h"
#include "Lab.h"
#include "OnvifDeviceService.h"
#include "OnvifFace.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <functional>
#include <thread>

namespace {

// Admin password of the two activated lab devices; tests pipe it or write it to a file for
// --password-file.
constexpr char kPassword[] = "Vorn12345";

// Two activated cameras (one password) and one that is not activated, on 192.168.1.64-66/24.
QVector<vornlab::VirtualDevice> siteDevices()
{
    // Every field the tests rely on is overwritten below, so serials, addresses and ports are the
    // same whatever the generator produced.
    QVector<vornlab::VirtualDevice> devices = vornlab::generateDevices(3, 41);
    for (int i = 0; i < devices.size(); ++i) {
        vornlab::VirtualDevice &d = devices[i];
        d.serialNumber = "CLI-CAM-" + QByteArray::number(i + 1);
        // Only the first two devices get the password; the third keeps an empty one, and discovery
        // lists it as "Not activated".
        d.adminPassword = i < 2 ? QByteArray(kPassword) : QByteArray();
        d.deviceFamily = vornlab::kOwnFamily;
        d.capabilityFlags = 0x07;
        d.dhcpEnabled = false;
        d.ipv4Address = "192.168.1." + QByteArray::number(64 + i);
        d.ipv4SubnetMask = "255.255.255.0";
        d.ipv4Gateway = "192.168.1.1";
        d.port = 8000;
        d.httpPort = 80;
    }
    return devices;
}

// Result of one run of the tool; exitCode stays -1 when the process fails to start, runs over the
// time limit or does not exit normally.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
    // Empty lines are dropped, so a trailing newline adds no line; every line count in these tests
    // uses this split.
    QStringList lines() const { return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

} // namespace

class TestVornCli : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void badUsage_data();
    void badUsage();
    void discoverFormats();
    void discoverByProtocol_data();
    void discoverByProtocol();
    void controlCharactersShownAsEscapes_data();
    void controlCharactersShownAsEscapes();
    void discoverCutShortSaysSo();
    void dryRunChangesNothing();
    void planWithProblemsSendsNothing();
    void planRunReaddressesDevices();
    void planReaddressesBothProtocols();
    void gatewayOutsideSubnetIsRefused();
    void wrongPasswordFailsEachDevice();
    void lateAnswersConfirmedOrNot();
    void activateNamedAndMissing();
    void activateAllNew_data();
    void activateAllNew();
    void unverifiedDeviceNeedsItsFingerprint();
    void activateRefusesWhatDevicesRefuse_data();
    void activateRefusesWhatDevicesRefuse();
    void resetDefaultWithCode();
    void maintenanceCommands_data();
    void maintenanceCommands();

private:
    Run vorn(const QStringList &arguments, const QByteArray &input = QByteArray());
    QString writeFile(const QString &name, const QByteArray &content);

    // Replaced outright by tests that need a different set of devices.
    std::unique_ptr<vornlab::Lab> m_lab;
    std::unique_ptr<vornlab::OnvifFace> m_face; // only for the tests that start it
    // Holds the plan and password files written during one test; it is deleted, with its files, in
    // cleanup.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestVornCli::init()
{
    // QTest calls init before every test function, each data row included, so no test sees
    // another's lab changes or files.
    m_dir = std::make_unique<QTemporaryDir>();
    m_lab = std::make_unique<vornlab::Lab>();
    QString error;
    // The lab's port is read back in vorn(), so no fixed port is needed.
    QVERIFY2(m_lab->start(siteDevices(), 0, &error), qPrintable(error));
}

void TestVornCli::cleanup()
{
    // The face was built on *m_lab, so it is released before the lab.
    m_face.reset();
    m_lab.reset();
    m_dir.reset();
}

Run TestVornCli::vorn(const QStringList &arguments, const QByteArray &input)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Discovery goes only to the lab on the loopback address, never to a real network.
    environment.insert(QStringLiteral("VORN_DISCOVERY_TARGETS"), QStringLiteral("127.0.0.1:%1").arg(m_lab->port()));
    // insert replaces any value inherited from the system environment, so the user's own setting
    // cannot change the outcome.
    environment.insert(QStringLiteral("VORN_KNOWN_DEVICES_FILE"), QStringLiteral("-"));
    // Without a face, no ONVIF target: the tool then sends no ONVIF probe at all.
    environment.remove(QStringLiteral("VORN_ONVIF_TARGETS"));
    if (m_face)
        environment.insert(QStringLiteral("VORN_ONVIF_TARGETS"), QStringLiteral("127.0.0.1:%1").arg(m_face->port()));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VORN_PROGRAM), arguments);
    Run run;
    // A program that does not start leaves exitCode at -1 and empty output, which fails the
    // caller's checks.
    if (!process.waitForStarted())
        return run;
    // Closing the write channel gives the tool end of file after the input, so a password read
    // from standard input ends there.
    process.write(input);
    process.closeWriteChannel();
    // Sixty seconds bounds a hung tool; it is killed and reaped, and the run reports -1.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // A crash reports -1, so it is never taken for one of the tool's exit codes.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Writes into the test's temporary directory, overwriting a file of the same name, and returns the
// full path for the tool's arguments.
QString TestVornCli::writeFile(const QString &name, const QByteArray &content)
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

void TestVornCli::badUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // Each message is a substring that must appear on standard error.
    QTest::newRow("no command") << QStringList{} << "no command";
    QTest::newRow("unknown command") << QStringList{"scan"} << "unknown command";
    QTest::newRow("unknown option") << QStringList{"discover", "--verbose"} << "unknown option";
    QTest::newRow("bad format") << QStringList{"discover", "--format", "xml"} << "unknown format";
    // A timeout that is not a number is reported as an unknown option, not as a separate error.
    QTest::newRow("timeout not a number") << QStringList{"discover", "--timeout", "soon"} << "unknown option";
    QTest::newRow("unknown protocol") << QStringList{"discover", "--protocol", "rtsp"} << "unknown protocol \"rtsp\"";
    QTest::newRow("protocol without value") << QStringList{"discover", "--protocol"} << "missing value";
    QTest::newRow("protocol on another command")
        << QStringList{"activate", "--protocol", "onvif", "--password-file", "-", "CLI-CAM-3"} << "only discover";
    // A password is never taken from the command line.
    QTest::newRow("activate without password file") << QStringList{"activate", "CLI-CAM-3"} << "--password-file";
    QTest::newRow("activate serials and all-new")
        << QStringList{"activate", "--password-file", "-", "--all-new", "CLI-CAM-3"} << "either";
    QTest::newRow("set-network without plan") << QStringList{"set-network", "--password-file", "-"} << "--plan";
    QTest::newRow("missing plan file") << QStringList{"set-network", "--plan", "/nonexistent/plan.csv", "--dry-run"}
                                       << "cannot be opened";
    QTest::newRow("reset-default without code") << QStringList{"reset-default", "CLI-CAM-1"} << "--code";
}

void TestVornCli::badUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    const Run run = vorn(arguments);
    // Bad usage exits with 2, writes nothing to standard output and sends no command to the lab.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
    QCOMPARE(m_lab->stats().commands, quint64(0));
}

// A time-out shorter than the inquiry's rounds cuts discovery short: it lists what it has,
// says so, and does not claim success.
void TestVornCli::discoverCutShortSaysSo()
{
    QElapsedTimer clock;
    clock.start();
    const Run run = vorn({"discover", "--timeout", "0.2"});
    // Exit 1 even though the devices found so far are listed.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QStringLiteral("cut short by --timeout")), qPrintable(run.err));
    // Twenty seconds is a loose bound, far above the 0.2 s asked for, that only fails if the
    // time-out is ignored.
    QVERIFY2(clock.elapsed() < 20000, "the time-out bounds the wait");
}

void TestVornCli::discoverFormats()
{
    // Discovery ends by itself once its rounds are done; the time-out only bounds it.
    const Run table = vorn({"discover"});
    QCOMPARE(table.exitCode, 0);
    QVERIFY2(table.err.isEmpty(), qPrintable(table.err));
    QCOMPARE(table.lines().size(), 5); // header, three devices, the count
    QVERIFY(table.lines().at(0).startsWith(QStringLiteral("Serial Number")));
    QVERIFY(table.out.contains(QStringLiteral("CLI-CAM-3")));
    QCOMPARE(table.lines().last(), QStringLiteral("3 device(s)"));

    const Run json = vorn({"discover", "--format", "json"});
    QCOMPARE(json.exitCode, 0);
    // JSON output is one object per device per line, with neither header nor count.
    QCOMPARE(json.lines().size(), 3);
    QStringList states;
    for (const QString &line : json.lines()) {
        const QJsonObject device = QJsonDocument::fromJson(line.toUtf8()).object();
        QVERIFY(device.value(QStringLiteral("serialNumber")).toString().startsWith(QStringLiteral("CLI-CAM-")));
        states.append(device.value(QStringLiteral("serialNumber")).toString() + QLatin1Char('=')
                      + device.value(QStringLiteral("activate")).toString());
    }
    // Sorted because the order in which devices answer is not fixed.
    states.sort();
    QCOMPARE(states, QStringList({"CLI-CAM-1=Activated", "CLI-CAM-2=Activated", "CLI-CAM-3=Not activated"}));

    const Run csv = vorn({"discover", "--format", "csv"});
    QCOMPARE(csv.exitCode, 0);
    // CSV has a header and three rows but no count line.
    QCOMPARE(csv.lines().size(), 4);
    QVERIFY(csv.lines().at(0).startsWith(QStringLiteral("Serial Number,MAC,IPv4 Address")));
}

void TestVornCli::discoverByProtocol_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("listsVorn");  // the VORN speakers are listed
    QTest::addColumn<bool>("listsOnvif"); // the ONVIF speakers are listed

    QTest::newRow("default: every protocol") << QStringList{"discover"} << true << true;
    QTest::newRow("all") << QStringList{"discover", "--protocol", "all"} << true << true;
    QTest::newRow("vorn") << QStringList{"discover", "--protocol", "vorn"} << true << false;
    QTest::newRow("onvif") << QStringList{"discover", "--protocol", "onvif"} << false << true;
    // Protocol names are matched without regard to case.
    QTest::newRow("name in capitals") << QStringList{"discover", "--protocol", "ONVIF"} << false << true;
}

// A lab with the three VORN cameras and four ONVIF devices (two of which speak VORN too): each
// protocol's devices are listed, with the protocol, when it is chosen, and only then.
void TestVornCli::discoverByProtocol()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, listsVorn);
    QFETCH(bool, listsOnvif);

    // Four ONVIF devices are added after the three VORN ones; some of them also speak VORN, as the
    // flags read below show.
    const QVector<vornlab::VirtualDevice> devices = siteDevices() + vornlab::generateOnvifDevices(4, 12);
    m_lab = std::make_unique<vornlab::Lab>();
    m_face = std::make_unique<vornlab::OnvifFace>(*m_lab);
    QString error;
    QVERIFY2(m_lab->start(devices, 0, &error), qPrintable(error));
    QVERIFY2(m_face->start(0, &error), qPrintable(error));

    QStringList expected;
    for (const vornlab::VirtualDevice &d : devices) {
        // A device that speaks both protocols is expected twice, once under each protocol when
        // both are chosen.
        if (listsVorn && d.speaksVorn)
            expected.append(QStringLiteral("VORN ") + QString::fromLatin1(d.serialNumber));
        if (listsOnvif && d.onvif.enabled) {
            // The expected ONVIF line uses the lab's current record of the device, not the
            // generated copy.
            const vornlab::VirtualDevice now = *m_lab->device(d.serialNumber);
            expected.append(QStringLiteral("ONVIF %1 %2 %3")
                                .arg(vornlab::onvifEndpointReference(now), QString::fromLatin1(now.ipv4Address),
                                     vornlab::onvifServiceAddress(now)));
        }
    }
    expected.sort();

    const Run json = vorn(arguments + QStringList{"--format", "json"});
    QCOMPARE(json.exitCode, 0);
    QVERIFY2(json.err.isEmpty(), qPrintable(json.err));
    QStringList listed;
    for (const QString &line : json.lines()) {
        const QJsonObject device = QJsonDocument::fromJson(line.toUtf8()).object();
        const QString protocol = device.value(QStringLiteral("protocol")).toString();
        // ONVIF entries are compared by endpoint reference, address and service address, and the
        // others by protocol and serial number, the same keys used for the expected list.
        if (protocol == QLatin1String("ONVIF")) {
            listed.append(QStringLiteral("ONVIF %1 %2 %3")
                              .arg(device.value(QStringLiteral("endpointReference")).toString(),
                                   device.value(QStringLiteral("ipv4Address")).toString(),
                                   device.value(QStringLiteral("serviceAddress")).toString()));
        } else {
            listed.append(protocol + QLatin1Char(' ') + device.value(QStringLiteral("serialNumber")).toString());
        }
    }
    listed.sort();
    QCOMPARE(listed, expected);

    // The table and the CSV list the same devices, with the protocol as their last column.
    const Run table = vorn(arguments);
    QCOMPARE(table.exitCode, 0);
    // The table adds a header and a count line to one line per device.
    QCOMPARE(table.lines().size(), expected.size() + 2);
    QVERIFY(table.lines().first().endsWith(QStringLiteral("Protocol")));
    QCOMPARE(table.lines().last(), QStringLiteral("%1 device(s)").arg(expected.size()));
    // Each device line must end with its protocol column, and that protocol must be one the
    // arguments chose.
    for (const QString &line : table.lines().mid(1, expected.size()))
        QVERIFY2(line.endsWith(QStringLiteral("  VORN")) ? listsVorn : line.endsWith(QStringLiteral("  ONVIF")) && listsOnvif,
                 qPrintable(line));
    const Run csv = vorn(arguments + QStringList{"--format", "csv"});
    QCOMPARE(csv.exitCode, 0);
    // The CSV adds only its header.
    QCOMPARE(csv.lines().size(), expected.size() + 1);
    QVERIFY(csv.lines().first().endsWith(QStringLiteral(",Protocol")));
}

void TestVornCli::controlCharactersShownAsEscapes_data()
{
    QTest::addColumn<QStringList>("arguments"); // "PLAN" stands for the plan file's path
    QTest::addColumn<QByteArray>("plan");
    QTest::addColumn<bool>("onError");        // where the text is expected: standard error or output
    QTest::addColumn<QString>("shown");

    // The third device's model text retitles the terminal, rings the bell and clears the screen
    // (ESC, BEL, and the one-character CSI of C1); a plan and an argument try the same.
    const QString model = QStringLiteral("\\x1b]0;owned\\x07IPC\\x9b2J");
    QTest::newRow("discover, table") << QStringList{"discover"} << QByteArray() << false << model;
    QTest::newRow("discover, csv") << QStringList{"discover", "--format", "csv"} << QByteArray() << false << model;
    QTest::newRow("discover, json") << QStringList{"discover", "--format", "json"} << QByteArray() << false
                                    << QStringLiteral("\\u001b]0;owned\\u0007IPC\\u009b2J");
    // The plan names a device that does not exist; the dry run still prints the row, with its name
    // escaped.
    const QByteArray unknownDevice = "device,address,mask,gateway\nCAM\x1b[2J\x07,192.168.1.101,255.255.255.0,192.168.1.1\n";
    QTest::newRow("plan row, table") << QStringList{"set-network", "--plan", "PLAN", "--dry-run", "--timeout", "1"}
                                     << unknownDevice << false << QStringLiteral("CAM\\x1b[2J\\x07");
    QTest::newRow("plan row, json")
        << QStringList{"set-network", "--plan", "PLAN", "--dry-run", "--timeout", "1", "--json"} << unknownDevice
        << false << QStringLiteral("CAM\\u001b[2J\\u0007");
    // The bad column name makes the plan an error reported on standard error.
    QTest::newRow("plan error message") << QStringList{"set-network", "--plan", "PLAN", "--dry-run"}
                                        << QByteArray("device,address,\x1b[31mmask\u202e,gateway\n") << true
                                        << QStringLiteral("Unknown column \"\\x1b[31mmask\\u202e\"");
    // The argument itself is the command name, so it reaches the "unknown command" message.
    QTest::newRow("argument in a message") << QStringList{"\x1b]0;owned\x07"} << QByteArray() << true
                                           << QStringLiteral("unknown command \"\\x1b]0;owned\\x07\"");
}

void TestVornCli::controlCharactersShownAsEscapes()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, plan);
    QFETCH(bool, onError);
    QFETCH(QString, shown);

    QVector<vornlab::VirtualDevice> devices = siteDevices();
    // Only the third device carries the text, so the discover rows see it once.
    devices[2].deviceDescription = QStringLiteral("\x1b]0;owned\x07IPC\u009b2J").toUtf8();
    m_lab = std::make_unique<vornlab::Lab>();
    QString error;
    QVERIFY2(m_lab->start(devices, 0, &error), qPrintable(error));
    // Runs for every row; rows without PLAN in their arguments still get an empty file, which is
    // never read.
    arguments.replaceInStrings(QStringLiteral("PLAN"), writeFile("plan.csv", plan));

    const Run run = vorn(arguments);
    const QString written = run.out + run.err;
    QVERIFY2((onError ? run.err : run.out).contains(shown), qPrintable(written));
    // Every character on either stream must be printable: newline and tab are allowed, anything
    // else must be at least 0x20, outside 0x7f–0x9f, and not U+202E.
    for (const QChar c : written) {
        const bool made = c == QLatin1Char('\n') || c == QLatin1Char('\t');
        QVERIFY2(made || (c.unicode() >= 0x20 && (c.unicode() < 0x7f || c.unicode() > 0x9f) && c.unicode() != 0x202e),
                 qPrintable(QStringLiteral("U+%1 written").arg(c.unicode(), 4, 16, QLatin1Char('0'))));
    }
}

void TestVornCli::dryRunChangesNothing()
{
    const QString plan = writeFile("plan.csv", "device,address,mask,gateway\n"
                                               "CLI-CAM-1,192.168.1.101,255.255.255.0,192.168.1.1\n"
                                               "CLI-CAM-2,192.168.1.102,255.255.255.0,192.168.1.1\n");
    // A dry run needs no password and prints one JSON object per plan row.
    const Run run = vorn({"set-network", "--plan", plan, "--dry-run", "--timeout", "1", "--json"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines().size(), 2);
    const QJsonObject first = QJsonDocument::fromJson(run.lines().at(0).toUtf8()).object();
    QCOMPARE(first.value(QStringLiteral("serial")).toString(), QStringLiteral("CLI-CAM-1"));
    // address is where the device is now and planned where the plan would put it.
    QCOMPARE(first.value(QStringLiteral("address")).toString(), QStringLiteral("192.168.1.64"));
    QCOMPARE(first.value(QStringLiteral("planned")).toString(), QStringLiteral("192.168.1.101"));
    QCOMPARE(first.value(QStringLiteral("ok")).toBool(), true);
    // Nothing was sent, and the device keeps its old address.
    QCOMPARE(m_lab->stats().commands, quint64(0));
    QCOMPARE(m_lab->device("CLI-CAM-1")->ipv4Address, QByteArray("192.168.1.64"));
}

void TestVornCli::planWithProblemsSendsNothing()
{
    // The second row takes the address the third device has; the plan is refused as a whole.
    const QString plan = writeFile("plan.csv", "device,address,mask,gateway\n"
                                               "CLI-CAM-1,192.168.1.101,255.255.255.0,192.168.1.1\n"
                                               "CLI-CAM-2,192.168.1.66,255.255.255.0,192.168.1.1\n"
                                               "CLI-CAM-9,192.168.1.109,255.255.255.0,192.168.1.1\n");
    const Run run = vorn({"set-network", "--plan", plan, "--password-file", "-", "--timeout", "1"}, "Vorn12345\n");
    QCOMPARE(run.exitCode, 1);
    // One line per plan row, whether the row is fine or not.
    QCOMPARE(run.lines().size(), 3);
    QVERIFY2(run.lines().at(0).contains(QStringLiteral("\tok")), qPrintable(run.lines().at(0)));
    QVERIFY2(run.lines().at(1).contains(QStringLiteral("in use by device CLI-CAM-3")), qPrintable(run.out));
    QVERIFY2(run.lines().at(2).contains(QStringLiteral("Device not found.")), qPrintable(run.out));
    QVERIFY(run.err.contains(QStringLiteral("no device was changed")));
    // One bad row stops the whole plan, so even the first, valid row is not sent.
    QCOMPARE(m_lab->stats().commands, quint64(0));

    const QString broken = writeFile("broken.csv", "device,address,mask,gateway\nCLI-CAM-1,192.168.1.101\n");
    // A malformed plan is bad usage (exit 2), with the line and the field counts named.
    const Run refused = vorn({"set-network", "--plan", broken, "--dry-run", "--timeout", "1"});
    QCOMPARE(refused.exitCode, 2);
    QVERIFY2(refused.err.contains(QStringLiteral("Line 2: 2 fields where the header names 4.")), qPrintable(refused.err));
}

void TestVornCli::planRunReaddressesDevices()
{
    const QByteArray password = QByteArray(kPassword) + '\n';
    const QString passwordFile = writeFile("password", password);
    // port and dhcp are optional columns; empty cells leave the device's value, so CLI-CAM-2 keeps
    // port 8000 while CLI-CAM-1 moves to 8100.
    const QString plan = writeFile("plan.csv", "device,address,mask,gateway,port,dhcp\n"
                                               "CLI-CAM-1,10.0.5.11,255.255.255.0,10.0.5.1,8100,no\n"
                                               "CLI-CAM-2,10.0.5.12,255.255.255.0,10.0.5.1,,\n");
    const Run run = vorn({"set-network", "--plan", plan, "--password-file", passwordFile, "--timeout", "1", "--json"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines().size(), 2);
    for (const QString &line : run.lines())
        QCOMPARE(QJsonDocument::fromJson(line.toUtf8()).object().value(QStringLiteral("ok")).toBool(), true);
    QCOMPARE(m_lab->device("CLI-CAM-1")->ipv4Address, QByteArray("10.0.5.11"));
    QCOMPARE(m_lab->device("CLI-CAM-1")->port, quint32(8100));
    QCOMPARE(m_lab->device("CLI-CAM-2")->ipv4Address, QByteArray("10.0.5.12"));
    QCOMPARE(m_lab->device("CLI-CAM-2")->ipv4Gateway, QByteArray("10.0.5.1"));
    QCOMPARE(m_lab->device("CLI-CAM-2")->port, quint32(8000));
}

// One plan names a VORN device by serial number and an ONVIF camera by its present address; each
// moves through its own protocol, the camera found again at its new address.
void TestVornCli::planReaddressesBothProtocols()
{
    // The camera does not speak VORN, so only the ONVIF face can reach and change it.
    QVector<vornlab::VirtualDevice> cameras = vornlab::generateOnvifDevices(1, 78);
    cameras.first().speaksVorn = false;
    cameras.first().ipv4Address = "127.78.0.2";
    m_lab = std::make_unique<vornlab::Lab>();
    m_face = std::make_unique<vornlab::OnvifFace>(*m_lab);
    QString error;
    QVERIFY2(m_lab->start(siteDevices() + cameras, 0, &error), qPrintable(error));
    QVERIFY2(m_face->start(0, &error), qPrintable(error));
    const QByteArray camera = cameras.first().serialNumber;

    const QString passwordFile = writeFile("password", QByteArray(kPassword) + '\n');
    const QString plan = writeFile("plan.csv", "device,address,mask,gateway\n"
                                               "CLI-CAM-1,10.0.5.11,255.255.255.0,10.0.5.1\n"
                                               + m_lab->device(camera)->ipv4Address
                                               + ",127.61.0.10,255.255.0.0,127.61.0.1\n");
    const Run run = vorn({"set-network", "--plan", plan, "--password-file", passwordFile, "--json"});
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    QCOMPARE(run.lines().size(), 2);
    QCOMPARE(m_lab->device("CLI-CAM-1")->ipv4Address, QByteArray("10.0.5.11"));
    // The lab's record shows the camera moved, through the ONVIF face.
    QCOMPARE(m_lab->device(camera)->ipv4Address, QByteArray("127.61.0.10"));
    QCOMPARE(m_lab->device(camera)->ipv4Gateway, QByteArray("127.61.0.1"));
}

// One device changes but answers after the call gave up, the other stays silent: the first is
// confirmed by its record, the second is "not confirmed", and the exit status says so apart from
// a failure.
void TestVornCli::lateAnswersConfirmedOrNot()
{
    vornlab::FailureMode late;
    // CLI-CAM-1 answers every request 3600 ms late.
    late.delayMs = 3600;
    QVERIFY(m_lab->setFailure("CLI-CAM-1", late));
    vornlab::FailureMode silent;
    silent.silent = true;
    const QString plan = writeFile("plan.csv", "device,address,mask,gateway\n"
                                               "CLI-CAM-1,192.168.1.101,255.255.255.0,192.168.1.1\n"
                                               "CLI-CAM-2,192.168.1.102,255.255.255.0,192.168.1.1\n");
    // Silent only once listed, so that the plan finds it; the late one answers the inquiry late too.
    std::thread quieten([&] {
        // After two seconds, while the tool runs, CLI-CAM-2 is made silent; the thread is joined
        // once the run is over.
        std::this_thread::sleep_for(std::chrono::milliseconds(2000));
        m_lab->setFailure("CLI-CAM-2", silent);
    });
    const Run run = vorn({"set-network", "--plan", plan, "--password-file", "-", "--timeout", "5", "--json"},
                         QByteArray(kPassword) + '\n');
    quieten.join();
    // Exit 3 tells an unconfirmed change apart from a plain failure, which exits with 1.
    QCOMPARE(run.exitCode, 3);
    QCOMPARE(run.lines().size(), 2);
    const QJsonObject first = QJsonDocument::fromJson(run.lines().at(0).toUtf8()).object();
    QCOMPARE(first.value(QStringLiteral("ok")).toBool(), true);
    QCOMPARE(first.value(QStringLiteral("confirmedAfterTimeout")).toBool(), true);
    QCOMPARE(first.value(QStringLiteral("result")).toString(), QStringLiteral("Succeed (confirmed by the device)"));
    const QJsonObject second = QJsonDocument::fromJson(run.lines().at(1).toUtf8()).object();
    QCOMPARE(second.value(QStringLiteral("ok")).toBool(), false);
    QCOMPARE(second.value(QStringLiteral("notConfirmed")).toBool(), true);
    QCOMPARE(second.value(QStringLiteral("result")).toString(),
             QStringLiteral("No answer: the device may or may not have changed. Check it before retrying."));
    // The late device did change; the silent one kept its .65 address.
    QCOMPARE(m_lab->device("CLI-CAM-1")->ipv4Address, QByteArray("192.168.1.101"));
    QCOMPARE(m_lab->device("CLI-CAM-2")->ipv4Address, QByteArray("192.168.1.65"));
}

void TestVornCli::gatewayOutsideSubnetIsRefused()
{
    // The dry run says what the real run would refuse; neither sends anything.
    const QString plan = writeFile("plan.csv", "device,address,mask,gateway\n"
                                               "CLI-CAM-1,10.0.5.11,255.255.255.0,10.0.6.1\n"
                                               "CLI-CAM-2,10.0.5.12,255.255.255.0,0.0.0.0\n");
    // The dry run and the real run, with the password on standard input, must give the same lines.
    for (const QStringList &mode : {QStringList{"--dry-run"}, QStringList{"--password-file", "-"}}) {
        const Run run = vorn(QStringList{"set-network", "--plan", plan, "--timeout", "1"} + mode, "Vorn12345\n");
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.lines().size(), 2);
        QVERIFY2(run.lines().at(0).startsWith(QStringLiteral("CLI-CAM-1\t")), qPrintable(run.out));
        QVERIFY2(run.lines().at(0).endsWith(
                     QStringLiteral("\tfailed\tThe gateway is outside the subnet of the address and mask.")),
                 qPrintable(run.out));
        QVERIFY2(run.lines().at(1).endsWith(QStringLiteral("\tok")), qPrintable(run.out));
        QVERIFY(run.err.contains(QStringLiteral("no device was changed")));
    }
    // The plan is refused as a whole, so even the row that passed is never sent.
    QCOMPARE(m_lab->stats().commands, quint64(0));
    QCOMPARE(m_lab->device("CLI-CAM-2")->ipv4Address, QByteArray("192.168.1.65"));
}

void TestVornCli::wrongPasswordFailsEachDevice()
{
    const QString plan = writeFile("plan.csv", "device,address,mask,gateway\n"
                                               "CLI-CAM-1,192.168.1.101,255.255.255.0,192.168.1.1\n"
                                               "CLI-CAM-2,192.168.1.102,255.255.255.0,192.168.1.1\n");
    // The wrong password still reaches each device; the failure comes from the devices' answers.
    const Run run = vorn({"set-network", "--plan", plan, "--password-file", "-", "--timeout", "1"}, "Wrong12345\n");
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.lines().size(), 2);
    for (const QString &line : run.lines()) {
        QVERIFY2(line.contains(QStringLiteral("\tfailed\t")), qPrintable(line));
        QVERIFY2(line.contains(QStringLiteral("Wrong administrator password. Attempts left before the device locks: 6.")),
                 qPrintable(line));
        QVERIFY2(line.endsWith(QStringLiteral("(error 2024)")), qPrintable(line));
    }
    QCOMPARE(m_lab->device("CLI-CAM-1")->ipv4Address, QByteArray("192.168.1.64"));
    // The lab counts the wrong try on the device.
    QCOMPARE(m_lab->device("CLI-CAM-1")->failedAttempts, 1);
}

void TestVornCli::activateNamedAndMissing()
{
    // A password like "weak" is refused before anything is sent, as bad usage.
    const Run weak = vorn({"activate", "--password-file", "-", "CLI-CAM-3"}, "weak\n");
    QCOMPARE(weak.exitCode, 2);
    QCOMPARE(m_lab->stats().commands, quint64(0));

    const Run run = vorn({"activate", "--password-file", "-", "--timeout", "1", "CLI-CAM-3", "CLI-CAM-7"},
                         "Fresh2026pw\n");
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.lines().size(), 2);
    // A serial that is not found gets empty identifier and address fields.
    QVERIFY2(run.out.contains(QStringLiteral("CLI-CAM-7\t\t\tfailed\tDevice not found.")), qPrintable(run.out));
    QVERIFY2(run.out.contains(QRegularExpression(QStringLiteral("CLI-CAM-3\t[0-9a-f-]+\t192.168.1.66\tok"))),
             qPrintable(run.out));
    // The new password is the one read from standard input.
    QCOMPARE(m_lab->device("CLI-CAM-3")->adminPassword, QByteArray("Fresh2026pw"));

    // Activating it again is the device's refusal, one failed line.
    const Run again = vorn({"activate", "--password-file", "-", "--timeout", "1", "CLI-CAM-3"}, "Fresh2026pw\n");
    QCOMPARE(again.exitCode, 1);
    QVERIFY2(again.out.contains(QStringLiteral("2021")), qPrintable(again.out));
}

void TestVornCli::activateAllNew_data()
{
    QTest::addColumn<QString>("passwordFile");

    QTest::newRow("standard input") << "-";
    // What `--password-file <(command)` gives: a pipe, read like standard input.
    QTest::newRow("a pipe by name") << "/dev/stdin";
}

void TestVornCli::activateAllNew()
{
    QFETCH(QString, passwordFile);

    // Only the device that is not activated is touched; the activated ones keep their password.
    const Run run = vorn({"activate", "--password-file", passwordFile, "--timeout", "1", "--all-new", "--json"},
                         "Fresh2026pw\n");
    // Exit 0 with one line: only CLI-CAM-3 was not activated.
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines().size(), 1);
    const QJsonObject line = QJsonDocument::fromJson(run.lines().first().toUtf8()).object();
    QCOMPARE(line.value(QStringLiteral("serial")).toString(), QStringLiteral("CLI-CAM-3"));
    QCOMPARE(line.value(QStringLiteral("ok")).toBool(), true);
    QCOMPARE(m_lab->device("CLI-CAM-3")->adminPassword, QByteArray("Fresh2026pw"));
    QCOMPARE(m_lab->device("CLI-CAM-1")->adminPassword, QByteArray(kPassword));

    // Nothing left to activate: every (no) device succeeded.
    const Run none = vorn({"activate", "--password-file", passwordFile, "--timeout", "1", "--all-new"}, "Fresh2026pw\n");
    QCOMPARE(none.exitCode, 0);
    // With no device to activate, the run writes nothing and still exits with 0.
    QVERIFY(none.out.isEmpty());
}

// No operator to ask at a shell: a device no trusted maker certified gets the password only
// when its fingerprint was given, and vorn names the fingerprint of a device it skipped.
void TestVornCli::unverifiedDeviceNeedsItsFingerprint()
{
    // The third device is no longer certified, so the tool must not send it the password unasked.
    QVERIFY(m_lab->changeDevice("CLI-CAM-3", [](vornlab::VirtualDevice &d) { d.certified = false; }));
    const QStringList activate{"activate", "--password-file", "-", "--timeout", "1", "CLI-CAM-3"};
    const Run skipped = vorn(activate, "Fresh2026pw\n");
    QCOMPARE(skipped.exitCode, 1);
    // Standard error names the fingerprint in the form --trust expects; the capture keeps it,
    // spaces included.
    QVERIFY2(skipped.out.contains(QStringLiteral("(error 2042)")), qPrintable(skipped.out));
    const QRegularExpressionMatch named
        = QRegularExpression(QStringLiteral("CLI-CAM-3 is unverified.*--trust \"([A-Z2-7 ]+)\"")).match(skipped.err);
    QVERIFY2(named.hasMatch(), qPrintable(skipped.err));
    // A skipped device receives no command at all.
    QCOMPARE(m_lab->stats().commands, quint64(0));

    // A fingerprint that does not match still leaves the device untouched.
    const Run wrong = vorn(QStringList(activate) << "--trust" << "AAAA BBBB CCCC DDDD", "Fresh2026pw\n");
    QCOMPARE(wrong.exitCode, 1);
    QCOMPARE(m_lab->stats().commands, quint64(0));

    // As typed from the label: any case, without the spaces.
    const QString fingerprint = named.captured(1).remove(QLatin1Char(' ')).toLower();
    // --trust takes a comma-separated list; the first entry does not match and the second,
    // lowercased and without spaces, does.
    const Run trusted = vorn(QStringList(activate) << "--trust" << "AAAA," + fingerprint, "Fresh2026pw\n");
    QCOMPARE(trusted.exitCode, 0);
    QCOMPARE(m_lab->device("CLI-CAM-3")->adminPassword, QByteArray("Fresh2026pw"));
}

void TestVornCli::activateRefusesWhatDevicesRefuse_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QString>("message");
    // The limit counts bytes, not characters: the second row is 16 characters, but its one
    // two-byte UTF-8 letter makes 17 bytes.
    const QString tooLong = QStringLiteral("The password is too long: a device takes at most 16 characters");
    QTest::newRow("seventeen characters") << QByteArray("Fresh2026pwFresh7") << tooLong;
    QTest::newRow("sixteen characters, seventeen bytes") << QString::fromUtf8("Gütegrad2024abcd").toUtf8() << tooLong;
    QTest::newRow("weak") << QByteArray("abcdefgh") << QStringLiteral("Valid password range [8-16].");
}

void TestVornCli::activateRefusesWhatDevicesRefuse()
{
    QFETCH(QByteArray, password);
    QFETCH(QString, message);
    const Run run = vorn({"activate", "--password-file", "-", "--timeout", "1", "CLI-CAM-3"}, password + '\n');
    // Each password is refused before sending, as bad usage, and the device stays not activated.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.startsWith(QStringLiteral("vorn: ") + message), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
    QCOMPARE(m_lab->stats().commands, quint64(0));
    QVERIFY(!m_lab->device("CLI-CAM-3")->activated());
}

void TestVornCli::resetDefaultWithCode()
{
    // The right code is read from the lab's record, so no code is written into the test.
    const QByteArray code = m_lab->device("CLI-CAM-1")->securityCode;
    const Run wrong = vorn({"reset-default", "--code", "WRONGCODE123", "--timeout", "1", "CLI-CAM-1"});
    QCOMPARE(wrong.exitCode, 1);
    // A wrong code is called a wrong code, with the tries the device still takes.
    QVERIFY2(wrong.out.contains(QStringLiteral("\tfailed\tWrong security code. Attempts left before the device locks: 6.")),
             qPrintable(wrong.out));
    // A wrong security code must not be reported as a password problem.
    QVERIFY2(!wrong.out.contains(QStringLiteral("password")), qPrintable(wrong.out));
    // The wrong code leaves the device activated.
    QVERIFY(m_lab->device("CLI-CAM-1")->activated());
    const Run run = vorn({"reset-default", "--code", QString::fromLatin1(code), "--timeout", "1", "--json", "CLI-CAM-1"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QJsonDocument::fromJson(run.lines().value(0).toUtf8()).object().value(QStringLiteral("ok")).toBool(), true);
    // A reset with the right code leaves the device not activated.
    QVERIFY(!m_lab->device("CLI-CAM-1")->activated());
}

using LabCheck = std::function<bool(const vornlab::VirtualDevice &camera, const QStringList &operations)>;
// Lets a data column of QTest hold the predicate.
Q_DECLARE_METATYPE(LabCheck)

void TestVornCli::maintenanceCommands_data()
{
    // Arguments name the ONVIF camera as CAMERA (its address), a VORN one as VORNCAM; PW is a
    // file with the camera's password, NEWPW one with a new password, BADPW a wrong one, PW1 a weak one.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // Bad-usage rows, those with exit code 2, look on standard error.
    QTest::addColumn<QString>("says"); // on standard output, or on standard error for bad usage
    QTest::addColumn<LabCheck>("check");

    // Passes only when none of the three operations that change a device was seen.
    const LabCheck nothingSent = [](const vornlab::VirtualDevice &, const QStringList &operations) {
        return !operations.contains(QStringLiteral("SystemReboot")) && !operations.contains(QStringLiteral("SetUser"))
               && !operations.contains(QStringLiteral("SetSystemFactoryDefault"));
    };
    const LabCheck rebooted = [](const vornlab::VirtualDevice &, const QStringList &operations) {
        return operations.contains(QStringLiteral("SystemReboot"));
    };
    QTest::newRow("reboot") << QStringList{"reboot", "--password-file", "PW", "CAMERA"} << 0 << "Succeed" << rebooted;
    QTest::newRow("NTP server") << QStringList{"set-ntp", "--server", "ntp.example.test", "--password-file", "PW", "CAMERA"}
                                << 0 << "Succeed"
                                << LabCheck([](const vornlab::VirtualDevice &camera, const QStringList &) {
                                       return camera.onvif.ntpServer == "ntp.example.test" && camera.onvif.clockFromNtp;
                                   });
    QTest::newRow("this computer's clock")
            << QStringList{"set-time", "--password-file", "PW", "--json", "CAMERA"} << 0 << "\"ok\":true"
            << LabCheck([](const vornlab::VirtualDevice &camera, const QStringList &) { return !camera.onvif.clockFromNtp; });
    QTest::newRow("password")
            << QStringList{"set-password", "--password-file", "PW", "--new-password-file", "NEWPW", "CAMERA"} << 0
            << "Succeed" << LabCheck([](const vornlab::VirtualDevice &camera, const QStringList &) {
                   return camera.adminPassword == "Fresh2026pw";
               });
    // Without --yes the factory reset is refused as bad usage, and nothing reaches the camera.
    QTest::newRow("factory default without --yes")
            << QStringList{"factory-default", "--password-file", "PW", "CAMERA"} << 2 << "--yes" << nothingSent;
    QTest::newRow("factory default")
            << QStringList{"factory-default", "--yes", "--password-file", "PW", "CAMERA"} << 0 << "Succeed"
            << LabCheck([](const vornlab::VirtualDevice &, const QStringList &operations) {
                   return operations.contains(QStringLiteral("SetSystemFactoryDefault"));
               });
    QTest::newRow("wrong password")
            << QStringList{"set-password", "--password-file", "BADPW", "--new-password-file", "NEWPW", "CAMERA"} << 1
            << "refused the password" << LabCheck([](const vornlab::VirtualDevice &camera, const QStringList &) {
                   // A refused password leaves the camera's generated password in place.
                   return camera.adminPassword == vornlab::kGeneratedPassword;
               });
    QTest::newRow("weak new password")
            << QStringList{"set-password", "--password-file", "PW", "--new-password-file", "PW1", "CAMERA"} << 2
            << "Valid password range" << nothingSent;
    // The VORN device fails with its own line and the run exits with 1, yet the camera is still
    // rebooted.
    QTest::newRow("one device that cannot") << QStringList{"reboot", "--password-file", "PW", "VORNCAM", "CAMERA"} << 1
                                            << "cannot do this on VORN devices" << rebooted;
    // An address with no device behind it is reported per device after the 3 s time-out.
    QTest::newRow("no such device") << QStringList{"reboot", "--timeout", "3", "--password-file", "PW", "127.9.9.9"} << 1
                                    << "Device not found." << nothingSent;
    // A maintenance command with no device named is bad usage.
    QTest::newRow("no device named") << QStringList{"reboot", "--password-file", "PW"} << 2 << "needs the devices"
                                     << nothingSent;
}

void TestVornCli::maintenanceCommands()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    QFETCH(LabCheck, check);

    QVector<vornlab::VirtualDevice> cameras = vornlab::generateOnvifDevices(1, 77);
    cameras.first().speaksVorn = false;
    // A short reboot time keeps the reboot rows fast.
    cameras.first().onvif.rebootMs = 200;
    // Apart from the 127.1.x.x of other lab tests running beside this one.
    cameras.first().ipv4Address = "127.78.0.1";
    m_lab = std::make_unique<vornlab::Lab>();
    m_face = std::make_unique<vornlab::OnvifFace>(*m_lab);
    QString error;
    QVERIFY2(m_lab->start(siteDevices() + cameras, 0, &error), qPrintable(error));
    QVERIFY2(m_face->start(0, &error), qPrintable(error));
    // Kept so the camera's record can be looked up again after the run.
    const QByteArray serial = cameras.first().serialNumber;
    const QString address = QString::fromLatin1(m_lab->device(serial)->ipv4Address);

    // Placeholders become the camera's address, a VORN serial, or the paths of password files,
    // each written without a trailing newline.
    for (QString &argument : arguments) {
        if (argument == QLatin1String("CAMERA"))
            argument = address;
        else if (argument == QLatin1String("VORNCAM"))
            argument = QStringLiteral("CLI-CAM-1");
        else if (argument == QLatin1String("PW"))
            argument = writeFile(QStringLiteral("pw"), vornlab::kGeneratedPassword);
        else if (argument == QLatin1String("PW1"))
            argument = writeFile(QStringLiteral("pw1"), "12345678");
        else if (argument == QLatin1String("NEWPW"))
            argument = writeFile(QStringLiteral("newpw"), "Fresh2026pw");
        else if (argument == QLatin1String("BADPW"))
            argument = writeFile(QStringLiteral("badpw"), "Wrong2026pw");
    }
    const Run run = vorn(arguments);
    QVERIFY2(run.exitCode == exitCode,
             qPrintable(QStringLiteral("exit %1\n%2%3").arg(run.exitCode).arg(run.out, run.err)));
    // Bad usage is reported on standard error, everything else on standard output.
    const QString shown = exitCode == 2 ? run.err : run.out;
    QVERIFY2(shown.contains(says), qPrintable(shown));
    // The predicate sees the lab's record after the run and every ONVIF operation the face
    // received.
    QVERIFY(check(*m_lab->device(serial), m_face->operationsSeen()));
}

// Unlike the window-placement test, these tests run with a QCoreApplication, created without a
// GUI.
QTEST_GUILESS_MAIN(TestVornCli)
#include "tst_vorncli.moc"
