// What a simulated device does with each request: the rules the tool's failure paths rely on.
#include "DeviceCommands.h"
#include "Maker.h"
#include "VirtualDevice.h"
#include "VornSDK.h"

#include <QtTest>

using namespace vornlab;

namespace {

// A fixed clock in milliseconds, passed as now to every command, so lock deadlines are
// reproducible; kNow + 60000 is one minute later.
constexpr qint64 kNow = 1'800'000'000'000;

// Builds an activated device: a non-empty adminPassword is what makes it active, and tests clear
// it to get a new device. securityCode is what resetDefaultPassword accepts, and cloudStatus
// starts at 2, the value the cloud tests expect to stay until a verify code is set.
VirtualDevice activeDevice()
{
    VirtualDevice d;
    d.serialNumber = "VC2120FI20240101CCWR000000001";
    d.mac = "02-56-4f-00-00-01";
    d.ipv4Address = "192.168.1.64";
    d.ipv4SubnetMask = "255.255.255.0";
    d.ipv4Gateway = "192.168.1.1";
    d.adminPassword = "Good1234";
    d.securityCode = "SECURITYCODE0001";
    d.capabilityFlags = 0x07;
    d.cloudSupport = 1;
    d.cloudStatus = 2;
    d.verifyCodeRequired = 1;
    d.wifiRegionFlags = 0x11; // Default, Europe
    d.capabilityFlags2 = 0x80;
    d.capabilityFlags3 = 0x05;
    return d;
}

// Overwrites bytes in place; while offset plus text length fits, the buffer keeps its size, and
// the zeros after the text end it, but text that fills its whole field has no terminator.
void put(QByteArray &b, int offset, const QByteArray &text)
{
    b.replace(offset, text.size(), text);
}

// Stores v little-endian, one byte at a time: 8443 (0x20FB) becomes FB 20 00 00.
void putU32(QByteArray &b, int offset, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[offset + i] = char(v >> (8 * i));
}

// Builds a network parameter record with three 16-byte address fields from offset 0, the port as
// two little-endian bytes at 304 and 305, the DHCP flag at 307, and fixed values at 308 and 312
// shared by every row. For example, port 8001 (0x1F41) gives 0x41 at 304 and 0x1F at 305.
QByteArray netParam(const QByteArray &ip, const QByteArray &mask, const QByteArray &gw,
                    uint16_t port = 8000, uint8_t dhcp = 0)
{
    QByteArray p(DeviceCommands::kNetParamSize, '\0');
    put(p, 0, ip);
    put(p, 16, mask);
    put(p, 32, gw);
    p[304] = char(port & 0xff);
    p[305] = char(port >> 8);
    p[307] = char(dhcp);
    p[308] = char(80);
    putU32(p, 312, 8443);
    return p;
}

QByteArray cloudEnable(uint8_t enable, const QByteArray &password)
{
    // The first four bytes repeat the record size; shortRecordRefusedBeforeReading overwrites them
    // to show that a size mismatch is refused.
    QByteArray r(DeviceCommands::kCloudEnableSize, '\0');
    putU32(r, 0, DeviceCommands::kCloudEnableSize);
    r[4] = char(enable);
    put(r, 8, password);
    return r;
}

QByteArray cloudCode(const QByteArray &code, const QByteArray &password)
{
    QByteArray r(DeviceCommands::kCloudVerifyCodeSize, '\0');
    putU32(r, 0, DeviceCommands::kCloudVerifyCodeSize);
    put(r, 4, code);
    put(r, 16, password);
    return r;
}

// Kind 1 puts the value in byte 1 and any other kind in byte 2, so a record of an unknown kind
// still carries a value; the password sits at offset 4.
QByteArray wifiOption(uint8_t kind, uint8_t value, const QByteArray &password)
{
    QByteArray r(DeviceCommands::kWifiOptionSize, '\0');
    r[0] = char(kind);
    r[kind == 1 ? 1 : 2] = char(value);
    put(r, 4, password);
    return r;
}

// Lays out 392-byte question entries from offset 8, each with the id, the answer at +4 and a set
// flag of 1 at +260. With slotById an entry sits in the slot numbered by its id, so id 7 lands at
// 8 + 392 * 7 = 2752; otherwise entries fill slots 0, 1, 2 in order, which is how one id can
// appear twice.
QByteArray questionRecord(const QList<QPair<int, QByteArray>> &entries, const QByteArray &password,
                          bool slotById = true)
{
    QByteArray r(DeviceCommands::kQuestionRecordSize, '\0');
    putU32(r, 0, DeviceCommands::kQuestionRecordSize);
    int slot = 0;
    for (const auto &e : entries) {
        const int entry = 8 + 392 * (slotById ? e.first : slot++);
        putU32(r, entry, uint32_t(e.first));
        put(r, entry + 4, e.second);
        r[entry + 260] = 1;
    }
    put(r, DeviceCommands::kQuestionPasswordOffset, password);
    return r;
}

QByteArray resetRequest(uint8_t method, const QByteArray &newPassword)
{
    // Holds the size, the method at byte 4 and the new password at 8; each test adds its proof at
    // offset 24 or 540.
    QByteArray r(DeviceCommands::kResetRequestSize, '\0');
    putU32(r, 0, DeviceCommands::kResetRequestSize);
    r[4] = char(method);
    put(r, 8, newPassword);
    return r;
}

void putAnswer(QByteArray &request, int id, const QByteArray &answer)
{
    // Uses the same 392-byte entry layout as questionRecord, but starts at kAnswerEntries and
    // always places an answer in the slot of its id.
    const int entry = DeviceCommands::kAnswerEntries + 392 * id;
    putU32(request, entry, uint32_t(id));
    put(request, entry + 4, answer);
    request[entry + 260] = 1;
}

QByteArray channelPassword(const QByteArray &admin, const QByteArray &channel)
{
    QByteArray r(DeviceCommands::kChannelPasswordSize, '\0');
    put(r, 0, admin);
    put(r, 16, channel);
    return r;
}

} // namespace

