// The vorn-lab command line and its run-time control commands.
#include "DeviceGenerator.h"
#include "Lab.h"
#include "LabControl.h"
#include "LabOptions.h"
#include "Maker.h"

#include <QtTest>

using namespace vornlab;

// Every test builds its own Lab from generated devices, and only commandLine uses no lab at all.
class TestLabControl : public QObject
{
    Q_OBJECT

private slots:
    void commandLine_data();
    void commandLine();
    void controlCommands_data();
    void controlCommands();
    void makerKeyOfTheLastRequest();
    void keyService_data();
    void keyService();
    void mailServiceDeliversToTheReservedAddress();
};

// A port is required and must fit in 16 bits, a count must not be negative, every option needs its
// value, --onvif-count requires --onvif, and --onvif 0 is refused; in accepted rows, count and
// state expect 0 and empty when they are not given.
void TestLabControl::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("state");
    QTest::newRow("everything")
        << QStringList{"--port", "37020", "--count", "500", "--seed", "9", "--fixture", "f.json",
                       "--state", "s.json", "--multicast"}
        << true << 37020 << 500 << "s.json";
    QTest::newRow("port only") << QStringList{"--port", "0"} << true << 0 << 0 << "";
    QTest::newRow("no port") << QStringList{"--count", "5"} << false << 0 << 0 << "";
    QTest::newRow("port too big") << QStringList{"--port", "65536"} << false << 0 << 0 << "";
    QTest::newRow("negative count") << QStringList{"--port", "1", "--count", "-1"} << false << 0 << 0 << "";
    QTest::newRow("value missing") << QStringList{"--port", "1", "--state"} << false << 0 << 0 << "";
    QTest::newRow("unknown option") << QStringList{"--port", "1", "--bind", "0.0.0.0"} << false << 0 << 0 << "";
    QTest::newRow("ONVIF face") << QStringList{"--port", "1", "--onvif", "3702", "--onvif-count", "8"} << true << 1 << 0 << "";
    QTest::newRow("ONVIF devices without the face") << QStringList{"--port", "1", "--onvif-count", "8"} << false << 0 << 0 << "";
    QTest::newRow("ONVIF face on port 0") << QStringList{"--port", "1", "--onvif", "0"} << false << 0 << 0 << "";
}

void TestLabControl::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, ok);
    QFETCH(int, port);
    QFETCH(int, count);
    QFETCH(QString, state);
    LabOptions options;
    QString error;
    QCOMPARE(parseLabOptions(arguments, options, &error), ok);
    // A failed parse only has to give a reason; the options are not inspected.
    if (!ok) {
        QVERIFY(!error.isEmpty());
        return;
    }
    QCOMPARE(int(options.port), port);
    QCOMPARE(options.count, count);
    QCOMPARE(options.state, state);
}

void TestLabControl::controlCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    // controlCommands calls generateDevices(1, 3) again, so these commands name the device its lab
    // runs only because the same arguments give the same device.
    const QString s = QString::fromLatin1(generateDevices(1, 3).first().serialNumber);
    QTest::newRow("set a text") << "set " + s + " ipv4Address 127.0.9.9" << true << "ipv4Address" << "127.0.9.9";
    // The hexadecimal value 0x05 is expected to be stored as 5.
    QTest::newRow("set a number") << "set " + s + " wifiRegion 0x05" << true << "wifiRegion" << "5";
    QTest::newRow("set out of range") << "set " + s + " port 70000" << false << "port" << "";
    QTest::newRow("identity is fixed") << "set " + s + " mac 00-00-00-00-00-01" << false << "" << "";
    QTest::newRow("refuse") << "refuse " + s + " 2009" << true << "refuseCode" << "2009";
    QTest::newRow("silent") << "silent " + s + " on" << true << "silent" << "1";
    QTest::newRow("offline") << "offline " + s << true << "online" << "0";
    QTest::newRow("unknown device") << "offline NOSUCHSERIAL" << false << "" << "";
    // The key command fails while the device holds no key request.
    QTest::newRow("key before any request") << "key " + s << false << "" << "";
    QTest::newRow("unknown command") << "explode " + s << false << "" << "";
}

void TestLabControl::controlCommands()
{
    QFETCH(QString, command);
    QFETCH(bool, ok);
    QFETCH(QString, field);
    QFETCH(QString, value);
    const VirtualDevice device = generateDevices(1, 3).first();
    Lab lab;
    QVERIFY(lab.start({device}));
    const QString answer = runControlCommand(lab, command);
    // Success is exactly the answer "ok"; any other answer counts as failure and must start with
    // "error:".
    QCOMPARE(answer == QLatin1String("ok"), ok);
    const VirtualDevice d = *lab.device(device.serialNumber);
    if (!ok) {
        QVERIFY(answer.startsWith("error:"));
        // A failed command must leave the device equal to its starting copy, identity fields
        // included.
        QCOMPARE(d, device);
        return;
    }
    const QString actual = field == "ipv4Address" ? QString::fromLatin1(d.ipv4Address)
        : field == "wifiRegion"                    ? QString::number(d.wifiRegion)
        : field == "refuseCode"                    ? QString::number(d.failure.refuseCode)
        : field == "silent"                        ? QString::number(d.failure.silent)
                                                   : QString::number(d.online);
    QCOMPARE(actual, value);
}

