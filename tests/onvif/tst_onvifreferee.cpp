// A third-party ONVIF client, Debian's onvif-util, as referee: inside a private network namespace
// it finds the lab's ONVIF devices by its own multicast Probe and reads their identity and network
// settings; what it reads must equal what the lab holds and what our own client reads; and after
// our driver changed a device's address, gateway, DHCP or clock, it reads the new values. onvif-util
// turns multicast loopback off before it probes, so it runs with a small preloaded shim that keeps
// it on (every address stays in 127.0.0.0/8 inside the namespace).
#include "DeviceGenerator.h"
#include "Lab.h"
#include "LabTestSupport.h"
#include "OnvifDeviceClient.h"
#include "OnvifDeviceService.h"
#include "OnvifDiscovery.h"
#include "OnvifDriver.h"
#include "OnvifEntry.h"
#include "OnvifFace.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

using namespace vornlab;

namespace {

// Outcome of one referee run. finished is false if the process never started or was killed on
// timeout. exitCode stays -1 when it never started.
struct Run
{
    bool finished = false;
    int exitCode = -1;
    QString output;
};

// Runs the referee with the multicast loopback shim preloaded on top of the inherited environment.
// stdout and stderr are merged so field() sees both.
Run runReferee(const QStringList &arguments, const QByteArray &input = QByteArray())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VORN_MULTICAST_LOOP_SHIM));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("onvif-util"), arguments);
    Run run;
    // Returns a Run with finished false and empty output if the process does not start within 5 s.
    if (!process.waitForStarted(5000))
        return run;
    process.write(input);
    // Closing stdin after writing the commands gives the interactive session end-of-input once it
    // has read "quit".
    process.closeWriteChannel();
    run.finished = process.waitForFinished(30000);
    // After 30 s the process is killed, but its exit code and whatever output it produced are
    // still collected below.
    if (!run.finished)
        process.kill();
    run.exitCode = process.exitCode();
    run.output = QString::fromLocal8Bit(process.readAll());
    return run;
}

// "  Key:   value" lines of a session.
QString field(const QString &output, const QString &key)
{
    // The key is escaped so spaces or symbols in it match literally. Multiline mode anchors each
    // line, and the lazy capture before \s*$ trims trailing space, so "  DHCP:   YES  " gives
    // "YES". With no matching line the result is an empty string.
    const QRegularExpression line(QStringLiteral("^\\s*%1:\\s*(.*?)\\s*$").arg(QRegularExpression::escape(key)),
                                  QRegularExpression::MultilineOption);
    return line.match(output).captured(1);
}

} // namespace

class TestOnvifReferee : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refereeReadsWhatTheLabHoldsAndWeRead();
    void refereeReadsWhatOurDriverChanged();
};

void TestOnvifReferee::initTestCase()
{
    // Skipping in initTestCase skips every test in the class, so none run outside the isolated
    // namespace or without the referee installed.
    if (!labtest::privateLoopbackOnly())
        QSKIP("needs a private network namespace with multicast on loopback (scripts/test.sh as root)");
    if (QStandardPaths::findExecutable(QStringLiteral("onvif-util")).isEmpty())
        QSKIP("onvif-util is not installed (scripts/install-deps.sh installs onvif-tools)");
}

