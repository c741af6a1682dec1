// Recovery data set up after activation (GUID export, security questions, reserved e-mail) and
// the restore of the default password, through the dialogs against lab devices.
#include "ErrorMessages.h"
#include "GuidAndQustionDialog.h"
#include "RecoveryLab.h"
#include "ResetPasswordDialog.h"
#include "RestorePasswordDialog.h"

#include <BaseTitle.h>

#include <MultiStateLineEdit.h>
#include <TipDialog.h>
#include <WarningDialog.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

using VornTool::GuidAndQustionDialog;
using VornTool::ResetPasswordDialog;
using VornTool::RestorePasswordDialog;
using VornTool::WarningDialog;

namespace {

const QByteArray kPassword = "Setup2026ok";

// Indexes into m_devices and the lab; DeviceCount sizes the list, so a new device must go before
// it.
enum Device { GuidDevice, NoGuidDevice, QuestionDevice, EmailDevice, RestoreDevice, DeepFolderDevice, DeviceCount };

} // namespace

class TestRecoverySetupLab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void guidExportThenResetWithIt();
    void batchGuidExportSkipsDevicesWithoutGuid();
    void guidFileInADeepFolderIsPrivate();
    void questionChecks_data();
    void questionChecks();
    void questionsOpenOnThreeDifferentOnes();
    void setQuestions();
    void reservedEmail_data();
    void reservedEmail();
    void onlyOneModeDisablesTheSelector();
    void closingAsksToSkip_data();
    void closingAsksToSkip();
    void restoreDefaultPassword();

private:
    DeviceInfo info(Device d) const;
    std::unique_ptr<GuidAndQustionDialog> open(QVector<Device> devices, int mode);
    QList<ShownMessage> messages() { return m_lab.takeMessages(); }
    QString lastMessage()
    {
        const QList<ShownMessage> shown = m_lab.takeMessages();
        return shown.isEmpty() ? QString() : shown.last().text;
    }

    QVector<vornlab::VirtualDevice> m_devices;
    RecoveryLab m_lab;
    QTemporaryDir m_temp;
};

void TestRecoverySetupLab::initTestCase()
{
    m_devices = recoveryDevices(DeviceCount, kPassword);
    // Clears bit 0x04 of capabilityFlags2 on this device; batchGuidExportSkipsDevicesWithoutGuid
    // expects it reported as "Not Suport".
    m_devices[NoGuidDevice].capabilityFlags2 &= ~0x04;
    // A known code, so restoreDefaultPassword can type the right one after a wrong one.
    m_devices[RestoreDevice].securityCode = "RESTORE0CODE0042";
    QString error;
    // One lab serves the whole class and keeps device state between test functions, which is why
    // each test works on its own device.
    QVERIFY2(m_lab.start(m_devices, &error), qPrintable(error));
}

void TestRecoverySetupLab::init()
{
    // Drops boxes left over from an earlier test so lastMessage() only sees this test's.
    m_lab.takeMessages();
    m_lab.tap.clear();
}

void TestRecoverySetupLab::cleanup()
{
    // Puts back the default, rejecting answer for other dialogs after closingAsksToSkip installed
    // its own.
    m_lab.otherDialog = nullptr;
}

// Builds the row the dialog shows for one device, starting as not exported and no e-mail set, so
// tests can see the result columns change.
DeviceInfo TestRecoverySetupLab::info(Device d) const
{
    DeviceInfo device;
    device.serialNumber = QString::fromLatin1(m_devices.at(d).serialNumber);
    device.mac = QString::fromLatin1(m_devices.at(d).mac);
    device.guidResult = QStringLiteral("Not Exported");
    device.emailResult = QStringLiteral("Not Set");
    return device;
}

std::unique_ptr<GuidAndQustionDialog> TestRecoverySetupLab::open(QVector<Device> devices, int mode)
{
    // With all three flags true the selector offers every mode; onlyOneModeDisablesTheSelector
    // passes false, true, false and gets a single one.
    auto dialog = std::make_unique<GuidAndQustionDialog>(nullptr, true, true, true);
    QVector<DeviceInfo> list;
    for (Device d : devices)
        list << info(d);
    dialog->setDeviceList(list);
    // The dialog gets the activation password the lab devices were set up with.
    dialog->setPassword(QString::fromLatin1(kPassword));
    auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("m_cmbSecurityMode"));
    // findData looks the mode up by its item data, so the choice does not depend on the order of
    // the items.
    combo->setCurrentIndex(combo->findData(mode));
    return dialog;
}

