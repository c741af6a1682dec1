// The lab as the far side of the wire protocol, driven by hand-made datagrams: what a device must
// drop, and how it answers repeats, strays and stale commands.
#include "DeviceGenerator.h"
#include "DeviceRecord.h"
#include "Lab.h"
#include "VornSDK.h"
#include "VornWire.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

using namespace vornlab;

namespace {


// A client socket on loopback that talks to the lab with raw datagrams.
class WireClient
{
public:
    // address: where on loopback it sends from (127.0.0.2 stands for another host).
    explicit WireClient(quint16 labPort, uint32_t address = INADDR_LOOPBACK) : m_labPort(labPort)
    {
        m_socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(address);
        ::bind(m_socket, reinterpret_cast<sockaddr *>(&local), sizeof local);
        // Room for the answers of a hundred devices sent at once.
        int size = 1 << 20;
        if (::setsockopt(m_socket, SOL_SOCKET, SO_RCVBUFFORCE, &size, sizeof size) != 0)
            ::setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    }
    ~WireClient() { ::close(m_socket); }

    void send(const vornwire::Bytes &bytes) const
    {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        to.sin_port = htons(m_labPort);
        ::sendto(m_socket, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr *>(&to), sizeof to);
    }

    // The next datagram, or nothing after timeoutMs.
    vornwire::Bytes receive(int timeoutMs = 5000) const
    {
        pollfd fd{m_socket, POLLIN, 0};
        if (::poll(&fd, 1, timeoutMs) <= 0)
            return {};
        vornwire::Bytes buffer(70000);
        const ssize_t n = ::recv(m_socket, buffer.data(), buffer.size(), 0);
        buffer.resize(n > 0 ? size_t(n) : 0);
        return buffer;
    }

private:
    int m_socket = -1;
    quint16 m_labPort = 0;
};

} // namespace

class TestLabWire : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void answersAreSignedWithIncreasingSequence();
    void hostileDatagramsAreDropped();
    void mutatedDatagramsDoNoHarm();
    void repeatedCommandRunsOnce();
    void droppedCommands_data();
    void droppedCommands();
    void replayAfterSessionsFlushed();
    void junkCommandsMoveNothing_data();
    void junkCommandsMoveNothing();
    void inquiryFloodIsRateLimited();
    void inquiryFloodSharedFairly_data();
    void inquiryFloodSharedFairly();
    void pushedOutInquirerHearsChanges();
    void knownDevicesDoNotAnswer();
    void commandForAnotherDeviceIsRefused();
    void lateAndPacedAnswers();
    void answerSpread_data();
    void answerSpread();

private:
    vornwire::Command activation(uint64_t id, const QByteArray &password);
    // The device's counter, learnt as the library learns it: from the reply to an outdated command.
    uint64_t deviceCounter(const vornwire::ClientKeys &keys);
    vornwire::Bytes seal(const vornwire::Command &command) const;
    vornwire::Reply openReply(const vornwire::Bytes &datagram) const;

    std::unique_ptr<Lab> m_lab;
    std::unique_ptr<WireClient> m_client;
    QVector<VirtualDevice> m_devices;
    vornwire::ClientKeys m_keys;
    VirtualDevice m_target;
    uint64_t m_counter = 0;
};

void TestLabWire::initTestCase()
{
    QVERIFY(vornwire::initialize());
    m_devices = generateDevices(3, 77);
    for (const VirtualDevice &d : m_devices) {
        if (!d.activated())
            m_target = d;
    }
    QVERIFY(!m_target.serialNumber.isEmpty());
}

void TestLabWire::init()
{
    m_lab = std::make_unique<Lab>();
    QVERIFY(m_lab->start(m_devices));
    m_client = std::make_unique<WireClient>(m_lab->port());
    m_keys = vornwire::ClientKeys::generate();
    m_counter = deviceCounter(m_keys);
    QVERIFY(m_counter > 0);
}

