// The device network SDK against the lab's devices over loopback.
#include "DeviceGenerator.h"
#include "DevnetServer.h"
#include "Lab.h"

#include <DevNetSDK.h>

#include <QTest>

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr char kAdmin[] = "admin";
const QByteArray kPassword = vornlab::kGeneratedPassword;

QByteArray userName(const std::vector<uint8_t> &config, int entry)
{
    const size_t offset = DEVNET_USER_ENTRY_OFFSET + size_t(entry) * DEVNET_USER_ENTRY_SIZE + DEVNET_USER_NAME_OFFSET;
    return QByteArray(reinterpret_cast<const char *>(config.data() + offset), DEVNET_USER_NAME_SIZE).split('\0').first();
}

int userLevel(const std::vector<uint8_t> &config, int entry)
{
    return config[DEVNET_USER_ENTRY_OFFSET + size_t(entry) * DEVNET_USER_ENTRY_SIZE + DEVNET_USER_LEVEL_OFFSET];
}

} // namespace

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
    void unknownHandle();
    void nonLoopbackRefusedInLab();

private:
    QByteArray address() const { return m_device.ipv4Address; }
    quint16 port() const { return m_lab->device(m_device.serialNumber)->port; }

    std::unique_ptr<vornlab::Lab> m_lab;
    std::unique_ptr<vornlab::DevnetServer> m_server;
    vornlab::VirtualDevice m_device;
};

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
    m_server->addUser(m_device.serialNumber, "operator", "Oper4tor!", 1);
    QVERIFY2(m_server->start(&error), qPrintable(error));
    QVERIFY(port() != 0);
}

void TestDevnetSdk::cleanup()
{
    m_server.reset();
    m_lab.reset();
}

void TestDevnetSdk::adminReadsUserAccounts()
{
    DEVNET_DEVICEINFO info;
    std::memset(&info, 0, sizeof info);
    const int32_t handle = DEVNET_Login(address().constData(), port(), kAdmin, kPassword.constData(), &info);
    QVERIFY2(handle >= 0, QByteArray::number(DEVNET_GetLastError()).constData());
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(info.serialNumber)), m_device.serialNumber);
    QTRY_COMPARE(m_server->openSessions(), 1);

    std::vector<uint8_t> config(DEVNET_USERCFG_SIZE, 0);
    uint32_t returned = 0;
    QVERIFY(DEVNET_GetConfig(handle, DEVNET_GET_USERCFG, 0, config.data(), uint32_t(config.size()), &returned));
    QCOMPARE(returned, uint32_t(DEVNET_USERCFG_SIZE));
    QCOMPARE(userName(config, 0), QByteArray(kAdmin));
    QCOMPARE(userLevel(config, 0), DEVNET_USER_LEVEL_ADMIN);
    QCOMPARE(userName(config, 1), QByteArray("operator"));
    QCOMPARE(userLevel(config, 1), 1);
    QCOMPARE(userName(config, 2), QByteArray());

    QVERIFY(DEVNET_Logout(handle));
    QTRY_COMPARE(m_server->openSessions(), 0);
}

void TestDevnetSdk::loginRefused_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<int>("failure"); // 0 none, 1 silent device, 2 nothing listening
    QTest::addColumn<uint>("error");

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
    const quint16 devicePort = port();
    if (failure == 1)
        m_lab->setFailure(m_device.serialNumber, vornlab::FailureMode{0, 0, true});
    if (failure == 2)
        m_server->stop();
    QCOMPARE(DEVNET_Login(address().constData(), devicePort, user.constData(), password.constData(), nullptr), -1);
    QCOMPARE(DEVNET_GetLastError(), error);
    QCOMPARE(m_server->openSessions(), 0);
}

void TestDevnetSdk::operatorReadsOwnLevel()
{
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
    QVERIFY(!DEVNET_GetConfig(handle, DEVNET_GET_USERCFG, 0, config.data(), uint32_t(config.size()), &returned));
    QCOMPARE(DEVNET_GetLastError(), uint32_t(DEVNET_INSUFFICIENT_BUFFER));
    QVERIFY(!DEVNET_GetConfig(handle, 1234, 0, config.data(), uint32_t(config.size()), &returned));
    QCOMPARE(DEVNET_GetLastError(), uint32_t(DEVNET_NOT_SUPPORT));
    QVERIFY(DEVNET_Logout(handle));
}

void TestDevnetSdk::wrongPasswordsLockTheAccount()
{
    for (int i = 0; i < vornlab::kMaxPasswordAttempts; ++i) {
        QCOMPARE(DEVNET_Login(address().constData(), port(), kAdmin, "Wrong12345", nullptr), -1);
        QCOMPARE(DEVNET_GetLastError(), uint32_t(DEVNET_PASSWORD_ERROR));
    }
    QCOMPARE(DEVNET_Login(address().constData(), port(), kAdmin, kPassword.constData(), nullptr), -1);
    QCOMPARE(DEVNET_GetLastError(), uint32_t(DEVNET_USER_LOCKED));
}

void TestDevnetSdk::unknownHandle()
{
    uint8_t byte = 0;
    QVERIFY(!DEVNET_GetConfig(4242, DEVNET_GET_USERCFG, 0, &byte, 1, nullptr));
    QCOMPARE(DEVNET_GetLastError(), uint32_t(DEVNET_ILLEGAL_USER_ID));
    QVERIFY(!DEVNET_Logout(4242));
}

void TestDevnetSdk::nonLoopbackRefusedInLab()
{
    qputenv("VORN_DISCOVERY_TARGETS", "127.0.0.1:37020");
    // 192.0.2.1 (documentation range) would be a real destination: it must not even be tried.
    QCOMPARE(DEVNET_Login("192.0.2.1", 8000, kAdmin, kPassword.constData(), nullptr), -1);
    QCOMPARE(DEVNET_GetLastError(), uint32_t(DEVNET_NETWORK_FAIL_CONNECT));
    qunsetenv("VORN_DISCOVERY_TARGETS");
}

QTEST_GUILESS_MAIN(TestDevnetSdk)
#include "tst_devnetsdk.moc"
