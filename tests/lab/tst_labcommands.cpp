// Device commands end to end: the discovery library's calls change the lab's devices for real.
#include "DeviceJson.h"
#include "DeviceRecord.h"
#include "Lab.h"
#include "Maker.h"
#include "LabTestSupport.h"
#include "VornSDK.h"

#include <QElapsedTimer>
#include <QtTest>

#include <cstring>

using namespace vornlab;
using namespace labtest;

namespace {

// Devices of the sample fixture.
const QByteArray kNewSerial = "VC2120FI20240312CCWR100000002";
// The fixture's activated device: its MAC addresses it in network-parameter calls, and
// kSecurityCode returns it to new in resetDefaultPassword.
const QByteArray kActiveSerial = "VC2120FI20240312CCWR100000001";
const QByteArray kActiveMac = "02-56-4f-10-00-01";
const QByteArray kSecurityCode = "K7PQ2M9XW4RT8ZCV";
const QByteArray kCloudSerial = "VC2346G2IS20230611CCWR100000003";
const QByteArray kWifiSerial = "VC2D41WD20250102CCWR100000006";
const QByteArray kWifiMac = "02-56-4f-10-00-06";
const QByteArray kRecorderSerial = "VR7608NIK220220909CCWR100000008";
// The administrator password the tests use for the fixture's activated devices, behind the active,
// cloud, Wi-Fi and recorder serials alike.
const QByteArray kPassword = "Lab2024ok";

// Copies text over the bytes starting at offset and adds no terminator; the zero bytes each buffer
// starts with end the field.
void put(QByteArray &b, int offset, const QByteArray &text)
{
    b.replace(offset, text.size(), text);
}

// Writes v little-endian, byte i holding bits 8i to 8i+7, so 152 becomes 98 00 00 00.
void putU32(QByteArray &b, int offset, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[offset + i] = char(v >> (8 * i));
}

// Dotted addresses go in as text in 16-byte slots at 0, 16 and 32, and the port goes little-endian
// at 304 (8100 = 0x1FA4 gives A4 then 1F); the values at 308 and 312 are the same for every
// caller.
QByteArray netParam(const QByteArray &ip, const QByteArray &mask, const QByteArray &gateway, uint16_t port)
{
    QByteArray p(VORN_NET_PARAM_SIZE, '\0');
    put(p, 0, ip);
    put(p, 16, mask);
    put(p, 32, gateway);
    p[304] = char(port & 0xff);
    p[305] = char(port >> 8);
    p[308] = char(80);
    putU32(p, 312, 8443);
    return p;
}

// The record opens with its own length, 152, then carries the on flag at byte 4 and the password
// from byte 8.
QByteArray cloudEnable(bool on, const QByteArray &password)
{
    QByteArray r(152, '\0');
    putU32(r, 0, 152);
    r[4] = on ? 1 : 0;
    put(r, 8, password);
    return r;
}

// Length 160 first, then the code at 4 and the password at 16, so a code may take at most 12 bytes
// before it runs into the password.
QByteArray cloudCode(const QByteArray &code, const QByteArray &password)
{
    QByteArray r(160, '\0');
    putU32(r, 0, 160);
    put(r, 4, code);
    put(r, 16, password);
    return r;
}

// Kind 1 puts value at byte 1 and any other kind at byte 2; the rows use kind 1 for the region and
// kind 2 for the enhancement switch.
QByteArray wifiOption(uint8_t kind, uint8_t value, const QByteArray &password)
{
    QByteArray r(148, '\0');
    r[0] = char(kind);
    r[kind == 1 ? 1 : 2] = char(value);
    put(r, 4, password);
    return r;
}

// Unlike the cloud records, this one has no length prefix: the administrator password is at 0 and
// the new channel password at 16.
QByteArray channelPassword(const QByteArray &admin, const QByteArray &channel)
{
    QByteArray r(160, '\0');
    put(r, 0, admin);
    put(r, 16, channel);
    return r;
}

// Resets out to 128 zero bytes before each call, so a value read from it afterwards, such as the
// attempts left in byte 0, was written by this call; in is taken by value so that a non-const
// pointer can be passed.
int setConfig(const QByteArray &serial, uint32_t command, QByteArray in, QByteArray &out)
{
    out = QByteArray(128, '\0');
    return VORN_SetDeviceConfig(serial.constData(), command, in.data(), uint32_t(in.size()), out.data(),
                                uint32_t(out.size()));
}

} // namespace

