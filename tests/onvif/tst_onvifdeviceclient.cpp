// Our device-service client against the lab's ONVIF devices: each call, both kinds of login, a
// device clock far from ours, and every failure a person must be told about in words they can act
// on; the configuration calls with their effects on the device, read back with our own calls; and
// against a recording server, that the password never crosses the wire.
#include "DeviceGenerator.h"
#include "Lab.h"
#include "LabHttpServer.h"
#include "OnvifDeviceClient.h"
#include "OnvifDeviceService.h"
#include "OnvifDiscovery.h"
#include "OnvifFace.h"
#include "OnvifSoap.h"

#include <QTcpServer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace vornlab;
using Change = std::function<void(VirtualDevice &)>;
// What a device must look like after the calls (the device before them, after them, and what the
// client reported); an empty text when it does.
using Effect = std::function<QString(const VirtualDevice &, const VirtualDevice &, const onvif::CallsResult &)>;
// The function types, the error enum and the call list must be registered as metatypes before they
// can serve as QTest data columns and be fetched with QFETCH.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Effect)
Q_DECLARE_METATYPE(onvif::Error)
Q_DECLARE_METATYPE(QList<onvif::Call>)

namespace {

// The password the generated devices are given, used as the right password in every row that
// expects a login to succeed.
const QString kPassword = QString::fromLatin1(kGeneratedPassword);

// Keeps the order of the failures, so the result can be compared directly with a row's failedCalls
// list.
QStringList operations(const QList<onvif::DeviceDetails::CallFailure> &failures)
{
    QStringList out;
    for (const auto &f : failures)
        out << f.operation;
    return out;
}

} // namespace

class TestOnvifDeviceClient : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void readsTheDevice_data();
    void readsTheDevice();
    void changesTheDevice_data();
    void changesTheDevice();
    void newAddressMovesTheDevice();
    void rebootSaysByeAndComesBack();
    void locksAfterTooManyWrongPasswords();
    void unreachableService();
    void passwordNeverOnTheWire_data();
    void passwordNeverOnTheWire();

private:
    onvif::DeviceDetails read(const QUrl &url, const QString &password, int timeoutMs = 3000);
    onvif::CallsResult run(const QUrl &url, const QString &password, const QList<onvif::Call> &calls, int timeoutMs = 3000);
    QUrl serviceOf(const QByteArray &serial) const;

    // Owns the virtual devices; tests change them and read them back through it.
    std::unique_ptr<Lab> m_lab;
    // Gives the lab's devices a face for discovery; the discovery tests aim their inquiry at its
    // port.
    std::unique_ptr<OnvifFace> m_face;
    // A copy of the generated device as it was in init, and never updated afterwards. Tests use
    // its serial to read the current record from the lab.
    VirtualDevice m_device;
};

void TestOnvifDeviceClient::init()
{
    m_lab = std::make_unique<Lab>();
    // A single generated device per test, so the serial in m_device is the only one in the lab.
    m_device = generateOnvifDevices(1, 21).first();
    QString error;
    QVERIFY2(m_lab->start({m_device}, 0, &error), qPrintable(error));
    m_face = std::make_unique<OnvifFace>(*m_lab);
    QVERIFY2(m_face->start(0, &error), qPrintable(error));
}

void TestOnvifDeviceClient::cleanup()
{
    // The face is given the lab in init, so it is destroyed first.
    m_face.reset();
    m_lab.reset();
}

QUrl TestOnvifDeviceClient::serviceOf(const QByteArray &serial) const
{
    // Reads the lab's current record, so the URL follows the device after a change of address or
    // HTTP port. The serial must exist, because the result is dereferenced unchecked.
    const VirtualDevice d = *m_lab->device(serial);
    return QUrl(QStringLiteral("http://%1:%2/onvif/device_service").arg(QString::fromLatin1(d.ipv4Address)).arg(d.httpPort));
}

// Uses a new client for each read and waits up to six times the per-call timeout; for example,
// 1500 ms gives 9000 ms. A further 50 ms catches a second finished signal. When the client never
// finishes or finishes twice, the result is marked Refused, an error none of the read checks
// expects, and carries a detail text for the failure message.
onvif::DeviceDetails TestOnvifDeviceClient::read(const QUrl &url, const QString &password, int timeoutMs)
{
    onvif::DeviceClient client;
    client.setCallTimeout(timeoutMs);
    QSignalSpy finished(&client, &onvif::DeviceClient::finished);
    client.readDetails(url, QStringLiteral("admin"), password);
    onvif::DeviceDetails broken;
    broken.error = onvif::Error::Refused;
    if (!finished.wait(6 * timeoutMs)) {
        broken.errorDetail = QStringLiteral("no answer from the client");
        return broken;
    }
    QTest::qWait(50);
    if (finished.size() != 1) {
        broken.errorDetail = QStringLiteral("finished more than once");
        return broken;
    }
    // The first argument of the single finished emission carries the details.
    return finished.first().first().value<onvif::DeviceDetails>();
}

