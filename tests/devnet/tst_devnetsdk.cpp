// The device network SDK against the lab's devices, and against peers that cheat, over loopback.
#include "DeviceGenerator.h"
#include "GuessingClient.h"
#include "ImpostorDevice.h"
#include "DevnetServer.h"
#include "Lab.h"
#include "WordListAttack.h"

#include <DevNetSDK.h>

#include <QTest>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Login name of the administrator account, which the user config is expected to hold as entry 0.
constexpr char kAdmin[] = "admin";
// Given to the device as its admin password in init, so every admin login here must use it.
const QByteArray kPassword = vornlab::kGeneratedPassword;

// Reads the name field of one user entry: DEVNET_USER_NAME_SIZE bytes at the entry's offset, cut
// at the first NUL. An all-zero entry gives an empty array, and a name that fills the whole field
// is returned in full. config must reach past the field, because the offset is not checked against
// its size.
QByteArray userName(const std::vector<uint8_t> &config, int entry)
{
    const size_t offset = DEVNET_USER_ENTRY_OFFSET + size_t(entry) * DEVNET_USER_ENTRY_SIZE + DEVNET_USER_NAME_OFFSET;
    return QByteArray(reinterpret_cast<const char *>(config.data() + offset), DEVNET_USER_NAME_SIZE).split('\0').first();
}

// Reads the level byte, using the same entry stride as userName; operator[] does not check the
// index.
int userLevel(const std::vector<uint8_t> &config, int entry)
{
    return config[DEVNET_USER_ENTRY_OFFSET + size_t(entry) * DEVNET_USER_ENTRY_SIZE + DEVNET_USER_LEVEL_OFFSET];
}

} // namespace

// Each test runs against a fresh lab: init starts one virtual device on a loopback address and a
// DevnetServer with an extra operator account, and cleanup tears both down, so lockouts and open
// sessions never carry from one test to the next.
class TestDevnetSdk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void adminReadsUserAccounts();
    void loginRefused_data();
    void loginRefused();
    void operatorReadsOwnLevel();
    void smallBufferIsRefused();
    void wrongPasswordsLockTheAccount();
    void lockCountsPerAccount_data();
    void lockCountsPerAccount();
    void impostorGetsNothingToTest_data();
    void impostorGetsNothingToTest();
    void unknownHandle();
    void nonLoopbackRefusedInLab();

private:
    QByteArray address() const { return m_device.ipv4Address; }
    // The port is read from the running lab, not from m_device, because init asks for port 0 and
    // the lab's own record receives the port it actually chose.
    quint16 port() const { return m_lab->device(m_device.serialNumber)->port; }

    std::unique_ptr<vornlab::Lab> m_lab;
    std::unique_ptr<vornlab::DevnetServer> m_server;
    vornlab::VirtualDevice m_device;
};

// Runs once for the whole binary; the 1500 ms timeout bounds how long the silent-device case waits
// before it reports DEVNET_NETWORK_RECV_TIMEOUT.
void TestDevnetSdk::initTestCase()
{
    QVERIFY(DEVNET_Init());
    DEVNET_SetTimeout(1500);
}

void TestDevnetSdk::init()
{
    QVector<vornlab::VirtualDevice> devices = vornlab::generateDevices(1, 11);
    devices[0].ipv4Address = "127.0.87.10";
    devices[0].port = 0; // any free port, written back into the record
    devices[0].userName.clear();
    devices[0].adminPassword = kPassword;
    m_device = devices[0];
    m_lab = std::make_unique<vornlab::Lab>();
    QString error;
    QVERIFY2(m_lab->start(devices, 0, &error), qPrintable(error));
    m_server = std::make_unique<vornlab::DevnetServer>(*m_lab);
    // Added before the server starts, so the account exists for the first login; the tests expect
    // it as user entry 1 with level 1.
    m_server->addUser(m_device.serialNumber, "operator", "Oper4tor!", 1);
    QVERIFY2(m_server->start(&error), qPrintable(error));
    // Confirms that the lab replaced port 0 with a real port before any test connects.
    QVERIFY(port() != 0);
}

// The server was built from *m_lab, so it is destroyed before the lab.
void TestDevnetSdk::cleanup()
{
    m_server.reset();
    m_lab.reset();
}

