// The frame decoder and the login key exchange of the device network protocol, without sockets.
#include "DevNetWire.h"
#include "WordListAttack.h"

#include <QTest>

#include <algorithm>
#include <cstring>

namespace {

using namespace devnetwire;

LoginContext context(const std::string &user, const char *serial)
{
    LoginContext c;
    c.clientNonce = randomNonce();
    c.serverNonce = randomNonce();
    c.user = user;
    std::memcpy(c.serial.data(), serial, std::min(std::strlen(serial), c.serial.size()));
    return c;
}

// Everything a listener on the wire sees of one login, and what each side computed.
struct Capture {
    LoginContext context;
    Point clientShare{};
    Point deviceShare{};
    Confirmations device; // as the device computed them: it sends .device and checks .client
    Confirmations client; // as the client computed them
    bool ok = false;
};

Capture runLogin(const std::string &clientPassword, const LoginContext &clientContext,
                 const std::string &devicePassword, const LoginContext &deviceContext)
{
    Capture capture;
    capture.context = deviceContext;
    KeyShare client, device;
    if (!makeKeyShare(clientPassword, clientContext, client) || !makeKeyShare(devicePassword, deviceContext, device))
        return capture;
    capture.clientShare = client.share;
    capture.deviceShare = device.share;
    capture.ok = confirmations(client, device.share, client.share, device.share, clientContext, capture.client)
        && confirmations(device, client.share, client.share, device.share, deviceContext, capture.device);
    return capture;
}

} // namespace

class TestDevnetWire : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void decodeFrame_data();
    void decodeFrame();
    void keyExchange_data();
    void keyExchange();
    void captureGivesNoOfflineTest();
    void sharesCarryNoPasswordFingerprint();
    void worthlessSharesAreRefused_data();
    void worthlessSharesAreRefused();
};

void TestDevnetWire::initTestCase()
{
    QVERIFY(initialize());
}

void TestDevnetWire::decodeFrame_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("decoded");
    // The whole frame: 4 bytes of length, 1 of type, 3 of payload.
    QTest::newRow("empty") << 0 << false;
    QTest::newRow("one byte") << 1 << false;
    QTest::newRow("length only") << 4 << false;
    QTest::newRow("one byte short") << 7 << false;
    QTest::newRow("whole frame") << 8 << true;
    QTest::newRow("one byte more") << 9 << false;
}

void TestDevnetWire::decodeFrame()
{
    QFETCH(int, size);
    QFETCH(bool, decoded);
    // The short inputs sit at the start of a buffer that holds a whole frame, so a decoder that
    // reads past its input finds plausible bytes there: the verdict, not a crash, tells it.
    devnetwire::Bytes buffer = devnetwire::encodeFrame(devnetwire::Type::Config, {0x11, 0x22, 0x33});
    QCOMPARE(buffer.size(), size_t(8));
    buffer.push_back(0x44);
    devnetwire::Frame frame;
    frame.type = devnetwire::Type::Hello;
    QCOMPARE(devnetwire::decodeFrame(buffer.data(), size_t(size), frame), decoded);
    if (decoded) {
        QCOMPARE(frame.type, devnetwire::Type::Config);
        QCOMPARE(frame.payload, devnetwire::Bytes({0x11, 0x22, 0x33}));
    } else {
        QCOMPARE(frame.type, devnetwire::Type::Hello);
        QVERIFY(frame.payload.empty());
    }
}

void TestDevnetWire::keyExchange_data()
{
    QTest::addColumn<QByteArray>("devicePassword");
    QTest::addColumn<QByteArray>("deviceUser");
    QTest::addColumn<QByteArray>("deviceSerial");
    QTest::addColumn<bool>("otherNonces");
    QTest::addColumn<bool>("agree");
    // The client always logs in as admin with Vorn2026! to the device DS-1.
    QTest::newRow("same password") << QByteArray("Vorn2026!") << QByteArray("admin") << QByteArray("DS-1") << false << true;
    QTest::newRow("wrong password") << QByteArray("Vorn2026?") << QByteArray("admin") << QByteArray("DS-1") << false << false;
    QTest::newRow("other device") << QByteArray("Vorn2026!") << QByteArray("admin") << QByteArray("DS-2") << false << false;
    QTest::newRow("other user name") << QByteArray("Vorn2026!") << QByteArray("admin2") << QByteArray("DS-1") << false << false;
    QTest::newRow("other session") << QByteArray("Vorn2026!") << QByteArray("admin") << QByteArray("DS-1") << true << false;
}