// Works like read, but for calls. Its fallback is Malformed, an error no caller of run expects, so
// a client that hangs or finishes twice always fails the comparison.
onvif::CallsResult TestOnvifDeviceClient::run(const QUrl &url, const QString &password, const QList<onvif::Call> &calls,
                                              int timeoutMs)
{
    onvif::DeviceClient client;
    client.setCallTimeout(timeoutMs);
    QSignalSpy finished(&client, &onvif::DeviceClient::callsFinished);
    client.run(url, QStringLiteral("admin"), password, calls);
    onvif::CallsResult broken;
    broken.error = onvif::Error::Malformed;
    if (!finished.wait(6 * timeoutMs)) {
        broken.errorDetail = QStringLiteral("no answer from the client");
        return broken;
    }
    QTest::qWait(50);
    if (finished.size() != 1) {
        broken.errorDetail = QStringLiteral("finished more than once");
        return broken;
    }
    return finished.first().first().value<onvif::CallsResult>();
}

void TestOnvifDeviceClient::readsTheDevice_data()
{
    // change is applied to the lab device before the read. clockSkewSeconds is the offset the
    // client must then measure.
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("password");
    QTest::addColumn<onvif::Error>("error");
    QTest::addColumn<QStringList>("failedCalls");
    QTest::addColumn<int>("clockSkewSeconds");

    const Change none = [](VirtualDevice &) {};
    QTest::newRow("UsernameToken") << none << kPassword << onvif::Error::None << QStringList() << 0;
    QTest::newRow("HTTP Digest") << Change([](VirtualDevice &d) { d.onvif.httpDigest = true; })
                                 << kPassword << onvif::Error::None << QStringList() << 0;
    QTest::newRow("clock two hours ahead") << Change([](VirtualDevice &d) { d.onvif.clockSkewSeconds = 7200; })
                                           << kPassword << onvif::Error::None << QStringList() << 7200;
    QTest::newRow("clock a day behind, HTTP Digest")
        << Change([](VirtualDevice &d) { d.onvif.clockSkewSeconds = -86400; d.onvif.httpDigest = true; })
        << kPassword << onvif::Error::None << QStringList() << -86400;
    QTest::newRow("DHCP address") << Change([](VirtualDevice &d) { d.dhcpEnabled = true; })
                                  << kPassword << onvif::Error::None << QStringList() << 0;
    // 300 ms stays inside the 1500 ms call timeout the test uses; the 5000 ms row below does not.
    QTest::newRow("slow but in time") << Change([](VirtualDevice &d) { d.failure.delayMs = 300; })
                                      << kPassword << onvif::Error::None << QStringList() << 0;
    // A refused read call does not fail the read; it only appears in failedCalls.
    QTest::newRow("one call refused")
        << Change([](VirtualDevice &d) { d.onvif.refusedCalls = "GetNetworkProtocols"; })
        << kPassword << onvif::Error::None << QStringList{QStringLiteral("GetNetworkProtocols")} << 0;
    QTest::newRow("wrong password") << none << QStringLiteral("Vorn54321") << onvif::Error::NotAuthorized
                                    << QStringList() << 0;
    QTest::newRow("wrong password, HTTP Digest") << Change([](VirtualDevice &d) { d.onvif.httpDigest = true; })
                                                 << QStringLiteral("Vorn54321") << onvif::Error::NotAuthorized
                                                 << QStringList() << 0;
    QTest::newRow("not activated") << Change([](VirtualDevice &d) { d.adminPassword.clear(); })
                                   << kPassword << onvif::Error::NotAuthorized << QStringList() << 0;
    // With the device's clock unreadable and two hours off, the login cannot be dated, and the
    // read fails with ClockSkew.
    QTest::newRow("clock unknown and far off")
        << Change([](VirtualDevice &d) { d.onvif.refusedCalls = "GetSystemDateAndTime"; d.onvif.clockSkewSeconds = 7200; })
        << kPassword << onvif::Error::ClockSkew << QStringList{QStringLiteral("GetSystemDateAndTime")} << 0;
    QTest::newRow("silent") << Change([](VirtualDevice &d) { d.failure.silent = true; })
                            << kPassword << onvif::Error::Timeout << QStringList() << 0;
    QTest::newRow("slower than the deadline") << Change([](VirtualDevice &d) { d.failure.delayMs = 5000; })
                                              << kPassword << onvif::Error::Timeout << QStringList() << 0;
}