// Each slot drives DeviceCommands directly on a VirtualDevice value, with no network involved;
// each _data slot supplies the rows for the slot of the same name.
class TestDeviceCommands : public QObject
{
    Q_OBJECT

private slots:
    void passwordRules_data();
    void passwordRules();
    void activation_data();
    void activation();
    void wrongPasswordsCountDownThenLock();
    void lockExpires();
    void rightPasswordResetsCounter();
    void modifyNetParam_data();
    void modifyNetParam();
    void modifyNeedsActivation();
    void configCommands_data();
    void configCommands();
    void cloudNeedsCodeFirst();
    void shortRecordRefusedBeforeReading();
    void resetDefaultPassword();
    void wifiNetwork_data();
    void wifiNetwork();
    void wifiNeedsAdminPassword_data();
    void wifiNeedsAdminPassword();
    void wifiCheckCountsTowardsLock();
    void resetWithGuid();
    void setQuestions_data();
    void setQuestions();
    void resetWithAnswers_data();
    void resetWithAnswers();
    void reservedEmail_data();
    void reservedEmail();
    void resetWithKey_data();
    void resetWithKey();
    void resetWithEmailCode();
    void resetWithKeyFile_data();
    void resetWithKeyFile();
};

// The rows pin the bounds: eight and sixteen bytes pass while seven and seventeen fail, and a
// single kind of character fails even at eight bytes.
void TestDeviceCommands::passwordRules_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<bool>("acceptable");
    QTest::newRow("two kinds") << QByteArray("abcd1234") << true;
    QTest::newRow("four kinds") << QByteArray("Ab1!Ab1!") << true;
    QTest::newRow("seven bytes") << QByteArray("abc1234") << false;
    QTest::newRow("sixteen bytes") << QByteArray("abcdefgh12345678") << true;
    QTest::newRow("seventeen bytes") << QByteArray("abcdefgh123456789") << false;
    QTest::newRow("digits only") << QByteArray("12345678") << false;
    QTest::newRow("lower only") << QByteArray("abcdefgh") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestDeviceCommands::passwordRules()
{
    QFETCH(QByteArray, password);
    QFETCH(bool, acceptable);
    QCOMPARE(isPasswordAcceptable(password), acceptable);
}

void TestDeviceCommands::activation_data()
{
    QTest::addColumn<bool>("startActive");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<uint>("error");
    QTest::addColumn<QByteArray>("passwordAfter");
    QTest::newRow("new device") << false << QByteArray("Abcd1234") << 0u << QByteArray("Abcd1234");
    QTest::newRow("weak password") << false << QByteArray("12345678")
                                   << uint(VORN_ERR_WEAK_PASSWORD) << QByteArray();
    QTest::newRow("already active") << true << QByteArray("Other9876")
                                    << uint(VORN_ERR_ALREADY_ACTIVATED) << QByteArray("Good1234");
}

// Clearing adminPassword turns the active device into a new one; the activation state is expected
// to be 1 when no password remains and 0 otherwise.
void TestDeviceCommands::activation()
{
    QFETCH(bool, startActive);
    QFETCH(QByteArray, password);
    QFETCH(uint, error);
    QFETCH(QByteArray, passwordAfter);
    VirtualDevice d = activeDevice();
    if (!startActive)
        d.adminPassword.clear();
    QCOMPARE(DeviceCommands::activate(d, password).error, error);
    QCOMPARE(d.adminPassword, passwordAfter);
    QCOMPARE(d.activationState(), uint8_t(passwordAfter.isEmpty() ? 1 : 0));
}

// The first kMaxPasswordAttempts - 1 wrong tries each report the tries left in out byte 0,
// counting down to 1, and the next wrong try locks the device for kLockMinutes, reported in out
// byte 1.
void TestDeviceCommands::wrongPasswordsCountDownThenLock()
{
    VirtualDevice d = activeDevice();
    const QByteArray p = netParam("192.168.1.70", "255.255.255.0", "192.168.1.1");
    for (int attempt = 1; attempt < kMaxPasswordAttempts; ++attempt) {
        const CommandResult r = DeviceCommands::modifyNetParam(d, "Wrong1234", p, kNow);
        QCOMPARE(r.error, uint32_t(VORN_ERR_WRONG_PASSWORD));
        QCOMPARE(int(uint8_t(r.out.at(0))), kMaxPasswordAttempts - attempt);
    }
    CommandResult r = DeviceCommands::modifyNetParam(d, "Wrong1234", p, kNow);
    QCOMPARE(r.error, uint32_t(VORN_ERR_DEVICE_LOCKED));
    QCOMPARE(int(uint8_t(r.out.at(1))), kLockMinutes);
    // Locked: even the right password is refused, with the minutes left rounded up.
    r = DeviceCommands::modifyNetParam(d, "Good1234", p, kNow + 10 * 60000 + 1);
    QCOMPARE(r.error, uint32_t(VORN_ERR_DEVICE_LOCKED));
    // With a 30-minute lock, 10 minutes and 1 ms later the time left is 19 min 59.999 s, which
    // rounds up to 20.
    QCOMPARE(int(uint8_t(r.out.at(1))), 20);
    // Neither the wrong nor the locked attempts changed the address.
    QCOMPARE(d.ipv4Address, QByteArray("192.168.1.64"));
}

