// The ONVIF driver's jobs against the lab's devices, each run on a worker thread as the batch
// runner runs them: a network change sends only what changed and finds the device where it went,
// maintenance changes the clock, a password, restarts and resets; every failure is a sentence a
// person can act on, and a change that happened is never reported as a bare failure.
#include "OnvifDriver.h"
#include "OnvifEntry.h"
#include "OnvifJobs.h"

#include "DeviceGenerator.h"
#include "Lab.h"
#include "OnvifDeviceService.h"
#include "OnvifFace.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QtTest>

#include <functional>
#include <memory>

using namespace vornlab;
using VornTool::DeviceJobResult;
using Change = std::function<void(VirtualDevice &)>;
using Job = std::function<DeviceJobResult(VornTool::OnvifDriver &, const QString &key)>;
// Runs each OnvifDriver job against a Lab of two generated ONVIF devices served through an
// OnvifFace, on a worker thread while the test thread keeps processing events. init starts the lab
// and face, reads the first device back once the face is up, and fills the driver's books from
// that device's discovery match, so every job reaches it through m_key. Remembered logins are
// cleared before and after each test. Each data row pairs a Change applied to the device
// beforehand with the wanted settings or job, the expected result, a message fragment and the Set
// calls seen; the lab's device is then read back and compared. The metatypes declared here let
// QTest columns hold these values.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Job)
Q_DECLARE_METATYPE(VornTool::NetworkSettings)
Q_DECLARE_METATYPE(DeviceJobResult::Confirmation)

namespace {

// The password the generator gives every lab device; kAdmin logs in with it for the maintenance
// jobs.
const QString kPassword = QString::fromLatin1(kGeneratedPassword);
const VornTool::DeviceLogin kAdmin{QStringLiteral("admin"), kPassword};

// Turns a virtual device's network fields into the settings a change asks for, so a row's wanted
// Change becomes the change to send.
VornTool::NetworkSettings settingsOf(const VirtualDevice &d)
{
    VornTool::NetworkSettings s;
    s.dhcp = d.dhcpEnabled;
    s.ipv4Address = QString::fromLatin1(d.ipv4Address);
    s.ipv4Mask = QString::fromLatin1(d.ipv4SubnetMask);
    s.ipv4Gateway = QString::fromLatin1(d.ipv4Gateway);
    s.httpPort = d.httpPort;
    return s;
}

// A fixed seed makes generateOnvifDevices give the same devices in init and in
// changesNetwork_data, which reads the second device's address from it.
constexpr quint32 kSeed = 2112;

// The configuration calls among the operations the face saw since `from`; a call seen twice in a
// row is one answered after an HTTP Digest challenge.
QStringList setCallsSince(const OnvifFace &face, int from)
{
    QStringList out;
    const QStringList seen = face.operationsSeen();
    // A repeat is dropped only when it directly follows itself in seen and already ends out.
    // Because out is empty at i == from, seen.at(i - 1) is read only when i > from. For example,
    // SetNetworkInterfaces, SetNetworkInterfaces, SetNetworkProtocols yields SetNetworkInterfaces,
    // SetNetworkProtocols, and Get calls other than SystemReboot never count.
    for (int i = from; i < seen.size(); ++i)
        if ((seen.at(i).startsWith(QLatin1String("Set")) || seen.at(i) == QLatin1String("SystemReboot"))
            && (out.isEmpty() || out.last() != seen.at(i) || seen.at(i - 1) != seen.at(i)))
            out << seen.at(i);
    return out;
}

} // namespace

class TestOnvifDriverJobs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void changesNetwork_data();
    void changesNetwork();
    void maintains_data();
    void maintains();
    void addressThatWaitsForARestart();
    void usesAndKeepsTheRememberedLogin();
    void lookingForADeviceOutlastsAConnectionLeftUnanswered();

private:
    // Runs the job on a thread of its own, as a batch's worker does.
    DeviceJobResult onWorker(const std::function<DeviceJobResult()> &job);
    // The driver's present details for m_key, as a row would show them.
    VornTool::DeviceEntry entry() const;

    std::unique_ptr<Lab> m_lab;
    std::unique_ptr<OnvifFace> m_face;
    std::unique_ptr<VornTool::OnvifDriver> m_driver;
    // The first device as the lab held it once the face was up; results are compared against its
    // original address.
    VirtualDevice m_device;
    QString m_key;
};

