// WS-Discovery: our client against the lab's ONVIF face over loopback (targets, lost datagrams,
// Hello and Bye while it runs, the multicast groups inside a private network namespace) and
// against a hand-made responder whose answers are wrong on purpose.
#include "DeviceGenerator.h"
#include "DeviceRecord.h"
#include "Lab.h"
#include "LabTestSupport.h"
#include "OnvifDeviceService.h"
#include "OnvifDiscovery.h"
#include "OnvifDiscoveryMessages.h"
#include "OnvifFace.h"
#include "VornSDK.h"

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtTest>

#include <memory>

using namespace vornlab;

namespace {

// Three ONVIF-only devices, three that speak both, two that speak VORN only.
QVector<VirtualDevice> mixedDevices()
{
    QVector<VirtualDevice> devices = generateOnvifDevices(6, 31);
    devices += generateDevices(2, 5);
    return devices;
}

} // namespace

// Each slot that needs devices builds a fresh lab and face through startLab, and cleanup tears
// both down, so no test sees another's devices or ports.
class TestOnvifDiscovery : public QObject
{
    Q_OBJECT

private slots:
    // Clears any target list a previous discover() left in the environment, so tests that rely on
    // the multicast groups or on setTargets start from no targets.
    void init();
    void cleanup();
    void findsEveryDeviceOnceThroughTargets();
    void recoversLostDatagrams();
    void followsHelloAndBye();
    void onvifOnlyDevicesStaySilentOnTheVornWire();
    void findsDevicesThroughTheGroups();
    void answersFromAResponder_data();
    void answersFromAResponder();
    void targetList_data();
    void targetList();

private:
    bool startLab(const QVector<VirtualDevice> &devices, bool multicast = false);
    // Runs one series of rounds against the face; the devices found, by endpoint reference.
    QHash<QString, onvif::DiscoveredDevice> discover(int *foundSignals = nullptr);

    std::unique_ptr<Lab> m_lab;
    std::unique_ptr<OnvifFace> m_face;
};

void TestOnvifDiscovery::init()
{
    qunsetenv("VORN_ONVIF_TARGETS");
}

// The face was built from *m_lab, so it is released before the lab it was given.
void TestOnvifDiscovery::cleanup()
{
    m_face.reset();
    m_lab.reset();
}