// The lock ends exactly at lockedUntilMs: the call at kNow is refused, the one at kNow + 1000
// passes, and the successful check resets lockedUntilMs to 0.
void TestDeviceCommands::lockExpires()
{
    VirtualDevice d = activeDevice();
    d.lockedUntilMs = kNow + 1000;
    QByteArray out;
    QCOMPARE(DeviceCommands::checkPassword(d, "Good1234", kNow, out), uint32_t(VORN_ERR_DEVICE_LOCKED));
    QCOMPARE(DeviceCommands::checkPassword(d, "Good1234", kNow + 1000, out), uint32_t(VORN_ERR_NONE));
    QCOMPARE(d.lockedUntilMs, qint64(0));
}

// One success after kMaxPasswordAttempts - 1 failures must reset the count, so the next failure
// reports kMaxPasswordAttempts - 1 tries left again instead of locking.
void TestDeviceCommands::rightPasswordResetsCounter()
{
    VirtualDevice d = activeDevice();
    QByteArray out;
    for (int i = 0; i < kMaxPasswordAttempts - 1; ++i)
        DeviceCommands::checkPassword(d, "nope", kNow, out);
    QCOMPARE(DeviceCommands::checkPassword(d, "Good1234", kNow, out), uint32_t(VORN_ERR_NONE));
    // Zeroing out makes sure byte 0 read below comes from the last call.
    out.fill('\0');
    QCOMPARE(DeviceCommands::checkPassword(d, "nope", kNow, out), uint32_t(VORN_ERR_WRONG_PASSWORD));
    QCOMPARE(int(out.at(0)), kMaxPasswordAttempts - 1);
}

// An empty gateway is accepted; an octet of 300, a mask whose ones are not contiguous, and port 0
// are refused. An address filling all 16 bytes has no terminator and is refused, and a 100-byte
// record is shorter than kNetParamSize, which is at least 316 because netParam writes up to byte
// 315.
void TestDeviceCommands::modifyNetParam_data()
{
    QTest::addColumn<QByteArray>("param");
    QTest::addColumn<uint>("error");
    QTest::newRow("valid") << netParam("10.1.2.3", "255.255.0.0", "10.1.0.1", 8001) << 0u;
    QTest::newRow("no gateway") << netParam("10.1.2.3", "255.255.0.0", "") << 0u;
    QTest::newRow("dhcp on") << netParam("10.1.2.3", "255.255.0.0", "10.1.0.1", 8000, 1) << 0u;
    QTest::newRow("bad address") << netParam("10.1.2.300", "255.255.0.0", "10.1.0.1")
                                 << uint(VORN_ERR_PARAMETER);
    QTest::newRow("holey mask") << netParam("10.1.2.3", "255.0.255.0", "10.1.0.1")
                                << uint(VORN_ERR_PARAMETER);
    QTest::newRow("port 0") << netParam("10.1.2.3", "255.255.0.0", "10.1.0.1", 0)
                            << uint(VORN_ERR_PARAMETER);
    QByteArray unterminated = netParam("10.1.2.3", "255.255.0.0", "10.1.0.1");
    unterminated.replace(0, 16, QByteArray(16, '1'));
    QTest::newRow("address fills its field") << unterminated << uint(VORN_ERR_PARAMETER);
    QTest::newRow("short record") << QByteArray(100, '\0') << uint(VORN_ERR_PARAMETER);
}

// On error the whole device must still equal its earlier copy, so a refused record changes nothing
// at all; on success each field is read back from the offsets netParam wrote.
void TestDeviceCommands::modifyNetParam()
{
    QFETCH(QByteArray, param);
    QFETCH(uint, error);
    VirtualDevice d = activeDevice();
    const VirtualDevice before = d;
    const CommandResult r = DeviceCommands::modifyNetParam(d, "Good1234", param, kNow);
    QCOMPARE(r.error, error);
    if (error) {
        QCOMPARE(d, before);
        return;
    }
    QCOMPARE(d.ipv4Address, DeviceCommands::fieldText(param, 0, 16));
    QCOMPARE(d.ipv4SubnetMask, DeviceCommands::fieldText(param, 16, 16));
    QCOMPARE(d.ipv4Gateway, DeviceCommands::fieldText(param, 32, 16));
    QCOMPARE(d.port, uint16_t(uint8_t(param[304]) | uint8_t(param[305]) << 8));
    QCOMPARE(d.dhcpEnabled, param[307] == 1);
}

// An unactivated device refuses with DEVICE_REJECTED, not with a password error, even though the
// empty password matches its empty adminPassword.
void TestDeviceCommands::modifyNeedsActivation()
{
    VirtualDevice d = activeDevice();
    d.adminPassword.clear();
    const CommandResult r = DeviceCommands::modifyNetParam(
        d, "", netParam("10.1.2.3", "255.255.0.0", "10.1.0.1"), kNow);
    QCOMPARE(r.error, uint32_t(VORN_ERR_DEVICE_REJECTED));
}