void TestOnvifDriverJobs::init()
{
    m_lab = std::make_unique<Lab>();
    QVector<VirtualDevice> devices = generateOnvifDevices(2, kSeed);
    // A short restart keeps the reboot and factory-default rows and the restart test well inside
    // their ten-second waits.
    devices.first().onvif.rebootMs = 300;
    m_device = devices.first();
    QString error;
    QVERIFY2(m_lab->start(devices, 0, &error), qPrintable(error));
    m_face = std::make_unique<OnvifFace>(*m_lab);
    QVERIFY2(m_face->start(0, &error), qPrintable(error));
    m_device = *m_lab->device(m_device.serialNumber); // the face may have given it another port

    // The driver's books as discovery would fill them.
    m_driver = std::make_unique<VornTool::OnvifDriver>();
    // Each call gives up after 1.5 s and a confirmation after 2.5 s; the silent and moving rows
    // wait on these.
    m_driver->setCallTimeout(1500);
    m_driver->setConfirmTimeout(2500);
    // The entry is built from the device's discovery match just as discovery would build it, and
    // it must offer every ONVIF capability.
    const onvif::DiscoveryMatch match = onvifMatch(m_device);
    onvif::DiscoveredDevice found;
    found.endpointReference = match.endpointReference;
    found.xaddrs = match.xaddrs;
    found.types = match.types;
    found.scopes = match.scopes;
    const VornTool::DeviceEntry e = VornTool::onvifEntry(found);
    QVERIFY(m_driver->admit(e));
    QVERIFY(e.capabilities.testFlags(VornTool::kOnvifCapabilities));
    m_key = e.key;
    // The session store is shared across tests, so no remembered login may carry over into the
    // next one.
    VornTool::DeviceCredentials::session().forgetAll();
}

void TestOnvifDriverJobs::cleanup()
{
    // The driver goes first, then the face and the lab it serves.
    m_driver.reset();
    m_face.reset();
    m_lab.reset();
    VornTool::DeviceCredentials::session().forgetAll();
}

DeviceJobResult TestOnvifDriverJobs::onWorker(const std::function<DeviceJobResult()> &job)
{
    DeviceJobResult result;
    // Capturing result by reference holds because the loop below returns only after the thread has
    // finished.
    std::unique_ptr<QThread> worker(QThread::create([&] { result = job(); }));
    worker->start();
    // The test's own thread stays free, as the GUI thread does.
    while (!worker->wait(10))
        QCoreApplication::processEvents();
    return result;
}

// Leaves e untouched beyond what details fills for the key.
VornTool::DeviceEntry TestOnvifDriverJobs::entry() const
{
    VornTool::DeviceEntry e;
    m_driver->details(m_key, e);
    return e;
}