uint64_t TestLabWire::deviceCounter(const vornwire::ClientKeys &keys)
{
    vornwire::Command probe;
    probe.requestId = 1u << 30;
    probe.counter = 1;
    probe.op = vornwire::Op::Activate;
    probe.serialNumber = m_target.serialNumber.toStdString();
    vornwire::PublicKey key{};
    std::memcpy(key.data(), m_target.publicKey.constData(), key.size());
    vornwire::Bytes bytes;
    vornwire::encodeCommand(probe, key, keys, bytes);
    m_client->send(bytes);
    const vornwire::Bytes answer = m_client->receive();
    vornwire::Reply reply;
    if (vornwire::openReply(answer.data(), answer.size(), key, keys, reply) != vornwire::Error::None
        || reply.status != VORN_ERR_STALE_COMMAND || reply.out.size() != 16)
        return 0;
    return vornwire::readU64(reply.out.data());
}

void TestLabWire::cleanup()
{
    m_client.reset();
    m_lab.reset();
}

vornwire::Command TestLabWire::activation(uint64_t id, const QByteArray &password)
{
    vornwire::Command c;
    c.requestId = id;
    c.counter = ++m_counter;
    c.op = vornwire::Op::Activate;
    c.serialNumber = m_target.serialNumber.toStdString();
    c.secret = password.toStdString();
    return c;
}

vornwire::Bytes TestLabWire::seal(const vornwire::Command &command) const
{
    vornwire::PublicKey key{};
    std::memcpy(key.data(), m_target.publicKey.constData(), key.size());
    vornwire::Bytes bytes;
    if (vornwire::encodeCommand(command, key, m_keys, bytes) != vornwire::Error::None)
        qFatal("cannot seal a command");
    return bytes;
}

vornwire::Reply TestLabWire::openReply(const vornwire::Bytes &datagram) const
{
    vornwire::PublicKey key{};
    std::memcpy(key.data(), m_target.publicKey.constData(), key.size());
    vornwire::Reply reply;
    reply.requestId = 0;
    if (vornwire::openReply(datagram.data(), datagram.size(), key, m_keys, reply) != vornwire::Error::None)
        reply.requestId = 0;
    return reply;
}

void TestLabWire::answersAreSignedWithIncreasingSequence()
{
    uint64_t lastSequence[3] = {0, 0, 0};
    for (uint64_t inquiry = 1; inquiry <= 2; ++inquiry) {
        m_client->send(vornwire::encodeInquiry({inquiry, 0}));
        for (int i = 0; i < 3; ++i) {
            const vornwire::Bytes bytes = m_client->receive();
            vornwire::DeviceRecordMessage m;
            QCOMPARE(vornwire::decodeDeviceRecord(bytes.data(), bytes.size(), m), vornwire::Error::None);
            QCOMPARE(m.requestId, inquiry);
            const QByteArray serial = QByteArray(reinterpret_cast<const char *>(m.record.data()) + 12);
            int index = -1;
            for (int j = 0; j < 3; ++j)
                index = m_devices[j].serialNumber == serial ? j : index;
            QVERIFY(index >= 0);
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(m.devicePublicKey.data()), 32),
                     m_devices[index].publicKey);
            QVERIFY(m.sequence > lastSequence[index]);
            lastSequence[index] = m.sequence;
        }
    }
}

