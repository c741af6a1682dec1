// The unbind dialog driven like a user would, against the lab's devices (device login) and the
// lab's cloud service (picture and unbinding over HTTPS).
#include "ErrorMessages.h"
#include "UnbundPollexDialog.h"

#include "CloudService.h"
#include "DeviceGenerator.h"
#include "DevnetServer.h"
#include "Lab.h"

#include "Interaction.h"
#include "MultiStateLineEdit.h"
#include "RecordText.h"
#include "WarningDialog.h"

#include <DevNetSDK.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <cstring>
#include <memory>

using VornTool::UnbundPollexDialog;
using vornlab::CloudService;

namespace {

// Set as every lab device's admin password in init. passwordNeverTravelsInClear searches the
// captured bytes for it.
const QByteArray kPassword = "Unb1nd!Lab";

// Sits between the tool and one device and keeps every byte, both ways: a capture of the login.
class TcpRelay : public QObject
{
public:
    // Listens on the given address at a port the system picks (0). For each client it opens a
    // second socket to the same listening address at the target port. That second socket is a
    // child of the client, so it goes away with it. Bytes from both directions are appended to one
    // buffer in the order they arrive.
    TcpRelay(const QHostAddress &address, quint16 target)
        : m_target(target)
    {
        m_server.listen(address, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *client = m_server.nextPendingConnection()) {
                auto *device = new QTcpSocket(client);
                device->connectToHost(m_server.serverAddress(), m_target);
                connect(client, &QTcpSocket::readyRead, device, [this, client, device] {
                    const QByteArray bytes = client->readAll();
                    m_captured += bytes;
                    device->write(bytes);
                });
                connect(device, &QTcpSocket::readyRead, client, [this, client, device] {
                    const QByteArray bytes = device->readAll();
                    m_captured += bytes;
                    client->write(bytes);
                });
                // A disconnect on either side is passed to the other side, so the login session
                // closes end to end.
                connect(device, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
                connect(client, &QTcpSocket::disconnected, device, &QTcpSocket::disconnectFromHost);
            }
        });
    }
    // The port is only known after listen, so it is read from the server and not stored.
    quint16 port() const { return m_server.serverPort(); }
    QByteArray captured() const { return m_captured; }

private:
    QTcpServer m_server;
    quint16 m_target;
    QByteArray m_captured;
};

} // namespace

class TestUnbundPollexDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void unbind_data();
    void unbind();
    void emptyFieldsAreMarked_data();
    void emptyFieldsAreMarked();
    void untrustedServiceIsRefused_data();
    void untrustedServiceIsRefused();
    void silentServiceTimesOut();
    void secondUseStartsAfresh();
    void passwordNeverTravelsInClear();
    void passwordTakesNoPaste();

private:
    void openFor(int device, int addressOf = -1); // addressOf: shown at that device's address
    void fillIn(const QByteArray &user, const QByteArray &password, const QByteArray &code);
    QByteArray pictureCode() const;
    void confirm();
    QString lastMessage() const { return m_messages.isEmpty() ? QString() : m_messages.last(); }

    // init builds these in the order lab, device-login server, cloud service, dialog. cleanup
    // tears them down in reverse order.
    std::unique_ptr<vornlab::Lab> m_lab;
    std::unique_ptr<vornlab::DevnetServer> m_devnet;
    std::unique_ptr<CloudService> m_cloud;
    std::unique_ptr<UnbundPollexDialog> m_dialog;
    QVector<vornlab::VirtualDevice> m_devices;
    QStringList m_messages;
};