// Each test gets a lab freshly started from the fixture in init, so activations, lockouts and
// password changes made by one test never reach the next.
class TestLabCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void activationChangesTheDevice();
    void activationRefused_data();
    void activationRefused();
    void networkParametersChangeTheDevice();
    void wrongPasswordsCountDownThenLock();
    void silentDeviceTimesOut();
    void lateReplyDoesNotRunTheCommandTwice();
    void withheldCommandNeverRuns_data();
    void withheldCommandNeverRuns();
    void configurationCommands_data();
    void configurationCommands();
    void resetDefaultPassword();
    void wifiNetwork();
    void passwordRecovery_data();
    void passwordRecovery();
    void noSecretTravelsInClear();

private:
    void discover(quint16 port);

    std::unique_ptr<Lab> m_lab;
    std::unique_ptr<DiscoverySession> m_session;
};

// The lab is started with port argument 0, and the tests read the port back from m_lab->port()
// instead of assuming one.
void TestLabCommands::init()
{
    QVector<VirtualDevice> devices;
    QString error;
    QVERIFY2(loadDevices(QStringLiteral(VORN_LAB_FIXTURE), devices, &error), qPrintable(error));
    m_lab = std::make_unique<Lab>();
    QVERIFY2(m_lab->start(devices, 0, &error), qPrintable(error));
}

void TestLabCommands::cleanup()
{
    // Drops the session before the lab, the reverse of the order they were created in.
    m_session.reset();
    m_lab.reset();
}

// Waits for twelve records, so every later lookup by serial finds its device and any EventChanged
// counted afterwards comes from the command under test, not from discovery.
void TestLabCommands::discover(quint16 port)
{
    m_session = std::make_unique<DiscoverySession>(port);
    QVERIFY(m_session->started());
    VORN_SendInquiry();
    QTRY_COMPARE(m_session->records().count(), 12);
}

// Checks both sides: the lab's own copy holds the new password, and the change record the library
// receives has byte 459 at 0; after a reset to new, the same byte reads 1.
void TestLabCommands::activationChangesTheDevice()
{
    discover(m_lab->port());
    QCOMPARE(VORN_ActivateDevice(kNewSerial.constData(), "Fresh2024x"), 1);
    QCOMPARE(m_lab->device(kNewSerial)->adminPassword, QByteArray("Fresh2024x"));
    QTRY_COMPARE(m_session->records().of(kNewSerial, EventChanged).size(), 1);
    QCOMPARE(int(m_session->records().of(kNewSerial, EventChanged).first().at(459)), 0);
}

// With refuseCode 0 the first two rows rely on the device's own checks (a weak password, a device
// already activated); the third forces a refusal of an otherwise valid activation.
void TestLabCommands::activationRefused_data()
{
    QTest::addColumn<QByteArray>("serial");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<uint>("refuseCode");
    QTest::addColumn<uint>("error");
    QTest::newRow("weak password") << kNewSerial << QByteArray("12345678") << 0u
                                   << uint(VORN_ERR_WEAK_PASSWORD);
    QTest::newRow("already activated") << kActiveSerial << QByteArray("Other2024x") << 0u
                                       << uint(VORN_ERR_ALREADY_ACTIVATED);
    QTest::newRow("device refuses everything") << kNewSerial << QByteArray("Fresh2024x")
                                               << uint(VORN_ERR_DEVICE_REJECTED)
                                               << uint(VORN_ERR_DEVICE_REJECTED);
}

void TestLabCommands::activationRefused()
{
    QFETCH(QByteArray, serial);
    QFETCH(QByteArray, password);
    QFETCH(uint, refuseCode);
    QFETCH(uint, error);
    discover(m_lab->port());
    FailureMode failure;
    failure.refuseCode = refuseCode;
    m_lab->setFailure(serial, failure);
    // Keeps the password from before the call, so a refused activation is shown to leave the
    // device exactly as it was.
    const QByteArray before = m_lab->device(serial)->adminPassword;
    QCOMPARE(VORN_ActivateDevice(serial.constData(), password.constData()), 0);
    QCOMPARE(VORN_GetLastError(), error);
    QCOMPARE(m_lab->device(serial)->adminPassword, before);
}