void TestOnvifReferee::refereeReadsWhatTheLabHoldsAndWeRead()
{
    QVector<VirtualDevice> devices = generateOnvifDevices(3, 61);
    // One device with DHCP on and one with it off, so the DHCP comparison sees both answers.
    devices[0].dhcpEnabled = true;
    devices[1].dhcpEnabled = false;
    devices[2].onvif.clockSkewSeconds = 3 * 3600; // the referee, like us, dates its tokens by the device's clock
    Lab lab;
    OnvifFace face(lab);
    // Multicast has to be on for the face to answer group probes, both ours and the referee's.
    face.setMulticast(true);
    QString error;
    QVERIFY2(lab.start(devices, 0, &error), qPrintable(error));
    QVERIFY2(face.start(0, &error), qPrintable(error));

    // What we find, through the groups like the referee.
    onvif::Discovery discovery;
    // The spy is attached before start so an early roundsFinished signal is not missed.
    QSignalSpy finished(&discovery, &onvif::Discovery::roundsFinished);
    QVERIFY(discovery.start());
    QVERIFY(finished.wait(10000));
    // Keyed by endpoint reference so each generated device can be looked up through
    // onvifEndpointReference.
    QHash<QString, onvif::DiscoveredDevice> ours;
    for (const onvif::DiscoveredDevice &d : discovery.devices())
        ours.insert(d.endpointReference, d);
    discovery.stop();

    // What the referee finds: "<address> (<name> <hardware>)" per device.
    const Run all = runReferee({QStringLiteral("-a")});
    QVERIFY2(all.finished, qPrintable(all.output));
    for (const VirtualDevice &d : std::as_const(devices)) {
        // If our discovery missed the device, value() returns an empty DiscoveredDevice and the
        // name comparison fails.
        const onvif::DiscoveredDevice seen = ours.value(onvifEndpointReference(d));
        QCOMPARE(seen.name, QString::fromLatin1(d.onvif.name));
        // The expected line is built from the name and hardware our discovery read, so the referee
        // only passes if it agrees with our client.
        const QString line = QStringLiteral("%1 (%2 %3)").arg(QString::fromLatin1(d.ipv4Address), seen.name, seen.hardware);
        QVERIFY2(all.output.contains(line), qPrintable(QStringLiteral("%1 not in:\n%2").arg(line, all.output)));
    }

    for (const VirtualDevice &device : std::as_const(devices)) {
        // Uses the lab's current record for the serial, not the generated copy.
        const VirtualDevice d = *lab.device(device.serialNumber);
        const QString address = QString::fromLatin1(d.ipv4Address);
        const Run session = runReferee({QStringLiteral("-u"), QStringLiteral("admin"), QStringLiteral("-p"),
                                        QString::fromLatin1(kGeneratedPassword), address},
                                       "get network\nquit\n");
        // The session's "successfully connected" text is taken as proof that the login worked
        // before any field is compared.
        QVERIFY2(session.finished && session.output.contains(QLatin1String("successfully connected")), qPrintable(session.output));

        onvif::DeviceClient client;
        QSignalSpy read(&client, &onvif::DeviceClient::finished);
        client.readDetails(QUrl(onvifServiceAddress(d)), QStringLiteral("admin"), QString::fromLatin1(kGeneratedPassword));
        QVERIFY(read.wait(10000));
        // Takes the first argument of the first finished signal.
        const auto details = read.first().first().value<onvif::DeviceDetails>();
        QCOMPARE(details.error, onvif::Error::None);
        // value(0) gives an empty interface if none was read, which makes the comparisons below
        // fail.
        const onvif::NetworkInterface n = details.interfaces.value(0);

        // Three readers, one truth.
        QCOMPARE(field(session.output, QStringLiteral("serial")), QString::fromLatin1(d.serialNumber));
        QCOMPARE(details.information.serialNumber, QString::fromLatin1(d.serialNumber));
        QCOMPARE(field(session.output, QStringLiteral("IP Address")), address);
        QCOMPARE(n.ipv4Address, address);
        QCOMPARE(field(session.output, QStringLiteral("Gateway")), QString::fromLatin1(d.ipv4Gateway));
        QCOMPARE(details.ipv4Gateway, QString::fromLatin1(d.ipv4Gateway));
        // The referee prints DHCP as YES or NO, while our client reports a bool.
        QCOMPARE(field(session.output, QStringLiteral("DHCP")), d.dhcpEnabled ? QStringLiteral("YES") : QStringLiteral("NO"));
        QCOMPARE(n.dhcp, d.dhcpEnabled);
    }
    // The referee logged in with the right password every time: nothing counted against it.
    for (const VirtualDevice &d : std::as_const(devices))
        QCOMPARE(lab.device(d.serialNumber)->failedAttempts, 0);
}

