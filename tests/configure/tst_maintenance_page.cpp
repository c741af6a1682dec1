// The configuration page's upkeep buttons and the network change of devices of another protocol,
// through a driver of the tests' own: what a selection reaches, the questions asked, the jobs
// sent, and the reboot a change may need.
#include "DialogRecorder.h"
#include "FakeDriver.h"

#include "BuiltInDrivers.h"
#include "DeviceDrivers.h"
#include "DeviceLoginDialog.h"
#include "DeviceMaintenance.h"
#include "DeviceModifyPage.h"
#include "DeviceTimeDialog.h"
#include "DeviceUserPasswordDialog.h"
#include "DisabledReason.h"
#include "ModifyResultText.h"
#include "TipDialog.h"

#include <MultiStateLineEdit.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace VornTool;

namespace {

// Capabilities the fake driver declares: the network change and the four upkeep actions whose
// buttons these tests press.
constexpr DeviceCapabilities kOnvifLike = DeviceCapabilities(DeviceCapability::ChangeNetwork)
                                          | DeviceCapability::SetTime | DeviceCapability::ChangePassword
                                          | DeviceCapability::Reboot | DeviceCapability::FactoryDefault;

// Replaces a named line edit's text with real key clicks, so the edit's own input handling runs as
// it would for an operator. A missing field fails with its object name. QVERIFY2 returns only from
// this helper, so the calling test goes on after recording the failure.
void typeInto(QWidget *parent, const char *name, const QString &text)
{
    auto *edit = parent->findChild<QLineEdit *>(QLatin1String(name));
    QVERIFY2(edit, name);
    edit->clear();
    QTest::keyClicks(edit, text);
}

} // namespace

// Each data row runs against a fresh page and a fresh fake driver, made by init and dropped by
// cleanup.
class TestMaintenancePage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void buttonsFollowTheSelection_data();
    void buttonsFollowTheSelection();
    void actionReachesItsDevices_data();
    void actionReachesItsDevices();
    void changeThatNeedsAReboot_data();
    void changeThatNeedsAReboot();

private:
    // Admits fake device n to the driver and returns the page's summary of it. n is meant as one
    // digit: it fills both the serial and the last MAC digit, so 1 gives FK-1 and
    // 02-00-00-00-00-01.
    DeviceInfo fakeDevice(int n)
    {
        DeviceEntry entry = m_fake->entry(n, QStringLiteral("FK-%1").arg(n), QStringLiteral("02-00-00-00-00-0%1").arg(n),
                                          DeviceEntry::Activation::Activated);
        // Like an ONVIF camera: an HTTP port, no device port.
        entry.network.port = 0;
        entry.network.httpPort = 80;
        m_fake->admit(entry);
        return summaryOf(entry);
    }
    static DeviceInfo vornDevice()
    {
        DeviceInfo device;
        device.serialNumber = QStringLiteral("VN-1");
        device.mac = QStringLiteral("02-00-00-00-01-01");
        device.ipv4Address = QStringLiteral("10.1.0.1");
        return device;
    }
    // More than one device puts the page in batch mode, as a multiple selection would; zero or one
    // device goes through as SingleModify.
    void select(const QVector<DeviceInfo> &devices)
    {
        m_page->onCurrentSelectionChange(devices.size() > 1 ? BatchModify : SingleModify, devices);
    }
    // Returns null for an unknown name; callers check for that before use.
    QPushButton *button(const char *name) const { return m_page->findChild<QPushButton *>(QLatin1String(name)); }

    // Both are owned here. The driver registry only holds the raw pointer handed to it in init, so
    // cleanup takes it out of the registry before freeing it.
    std::unique_ptr<FakeDriver> m_fake;
    std::unique_ptr<DeviceModifyPage> m_page;
};

void TestMaintenancePage::init()
{
    m_fake = std::make_unique<FakeDriver>(kOnvifLike);
    // The driver is registered before the page is built, and taken out only after the page is
    // destroyed.
    builtInDrivers().add(m_fake.get());
    m_page = std::make_unique<DeviceModifyPage>();
    // Each row starts with no remembered logins, so credentials remembered in one row cannot
    // change the dialogs of the next.
    DeviceCredentials::session().forgetAll();
}