void TestLabCommands::networkParametersChangeTheDevice()
{
    discover(m_lab->port());
    QByteArray param = netParam("192.168.7.10", "255.255.0.0", "192.168.0.1", 8100);
    // Filled with 0x55 rather than zeros, so the final comparison proves the call wrote all 128
    // bytes of the answer as zero.
    QByteArray out(128, '\x55');
    QCOMPARE(VORN_ModifyDeviceNetParam_V40(kActiveMac.constData(), kPassword.constData(), param.constData(),
                                           out.data(), 128),
             1);
    // The command addresses the device by MAC, while the change is looked up by serial in the
    // session's records.
    QTRY_COMPARE(m_session->records().of(kActiveSerial, EventChanged).size(), 1);
    const QByteArray r = m_session->records().of(kActiveSerial, EventChanged).first();
    QCOMPARE(recordText(r, 80, 16), QByteArray("192.168.7.10"));
    QCOMPARE(recordText(r, 96, 16), QByteArray("255.255.0.0"));
    QCOMPARE(recordText(r, 324, 16), QByteArray("192.168.0.1"));
    // The port is read little-endian from bytes 116 and 117: A4 | 1F << 8 = 8100.
    QCOMPARE(int(uint8_t(r.at(116)) | uint8_t(r.at(117)) << 8), 8100);
    QCOMPARE(out, QByteArray(128, '\0'));
}

void TestLabCommands::wrongPasswordsCountDownThenLock()
{
    discover(m_lab->port());
    const QByteArray param = netParam("192.168.7.10", "255.255.255.0", "192.168.7.1", 8000);
    QByteArray out(128, '\0');
    // Clears out before each try, so byte 0 or 1 read afterwards was set by this attempt and not
    // by the one before it.
    auto modify = [&](const char *password) {
        out.fill('\0');
        return VORN_ModifyDeviceNetParam_V40(kActiveMac.constData(), password, param.constData(), out.data(),
                                             128);
    };
    // Each wrong password reports the tries left in byte 0: if the limit were 3, the loop would
    // see 2, then 1, and the third wrong try below would be the one that locks.
    for (int left = kMaxPasswordAttempts - 1; left > 0; --left) {
        QCOMPARE(modify("Wrong2024x"), 0);
        QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_WRONG_PASSWORD));
        QCOMPARE(int(uint8_t(out.at(0))), left);
    }
    // The try after the loop is the last one allowed, so kMaxPasswordAttempts wrong tries in a row
    // lock the device, and byte 1 then gives the lock time in minutes.
    QCOMPARE(modify("Wrong2024x"), 0);
    QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_DEVICE_LOCKED));
    QCOMPARE(int(uint8_t(out.at(1))), kLockMinutes);

    // While the device is locked, even the right password is refused, and byte 1 still reports
    // time left.
    QCOMPARE(modify(kPassword.constData()), 0);
    QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_DEVICE_LOCKED));
    QVERIFY(uint8_t(out.at(1)) > 0);

    // The product is formed in 64 bits and moves the lab's clock by the whole lock span, after
    // which the right password works again and the new address takes effect.
    m_lab->advanceClock(qint64(kLockMinutes) * 60000);
    QCOMPARE(modify(kPassword.constData()), 1);
    QCOMPARE(m_lab->device(kActiveSerial)->ipv4Address, QByteArray("192.168.7.10"));
}

void TestLabCommands::silentDeviceTimesOut()
{
    discover(m_lab->port());
    FailureMode failure;
    failure.silent = true;
    m_lab->setFailure(kNewSerial, failure);
    QElapsedTimer timer;
    timer.start();
    // The device never answers, so the call has to give up by itself; the time bound checks that
    // it stops in under eight seconds and leaves the device unactivated.
    QCOMPARE(VORN_ActivateDevice(kNewSerial.constData(), "Fresh2024x"), 0);
    QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_TIMEOUT));
    QVERIFY2(timer.elapsed() < 8000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(!m_lab->device(kNewSerial)->activated());
}

void TestLabCommands::lateReplyDoesNotRunTheCommandTwice()
{
    discover(m_lab->port());
    FailureMode failure;
    failure.delayMs = 1000; // several retransmissions arrive before the reply leaves
    m_lab->setFailure(kNewSerial, failure);
    QElapsedTimer timer;
    timer.start();
    // Executed twice, the second activation would fail with 2021.
    QCOMPARE(VORN_ActivateDevice(kNewSerial.constData(), "Fresh2024x"), 1);
    // At least a second has passed, so the success really came from the delayed reply.
    QVERIFY(timer.elapsed() >= 1000);
    // One execution, despite the repeated sends, means the device ran the activation once and
    // answered the copies without running them again.
    QCOMPARE(m_lab->stats().commands, quint64(1));
}