// Applies the row's change to the lab device and reads it through its service URL with a 1500 ms
// call timeout. It checks the error and the failed calls, and on success checks each field against
// the lab's record.
void TestOnvifDeviceClient::readsTheDevice()
{
    QFETCH(Change, change);
    QFETCH(QString, password);
    QFETCH(onvif::Error, error);
    QFETCH(int, clockSkewSeconds);
    QVERIFY(m_lab->changeDevice(m_device.serialNumber, change));
    const VirtualDevice d = *m_lab->device(m_device.serialNumber);

    const onvif::DeviceDetails r = read(serviceOf(d.serialNumber), password, 1500);
    QVERIFY2(r.error == error, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(onvif::errorName(r.error)), r.errorDetail)));
    QTEST(operations(r.failedCalls), "failedCalls");
    // Only an activated device counts attempts. After the row's single wrong password, six remain.
    if (error == onvif::Error::NotAuthorized && d.activated())
        QVERIFY2(r.errorDetail.contains(QLatin1String("6 attempts left")), qPrintable(r.errorDetail));
    if (error != onvif::Error::None)
        return;

    QVERIFY(r.clockKnown);
    // The measured offset must lie within 2 s of the skew: 7200 s accepts anything strictly
    // between 7198000 and 7202000 ms.
    QVERIFY2(qAbs(r.clockOffsetMs - qint64(clockSkewSeconds) * 1000) < 2000, qPrintable(QString::number(r.clockOffsetMs)));
    QCOMPARE(r.information.manufacturer, QStringLiteral("VORN"));
    QCOMPARE(r.information.model, QString::fromLatin1(d.deviceDescription));
    QCOMPARE(r.information.firmwareVersion, QString::fromLatin1(d.softwareVersion));
    QCOMPARE(r.information.serialNumber, QString::fromLatin1(d.serialNumber));
    QCOMPARE(r.interfaces.size(), 1);
    const onvif::NetworkInterface &n = r.interfaces.first();
    // The lab writes the MAC with dashes; the client reports it with colons.
    QCOMPARE(n.macAddress, QString::fromLatin1(d.mac).replace(QLatin1Char('-'), QLatin1Char(':')));
    QCOMPARE(n.ipv4Address, QString::fromLatin1(d.ipv4Address));
    QCOMPARE(n.prefixLength, 8); // 255.0.0.0
    QCOMPARE(n.dhcp, d.dhcpEnabled);
    QCOMPARE(r.ipv4Gateway, QString::fromLatin1(d.ipv4Gateway));
    // The port is known only when GetNetworkProtocols answered. The one successful row with a
    // refused call refuses exactly that call, and the client reports -1 for it.
    if (d.onvif.refusedCalls.isEmpty())
        QCOMPARE(r.httpPort, int(d.httpPort));
    else
        QCOMPARE(r.httpPort, -1);
    // A successful read must leave the lab's failed-attempt counter at zero.
    QCOMPARE(m_lab->device(d.serialNumber)->failedAttempts, 0);
}