void TestLabWire::hostileDatagramsAreDropped()
{
    vornwire::Bytes inquiry = vornwire::encodeInquiry({1, 0});
    vornwire::Bytes longer = inquiry;
    longer.push_back(0);
    vornwire::Bytes badMagic = inquiry;
    badMagic[0] ^= 0xff;
    vornwire::Bytes unknownType = inquiry;
    unknownType[5] = 9;
    vornwire::Bytes tampered = seal(activation(1, "Wire2024x"));
    tampered.back() ^= 0x01;
    const std::vector<vornwire::Bytes> hostile{
        {}, {0x56}, vornwire::Bytes(20, 0), badMagic, longer, unknownType, tampered,
        vornwire::Bytes(inquiry.begin(), inquiry.end() - 1), vornwire::Bytes(65000, 0x4e)};
    for (const vornwire::Bytes &bytes : hostile)
        m_client->send(bytes);
    m_client->send(inquiry);
    QVERIFY(!m_client->receive().empty()); // still answering
    QTRY_COMPARE(m_lab->stats().dropped, quint64(hostile.size()));
    QCOMPARE(m_lab->stats().commands, quint64(0));
    QVERIFY(!m_lab->device(m_target.serialNumber)->activated());
}

void TestLabWire::mutatedDatagramsDoNoHarm()
{
    // Every byte of a valid inquiry and command flipped in turn, then random corruption.
    const vornwire::Bytes inquiry = vornwire::encodeInquiry({7, 0});
    const vornwire::Bytes command = seal(activation(1, "Wire2024x"));
    std::vector<vornwire::Bytes> mutated;
    for (const vornwire::Bytes &original : {inquiry, command}) {
        for (size_t i = 0; i < original.size(); ++i) {
            if (i == 6 || i == 7)
                continue; // the header's reserved field: ignored, so the datagram stays valid
            vornwire::Bytes m = original;
            m[i] ^= 0x5a;
            mutated.push_back(m);
        }
    }
    QRandomGenerator random(2026);
    for (int i = 0; i < 500; ++i) {
        vornwire::Bytes m = random.bounded(2) ? inquiry : command;
        m.resize(random.bounded(int(m.size()) + 40), 0);
        for (int j = 0; j < 4 && !m.empty(); ++j)
            m[random.bounded(int(m.size()))] = uint8_t(random.bounded(256));
        mutated.push_back(m);
    }
    for (const vornwire::Bytes &m : mutated)
        m_client->send(m);
    // Some mutated inquiries are still inquiries (their reserved word is ignored) and get
    // answers; no mutated command runs. The lab answers on and activated nobody.
    m_client->send(seal(activation(2, "12")));
    for (;;) {
        const vornwire::Bytes reply = m_client->receive();
        QVERIFY(!reply.empty());
        if (reply.size() > 5 && reply[5] == uint8_t(vornwire::MessageType::Reply)) {
            QCOMPARE(openReply(reply).requestId, 2u);
            break;
        }
    }
    QVERIFY(!m_lab->device(m_target.serialNumber)->activated());
}

void TestLabWire::repeatedCommandRunsOnce()
{
    const vornwire::Bytes command = seal(activation(1, "Wire2024x"));
    m_client->send(command);
    const vornwire::Bytes first = m_client->receive();
    QCOMPARE(openReply(first).status, 0u);
    // A retransmission gets the very same reply, not a second activation (which would say 2021).
    m_client->send(command);
    const vornwire::Bytes second = m_client->receive();
    QVERIFY(second == first);
    QCOMPARE(m_lab->stats().commands, quint64(1));

    m_client->send(seal(activation(2, "Other2024x")));
    const vornwire::Reply again = openReply(m_client->receive());
    QCOMPARE(again.requestId, 2u);
    QCOMPARE(again.status, uint32_t(VORN_ERR_ALREADY_ACTIVATED));
}

void TestLabWire::droppedCommands_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("counter already used") << "used";
    QTest::newRow("counter far ahead of the device clock") << "ahead";
    QTest::newRow("counter more than 5 s old by the device clock") << "old";
    QTest::newRow("sealed to a key the lab does not host") << "stranger";
}