// Both sides reach the same confirmations only with the same password, in the same session with
// the same device: a confirmation relayed from a session with another device does not verify.
void TestDevnetWire::keyExchange()
{
    QFETCH(QByteArray, devicePassword);
    QFETCH(QByteArray, deviceUser);
    QFETCH(QByteArray, deviceSerial);
    QFETCH(bool, otherNonces);
    QFETCH(bool, agree);
    const LoginContext client = context("admin", "DS-1");
    LoginContext device = client;
    device.user = deviceUser.toStdString();
    device.serial = context("", deviceSerial.constData()).serial;
    if (otherNonces)
        device.serverNonce = randomNonce();
    const Capture capture = runLogin("Vorn2026!", client, devicePassword.toStdString(), device);
    QVERIFY(capture.ok);
    QCOMPARE(equalMacs(capture.client.device, capture.device.device), agree);
    QCOMPARE(equalMacs(capture.client.client, capture.device.client), agree);
    QVERIFY(!equalMacs(capture.device.device, capture.device.client));
}

// The word-list attack on a recorded login: for each word, check it against what was captured in
// every way the capture allows, the former proof and a run of the exchange with the word. No word
// passes, the right one included: telling it apart would take one side's secret scalar.
void TestDevnetWire::captureGivesNoOfflineTest()
{
    const std::string password = "Secret#42";
    const LoginContext c = context("admin", "DS-2CD2043G0-I20161012AAWR123456789");
    const Capture capture = runLogin(password, c, password, c);
    QVERIFY(capture.ok);
    QVERIFY(equalMacs(capture.client.device, capture.device.device));
    const std::vector<Mac> seen = {capture.clientShare, capture.deviceShare, capture.device.device,
                                   capture.device.client};
    for (const std::string &word : devnettest::wordList()) {
        const Mac former = devnettest::formerProof(word, c);
        // Plays the device towards the captured client share, and the client towards the
        // captured device share, with the word as password.
        KeyShare guess;
        QVERIFY(makeKeyShare(word, c, guess));
        Confirmations asDevice, asClient;
        QVERIFY(confirmations(guess, capture.clientShare, capture.clientShare, capture.deviceShare, c, asDevice));
        QVERIFY(confirmations(guess, capture.deviceShare, capture.clientShare, capture.deviceShare, c, asClient));
        for (const Mac &value : seen) {
            QVERIFY2(!equalMacs(value, former), word.c_str());
            QVERIFY2(!equalMacs(value, guess.share), word.c_str());
            for (const Confirmations *derived : {&asDevice, &asClient}) {
                QVERIFY2(!equalMacs(value, derived->device), word.c_str());
                QVERIFY2(!equalMacs(value, derived->client), word.c_str());
            }
        }
    }
}

// A share is a fresh random element: logins with the same password never repeat one, and a share
// made with one password looks like any other (a valid element, nothing in common with the
// password's generator that a listener could compare).
void TestDevnetWire::sharesCarryNoPasswordFingerprint()
{
    const LoginContext c = context("admin", "DS-1");
    KeyShare first, again, other;
    QVERIFY(makeKeyShare("Vorn2026!", c, first));
    QVERIFY(makeKeyShare("Vorn2026!", c, again));
    QVERIFY(makeKeyShare("Other2026!", c, other));
    for (const KeyShare *share : {&first, &again, &other})
        QVERIFY(isValidShare(share->share));
    QVERIFY(first.share != again.share);
    QVERIFY(first.share != other.share);
    QVERIFY(first.secret != again.secret);
}

void TestDevnetWire::worthlessSharesAreRefused_data()
{
    QTest::addColumn<QByteArray>("share");
    QTest::addColumn<bool>("accepted");
    // The neutral element: raised to any secret it stays itself, so anyone could compute the key.
    QTest::newRow("neutral element") << QByteArray(32, '\0') << false;
    QTest::newRow("not an element") << QByteArray(32, '\xff') << false;
    QTest::newRow("too large an encoding") << QByteArray::fromHex("edffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f") << false;
    const Point random = decoyShare();
    QTest::newRow("a random element") << QByteArray(reinterpret_cast<const char *>(random.data()), 32) << true;
}

void TestDevnetWire::worthlessSharesAreRefused()
{
    QFETCH(QByteArray, share);
    QFETCH(bool, accepted);
    Point peer;
    std::memcpy(peer.data(), share.constData(), peer.size());
    const LoginContext c = context("admin", "DS-1");
    KeyShare own;
    QVERIFY(makeKeyShare("Vorn2026!", c, own));
    Confirmations out;
    QCOMPARE(isValidShare(peer), accepted);
    QCOMPARE(confirmations(own, peer, own.share, peer, c, out), accepted);
}

QTEST_APPLESS_MAIN(TestDevnetWire)
#include "tst_devnetwire.moc"