void TestLabControl::makerKeyOfTheLastRequest()
{
    const VirtualDevice device = generateDevices(1, 3).first();
    Lab lab;
    QVERIFY(lab.start({device}));
    const QByteArray nonce(32, 'C');
    // The answer must be the key for the QR request built from the serial and the nonce just
    // stored, so the key comes from the device's latest nonce.
    lab.changeDevice(device.serialNumber, [&](VirtualDevice &d) { d.keyNonce = nonce; });
    QCOMPARE(runControlCommand(lab, "key " + QString::fromLatin1(device.serialNumber)).toLatin1(),
             Maker::keyFor(Maker::keyRequestQr(device.serialNumber, nonce)));
}

void TestLabControl::keyService_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("exported request file") << "file";
    QTest::newRow("QR text") << "qr";
}

void TestLabControl::keyService()
{
    QFETCH(QString, form);
    const VirtualDevice device = generateDevices(1, 3).first();
    Lab lab;
    QVERIFY(lab.start({device}));
    const QByteArray nonce(32, 'D');
    QTemporaryDir dir;
    QString request = QString::fromLatin1(Maker::keyRequestQr(device.serialNumber, nonce));
    // In the file form the request path replaces the QR text; the QFile closes at the end of this
    // block, writing the request out before the lab reads it.
    if (form == "file") {
        request = dir.filePath("request.xml");
        QFile file(request);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Maker::keyRequestXml(device.serialNumber, nonce));
    }
    const QString keyPath = dir.filePath("key.xml");
    QCOMPARE(runControlCommand(lab, "keyservice " + request + " " + keyPath), QString("ok"));
    QFile key(keyPath);
    QVERIFY(key.open(QIODevice::ReadOnly));
    QCOMPARE(key.readAll(), Maker::keyFile(device.serialNumber, nonce));
    // keytext answers with the key itself, matching Maker::key for the same serial and nonce.
    QCOMPARE(runControlCommand(lab, "keytext " + request).toLatin1(), Maker::key(device.serialNumber, nonce));

    // A missing request file and a forged key text both produce an error answer.
    QVERIFY(runControlCommand(lab, "keyservice " + dir.filePath("absent.xml") + " " + keyPath).startsWith("error:"));
    QVERIFY(runControlCommand(lab, "keytext VORN-KEY:forged").startsWith("error:"));
}

void TestLabControl::mailServiceDeliversToTheReservedAddress()
{
    VirtualDevice device = generateDevices(1, 3).first();
    // The address is stored in mixed case, while the mailbox is later asked for in lower case and
    // in partly upper case.
    device.reservedEmail = "Owner@Example.org";
    VirtualDevice noMail = generateDevices(2, 4).last();
    noMail.reservedEmail.clear();
    Lab lab;
    QVERIFY(lab.start({device, noMail}));
    const QByteArray nonce(32, 'E');
    const QString payload = QString::fromLatin1(Maker::emailPayload(device.serialNumber, nonce));
    QCOMPARE(runControlCommand(lab, "mailbox owner@example.org"), QString("0 messages"));
    // The answer names the address as the device stores it, while the mailbox lookups ignore case.
    QCOMPARE(runControlCommand(lab, "mailservice " + payload), QString("ok: sent to Owner@Example.org"));
    const QVector<QByteArray> mail = lab.mailbox("owner@example.org");
    QCOMPARE(mail.size(), 1);
    // The delivered message ends with ": " followed by the code Maker::emailCode gives for this
    // serial and nonce.
    QVERIFY(mail.first().endsWith(": " + Maker::emailCode(device.serialNumber, nonce)));
    QVERIFY(runControlCommand(lab, "mailbox OWNER@example.org").contains(Maker::emailCode(device.serialNumber, nonce)));

    const QString other = QString::fromLatin1(Maker::emailPayload(noMail.serialNumber, nonce));
    // A payload for the device whose reserved address was cleared has nowhere to go and is
    // refused, as is a malformed payload.
    QVERIFY(runControlCommand(lab, "mailservice " + other).startsWith("error:"));
    QVERIFY(runControlCommand(lab, "mailservice VORN-MAIL:x:y").startsWith("error:"));
}

QTEST_GUILESS_MAIN(TestLabControl)
#include "tst_labcontrol.moc"