void TestOnvifReferee::refereeReadsWhatOurDriverChanged()
{
    // Four devices, one per change below. The third has its clock set five hours behind.
    QVector<VirtualDevice> devices = generateOnvifDevices(4, 62);
    devices[2].onvif.clockSkewSeconds = -5 * 3600;
    Lab lab;
    OnvifFace face(lab);
    face.setMulticast(true);
    QString error;
    QVERIFY2(lab.start(devices, 0, &error), qPrintable(error));
    QVERIFY2(face.start(0, &error), qPrintable(error));

    VornTool::OnvifDriver driver;
    // Builds a discovery result from the lab's current service address, turns it into an entry,
    // and admits it to the driver before returning its key. Each call therefore registers the
    // device with the driver ahead of the job that uses the key.
    auto keyOf = [&](const VirtualDevice &d) {
        onvif::DiscoveredDevice found;
        found.endpointReference = onvifEndpointReference(d);
        found.xaddrs = QStringList{onvifServiceAddress(*lab.device(d.serialNumber))};
        const VornTool::DeviceEntry entry = VornTool::onvifEntry(found);
        driver.admit(entry);
        return entry.key;
    };
    const QString password = QString::fromLatin1(kGeneratedPassword);
    // Starts from the device's current settings so each change alters only the fields it names.
    auto settingsOf = [&](const VirtualDevice &d) {
        VornTool::NetworkSettings s;
        s.dhcp = d.dhcpEnabled;
        s.ipv4Address = QString::fromLatin1(d.ipv4Address);
        s.ipv4Mask = QString::fromLatin1(d.ipv4SubnetMask);
        s.ipv4Gateway = QString::fromLatin1(d.ipv4Gateway);
        return s;
    };

    // A new address and gateway; DHCP on; the clock set.
    VornTool::NetworkSettings moved = settingsOf(devices[0]);
    moved.ipv4Address = QStringLiteral("127.1.230.17");
    moved.ipv4Gateway = QStringLiteral("127.1.0.254");
    const VornTool::DeviceJobResult first = driver.changeNetwork(keyOf(devices[0]), moved, password);
    // The address change must be reported as Confirmed, not just ok.
    QVERIFY2(first.ok && first.confirmation == VornTool::DeviceJobResult::Confirmation::Confirmed, qPrintable(first.message));
    VornTool::NetworkSettings dhcp = settingsOf(devices[1]);
    dhcp.dhcp = true;
    const VornTool::DeviceJobResult second = driver.changeNetwork(keyOf(devices[1]), dhcp, password);
    QVERIFY2(second.ok, qPrintable(second.message));
    const QDateTime when(QDate(2031, 5, 6), QTime(7, 8, 9), Qt::UTC);
    const VornTool::DeviceJobResult third = driver.setTime(keyOf(devices[2]), {when, QString()}, {QStringLiteral("admin"), password});
    QVERIFY2(third.ok, qPrintable(third.message));
    const VornTool::DeviceJobResult fourth =
        driver.setTime(keyOf(devices[3]), {QDateTime(), QStringLiteral("ntp.site.example")}, {QStringLiteral("admin"), password});
    QVERIFY2(fourth.ok, qPrintable(fourth.message));

    // Returns the session output only if the run finished and logged in, and otherwise an empty
    // string. An empty result makes field() return empty, so the comparisons fail with the output
    // left in the message.
    auto session = [&](const QString &address, const QByteArray &commands) {
        const Run run = runReferee({QStringLiteral("-u"), QStringLiteral("admin"), QStringLiteral("-p"), password, address}, commands);
        return run.finished && run.output.contains(QLatin1String("successfully connected")) ? run.output : QString();
    };
    const QString atNewAddress = session(moved.ipv4Address, "get network\nquit\n");
    QVERIFY2(!atNewAddress.isEmpty(), "the referee does not reach the device at its new address");
    QCOMPARE(field(atNewAddress, QStringLiteral("IP Address")), moved.ipv4Address);
    QCOMPARE(field(atNewAddress, QStringLiteral("Gateway")), moved.ipv4Gateway);
    QCOMPARE(field(atNewAddress, QStringLiteral("DHCP")), QStringLiteral("NO"));

    // Only the DHCP flag changed for this device, so it is still reached at its generated address.
    const QString withDhcp = session(QString::fromLatin1(devices[1].ipv4Address), "get network\nquit\n");
    QCOMPARE(field(withDhcp, QStringLiteral("DHCP")), QStringLiteral("YES"));

    // The referee tells the device's clock as its offset from this computer's.
    const QString time = session(QString::fromLatin1(devices[2].ipv4Address), "get time\nquit\n");
    // Takes the first space-separated token of the Time Offset line as seconds. It must be within
    // 10 s of the distance from now to the time that was set.
    const qint64 offset = field(time, QStringLiteral("Time Offset")).section(QLatin1Char(' '), 0, 0).toLongLong();
    QVERIFY2(qAbs(offset - QDateTime::currentDateTimeUtc().secsTo(when)) < 10, qPrintable(time));
    QCOMPARE(field(time, QStringLiteral("Time Set By")), QStringLiteral("Manual"));
    const QString ntp = session(QString::fromLatin1(devices[3].ipv4Address), "get time\nquit\n");
    QCOMPARE(field(ntp, QStringLiteral("Time Set By")), QStringLiteral("NTP"));
}

QTEST_GUILESS_MAIN(TestOnvifReferee)
#include "tst_onvifreferee.moc"