void TestDevnetSdk::adminReadsUserAccounts()
{
    DEVNET_DEVICEINFO info;
    // Zeroing info means a login that fills nothing leaves serialNumber empty, and the comparison
    // below then fails on a known value.
    std::memset(&info, 0, sizeof info);
    const int32_t handle = DEVNET_Login(address().constData(), port(), kAdmin, kPassword.constData(), &info);
    QVERIFY2(handle >= 0, QByteArray::number(DEVNET_GetLastError()).constData());
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(info.serialNumber)), m_device.serialNumber);
    // QTRY_COMPARE polls, because the server may count the session only after DEVNET_Login has
    // returned.
    QTRY_COMPARE(m_server->openSessions(), 1);

    // Exactly DEVNET_USERCFG_SIZE bytes; smallBufferIsRefused shows that a 1024-byte buffer is
    // refused.
    std::vector<uint8_t> config(DEVNET_USERCFG_SIZE, 0);
    uint32_t returned = 0;
    QVERIFY(DEVNET_GetConfig(handle, DEVNET_GET_USERCFG, 0, config.data(), uint32_t(config.size()), &returned));
    QCOMPARE(returned, uint32_t(DEVNET_USERCFG_SIZE));
    QCOMPARE(userName(config, 0), QByteArray(kAdmin));
    QCOMPARE(userLevel(config, 0), DEVNET_USER_LEVEL_ADMIN);
    QCOMPARE(userName(config, 1), QByteArray("operator"));
    QCOMPARE(userLevel(config, 1), 1);
    // Entry 2 is empty, so the device holds only the two accounts set up in init.
    QCOMPARE(userName(config, 2), QByteArray());

    QVERIFY(DEVNET_Logout(handle));
    // The server closes the session after the logout, so the count is polled until it reaches 0.
    QTRY_COMPARE(m_server->openSessions(), 0);
}

void TestDevnetSdk::loginRefused_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<int>("failure"); // 0 none, 1 silent device, 2 nothing listening
    QTest::addColumn<uint>("error");

    // A wrong password and an unknown user give the same error, so the error code alone does not
    // show which user names exist.
    QTest::newRow("wrong password") << QByteArray(kAdmin) << QByteArray("Wrong12345") << 0 << uint(DEVNET_PASSWORD_ERROR);
    QTest::newRow("unknown user") << QByteArray("nobody") << kPassword << 0 << uint(DEVNET_PASSWORD_ERROR);
    QTest::newRow("silent device") << QByteArray(kAdmin) << kPassword << 1 << uint(DEVNET_NETWORK_RECV_TIMEOUT);
    QTest::newRow("nothing listening") << QByteArray(kAdmin) << kPassword << 2 << uint(DEVNET_NETWORK_FAIL_CONNECT);
}

void TestDevnetSdk::loginRefused()
{
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, password);
    QFETCH(int, failure);
    QFETCH(uint, error);
    // Read before any failure is injected, so the login goes to the port the device was listening
    // on.
    const quint16 devicePort = port();
    if (failure == 1)
        m_lab->setFailure(m_device.serialNumber, vornlab::FailureMode{0, 0, true});
    // With the server stopped nothing listens on the port, so the connect itself fails.
    if (failure == 2)
        m_server->stop();
    QCOMPARE(DEVNET_Login(address().constData(), devicePort, user.constData(), password.constData(), nullptr), -1);
    QCOMPARE(DEVNET_GetLastError(), error);
    // Whichever way the login fails, no session may remain open on the server.
    QCOMPARE(m_server->openSessions(), 0);
}

void TestDevnetSdk::operatorReadsOwnLevel()
{
    // An operator (level 1) can still read the user config; the test checks only its own entry,
    // index 1.
    const int32_t handle = DEVNET_Login(address().constData(), port(), "operator", "Oper4tor!", nullptr);
    QVERIFY(handle >= 0);
    std::vector<uint8_t> config(DEVNET_USERCFG_SIZE, 0);
    uint32_t returned = 0;
    QVERIFY(DEVNET_GetConfig(handle, DEVNET_GET_USERCFG, 0, config.data(), uint32_t(config.size()), &returned));
    QCOMPARE(userName(config, 1), QByteArray("operator"));
    QCOMPARE(userLevel(config, 1), 1);
    QVERIFY(DEVNET_Logout(handle));
}