// None of them runs; an outdated counter is answered with the counter to beat and the device's
// clock, so an honest client can seal its command again.
void TestLabWire::droppedCommands()
{
    QFETCH(QString, kind);
    constexpr qint64 kMinuteAheadMs = 60'000;
    // Above the device's counter, but sealed a minute ago as its clock sees it now.
    if (kind == "old")
        QVERIFY(m_lab->setClockOffset(m_target.serialNumber, kMinuteAheadMs));
    vornwire::Command bad = activation(1, "Wire2024x");
    if (kind == "used")
        bad.counter -= 1;
    if (kind == "ahead")
        bad.counter += 60'000'000;
    vornwire::Bytes badBytes;
    if (kind == "stranger") {
        vornwire::encodeCommand(bad, vornwire::DeviceKeys::generate().signPublic, m_keys, badBytes);
    } else {
        badBytes = seal(bad);
    }
    m_client->send(badBytes);
    if (kind != "stranger") {
        const vornwire::Reply stale = openReply(m_client->receive());
        QCOMPARE(stale.requestId, 1u);
        QCOMPARE(stale.status, uint32_t(VORN_ERR_STALE_COMMAND));
        QCOMPARE(vornwire::readU64(stale.out.data()), m_counter - 1);
        const qint64 labClockMs = QDateTime::currentMSecsSinceEpoch() + (kind == "old" ? kMinuteAheadMs : 0);
        const uint64_t deviceClock = vornwire::readU64(stale.out.data() + 8);
        QVERIFY2(qAbs(qint64(deviceClock / 1000) - labClockMs) < 2000, qPrintable(QString::number(deviceClock)));
        m_counter = qMax(m_counter, deviceClock);
    }
    m_client->send(seal(activation(2, "12")));
    const vornwire::Reply reply = openReply(m_client->receive());
    QCOMPARE(reply.requestId, 2u);
    QCOMPARE(reply.status, uint32_t(VORN_ERR_WEAK_PASSWORD));
    QCOMPARE(m_lab->stats().commands, quint64(1));
    QVERIFY(!m_lab->device(m_target.serialNumber)->activated());
}

// Capture a command that ran, try to make the device forget every client it knew (a fresh key per
// command), send the capture again: it must not run a second time. A refused command moves
// nothing, so it is judged again when it comes again, and refused again.
void TestLabWire::replayAfterSessionsFlushed()
{
    const vornwire::Bytes refused = seal(activation(1, "12"));
    m_client->send(refused);
    QCOMPARE(openReply(m_client->receive()).status, uint32_t(VORN_ERR_WEAK_PASSWORD));
    const vornwire::Bytes captured = seal(activation(2, "Wire2024x"));
    m_client->send(captured);
    QCOMPARE(openReply(m_client->receive()).status, 0u);
    QCOMPARE(m_lab->stats().commands, quint64(2));
    for (int i = 0; i < 300; ++i) {
        const vornwire::ClientKeys stranger = vornwire::ClientKeys::generate();
        QVERIFY(deviceCounter(stranger) > 0);
    }
    m_client->send(captured);
    vornwire::Reply replayed = openReply(m_client->receive());
    QVERIFY(replayed.status == 0 || replayed.status == VORN_ERR_STALE_COMMAND); // its cached reply, or stale
    m_client->send(refused);
    replayed = openReply(m_client->receive());
    QCOMPARE(replayed.status, uint32_t(VORN_ERR_STALE_COMMAND));
    QCOMPARE(m_lab->stats().commands, quint64(2));
    QCOMPARE(m_lab->device(m_target.serialNumber)->adminPassword, QByteArray("Wire2024x"));
}

void TestLabWire::junkCommandsMoveNothing_data()
{
    QTest::addColumn<QString>("junk");
    QTest::newRow("addressed to nobody") << "nobody";
    QTest::newRow("wrong admin password") << "password";
    QTest::newRow("key request (no credential)") << "key request";
    QTest::newRow("question list (no credential)") << "questions";
    QTest::newRow("Wi-Fi check with the passphrase") << "wifi check";
}