// Each row names the device field to read after setConfig and its expected value as text. On
// refusal that value is the one from activeDevice: an empty code or channel password, cloudStatus
// 2, and region or enhancement 0. Region 4 is accepted and region 2 refused for this device's
// wifiRegionFlags, and turning the cloud off leaves cloudStatus at 2.
void TestDeviceCommands::configCommands_data()
{
    QTest::addColumn<uint>("command");
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<uint>("error");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("cloud code") << 9u << cloudCode("Abc123", "Good1234") << 0u
                                << "cloudVerifyCode" << QByteArray("Abc123");
    QTest::newRow("cloud code too short") << 9u << cloudCode("Ab12", "Good1234")
                                          << uint(VORN_ERR_INVALID_VERIFY_CODE) << "cloudVerifyCode"
                                          << QByteArray();
    QTest::newRow("cloud code wrong password") << 9u << cloudCode("Abc123", "Bad12345")
                                               << uint(VORN_ERR_WRONG_PASSWORD) << "cloudVerifyCode"
                                               << QByteArray();
    QTest::newRow("cloud off") << 8u << cloudEnable(0, "Good1234") << 0u << "cloudStatus"
                               << QByteArray("2");
    QTest::newRow("region offered") << 15u << wifiOption(1, 4, "Good1234") << 0u << "wifiRegion"
                                    << QByteArray("4");
    QTest::newRow("region not offered") << 15u << wifiOption(1, 2, "Good1234")
                                        << uint(VORN_ERR_PARAMETER) << "wifiRegion" << QByteArray("0");
    QTest::newRow("enhancement on") << 15u << wifiOption(2, 1, "Good1234") << 0u
                                    << "wifiEnhancement" << QByteArray("1");
    QTest::newRow("unknown kind") << 15u << wifiOption(3, 1, "Good1234") << uint(VORN_ERR_PARAMETER)
                                  << "wifiEnhancement" << QByteArray("0");
    QTest::newRow("channel password") << 16u << channelPassword("Good1234", "Chan5678") << 0u
                                      << "channelDefaultPassword" << QByteArray("Chan5678");
    QTest::newRow("weak channel password") << 16u << channelPassword("Good1234", "12345678")
                                           << uint(VORN_ERR_WEAK_PASSWORD)
                                           << "channelDefaultPassword" << QByteArray();
    QTest::newRow("unknown command") << 99u << QByteArray(128, '\0')
                                     << uint(VORN_ERR_DEVICE_REJECTED) << "cloudStatus"
                                     << QByteArray("2");
}

// Every row passes 128 to setConfig; the string column chooses which field to compare, and a name
// matching none leaves actual empty.
void TestDeviceCommands::configCommands()
{
    QFETCH(uint, command);
    QFETCH(QByteArray, in);
    QFETCH(uint, error);
    QFETCH(QString, field);
    QFETCH(QByteArray, value);
    VirtualDevice d = activeDevice();
    const CommandResult r = DeviceCommands::setConfig(d, command, in, 128, kNow);
    QCOMPARE(r.error, error);
    QByteArray actual;
    if (field == "cloudVerifyCode")
        actual = d.cloudVerifyCode;
    else if (field == "cloudStatus")
        actual = QByteArray::number(d.cloudStatus);
    else if (field == "wifiRegion")
        actual = QByteArray::number(d.wifiRegion);
    else if (field == "wifiEnhancement")
        actual = QByteArray::number(d.wifiEnhancement);
    else if (field == "channelDefaultPassword")
        actual = d.channelDefaultPassword;
    QCOMPARE(actual, value);
}

// Enabling the cloud before any verify code exists fails and leaves status 2; once command 9 has
// stored a code, the same enable request sets status 1.
void TestDeviceCommands::cloudNeedsCodeFirst()
{
    VirtualDevice d = activeDevice();
    QCOMPARE(DeviceCommands::setConfig(d, 8, cloudEnable(1, "Good1234"), 128, kNow).error,
             uint32_t(VORN_ERR_INVALID_VERIFY_CODE));
    QCOMPARE(d.cloudStatus, uint8_t(2));
    QCOMPARE(DeviceCommands::setConfig(d, 9, cloudCode("Code1234", "Good1234"), 128, kNow).error, 0u);
    QCOMPARE(DeviceCommands::setConfig(d, 8, cloudEnable(1, "Good1234"), 128, kNow).error, 0u);
    QCOMPARE(d.cloudStatus, uint8_t(1));
}

// Neither input is well formed: the first has the right layout but its size field says 151, and
// the second is only 20 bytes long. failedAttempts staying 0 shows that neither one counted as a
// wrong password.
void TestDeviceCommands::shortRecordRefusedBeforeReading()
{
    VirtualDevice d = activeDevice();
    QByteArray in = cloudEnable(0, "Good1234");
    putU32(in, 0, 151); // size field disagrees with the layout
    QCOMPARE(DeviceCommands::setConfig(d, 8, in, 128, kNow).error, uint32_t(VORN_ERR_PARAMETER));
    QCOMPARE(DeviceCommands::setConfig(d, 16, QByteArray(20, 'x'), 128, kNow).error,
             uint32_t(VORN_ERR_PARAMETER));
    QCOMPARE(d.failedAttempts, 0);
}