void TestDevnetSdk::smallBufferIsRefused()
{
    const int32_t handle = DEVNET_Login(address().constData(), port(), kAdmin, kPassword.constData(), nullptr);
    QVERIFY(handle >= 0);
    std::vector<uint8_t> config(1024, 0);
    uint32_t returned = 0;
    // 1024 bytes is too small for the user config, so the read fails with
    // DEVNET_INSUFFICIENT_BUFFER, and the same handle stays usable for the next call.
    QVERIFY(!DEVNET_GetConfig(handle, DEVNET_GET_USERCFG, 0, config.data(), uint32_t(config.size()), &returned));
    QCOMPARE(DEVNET_GetLastError(), uint32_t(DEVNET_INSUFFICIENT_BUFFER));
    // 1234 is a command the SDK does not support, which gives DEVNET_NOT_SUPPORT.
    QVERIFY(!DEVNET_GetConfig(handle, 1234, 0, config.data(), uint32_t(config.size()), &returned));
    QCOMPARE(DEVNET_GetLastError(), uint32_t(DEVNET_NOT_SUPPORT));
    QVERIFY(DEVNET_Logout(handle));
}

void TestDevnetSdk::wrongPasswordsLockTheAccount()
{
    // Each of the kMaxPasswordAttempts wrong logins reports only DEVNET_PASSWORD_ERROR. The lock
    // shows on the next attempt, which is refused with DEVNET_USER_LOCKED even though the password
    // is right.
    for (int i = 0; i < vornlab::kMaxPasswordAttempts; ++i) {
        QCOMPARE(DEVNET_Login(address().constData(), port(), kAdmin, "Wrong12345", nullptr), -1);
        QCOMPARE(DEVNET_GetLastError(), uint32_t(DEVNET_PASSWORD_ERROR));
    }
    QCOMPARE(DEVNET_Login(address().constData(), port(), kAdmin, kPassword.constData(), nullptr), -1);
    QCOMPARE(DEVNET_GetLastError(), uint32_t(DEVNET_USER_LOCKED));
}

void TestDevnetSdk::lockCountsPerAccount_data()
{
    // An attempt is user/password; "hangup:" before it: a client that hangs up as soon as the
    // device's confirmation has told it whether its guess was right.
    QTest::addColumn<QStringList>("attempts");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<uint>("error"); // of the login after the attempts

    // Builds 3 × kMaxPasswordAttempts rounds of three attempts: a fixed unknown name, a fresh
    // ghost name each round, and an abandoned login as root. None of them may lock admin.
    QStringList unknownFlood;
    for (int i = 0; i < 3 * vornlab::kMaxPasswordAttempts; ++i)
        unknownFlood << QStringLiteral("nobody/Wrong12345") << QStringLiteral("ghost%1/x").arg(i)
                     << QStringLiteral("hangup:root/12345");
    // One short of the limit: if the limit were 7, these are six wrong tries, and one more locks
    // the account.
    const QStringList adminWrong6(vornlab::kMaxPasswordAttempts - 1, QStringLiteral("admin/Wrong12345"));
    const QStringList operatorWrong7(vornlab::kMaxPasswordAttempts, QStringLiteral("operator/Wrong12345"));
    const QByteArray admin(kAdmin);

    QTest::newRow("flood of unknown names") << unknownFlood << admin << kPassword << uint(DEVNET_NOERROR);
    QTest::newRow("unknown name with the administrator's password")
        << QStringList(2 * vornlab::kMaxPasswordAttempts, QStringLiteral("nobody/") + QString::fromLatin1(kPassword))
        << admin << kPassword << uint(DEVNET_NOERROR);
    // Limit-1 wrong admin tries, then ten unknown-name tries, then one wrong admin try that
    // reaches the limit; the lock shows the unknown names neither added to the count nor reset it.
    QTest::newRow("unknown names neither count nor reset the administrator's")
        << (adminWrong6 + QStringList(10, QStringLiteral("nobody/Wrong12345")) + QStringList{"admin/Wrong12345"})
        << admin << kPassword << uint(DEVNET_USER_LOCKED);
    QTest::newRow("operator's wrong passwords") << operatorWrong7 << admin << kPassword << uint(DEVNET_NOERROR);
    QTest::newRow("operator locks itself") << operatorWrong7 << QByteArray("operator") << QByteArray("Oper4tor!")
                                           << uint(DEVNET_USER_LOCKED);
    // Abandoned logins count as wrong guesses: once the device's confirmation has told the client
    // its guess failed, hanging up must not escape the count.
    QTest::newRow("guesses abandoned after the device's confirmation")
        << QStringList(vornlab::kMaxPasswordAttempts, QStringLiteral("hangup:admin/Wrong12345")) << admin << kPassword
        << uint(DEVNET_USER_LOCKED);
    // Limit-1 wrong tries, one right login, then limit-1 wrong again: the right login resets the
    // count, so the final admin login succeeds.
    QTest::newRow("the right password starts the count again")
        << (adminWrong6 + QStringList{"admin/" + QString::fromLatin1(kPassword)} + adminWrong6) << admin << kPassword
        << uint(DEVNET_NOERROR);
}