void TestOnvifDeviceClient::changesTheDevice_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QList<onvif::Call>>("calls");
    QTest::addColumn<onvif::Error>("error");
    QTest::addColumn<QString>("failedOperation");
    QTest::addColumn<int>("completedCalls");
    QTest::addColumn<Effect>("effect");

    const Change none = [](VirtualDevice &) {};
    // The effect for rows that must change nothing: the address, gateway, admin password and NTP
    // server must all be as before.
    const auto unchanged = [](const VirtualDevice &before, const VirtualDevice &after, const onvif::CallsResult &) {
        return before.ipv4Address == after.ipv4Address && before.ipv4Gateway == after.ipv4Gateway
                       && before.adminPassword == after.adminPassword && before.onvif.ntpServer == after.onvif.ntpServer
                   ? QString()
                   : QStringLiteral("the device changed");
    };
    // Returns an empty text when the condition holds and the given description otherwise, which
    // the test then prints.
    const auto expect = [](bool ok, const QString &what) { return ok ? QString() : what; };
    const QDateTime year2030(QDate(2030, 1, 2), QTime(3, 4, 5), Qt::UTC);
    // A static eth0 address with prefix 16, which the device must store as mask 255.255.0.0.
    const onvif::InterfaceSetting newAddress{QStringLiteral("eth0"), false, QStringLiteral("127.1.200.9"), 16};

    QTest::newRow("gateway") << none << kPassword << QList<onvif::Call>{onvif::setNetworkDefaultGateway(QStringLiteral("127.1.0.254"))}
                             << onvif::Error::None << QString() << 1
                             << Effect([=](const VirtualDevice &, const VirtualDevice &a, const onvif::CallsResult &) {
                                    return expect(a.ipv4Gateway == "127.1.0.254", QString::fromLatin1(a.ipv4Gateway));
                                });
    QTest::newRow("address and prefix, HTTP Digest")
        << Change([](VirtualDevice &d) { d.onvif.httpDigest = true; }) << kPassword
        << QList<onvif::Call>{onvif::setNetworkInterfaces(newAddress)} << onvif::Error::None << QString() << 1
        << Effect([=](const VirtualDevice &, const VirtualDevice &a, const onvif::CallsResult &r) {
               // Also requires that no reboot is needed, since this device applies the address at
               // once.
               return expect(a.ipv4Address == "127.1.200.9" && a.ipv4SubnetMask == "255.255.0.0" && !a.dhcpEnabled && !r.rebootNeeded,
                             QString::fromLatin1(a.ipv4Address + ' ' + a.ipv4SubnetMask));
           });
    QTest::newRow("DHCP on") << none << kPassword
                             << QList<onvif::Call>{onvif::setNetworkInterfaces({QStringLiteral("eth0"), true, QString(), -1})}
                             << onvif::Error::None << QString() << 1
                             << Effect([=](const VirtualDevice &b, const VirtualDevice &a, const onvif::CallsResult &) {
                                    return expect(a.dhcpEnabled && a.ipv4Address == b.ipv4Address, QStringLiteral("DHCP off"));
                                });
    QTest::newRow("address waits for a reboot")
        << Change([](VirtualDevice &d) { d.onvif.rebootNeeded = true; }) << kPassword
        << QList<onvif::Call>{onvif::setNetworkInterfaces(newAddress)} << onvif::Error::None << QString() << 1
        << Effect([=](const VirtualDevice &b, const VirtualDevice &a, const onvif::CallsResult &r) {
               // A device that needs a reboot keeps its old address and holds the new one as
               // pending, and the result says a reboot is needed.
               return expect(r.rebootNeeded && a.ipv4Address == b.ipv4Address && a.onvif.pendingAddress == "127.1.200.9",
                             QStringLiteral("reboot needed %1, pending %2").arg(r.rebootNeeded).arg(QString::fromLatin1(a.onvif.pendingAddress)));
           });
    QTest::newRow("HTTP port") << none << kPassword << QList<onvif::Call>{onvif::setNetworkProtocols(18080)}
                               << onvif::Error::None << QString() << 1
                               << Effect([=](const VirtualDevice &, const VirtualDevice &a, const onvif::CallsResult &) {
                                      return expect(a.httpPort == 18080, QString::number(a.httpPort));
                                  });
    // The device's clock is two hours off: the login is dated by it, and the clock set right.
    QTest::newRow("clock set, two hours off before")
        << Change([](VirtualDevice &d) { d.onvif.clockSkewSeconds = 7200; }) << kPassword
        << QList<onvif::Call>{onvif::setSystemDateAndTime({false, year2030})} << onvif::Error::None << QString() << 1
        << Effect([=](const VirtualDevice &, const VirtualDevice &a, const onvif::CallsResult &r) {
               // The skew the device must end up with is the number of seconds from now to
               // 2030-01-02 03:04:05 UTC, within 5 s. An offset above 7000000 ms shows that the
               // 7200 s skew was measured before the clock was set.
               const qint64 wanted = QDateTime::currentDateTimeUtc().secsTo(year2030);
               return expect(qAbs(a.onvif.clockSkewSeconds - wanted) < 5 && !a.onvif.clockFromNtp && r.clockOffsetMs > 7000000,
                             QString::number(a.onvif.clockSkewSeconds));
           });
    QTest::newRow("NTP server, read back")
        << Change([](VirtualDevice &d) { d.onvif.clockSkewSeconds = -600; }) << kPassword
        << QList<onvif::Call>{onvif::setNtp(QStringLiteral("ntp.lab.example")), onvif::setSystemDateAndTime({true, QDateTime()}),
                              onvif::getNtp()}
        << onvif::Error::None << QString() << 3
        << Effect([=](const VirtualDevice &, const VirtualDevice &a, const onvif::CallsResult &r) {
               // The third answer belongs to GetNTP. It is read only when all three calls
               // answered, so a short list reports "no GetNTP answer".
               const std::optional<QString> read = r.answers.size() == 3 ? onvif::readNtpServer(r.answers.at(2)) : std::nullopt;
               // Turning NTP on must also bring the 600 s skew back to zero.
               return expect(a.onvif.ntpServer == "ntp.lab.example" && a.onvif.clockFromNtp && a.onvif.clockSkewSeconds == 0
                                 && read == QStringLiteral("ntp.lab.example"),
                             read.value_or(QStringLiteral("no GetNTP answer")));
           });
    QTest::newRow("NTP server by address")
        << none << kPassword << QList<onvif::Call>{onvif::setNtp(QStringLiteral("127.0.0.123")), onvif::getNtp()}
        << onvif::Error::None << QString() << 2
        << Effect([=](const VirtualDevice &, const VirtualDevice &a, const onvif::CallsResult &r) {
               // value(1) yields an empty answer when only one answer came back, so a missing
               // answer fails the comparison.
               return expect(a.onvif.ntpServer == "127.0.0.123" && onvif::readNtpServer(r.answers.value(1)) == QStringLiteral("127.0.0.123"),
                             QString::fromUtf8(a.onvif.ntpServer));
           });
    QTest::newRow("password") << none << kPassword
                              << QList<onvif::Call>{onvif::setUser({QStringLiteral("admin"), QStringLiteral("Fresh4321"), QStringLiteral("Administrator")})}
                              << onvif::Error::None << QString() << 1
                              << Effect([=](const VirtualDevice &, const VirtualDevice &a, const onvif::CallsResult &) {
                                     return expect(a.adminPassword == "Fresh4321", QString::fromLatin1(a.adminPassword));
                                 });
    // A weak password is refused, SetUser is named as the failed call, and no call counts as
    // completed.
    QTest::newRow("password too weak") << none << kPassword
                                       << QList<onvif::Call>{onvif::setUser({QStringLiteral("admin"), QStringLiteral("admin"), QStringLiteral("Administrator")})}
                                       << onvif::Error::Refused << QStringLiteral("SetUser") << 0 << Effect(unchanged);
    QTest::newRow("wrong password") << none << QStringLiteral("Vorn54321")
                                    << QList<onvif::Call>{onvif::setNetworkDefaultGateway(QStringLiteral("127.1.0.254"))}
                                    << onvif::Error::NotAuthorized << QStringLiteral("SetNetworkDefaultGateway") << 0 << Effect(unchanged);
    // Locked for ten minutes from now, so the lock is still in force during the call.
    QTest::newRow("locked") << Change([](VirtualDevice &d) { d.lockedUntilMs = QDateTime::currentMSecsSinceEpoch() + 600000; })
                            << kPassword << QList<onvif::Call>{onvif::setNetworkDefaultGateway(QStringLiteral("127.1.0.254"))}
                            << onvif::Error::Locked << QStringLiteral("SetNetworkDefaultGateway") << 0 << Effect(unchanged);
    QTest::newRow("clock unknown and far off")
        << Change([](VirtualDevice &d) { d.onvif.refusedCalls = "GetSystemDateAndTime"; d.onvif.clockSkewSeconds = 7200; })
        << kPassword << QList<onvif::Call>{onvif::setNetworkDefaultGateway(QStringLiteral("127.1.0.254"))}
        << onvif::Error::ClockSkew << QStringLiteral("SetNetworkDefaultGateway") << 0 << Effect(unchanged);
    // The device's clock is read before the calls, so a silent device times out on
    // GetSystemDateAndTime.
    QTest::newRow("silent") << Change([](VirtualDevice &d) { d.failure.silent = true; }) << kPassword
                            << QList<onvif::Call>{onvif::setNetworkDefaultGateway(QStringLiteral("127.1.0.254"))}
                            << onvif::Error::Timeout << QStringLiteral("GetSystemDateAndTime") << 0 << Effect(unchanged);
    // The calls before the refused one are made, the ones after it are not sent.
    QTest::newRow("refused field stops the rest")
        << Change([](VirtualDevice &d) { d.onvif.rejectedCalls = "SetNetworkInterfaces"; }) << kPassword
        << QList<onvif::Call>{onvif::setNetworkDefaultGateway(QStringLiteral("127.1.0.254")), onvif::setNetworkInterfaces(newAddress),
                              onvif::setNtp(QStringLiteral("ntp.lab.example"))}
        << onvif::Error::Refused << QStringLiteral("SetNetworkInterfaces") << 1
        << Effect([=](const VirtualDevice &b, const VirtualDevice &a, const onvif::CallsResult &) {
               // An empty NTP server shows that the third call was never sent.
               return expect(a.ipv4Gateway == "127.1.0.254" && a.ipv4Address == b.ipv4Address && a.onvif.ntpServer.isEmpty(),
                             QStringLiteral("wrong calls made"));
           });
    // An address outside 127.x is refused, and the lab device stays where it was.
    QTest::newRow("address off loopback") << none << kPassword
                                          << QList<onvif::Call>{onvif::setNetworkInterfaces({QStringLiteral("eth0"), false, QStringLiteral("192.168.1.64"), 24})}
                                          << onvif::Error::Refused << QStringLiteral("SetNetworkInterfaces") << 0 << Effect(unchanged);
}