void TestUnbundPollexDialog::init()
{
    // The ports are set to 0 and handed to the lab. openFor reads each device back from m_lab, so
    // the port the dialog gets comes from the lab, not from m_devices.
    m_devices = vornlab::generateDevices(2, 23);
    for (int i = 0; i < m_devices.size(); ++i) {
        m_devices[i].ipv4Address = "127.0.88." + QByteArray::number(10 + i);
        m_devices[i].port = 0;
        m_devices[i].userName.clear();
        m_devices[i].adminPassword = kPassword;
        m_devices[i].softwareVersion = "V5.7.3 build 231020";
    }
    m_lab = std::make_unique<vornlab::Lab>();
    QString error;
    QVERIFY2(m_lab->start(m_devices, 0, &error), qPrintable(error));
    m_devnet = std::make_unique<vornlab::DevnetServer>(*m_lab);
    // Only device 0 gets this level-1 account, which the "not administrator" row logs in with.
    m_devnet->addUser(m_devices[0].serialNumber, "operator", "Oper4tor!", 1);
    QVERIFY2(m_devnet->start(&error), qPrintable(error));
    m_cloud = std::make_unique<CloudService>();
    // Both devices are registered with default entries. secondUseStartsAfresh expects these
    // defaults to count as bound.
    for (const vornlab::VirtualDevice &device : std::as_const(m_devices))
        m_cloud->addDevice(CloudService::Device{device.serialNumber, device.mac, device.deviceDescription});
    // The "server" certificate is the one the lab CA trusts. untrustedServiceIsRefused starts the
    // service with other choices.
    QVERIFY2(m_cloud->start(QStringLiteral("server"), &error), qPrintable(error));

    m_messages.clear();
    // Every dialog the tool opens is answered Rejected at once, so no test blocks on a modal
    // window. The text of each warning dialog is recorded, so m_messages holds every message
    // shown, in order.
    aptui::Interaction::setDialogHandler([this](QDialog *dialog) {
        if (auto *box = qobject_cast<VornTool::WarningDialog *>(dialog))
            m_messages.append(box->findChild<QLabel *>(QStringLiteral("m_labelWarnText"))->text());
        return int(QDialog::Rejected);
    });

    m_dialog = std::make_unique<UnbundPollexDialog>();
    // The dialog trusts the lab CA file and waits 5 s. unbind and silentServiceTimesOut lower this
    // timeout later.
    VornTool::CloudServiceSettings settings;
    settings.setServer(QUrl(m_cloud->baseUrl()));
    settings.setCaCertificateFile(QStringLiteral(VORN_LAB_CA));
    settings.setTimeoutMs(5000);
    m_dialog->setServiceSettings(settings);
}

void TestUnbundPollexDialog::cleanup()
{
    // The dialog goes first so it never outlives the handlers or servers it talks to. m_devnet was
    // built on *m_lab, so it is reset before the lab.
    m_dialog.reset();
    aptui::Interaction::resetHandlers();
    m_cloud.reset();
    m_devnet.reset();
    m_lab.reset();
}

// Feeds the dialog one device as a device list would. The identity comes from device index, while
// the address and login port come from addressOf when it is given. The raw record is copied into
// VornDeviceInfo, so the lab's record must be at least that size. The helper then shows the dialog
// and requires a successful picture fetch within 5 s.
void TestUnbundPollexDialog::openFor(int index, int addressOf)
{
    const vornlab::VirtualDevice device = *m_lab->device(m_devices[index].serialNumber);
    // A list out of date shows the device at the address (and login port) another one has now.
    const vornlab::VirtualDevice at = *m_lab->device(m_devices[addressOf < 0 ? index : addressOf].serialNumber);
    DeviceInfo info;
    info.serialNumber = QString::fromLatin1(device.serialNumber);
    info.mac = QString::fromLatin1(device.mac);
    info.ipv4Address = QString::fromLatin1(at.ipv4Address);
    info.deviceType = QString::fromLatin1(device.deviceDescription);
    VornDeviceInfo record;
    const QByteArray bytes = m_lab->record(device.serialNumber, 1);
    QVERIFY(bytes.size() >= int(sizeof record));
    std::memcpy(&record, bytes.constData(), sizeof record);
    record.port = at.port;
    m_dialog->setDevice(info, record);
    // The spy is created before show(), so a fetch that finishes quickly cannot be missed.
    QSignalSpy fetched(m_dialog.get(), &UnbundPollexDialog::signalVerifyCodeFetched);
    m_dialog->show();
    QVERIFY(fetched.wait(5000));
    QCOMPARE(fetched.first().first().toBool(), true);
    QVERIFY(!m_dialog->findChild<QLabel *>("verifyCodePicLabel")->pixmap().isNull());
}