// Wrong logins lock the account they were for and no other; a user name that does not exist has
// nothing to lock, however many logins name it.
void TestDevnetSdk::lockCountsPerAccount()
{
    QFETCH(QStringList, attempts);
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, password);
    QFETCH(uint, error);
    for (QString attempt : std::as_const(attempts)) {
        const bool hangUp = attempt.startsWith(QLatin1String("hangup:"));
        // "hangup:" is seven characters long and is removed before the attempt is split at '/'.
        if (hangUp)
            attempt.remove(0, 7);
        const QByteArray name = attempt.section(QLatin1Char('/'), 0, 0).toLatin1();
        // section(…, 1) takes everything after the first '/', so a password that contains '/'
        // stays whole.
        const QByteArray guess = attempt.section(QLatin1Char('/'), 1).toLatin1();
        if (hangUp) {
            // abandonLogin runs the exchange up to the device's confirmation and then hangs up;
            // QVERIFY2 prints the attempt if it fails.
            QVERIFY2(devnettest::abandonLogin(address().constData(), port(), name.toStdString(), guess.toStdString()),
                     qPrintable(attempt));
            continue;
        }
        // Only the two real accounts with their real passwords may succeed. Inside this loop every
        // other attempt must fail with DEVNET_PASSWORD_ERROR, never with a lock.
        const bool right = (name == kAdmin && guess == kPassword) || (name == "operator" && guess == "Oper4tor!");
        const int32_t handle = DEVNET_Login(address().constData(), port(), name.constData(), guess.constData(), nullptr);
        QVERIFY2((handle >= 0) == right, qPrintable(attempt));
        if (right)
            QVERIFY(DEVNET_Logout(handle));
        else
            QCOMPARE(DEVNET_GetLastError(), uint32_t(DEVNET_PASSWORD_ERROR));
    }
    const int32_t handle = DEVNET_Login(address().constData(), port(), user.constData(), password.constData(), nullptr);
    // Success is mapped to DEVNET_NOERROR, so one column describes both outcomes.
    QCOMPARE(handle >= 0 ? uint32_t(DEVNET_NOERROR) : DEVNET_GetLastError(), uint32_t(error));
    if (handle >= 0)
        QVERIFY(DEVNET_Logout(handle));
}

void TestDevnetSdk::impostorGetsNothingToTest_data()
{
    using Answer = devnettest::ImpostorDevice::Answer;
    using devnetwire::Type;
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("guess");
    QTest::addColumn<uint>("error");
    QTest::addColumn<QList<int>>("sent"); // frame types the client sends to the impostor

    // After a wrong guess the client sends Hello and Share but no ClientConfirm, because the
    // device's confirmation does not verify.
    QTest::newRow("guesses wrong") << int(Answer::Guess) << QByteArray("Wrong12345") << uint(DEVNET_PASSWORD_ERROR)
                                   << QList<int>{int(Type::Hello), int(Type::Share)};
    // A neutral share and the earlier challenge are both rejected as bad data right after Hello,
    // before the client sends its own share.
    QTest::newRow("neutral share") << int(Answer::NeutralShare) << QByteArray() << uint(DEVNET_NETWORK_ERRORDATA)
                                   << QList<int>{int(Type::Hello)};
    QTest::newRow("earlier protocol's challenge") << int(Answer::FormerLogin) << QByteArray()
                                                  << uint(DEVNET_NETWORK_ERRORDATA) << QList<int>{int(Type::Hello)};
    // One guess per login, online: a fake device that guesses right is taken for the device.
    QTest::newRow("guesses right") << int(Answer::Guess) << kPassword << uint(DEVNET_NOERROR)
                                   << QList<int>{int(Type::Hello), int(Type::Share), int(Type::ClientConfirm),
                                                 int(Type::Logout)};
}