void TestRecoverySetupLab::guidExportThenResetWithIt()
{
    auto dialog = open({GuidDevice}, GuidAndQustionDialog::GuidExport);
    dialog->confirmButton()->click();
    // Confirming before any folder was chosen must be refused and mark the path field as an error.
    QCOMPARE(lastMessage(), QStringLiteral("File path cannot be empty."));
    auto *path = dialog->findChild<aptui::MultiStateLineEdit *>(QStringLiteral("m_lineEditFilePath"));
    QCOMPARE(path->lineEditState(), aptui::MultiStateLineEdit::ERROR);

    const QString directory = m_temp.filePath(QStringLiteral("guid"));
    QVERIFY(QDir().mkpath(directory));
    m_lab.nextDirectory = directory + QLatin1Char('/'); // a trailing slash is not doubled
    // The browse button asks the directory chooser, which RecoveryLab answers with nextDirectory.
    dialog->findChild<QToolButton *>(QStringLiteral("m_btnFilePath"))->click();
    dialog->confirmButton()->click();
    QCOMPARE(lastMessage(), QStringLiteral("Export completed."));
    QVERIFY(dialog->result() != QDialog::Accepted); // one device: the other ways may follow
    QCOMPARE(dialog->deviceList().first().guidResult, QStringLiteral("Export completed"));
    const QStringList files = QDir(directory).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    QFile file(QDir(directory).filePath(files.first()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray guid = file.readAll();
    // The file must hold exactly the device's 128-byte GUID, nothing added before or after.
    QCOMPARE(guid.size(), 128);
    QCOMPARE(guid, m_lab.lab.device(m_devices.at(GuidDevice).serialNumber)->guid);
    // Neither the GUID nor the activation password may appear in any relayed datagram.
    QVERIFY(!m_lab.tap.saw(guid));
    QVERIFY(!m_lab.tap.saw(kPassword));

    // The exported file resets the same device's password.
    ResetPasswordDialog reset(m_lab.records.value(info(GuidDevice).serialNumber));
    auto *mode = reset.findChild<QComboBox *>(QStringLiteral("m_cmbSecurityMode"));
    mode->setCurrentIndex(mode->findData(int(ResetPasswordDialog::GuidMode)));
    // The file chooser behind m_btnGuidFilePath answers with this path.
    m_lab.nextFile = file.fileName();
    reset.findChild<QToolButton *>(QStringLiteral("m_btnGuidFilePath"))->click();
    reset.findChild<QLineEdit *>(QStringLiteral("m_lineEditNewPassword2"))->setText(QStringLiteral("AfterGuid26x"));
    reset.findChild<QLineEdit *>(QStringLiteral("m_lineEditConfirmPassword2"))->setText(QStringLiteral("AfterGuid26x"));
    reset.confirmButton()->click();
    QCOMPARE(lastMessage(), QStringLiteral("Reset password Succeed."));
    QCOMPARE(m_lab.lab.device(m_devices.at(GuidDevice).serialNumber)->adminPassword, QByteArray("AfterGuid26x"));
    QVERIFY(!m_lab.tap.saw(guid));
    QVERIFY(!m_lab.tap.saw("AfterGuid26x"));
}

void TestRecoverySetupLab::batchGuidExportSkipsDevicesWithoutGuid()
{
    const QString directory = m_temp.filePath(QStringLiteral("batch"));
    QVERIFY(QDir().mkpath(directory));
    auto dialog = open({NoGuidDevice, QuestionDevice}, GuidAndQustionDialog::GuidExport);
    dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditFilePath"))->setText(directory);
    dialog->confirmButton()->click();
    QVERIFY(messages().isEmpty());
    // With two devices the dialog accepts without a box; each device's outcome shows in its
    // guidResult column instead.
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(dialog->deviceList().at(0).guidResult, QStringLiteral("Not Suport"));
    QCOMPARE(dialog->deviceList().at(1).guidResult, QStringLiteral("Export completed"));
    const QStringList files = QDir(directory).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    // Exported file names start with the device's serial followed by a dash.
    QVERIFY(files.first().startsWith(info(QuestionDevice).serialNumber + QLatin1Char('-')));
}

void TestRecoverySetupLab::guidFileInADeepFolderIsPrivate()
{
    // A folder chosen with the browse button is used whole, however deep (the fields once cut it at
    // 128 characters); the exported file is a credential, so only its owner may read it.
    QString directory = m_temp.path();
    // Appending the segment until the path reaches 300 characters or more; the exact depth depends
    // on the length of the temporary folder's own path.
    while (directory.size() < 300)
        directory += QStringLiteral("/site-handover-recovery-files");
    QVERIFY(QDir().mkpath(directory));
    auto dialog = open({DeepFolderDevice}, GuidAndQustionDialog::GuidExport);
    m_lab.nextDirectory = directory;
    dialog->findChild<QToolButton *>(QStringLiteral("m_btnFilePath"))->click();
    // The field must hold the whole chosen path, not a shortened one.
    QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditFilePath"))->text(), directory);
    dialog->confirmButton()->click();
    QCOMPARE(lastMessage(), QStringLiteral("Export completed."));
    const QStringList files = QDir(directory).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    const QString exported = QDir(directory).filePath(files.first());
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // No group or other bit at all; owner read is still needed because the same file is imported
    // below.
    QCOMPARE(QFileInfo(exported).permissions() & others, QFileDevice::Permissions());
    QVERIFY(QFileInfo(exported).permissions() & QFileDevice::ReadOwner);

    // Chosen again from that folder, it resets the device's password.
    ResetPasswordDialog reset(m_lab.records.value(info(DeepFolderDevice).serialNumber));
    auto *mode = reset.findChild<QComboBox *>(QStringLiteral("m_cmbSecurityMode"));
    mode->setCurrentIndex(mode->findData(int(ResetPasswordDialog::GuidMode)));
    m_lab.nextFile = exported;
    reset.findChild<QToolButton *>(QStringLiteral("m_btnGuidFilePath"))->click();
    // The GUID file field shows the whole deep path, as chosen.
    QCOMPARE(reset.findChild<QLineEdit *>(QStringLiteral("m_lineEditGuidFilePath"))->text(), exported);
    reset.findChild<QLineEdit *>(QStringLiteral("m_lineEditNewPassword2"))->setText(QStringLiteral("DeepGuid26x"));
    reset.findChild<QLineEdit *>(QStringLiteral("m_lineEditConfirmPassword2"))->setText(QStringLiteral("DeepGuid26x"));
    reset.confirmButton()->click();
    QCOMPARE(lastMessage(), QStringLiteral("Reset password Succeed."));
    QCOMPARE(m_lab.lab.device(m_devices.at(DeepFolderDevice).serialNumber)->adminPassword, QByteArray("DeepGuid26x"));
}

void TestRecoverySetupLab::questionChecks_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QList<int>>("questions");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("marked");
    // Question index 0 three times: duplicates are refused before answers are looked at, so no
    // answer field is marked (-1).
    QTest::newRow("all on question 1") << QStringList{"a", "b", "c"} << QList<int>{0, 0, 0}
                                       << "The security questions cannot be same." << -1;
    QTest::newRow("two the same") << QStringList{"a", "b", "c"} << QList<int>{0, 4, 4}
                                  << "The security questions cannot be same." << -1;
    // An answer of spaces only counts as empty; only the second field is marked.
    QTest::newRow("three spaces") << QStringList{"a", "   ", "c"} << QList<int>{0, 1, 2}
                                  << "Answer cannot be empty." << 1;
    // 86 copies of U+7EA2, three bytes each in UTF-8, make 258 bytes, two more than the 256 the
    // message allows; the third field is marked.
    QTest::newRow("longer than the device keeps")
        << QStringList{"a", "b", QString(86, QChar(0x7EA2))} << QList<int>{0, 1, 2}
        << "The text is too long: at most 256 bytes fit." << 2;
}

void TestRecoverySetupLab::questionChecks()
{
    QFETCH(QStringList, answers);
    QFETCH(QList<int>, questions);
    QFETCH(QString, message);
    QFETCH(int, marked);
    auto dialog = open({QuestionDevice}, GuidAndQustionDialog::Questions);
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        dialog->findChild<QComboBox *>(QStringLiteral("m_cmbQuestion") + n)->setCurrentIndex(questions.at(i));
        dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditAnswer") + n)->setText(answers.at(i));
    }
    dialog->confirmButton()->click();
    const QList<ShownMessage> shown = messages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, message);
    // Each check failure is shown as an error box, exactly one per click.
    QCOMPARE(shown.first().kind, int(WarningDialog::Error));
    for (int i = 0; i < 3; ++i) {
        auto *answer = dialog->findChild<aptui::MultiStateLineEdit *>(QStringLiteral("m_lineEditAnswer%1").arg(i + 1));
        QCOMPARE(answer->lineEditState() == aptui::MultiStateLineEdit::ERROR, i == marked);
    }
    // A refused check sends nothing: the device still holds no answers.
    QVERIFY(m_lab.lab.device(m_devices.at(QuestionDevice).serialNumber)->securityAnswers.isEmpty());
}