// Applies the row's change, runs the calls with a 1500 ms timeout, and checks the error, the
// failed operation and the number of completed calls. The effect then compares the record taken
// before the calls with a fresh one read from the lab.
void TestOnvifDeviceClient::changesTheDevice()
{
    QFETCH(Change, change);
    QFETCH(QString, password);
    QFETCH(QList<onvif::Call>, calls);
    QFETCH(Effect, effect);
    QVERIFY(m_lab->changeDevice(m_device.serialNumber, change));
    const VirtualDevice before = *m_lab->device(m_device.serialNumber);

    const onvif::CallsResult r = run(serviceOf(before.serialNumber), password, calls, 1500);
    QFETCH(onvif::Error, error);
    QVERIFY2(r.error == error, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(onvif::errorName(r.error)), r.errorDetail)));
    QTEST(r.failedOperation, "failedOperation");
    QTEST(r.completedCalls, "completedCalls");
    // A timeout carries no answer from the device, so only other errors need a detail text.
    if (error != onvif::Error::None && error != onvif::Error::Timeout)
        QVERIFY(!r.errorDetail.isEmpty()); // the device's own words, for the message
    const QString wrong = effect(before, *m_lab->device(before.serialNumber), r);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// A device given a new address answers there, and only there, with the new settings; it says