void TestOnvifDriverJobs::changesNetwork_data()
{
    QTest::addColumn<Change>("device");
    // Applied to a copy of the device after the device Change, giving the full settings that are
    // sent.
    QTest::addColumn<Change>("wanted"); // applied to the device's present settings
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<DeviceJobResult::Confirmation>("confirmation");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("message"); // a part of it; empty: no message

    using C = DeviceJobResult::Confirmation;
    const Change none = [](VirtualDevice &) {};
    const Change newAddress = [](VirtualDevice &d) { d.ipv4Address = "127.1.210.7"; };
    // Address, prefix and DHCP changes all go through this one call.
    const QStringList interfaceOnly{QStringLiteral("SetNetworkInterfaces")};

    // Identical settings send nothing and need no confirmation.
    QTest::newRow("nothing differs") << none << none << kPassword << true << C::NotNeeded << QStringList() << QString();
    // A new address is Confirmed: the driver finds the device answering where it went.
    QTest::newRow("address") << none << newAddress << kPassword << true << C::Confirmed << interfaceOnly << QString();
    // The device takes the address without answering the call, yet the job still succeeds with
    // Confirmed rather than reporting a failure.
    QTest::newRow("address, taken without an answer")
        << Change([](VirtualDevice &d) { d.onvif.movesSilently = true; }) << newAddress << kPassword << true << C::Confirmed
        << interfaceOnly << QString();
    // A gateway change leaves the device where it was, so nothing needs confirming.
    QTest::newRow("gateway") << none << Change([](VirtualDevice &d) { d.ipv4Gateway = "127.1.0.254"; }) << kPassword << true
                             << C::NotNeeded << QStringList{QStringLiteral("SetNetworkDefaultGateway")} << QString();
    QTest::newRow("prefix") << none << Change([](VirtualDevice &d) { d.ipv4SubnetMask = "255.255.0.0"; }) << kPassword << true
                            << C::NotNeeded << interfaceOnly << QString();
    QTest::newRow("DHCP") << none << Change([](VirtualDevice &d) { d.dhcpEnabled = true; }) << kPassword << true
                          << C::NotNeeded << interfaceOnly << QString();
    // A new HTTP port moves the service, so it is confirmed like a new address.
    QTest::newRow("HTTP port") << none << Change([](VirtualDevice &d) { d.httpPort = 18090; }) << kPassword << true
                               << C::Confirmed << QStringList{QStringLiteral("SetNetworkProtocols")} << QString();
    // Under HTTP Digest each call is answered after a challenge and is counted once; the order
    // sent puts the interface change last.
    QTest::newRow("everything, HTTP Digest")
        << Change([](VirtualDevice &d) { d.onvif.httpDigest = true; })
        << Change([](VirtualDevice &d) {
               d.ipv4Address = "127.1.210.8";
               d.ipv4SubnetMask = "255.255.0.0";
               d.ipv4Gateway = "127.1.0.254";
               d.httpPort = 18091;
           })
        << kPassword << true << C::Confirmed
        << QStringList{QStringLiteral("SetNetworkDefaultGateway"), QStringLiteral("SetNetworkProtocols"), QStringLiteral("SetNetworkInterfaces")}
        << QString();
    // The change succeeds but only takes effect on restart; the message says so and the books keep
    // the old address.
    QTest::newRow("restart needed") << Change([](VirtualDevice &d) { d.onvif.rebootNeeded = true; }) << newAddress << kPassword
                                    << true << C::NotNeeded << interfaceOnly << QStringLiteral("restarts");
    // A wrong login fails before any Set call, and the message names the user it tried.
    QTest::newRow("wrong password") << none << newAddress << QStringLiteral("Wrong9876") << false << C::NotNeeded
                                    << QStringList() << QStringLiteral("password of user \"admin\"");
    // Locked for ten minutes from now, so the job fails without sending anything.
    QTest::newRow("locked") << Change([](VirtualDevice &d) { d.lockedUntilMs = QDateTime::currentMSecsSinceEpoch() + 600000; })
                            << newAddress << kPassword << false << C::NotNeeded << QStringList() << QStringLiteral("locked");
    // The clock is two hours behind and the device refuses to tell its time, so the driver cannot
    // allow for the gap and fails with a message about the clock.
    QTest::newRow("clock far off and unknown")
        << Change([](VirtualDevice &d) { d.onvif.refusedCalls = "GetSystemDateAndTime"; d.onvif.clockSkewSeconds = -7200; })
        << newAddress << kPassword << false << C::NotNeeded << QStringList() << QStringLiteral("clock");
    QTest::newRow("silent") << Change([](VirtualDevice &d) { d.failure.silent = true; }) << newAddress << kPassword << false
                            << C::NotNeeded << QStringList() << QStringLiteral("did not answer");
    // The call is sent and the device refuses it.
    QTest::newRow("address refused")
        << Change([](VirtualDevice &d) { d.onvif.rejectedCalls = "SetNetworkInterfaces"; }) << newAddress << kPassword << false
        << C::NotNeeded << interfaceOnly << QStringLiteral("refused the new address settings");
    // The lab's second device, regenerated from the same seed, holds this address.
    const QByteArray otherAddress = generateOnvifDevices(2, kSeed).at(1).ipv4Address;
    QTest::newRow("address taken by another device")
        << none << Change([=](VirtualDevice &d) { d.ipv4Address = otherAddress; }) << kPassword << false << C::NotNeeded
        << interfaceOnly << QStringLiteral("in use");
    QTest::newRow("not a mask") << none << Change([](VirtualDevice &d) { d.ipv4SubnetMask = "255.0.255.0"; }) << kPassword
                                << false << C::NotNeeded << QStringList() << QStringLiteral("not a subnet mask");
}