// Anyone can seal commands to a device's public key, each under a fresh client key and with a
// counter just inside the device clock's lead (above the operator's). Those that pass no credential
// check, refused or not, must neither make the operator's next command stale nor push the
// operator's session out (a retransmission of the operator's command still gets its cached reply).
void TestLabWire::junkCommandsMoveNothing()
{
    QFETCH(QString, junk);
    m_lab->changeDevice(m_target.serialNumber, [](VirtualDevice &d) {
        d.capabilityFlags |= 0x40;
        d.capabilityFlags2 |= 0x08;
        d.capabilityFlags3 |= 0x04;
        d.wifiNetworkName = "lab-net";
        d.wifiPassphrase = "lab-passphrase";
    });
    const vornwire::Bytes operatorCommand = seal(activation(1, "Wire2024x"));
    m_client->send(operatorCommand);
    const vornwire::Bytes operatorReply = m_client->receive();
    QCOMPARE(openReply(operatorReply).status, 0u);

    vornwire::PublicKey key{};
    std::memcpy(key.data(), m_target.publicKey.constData(), key.size());
    const quint64 commandsBefore = m_lab->stats().commands;
    const int count = 300;
    for (int i = 0; i < count; ++i) {
        vornwire::Command c;
        c.requestId = 100 + uint64_t(i);
        c.counter = uint64_t(std::chrono::duration_cast<std::chrono::microseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count())
            + 999'900;
        c.outCapacity = 1024;
        if (junk == "nobody") {
            c.op = vornwire::Op::Activate;
            c.serialNumber = "NOBODY";
            c.secret = "Junk2024x";
        } else if (junk == "password") {
            c.op = vornwire::Op::ModifyNetParam;
            c.mac = m_target.mac.toStdString();
            c.secret = "Wrong2024x";
            c.data.assign(316, 0);
        } else if (junk == "wifi check") {
            c.op = vornwire::Op::WifiCheck;
            c.mac = m_target.mac.toStdString();
            c.networkName = "lab-net";
            c.secret = "lab-passphrase";
        } else {
            c.op = vornwire::Op::GetConfig;
            c.serialNumber = m_target.serialNumber.toStdString();
            c.configCommand = junk == "key request" ? 1 : 6;
        }
        vornwire::Bytes bytes;
        QCOMPARE(vornwire::encodeCommand(c, key, vornwire::ClientKeys::generate(), bytes), vornwire::Error::None);
        m_client->send(bytes);
        // Answered (sealed to the stranger's key: only the request id can be read here).
        const vornwire::Bytes answer = m_client->receive();
        QVERIFY(answer.size() >= vornwire::kHeaderSize);
        QCOMPARE(vornwire::readU64(answer.data() + 8), c.requestId);
    }
    QCOMPARE(m_lab->stats().commands, commandsBefore + quint64(count));

    m_client->send(seal(activation(2, "Other2024x")));
    const vornwire::Reply next = openReply(m_client->receive());
    QCOMPARE(next.requestId, 2u);
    QCOMPARE(next.status, uint32_t(VORN_ERR_ALREADY_ACTIVATED));
    m_client->send(operatorCommand);
    QVERIFY(m_client->receive() == operatorReply);
}

// One inquirer sending as fast as it can gets a few answers a second; another inquirer is
// answered all the same.
void TestLabWire::inquiryFloodIsRateLimited()
{
    WireClient flooder(m_lab->port());
    for (uint64_t i = 1; i <= 2000; ++i)
        flooder.send(vornwire::encodeInquiry({i, 0}));
    m_client->send(vornwire::encodeInquiry({1, 0}));
    int answers = 0;
    while (!m_client->receive(2000).empty())
        ++answers;
    QCOMPARE(answers, m_devices.size());
    int flooderAnswers = 0;
    while (!flooder.receive(200).empty())
        ++flooderAnswers;
    QVERIFY2(flooderAnswers <= 2 * 5 * m_devices.size(), qPrintable(QString::number(flooderAnswers)));
    QVERIFY(m_lab->stats().dropped >= 1900);
}