// Types key by key, as a user would, appending to whatever the field already holds. An empty array
// leaves its field untouched.
void TestUnbundPollexDialog::fillIn(const QByteArray &user, const QByteArray &password, const QByteArray &code)
{
    QTest::keyClicks(m_dialog->findChild<QLineEdit *>("usernameEdit"), QString::fromLatin1(user));
    QTest::keyClicks(m_dialog->findChild<QLineEdit *>("passwordEdit"), QString::fromLatin1(password));
    QTest::keyClicks(m_dialog->findChild<QLineEdit *>("verifyCodeEdit"), QString::fromLatin1(code));
}

// Asks the lab service which code it drew for the dialog's current index code. This is only
// meaningful after a picture was fetched.
QByteArray TestUnbundPollexDialog::pictureCode() const
{
    return m_cloud->codeOf(m_dialog->indexCode().toLatin1());
}

// Counts the messages before the click, then waits up to 10 s for at least one more, then for the
// dialog to leave its busy state. A confirm that shows no message fails here.
void TestUnbundPollexDialog::confirm()
{
    const int before = m_messages.size();
    QTest::mouseClick(m_dialog->confirmButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(m_messages.size() > before, 10000);
    QTRY_VERIFY(!m_dialog->isBusy());
}

void TestUnbundPollexDialog::unbind_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<bool>("rightCode");
    QTest::addColumn<int>("style");     // CloudService::ReplyStyle
    QTest::addColumn<QString>("setup"); // what the service's state holds against the request
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("renewed");  // a new picture is fetched

    // In every row marked renewed, the failure comes from the cloud service's answer. Failures
    // found while logging in to the device keep the current picture.
    const int numeric = int(CloudService::ReplyStyle::NumericCode);
    QTest::newRow("success") << QByteArray("admin") << kPassword << true << numeric << "" << "Success." << false;
    QTest::newRow("success, text code") << QByteArray("admin") << kPassword << true
                                        << int(CloudService::ReplyStyle::TextCode) << "" << "Success." << false;
    QTest::newRow("wrong password") << QByteArray("admin") << QByteArray("Wrong!1234") << true << numeric << ""
                                    << VORN::ErrorMessages::deviceSdk(DEVNET_PASSWORD_ERROR) << false;
    QTest::newRow("unknown user") << QByteArray("guest") << kPassword << true << numeric << ""
                                  << VORN::ErrorMessages::deviceSdk(DEVNET_PASSWORD_ERROR) << false;
    QTest::newRow("another device at the address") << QByteArray("admin") << kPassword << true << numeric
                                                   << "other device" << "other device" << false;
    QTest::newRow("not administrator") << QByteArray("operator") << QByteArray("Oper4tor!") << true << numeric << ""
                                       << "This user is not an administrator of the device. Log in with an administrator account." << false;
    QTest::newRow("accounts unreadable") << QByteArray("admin") << kPassword << true << numeric << "accounts refused"
                                         << VORN::ErrorMessages::deviceSdk(DEVNET_NETWORK_RECV_ERROR) << false;
    QTest::newRow("device gone") << QByteArray("admin") << kPassword << true << numeric << "device silent"
                                 << VORN::ErrorMessages::deviceSdk(DEVNET_NETWORK_RECV_TIMEOUT) << false;
    QTest::newRow("wrong picture code") << QByteArray("admin") << kPassword << false << numeric << ""
                                        << VORN::ErrorMessages::cloudService("1011") << true;
    QTest::newRow("expired picture") << QByteArray("admin") << kPassword << true << numeric << "expired"
                                     << VORN::ErrorMessages::cloudService("1012") << true;
    // Both reply styles expect cloudService(""), matching the null code that parseResultCode gives
    // for text with no usable resultCode.
    QTest::newRow("not JSON") << QByteArray("admin") << kPassword << true << int(CloudService::ReplyStyle::NotJson)
                              << "" << VORN::ErrorMessages::cloudService("") << true;
    QTest::newRow("JSON without code") << QByteArray("admin") << kPassword << true
                                       << int(CloudService::ReplyStyle::NoCode) << "" << VORN::ErrorMessages::cloudService("") << true;
    QTest::newRow("server error") << QByteArray("admin") << kPassword << true << int(CloudService::ReplyStyle::Broken)
                                  << "" << VORN::ErrorMessages::cloudService("-1") << true;
    QTest::newRow("empty field") << QByteArray("admin") << kPassword << true << numeric << "no version"
                                 << VORN::ErrorMessages::cloudService("-6") << true;
    QTest::newRow("tries exhausted") << QByteArray("admin") << kPassword << true << numeric << "no tries"
                                     << VORN::ErrorMessages::cloudService("2070") << true;
    QTest::newRow("other public address") << QByteArray("admin") << kPassword << true << numeric << "elsewhere"
                                          << VORN::ErrorMessages::cloudService("2071") << true;
    QTest::newRow("other model") << QByteArray("admin") << kPassword << true << numeric << "other model"
                                 << VORN::ErrorMessages::cloudService("2072") << true;
    QTest::newRow("other area") << QByteArray("admin") << kPassword << true << numeric << "other area"
                                << VORN::ErrorMessages::cloudService("2073") << true;
    QTest::newRow("offline") << QByteArray("admin") << kPassword << true << numeric << "offline"
                             << VORN::ErrorMessages::cloudService("2003") << true;
    QTest::newRow("not bound") << QByteArray("admin") << kPassword << true << numeric << "not bound"
                               << VORN::ErrorMessages::cloudService("2074") << true;
}