void TestOnvifDriverJobs::changesNetwork()
{
    QFETCH(Change, device);
    QFETCH(Change, wanted);
    QFETCH(QString, password);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    QVERIFY(m_lab->changeDevice(m_device.serialNumber, device));
    VirtualDevice target = *m_lab->device(m_device.serialNumber);
    wanted(target);
    const VornTool::NetworkSettings change = settingsOf(target);
    // Operations seen before the job, so that setCallsSince counts only this job's calls.
    const int before = int(m_face->operationsSeen().size());

    const DeviceJobResult r = onWorker([&] { return m_driver->changeNetwork(m_key, change, password); });
    QVERIFY2(r.ok == ok, qPrintable(r.message));
    // QTEST compares against the current row's column of that name.
    QTEST(r.confirmation, "confirmation");
    QTEST(setCallsSince(*m_face, before), "sent");
    if (message.isEmpty())
        QVERIFY2(r.message.isEmpty(), qPrintable(r.message));
    else
        QVERIFY2(r.message.contains(message), qPrintable(r.message));
    // On failure rebootNeeded must be false; on a success that waits for a restart it must be
    // true. Either way the books keep the original address.
    if (!ok || r.rebootNeeded) {
        QCOMPARE(r.rebootNeeded, ok);
        QCOMPARE(entry().network.ipv4Address, QString::fromLatin1(m_device.ipv4Address));
        return;
    }

    // The device has it, and the books show where it is now.
    const VirtualDevice after = *m_lab->device(m_device.serialNumber);
    QCOMPARE(settingsOf(after).ipv4Address, change.ipv4Address);
    QCOMPARE(after.ipv4SubnetMask, target.ipv4SubnetMask);
    QCOMPARE(after.ipv4Gateway, target.ipv4Gateway);
    QCOMPARE(after.dhcpEnabled, target.dhcpEnabled);
    QCOMPARE(after.httpPort, target.httpPort);
    // The books follow the device to its new address and port.
    QCOMPARE(entry().network.ipv4Address, change.ipv4Address);
    QCOMPARE(entry().network.httpPort, change.httpPort);
    // What the device told before the change, amended by it, is its details now: the row shows
    // them as after a reading.
    QCOMPARE(entry().text(VornTool::DeviceField::Ipv4Mask), QString::fromLatin1(target.ipv4SubnetMask));
    QCOMPARE(entry().text(VornTool::DeviceField::Ipv4Gateway), QString::fromLatin1(target.ipv4Gateway));
    // The details are already known, so no further reading is offered.
    QVERIFY(!entry().can(VornTool::DeviceCapability::ReadDetails));
}