void TestLabWire::inquiryFloodSharedFairly_data()
{
    QTest::addColumn<uint32_t>("floodAddress");
    QTest::addColumn<int>("turnsBefore"); // the most inquiries answered before the client's, after the flood was in
    QTest::newRow("flood from the client's address") << uint32_t(INADDR_LOOPBACK) << 64;
    QTest::newRow("flood from another address") << uint32_t(INADDR_LOOPBACK + 1) << 1;
}

// 10,000 inquiries from 64 ports, then one from a client: the client's inquiry waits for at most
// one of each flooding endpoint (one at all when they share another address), and the lab sends no
// more than its answer rate allows, whatever arrives.
void TestLabWire::inquiryFloodSharedFairly()
{
    QFETCH(uint32_t, floodAddress);
    QFETCH(int, turnsBefore);
    constexpr int kDevices = 100, kPorts = 64, kInquiries = 10000;
    m_client.reset();
    m_lab = std::make_unique<Lab>();
    QVERIFY(m_lab->start(generateDevices(kDevices, 79)));
    m_client = std::make_unique<WireClient>(m_lab->port());
    std::vector<std::unique_ptr<WireClient>> flooders;
    for (int i = 0; i < kPorts; ++i)
        flooders.push_back(std::make_unique<WireClient>(m_lab->port(), floodAddress));

    QElapsedTimer timer;
    timer.start();
    for (uint64_t i = 0; i < kInquiries; ++i)
        flooders[i % kPorts]->send(vornwire::encodeInquiry({i + 1, 0}));
    // Once the lab has read the whole flood (what the kernel kept of it), the client asks.
    for (quint64 read = 0; read != m_lab->stats().inquiries;) {
        read = m_lab->stats().inquiries;
        QTest::qWait(200);
    }
    const quint64 answersAtArrival = m_lab->stats().answers;
    m_client->send(vornwire::encodeInquiry({1, 0}));
    QSet<QByteArray> listed;
    quint64 answersBefore = 0;
    for (vornwire::Bytes bytes = m_client->receive(10000); !bytes.empty(); bytes = m_client->receive(1000)) {
        if (listed.isEmpty())
            answersBefore = m_lab->stats().answers - answersAtArrival;
        vornwire::DeviceRecordMessage m;
        QCOMPARE(vornwire::decodeDeviceRecord(bytes.data(), bytes.size(), m), vornwire::Error::None);
        listed << QByteArray(reinterpret_cast<const char *>(m.record.data()) + 12);
        if (listed.size() == kDevices)
            break;
    }
    QCOMPARE(listed.size(), kDevices);
    // The turns of those queued before the client, and the one under way when it asked.
    QVERIFY2(answersBefore <= quint64(turnsBefore + 1) * kDevices,
             qPrintable(QStringLiteral("%1 answers before the client's").arg(answersBefore)));
    // Whatever is still queued leaves at the lab's rate: at most 10 + 50 per second, each answered by
    // every device.
    QTest::qWait(1000);
    const LabStats stats = m_lab->stats();
    const quint64 cap = (10 + quint64(50 * timer.elapsed() / 1000) + 1) * kDevices;
    QVERIFY2(stats.answers <= cap, qPrintable(QStringLiteral("%1 answers, at most %2").arg(stats.answers).arg(cap)));
    QVERIFY(stats.bytesSent >= stats.answers * (vornwire::kHeaderSize + 664));
}