// A fake device that does not know the password: the client sends its confirmation only to a device
// that has confirmed first, and nothing it sends lets a word list find the password.
void TestDevnetSdk::impostorGetsNothingToTest()
{
    QFETCH(int, answer);
    QFETCH(QByteArray, guess);
    QFETCH(uint, error);
    QFETCH(QList<int>, sent);
    // The guess is used only with Answer::Guess; the other rows leave it empty.
    devnettest::ImpostorDevice impostor(devnettest::ImpostorDevice::Answer(answer), guess.toStdString());
    QVERIFY(impostor.listen("127.0.87.20"));
    DEVNET_DEVICEINFO info;
    std::memset(&info, 0, sizeof info);
    const int32_t handle = DEVNET_Login("127.0.87.20", impostor.port(), kAdmin, kPassword.constData(), &info);
    // Taken before the logout, so any error the logout sets cannot replace the login's error.
    const uint32_t result = handle >= 0 ? uint32_t(DEVNET_NOERROR) : DEVNET_GetLastError();
    if (handle >= 0)
        QVERIFY(DEVNET_Logout(handle));

    // framesReceived blocks until the client closes, so it has to come after the logout.
    const std::vector<devnetwire::Frame> frames = impostor.framesReceived();
    QList<int> types;
    std::vector<devnetwire::Bytes> payloads;
    for (const devnetwire::Frame &frame : frames) {
        types << int(frame.type);
        payloads.push_back(frame.payload);
    }
    // Every payload the client sent is checked against the word list with the impostor's session
    // nonces and user name; an empty result means no word's former proof appears in any of them.
    QCOMPARE(QByteArray::fromStdString(devnettest::crackFormerProof(impostor.context(), payloads)), QByteArray());
    QCOMPARE(types, sent);
    QCOMPARE(result, uint32_t(error));
    if (handle >= 0)
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(info.serialNumber)), QByteArray("FAKE-DEVICE-0001"));
}

void TestDevnetSdk::unknownHandle()
{
    uint8_t byte = 0;
    // 4242 was never returned by DEVNET_Login, so both calls fail and GetConfig reports
    // DEVNET_ILLEGAL_USER_ID.
    QVERIFY(!DEVNET_GetConfig(4242, DEVNET_GET_USERCFG, 0, &byte, 1, nullptr));
    QCOMPARE(DEVNET_GetLastError(), uint32_t(DEVNET_ILLEGAL_USER_ID));
    QVERIFY(!DEVNET_Logout(4242));
}

void TestDevnetSdk::nonLoopbackRefusedInLab()
{
    // With this variable set, the test expects a login to a non-loopback address to fail with
    // DEVNET_NETWORK_FAIL_CONNECT.
    qputenv("VORN_DISCOVERY_TARGETS", "127.0.0.1:37020");
    // 192.0.2.1 (documentation range) would be a real destination: it must not even be tried.
    QCOMPARE(DEVNET_Login("192.0.2.1", 8000, kAdmin, kPassword.constData(), nullptr), -1);
    QCOMPARE(DEVNET_GetLastError(), uint32_t(DEVNET_NETWORK_FAIL_CONNECT));
    // Unset so that later tests run without it.
    qunsetenv("VORN_DISCOVERY_TARGETS");
}

// Runs the tests under a QCoreApplication with no GUI; the moc include supplies the Q_OBJECT code
// for a class defined in a .cpp file.
QTEST_GUILESS_MAIN(TestDevnetSdk)
#include "tst_devnetsdk.moc"