void TestLabCommands::withheldCommandNeverRuns_data()
{
    // Each row offsets the device's clock from the library's: none, an hour ahead or an hour
    // behind, so the refusal of a late command cannot depend on the two clocks agreeing.
    QTest::addColumn<qint64>("clockOffsetMs");
    QTest::newRow("clocks in step") << qint64(0);
    QTest::newRow("device clock an hour ahead") << qint64(3'600'000);
    QTest::newRow("device clock an hour behind") << qint64(-3'600'000);
}

// Someone on the way receives a command in the device's place and sends it on after the library
// gave up on it: it must not run then, whatever the device's clock says.
void TestLabCommands::withheldCommandNeverRuns()
{
    QFETCH(qint64, clockOffsetMs);
    QVERIFY(m_lab->setClockOffset(kNewSerial, clockOffsetMs));
    QVERIFY(m_lab->restartDevice(kNewSerial)); // it came up with its clock so
    // All traffic between the library and the lab passes through the relay, which can hold
    // commands back and keeps every datagram it carries.
    UdpRelay relay(m_lab->port());
    discover(relay.port());
    // Refused, so it changes nothing; the library learns the device's clock on the way.
    QCOMPARE(VORN_ActivateDevice(kNewSerial.constData(), "12"), 0);
    QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_WEAK_PASSWORD));

    // From here the relay keeps commands instead of forwarding them, so the activation reaches no
    // device and ends in a timeout.
    relay.setHoldingCommands(true);
    QElapsedTimer sinceSealed;
    sinceSealed.start();
    QCOMPARE(VORN_ActivateDevice(kNewSerial.constData(), "Fresh2024x"), 0);
    QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_TIMEOUT));
    // Held datagrams prove the library did send the command, which is now in the relay's hands.
    QVERIFY(relay.heldCount() > 0);
    const quint64 ran = m_lab->stats().commands;
    // Counts the relayed datagrams whose byte 5 is 5; the size check keeps at(5) in range.
    const auto replies = [&relay] {
        int n = 0;
        for (const QByteArray &d : relay.datagrams())
            n += d.size() > 5 && d.at(5) == 5;
        return n;
    };
    const int repliesBefore = replies();
    // Waits until six seconds after the sealed call began, well after the library gave up; qMax
    // makes the wait 0 if that time has already passed.
    QTest::qWait(int(qMax<qint64>(0, 6000 - sinceSealed.elapsed())));
    // Holding is turned off before the release, so the released commands and the device's answers
    // pass straight through.
    relay.setHoldingCommands(false);
    relay.releaseHeld();
    QTRY_VERIFY(replies() > repliesBefore); // the device has judged them
    // The device answered the released commands but ran none of them: the command count and the
    // activation state are unchanged.
    QCOMPARE(m_lab->stats().commands, ran);
    QVERIFY(!m_lab->device(kNewSerial)->activated());

    // Sent at once, the same call runs.
    QCOMPARE(VORN_ActivateDevice(kNewSerial.constData(), "Fresh2024x"), 1);
    QVERIFY(m_lab->device(kNewSerial)->activated());
}

// Each row gives a device, the command numbers to send in order with a record for each, the final
// error expected (0 for success), and the device field with the value it must end with; the cloud
// rows show that command 8 succeeds only after command 9 has set a code.
void TestLabCommands::configurationCommands_data()
{
    QTest::addColumn<QByteArray>("serial");
    QTest::addColumn<QList<int>>("commands");
    QTest::addColumn<QByteArrayList>("records");
    QTest::addColumn<uint>("error");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("value");

    QTest::newRow("cloud on after its code")
        << kCloudSerial << QList<int>{9, 8}
        << QByteArrayList{cloudCode("Code2024", kPassword), cloudEnable(true, kPassword)} << 0u
        << "cloudStatus" << QByteArray("1");
    QTest::newRow("cloud on without a code")
        << kCloudSerial << QList<int>{8} << QByteArrayList{cloudEnable(true, kPassword)}
        << uint(VORN_ERR_INVALID_VERIFY_CODE) << "cloudStatus" << QByteArray("2");
    QTest::newRow("cloud with a wrong password")
        << kCloudSerial << QList<int>{8} << QByteArrayList{cloudEnable(false, "Wrong2024x")}
        << uint(VORN_ERR_WRONG_PASSWORD) << "cloudStatus" << QByteArray("2");
    QTest::newRow("wifi region") << kWifiSerial << QList<int>{15}
                                 << QByteArrayList{wifiOption(1, 4, kPassword)} << 0u << "wifiRegion"
                                 << QByteArray("4");
    QTest::newRow("wifi enhancement off") << kWifiSerial << QList<int>{15}
                                          << QByteArrayList{wifiOption(2, 0, kPassword)} << 0u
                                          << "wifiEnhancement" << QByteArray("0");
    QTest::newRow("channel default password")
        << kRecorderSerial << QList<int>{16} << QByteArrayList{channelPassword(kPassword, "NewChan2024")} << 0u
        << "channelDefaultPassword" << QByteArray("NewChan2024");
}