// The three boxes open on three different questions, so answering them as they open is accepted.
void TestRecoverySetupLab::questionsOpenOnThreeDifferentOnes()
{
    auto dialog = open({QuestionDevice}, GuidAndQustionDialog::Questions);
    for (int i = 0; i < 3; ++i)
        dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditAnswer%1").arg(i + 1))->setText(QStringLiteral("x%1").arg(i));
    dialog->confirmButton()->click();
    QCOMPARE(lastMessage(), QStringLiteral("Set security questions successed."));
    // Answers typed as the boxes open are all stored, three entries.
    QCOMPARE(m_lab.lab.device(m_devices.at(QuestionDevice).serialNumber)->securityAnswers.size(), 3);
}

// Answers are the operator's own words, in Chinese too; each goes into the entry of its question.
void TestRecoverySetupLab::setQuestions()
{
    auto dialog = open({QuestionDevice}, GuidAndQustionDialog::Questions);
    const QStringList answers{QStringLiteral(" leading space"), QString::fromUtf8("北京"), QStringLiteral("rex")};
    const int questions[] = {2, 6, 14}; // ids 3, 7, 15
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        dialog->findChild<QComboBox *>(QStringLiteral("m_cmbQuestion") + n)->setCurrentIndex(questions[i]);
        dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditAnswer") + n)->setText(answers.at(i));
    }
    dialog->confirmButton()->click();
    QCOMPARE(lastMessage(), QStringLiteral("Set security questions successed."));
    const QMap<int, QByteArray> stored = m_lab.lab.device(m_devices.at(QuestionDevice).serialNumber)->securityAnswers;
    // Stored as UTF-8 bytes keyed by question id, with the leading space kept, unlike the e-mail
    // address, which is trimmed.
    const QMap<int, QByteArray> expected{{3, " leading space"}, {7, QString::fromUtf8("北京").toUtf8()}, {15, "rex"}};
    QCOMPARE(stored, expected);
    // None of the answers may appear in clear in the captured traffic.
    for (const QByteArray &answer : expected)
        QVERIFY(!m_lab.tap.saw(answer));
    QVERIFY(!m_lab.tap.saw(kPassword));
}