void TestOnvifDriverJobs::maintains_data()
{
    QTest::addColumn<Change>("device");
    QTest::addColumn<Job>("job");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message"); // a part of it
    // Applied to the device as it stood before the job, giving the state expected afterwards.
    QTest::addColumn<Change>("expected"); // applied to the device before: what it must look like after

    const Change none = [](VirtualDevice &) {};
    const QDateTime when(QDate(2031, 5, 6), QTime(7, 8, 9), Qt::UTC);
    // Each TimeSetting gives either a time or an NTP server; the login defaults to kAdmin.
    const auto setTime = [](const VornTool::TimeSetting &t, const VornTool::DeviceLogin &login = kAdmin) {
        return Job([=](VornTool::OnvifDriver &d, const QString &key) { return d.setTime(key, t, login); });
    };
    const auto changePassword = [](const QString &user, const QString &password) {
        return Job([=](VornTool::OnvifDriver &d, const QString &key) { return d.changePassword(key, user, password, kAdmin); });
    };

    // After the job the device's clock should read the given time; the skew is worked out when
    // expected runs and is checked within five seconds.
    QTest::newRow("clock from this computer, three hours off before")
        << Change([](VirtualDevice &d) { d.onvif.clockSkewSeconds = 3 * 3600; })
        << setTime({when, QString()}) << true << QString()
        << Change([=](VirtualDevice &d) { d.onvif.clockSkewSeconds = int(QDateTime::currentDateTimeUtc().secsTo(when)); });
    // An NTP server replaces the skew with a synchronised clock.
    QTest::newRow("NTP server") << Change([](VirtualDevice &d) { d.onvif.clockSkewSeconds = 900; })
                                << setTime({QDateTime(), QStringLiteral("ntp.site.example")}) << true << QString()
                                << Change([](VirtualDevice &d) {
                                       d.onvif.ntpServer = "ntp.site.example";
                                       d.onvif.clockFromNtp = true;
                                       d.onvif.clockSkewSeconds = 0;
                                   });
    QTest::newRow("not a server name") << none << setTime({QDateTime(), QStringLiteral("ntp server!")}) << false
                                       << QStringLiteral("not a server name") << none;
    // After one failed login the lab records one failed attempt and the message counts six left.
    QTest::newRow("clock, wrong password")
        << none << setTime({when, QString()}, {QStringLiteral("admin"), QStringLiteral("Wrong9876")}) << false
        << QStringLiteral("6 attempts left") << Change([](VirtualDevice &d) { d.failedAttempts = 1; });
    QTest::newRow("password") << none << changePassword(QStringLiteral("admin"), QStringLiteral("Fresh5678")) << true << QString()
                              << Change([](VirtualDevice &d) { d.adminPassword = "Fresh5678"; });
    // The device refuses the weak password and keeps the old one.
    QTest::newRow("password too weak") << none << changePassword(QStringLiteral("admin"), QStringLiteral("12345678")) << false
                                       << QStringLiteral("refused the new password") << none;
    QTest::newRow("no such user") << none << changePassword(QStringLiteral("guest"), QStringLiteral("Fresh5678")) << false
                                  << QStringLiteral("no user \"guest\"") << none;
    // A reboot changes nothing once the device is back.
    QTest::newRow("reboot") << none << Job([](VornTool::OnvifDriver &d, const QString &key) { return d.reboot(key, kAdmin); })
                            << true << QString() << none;
    // A soft factory default drops the NTP setting and the clock offset but keeps the admin
    // password.
    QTest::newRow("factory default, soft")
        << Change([](VirtualDevice &d) {
               d.onvif.ntpServer = "ntp.site.example";
               d.onvif.clockFromNtp = true;
               d.onvif.clockSkewSeconds = 500;
           })
        << Job([](VornTool::OnvifDriver &d, const QString &key) { return d.factoryDefault(key, kAdmin); }) << true << QString()
        << Change([](VirtualDevice &d) {
               d.onvif.ntpServer.clear();
               d.onvif.clockFromNtp = false;
               d.onvif.clockSkewSeconds = 0;
           });
}

void TestOnvifDriverJobs::maintains()
{
    QFETCH(Change, device);
    QFETCH(Job, job);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    QFETCH(Change, expected);
    QVERIFY(m_lab->changeDevice(m_device.serialNumber, device));
    VirtualDevice wanted = *m_lab->device(m_device.serialNumber);
    expected(wanted);

    const DeviceJobResult r = onWorker([&] { return job(*m_driver, m_key); });
    QVERIFY2(r.ok == ok, qPrintable(r.message));
    if (message.isEmpty())
        QVERIFY2(r.message.isEmpty(), qPrintable(r.message));
    else
        QVERIFY2(r.message.contains(message), qPrintable(r.message));

    // A restart (reboot, factory default) is over when the device is back.
    QTRY_VERIFY_WITH_TIMEOUT(m_lab->device(m_device.serialNumber)->online, 10000);
    VirtualDevice after = *m_lab->device(m_device.serialNumber);
    // Skew is checked within five seconds, then copied over so the full comparison below ignores
    // the drift.
    QVERIFY2(qAbs(after.onvif.clockSkewSeconds - wanted.onvif.clockSkewSeconds) < 5, qPrintable(QString::number(after.onvif.clockSkewSeconds)));
    after.onvif.clockSkewSeconds = wanted.onvif.clockSkewSeconds;
    QCOMPARE(after.onvif.ntpServer, wanted.onvif.ntpServer);
    QCOMPARE(after.adminPassword, wanted.adminPassword);
    QCOMPARE(after.failedAttempts, wanted.failedAttempts);
    // Comparing the whole device catches any field the job changed that the row did not expect.
    QVERIFY(after == wanted);
    // The device answers again at its service address within six seconds.
    QVERIFY(VornTool::onvifAnswersAt(QUrl(onvifServiceAddress(after)), 6000));
}