// An inquirer pushed out of the lab's table of inquirers (more than 1,024 others inquired since)
// hears no announcement; its next inquiry brings the devices that announced a change meanwhile,
// though its filter names them as known.
void TestLabWire::pushedOutInquirerHearsChanges()
{
    vornwire::Inquiry inquiry{1, 0};
    inquiry.knownSalt = 7;
    inquiry.knownFilter.assign(vornwire::knownFilterSizeFor(size_t(m_devices.size())), 0);
    for (const VirtualDevice &d : m_devices) {
        vornwire::PublicKey key{};
        std::memcpy(key.data(), d.publicKey.constData(), key.size());
        vornwire::addToKnownFilter(inquiry.knownFilter, inquiry.knownSalt, key);
    }
    m_client->send(vornwire::encodeInquiry({1, 0}));
    for (int i = 0; i < m_devices.size(); ++i)
        QVERIFY(!m_client->receive().empty());
    for (int i = 0; i < 1100; ++i)
        WireClient(m_lab->port(), INADDR_LOOPBACK + 1).send(vornwire::encodeInquiry({1, 0}));
    QTRY_COMPARE(m_lab->stats().inquiries, quint64(1101));
    QVERIFY(m_lab->changeDevice(m_target.serialNumber, [](VirtualDevice &d) { d.ipv4Address = "192.168.1.250"; }));
    QVERIFY2(m_client->receive(300).empty(), "the client is still in the table");

    // Its filter names every device; the one that changed answers all the same, the others do not.
    inquiry.requestId = 2;
    m_client->send(vornwire::encodeInquiry(inquiry));
    const vornwire::Bytes bytes = m_client->receive();
    vornwire::DeviceRecordMessage m;
    QCOMPARE(vornwire::decodeDeviceRecord(bytes.data(), bytes.size(), m), vornwire::Error::None);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(m.record.data()) + 12), m_target.serialNumber);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(m.record.data()) + 80), QByteArray("192.168.1.250"));
    QVERIFY(m_client->receive(300).empty());
    // Back in the table, it hears the next change as it happens.
    QVERIFY(m_lab->changeDevice(m_target.serialNumber, [](VirtualDevice &d) { d.ipv4Address = "192.168.1.251"; }));
    QVERIFY(!m_client->receive().empty());
}

void TestLabWire::knownDevicesDoNotAnswer()
{
    vornwire::Inquiry inquiry{1, 0};
    inquiry.knownSalt = 99;
    inquiry.knownFilter.assign(vornwire::knownFilterSizeFor(1), 0);
    vornwire::PublicKey key{};
    std::memcpy(key.data(), m_target.publicKey.constData(), key.size());
    vornwire::addToKnownFilter(inquiry.knownFilter, inquiry.knownSalt, key);
    m_client->send(vornwire::encodeInquiry(inquiry));
    QSet<QByteArray> serials;
    for (vornwire::Bytes bytes = m_client->receive(1000); !bytes.empty(); bytes = m_client->receive(300))
        serials << QByteArray(reinterpret_cast<const char *>(bytes.data()) + 20 + 40 + 12);
    QCOMPARE(serials.size(), m_devices.size() - 1);
    QVERIFY(!serials.contains(m_target.serialNumber));
}

void TestLabWire::commandForAnotherDeviceIsRefused()
{
    vornwire::Command c = activation(1, "Wire2024x");
    c.serialNumber = m_devices.first().serialNumber == m_target.serialNumber
        ? m_devices.last().serialNumber.toStdString()
        : m_devices.first().serialNumber.toStdString();
    m_client->send(seal(c));
    QCOMPARE(openReply(m_client->receive()).status, uint32_t(VORN_ERR_DEVICE_REJECTED));
    QVERIFY(!m_lab->device(m_target.serialNumber)->activated());
}