void TestRecoverySetupLab::reservedEmail_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QByteArray>("stored");
    // Spaces around the address are trimmed before it is sent, so the device keeps it without
    // them.
    QTest::newRow("address") << " owner@mail.lab " << "Set reserved email successed." << "successed."
                             << QByteArray("owner@mail.lab");
    QTest::newRow("only spaces") << "   " << "The Email cannot be empty." << "Not Set" << QByteArray();
    // The refusal text comes from ErrorMessages for the device's code, in the box after the prefix
    // and alone in the result column.
    QTest::newRow("not an address") << "owner.mail.lab"
                                    << "Set reserved email failed. " + VORN::ErrorMessages::discovery(2005)
                                    << VORN::ErrorMessages::discovery(2005) << QByteArray();
}

void TestRecoverySetupLab::reservedEmail()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, result);
    QFETCH(QByteArray, stored);
    // The same device serves every row; clearing its address makes each row start with none set.
    m_lab.lab.changeDevice(m_devices.at(EmailDevice).serialNumber, [](vornlab::VirtualDevice &d) { d.reservedEmail.clear(); });
    auto dialog = open({EmailDevice}, GuidAndQustionDialog::ReservedEmail);
    // Page 2 of the stack holds the e-mail field.
    QCOMPARE(dialog->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), 2);
    dialog->findChild<QLineEdit *>(QStringLiteral("emailEdit"))->setText(typed);
    dialog->confirmButton()->click();
    QCOMPARE(lastMessage(), message);
    QCOMPARE(dialog->deviceList().first().emailResult, result);
    QCOMPARE(m_lab.lab.device(m_devices.at(EmailDevice).serialNumber)->reservedEmail, stored);
    QVERIFY(!m_lab.tap.saw(kPassword));
}

void TestRecoverySetupLab::onlyOneModeDisablesTheSelector()
{
    // Only the second flag true: a single mode, so the selector is disabled, explains itself in a
    // tooltip and shows page 1.
    GuidAndQustionDialog dialog(nullptr, false, true, false);
    auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("m_cmbSecurityMode"));
    QCOMPARE(combo->count(), 1);
    QVERIFY(!combo->isEnabled());
    QVERIFY(!combo->toolTip().isEmpty());
    QCOMPARE(dialog.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), 1);
    // At least its usual width, wider when the longest question needs it.
    QCOMPARE(dialog.height(), 400);
    QVERIFY(dialog.width() >= 460);
}