void TestLabCommands::configurationCommands()
{
    QFETCH(QByteArray, serial);
    QFETCH(QList<int>, commands);
    QFETCH(QByteArrayList, records);
    QFETCH(uint, error);
    QFETCH(QString, field);
    QFETCH(QByteArray, value);
    discover(m_lab->port());
    QByteArray out;
    int result = 1;
    // Stops at the first failure, so commands after a failed one are never sent and the last error
    // comes from the one that failed.
    for (int i = 0; i < commands.size() && result == 1; ++i)
        result = setConfig(serial, uint32_t(commands.at(i)), records.at(i), out);
    QCOMPARE(result, error == 0 ? 1 : 0);
    QCOMPARE(VORN_GetLastError(), uint32_t(error));
    // A first wrong password leaves one try fewer than the maximum, and the answer reports that
    // count in byte 0.
    if (error == VORN_ERR_WRONG_PASSWORD)
        QCOMPARE(int(out.at(0)), kMaxPasswordAttempts - 1);

    // The field name chooses which member to compare; any name not listed falls through to
    // channelDefaultPassword.
    const VirtualDevice d = *m_lab->device(serial);
    const QByteArray actual = field == "cloudStatus"       ? QByteArray::number(d.cloudStatus)
        : field == "wifiRegion"                             ? QByteArray::number(d.wifiRegion)
        : field == "wifiEnhancement"                        ? QByteArray::number(d.wifiEnhancement)
                                                            : d.channelDefaultPassword;
    QCOMPARE(actual, value);
    // What the record shows reaches the library as a change.
    if (error == 0 && field != "channelDefaultPassword") {
        QTRY_COMPARE(m_session->records().of(serial, EventChanged).size(), 1);
        // The whole received record, once withoutLibraryMarks has been applied, must equal the
        // lab's own record, not just the field that changed.
        QCOMPARE(withoutLibraryMarks(m_session->records().of(serial, EventChanged).first()), m_lab->record(serial, EventChanged));
    }
}

void TestLabCommands::resetDefaultPassword()
{
    discover(m_lab->port());
    QCOMPARE(VORN_ResetDefaultPasswd(kActiveSerial.constData(), "NOTTHECODE"), 0);
    QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_WRONG_PASSWORD));
    // The answer tells how many codes the device still takes before it locks.
    char answer[128];
    // Filled with 0x7f, so the 5 and 0 read below are values the call wrote.
    std::memset(answer, 0x7f, sizeof answer);
    QCOMPARE(VORN_ResetDefaultPasswd_V40(kActiveSerial.constData(), "NOTTHECODE", answer, sizeof answer), 0);
    QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_WRONG_PASSWORD));
    // After two wrong codes the answer reads 5 in byte 0 and 0 in byte 1, and the device stays
    // activated.
    QCOMPARE(int(answer[0]), 5);
    QCOMPARE(int(answer[1]), 0);
    QVERIFY(m_lab->device(kActiveSerial)->activated());
    // The right security code returns the device to new, and the change record then shows 1 in
    // byte 459.
    QCOMPARE(VORN_ResetDefaultPasswd(kActiveSerial.constData(), kSecurityCode.constData()), 1);
    QVERIFY(!m_lab->device(kActiveSerial)->activated());
    QTRY_COMPARE(m_session->records().of(kActiveSerial, EventChanged).size(), 1);
    QCOMPARE(int(m_session->records().of(kActiveSerial, EventChanged).first().at(459)), 1);
    // Back to new: it can be activated again.
    QCOMPARE(VORN_ActivateDevice(kActiveSerial.constData(), "Again2024x"), 1);
}

