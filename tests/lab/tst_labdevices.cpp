// Device generation and the JSON format of fixtures and saved state.
#include "DeviceGenerator.h"
#include "DeviceJson.h"
#include "DeviceCommands.h"
#include "DeviceRecord.h"
#include "Lab.h"
#include "LabSecret.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <sodium.h>

using namespace vornlab;

// QtTest runs each private slot below as a test, and a slot whose name ends in _data supplies the
// rows for the slot of the same name without it; Q_OBJECT makes moc list these slots.
class TestLabDevices : public QObject
{
    Q_OBJECT

private slots:
    void generationIsReproducible();
    void generatedDevicesAreUniqueAndVaried();
    void stateRoundTrip();
    void badFiles_data();
    void badFiles();
    void stateFileIsPrivateAndReadOnlyStaysAlone();
    void sampleFixture();
    void madeUpSecretsNeedTheLabSecret_data();
    void madeUpSecretsNeedTheLabSecret();
};

// The generator depends only on its (count, seed) pair: a repeated call gives equal devices,
// another seed gives different ones, and a device never depends on the count.
void TestLabDevices::generationIsReproducible()
{
    const QVector<VirtualDevice> a = generateDevices(200, 42);
    QCOMPARE(generateDevices(200, 42), a);
    QVERIFY(generateDevices(200, 43) != a);
    // A longer run starts with the same devices.
    QCOMPARE(generateDevices(300, 42).mid(0, 200), a);
}

void TestLabDevices::generatedDevicesAreUniqueAndVaried()
{
    // Ten thousand devices from seed 1 must have distinct serials, MACs and public keys, and each
    // property mix must fall in a wide band.
    const QVector<VirtualDevice> devices = generateDevices(10000, 1);
    QCOMPARE(devices.size(), 10000);
    QSet<QByteArray> serials, macs, keys;
    int notActivated = 0, recorders = 0, ipv6 = 0, dhcp = 0, otherFamily = 0, wifi = 0;
    QSet<int> cloudSupport, cloudStatus;
    for (const VirtualDevice &d : devices) {
        serials.insert(d.serialNumber);
        macs.insert(d.mac);
        keys.insert(d.publicKey);
        // 47 bytes is the longest serial accepted; badFiles rejects 48.
        QVERIFY(d.serialNumber.size() <= 47);
        // Only activated devices must have a password that isPasswordAcceptable accepts;
        // unactivated ones are not checked.
        QVERIFY(!d.activated() || isPasswordAcceptable(d.adminPassword));
        notActivated += d.activated() ? 0 : 1;
        recorders += d.deviceClass >= 0x9d00 && d.deviceClass <= 0x9fff ? 1 : 0;
        ipv6 += d.ipv6Address.isEmpty() ? 0 : 1;
        dhcp += d.dhcpEnabled ? 1 : 0;
        otherFamily += d.deviceFamily != kOwnFamily ? 1 : 0;
        if (d.wifiRegionFlags) {
            ++wifi;
            // A device with region flags must have its own region's bit among them; for example,
            // wifiRegion 1 needs bit value 2.
            QVERIFY(d.wifiRegionFlags & (1u << d.wifiRegion));
        }
        cloudSupport.insert(d.cloudSupport);
        cloudStatus.insert(d.cloudStatus);
        // cloudStatus 1 appears only on activated devices.
        QVERIFY(d.activated() || d.cloudStatus != 1);
    }
    QCOMPARE(serials.size(), 10000);
    QCOMPARE(macs.size(), 10000);
    QCOMPARE(keys.size(), 10000);
    // About 30% of devices are unactivated: the count must fall between 2500 and 3500, and
    // QVERIFY2 prints the actual count on failure.
    QVERIFY2(notActivated > 2500 && notActivated < 3500, qPrintable(QString::number(notActivated)));
    QVERIFY(recorders > 1000);
    QVERIFY(ipv6 > 1000 && ipv6 < 9000);
    QVERIFY(dhcp > 500);
    QVERIFY(otherFamily > 500);
    QVERIFY(wifi > 500);
    // Each of cloudSupport and cloudStatus must take exactly three distinct values across the run.
    QCOMPARE(cloudSupport.size(), 3);
    QCOMPARE(cloudStatus.size(), 3);
}