// The security code takes the place of the password here. A wrong code is a password error and
// leaves the device active; the right one returns the device to its unactivated state and clears
// reservedEmail.
void TestDeviceCommands::resetDefaultPassword()
{
    VirtualDevice d = activeDevice();
    d.reservedEmail = "owner@example.org";
    QCOMPARE(DeviceCommands::resetDefaultPassword(d, "WRONGCODE", kNow).error,
             uint32_t(VORN_ERR_WRONG_PASSWORD));
    QVERIFY(d.activated());
    QCOMPARE(DeviceCommands::resetDefaultPassword(d, "SECURITYCODE0001", kNow).error, 0u);
    QVERIFY(!d.activated());
    QVERIFY(d.reservedEmail.isEmpty());
    // Nothing left to reset on a device that is back to its factory state.
    QCOMPARE(DeviceCommands::resetDefaultPassword(d, "SECURITYCODE0001", kNow).error,
             uint32_t(VORN_ERR_DEVICE_REJECTED));
}

void TestDeviceCommands::wifiNetwork_data()
{
    QTest::addColumn<QByteArray>("checkName");
    QTest::addColumn<QByteArray>("checkPassphrase");
    QTest::addColumn<uint>("error");
    QTest::newRow("same") << QByteArray("lab-net") << QByteArray("passphrase1") << 0u;
    QTest::newRow("other network") << QByteArray("other") << QByteArray("passphrase1")
                                   << uint(VORN_ERR_DEVICE_REJECTED);
    QTest::newRow("wrong passphrase") << QByteArray("lab-net") << QByteArray("passphrase2")
                                      << uint(VORN_ERR_WRONG_PASSWORD);
}

// First a 5-byte passphrase is refused and an 11-byte one accepted, so every row's check runs
// against a configured network.
void TestDeviceCommands::wifiNetwork()
{
    QFETCH(QByteArray, checkName);
    QFETCH(QByteArray, checkPassphrase);
    QFETCH(uint, error);
    VirtualDevice d = activeDevice();
    QCOMPARE(DeviceCommands::wifiParamCfg(d, "lab-net", "short", "Good1234", kNow).error, uint32_t(VORN_ERR_PARAMETER));
    QCOMPARE(DeviceCommands::wifiParamCfg(d, "lab-net", "passphrase1", "Good1234", kNow).error, 0u);
    QCOMPARE(DeviceCommands::wifiParamCheck(d, checkName, checkPassphrase, kNow).error, error);
}

// failures is the expected failedAttempts after the call, and only a wrong password raises it. A
// missing password on an activated device is rejected, and a lock refuses even the right one, both
// without counting, while an unactivated device needs no password at all.
void TestDeviceCommands::wifiNeedsAdminPassword_data()
{
    QTest::addColumn<bool>("activated");
    QTest::addColumn<QByteArray>("adminPassword");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<uint>("error");
    QTest::addColumn<int>("failures");
    QTest::newRow("activated, none given") << true << QByteArray() << false << uint(VORN_ERR_DEVICE_REJECTED) << 0;
    QTest::newRow("activated, wrong") << true << QByteArray("Bad12345") << false << uint(VORN_ERR_WRONG_PASSWORD) << 1;
    QTest::newRow("activated, right") << true << QByteArray("Good1234") << false << 0u << 0;
    QTest::newRow("activated, right but locked")
        << true << QByteArray("Good1234") << true << uint(VORN_ERR_DEVICE_LOCKED) << 0;
    QTest::newRow("not activated, none given") << false << QByteArray() << false << 0u << 0;
}

// A lock one minute past kNow covers the call, and wifiNetworkName must be set only when the call
// succeeds.
void TestDeviceCommands::wifiNeedsAdminPassword()
{
    QFETCH(bool, activated);
    QFETCH(QByteArray, adminPassword);
    QFETCH(bool, locked);
    QFETCH(uint, error);
    QFETCH(int, failures);
    VirtualDevice d = activeDevice();
    if (!activated)
        d.adminPassword.clear();
    if (locked)
        d.lockedUntilMs = kNow + 60000;
    QCOMPARE(DeviceCommands::wifiParamCfg(d, "lab-net", "passphrase1", adminPassword, kNow).error, error);
    QCOMPARE(d.failedAttempts, failures);
    QCOMPARE(d.wifiNetworkName, QByteArray(error ? "" : "lab-net"));
}

// Guessing the passphrase costs what guessing the password does: the lock comes, and then not
// even the right passphrase is confirmed.
void TestDeviceCommands::wifiCheckCountsTowardsLock()
{
    VirtualDevice d = activeDevice();
    QCOMPARE(DeviceCommands::wifiParamCfg(d, "lab-net", "passphrase1", "Good1234", kNow).error, 0u);
    // Wrong guesses count down in out byte 0 from kMaxPasswordAttempts - 1 to 1, exactly as for
    // the admin password; guess number kMaxPasswordAttempts then locks the device.
    for (int i = 1; i < kMaxPasswordAttempts; ++i) {
        const CommandResult r = DeviceCommands::wifiParamCheck(d, "lab-net", "guess" + QByteArray::number(i), kNow);
        QCOMPARE(r.error, uint32_t(VORN_ERR_WRONG_PASSWORD));
        QCOMPARE(int(r.out.at(0)), kMaxPasswordAttempts - i);
    }
    QCOMPARE(DeviceCommands::wifiParamCheck(d, "lab-net", "guess-last", kNow).error, uint32_t(VORN_ERR_DEVICE_LOCKED));
    QCOMPARE(DeviceCommands::wifiParamCheck(d, "lab-net", "passphrase1", kNow).error, uint32_t(VORN_ERR_DEVICE_LOCKED));
    // The lock is shared with the admin password, so changing the network with the right admin
    // password is refused as well.
    QCOMPARE(DeviceCommands::wifiParamCfg(d, "lab-net", "passphrase2", "Good1234", kNow).error,
             uint32_t(VORN_ERR_DEVICE_LOCKED));
}