void TestLabCommands::wifiNetwork()
{
    discover(m_lab->port());
    // Activated: not without its administrator password, and a wrong one counts.
    QCOMPARE(VORN_WifiParamCfg(kWifiMac.constData(), "site-net", "sitepass99"), 0);
    // The call without a password is rejected by the activated Wi-Fi device, and failedAttempts
    // below shows that only the wrong password counted.
    QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_DEVICE_REJECTED));
    QCOMPARE(VORN_WifiParamCfg_V40(kWifiMac.constData(), "site-net", "sitepass99", "Wrong2024x"), 0);
    QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_WRONG_PASSWORD));
    QCOMPARE(m_lab->device(kWifiSerial)->failedAttempts, 1);
    QVERIFY(m_lab->device(kWifiSerial)->wifiNetworkName != "site-net");
    QCOMPARE(VORN_WifiParamCfg_V40(kWifiMac.constData(), "site-net", "sitepass99", kPassword.constData()), 1);
    QCOMPARE(m_lab->device(kWifiSerial)->wifiNetworkName, QByteArray("site-net"));
    // Checking with the stored passphrase succeeds; checking with another fails as a wrong
    // password.
    QCOMPARE(VORN_WifiParamCheck(kWifiMac.constData(), "site-net", "sitepass99"), 1);
    QCOMPARE(VORN_WifiParamCheck(kWifiMac.constData(), "site-net", "otherpass1"), 0);
    QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_WRONG_PASSWORD));
    // The fixture's other activated device rejects the same passwordless call.
    QCOMPARE(VORN_WifiParamCfg(kActiveMac.constData(), "site-net", "sitepass99"), 0);
    QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_DEVICE_REJECTED));
}

// The number in each row selects which branch of passwordRecovery builds the proof of ownership.
void TestLabCommands::passwordRecovery_data()
{
    QTest::addColumn<int>("method");
    QTest::newRow("exported GUID") << 4;
    QTest::newRow("security answers") << 5;
    QTest::newRow("key from the maker") << 3;
    QTest::newRow("e-mail code from the maker") << 6;
}

void TestLabCommands::passwordRecovery()
{
    QFETCH(int, method);
    discover(m_lab->port());
    // The request opens with its length, 14256, then the method at byte 4 and the new password at
    // byte 8; each branch adds its proof at a fixed offset.
    QByteArray request(14256, '\0');
    putU32(request, 0, 14256);
    request[4] = char(method);
    put(request, 8, "Recovered24");
    if (method == 4) {
        QByteArray in(144, '\0');
        put(in, 0, kPassword);
        QByteArray out(388, '\0');
        putU32(out, 0, 388);
        // Config 5, read with the administrator password, returns 128 bytes from byte 4 that go
        // into the request at 540.
        QCOMPARE(VORN_GetDeviceConfig(kActiveSerial.constData(), 5, in.constData(), 144, out.data(), 388), 1);
        put(request, 540, out.mid(4, 128));
    } else if (method == 3) {
        QByteArray out(388, '\0');
        QCOMPARE(VORN_GetDeviceConfig(kActiveSerial.constData(), 2, nullptr, 0, out.data(), 388), 1);
        // Config 2 gives a length in bytes 0 and 1 and the data from byte 4; Maker::keyFor turns
        // that data into the key placed at 24.
        const QByteArray key = Maker::keyFor(out.mid(4, int(uint8_t(out.at(0)) | uint8_t(out.at(1)) << 8)));
        QVERIFY(!key.isEmpty());
        put(request, 24, key);
    } else if (method == 6) {
        QByteArray out(652, '\0');
        QCOMPARE(VORN_GetDeviceConfig(kActiveSerial.constData(), 21, nullptr, 0, out.data(), 652), 1);
        // Config 21 gives text at byte 12 that Maker::emailCodeFor turns into the code placed at
        // 24.
        const QByteArray code = Maker::emailCodeFor(recordText(out, 12, 256));
        QVERIFY(!code.isEmpty());
        put(request, 24, code);
    } else {
        const QList<QPair<int, QByteArray>> answers{{3, "pluto"}, {9, "granite"}, {12, "1999"}};
        QByteArray record(13076, '\0');
        putU32(record, 0, 13076);
        for (const auto &a : answers) {
            // Each question q has a 392-byte entry: in the stored record at 8 + 392q (q = 3 gives
            // 1184), and in the request at 676 + 392q (q = 3 gives 1852); both get the number, the
            // answer at +4 and a flag byte at +260.
            const int entry = 8 + 392 * a.first;
            putU32(record, entry, uint32_t(a.first));
            put(record, entry + 4, a.second);
            record[entry + 260] = 1;
            const int answer = 676 + 392 * a.first;
            putU32(request, answer, uint32_t(a.first));
            put(request, answer + 4, a.second);
            request[answer + 260] = 1;
        }
        // The administrator password at 12548 authorises storing the questions.
        put(record, 12548, kPassword);
        QByteArray out(256, '\0');
        QCOMPARE(VORN_SetDeviceConfig(kActiveSerial.constData(), 7, record.constData(), 13076, out.data(), 256), 1);
        QByteArray questions(13076, '\0');
        putU32(questions, 0, 13076);
        QCOMPARE(VORN_GetDeviceConfig(kActiveSerial.constData(), 6, nullptr, 0, questions.data(), 13076), 1);
        // The flag bytes of the first three entries read back must add up to 3, one for each
        // answer stored.
        QCOMPARE(int(questions.at(8 + 260)) + int(questions.at(8 + 392 + 260)) + int(questions.at(8 + 784 + 260)), 3);
    }
    QByteArray response(256, '\0');
    QCOMPARE(VORN_ResetPasswd_V40(kActiveSerial.constData(), request.constData(), response.data()), 1);
    QCOMPARE(m_lab->device(kActiveSerial)->adminPassword, QByteArray("Recovered24"));
    // The old password is gone, the new one works.
    QByteArray param = netParam("192.168.7.11", "255.255.255.0", "192.168.7.1", 8000);
    QByteArray out(128, '\0');
    // After recovery the old password is refused and the new one is accepted.
    QCOMPARE(VORN_ModifyDeviceNetParam_V40(kActiveMac.constData(), kPassword.constData(), param.constData(),
                                           out.data(), 128), 0);
    QCOMPARE(VORN_ModifyDeviceNetParam_V40(kActiveMac.constData(), "Recovered24", param.constData(), out.data(),
                                           128), 1);
}