// Hello with its new service address; its VORN record shows it too.
void TestOnvifDeviceClient::newAddressMovesTheDevice()
{
    // Discovery aims only at the face's port on the loopback address; the device must be found
    // once before anything changes.
    onvif::Discovery discovery;
    discovery.setTargets({{QHostAddress::LocalHost, m_face->port()}});
    QSignalSpy found(&discovery, &onvif::Discovery::deviceFound);
    QSignalSpy changed(&discovery, &onvif::Discovery::deviceChanged);
    QVERIFY(discovery.start());
    QTRY_COMPARE(found.size(), 1);

    const QUrl old = serviceOf(m_device.serialNumber);
    // The gateway is set first and then the address, so both must hold at the new address.
    const onvif::CallsResult r = run(old, kPassword, {onvif::setNetworkDefaultGateway(QStringLiteral("127.1.0.254")),
                                                      onvif::setNetworkInterfaces({QStringLiteral("eth0"), false, QStringLiteral("127.1.200.9"), 16})});
    QCOMPARE(r.error, onvif::Error::None);
    QUrl moved = old;
    moved.setHost(QStringLiteral("127.1.200.9"));
    // The Hello from the moved device arrives as deviceChanged, not as a second deviceFound, and
    // it carries the new service URL.
    QTRY_COMPARE(changed.size(), 1);
    const auto hello = changed.first().first().value<onvif::DiscoveredDevice>();
    QCOMPARE(hello.xaddrs, QStringList{moved.toString()});

    const onvif::DeviceDetails there = read(moved, kPassword);
    QCOMPARE(there.error, onvif::Error::None);
    QCOMPARE(there.interfaces.value(0).ipv4Address, QStringLiteral("127.1.200.9"));
    QCOMPARE(there.interfaces.value(0).prefixLength, 16);
    QCOMPARE(there.ipv4Gateway, QStringLiteral("127.1.0.254"));
    // With a 500 ms call timeout, the old address must now stay silent.
    QCOMPARE(read(old, kPassword, 500).error, onvif::Error::Timeout);
    QVERIFY(m_lab->record(m_device.serialNumber, 2).contains("127.1.200.9"));

    // The HTTP port moves the same way.
    QCOMPARE(run(moved, kPassword, {onvif::setNetworkProtocols(18081)}).error, onvif::Error::None);
    moved.setPort(18081);
    // Retried until the moved port answers, since the device may take a moment to listen there.
    QTRY_COMPARE(read(moved, kPassword).httpPort, 18081);
}