void TestLabDevices::stateRoundTrip()
{
    // Devices 3 and 5 get values in fields the generator may leave at their defaults, so saving
    // and loading has to carry each of them for the final comparison to pass.
    QVector<VirtualDevice> devices = generateDevices(30, 9);
    VirtualDevice &d = devices[3];
    d.securityAnswers.insert(4, "first school");
    d.guid = QByteArray(128, '\x9c');
    d.reservedEmail = "owner@example.org";
    d.failedAttempts = 3;
    // 1.9e12 ms does not fit in 32 bits; a JSON double still holds it exactly, because it is below
    // 2^53.
    d.lockedUntilMs = 1'900'000'000'000;
    d.failure = FailureMode{2009, 250, true};
    d.online = false;
    d.ipv4Address = "127.0.4.3";
    VirtualDevice &onvifOnly = devices[5];
    // A device that does not speak Vorn is valid only with an ONVIF face; badFiles rejects
    // speaksVorn false when no onvif object is given.
    onvifOnly.speaksVorn = false;
    onvifOnly.onvif.enabled = true;
    onvifOnly.onvif.name = "Gate";
    onvifOnly.onvif.location = "north";
    onvifOnly.onvif.clockSkewSeconds = -3600;
    onvifOnly.onvif.httpDigest = true;
    onvifOnly.onvif.refusedCalls = "GetNetworkProtocols";
    onvifOnly.onvif.metadataVersion = 4;

    // QTemporaryDir deletes the directory and the state file when the test ends.
    QTemporaryDir dir;
    const QString path = dir.filePath("state.json");
    QString error;
    QVERIFY2(saveDevices(path, devices, &error), qPrintable(error));
    QVector<VirtualDevice> loaded;
    QByteArray secret;
    // The fourth argument receives the lab secret stored in the file, which must equal the running
    // lab's secret.
    QVERIFY2(loadDevices(path, loaded, &error, &secret), qPrintable(error));
    QCOMPARE(loaded, devices);
    QCOMPARE(secret, labSecret());
    // The wire record built from the loaded device must match the one built from the original.
    QCOMPARE(deviceRecord(loaded[3], EventOnline), deviceRecord(d, EventOnline));
}

