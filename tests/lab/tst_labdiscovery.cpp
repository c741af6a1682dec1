// Discovery end to end: the discovery library against the lab over loopback.
#include "DeviceGenerator.h"
#include "DeviceJson.h"
#include "DeviceRecord.h"
#include "Maker.h"
#include "Lab.h"
#include "LabTestSupport.h"
#include "VornSDK.h"
#include "VornWire.h"

#include <QSet>
#include <QtTest>

using namespace vornlab;
using namespace labtest;

namespace {

QVector<VirtualDevice> sampleDevices()
{
    QVector<VirtualDevice> devices;
    QString error;
    if (!loadDevices(QStringLiteral(VORN_LAB_FIXTURE), devices, &error))
        qFatal("%s", qPrintable(error));
    return devices;
}

QByteArray datagram(const vornwire::Bytes &b)
{
    return QByteArray(reinterpret_cast<const char *>(b.data()), int(b.size()));
}

} // namespace

class TestLabDiscovery : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyDeviceDeliveredOnceWithItsRecord();
    void lostDatagramsRecovered();
    void changeIsAnnounced_data();
    void changeIsAnnounced();
    void departureIsAnnounced_data();
    void departureIsAnnounced();
    void offlineDeviceStaysQuietUntilItRejoins();
    void restartedDeviceComesBackByItself_data();
    void restartedDeviceComesBackByItself();
    void askedDeviceAloneAnswers();
    void filterRule_data();
    void filterRule();
    void hostileDatagramsToTheLibraryAreIgnored();
    void otherKeyLeavesThePinnedIdentityAlone();
    void inquiriesAskForSpreadAnswers();
    void labDevicesCertifiedOthersUnverified();

private:
    std::unique_ptr<Lab> m_lab;
};

void TestLabDiscovery::init()
{
    m_lab = std::make_unique<Lab>();
}

void TestLabDiscovery::cleanup()
{
    m_lab.reset();
    VORN_SetRefreshInterval(VORN_DEFAULT_REFRESH_MS);
}

void TestLabDiscovery::everyDeviceDeliveredOnceWithItsRecord()
{
    QString error;
    QVERIFY2(m_lab->start(generateDevices(500, 11), 0, &error), qPrintable(error));
    DiscoverySession session(m_lab->port());
    QVERIFY(session.started());
    QVERIFY(VORN_SendInquiry() >= 1);
    QTRY_COMPARE_WITH_TIMEOUT(session.records().count(), 500, 20000);

    QSet<QByteArray> serials;
    for (const QByteArray &r : session.records().all()) {
        const QByteArray serial = recordSerial(r);
        QVERIFY2(!serials.contains(serial), serial.constData());
        serials.insert(serial);
        QCOMPARE(withoutLibraryMarks(r), m_lab->record(serial, EventOnline));
    }
    QCOMPARE(serials.size(), 500);
}

// A tenth of the datagrams lost each way, the inquiry's among them: the library asks again, only
// the devices it has not heard answer, and in the end every device is there, delivered once.
// Now and then (a few runs in a hundred) the last missing answers are lost in the rounds' last quiet
// rounds, the rounds end, and the periodic refresh (every 30 s) brings the rest; its inquiry or an
// answer to it may be lost too (about one time in five): the wait allows two refreshes.
void TestLabDiscovery::lostDatagramsRecovered()
{
    QVERIFY(m_lab->start(generateDevices(80, 12)));
    m_lab->setDropRate(0.1);
    DiscoverySession session(m_lab->port());
    QVERIFY(VORN_SendInquiry() >= 1);
    QTRY_COMPARE_WITH_TIMEOUT(session.records().count(), 80, 2 * VORN_DEFAULT_REFRESH_MS + 10000);
    QSet<QByteArray> serials;
    for (const QByteArray &r : session.records().all())
        serials.insert(recordSerial(r));
    QCOMPARE(serials.size(), 80);
    // Answered devices kept quiet: far fewer answers than rounds times devices. (When the rounds
    // ended early, as above, the fourth inquiry the lab hears may be the next refresh.)
    QTRY_VERIFY_WITH_TIMEOUT(m_lab->stats().inquiries >= 4, VORN_DEFAULT_REFRESH_MS + 10000);
    QVERIFY2(m_lab->stats().answers < 80 * 2, qPrintable(QString::number(m_lab->stats().answers)));
}

