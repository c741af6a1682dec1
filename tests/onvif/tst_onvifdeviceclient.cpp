// Our device-service client against the lab's ONVIF devices: each call, both kinds of login, a
// device clock far from ours, and every failure a person must be told about in words they can act
// on; and against a recording server, that the password never crosses the wire.
#include "DeviceGenerator.h"
#include "Lab.h"
#include "LabHttpServer.h"
#include "OnvifDeviceClient.h"
#include "OnvifFace.h"
#include "OnvifSoap.h"

#include <QTcpServer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace vornlab;
using Change = std::function<void(VirtualDevice &)>;
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(onvif::Error)

namespace {

const QString kPassword = QString::fromLatin1(kGeneratedPassword);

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
    void locksAfterTooManyWrongPasswords();
    void unreachableService();
    void passwordNeverOnTheWire_data();
    void passwordNeverOnTheWire();

private:
    onvif::DeviceDetails read(const QUrl &url, const QString &password, int timeoutMs = 3000);
    QUrl serviceOf(const QByteArray &serial) const;

    std::unique_ptr<Lab> m_lab;
    std::unique_ptr<OnvifFace> m_face;
    VirtualDevice m_device;
};

void TestOnvifDeviceClient::init()
{
    m_lab = std::make_unique<Lab>();
    m_device = generateOnvifDevices(1, 21).first();
    QString error;
    QVERIFY2(m_lab->start({m_device}, 0, &error), qPrintable(error));
    m_face = std::make_unique<OnvifFace>(*m_lab);
    QVERIFY2(m_face->start(0, &error), qPrintable(error));
}

void TestOnvifDeviceClient::cleanup()
{
    m_face.reset();
    m_lab.reset();
}

QUrl TestOnvifDeviceClient::serviceOf(const QByteArray &serial) const
{
    const VirtualDevice d = *m_lab->device(serial);
    return QUrl(QStringLiteral("http://%1:%2/onvif/device_service").arg(QString::fromLatin1(d.ipv4Address)).arg(d.httpPort));
}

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
    return finished.first().first().value<onvif::DeviceDetails>();
}

void TestOnvifDeviceClient::readsTheDevice_data()
{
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
    QTest::newRow("slow but in time") << Change([](VirtualDevice &d) { d.failure.delayMs = 300; })
                                      << kPassword << onvif::Error::None << QStringList() << 0;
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
    QTest::newRow("clock unknown and far off")
        << Change([](VirtualDevice &d) { d.onvif.refusedCalls = "GetSystemDateAndTime"; d.onvif.clockSkewSeconds = 7200; })
        << kPassword << onvif::Error::ClockSkew << QStringList{QStringLiteral("GetSystemDateAndTime")} << 0;
    QTest::newRow("silent") << Change([](VirtualDevice &d) { d.failure.silent = true; })
                            << kPassword << onvif::Error::Timeout << QStringList() << 0;
    QTest::newRow("slower than the deadline") << Change([](VirtualDevice &d) { d.failure.delayMs = 5000; })
                                              << kPassword << onvif::Error::Timeout << QStringList() << 0;
}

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
    if (error == onvif::Error::NotAuthorized && d.activated())
        QVERIFY2(r.errorDetail.contains(QLatin1String("6 attempts left")), qPrintable(r.errorDetail));
    if (error != onvif::Error::None)
        return;

    QVERIFY(r.clockKnown);
    QVERIFY2(qAbs(r.clockOffsetMs - qint64(clockSkewSeconds) * 1000) < 2000, qPrintable(QString::number(r.clockOffsetMs)));
    QCOMPARE(r.information.manufacturer, QStringLiteral("VORN"));
    QCOMPARE(r.information.model, QString::fromLatin1(d.deviceDescription));
    QCOMPARE(r.information.firmwareVersion, QString::fromLatin1(d.softwareVersion));
    QCOMPARE(r.information.serialNumber, QString::fromLatin1(d.serialNumber));
    QCOMPARE(r.interfaces.size(), 1);
    const onvif::NetworkInterface &n = r.interfaces.first();
    QCOMPARE(n.macAddress, QString::fromLatin1(d.mac).replace(QLatin1Char('-'), QLatin1Char(':')));
    QCOMPARE(n.ipv4Address, QString::fromLatin1(d.ipv4Address));
    QCOMPARE(n.prefixLength, 8); // 255.0.0.0
    QCOMPARE(n.dhcp, d.dhcpEnabled);
    QCOMPARE(r.ipv4Gateway, QString::fromLatin1(d.ipv4Gateway));
    if (d.onvif.refusedCalls.isEmpty())
        QCOMPARE(r.httpPort, int(d.httpPort));
    else
        QCOMPARE(r.httpPort, -1);
    QCOMPARE(m_lab->device(d.serialNumber)->failedAttempts, 0);
}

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
    m_lab->advanceClock(qint64(kLockMinutes + 1) * 60000);
    QCOMPARE(read(url, kPassword).error, onvif::Error::None);
}

void TestOnvifDeviceClient::unreachableService()
{
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    const onvif::DeviceDetails r = read(QUrl(QStringLiteral("http://127.0.0.1:%1/onvif/device_service").arg(port)), kPassword);
    QCOMPARE(r.error, onvif::Error::Unreachable);
}

void TestOnvifDeviceClient::passwordNeverOnTheWire_data()
{
    QTest::addColumn<QByteArray>("challenge"); // WWW-Authenticate for every call after the clock
    QTest::addColumn<QByteArray>("answer");    // 200 body instead, when there is no challenge
    QTest::addColumn<onvif::Error>("error");
    QTest::addColumn<int>("deviceInformationRequests");

    QTest::newRow("asks for Basic only") << QByteArray("Basic realm=\"cam\"") << QByteArray() << onvif::Error::NotAuthorized << 1;
    QTest::newRow("refuses every Digest answer")
        << QByteArray("Digest realm=\"cam\", nonce=\"abc\", qop=\"auth\"") << QByteArray() << onvif::Error::NotAuthorized << 2;
    QTest::newRow("answers with a web page") << QByteArray() << QByteArray("<html><body>login</body></html>")
                                             << onvif::Error::Malformed << 1;
    QTest::newRow("answers without end")
        << QByteArray() << onvif::buildResponse(QStringLiteral("<x>") + QString(onvif::kMaxHttpBodyBytes, QLatin1Char('x')) + QStringLiteral("</x>"))
        << onvif::Error::Malformed << 1;
}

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
    QVERIFY(r.clockOffsetMs > 3LL * 365 * 86400 * 1000);

    QMutexLocker lock(&mutex);
    int deviceInformation = 0;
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

QTEST_GUILESS_MAIN(TestOnvifDeviceClient)
#include "tst_onvifdeviceclient.moc"