// Exports a GUID with command 5, then uses it in a reset request at offset 540; exporting twice
// shows that the GUID does not change before use.
void TestDeviceCommands::resetWithGuid()
{
    VirtualDevice d = activeDevice();
    d.capabilityFlags2 |= 0x04;
    QByteArray in(DeviceCommands::kGuidExportInSize, '\0');
    put(in, 0, "Good1234");
    const CommandResult exported = DeviceCommands::getConfig(d, 5, in, 388, kNow);
    QCOMPARE(exported.error, 0u);
    QCOMPARE(exported.out.size(), DeviceCommands::kGuidExportOutSize);
    // The GUID follows a 4-byte header and contains no NUL, so it fills the whole kGuidSize field.
    const QByteArray guid = exported.out.mid(4, DeviceCommands::kGuidSize);
    QVERIFY(!guid.contains('\0'));
    QCOMPARE(DeviceCommands::getConfig(d, 5, in, 388, kNow).out, exported.out); // stable until used

    QByteArray request = resetRequest(DeviceCommands::kResetByGuid, "Reset2024x");
    // Changes only the first character, to B if it was A and to A otherwise, so the GUID differs
    // by one byte. The reset fails, counts one try and keeps the old password.
    put(request, 540, QByteArray(guid).replace(0, 1, guid.at(0) == 'A' ? "B" : "A"));
    CommandResult r = DeviceCommands::resetPassword(d, request, kNow);
    QCOMPARE(r.error, uint32_t(VORN_ERR_INVALID_GUID));
    QCOMPARE(int(r.out.at(0)), kMaxPasswordAttempts - 1);
    QCOMPARE(d.adminPassword, QByteArray("Good1234"));

    put(request, 540, guid);
    QCOMPARE(DeviceCommands::resetPassword(d, request, kNow).error, 0u);
    QCOMPARE(d.adminPassword, QByteArray("Reset2024x"));
}

// Three distinct ids with non-empty answers pass, whether placed by id or from slot 0. Two
// entries, a repeated id and an empty answer all fail with SECURITY_QUESTIONS, and a wrong
// password fails as a password error.
void TestDeviceCommands::setQuestions_data()
{
    using Entries = QList<QPair<int, QByteArray>>;
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<uint>("error");
    const Entries three{{2, "blue"}, {7, "rex"}, {15, "oslo"}};
    QTest::newRow("three, each in the slot of its id") << questionRecord(three, "Good1234") << 0u;
    QTest::newRow("three, from the first slot on") << questionRecord(three, "Good1234", false) << 0u;
    QTest::newRow("two") << questionRecord(three.mid(0, 2), "Good1234") << uint(VORN_ERR_SECURITY_QUESTIONS);
    QTest::newRow("same id twice") << questionRecord({{2, "blue"}, {7, "rex"}, {2, "red"}}, "Good1234", false)
                                   << uint(VORN_ERR_SECURITY_QUESTIONS);
    QTest::newRow("empty answer") << questionRecord({{2, "blue"}, {7, ""}, {15, "oslo"}}, "Good1234")
                                  << uint(VORN_ERR_SECURITY_QUESTIONS);
    QTest::newRow("wrong password") << questionRecord(three, "Bad12345") << uint(VORN_ERR_WRONG_PASSWORD);
}

// Reads the questions back with getConfig and counts, among the first 15 slots, those whose flag
// at +260 is 1. A refused record must leave none, and an accepted one three, wherever the record
// placed its entries.
void TestDeviceCommands::setQuestions()
{
    QFETCH(QByteArray, record);
    QFETCH(uint, error);
    VirtualDevice d = activeDevice();
    d.capabilityFlags2 |= 0x08;
    QCOMPARE(DeviceCommands::setConfig(d, 7, record, 256, kNow).error, error);
    const CommandResult read = DeviceCommands::getConfig(d, 6, QByteArray(), 13076, kNow);
    QCOMPARE(read.error, 0u);
    int configured = 0;
    for (int slot = 0; slot < 15; ++slot) {
        const int entry = 8 + 392 * slot;
        if (read.out.at(entry + 260) == 1) {
            ++configured;
            QVERIFY(read.out.mid(entry + 4, 256).count('\0') == 256); // answers never leave the device
        }
    }
    QCOMPARE(configured, error == 0 ? 3 : 0);
}

// Answers compare case-sensitively: "Rex" fails where "rex" passes, and leaving out answer 7 fails
// the same way.
void TestDeviceCommands::resetWithAnswers_data()
{
    QTest::addColumn<QByteArray>("answer7");
    QTest::addColumn<uint>("error");
    QTest::newRow("all right") << QByteArray("rex") << 0u;
    QTest::newRow("one wrong") << QByteArray("Rex") << uint(VORN_ERR_WRONG_ANSWER);
    QTest::newRow("one missing") << QByteArray() << uint(VORN_ERR_WRONG_ANSWER);
}