void TestLabDiscovery::changeIsAnnounced_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("address") << "address";
    QTest::newRow("activation") << "activation";
    QTest::newRow("cloud") << "cloud";
    QTest::newRow("wifi region") << "wifi";
}

void TestLabDiscovery::changeIsAnnounced()
{
    QFETCH(QString, change);
    QVERIFY(m_lab->start(sampleDevices()));
    DiscoverySession session(m_lab->port());
    VORN_SendInquiry();
    QTRY_COMPARE(session.records().count(), 12);

    const QByteArray serial = "VC1W24IW20250102CCWR100000005";
    const QByteArray before = m_lab->record(serial, EventChanged);
    QVERIFY(m_lab->changeDevice(serial, [&](VirtualDevice &d) {
        if (change == "address")
            d.ipv4Address = "192.168.1.99";
        else if (change == "activation")
            d.adminPassword = "Changed2024";
        else if (change == "cloud")
            d.cloudStatus = 1;
        else
            d.wifiRegion = 1;
    }));
    QTRY_COMPARE(session.records().of(serial, EventChanged).size(), 1);
    const QByteArray after = session.records().of(serial, EventChanged).first();
    QVERIFY(after != before);
    QCOMPARE(withoutLibraryMarks(after), m_lab->record(serial, EventChanged));
}

void TestLabDiscovery::departureIsAnnounced_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("goes offline") << "offline";
    QTest::newRow("removed") << "removed";
    QTest::newRow("lab stops") << "stop";
}

void TestLabDiscovery::departureIsAnnounced()
{
    QFETCH(QString, how);
    QVERIFY(m_lab->start(sampleDevices()));
    DiscoverySession session(m_lab->port());
    VORN_SendInquiry();
    QTRY_COMPARE(session.records().count(), 12);

    const QByteArray serial = "VR7604NIQ120220909CCWR100000007";
    const QByteArray expected = m_lab->record(serial, EventOffline);
    if (how == "offline")
        QVERIFY(m_lab->setOnline(serial, false));
    else if (how == "removed")
        QVERIFY(m_lab->removeDevice(serial));
    else
        m_lab->stop();
    QTRY_COMPARE(session.records().of(serial, EventOffline).size(), 1);
    QCOMPARE(withoutLibraryMarks(session.records().of(serial, EventOffline).first()), expected);
}

void TestLabDiscovery::offlineDeviceStaysQuietUntilItRejoins()
{
    QVERIFY(m_lab->start(sampleDevices()));
    DiscoverySession session(m_lab->port());
    const QByteArray gone = "VR7604NIQ120220909CCWR100000007";
    const QByteArray marker = "LTN084K20221111CCWR100000012"; // answers last
    VORN_SendInquiry();
    QTRY_COMPARE(session.records().count(), 12);
    QVERIFY(m_lab->setOnline(gone, false));
    QTRY_COMPARE(session.records().of(gone, EventOffline).size(), 1);

    VORN_SendInquiry();
    QTRY_COMPARE(session.records().of(marker, EventOnline).size(), 2);
    QCOMPARE(session.records().of(gone, EventOnline).size(), 1);

    QVERIFY(m_lab->setOnline(gone, true));
    QTRY_COMPARE(session.records().of(gone, EventRejoined).size(), 1);
}

// A restarted device forgets who asked it before, so its return reaches no inquirer in target
// mode: the light refresh brings it back, and only it answers, the present devices being in its
// known-device filter.
void TestLabDiscovery::restartedDeviceComesBackByItself_data()
{
    QTest::addColumn<quint32>("refreshMs");
    QTest::addColumn<bool>("back");
    QTest::newRow("refresh every second") << 1000u << true;
    QTest::newRow("refresh off") << 0u << false;
}