// Returns false and prints the error if either start fails; the face is only started once the lab
// has started, because of the short-circuit.
bool TestOnvifDiscovery::startLab(const QVector<VirtualDevice> &devices, bool multicast)
{
    m_lab = std::make_unique<Lab>();
    m_face = std::make_unique<OnvifFace>(*m_lab);
    m_face->setMulticast(multicast);
    QString error;
    // Port 0 is passed for both; the tests never fix a port and read the face's back through
    // port().
    if (!m_lab->start(devices, 0, &error) || !m_face->start(0, &error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    return true;
}

// Sets the target variable before the Discovery exists, so start() sees it. On any failure (no
// start, not in targets mode, or no roundsFinished within 10 s) it returns an empty hash and
// leaves *foundSignals untouched. Keying by endpoint reference folds duplicates, so the hash size
// counts distinct devices.
QHash<QString, onvif::DiscoveredDevice> TestOnvifDiscovery::discover(int *foundSignals)
{
    // The variable the tests, demos and benches keep discovery on loopback with.
    qputenv("VORN_ONVIF_TARGETS", "127.0.0.1:" + QByteArray::number(m_face->port()));
    onvif::Discovery discovery;
    QSignalSpy found(&discovery, &onvif::Discovery::deviceFound);
    QSignalSpy finished(&discovery, &onvif::Discovery::roundsFinished);
    QHash<QString, onvif::DiscoveredDevice> out;
    if (!discovery.start() || !discovery.targetsMode() || !finished.wait(10000))
        return out;
    for (const onvif::DiscoveredDevice &d : discovery.devices())
        out.insert(d.endpointReference, d);
    // This counts signals rather than distinct devices, so a caller can compare it with the hash
    // size to catch a device reported twice.
    if (foundSignals)
        *foundSignals = int(found.size());
    return out;
}

void TestOnvifDiscovery::findsEveryDeviceOnceThroughTargets()
{
    const QVector<VirtualDevice> devices = mixedDevices();
    QVERIFY(startLab(devices));
    int foundSignals = 0;
    const QHash<QString, onvif::DiscoveredDevice> found = discover(&foundSignals);

    // Every round probes twice (two device types) and every device answers both: heard once.
    QCOMPARE(foundSignals, 6);
    QCOMPARE(found.size(), 6);
    for (const VirtualDevice &d : devices) {
        if (!d.onvif.enabled)
            continue;
        // The expected service address comes from the lab's current record of the device, not the
        // generated copy in devices.
        const VirtualDevice now = *m_lab->device(d.serialNumber);
        const onvif::DiscoveredDevice seen = found.value(onvifEndpointReference(d));
        QCOMPARE(seen.endpointReference, onvifEndpointReference(d));
        QCOMPARE(seen.xaddrs, QStringList{onvifServiceAddress(now)});
        QCOMPARE(seen.name, QString::fromLatin1(d.onvif.name));
        QCOMPARE(seen.hardware, QString::fromLatin1(d.deviceDescription));
        QCOMPARE(seen.location, QString::fromLatin1(d.onvif.location));
        QVERIFY(seen.types.contains(QStringLiteral("NetworkVideoTransmitter")));
        QCOMPARE(seen.metadataVersion, 1u);
    }
}

void TestOnvifDiscovery::recoversLostDatagrams()
{
    // With twenty devices and a 0.2 drop rate on both probes and answers, a single round would
    // likely miss some; all twenty must still be found once the rounds finish.
    QVERIFY(startLab(generateOnvifDevices(20, 41)));
    // A fifth of the probes and a fifth of the answers lost: the later rounds make up for it.
    m_face->setDropRate(0.2);
    QCOMPARE(discover().size(), 20);
}

void TestOnvifDiscovery::followsHelloAndBye()
{
    // Seven devices are generated with the same arguments, but only the first six start in the
    // lab; the seventh is held back to arrive later by Hello.
    const QVector<VirtualDevice> seven = generateOnvifDevices(7, 31);
    QVERIFY(startLab(seven.mid(0, 6)));
    onvif::Discovery discovery;
    // Targets are set directly here instead of through the environment variable, which init
    // cleared.
    discovery.setTargets({{QHostAddress::LocalHost, m_face->port()}});
    QSignalSpy found(&discovery, &onvif::Discovery::deviceFound);
    QSignalSpy gone(&discovery, &onvif::Discovery::deviceGone);
    QSignalSpy finished(&discovery, &onvif::Discovery::roundsFinished);
    QVERIFY(discovery.start());
    QVERIFY(finished.wait(10000));
    QCOMPARE(found.size(), 6);

    // No probe is running: the newcomer is heard by its Hello alone.
    const VirtualDevice newcomer = seven.last();
    QVERIFY(m_lab->addDevice(newcomer));
    QVERIFY(m_face->hello(newcomer.serialNumber));
    // QTRY waits because the Hello arrives asynchronously after the rounds have already finished.
    QTRY_COMPARE(found.size(), 7);
    const onvif::DiscoveredDevice heard = found.last().first().value<onvif::DiscoveredDevice>();
    QCOMPARE(heard.endpointReference, onvifEndpointReference(newcomer));
    QCOMPARE(heard.name, QString::fromLatin1(newcomer.onvif.name));

    // Bye is sent before the device goes offline; exactly one deviceGone follows and six devices
    // remain.
    QVERIFY(m_face->bye(newcomer.serialNumber));
    QVERIFY(m_lab->setOnline(newcomer.serialNumber, false));
    QTRY_COMPARE(gone.size(), 1);
    QCOMPARE(gone.first().first().toString(), onvifEndpointReference(newcomer));
    QCOMPARE(discovery.devices().size(), 6);

    // The face's end says Bye for everyone still there.
    m_face->stop();
    QTRY_COMPARE(gone.size(), 7);
    QVERIFY(discovery.devices().isEmpty());
}

void TestOnvifDiscovery::onvifOnlyDevicesStaySilentOnTheVornWire()
{
    const QVector<VirtualDevice> devices = mixedDevices();
    QVERIFY(startLab(devices));
    labtest::DiscoverySession session(m_lab->port());
    QVERIFY(session.started());
    QStringList vornSpeakers;
    for (const VirtualDevice &d : devices)
        if (d.speaksVorn)
            vornSpeakers << QString::fromLatin1(d.serialNumber);
    // Five VORN speakers: the three that speak both protocols plus the two VORN-only devices.
    QCOMPARE(vornSpeakers.size(), 5);
    QVERIFY(VORN_SendInquiry() >= 1);
    for (const QString &serial : vornSpeakers)
        QTRY_VERIFY2(!session.records().of(serial.toLatin1()).isEmpty(), qPrintable(serial));
    // Once every speaker has answered, the extra half second gives any ONVIF-only device time to
    // answer wrongly before its silence is checked.
    QTest::qWait(500);
    for (const VirtualDevice &d : devices)
        if (!d.speaksVorn)
            QVERIFY2(session.records().of(d.serialNumber).isEmpty(), d.serialNumber.constData());
}

void TestOnvifDiscovery::findsDevicesThroughTheGroups()
{
    if (!labtest::privateLoopbackOnly())
        QSKIP("needs a private network namespace with multicast on loopback (scripts/test.sh as root)");
    const QVector<VirtualDevice> devices = generateOnvifDevices(4, 51);
    QVERIFY(startLab(devices, true));
    onvif::Discovery discovery; // no targets: the groups, on every interface (here only lo)
    QSignalSpy finished(&discovery, &onvif::Discovery::roundsFinished);
    QVERIFY(discovery.start());
    QVERIFY(!discovery.targetsMode());
    QVERIFY(finished.wait(10000));
    QStringList heard;
    for (const onvif::DiscoveredDevice &d : discovery.devices())
        heard << d.endpointReference;
    for (const VirtualDevice &d : devices)
        QVERIFY2(heard.contains(onvifEndpointReference(d)), d.serialNumber.constData());

    // Hello and Bye through the group reach a client that never probed the face directly.
    QSignalSpy gone(&discovery, &onvif::Discovery::deviceGone);
    QVERIFY(m_face->bye(devices.first().serialNumber));
    QTRY_COMPARE(gone.size(), 1);
}

void TestOnvifDiscovery::answersFromAResponder_data()
{
    QTest::addColumn<QByteArrayList>("answers"); // "RELATES" stands for the probe's message id
    QTest::addColumn<QStringList>("found");

    onvif::DiscoveryMatch m;
    m.endpointReference = QStringLiteral("urn:uuid:cam-1");
    m.types = QStringList{QStringLiteral("NetworkVideoTransmitter")};
    m.xaddrs = QStringList{QStringLiteral("http://127.0.0.9/onvif/device_service")};
    // The match is built with the placeholder as its RelatesTo; the responder swaps in the real
    // probe id before sending.
    const QByteArray match = onvif::buildProbeMatches(QStringLiteral("urn:uuid:m"), QStringLiteral("RELATES"), m);
    const QStringList cam{m.endpointReference};

    QTest::newRow("an answer to our probe") << QByteArrayList{match} << cam;
    // Two identical answers must still give one deviceFound.
    QTest::newRow("the same device twice") << QByteArrayList{match, match} << cam;
    // An answer that relates to a different message id is ignored.
    QTest::newRow("an answer to another probe")
        << QByteArrayList{onvif::buildProbeMatches(QStringLiteral("urn:uuid:m"), QStringLiteral("urn:uuid:not-ours"), m)}
        << QStringList();
    // An unsolicited Hello for a camera counts as found even though no probe matched it.
    QTest::newRow("a Hello") << QByteArrayList{onvif::buildHello(QStringLiteral("urn:uuid:h"), m)} << cam;
    QTest::newRow("a Bye for a device never heard") << QByteArrayList{onvif::buildBye(QStringLiteral("urn:uuid:b"), m.endpointReference)}
                                                    << QStringList();
    onvif::DiscoveryMatch printer;
    printer.endpointReference = QStringLiteral("urn:uuid:printer");
    printer.types = QStringList{QStringLiteral("Device"), QStringLiteral("PrintDeviceType")};
    printer.xaddrs = QStringList{QStringLiteral("http://127.0.0.8:5357/")};
    // The printer's types lack NetworkVideoTransmitter, so its Hello must not produce a device.
    QTest::newRow("a printer's Hello") << QByteArrayList{onvif::buildHello(QStringLiteral("urn:uuid:p"), printer)}
                                       << QStringList();
    // Three thousand 0xff bytes and the first hundred bytes of the match come first; the client
    // must skip both and still accept the full answer that follows.
    QTest::newRow("garbage, then the answer") << QByteArrayList{QByteArray(3000, '\xff'), match.left(100), match} << cam;
    // Expanded, the body would be 8 × 10 × 1000 = 80,000 characters; the expected result is that
    // nothing is found.
    QTest::newRow("an entity bomb")
        << QByteArrayList{"<?xml version=\"1.0\"?><!DOCTYPE s [<!ENTITY a \"" + QByteArray(1000, 'a')
                          + "\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]><s>&b;&b;&b;&b;&b;&b;&b;&b;</s>"}
        << QStringList();
}

void TestOnvifDiscovery::answersFromAResponder()
{
    QFETCH(QByteArrayList, answers);
    QUdpSocket responder;
    QVERIFY(responder.bind(QHostAddress::LocalHost, 0));
    bool answered = false;
    // Answers only the first datagram that parses as a Probe. The loop variable is a copy, so
    // replace() fills in the id without changing the stored answers.
    connect(&responder, &QUdpSocket::readyRead, this, [&] {
        while (responder.hasPendingDatagrams()) {
            const QNetworkDatagram probe = responder.receiveDatagram();
            const auto msg = onvif::parseDiscoveryMessage(probe.data());
            // Probes from later rounds are skipped, so any repeat in the found list can only come
            // from the answers row itself.
            if (answered || !msg || msg->kind != onvif::DiscoveryMessage::Kind::Probe)
                continue;
            answered = true;
            for (QByteArray answer : std::as_const(answers))
                responder.writeDatagram(answer.replace("RELATES", msg->messageId.toUtf8()), probe.senderAddress(),
                                        quint16(probe.senderPort()));
        }
    });
    onvif::Discovery discovery;
    discovery.setTargets({{QHostAddress::LocalHost, responder.localPort()}});
    QSignalSpy found(&discovery, &onvif::Discovery::deviceFound);
    QVERIFY(discovery.start());
    QTRY_VERIFY(answered);
    // The short wait after the first probe gives every sent datagram time to be read before the
    // signals are counted.
    QTest::qWait(300);
    QStringList heard;
    // Names are collected from the signals, not from devices(), so a device emitted twice would
    // appear twice and fail the comparison.
    for (const QList<QVariant> &signal : std::as_const(found))
        heard << signal.first().value<onvif::DiscoveredDevice>().endpointReference;
    QTEST(heard, "found");
}

void TestOnvifDiscovery::targetList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<QString>("rejected");

    QTest::newRow("two") << "127.0.0.1:3702, localhost:37021" << QStringList{"127.0.0.1:3702", "127.0.0.1:37021"} << "";
    QTest::newRow("names are not looked up") << "camera.local:3702" << QStringList() << "camera.local:3702";
    // Port 0, port 65536, a non-numeric port and a missing port are each rejected, and the
    // rejected text lists them comma-joined in input order.
    QTest::newRow("bad ports") << "127.0.0.1:0,127.0.0.1:65536,127.0.0.1:x,127.0.0.1" << QStringList()
                               << "127.0.0.1:0,127.0.0.1:65536,127.0.0.1:x,127.0.0.1";
    // Empty entries are neither targets nor rejections.
    QTest::newRow("empty entries skipped") << ",, 127.0.0.2:1 ," << QStringList{"127.0.0.2:1"} << "";
}

void TestOnvifDiscovery::targetList()
{
    QFETCH(QString, text);
    QString rejected;
    QStringList targets;
    // Each target is rendered as address:port so that it compares as a plain string against the
    // expected list.
    for (const onvif::ProbeTarget &t : onvif::parseProbeTargets(text, &rejected))
        targets << t.address.toString() + QLatin1Char(':') + QString::number(t.port);
    QTEST(targets, "targets");
    QTEST(rejected, "rejected");
}

QTEST_GUILESS_MAIN(TestOnvifDiscovery)
#include "tst_onvifdiscovery.moc"