void TestMaintenancePage::cleanup()
{
    // Order matters: the page goes while its driver is still registered, and the driver leaves the
    // registry before its object is freed.
    m_page.reset();
    builtInDrivers().remove(m_fake.get());
    m_fake.reset();
    DeviceCredentials::session().forgetAll();
    // Clears any interaction handlers a row installed.
    aptui::Interaction::resetHandlers();
}

void TestMaintenancePage::buttonsFollowTheSelection_data()
{
    QTest::addColumn<bool>("withVorn");
    QTest::addColumn<int>("fakes");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QStringList>("tooltipNames"); // empty: no tooltip

    // A selection of only the VN-1 device greys every upkeep button and names the reason in the
    // tooltip.
    QTest::newRow("VORN device: greyed, saying why") << true << 0 << false << QStringList{QStringLiteral("VORN")};
    QTest::newRow("devices that can") << false << 2 << true << QStringList();
    // With one fake device beside VN-1, the buttons stay usable for the fake. The tooltip counts
    // the device left out ("1 of the 2") and names it by address and serial.
    QTest::newRow("mixed: says which are left out")
            << true << 1 << true << QStringList{QStringLiteral("1 of the 2"), QStringLiteral("10.1.0.1 (VN-1)")};
}

void TestMaintenancePage::buttonsFollowTheSelection()
{
    QFETCH(bool, withVorn);
    QFETCH(int, fakes);
    QFETCH(bool, enabled);
    QFETCH(QStringList, tooltipNames);

    QVector<DeviceInfo> devices;
    if (withVorn)
        devices.append(vornDevice());
    for (int i = 1; i <= fakes; ++i)
        devices.append(fakeDevice(i));
    select(devices);

    // All four upkeep buttons must be shown in every row; only their enabled state and tooltip
    // follow the selection.
    for (const char *name : {"m_btnSetTime", "m_btnUserPassword", "m_btnReboot", "m_btnFactoryDefault"}) {
        QPushButton *target = button(name);
        QVERIFY2(target && target->isVisibleTo(m_page.get()), name);
        QCOMPARE(target->isEnabled(), enabled);
        // An empty tooltipNames requires an empty tooltip. Otherwise each listed text must appear
        // in the tooltip, which is printed when a check fails.
        QCOMPARE(target->toolTip().isEmpty(), tooltipNames.isEmpty());
        for (const QString &text : tooltipNames)
            QVERIFY2(target->toolTip().contains(text), qPrintable(target->toolTip()));
    }
}

void TestMaintenancePage::actionReachesItsDevices_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("confirm");   // the action's own dialog
    QTest::addColumn<QString>("called"); // what the driver was asked; empty: nothing sent
    QTest::addColumn<QString>("user");   // of the login the job carried

    // "installer" is the user the login dialog handler types below. The last row's "operator"
    // comes from the password dialog instead, with no login dialog.
    QTest::newRow("reboot, confirmed") << "m_btnReboot" << true << "reboot" << "installer";
    QTest::newRow("reboot, declined") << "m_btnReboot" << false << QString() << QString();
    QTest::newRow("factory default") << "m_btnFactoryDefault" << true << "default" << "installer";
    QTest::newRow("time from an NTP server") << "m_btnSetTime" << true << "time" << "installer";
    // The password dialog's present password is the login, for the user whose password changes.
    QTest::newRow("a user's password") << "m_btnUserPassword" << true << "password" << "operator";
}

