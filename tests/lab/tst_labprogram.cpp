// The vorn-lab program as a user runs it: its start line, discovery against it, control from
// standard input, and a clean stop on SIGTERM that announces the devices gone and saves the state.
#include "DeviceGenerator.h"
#include "DeviceJson.h"
#include "DeviceRecord.h"
#include "LabTestSupport.h"
#include "OnvifDiscovery.h"
#include "VornSDK.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

#include <signal.h>

using namespace vornlab;
using namespace labtest;

class TestLabProgram : public QObject
{
    Q_OBJECT

private slots:
    void runsUntilTerminated();
    void onvifFaceFollowsTheControlCommands();
    void refusesABadCommandLine_data();
    void refusesABadCommandLine();
};

void TestLabProgram::runsUntilTerminated()
{
    QTemporaryDir dir;
    const QString state = dir.filePath("state.json");
    QProcess lab;
    lab.start(QStringLiteral(VORN_LAB_PROGRAM),
              {"--port", "0", "--count", "7", "--seed", "4", "--state", state});
    QVERIFY(lab.waitForStarted());
    // Output arrives asynchronously from the child, so the first line is polled for rather than
    // read at once.
    QTRY_VERIFY(lab.canReadLine());
    const QString line = QString::fromLatin1(lab.readLine()).trimmed();
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^vorn-lab: 7 devices on 127\\.0\\.0\\.1:(\\d+)$")).match(line);
    QVERIFY2(m.hasMatch(), qPrintable(line));

    DiscoverySession session(quint16(m.captured(1).toUInt()));
    VORN_SendInquiry();
    QTRY_COMPARE(session.records().count(EventOnline), 7);
    // Any discovered device will do as the target: the first record's serial is the one changed
    // over standard input.
    const QByteArray serial = recordSerial(session.records().all().first());

    // A control command is one newline-terminated line: "set", the serial, the field name and the
    // new value.
    lab.write("set " + serial + " ipv4Address 127.0.8.8\n");
    QTRY_COMPARE(session.records().of(serial, EventChanged).size(), 1);
    // The record holds the IPv4 address as text at offset 80, 16 bytes wide; the change must show
    // there.
    QCOMPARE(recordText(session.records().of(serial, EventChanged).first(), 80, 16), QByteArray("127.0.8.8"));

    ::kill(pid_t(lab.processId()), SIGTERM);
    QVERIFY(lab.waitForFinished(10000));
    QCOMPARE(lab.exitCode(), 0);
    // The offline records can still be in flight after the process has exited, hence the retry
    // until all 7 are counted.
    QTRY_COMPARE(session.records().count(EventOffline), 7);

    QVector<VirtualDevice> saved;
    QString error;
    QByteArray secret;
    QVERIFY2(loadDevices(state, saved, &error, &secret), qPrintable(error));
    QCOMPARE(saved.size(), 7);
    QCOMPARE(secret.size(), 32); // the lab's secret, made at random on its first run
    bool found = false;
    for (const VirtualDevice &d : saved)
        found = found || (d.serialNumber == serial && d.ipv4Address == "127.0.8.8");
    QVERIFY(found);
}

void TestLabProgram::onvifFaceFollowsTheControlCommands()
{
    quint16 onvifPort = 0;
    {
        QUdpSocket probe;
        QVERIFY(probe.bind(QHostAddress::LocalHost, 0));
        onvifPort = probe.localPort();
    }
    QProcess lab;
    lab.start(QStringLiteral(VORN_LAB_PROGRAM),
              {"--port", "0", "--onvif", QString::number(onvifPort), "--onvif-count", "2", "--seed", "6"});
    QVERIFY(lab.waitForStarted());
    QTRY_VERIFY(lab.canReadLine());
    const QString line = QString::fromLatin1(lab.readLine()).trimmed();
    QCOMPARE(line, QStringLiteral("vorn-lab: ONVIF WS-Discovery on 127.0.0.1:%1").arg(onvifPort));

    onvif::Discovery discovery;
    discovery.setTargets({{QHostAddress::LocalHost, onvifPort}});
    QSignalSpy found(&discovery, &onvif::Discovery::deviceFound);
    QSignalSpy gone(&discovery, &onvif::Discovery::deviceGone);
    QSignalSpy finished(&discovery, &onvif::Discovery::roundsFinished);
    QVERIFY(discovery.start());
    QVERIFY(finished.wait(10000));
    QCOMPARE(found.size(), 2);

    // A device taken offline says Bye; back online, Hello: no probe needed to see either.
    const QByteArray serial = generateOnvifDevices(2, 6).first().serialNumber;
    lab.write("offline " + serial + "\n");
    QTRY_COMPARE(gone.size(), 1);
    lab.write("online " + serial + "\n");
    // Hello brings the device back as a second find of it, so found reaches 3 while the device
    // list stays at 2.
    QTRY_COMPARE(found.size(), 3);
    QCOMPARE(discovery.devices().size(), 2);

    ::kill(pid_t(lab.processId()), SIGTERM);
    QVERIFY(lab.waitForFinished(10000));
    // On SIGTERM both devices say Bye, adding 2 to the one departure already seen.
    QTRY_COMPARE(gone.size(), 3);
}

void TestLabProgram::refusesABadCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no port") << QStringList{"--count", "3"};
    QTest::newRow("missing fixture") << QStringList{"--port", "0", "--fixture", "/nonexistent/devices.json"};
}

void TestLabProgram::refusesABadCommandLine()
{
    QFETCH(QStringList, arguments);
    QProcess lab;
    // Without a state file the lab keeps its secret in the user's data folder: a scratch one here.
    QTemporaryDir data;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    lab.setProcessEnvironment(environment);
    lab.start(QStringLiteral(VORN_LAB_PROGRAM), arguments);
    // Each bad command line must end the program by itself, with a nonzero exit code and a message
    // on standard error.
    QVERIFY(lab.waitForFinished(10000));
    QVERIFY(lab.exitCode() != 0);
    QVERIFY(lab.readAllStandardError().startsWith("vorn-lab: "));
}

QTEST_GUILESS_MAIN(TestLabProgram)
#include "tst_labprogram.moc"