void TestLabDiscovery::restartedDeviceComesBackByItself()
{
    QFETCH(quint32, refreshMs);
    QFETCH(bool, back);
    QVERIFY(VORN_SetRefreshInterval(refreshMs));
    QVERIFY(m_lab->start(sampleDevices()));
    DiscoverySession session(m_lab->port());
    VORN_SendInquiry();
    QTRY_COMPARE(session.records().count(), 12);
    // Let the rounds of the inquiry end (about 5.5 s): they too ask the devices not present.
    QTest::qWait(6500);

    const QByteArray restarted = "VR7604NIQ120220909CCWR100000007";
    const quint64 answersBefore = m_lab->stats().answers;
    QVERIFY(m_lab->restartDevice(restarted));
    QTRY_COMPARE(session.records().of(restarted, EventOffline).size(), 1);
    if (back) {
        QTRY_COMPARE_WITH_TIMEOUT(session.records().of(restarted, EventOnline).size(), 2, 5000);
        QCOMPARE(withoutLibraryMarks(session.records().of(restarted).last()), m_lab->record(restarted, EventOnline));
        QTest::qWait(2500); // more refreshes: every device is present now, none answers
        QCOMPARE(m_lab->stats().answers, answersBefore + 1);
    } else {
        QTest::qWait(3000);
        QCOMPARE(session.records().of(restarted, EventOnline).size(), 1);
        QCOMPARE(session.records().of(restarted, EventRejoined).size(), 0);
    }
}

// A change whose announcement was lost shows when the device is asked for its record; the other
// devices, in the asking inquiry's filter, keep quiet.
void TestLabDiscovery::askedDeviceAloneAnswers()
{
    QVERIFY(VORN_SetRefreshInterval(0));
    QVERIFY(m_lab->start(sampleDevices()));
    DiscoverySession session(m_lab->port());
    VORN_SendInquiry();
    QTRY_COMPARE(session.records().count(), 12);
    QTest::qWait(6500);

    const QByteArray serial = "VC1W24IW20250102CCWR100000005";
    m_lab->setDropRate(1.0);
    QVERIFY(m_lab->changeDevice(serial, [](VirtualDevice &d) { d.ipv4Address = "192.168.1.99"; }));
    QTest::qWait(200);
    m_lab->setDropRate(0.0);
    QCOMPARE(session.records().of(serial).size(), 1);

    const quint64 answersBefore = m_lab->stats().answers;
    QVERIFY(VORN_AskDevice(serial.constData()));
    QTRY_COMPARE(session.records().of(serial).size(), 2);
    QCOMPARE(withoutLibraryMarks(session.records().of(serial).last()), m_lab->record(serial, EventOnline));
    QCOMPARE(m_lab->stats().answers, answersBefore + 1);

    QVERIFY(!VORN_AskDevice("NOSUCHDEVICE"));
    QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_DEVICE_NOT_FOUND));
}

void TestLabDiscovery::filterRule_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("expected");
    QTest::newRow("off: every family") << 0 << 12;
    QTest::newRow("on: own family only") << 3 << 10;
}

void TestLabDiscovery::filterRule()
{
    QFETCH(int, rule);
    QFETCH(int, expected);
    QVERIFY(m_lab->start(sampleDevices()));
    DiscoverySession session(m_lab->port(), rule);
    VORN_SendInquiry();
    QTRY_COMPARE(session.records().count(), expected);
    // A second round proves nothing else was on its way.
    VORN_SendInquiry();
    QTRY_COMPARE(session.records().count(), 2 * expected);
    for (const QByteArray &r : session.records().all()) {
        const std::optional<VirtualDevice> d = m_lab->device(recordSerial(r));
        QVERIFY(d);
        if (rule != 0)
            QCOMPARE(int(d->deviceFamily), rule);
        QCOMPARE(int(uint8_t(r.at(500))), int(d->deviceFamily));
    }
}

