/*
 * Checks DeviceLoginDialog::ask through a dialog handler that fills in the user and password
 * fields, sets the remember box and clicks confirm or cancel. Each case then compares the login
 * returned, the login the session keeps for each selected device, and any warning shown.
 * devicesLine cases check how a selection's addresses are named. cleanup resets the handlers and
 * forgets every session login, so no case inherits another's state.
 */
#include "DeviceEntry.h"
#include "DeviceLoginDialog.h"
#include "MultiStateLineEdit.h"
#include "WarningDialog.h"

#include <Interaction.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using VornTool::DeviceCredentials;
using VornTool::DeviceLogin;
using VornTool::DeviceLoginDialog;

namespace {

DeviceInfo onvifDevice(int n)
{
    DeviceInfo device;
    device.ipv4Address = QStringLiteral("192.168.1.%1").arg(63 + n);
    device.protocol = QStringLiteral("ONVIF");
    // The key is built from the protocol and a uuid that differs for each n, so each device is
    // remembered separately.
    device.key = VornTool::DeviceEntry::makeKey(device.protocol, QStringLiteral("urn:uuid:dev-%1").arg(n));
    return device;
}

QVector<DeviceInfo> onvifDevices(int count)
{
    QVector<DeviceInfo> devices;
    for (int n = 1; n <= count; ++n)
        devices.append(onvifDevice(n));
    return devices;
}

} // namespace

// The login asked for a selection: what it returns, what it remembers, what it refuses.
class TestDeviceLoginDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void answer_data();
    void answer();
    void devicesLine_data();
    void devicesLine();
};

void TestDeviceLoginDialog::cleanup()
{
    aptui::Interaction::resetHandlers();
    DeviceCredentials::session().forgetAll();
}

void TestDeviceLoginDialog::answer_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("returned");
    QTest::addColumn<bool>("remembered");
    QTest::addColumn<QString>("warning");

    QTest::newRow("ticked") << "admin" << "Secret123" << true << true << true << true << QString();
    QTest::newRow("unticked") << "admin" << "Secret123" << false << true << true << false << QString();
    // The user is trimmed before it is returned and remembered, so "  operator " is kept as
    // "operator".
    QTest::newRow("other user, spaces trimmed") << "  operator " << "pw" << true << true << true << true << QString();
    QTest::newRow("cancelled though ticked") << "admin" << "Secret123" << true << false << false << false << QString();
    // A user name made only of spaces counts as empty: one warning is shown, nothing is returned
    // and nothing is remembered, even with the box ticked.
    QTest::newRow("no user name") << " " << "Secret123" << true << true << false << false
                                  << "Sorry, please enter the user name.";
    QTest::newRow("no password") << "admin" << "" << true << true << false << false
                                 << "Sorry, please enter the password.";
}

void TestDeviceLoginDialog::answer()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, tick);
    QFETCH(bool, confirm);
    QFETCH(bool, returned);
    QFETCH(bool, remembered);
    QFETCH(QString, warning);

    QString userShown;
    QStringList warnings;
    // The handler serves two kinds of dialog: it records a warning's text and accepts it, and it
    // fills in and answers the login dialog; any other dialog is rejected.
    aptui::Interaction::setDialogHandler([&](QDialog *dialog) {
        if (auto *message = qobject_cast<VornTool::WarningDialog *>(dialog)) {
            warnings.append(message->findChild<QLabel *>(QStringLiteral("m_labelWarnText"))->text());
            return int(QDialog::Accepted);
        }
        auto *login = qobject_cast<DeviceLoginDialog *>(dialog);
        if (!login)
            return int(QDialog::Rejected);
        auto *userField = login->findChild<aptui::MultiStateLineEdit *>(QStringLiteral("m_lineEditUser"));
        // The user field is read before it is overwritten, to check that the dialog opens with
        // "admin" already filled in.
        userShown = userField->text();
        userField->setText(user);
        login->findChild<aptui::MultiStateLineEdit *>(QStringLiteral("m_lineEditPassword"))->setText(password);
        login->findChild<QCheckBox *>(QStringLiteral("m_checkRemember"))->setChecked(tick);
        QTest::mouseClick(confirm ? login->confirmButton() : login->cancelButton(), Qt::LeftButton);
        return int(QDialog::Rejected);
    });

    const QVector<DeviceInfo> devices = onvifDevices(2);
    const std::optional<DeviceLogin> login = DeviceLoginDialog::ask(QStringLiteral("Read details"), devices);

    QCOMPARE(userShown, QStringLiteral("admin"));
    QCOMPARE(login.has_value(), returned);
    // The expected login carries the trimmed user and the password exactly as typed.
    const DeviceLogin expected{user.trimmed(), password};
    if (returned)
        QCOMPARE(*login, expected);
    for (const DeviceInfo &device : devices) {
        // The session is looked up per selected device through entryKey, so remembering must cover
        // both devices.
        const std::optional<DeviceLogin> kept = DeviceCredentials::session().find(device.entryKey());
        QCOMPARE(kept.has_value(), remembered);
        if (remembered)
            QCOMPARE(*kept, expected);
    }
    if (warning.isEmpty())
        QVERIFY(warnings.isEmpty());
    else
        QVERIFY2(warnings.size() == 1 && warnings.first().contains(warning), qPrintable(warnings.join('|')));
}

void TestDeviceLoginDialog::devicesLine_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("line");

    QTest::newRow("one") << 1 << "192.168.1.64";
    QTest::newRow("three") << 3 << "192.168.1.64, 192.168.1.65, 192.168.1.66";
    // At most three addresses are named, and the rest are counted: 4 devices give "and 1 more", 8
    // give "and 5 more".
    QTest::newRow("four") << 4 << "192.168.1.64, 192.168.1.65, 192.168.1.66 and 1 more";
    QTest::newRow("eight") << 8 << "192.168.1.64, 192.168.1.65, 192.168.1.66 and 5 more";
}

void TestDeviceLoginDialog::devicesLine()
{
    QFETCH(int, count);
    QFETCH(QString, line);

    QCOMPARE(DeviceLoginDialog::devicesLine(onvifDevices(count)), line);
}

QTEST_MAIN(TestDeviceLoginDialog)
#include "tst_devicelogindialog.moc"