void TestMaintenancePage::actionReachesItsDevices()
{
    QFETCH(QString, button);
    QFETCH(bool, confirm);
    QFETCH(QString, called);
    QFETCH(QString, user);

    // Two fake devices receive jobs; the VN-1 device added to the selection below receives none.
    const DeviceInfo one = fakeDevice(1);
    const DeviceInfo two = fakeDevice(2);
    DeviceJobResult locked;
    locked.message = QStringLiteral("The device is locked for 5 minutes after too many wrong passwords.");
    // FK-2 answers its job with the lockout text as the failure, so its result row must show the
    // driver's own words.
    m_fake->answers.insert(two.key, locked);
    select({vornDevice(), one, two});

    DialogRecorder recorder;
    QStringList questions;
    int logins = 0;
    // Answers each dialog the action opens. The confirmation follows the row's confirm flag; the
    // time, password and login dialogs are filled in and confirmed; any other dialog is rejected.
    recorder.onOtherDialog = [&](QDialog *dialog) {
        if (auto *question = qobject_cast<TipDialog *>(dialog)) {
            questions.append(question->tipText());
            return int(confirm ? QDialog::Accepted : QDialog::Rejected);
        }
        if (qobject_cast<DeviceTimeDialog *>(dialog)) {
            dialog->findChild<QRadioButton *>(QStringLiteral("m_radioNtp"))->setChecked(true);
            typeInto(dialog, "m_lineEditNtpServer", QStringLiteral("ntp.example.test"));
            // Confirms through the dialog's own slot, so its input checks run. The value returned
            // is the result that slot set, so refused input comes back as a rejection.
            QMetaObject::invokeMethod(dialog, "onConfirmBtnClicked");
            return dialog->result();
        }
        if (qobject_cast<DeviceUserPasswordDialog *>(dialog)) {
            typeInto(dialog, "m_lineEditUser", QStringLiteral("operator"));
            typeInto(dialog, "m_lineEditNewPassword", QStringLiteral("Fresh2026pw"));
            typeInto(dialog, "m_lineEditConfirmPassword", QStringLiteral("Fresh2026pw"));
            typeInto(dialog, "m_lineEditPresentPassword", QStringLiteral("Old2025pw"));
            QMetaObject::invokeMethod(dialog, "onConfirmBtnClicked");
            return dialog->result();
        }
        if (qobject_cast<DeviceLoginDialog *>(dialog)) {
            // Counted so the test can require a single login for both devices.
            ++logins;
            typeInto(dialog, "m_lineEditUser", QStringLiteral("installer"));
            typeInto(dialog, "m_lineEditPassword", QStringLiteral("Install2026"));
            QMetaObject::invokeMethod(dialog, "onConfirmBtnClicked");
            return dialog->result();
        }
        return int(QDialog::Rejected);
    };
    // Returns only after the dialogs above have been answered and any jobs sent.
    QTest::mouseClick(this->button(button.toLatin1().constData()), Qt::LeftButton);

    // Only reboot and factory default ask a TipDialog question before acting.
    if (button == QLatin1String("m_btnReboot") || button == QLatin1String("m_btnFactoryDefault")) {
        // The confirmation names the devices it reaches and the one it leaves out.
        QCOMPARE(questions.size(), 1);
        for (const QString &name : {QStringLiteral("(FK-1)"), QStringLiteral("(FK-2)"), QStringLiteral("(VN-1)")})
            QVERIFY2(questions.first().contains(name), qPrintable(questions.first()));
    }
    const QVector<FakeDriver::Job> jobs = m_fake->jobs();
    // A declined confirmation must stop before any job is sent and before any result page opens.
    if (called.isEmpty()) {
        QVERIFY(jobs.isEmpty());
        QVERIFY(recorder.results.isEmpty());
        return;
    }
    // One job for each fake device, all of the same action and carrying the same login.
    QCOMPARE(jobs.size(), 2);
    for (const FakeDriver::Job &job : jobs) {
        QCOMPARE(job.action, called);
        QCOMPARE(job.login.username, user);
    }
    // One login dialog covers both jobs. The password change opens none.
    QCOMPARE(logins, button == QLatin1String("m_btnUserPassword") ? 0 : 1);
    // The result page lists the two devices reached, the failure in the driver's own words.
    QCOMPARE(recorder.results.size(), 1);
    const ShownResults &shown = recorder.results.first();
    // Only the two reached devices are listed, in selection order; VN-1 is absent.
    QCOMPARE(shown.serialNumbers, (QStringList{QStringLiteral("FK-1"), QStringLiteral("FK-2")}));
    QCOMPARE(shown.rowOf(QStringLiteral("FK-2")).value(DeviceModifyResultPage::ColumnModification), locked.message);
}