void TestLabWire::lateAndPacedAnswers()
{
    // Only lower bounds on time: a loaded machine makes things later, never sooner.
    auto answerTimes = [this](QByteArray *lastSerial) {
        QElapsedTimer timer;
        timer.start();
        m_client->send(vornwire::encodeInquiry({1, 0}));
        QList<qint64> arrivals;
        for (int i = 0; i < 3; ++i) {
            const vornwire::Bytes bytes = m_client->receive();
            if (bytes.empty())
                break;
            arrivals << timer.elapsed();
            *lastSerial = QByteArray(reinterpret_cast<const char *>(bytes.data()) + 20 + 40 + 12);
        }
        return arrivals;
    };
    QByteArray lastSerial;
    m_lab->setFailure(m_target.serialNumber, FailureMode{0, 400, false});
    QList<qint64> arrivals = answerTimes(&lastSerial);
    QCOMPARE(arrivals.size(), 3);
    QCOMPARE(lastSerial, m_target.serialNumber);
    QVERIFY2(arrivals.last() >= 400, qPrintable(QString::number(arrivals.last())));

    // Three answers at 20 per second: the third leaves no sooner than 100 ms after the first.
    m_client.reset();
    m_lab = std::make_unique<Lab>();
    m_lab->setAnswerRate(20);
    QVERIFY(m_lab->start(m_devices));
    m_client = std::make_unique<WireClient>(m_lab->port());
    arrivals = answerTimes(&lastSerial);
    QCOMPARE(arrivals.size(), 3);
    QVERIFY2(arrivals.last() >= 100, qPrintable(QString::number(arrivals.last())));
}

void TestLabWire::answerSpread_data()
{
    QTest::addColumn<int>("spreadMs");
    QTest::addColumn<bool>("ignoreWindow");
    QTest::addColumn<bool>("inHostingOrder");
    QTest::addColumn<int>("lastNoSoonerMs");
    QTest::newRow("window 0: at once") << 0 << false << true << 0;
    QTest::newRow("window 600 ms") << 600 << false << false << 400;
    QTest::newRow("window 600 ms, ignored: at once") << 600 << true << true << 0;
}

void TestLabWire::answerSpread()
{
    // Answers at once leave in the order the lab hosts its devices; spread ones at random moments
    // (40 of them in hosting order by chance: 1 in 40!). The last of 40 moments drawn within 600 ms
    // falls before 400 ms once in ten million; a loaded machine only makes answers later.
    QFETCH(int, spreadMs);
    QFETCH(bool, ignoreWindow);
    QFETCH(bool, inHostingOrder);
    QFETCH(int, lastNoSoonerMs);
    m_client.reset();
    m_lab = std::make_unique<Lab>();
    m_lab->setIgnoreSpreadWindow(ignoreWindow);
    QVERIFY(m_lab->start(generateDevices(40, 78)));
    m_client = std::make_unique<WireClient>(m_lab->port());
    QList<QByteArray> hosted;
    for (const VirtualDevice &d : m_lab->devices())
        hosted << d.serialNumber;

    QElapsedTimer timer;
    timer.start();
    vornwire::Inquiry inquiry{5, 0};
    inquiry.spreadMs = uint16_t(spreadMs);
    m_client->send(vornwire::encodeInquiry(inquiry));
    QList<QByteArray> arrived;
    qint64 lastMs = 0;
    for (int i = 0; i < hosted.size(); ++i) {
        const vornwire::Bytes bytes = m_client->receive();
        vornwire::DeviceRecordMessage m;
        QCOMPARE(vornwire::decodeDeviceRecord(bytes.data(), bytes.size(), m), vornwire::Error::None);
        QCOMPARE(m.requestId, inquiry.requestId);
        arrived << QByteArray(reinterpret_cast<const char *>(m.record.data()) + 12);
        lastMs = timer.elapsed();
    }
    QCOMPARE(QSet<QByteArray>(arrived.begin(), arrived.end()).size(), hosted.size());
    QCOMPARE(arrived == hosted, inHostingOrder);
    QVERIFY2(lastMs >= lastNoSoonerMs, qPrintable(QString::number(lastMs)));
    QVERIFY(m_client->receive(200).empty());
}

QTEST_GUILESS_MAIN(TestLabWire)
#include "tst_labwire.moc"