// A device that takes a new address only when it restarts: the change says so, the books keep the
// old address until the restart, then the new one, where the device answers.
void TestOnvifDriverJobs::addressThatWaitsForARestart()
{
    QVERIFY(m_lab->changeDevice(m_device.serialNumber, [](VirtualDevice &d) { d.onvif.rebootNeeded = true; }));
    VornTool::NetworkSettings change = settingsOf(m_device);
    change.ipv4Address = QStringLiteral("127.1.210.9");
    const DeviceJobResult changed = onWorker([&] { return m_driver->changeNetwork(m_key, change, kPassword); });
    QVERIFY2(changed.ok && changed.rebootNeeded, qPrintable(changed.message));
    // Until the restart the books keep the device's old address.
    QCOMPARE(entry().network.ipv4Address, QString::fromLatin1(m_device.ipv4Address));

    const DeviceJobResult rebooted = onWorker([&] { return m_driver->reboot(m_key, kAdmin); });
    QVERIFY2(rebooted.ok, qPrintable(rebooted.message));
    // The reboot moves the books to the waiting address before the lab's device shows it.
    QCOMPARE(entry().network.ipv4Address, change.ipv4Address);
    QTRY_COMPARE_WITH_TIMEOUT(m_lab->device(m_device.serialNumber)->ipv4Address, QByteArray("127.1.210.9"), 10000);
    // Back at its new address, where the driver now reaches it.
    const DeviceJobResult time = onWorker([&] {
        // Waits until the device answers at its new address before timing the next job; the wait's
        // own result is not checked.
        VornTool::onvifAnswersAt(QUrl(onvifServiceAddress(*m_lab->device(m_device.serialNumber))), 6000);
        return m_driver->setTime(m_key, {QDateTime::currentDateTimeUtc(), QString()}, kAdmin);
    });
    QVERIFY2(time.ok, qPrintable(time.message));
}

// A network change without a password logs in as the operator asked the tool to remember; a
// changed password is remembered in its place.
void TestOnvifDriverJobs::usesAndKeepsTheRememberedLogin()
{
    // An empty password in changeNetwork falls back to this remembered login.
    VornTool::DeviceCredentials::session().remember(m_key, kAdmin);
    VornTool::NetworkSettings change = settingsOf(m_device);
    change.ipv4Gateway = QStringLiteral("127.1.0.253");
    const DeviceJobResult changed = onWorker([&] { return m_driver->changeNetwork(m_key, change, QString()); });
    QVERIFY2(changed.ok, qPrintable(changed.message));
    QCOMPARE(m_lab->device(m_device.serialNumber)->ipv4Gateway, QByteArray("127.1.0.253"));

    const DeviceJobResult password =
        onWorker([&] { return m_driver->changePassword(m_key, QStringLiteral("admin"), QStringLiteral("Fresh5678"), kAdmin); });
    QVERIFY2(password.ok, qPrintable(password.message));
    // Changing the admin password replaces the remembered one.
    QCOMPARE(VornTool::DeviceCredentials::session().find(m_key)->password, QStringLiteral("Fresh5678"));
    change.ipv4Gateway = QStringLiteral("127.1.0.252");
    // The second change succeeds only if the replaced password is the one used.
    const DeviceJobResult again = onWorker([&] { return m_driver->changeNetwork(m_key, change, QString()); });
    QVERIFY2(again.ok, qPrintable(again.message));
}

// A QCoreApplication is enough here, since onWorker only needs its event loop.
QTEST_GUILESS_MAIN(TestOnvifDriverJobs)
// A device that is still moving or starting may take a connection and never answer on it: looking
// for it goes on with other connections until one is answered, and does not wait out the whole
// time on the first.
void TestOnvifDriverJobs::lookingForADeviceOutlastsAConnectionLeftUnanswered()
{
    // The first two connections are taken and never read or answered. Each later one gets a 500
    // reply on its first data and is closed.
    QTcpServer device;
    QVERIFY(device.listen(QHostAddress::LocalHost));
    QList<QTcpSocket *> unanswered;
    connect(&device, &QTcpServer::newConnection, this, [&] {
        while (QTcpSocket *socket = device.nextPendingConnection()) {
            // Sockets from nextPendingConnection are children of the server, so those left open go
            // with it.
            if (unanswered.size() < 2) {
                unanswered << socket;
                continue;
            }
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                // Any HTTP reply, even a 500, counts as the device answering.
                socket->write("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
            });
        }
    });
    const QUrl service(QStringLiteral("http://127.0.0.1:%1/onvif/device_service").arg(device.serverPort()));
    // Success within six seconds with exactly two connections left hanging shows that the search
    // opened a third connection rather than waiting out the first.
    QVERIFY(VornTool::onvifAnswersAt(service, 6000));
    QCOMPARE(unanswered.size(), 2);
}

#include "tst_onvifdriver_jobs.moc"