// Answers 2 and 15 are always right, so the row alone decides the result; a failure counts one try
// and keeps the old password.
void TestDeviceCommands::resetWithAnswers()
{
    QFETCH(QByteArray, answer7);
    QFETCH(uint, error);
    VirtualDevice d = activeDevice();
    d.capabilityFlags2 |= 0x08;
    d.securityAnswers = {{2, "blue"}, {7, "rex"}, {15, "oslo"}};
    QByteArray request = resetRequest(DeviceCommands::kResetByAnswers, "Reset2024x");
    putAnswer(request, 2, "blue");
    putAnswer(request, 15, "oslo");
    if (!answer7.isEmpty())
        putAnswer(request, 7, answer7);
    const CommandResult r = DeviceCommands::resetPassword(d, request, kNow);
    QCOMPARE(r.error, error);
    QCOMPARE(d.adminPassword, QByteArray(error ? "Good1234" : "Reset2024x"));
    if (error)
        QCOMPARE(int(r.out.at(0)), kMaxPasswordAttempts - 1);
}

// A valid address needs exactly one at sign with text after it.
void TestDeviceCommands::reservedEmail_data()
{
    QTest::addColumn<QByteArray>("email");
    QTest::addColumn<uint>("error");
    QTest::newRow("address") << QByteArray("owner@example.org") << 0u;
    QTest::newRow("no at sign") << QByteArray("owner.example.org") << uint(VORN_ERR_PARAMETER);
    QTest::newRow("nothing after the at sign") << QByteArray("owner@") << uint(VORN_ERR_PARAMETER);
    QTest::newRow("two at signs") << QByteArray("a@b@c") << uint(VORN_ERR_PARAMETER);
}

// Builds the e-mail record by hand: its size at 0, the password at 4 and the address at 20; after
// a refusal reservedEmail stays empty.
void TestDeviceCommands::reservedEmail()
{
    QFETCH(QByteArray, email);
    QFETCH(uint, error);
    VirtualDevice d = activeDevice();
    d.capabilityFlags3 |= 0x02;
    QByteArray in(DeviceCommands::kEmailSize, '\0');
    putU32(in, 0, DeviceCommands::kEmailSize);
    put(in, 4, "Good1234");
    put(in, 20, email);
    QCOMPARE(DeviceCommands::setConfig(d, 20, in, 128, kNow).error, error);
    QCOMPARE(d.reservedEmail, error ? QByteArray() : email);
}

// Only the key for the latest request works, and only once: a key from an earlier request, a
// made-up key and a reused key all fail with FILE_EXPIRED, while letter case does not matter.
void TestDeviceCommands::resetWithKey_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("use");
    QTest::addColumn<uint>("error");
    QTest::newRow("key of the exported file") << 1 << "current" << 0u;
    QTest::newRow("key of the QR code") << 2 << "current" << 0u;
    QTest::newRow("typed in lower case") << 2 << "lower" << 0u;
    QTest::newRow("key of an earlier request") << 1 << "earlier" << uint(VORN_ERR_FILE_EXPIRED);
    QTest::newRow("made-up key") << 1 << "made up" << uint(VORN_ERR_FILE_EXPIRED);
    QTest::newRow("key used twice") << 1 << "twice" << uint(VORN_ERR_FILE_EXPIRED);
}

void TestDeviceCommands::resetWithKey()
{
    QFETCH(int, command);
    QFETCH(QString, use);
    QFETCH(uint, error);
    VirtualDevice d = activeDevice();
    d.capabilityFlags |= 0x40;
    d.capabilityFlags2 |= 0x01;
    // Asks with command 1 or 2, reads a 16-bit little-endian length from out bytes 0 and 1, and
    // lets Maker derive the key from that many bytes after the 4-byte header; asking twice turns
    // the first key into an earlier one.
    auto requestKey = [&]() {
        const CommandResult r = DeviceCommands::getConfig(d, uint32_t(command), QByteArray(), 388, kNow);
        const int length = int(uint8_t(r.out.at(0)) | uint8_t(r.out.at(1)) << 8);
        return Maker::keyFor(r.out.mid(4, length));
    };
    const QByteArray earlier = requestKey();
    QByteArray key = requestKey();
    QVERIFY(!key.isEmpty());
    if (use == "earlier")
        key = earlier;
    else if (use == "lower")
        key = key.toLower();
    else if (use == "made up")
        key = QByteArray(32, 'A');
    QByteArray request = resetRequest(DeviceCommands::kResetByKeyText, "Reset2024x");
    put(request, 24, key);
    // A first reset with the same request succeeds and the old password is put back, so the call
    // below must fail only because the key was already used.
    if (use == "twice") {
        QCOMPARE(DeviceCommands::resetPassword(d, request, kNow).error, 0u);
        d.adminPassword = "Good1234";
    }
    QCOMPARE(DeviceCommands::resetPassword(d, request, kNow).error, error);
    QCOMPARE(d.adminPassword, QByteArray(error ? "Good1234" : "Reset2024x"));
}