void TestUnbundPollexDialog::unbind()
{
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, password);
    QFETCH(bool, rightCode);
    QFETCH(int, style);
    QFETCH(QString, setup);
    QFETCH(QString, message);
    QFETCH(bool, renewed);

    // Device 0 is registered with the cloud again, carrying the overrides this row's setup names.
    // Setups not named here keep an online, bound entry.
    const vornlab::VirtualDevice &device = m_devices[0];
    CloudService::Device entry{device.serialNumber, device.mac, device.deviceDescription};
    if (setup == "elsewhere")
        entry.publicAddress = QHostAddress(QStringLiteral("127.0.0.99"));
    if (setup == "other model")
        entry.model = "VX-0000";
    if (setup == "other area")
        entry.area = "ap";
    entry.online = setup != "offline";
    entry.bound = setup != "not bound";
    m_cloud->addDevice(entry);
    m_cloud->setReplyStyle(CloudService::ReplyStyle(style));
    // A lifetime of -1 makes each picture expired as soon as it is served.
    if (setup == "expired")
        m_cloud->setCodeLifetimeMs(-1);
    if (setup == "no tries")
        m_cloud->setTriesPerAddress(0);
    if (setup == "no version")
        m_lab->changeDevice(device.serialNumber, [](vornlab::VirtualDevice &d) { d.softwareVersion.clear(); });

    // For "other device" the dialog gets device 0's identity at device 1's address and port. The
    // login then reaches device 1, and the dialog must report the mismatch with both serial
    // numbers and the address.
    openFor(0, setup == "other device" ? 1 : -1);
    if (message == "other device")
        message = QStringLiteral("Another device (%1) answers at %2, not %3: the list is out of date. Press Refresh, "
                                 "select the device again and retry.")
                      .arg(QString::fromLatin1(m_devices[1].serialNumber), QString::fromLatin1(m_devices[1].ipv4Address),
                           QString::fromLatin1(device.serialNumber));
    // These device-side faults are switched on after the dialog is open and its picture is
    // fetched.
    if (setup == "accounts refused")
        m_devnet->setConfigRefusal(device.serialNumber, DEVNET_NETWORK_RECV_ERROR);
    if (setup == "device silent")
        m_lab->setFailure(device.serialNumber, vornlab::FailureMode{0, 0, true});
    m_dialog->setServiceSettings([this] {
        VornTool::CloudServiceSettings settings = m_dialog->serviceSettings();
        settings.setTimeoutMs(1500); // bounds the silent device's login too
        return settings;
    }());
    // The right code is sent lower-cased and, through fillIn, with spaces around it, so the
    // success rows also show that case and surrounding blanks are ignored. "ZZZZ" stands for a
    // wrong code.
    const QByteArray code = rightCode ? pictureCode().toLower() : QByteArray("ZZZZ");
    QVERIFY(!code.isEmpty());
    fillIn(user, password, "  " + code + " ");
    // Counting pictures here lets a renewal after the failure be checked as exactly one more
    // picture.
    const int pictures = m_cloud->picturesServed();

    confirm();
    QCOMPARE(lastMessage(), message);
    QCOMPARE(m_messages.size(), 1);
    // Success is read from the expected message. On success the dialog closes as Accepted.
    // Otherwise it stays open with a Rejected result.
    const bool success = message == QLatin1String("Success.");
    QCOMPARE(m_dialog->isVisible(), !success);
    QCOMPARE(m_dialog->result(), success ? int(QDialog::Accepted) : int(QDialog::Rejected));
    // The cloud drops the binding only on success. The "not bound" row starts unbound and stays
    // that way.
    QCOMPARE(m_cloud->device(device.serialNumber)->bound, !success && setup != "not bound");
    if (renewed)
        QTRY_COMPARE(m_cloud->picturesServed(), pictures + 1);
    else
        QCOMPARE(m_cloud->picturesServed(), pictures);
    // The user's input stays for another try (only the picture is renewed).
    if (!success)
        QCOMPARE(m_dialog->findChild<QLineEdit *>("usernameEdit")->text(), QString::fromLatin1(user));
    // Whatever happened, the device login is closed again.
    QTRY_COMPARE(m_devnet->openSessions(), 0);
}