void TestMaintenancePage::changeThatNeedsAReboot_data()
{
    QTest::addColumn<bool>("reboot");
    QTest::addColumn<QString>("outcome");

    // Accepting the restart question must end with the "rebooted" outcome; declining must end with
    // the "after reboot" one.
    QTest::newRow("rebooted") << true << ModifyResultText::succeedRebooted();
    QTest::newRow("left for later") << false << ModifyResultText::succeedAfterReboot();
}

void TestMaintenancePage::changeThatNeedsAReboot()
{
    QFETCH(bool, reboot);
    QFETCH(QString, outcome);

    const DeviceInfo one = fakeDevice(1);
    const DeviceInfo two = fakeDevice(2);
    // FK-1 reports success but says its change waits for a restart. FK-2 has no set answer.
    DeviceJobResult needs;
    needs.ok = true;
    needs.rebootNeeded = true;
    m_fake->answers.insert(one.key, needs);
    // A remembered login for FK-2 only. The reboot job for FK-1 checked below must carry the admin
    // password typed on the form, not this one.
    DeviceCredentials::session().remember(two.key, {QStringLiteral("installer"), QStringLiteral("Kept2026")});
    select({one, two});
    // Two devices give the batch form: start address, mask, gateway and HTTP port, plus the admin
    // password the change is sent with.
    typeInto(m_page.get(), "m_lineEditStartIp", QStringLiteral("10.9.0.10"));
    typeInto(m_page.get(), "m_lineEditSubnetMask", QStringLiteral("255.255.0.0"));
    typeInto(m_page.get(), "m_lineEditGateway", QStringLiteral("10.9.0.1"));
    typeInto(m_page.get(), "m_lineEditHttpPort", QStringLiteral("80"));
    typeInto(m_page.get(), "m_lineEditAdminPassword", QStringLiteral("Typed2026"));

    DialogRecorder recorder;
    QStringList questions;
    recorder.onOtherDialog = [&](QDialog *dialog) {
        if (auto *question = qobject_cast<TipDialog *>(dialog)) {
            questions.append(question->tipText());
            // Only the device whose change waits for a restart is asked about, by name.
            return int(reboot ? QDialog::Accepted : QDialog::Rejected);
        }
        return int(QDialog::Rejected);
    };
    // The rejecting default in the handler keeps any unexpected dialog from blocking the click.
    QTest::mouseClick(button("m_btnModify"), Qt::LeftButton);

    // The outcome may appear only on the result page; any message box fails the test, with its
    // text printed.
    QVERIFY2(recorder.messages.isEmpty(), qPrintable(recorder.lastMessage()));
    // Both devices are asked for the network change, whatever the restart answer turns out to be.
    QCOMPARE(m_fake->calls().size(), 2);
    QCOMPARE(questions.size(), 1);
    QVERIFY2(questions.first().contains(QStringLiteral("(FK-1)")), qPrintable(questions.first()));
    QVERIFY2(!questions.first().contains(QStringLiteral("(FK-2)")), qPrintable(questions.first()));
    const QVector<FakeDriver::Job> jobs = m_fake->jobs();
    // Accepting sends one reboot, to FK-1 alone; declining sends no job at all.
    QCOMPARE(jobs.size(), reboot ? 1 : 0);
    if (reboot) {
        QCOMPARE(jobs.first().action, QStringLiteral("reboot"));
        QCOMPARE(jobs.first().key, one.key);
        // The reboot goes out as user admin with the typed password "Typed2026".
        QCOMPARE(jobs.first().login, (DeviceLogin{QStringLiteral("admin"), QStringLiteral("Typed2026")}));
    }
    QCOMPARE(recorder.results.size(), 1);
    // FK-1's row holds the outcome text chosen by the row's restart answer.
    QCOMPARE(recorder.results.first().rowOf(QStringLiteral("FK-1")).value(DeviceModifyResultPage::ColumnModification),
             outcome);
}

QTEST_MAIN(TestMaintenancePage)
#include "tst_maintenance_page.moc"