// Follows the e-mail code path: an address must be reserved, the full details are fetched with the
// right password, and Maker turns the text at offset 12 into an 8-character code.
void TestDeviceCommands::resetWithEmailCode()
{
    VirtualDevice d = activeDevice();
    d.capabilityFlags3 |= 0x02;
    QCOMPARE(DeviceCommands::getConfig(d, 21, QByteArray(), 652, kNow).error,
             uint32_t(VORN_ERR_DEVICE_REJECTED)); // no reserved e-mail yet
    d.reservedEmail = "owner@example.org";
    // Without the password the address shows masked; with a wrong one nothing, and it counts.
    QCOMPARE(DeviceCommands::fieldText(DeviceCommands::getConfig(d, 21, QByteArray(), 652, kNow).out, 268, 128),
             QByteArray("o***@example.org"));
    // The password goes in a zeroed 16-byte buffer: "Wrong" leaves the rest zero, and the 8 bytes
    // of "Good1234" later overwrite it completely.
    QByteArray password(16, '\0');
    password.replace(0, 5, "Wrong");
    const CommandResult refused = DeviceCommands::getConfig(d, 21, password, 652, kNow);
    QCOMPARE(refused.error, uint32_t(VORN_ERR_WRONG_PASSWORD));
    QCOMPARE(d.failedAttempts, 1);
    password.replace(0, 8, "Good1234");
    const CommandResult info = DeviceCommands::getConfig(d, 21, password, 652, kNow);
    QCOMPARE(info.error, 0u);
    QCOMPARE(DeviceCommands::fieldText(info.out, 268, 128), d.reservedEmail);
    const QByteArray code = Maker::emailCodeFor(DeviceCommands::fieldText(info.out, 12, 256));
    QCOMPARE(code.size(), 8);

    QByteArray request = resetRequest(DeviceCommands::kResetByEmailCode, "Reset2024x");
    put(request, 24, "00000000");
    const CommandResult wrong = DeviceCommands::resetPassword(d, request, kNow);
    // The expected error allows for Maker's code being exactly "00000000". The right password in
    // the previous call reset the count, so this miss again reports kMaxPasswordAttempts - 1 tries
    // left.
    QCOMPARE(wrong.error, code == "00000000" ? 0u : uint32_t(VORN_ERR_INVALID_VERIFY_CODE));
    QCOMPARE(int(wrong.out.at(0)), kMaxPasswordAttempts - 1);
    put(request, 24, code);
    QCOMPARE(DeviceCommands::resetPassword(d, request, kNow).error, 0u);
    QCOMPARE(d.adminPassword, QByteArray("Reset2024x"));
}

// Every bad file fails with FILE_EXPIRED: one for an earlier request, one for another serial, one
// changed digit, a bare element, a trailing line break, or a file used twice.
void TestDeviceCommands::resetWithKeyFile_data()
{
    QTest::addColumn<QString>("use");
    QTest::addColumn<uint>("error");
    QTest::newRow("the maker's file for the last request") << "current" << 0u;
    QTest::newRow("file for an earlier request") << "earlier" << uint(VORN_ERR_FILE_EXPIRED);
    QTest::newRow("file for another device") << "other device" << uint(VORN_ERR_FILE_EXPIRED);
    QTest::newRow("key changed in the file") << "tampered" << uint(VORN_ERR_FILE_EXPIRED);
    QTest::newRow("not a key file") << "garbage" << uint(VORN_ERR_FILE_EXPIRED);
    QTest::newRow("line break left at the end") << "line break" << uint(VORN_ERR_FILE_EXPIRED);
    QTest::newRow("file used twice") << "twice" << uint(VORN_ERR_FILE_EXPIRED);
}

void TestDeviceCommands::resetWithKeyFile()
{
    QFETCH(QString, use);
    QFETCH(uint, error);
    VirtualDevice d = activeDevice();
    d.capabilityFlags |= 0x40;
    // Fetches the request with command 1 and lets Maker build the key file for it; the file must
    // name this device's serial.
    auto requestKeyFile = [](VirtualDevice &device) {
        const CommandResult r = DeviceCommands::getConfig(device, 1, QByteArray(), 260, kNow);
        const int length = int(uint8_t(r.out.at(0)) | uint8_t(r.out.at(1)) << 8);
        return Maker::keyFileFor(r.out.mid(4, length)).trimmed(); // as the tool sends it
    };
    const QByteArray earlier = requestKeyFile(d);
    QByteArray keyFile = requestKeyFile(d);
    QVERIFY(keyFile.contains(d.serialNumber));
    if (use == "earlier") {
        keyFile = earlier;
    } else if (use == "other device") {
        VirtualDevice other = activeDevice();
        other.capabilityFlags |= 0x40;
        other.serialNumber = "VC2120FI20240101CCWR000000002";
        // Giving the other device the same keyNonce means only the serial differs between the two
        // files.
        other.keyNonce = d.keyNonce; // even for the same request number
        keyFile = Maker::keyFile(other.serialNumber, other.keyNonce).trimmed();
    } else if (use == "tampered") {
        // Changes the character before </Key> to 1 if it is 0, and to 0 otherwise.
        const int at = keyFile.indexOf("</Key>") - 1;
        keyFile[at] = keyFile.at(at) == '0' ? '1' : '0';
    } else if (use == "garbage") {
        keyFile = "<Key/>";
    } else if (use == "line break") {
        keyFile += "\r\n";
    }
    QByteArray request = resetRequest(DeviceCommands::kResetByKeyFile, "Reset2024x");
    // A first reset with the same file succeeds and the old password is put back, so the call
    // below fails only because the file was already used.
    if (use == "twice") {
        QCOMPARE(DeviceCommands::resetPassword(d, request, kNow, keyFile).error, 0u);
        d.adminPassword = "Good1234";
    }
    const CommandResult r = DeviceCommands::resetPassword(d, request, kNow, keyFile);
    QCOMPARE(r.error, error);
    QCOMPARE(d.adminPassword, QByteArray(error ? "Good1234" : "Reset2024x"));
    if (error && use != "twice")
        QCOMPARE(int(r.out.at(0)), kMaxPasswordAttempts - 1);
}

// Runs the slots under a core application with no GUI.
QTEST_GUILESS_MAIN(TestDeviceCommands)
#include "tst_devicecommands.moc"