void TestLabDiscovery::hostileDatagramsToTheLibraryAreIgnored()
{
    QVector<VirtualDevice> devices = generateDevices(20, 5);
    QVERIFY(m_lab->start(devices));
    UdpRelay relay(m_lab->port());
    DiscoverySession session(relay.port());
    VORN_SendInquiry();
    QTRY_COMPARE(session.records().count(), 20);

    QByteArray answer;
    for (const QByteArray &d : relay.datagrams()) {
        if (d.size() > 5 && d.at(5) == char(vornwire::MessageType::Answer))
            answer = d;
    }
    QVERIFY(!answer.isEmpty());
    QByteArray tampered = answer;
    tampered[20 + 40 + 80] = 'X'; // inside the signed record: ipv4Address
    QByteArray wrongLength = answer;
    wrongLength.chop(1);

    const QList<QByteArray> hostile{
        QByteArray(),
        QByteArray("VORN"),
        QByteArray(64, '\xff'),
        answer.left(20),
        wrongLength,
        tampered,
        answer, // a replay: its sequence number is no longer new
        QByteArray(65000, 'V'),
    };
    for (const QByteArray &bytes : hostile)
        relay.sendToClient(bytes);

    VORN_SendInquiry();
    QTRY_COMPARE(session.records().count(), 40);
    VORN_SendInquiry();
    QTRY_COMPARE(session.records().count(), 60);
    for (const QByteArray &r : session.records().all())
        QCOMPARE(withoutLibraryMarks(r), m_lab->record(recordSerial(r), EventOnline));
}

// A record under another key is delivered marked and kept apart: it resets nothing of what is
// known of the remembered identity, so an old genuine record replayed after it is still refused
// (it would show an old address, unmarked, and draw commands to the replayer).
void TestLabDiscovery::otherKeyLeavesThePinnedIdentityAlone()
{
    QVERIFY(VORN_SetRefreshInterval(0));
    const QByteArray serial = "VC1W24IW20250102CCWR100000005";
    // A device without a certificate: under another key, a certified one's records are refused
    // outright (the discovery library's own tests show that).
    QVector<VirtualDevice> devices = sampleDevices();
    for (VirtualDevice &d : devices)
        d.certified = d.serialNumber != serial;
    QVERIFY(m_lab->start(devices));
    UdpRelay relay(m_lab->port());
    DiscoverySession session(relay.port());
    VORN_SendInquiry();
    QTRY_COMPARE(session.records().count(), 12);
    uint32_t finished = 0;
    QTRY_VERIFY(VORN_GetInquiryProgress(nullptr, &finished) && finished); // nothing else arrives now
    QByteArray oldAnswer;
    vornwire::DeviceRecordMessage message;
    for (const QByteArray &d : relay.datagrams()) {
        const auto *bytes = reinterpret_cast<const uint8_t *>(d.constData());
        if (d.size() > 5 && d.at(5) == char(vornwire::MessageType::Answer)
            && vornwire::decodeDeviceRecordUnverified(bytes, size_t(d.size()), message) == vornwire::Error::None
            && recordSerial(QByteArray(reinterpret_cast<const char *>(message.record.data()), 560)) == serial) {
            oldAnswer = d;
            break;
        }
    }
    QVERIFY(!oldAnswer.isEmpty());
    QVERIFY(m_lab->changeDevice(serial, [](VirtualDevice &d) { d.ipv4Address = "192.168.1.99"; }));
    QTRY_COMPARE(session.records().of(serial, EventChanged).size(), 1);

    std::array<uint8_t, 32> otherSeed{};
    otherSeed.fill(0x5a);
    vornwire::DeviceRecordMessage impostor = message;
    impostor.type = vornwire::MessageType::Announce;
    impostor.requestId = 0;
    impostor.sequence = 1;
    const vornwire::Bytes forged = vornwire::encodeDeviceRecord(impostor, vornwire::DeviceKeys::fromSeed(otherSeed));
    relay.sendToClient(QByteArray(reinterpret_cast<const char *>(forged.data()), int(forged.size())));
    QTRY_COMPARE(session.records().of(serial).size(), 3);
    QCOMPARE(int(session.records().of(serial).last().at(VORN_RECORD_IDENTITY_CHANGED)), 1);

    relay.sendToClient(oldAnswer);
    QTest::qWait(500);
    QCOMPARE(session.records().of(serial).size(), 3);

    // The genuine device, asked again, answers with its present record and clears the mark.
    VORN_SendInquiry();
    QTRY_VERIFY(session.records().of(serial).size() > 3);
    const QByteArray back = session.records().of(serial).last();
    QCOMPARE(int(back.at(VORN_RECORD_IDENTITY_CHANGED)), 0);
    QCOMPARE(recordText(back, 80, 16), QByteArray("192.168.1.99"));
}