void TestLabCommands::noSecretTravelsInClear()
{
    // Discovery and every command go through the relay, so it captures each datagram this test
    // causes.
    UdpRelay relay(m_lab->port());
    discover(relay.port());
    const QByteArray activation = "Act#Secret71";
    const QByteArray admin = kPassword;
    const QByteArray verifyCode = "Vcode7731";
    const QByteArray passphrase = "Wifi#Pass993";
    const QByteArray wrong = "Wrong#Pass55";

    QCOMPARE(VORN_ActivateDevice(kNewSerial.constData(), activation.constData()), 1);
    QByteArray param = netParam("192.168.9.9", "255.255.255.0", "192.168.9.1", 8000);
    QByteArray out(128, '\0');
    // A wrong password is sent as well, so a rejected secret is checked along with accepted ones.
    QCOMPARE(VORN_ModifyDeviceNetParam_V40(kActiveMac.constData(), wrong.constData(), param.constData(),
                                           out.data(), 128),
             0);
    QCOMPARE(VORN_ModifyDeviceNetParam_V40(kActiveMac.constData(), admin.constData(), param.constData(),
                                           out.data(), 128),
             1);
    QCOMPARE(setConfig(kCloudSerial, 9, cloudCode(verifyCode, admin), out), 1);
    QCOMPARE(VORN_WifiParamCfg_V40(kWifiMac.constData(), "site-net", passphrase.constData(), admin.constData()), 1);
    // Six calls carry secrets, one per line above, so the relay must have seen at least six
    // datagrams with byte 5 equal to 4.
    QCOMPARE(VORN_ResetDefaultPasswd(kActiveSerial.constData(), kSecurityCode.constData()), 1);

    const QList<QByteArray> captured = relay.datagrams();
    int commands = 0;
    for (const QByteArray &d : captured) {
        if (d.size() > 5 && d.at(5) == 4)
            ++commands;
        // Each secret must be absent, as a plain byte sequence, from every captured datagram.
        for (const QByteArray &secret : {activation, admin, verifyCode, passphrase, wrong, kSecurityCode})
            QVERIFY2(!d.contains(secret), secret.constData());
    }
    QVERIFY(commands >= 6);
}

QTEST_GUILESS_MAIN(TestLabCommands)
#include "tst_labcommands.moc"