// A reboot says Bye, keeps the device away for its reboot time, and says Hello when it is back;
// an address change that waited for it then takes effect.
void TestOnvifDeviceClient::rebootSaysByeAndComesBack()
{
    // This device applies a new address only after a reboot, and the reboot takes 800 ms.
    QVERIFY(m_lab->changeDevice(m_device.serialNumber, [](VirtualDevice &d) {
        d.onvif.rebootNeeded = true;
        d.onvif.rebootMs = 800;
    }));
    onvif::Discovery discovery;
    discovery.setTargets({{QHostAddress::LocalHost, m_face->port()}});
    QSignalSpy found(&discovery, &onvif::Discovery::deviceFound);
    QSignalSpy gone(&discovery, &onvif::Discovery::deviceGone);
    QVERIFY(discovery.start());
    QTRY_COMPARE(found.size(), 1);

    const QUrl old = serviceOf(m_device.serialNumber);
    const onvif::CallsResult change =
        run(old, kPassword, {onvif::setNetworkInterfaces({QStringLiteral("eth0"), false, QStringLiteral("127.1.200.10"), 8})});
    QVERIFY(change.rebootNeeded);
    // The address change is only pending, so the device still answers at its old address.
    QCOMPARE(read(old, kPassword).error, onvif::Error::None); // still where it was
    QCOMPARE(run(old, kPassword, {onvif::systemReboot()}).error, onvif::Error::None);
    QTRY_COMPARE(gone.size(), 1);
    // While it reboots, the lab marks the device offline.
    QVERIFY(!m_lab->device(m_device.serialNumber)->online);
    // Five seconds leaves room for the 800 ms reboot and the Hello that follows it.
    QTRY_COMPARE_WITH_TIMEOUT(found.size(), 2, 5000); // Hello: found again after the Bye
    QCOMPARE(found.last().first().value<onvif::DiscoveredDevice>().xaddrs.value(0), serviceOf(m_device.serialNumber).toString());
    // After the reboot, the pending address is applied and serviceOf follows it.
    QCOMPARE(serviceOf(m_device.serialNumber).host(), QStringLiteral("127.1.200.10"));
    QCOMPARE(read(serviceOf(m_device.serialNumber), kPassword).error, onvif::Error::None);
}


// Each of the first kMaxPasswordAttempts − 1 wrong passwords must report the attempts left,
// kMaxPasswordAttempts minus the attempt number. The next wrong one locks the device, after which
// even the right password is refused until the lock time has passed.
void TestOnvifDeviceClient::locksAfterTooManyWrongPasswords()
{
    const QUrl url = serviceOf(m_device.serialNumber);
    for (int attempt = 1; attempt < kMaxPasswordAttempts; ++attempt) {
        const onvif::DeviceDetails r = read(url, QStringLiteral("Wrong1234"));
        QCOMPARE(r.error, onvif::Error::NotAuthorized);
        QVERIFY2(r.errorDetail.contains(QStringLiteral("%1 attempts left").arg(kMaxPasswordAttempts - attempt)),
                 qPrintable(r.errorDetail));
    }
    QCOMPARE(read(url, QStringLiteral("Wrong1234")).error, onvif::Error::Locked);
    // Locked means locked, for the right password too, until the time is up.
    QCOMPARE(read(url, kPassword).error, onvif::Error::Locked);
    QVERIFY(!onvif::errorText(onvif::Error::Locked).isEmpty());
    // Advances the lab's own clock one minute past the lock time instead of waiting in real time.
    m_lab->advanceClock(qint64(kLockMinutes + 1) * 60000);
    QCOMPARE(read(url, kPassword).error, onvif::Error::None);
}

void TestOnvifDeviceClient::unreachableService()
{
    // Binds a free local port and closes it again, so the connection is refused and the read must
    // report Unreachable.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    const onvif::DeviceDetails r = read(QUrl(QStringLiteral("http://127.0.0.1:%1/onvif/device_service").arg(port)), kPassword);
    QCOMPARE(r.error, onvif::Error::Unreachable);
}