void TestUnbundPollexDialog::emptyFieldsAreMarked_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("marked"); // field in the error look, with its hint; empty: none

    // Only the user-name and password fields are put in the error look with a hint. An empty code
    // gives only the message.
    QTest::newRow("user name") << QByteArray() << kPassword << QByteArray("AB12") << "User name cannot be empty."
                               << "usernameEdit";
    QTest::newRow("password") << QByteArray("admin") << QByteArray() << QByteArray("AB12") << "Password cannot be empty."
                              << "passwordEdit";
    QTest::newRow("code") << QByteArray("admin") << kPassword << QByteArray() << "Verify code cannot be empty."
                          << QString();
}

void TestUnbundPollexDialog::emptyFieldsAreMarked()
{
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, code);
    QFETCH(QString, message);
    QFETCH(QString, marked);

    openFor(0);
    fillIn(user, password, code);
    // The click is not followed by confirm(), because no wait is needed: checking empty fields
    // happens at once, before any device login.
    QTest::mouseClick(m_dialog->confirmButton(), Qt::LeftButton);
    QCOMPARE(m_messages, QStringList{message});
    QVERIFY(!m_dialog->isBusy());
    // Zero accepted logins shows that the device was never contacted.
    QCOMPARE(m_devnet->loginsAccepted(), 0);
    for (const char *name : {"usernameEdit", "passwordEdit", "verifyCodeEdit"}) {
        auto *field = m_dialog->findChild<aptui::MultiStateLineEdit *>(name);
        QCOMPARE(field->lineEditState(), marked == QLatin1String(name) ? aptui::MultiStateLineEdit::ERROR
                                                                      : aptui::MultiStateLineEdit::NORMAL);
    }
    if (marked.isEmpty())
        return;
    auto *field = m_dialog->findChild<aptui::MultiStateLineEdit *>(marked);
    // Each marked field has its own hint label, and the hint shows a picture while the mark is on.
    auto *hint = m_dialog->findChild<QLabel *>(marked == "usernameEdit" ? "hintUsernameLabel" : "hintPasswordLabel");
    QVERIFY(!hint->pixmap().isNull());
    // Pressing the mouse in the field takes the mark away.
    QTest::mouseClick(field, Qt::LeftButton);
    QCOMPARE(field->lineEditState(), aptui::MultiStateLineEdit::NORMAL);
    QVERIFY(hint->pixmap().isNull());
}