void TestRecoverySetupLab::closingAsksToSkip_data()
{
    // The switch below handles these as 0, 1 and 2 in this order.
    enum Way { Escape, CloseButton, Cancel };
    QTest::addColumn<int>("way");
    QTest::addColumn<bool>("skip");
    QTest::addColumn<bool>("emailSetFirst");
    QTest::addColumn<bool>("asked");

    QTest::newRow("Escape, skipped") << int(Escape) << true << false << true;
    QTest::newRow("Escape, back to the setup") << int(Escape) << false << false << true;
    QTest::newRow("close button, skipped") << int(CloseButton) << true << false << true;
    QTest::newRow("close button, back to the setup") << int(CloseButton) << false << false << true;
    QTest::newRow("Cancel, skipped") << int(Cancel) << true << false << true;
    QTest::newRow("Cancel, back to the setup") << int(Cancel) << false << false << true;
    // After a successful setting no question is asked, and the dialog still closes as rejected.
    QTest::newRow("Cancel once something is set up") << int(Cancel) << true << true << false;
}

// Nothing reopens the setup by itself once it is closed: closing it before anything was set up
// asks first, whichever way it is closed.
void TestRecoverySetupLab::closingAsksToSkip()
{
    QFETCH(int, way);
    QFETCH(bool, skip);
    QFETCH(bool, emailSetFirst);
    QFETCH(bool, asked);

    auto dialog = open({EmailDevice}, GuidAndQustionDialog::ReservedEmail);
    // Shown and exposed so key and mouse events reach a real window.
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    if (emailSetFirst) {
        dialog->findChild<QLineEdit *>(QStringLiteral("emailEdit"))->setText(QStringLiteral("owner@mail.lab"));
        dialog->confirmButton()->click();
        QCOMPARE(lastMessage(), QStringLiteral("Set reserved email successed."));
    }
    QStringList questions;
    // Answers the skip question: Accepted skips and closes, Rejected keeps the setup open; the
    // text is recorded so the test can check it was asked once, or not at all.
    m_lab.otherDialog = [&questions, skip](QDialog *shown) {
        if (auto *question = qobject_cast<VornTool::TipDialog *>(shown))
            questions.append(question->tipText());
        return int(skip ? QDialog::Accepted : QDialog::Rejected);
    };
    switch (way) {
    case 0:
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        break;
    case 1:
        QTest::mouseClick(dialog->titleBar()->closeButton(), Qt::LeftButton);
        break;
    default:
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        break;
    }
    const QStringList expected{QStringLiteral("Skip password recovery setup?\nYou can set it up later from the "
                                              "device's menu (right-click the device in the list).")};
    QCOMPARE(questions, asked ? expected : QStringList());
    // Skipping hides the dialog; declining keeps it visible.
    QCOMPARE(dialog->isVisible(), !skip);
    if (skip)
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
}

void TestRecoverySetupLab::restoreDefaultPassword()
{
    RestorePasswordDialog dialog(nullptr, info(RestoreDevice).serialNumber);
    auto *code = dialog.findChild<aptui::MultiStateLineEdit *>(QStringLiteral("m_lineEditSecurityCode"));
    // The field takes at most 32 characters.
    QCOMPARE(code->maxLength(), 32);
    dialog.confirmButton()->click();
    QCOMPARE(lastMessage(), QStringLiteral("Please input security code."));
    QCOMPARE(code->lineEditState(), aptui::MultiStateLineEdit::ERROR);
    // Clicking into the field clears its error mark.
    QTest::mouseClick(code, Qt::LeftButton);
    QCOMPARE(code->lineEditState(), aptui::MultiStateLineEdit::NORMAL);

    // A wrong code is called a wrong code, with the tries the device still takes.
    code->setText(QStringLiteral(" "));
    dialog.confirmButton()->click();
    QCOMPARE(lastMessage(), QStringLiteral("Restore password failed. ")
                                + VORN::ErrorMessages::discovery(2024, VORN::ErrorMessages::Counters::fromBytes(6, 0),
                                                                 VORN::ErrorMessages::Secret::SecurityCode));
    code->setText(QStringLiteral("RESTORE0CODE0042"));
    dialog.confirmButton()->click();
    QCOMPARE(lastMessage(), QStringLiteral("Restore password succeed."));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // A restored device is no longer activated.
    QVERIFY(!m_lab.lab.device(m_devices.at(RestoreDevice).serialNumber)->activated());
    QVERIFY(!m_lab.tap.saw("RESTORE0CODE0042"));
    // At least four datagrams passed the relay, so the check above against the code in clear
    // covers real traffic.
    QVERIFY(m_lab.tap.datagrams().size() >= 4);
}

QTEST_MAIN(TestRecoverySetupLab)
#include "tst_recoverysetup_lab.moc"