// The library asks devices to spread their answers: over a short fixed window before it knows how
// many there are, and after VORN_Clearup over one sized to as many as it heard (40 answers at 25 to
// 100 µs each), not the fixed one again.
void TestLabDiscovery::inquiriesAskForSpreadAnswers()
{
    QVERIFY(m_lab->start(generateDevices(40, 6)));
    UdpRelay relay(m_lab->port());
    DiscoverySession session(relay.port());
    auto firstInquiryWindows = [&relay] {
        QList<int> windows;
        for (const QByteArray &d : relay.datagrams()) {
            vornwire::Inquiry inquiry;
            const auto *bytes = reinterpret_cast<const uint8_t *>(d.constData());
            if (vornwire::decodeInquiry(bytes, size_t(d.size()), inquiry) == vornwire::Error::None
                && inquiry.knownFilter.empty())
                windows << inquiry.spreadMs;
        }
        return windows;
    };
    QVERIFY(VORN_SendInquiry() >= 1);
    QTRY_COMPARE_WITH_TIMEOUT(session.records().count(), 40, 20000);
    VORN_Clearup();
    QVERIFY(VORN_SendInquiry() >= 1);
    QTRY_COMPARE_WITH_TIMEOUT(session.records().count(), 80, 20000);
    const QList<int> windows = firstInquiryWindows();
    QVERIFY(windows.size() >= 2);
    QVERIFY2(windows.first() == 50 && windows.last() >= 1 && windows.last() <= 4,
             qPrintable(QStringLiteral("%1 %2").arg(windows.first()).arg(windows.last())));
}

QTEST_GUILESS_MAIN(TestLabDiscovery)
// The lab certifies its own devices as their maker; other makers' devices come without a
// certificate. The library delivers the first as verified and marks the others, each with its key's
// fingerprint, the one the lab prints for the device's label.
void TestLabDiscovery::labDevicesCertifiedOthersUnverified()
{
    const vornwire::PublicKey maker = Maker::makerPublicKey();
    if (!QByteArray(VORN_TRUSTED_MAKER_KEYS).toLower().contains(
            QByteArray(reinterpret_cast<const char *>(maker.data()), int(maker.size())).toHex()))
        QSKIP("this build does not trust the lab's maker key (-DVORN_MAKER_PUBLIC_KEYS)");
    const QVector<VirtualDevice> devices = generateDevices(60, 5);
    QString error;
    QVERIFY2(m_lab->start(devices, 0, &error), qPrintable(error));
    DiscoverySession session(m_lab->port());
    QVERIFY(VORN_SendInquiry() >= 1);
    QTRY_COMPARE_WITH_TIMEOUT(session.records().count(), devices.size(), 10000);
    int certified = 0;
    for (const VirtualDevice &d : m_lab->devices()) {
        const QByteArray r = session.records().of(d.serialNumber).last();
        QCOMPARE(int(r.at(VORN_RECORD_UNVERIFIED)), d.certified ? 0 : 1);
        const auto *fingerprint = reinterpret_cast<const uint8_t *>(r.constData() + VORN_RECORD_KEY_FINGERPRINT);
        QCOMPARE(QString::fromStdString(vornwire::fingerprintText(fingerprint)), Maker::fingerprint(d.publicKey));
        certified += d.certified ? 1 : 0;
    }
    QVERIFY(certified > 0 && certified < devices.size());
}

#include "tst_labdiscovery.moc"