void TestUnbundPollexDialog::untrustedServiceIsRefused_data()
{
    QTest::addColumn<QString>("certificate");
    QTest::addColumn<bool>("trustLabCa");

    QTest::newRow("self-signed certificate") << "untrusted" << true;
    QTest::newRow("lab CA not among the trusted") << "server" << false;
}

// Replaces the init service with a new one started with the row's certificate. No devices are
// registered, but the picture fetch already fails at the TLS handshake.
void TestUnbundPollexDialog::untrustedServiceIsRefused()
{
    QFETCH(QString, certificate);
    QFETCH(bool, trustLabCa);

    m_cloud = std::make_unique<CloudService>();
    QString error;
    QVERIFY2(m_cloud->start(certificate, &error), qPrintable(error));
    VornTool::CloudServiceSettings settings;
    settings.setServer(QUrl(m_cloud->baseUrl()));
    if (trustLabCa)
        settings.setCaCertificateFile(QStringLiteral(VORN_LAB_CA));
    m_dialog->setServiceSettings(settings);

    QSignalSpy fetched(m_dialog.get(), &UnbundPollexDialog::signalVerifyCodeFetched);
    m_dialog->show();
    QVERIFY(fetched.wait(5000));
    QCOMPARE(fetched.first().first().toBool(), false);
    // The message carries the integer value of QNetworkReply::SslHandshakeFailedError.
    QCOMPARE(m_messages, QStringList{QStringLiteral("Error code: %1\nConnect network error.")
                                         .arg(int(QNetworkReply::SslHandshakeFailedError))});
    // No picture may be served and none shown, so nothing is drawn from a service the dialog does
    // not trust.
    QCOMPARE(m_cloud->picturesServed(), 0);
    QVERIFY(m_dialog->findChild<QLabel *>("verifyCodePicLabel")->pixmap().isNull());
}

// A silent service with an 800 ms timeout checks that the wait is bounded. It also checks that the
// dialog stays usable afterwards: not busy, Confirm enabled, still shown, and the device login
// closed.
void TestUnbundPollexDialog::silentServiceTimesOut()
{
    openFor(0);
    VornTool::CloudServiceSettings settings = m_dialog->serviceSettings();
    settings.setTimeoutMs(800);
    m_dialog->setServiceSettings(settings);
    m_cloud->setReplyStyle(CloudService::ReplyStyle::Silent);
    fillIn("admin", kPassword, pictureCode());

    QTest::mouseClick(m_dialog->confirmButton(), Qt::LeftButton);
    // While the service keeps quiet the window goes on living: busy, with Confirm held back.
    QVERIFY(m_dialog->isBusy());
    QVERIFY(m_dialog->findChild<QProgressBar *>("m_progressBusy")->isVisible());
    // Confirm may be disabled a little after the click, so this is polled rather than checked
    // once.
    QTRY_VERIFY(!m_dialog->confirmButton()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!m_messages.isEmpty(), 10000);
    QCOMPARE(m_messages, QStringList{"The connection to the remote server timed out."});
    QTRY_VERIFY(!m_dialog->isBusy());
    QVERIFY(m_dialog->confirmButton()->isEnabled());
    QVERIFY(m_dialog->isVisible());
    QTRY_COMPARE(m_devnet->openSessions(), 0);
}