void TestLabDevices::badFiles_data()
{
    // Each row gives file text and a piece of text the error must contain; an empty reason matches
    // any error, because contains("") is true.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("reason");
    // Wraps extra fields, each starting with a comma, into a one-device file that already has a
    // valid serial and MAC.
    auto one = [](const QByteArray &fields) {
        return QByteArray(R"({"devices":[{"serialNumber":"S1","mac":"02-56-4f-00-00-01")") + fields + "}]}";
    };
    QTest::newRow("not JSON") << QByteArray("{devices") << "";
    QTest::newRow("no device list") << QByteArray(R"({"device":[]})") << "devices";
    QTest::newRow("no MAC") << QByteArray(R"({"devices":[{"serialNumber":"S1"}]})") << "mac";
    // The two MACs differ only in letter case, and the row expects them to count as the same MAC.
    QTest::newRow("same MAC twice")
        << QByteArray(R"({"devices":[{"serialNumber":"S1","mac":"02-56-4f-00-00-01"},)"
                      R"({"serialNumber":"S2","mac":"02-56-4F-00-00-01"}]})")
        << "twice";
    // 48 bytes, one more than the serial field takes.
    QTest::newRow("serial longer than its field") << QByteArray(R"({"devices":[{"serialNumber":")")
            + QByteArray(48, 'S') + R"(","mac":"m"}]})"
                                                   << "serialNumber";
    QTest::newRow("port out of range") << one(R"(,"port":70000)") << "port";
    // 1e30 and 1.5 are valid JSON numbers but not integers in range, and the quoted hex text in
    // the next row is refused instead of parsed.
    QTest::newRow("huge number") << one(R"(,"deviceClass":1e30)") << "deviceClass";
    QTest::newRow("fractional number") << one(R"(,"channelCount":1.5)") << "channelCount";
    QTest::newRow("text where a number belongs") << one(R"(,"deviceClass":"0x9d00")") << "deviceClass";
    QTest::newRow("key seed of the wrong size") << one(R"(,"keySeed":"AAAA")") << "keySeed";
    QTest::newRow("speaks nothing") << one(R"(,"speaksVorn":false)") << "onvif";
    QTest::newRow("ONVIF face not an object") << one(R"(,"onvif":true)") << "onvif";
    QTest::newRow("weak admin password") << one(R"(,"adminPassword":"12345678")") << "adminPassword";
    QTest::newRow("character outside Latin-1") << one(R"(,"userName":"\u4e2d")") << "Latin-1";
    QTest::newRow("question id 16") << one(R"(,"securityAnswers":{"16":"x"})") << "16";
    QTest::newRow("answer outside Latin-1") << one(R"(,"securityAnswers":{"1":"\u6444\u50cf"})") << "Latin-1";
    QTest::newRow("answer longer than its field")
        << one(R"(,"securityAnswers":{"2":")" + QByteArray(256, 'a') + R"("})") << "securityAnswers 2";
    QTest::newRow("answer not a text") << one(R"(,"securityAnswers":{"3":7})") << "securityAnswers 3";
    QTest::newRow("negative refuse code") << one(R"(,"failure":{"refuseCode":-1})") << "refuseCode";
    QTest::newRow("huge refuse code") << one(R"(,"failure":{"refuseCode":1e20})") << "refuseCode";
    QTest::newRow("delay out of range") << one(R"(,"failure":{"delayMs":700000})") << "delayMs";
    // 75 KiB of raw bytes, base64-encoded, is more than the device's GUID field holds.
    QTest::newRow("GUID larger than the device holds")
        << one(R"(,"guid":")" + QByteArray(75 * 1024, 'A').toBase64() + R"(")") << "guid";
    QTest::newRow("GUID not base64") << one(R"(,"guid":"not base64!")") << "guid";
}