void TestOnvifDeviceClient::passwordNeverOnTheWire_data()
{
    // Every request except the clock read gets this challenge when one is given, or the 200 answer
    // when it is not.
    QTest::addColumn<QByteArray>("challenge"); // WWW-Authenticate for every call after the clock
    QTest::addColumn<QByteArray>("answer");    // 200 body instead, when there is no challenge
    QTest::addColumn<onvif::Error>("error");
    // How many GetDeviceInformation requests the client may send. A Basic-only challenge allows
    // one, so the client must not answer it. A refused Digest allows two: the first request and
    // one Digest retry.
    QTest::addColumn<int>("deviceInformationRequests");

    QTest::newRow("asks for Basic only") << QByteArray("Basic realm=\"cam\"") << QByteArray() << onvif::Error::NotAuthorized << 1;
    QTest::newRow("refuses every Digest answer")
        << QByteArray("Digest realm=\"cam\", nonce=\"abc\", qop=\"auth\"") << QByteArray() << onvif::Error::NotAuthorized << 2;
    QTest::newRow("answers with a web page") << QByteArray() << QByteArray("<html><body>login</body></html>")
                                             << onvif::Error::Malformed << 1;
    // A body longer than kMaxHttpBodyBytes must be rejected as Malformed.
    QTest::newRow("answers without end")
        << QByteArray() << onvif::buildResponse(QStringLiteral("<x>") + QString(onvif::kMaxHttpBodyBytes, QLatin1Char('x')) + QStringLiteral("</x>"))
        << onvif::Error::Malformed << 1;
}

// A recording server answers the clock request with a 2030 time and every other request with the
// row's challenge or body. Every request is then checked for the password in plain text or in
// Basic encoding. The request list is guarded by a mutex because both the server's handler and the
// test touch it.
void TestOnvifDeviceClient::passwordNeverOnTheWire()
{
    QFETCH(QByteArray, challenge);
    QFETCH(QByteArray, answer);
    QMutex mutex;
    QList<HttpRequest> requests;
    LabHttpServer server([&](const HttpRequest &request) {
        QMutexLocker lock(&mutex);
        requests << request;
        HttpResponse r;
        r.contentType = "application/soap+xml";
        if (request.body.contains("GetSystemDateAndTime")) {
            r.body = onvif::buildResponse(QStringLiteral(
                "<tds:GetSystemDateAndTimeResponse><tds:SystemDateAndTime><tt:UTCDateTime><tt:Time><tt:Hour>1</tt:Hour>"
                "<tt:Minute>2</tt:Minute><tt:Second>3</tt:Second></tt:Time><tt:Date><tt:Year>2030</tt:Year><tt:Month>1</tt:Month>"
                "<tt:Day>2</tt:Day></tt:Date></tt:UTCDateTime></tds:SystemDateAndTime></tds:GetSystemDateAndTimeResponse>"));
        } else if (!challenge.isEmpty()) {
            r.status = 401;
            r.headers.append({"WWW-Authenticate", challenge});
        } else {
            r.body = answer;
        }
        return r;
    });
    QString error;
    QVERIFY2(server.start(0, &error), qPrintable(error));

    const onvif::DeviceDetails r = read(QUrl(server.baseUrl() + QStringLiteral("/onvif/device_service")), kPassword);
    QTEST(r.error, "error");
    QVERIFY(r.clockKnown); // the device's clock, years ahead, was taken for the tokens
    // Three years in milliseconds is about 9.46e10, more than an int holds, so the product is
    // formed as long long.
    QVERIFY(r.clockOffsetMs > 3LL * 365 * 86400 * 1000);

    QMutexLocker lock(&mutex);
    int deviceInformation = 0;
    // The Base64 form of admin and the password, which is what a Basic header would carry.
    const QByteArray basic = QByteArray("admin:" + kPassword.toLatin1()).toBase64();
    for (const HttpRequest &request : std::as_const(requests)) {
        QVERIFY(!request.body.contains(kPassword.toLatin1()));
        for (const QByteArray &value : request.headers) {
            QVERIFY(!value.contains(kPassword.toLatin1()));
            QVERIFY(!value.contains(basic));
        }
        if (request.body.contains("GetDeviceInformation"))
            ++deviceInformation;
    }
    QTEST(deviceInformation, "deviceInformationRequests");
}

// QTEST_GUILESS_MAIN creates only a core application, which is enough for the network code and
// signal spies here.
QTEST_GUILESS_MAIN(TestOnvifDeviceClient)
#include "tst_onvifdeviceclient.moc"