// A half-filled first use is cancelled, then the same dialog object is opened for device 1. It
// must start with a new index code and empty fields. The unbind that follows must carry device 1's
// serial and address and leave device 0 bound.
void TestUnbundPollexDialog::secondUseStartsAfresh()
{
    openFor(0);
    fillIn("admin", "half-typed", "AB");
    const QString firstIndex = m_dialog->indexCode();
    m_dialog->reject();
    QVERIFY(!m_dialog->isVisible());

    QTest::qWait(1100); // the index code counts seconds
    openFor(1);
    QVERIFY(m_dialog->indexCode() != firstIndex);
    for (const char *name : {"usernameEdit", "passwordEdit", "verifyCodeEdit"})
        QVERIFY(m_dialog->findChild<QLineEdit *>(name)->text().isEmpty());
    fillIn("admin", kPassword, pictureCode());
    confirm();
    QCOMPARE(m_messages, QStringList{"Success."});
    QCOMPARE(m_cloud->lastUnbindField("deviceSerialNo"), m_devices[1].serialNumber);
    QCOMPARE(m_cloud->lastUnbindField("localIp"), m_devices[1].ipv4Address);
    QVERIFY(!m_cloud->device(m_devices[1].serialNumber)->bound);
    QVERIFY(m_cloud->device(m_devices[0].serialNumber)->bound);
}

void TestUnbundPollexDialog::passwordNeverTravelsInClear()
{
    // Read before changeDevice, because afterwards the lab would report the relay's port.
    const quint16 devicePort = m_lab->device(m_devices[0].serialNumber)->port;
    // The relay listens on device 0's own address and forwards to the device's real login port.
    TcpRelay relay(QHostAddress(QString::fromLatin1(m_devices[0].ipv4Address)), devicePort);
    // The tool reaches the device through the relay, as if the device listened there.
    m_lab->changeDevice(m_devices[0].serialNumber, [&relay](vornlab::VirtualDevice &d) { d.port = relay.port(); });
    openFor(0);
    fillIn("admin", kPassword, pictureCode());
    confirm();
    QCOMPARE(m_messages, QStringList{"Success."});
    QVERIFY(relay.captured().contains("admin")); // the capture did see the login
    // The same check is made on the body sent to the cloud service on the next line.
    QVERIFY(!relay.captured().contains(kPassword));
    QVERIFY(!m_cloud->lastUnbindBody().contains(kPassword));
}

// Paste is sent through the same key sequence to both fields. The user-name field shows the
// clipboard works, so the empty password field is due to the field itself.
void TestUnbundPollexDialog::passwordTakesNoPaste()
{
    openFor(0);
    QApplication::clipboard()->setText(QStringLiteral("Pasted!123"));
    auto *user = m_dialog->findChild<QLineEdit *>("usernameEdit");
    auto *password = m_dialog->findChild<QLineEdit *>("passwordEdit");
    QTest::keySequence(user, QKeySequence::Paste);
    QCOMPARE(user->text(), QStringLiteral("Pasted!123")); // the clipboard works here
    QTest::keySequence(password, QKeySequence::Paste);
    QVERIFY(password->text().isEmpty());
}

// Widgets and the clipboard need a full QApplication, unlike the GUI-less test of the request.
QTEST_MAIN(TestUnbundPollexDialog)
#include "tst_unbundpollexdialog.moc"