// Besides failing with the expected reason, parseDevices must leave the caller's list exactly as
// it was, which the comparison with the copy checks.
void TestLabDevices::badFiles()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, reason);
    QVector<VirtualDevice> devices = generateDevices(1, 1);
    const QVector<VirtualDevice> before = devices;
    QString error;
    QVERIFY(!parseDevices(json, devices, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QCOMPARE(devices, before);
}

void TestLabDevices::stateFileIsPrivateAndReadOnlyStaysAlone()
{
    QVector<VirtualDevice> devices = generateDevices(2, 5);
    // Answers as a client sent them: bytes of any value, here UTF-8 of a Chinese answer.
    devices[0].securityAnswers = {{1, QStringLiteral("\u6444\u50cf").toUtf8()}, {4, "\xff\x01 x"}, {9, "z"}};
    // Boundary values the JSON must keep exactly: the largest 32-bit refuse code, and a GUID at
    // its full size.
    devices[0].failure.refuseCode = 0xffffffffu;
    devices[0].guid = QByteArray(DeviceCommands::kGuidSize, 'G');

    QTemporaryDir dir;
    const QString path = dir.filePath("state.json");
    QString error;
    QVERIFY2(saveDevices(path, devices, &error), qPrintable(error));
    // The user bits depend on who runs the test, so they are masked out; the rest must be owner
    // read and write only, with no group or other access.
    QCOMPARE(QFileInfo(path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QVector<VirtualDevice> loaded;
    QVERIFY2(loadDevices(path, loaded, &error), qPrintable(error));
    QCOMPARE(loaded, devices);

    // A read-only state file is the user's decision: it stays, and a lab says so once.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    Lab lab;
    lab.setStatePath(path);
    int warnings = 0;
    // The message handler must be a plain function pointer, so the lambda captures nothing and
    // reaches the counter through this static.
    static int *counter = nullptr;
    counter = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &) {
        if (type == QtWarningMsg)
            ++*counter;
    });
    // All three saves must fail, yet the check two lines below allows only one warning for the
    // lot.
    for (int i = 0; i < 3; ++i)
        QVERIFY(!lab.saveState(&error));
    // Put back right after the loop, so messages from later tests reach the previous handler.
    qInstallMessageHandler(previous);
    QVERIFY2(error.contains(QStringLiteral("read-only")), qPrintable(error));
    QCOMPARE(warnings, 1);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Byte-for-byte equality shows the failed saves left the read-only file untouched.
    QCOMPARE(file.readAll(), before);
}

void TestLabDevices::sampleFixture()
{
    QVector<VirtualDevice> devices;
    QString error;
    // VORN_LAB_FIXTURE is a path supplied at build time; the fixture holds 12 devices.
    QVERIFY2(loadDevices(QStringLiteral(VORN_LAB_FIXTURE), devices, &error), qPrintable(error));
    QCOMPARE(devices.size(), 12);
    // Loading twice gives the same identities: keys and security codes come from the serial numbers
    // and the lab's secret.
    QVector<VirtualDevice> again;
    QVERIFY(loadDevices(QStringLiteral(VORN_LAB_FIXTURE), again, &error));
    QCOMPARE(again, devices);
    QCOMPARE(devices.first().securityCode, QByteArray("K7PQ2M9XW4RT8ZCV"));
}

void TestLabDevices::madeUpSecretsNeedTheLabSecret_data()
{
    QTest::addColumn<bool>("fixture");
    QTest::newRow("fixture without keys") << true;
    QTest::newRow("generated devices") << false;
}

// The keys and security codes the lab makes up follow from public data (the serial number, the
// generator's seed) only together with the lab's secret: the same secret gives the same devices,
// another secret other keys and codes, and neither is what the public data alone gives.
void TestLabDevices::madeUpSecretsNeedTheLabSecret()
{
    QFETCH(bool, fixture);
    // The secret in use is restored once the three builds are done, before any comparison can end
    // the test early.
    const QByteArray before = labSecret();
    auto devicesUnder = [fixture](const QByteArray &secret) {
        setLabSecret(secret);
        QVector<VirtualDevice> devices;
        if (fixture)
            loadDevices(QStringLiteral(VORN_LAB_FIXTURE), devices, nullptr);
        else
            devices = generateDevices(12, 5);
        return devices;
    };
    // Two different secrets of the required size, used for the "same secret" and "other secret"
    // cases.
    const QByteArray first(kLabSecretSize, 'a'), second(kLabSecretSize, 'b');
    const QVector<VirtualDevice> a = devicesUnder(first), again = devicesUnder(first), b = devicesUnder(second);
    setLabSecret(before);
    QCOMPARE(a.size(), 12);
    QCOMPARE(again, a);
    for (int i = 0; i < a.size(); ++i) {
        QVERIFY(a[i].publicKey != b[i].publicKey);
        // The fixture names one security code itself.
        if (!(fixture && a[i].securityCode == "K7PQ2M9XW4RT8ZCV"))
            QVERIFY(a[i].securityCode != b[i].securityCode);
        VirtualDevice publicOnly = a[i];
        unsigned char seed[32];
        // Public data only: serial and MAC for fixture devices, or the seed 5 and the index for
        // generated ones.
        const QByteArray label = fixture ? "fixture:" + a[i].serialNumber + ':' + a[i].mac : "5:" + QByteArray::number(i);
        // An unkeyed libsodium generic hash (no key, length 0) of the label, into a 32-byte seed.
        crypto_generichash(seed, sizeof seed, reinterpret_cast<const unsigned char *>(label.constData()),
                           size_t(label.size()), nullptr, 0);
        publicOnly.keySeed = QByteArray(reinterpret_cast<const char *>(seed), sizeof seed);
        QVERIFY(derivePublicKey(publicOnly));
        // The key from public data alone must differ from the lab's key, so the secret goes into
        // each derived key.
        QVERIFY(publicOnly.publicKey != a[i].publicKey);
    }
}

// Supplies main with a QCoreApplication; the .moc include is needed because the Q_OBJECT class is
// defined in this .cpp.
QTEST_GUILESS_MAIN(TestLabDevices)
#include "tst_labdevices.moc"
