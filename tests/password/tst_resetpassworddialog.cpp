// The reset dialog's own rules, before anything reaches a device: modes on offer, the shared
// password checks, the strength meters and the GUID page's character check.
#include "PasswordPolicy.h"
#include "RecoveryLab.h"
#include "EmailSecurityTipDialog.h"
#include "ResetPasswordDialog.h"

#include <ConfigureManager.h>
#include <Interaction.h>
#include <MultiStateLineEdit.h>
#include <WarningDialog.h>

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include <sys/stat.h>

using VornTool::ResetPasswordDialog;

class TestResetPasswordDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void strength_data();
    void strength();
    void oldStyleDeviceOffersTheFileOnly();
    void offeredModes_data();
    void offeredModes();
    void sharedChecks_data();
    void sharedChecks();
    void guidPageCharacters_data();
    void guidPageCharacters();
    void privacyTip_data();
    void privacyTip();
    void chosenPathsAreTakenWhole_data();
    void chosenPathsAreTakenWhole();
    void keyFileMustFitTheRequest_data();
    void keyFileMustFitTheRequest();

private:
    // Stands in for the user: it collects every message box the dialog raises (read back with
    // takeMessages) and hands out nextFile whenever a file chooser is opened.
    RecoveryLab m_operator; // answers the message boxes; no device is reached in these tests
};

// Runs before every test and every data row, so each one sees its own messages only.
void TestResetPasswordDialog::init()
{
    m_operator.installHandlers();
    // Drains anything left over from the previous row; the counts checked later would be off by
    // those leftovers otherwise.
    m_operator.takeMessages();
}

// Expected strength levels for passwordStrength. Under eight characters gives 0 even with all four
// kinds. Lower case with a digit gives 1, while lower with upper, or digits with a special
// character, gives 2. A password equal to the user name, or to it reversed, gives 0.
void TestResetPasswordDialog::strength_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("level");
    QTest::newRow("eight lower case") << "admin" << "abcdefgh" << 0;
    QTest::newRow("seven lower, one digit") << "admin" << "abcdefg1" << 1;
    QTest::newRow("four lower, four upper") << "admin" << "abcdEFGH" << 2;
    QTest::newRow("digits and special") << "admin" << "1234567!" << 2;
    QTest::newRow("three kinds") << "admin" << "abcDEF12" << 3;
    QTest::newRow("four kinds") << "admin" << "abcDEF1!" << 4;
    QTest::newRow("seven of four kinds") << "admin" << "aB1!aB1" << 0;
    // With user "admin", a password that starts with "admin" still scores like any other
    // lower-case-and-digit mix, at 1.
    QTest::newRow("admin and digits") << "admin" << "admin123" << 1;
    QTest::newRow("the user name") << "operator1" << "operator1" << 0;
    QTest::newRow("the user name reversed") << "operator1" << "1rotarepo" << 0;
}

void TestResetPasswordDialog::strength()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, level);
    // Both strings go in as Latin-1 bytes, the form passwordStrength takes.
    QCOMPARE(VornTool::passwordStrength(user.toLatin1(), password.toLatin1()), level);
}

void TestResetPasswordDialog::oldStyleDeviceOffersTheFileOnly()
{
    // The fifth flag is true, so the GUID mode is offered and the combo has a second entry to
    // switch to below. The third and fourth flags are false here, unlike in offeredModes.
    ResetPasswordDialog dialog(nullptr, QStringLiteral("VC/OLD\\1"), false, false, true, false, false, 0, 0, QString());
    // Kept as a lambda so the same visibility rules can be checked both before and after the mode
    // switch.
    auto check = [&dialog] {
        QVERIFY(dialog.findChild<QRadioButton *>(QStringLiteral("m_radioBtnManualInput"))->isHidden());
        QVERIFY(dialog.findChild<QRadioButton *>(QStringLiteral("m_radioBtnAutoInput"))->isChecked());
        QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("m_btnQRcode"))->isHidden());
        // Nothing to choose and no code to show: no lone choice, no empty picture box.
        QVERIFY(dialog.findChild<QRadioButton *>(QStringLiteral("m_radioBtnAutoInput"))->isHidden());
        QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("m_labelQcCode"))->isHidden());
        // The file chooser button is the one key-page control that stays visible.
        QVERIFY(!dialog.findChild<QToolButton *>(QStringLiteral("m_btnFilePath"))->isHidden());
        QVERIFY(dialog.findChild<QWidget *>(QStringLiteral("m_checkBoxIPC"))->isHidden());
    };
    check();
    auto *mode = dialog.findChild<QComboBox *>(QStringLiteral("m_cmbSecurityMode"));
    // Switching to the second mode and back must not bring hidden controls back; the second
    // check() proves the key page is rebuilt the same way.
    mode->setCurrentIndex(1);
    mode->setCurrentIndex(0);
    check();
    // The dialog keeps a fixed size after the switch, so the hidden controls leave no gap.
    QCOMPARE(dialog.size(), QSize(540, 560));
}

// The GUID, question and e-mail flags each add one mode to the combo; the key mode, 0, is always
// present. The item data carry the mode numbers 0 to 3 in a fixed order.
void TestResetPasswordDialog::offeredModes_data()
{
    QTest::addColumn<bool>("guid");
    QTest::addColumn<bool>("question");
    QTest::addColumn<bool>("email");
    QTest::addColumn<QList<int>>("modes");
    QTest::newRow("key only") << false << false << false << QList<int>{0};
    QTest::newRow("key and e-mail") << false << false << true << QList<int>{0, 3};
    QTest::newRow("all four") << true << true << true << QList<int>{0, 1, 2, 3};
}

void TestResetPasswordDialog::offeredModes()
{
    QFETCH(bool, guid);
    QFETCH(bool, question);
    QFETCH(bool, email);
    QFETCH(QList<int>, modes);
    ResetPasswordDialog dialog(nullptr, QStringLiteral("VC1"), true, true, guid, question, email, 0, 0, QString());
    auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("m_cmbSecurityMode"));
    QList<int> offered;
    for (int i = 0; i < combo->count(); ++i)
        offered << combo->itemData(i).toInt();
    QCOMPARE(offered, modes);
    // A single mode leaves nothing to choose, so the combo is disabled exactly when it holds one
    // item.
    QCOMPARE(combo->isEnabled(), modes.size() > 1);
}

// One row per rule of the password checks shared by the pages. Each row gives the message of the
// first rule that fails, and the field that should end up marked as an error; an empty marked
// means neither field. Word is the strength label shown while typing.
void TestResetPasswordDialog::sharedChecks_data()
{
    QTest::addColumn<int>("accountKind");
    QTest::addColumn<QString>("accountName");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("marked");
    const QString rule2 = "Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and "
                          "special character for your password with at least two kinds of them contained.";
    const QString rule3 = "Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and "
                          "special character for your password with at least three kinds of them contained.";
    QTest::newRow("empty") << 0 << "" << "" << "x" << "" << "The password can not be empty." << "m_lineEditNewPassword";
    QTest::newRow("empty confirmation") << 0 << "" << "Abcdef12" << "" << "Strong" << "The password can not be empty."
                                        << "m_lineEditConfirmPassword";
    QTest::newRow("mismatch") << 0 << "" << "Abcdef12" << "Abcdef13" << "Strong"
                              << "The password you typed do not match." << "";
    // For account kind 0 the forbidden name is "admin", matched without regard to case.
    QTest::newRow("admin in any case") << 0 << "" << "xAdMin1234" << "xAdMin1234" << "Strong"
                                       << "The password can not contain userName." << "m_lineEditNewPassword";
    QTest::newRow("too weak") << 0 << "" << "abcdefgh" << "abcdefgh" << "" << rule2 << "m_lineEditNewPassword";
    QTest::newRow("named account in other case") << 1 << "Bob" << "xxBOB1234a" << "xxBOB1234a" << "Strong"
                                                  << "The password can not contain userName." << "m_lineEditNewPassword";
    // Account kind 2 raises the minimum to three kinds, so "abcdefg1", with two kinds, is refused
    // with rule3.
    QTest::newRow("named account, two kinds") << 2 << "bob" << "abcdefg1" << "abcdefg1" << "" << rule3
                                              << "m_lineEditNewPassword";
    // Kind 3 with an empty name forbids no name, so "admin1234" fails only on having two kinds.
    QTest::newRow("empty account name, admin allowed") << 3 << "" << "admin1234" << "admin1234" << "" << rule3
                                                       << "m_lineEditNewPassword";
}

void TestResetPasswordDialog::sharedChecks()
{
    QFETCH(int, accountKind);
    QFETCH(QString, accountName);
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(QString, word);
    QFETCH(QString, message);
    QFETCH(QString, marked);
    ResetPasswordDialog dialog(nullptr, QStringLiteral("VC1"), true, false, false, false, false, 0,
                               quint8(accountKind), accountName);
    // The key's user name label is shown for every account kind except 0.
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("keyUsernameLabel"))->isHidden(), accountKind == 0);
    // Fills in the key-file path so that a click fails on the password rules rather than on an
    // empty path.
    dialog.findChild<QLineEdit *>(QStringLiteral("m_lineEditFilePath"))->setText(QStringLiteral("KEY"));
    auto *newPassword = dialog.findChild<aptui::MultiStateLineEdit *>(QStringLiteral("m_lineEditNewPassword"));
    newPassword->setText(password);
    dialog.findChild<QLineEdit *>(QStringLiteral("m_lineEditConfirmPassword"))->setText(confirmation);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("m_labelLevel"))->text(), word);
    dialog.confirmButton()->click();
    const QList<ShownMessage> shown = m_operator.takeMessages();
    // Exactly one message: the dialog stops at the first failing rule.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, message);
    // Checks both fields every time, so a rule that marks the wrong field, or both fields, fails
    // the row.
    for (const char *name : {"m_lineEditNewPassword", "m_lineEditConfirmPassword"}) {
        auto *edit = dialog.findChild<aptui::MultiStateLineEdit *>(QLatin1String(name));
        QCOMPARE(edit->lineEditState() == aptui::MultiStateLineEdit::ERROR, marked == QLatin1String(name));
    }
}

// The GUID page admits printable ASCII only. A space and "~" pass, but a non-ASCII letter is
// refused with the "8 to 16 digits." rule.
void TestResetPasswordDialog::guidPageCharacters_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("refused");
    QTest::newRow("non-ASCII letter") << QString::fromUtf8("Pässwort12") << true;
    QTest::newRow("every ASCII kind and a space") << "Pass word1!~" << false;
}

void TestResetPasswordDialog::guidPageCharacters()
{
    QFETCH(QString, password);
    QFETCH(bool, refused);
    ResetPasswordDialog dialog(nullptr, QStringLiteral("VC1"), true, false, true, false, false, 0, 0, QString());
    auto *mode = dialog.findChild<QComboBox *>(QStringLiteral("m_cmbSecurityMode"));
    // With guid true and neither question nor e-mail, index 1 is the GUID mode.
    mode->setCurrentIndex(1);
    // No file behind the path: a password that passes the character check stops at opening it.
    dialog.findChild<QLineEdit *>(QStringLiteral("m_lineEditGuidFilePath"))->setText(QStringLiteral("/nonexistent/guid"));
    dialog.findChild<QLineEdit *>(QStringLiteral("m_lineEditNewPassword2"))->setText(password);
    dialog.findChild<QLineEdit *>(QStringLiteral("m_lineEditConfirmPassword2"))->setText(password);
    // Both passwords rate "Strong", so the strength rule is not what refuses the first one.
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("m_labelLevel_2"))->text(), QStringLiteral("Strong"));
    dialog.confirmButton()->click();
    const QList<ShownMessage> shown = m_operator.takeMessages();
    QCOMPARE(shown.size(), 1);
    // A refused password never gets as far as the file, and an accepted one fails only at opening
    // it, so the single message tells the two cases apart.
    QCOMPARE(shown.first().text.startsWith(QLatin1String("8 to 16 digits.")), refused);
    if (!refused)
        QCOMPARE(shown.first().text, QStringLiteral("Open file failed."));
}

// Setting is the privacy-policy address written to Setup.xml. A null value writes no element at
// all, and an empty one writes an empty value; both fall back to the maker's page. Spaces around
// the address are trimmed. Shown is the tool tip and opened is what a click hands to the URL
// handler, with an empty opened meaning nothing is opened.
void TestResetPasswordDialog::privacyTip_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("opened");

    const QString maker = QStringLiteral("https://www.vorn.example/en/legal/privacy-policy");
    QTest::newRow("not set: the maker's page") << QString() << maker << maker;
    QTest::newRow("empty: the maker's page") << "" << maker << maker;
    QTest::newRow("another maker's page") << " https://other.example/privacy " << "https://other.example/privacy"
                                          << "https://other.example/privacy";
    // A non-web scheme is still displayed but never opened.
    QTest::newRow("not a web page: shown, not opened") << "file:///etc/passwd" << "file:///etc/passwd" << "";
}

void TestResetPasswordDialog::privacyTip()
{
    QFETCH(QString, setting);
    QFETCH(QString, shown);
    QFETCH(QString, opened);

    QTemporaryDir folder;
    const QString setup = folder.filePath(QStringLiteral("Setup.xml"));
    QFile file(setup);
    QVERIFY(file.open(QIODevice::WriteOnly));
    if (setting.isNull())
        file.write("<Setup/>");
    else
        file.write(QStringLiteral("<Setup><MakerPrivacyPolicyUrl><Value>%1</Value></MakerPrivacyPolicyUrl></Setup>")
                       .arg(setting.toHtmlEscaped())
                       .toUtf8());
    file.close();
    QVERIFY(apt::ConfigureManager::Instance()->load(setup));

    QList<QUrl> urls;
    // Replaces the real opener, so a click is recorded instead of launching a browser; a true
    // result reports it as handled.
    aptui::Interaction::setUrlHandler([&urls](const QUrl &url) {
        urls << url;
        return true;
    });
    VornTool::EmailSecurityTipDialog tip;
    tip.show();
    auto *link = tip.findChild<QLabel *>(QStringLiteral("urlLabel"));
    // Shortened to the row when long, in full as its tool tip.
    QCOMPARE(link->toolTip(), shown);
    // The label may be elided to fit, with U+2026 marking the cut, so either the full text or an
    // elided one is accepted.
    QVERIFY(link->text() == shown || link->text().contains(QChar(0x2026)));
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(urls, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
    // Clicking the link must not close the tip.
    QVERIFY(tip.isVisible());
    // Close rejects the dialog and hides it, so it is shown again before Next is tried; Next
    // accepts it.
    tip.findChild<QPushButton *>(QStringLiteral("closeBtn"))->click();
    QCOMPARE(tip.result(), int(QDialog::Rejected));
    tip.show();
    tip.findChild<QPushButton *>(QStringLiteral("nextBtn"))->click();
    QCOMPARE(tip.result(), int(QDialog::Accepted));
    // Clears the handler and reloads an empty configuration, so later tests see neither the
    // capture nor the test Setup.xml.
    aptui::Interaction::setUrlHandler(nullptr);
    apt::ConfigureManager::Instance()->load(QString());
}

// Lengths around 4095 characters, the most a Linux path can hold before its terminating null. A
// chosen path of that length fills the field whole; a longer one is refused rather than cut.
void TestResetPasswordDialog::chosenPathsAreTakenWhole_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("taken");

    const QString key[] = {"m_btnFilePath", "m_lineEditFilePath"};
    const QString guid[] = {"m_btnGuidFilePath", "m_lineEditGuidFilePath"};
    QTest::newRow("key file, 300 characters") << 0 << key[0] << key[1] << 300 << true;
    QTest::newRow("key file, as long as Linux takes") << 0 << key[0] << key[1] << 4095 << true;
    QTest::newRow("key file, longer than that") << 0 << key[0] << key[1] << 4096 << false;
    QTest::newRow("GUID file, 300 characters") << 1 << guid[0] << guid[1] << 300 << true;
    QTest::newRow("GUID file, longer than Linux takes") << 1 << guid[0] << guid[1] << 5000 << false;
}

void TestResetPasswordDialog::chosenPathsAreTakenWhole()
{
    QFETCH(int, mode);
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(int, length);
    QFETCH(bool, taken);

    // An old-style device: the key page offers the file chooser.
    ResetPasswordDialog dialog(nullptr, QStringLiteral("VC1"), false, false, true, false, false, 0, 0, QString());
    auto *selector = dialog.findChild<QComboBox *>(QStringLiteral("m_cmbSecurityMode"));
    selector->setCurrentIndex(selector->findData(mode));
    QString path = QStringLiteral("/srv/handover");
    // Builds a path of exactly length characters. For 300: starting from 13 characters, "/site" is
    // appended until the size reaches 292, stopping at 293. The last 7 characters of "/key.xml"
    // then make exactly 300.
    while (path.size() < length - 8)
        path += QStringLiteral("/site");
    path += QStringLiteral("/key.xml").right(length - path.size());
    QCOMPARE(path.size(), length);
    // The next file chooser returns this path.
    m_operator.nextFile = path;
    dialog.findChild<QToolButton *>(button)->click();

    auto *edit = dialog.findChild<aptui::MultiStateLineEdit *>(field);
    const QList<ShownMessage> shown = m_operator.takeMessages();
    if (taken) {
        QCOMPARE(edit->text(), path);
        QVERIFY(shown.isEmpty());
    } else {
        // A refused path leaves the field empty, raises one message giving the length, and marks
        // the field as an error.
        QCOMPARE(edit->text(), QString());
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().text, QStringLiteral("The path is too long: %1 characters, at most 4095 fit. Choose a "
                                                    "file or folder with a shorter path.")
                                         .arg(length));
        QCOMPARE(edit->lineEditState(), aptui::MultiStateLineEdit::ERROR);
    }
    // Cleared so that a later file chooser does not receive this path.
    m_operator.nextFile.clear();
}

// Key files the dialog must refuse before it reads them into a request. The size is counted in raw
// bytes, so 1025 bytes plus CR LF are reported as 1027. A file of line breaks only counts as
// empty. Anything that is not a regular file is refused without being read.
void TestResetPasswordDialog::keyFileMustFitTheRequest_data()
{
    QTest::addColumn<QString>("source"); // "file" (written with content), "fifo", or a path as given
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    const QString tooLarge = QStringLiteral("The key file is too large: %1 bytes, and a key file holds at most 1024. "
                                            "Check that you chose the key file you received for this device.");
    const QString notAFile = QStringLiteral("The chosen key file is not a regular file (it may be a folder, a pipe or "
                                            "a device). Choose the key file you received for this device.");
    QTest::newRow("one byte over") << "file" << QByteArray(1025, 'K') << tooLarge.arg(1025);
    // Stripping the line breaks would not bring the file under the limit; the message gives the
    // full byte count.
    QTest::newRow("over, line breaks aside") << "file" << QByteArray(1025, 'K') + "\r\n" << tooLarge.arg(1027);
    QTest::newRow("a large file") << "file" << QByteArray(300000, 'K') << tooLarge.arg(300000);
    QTest::newRow("line breaks only") << "file" << QByteArray("\r\n\r\n")
                                      << QStringLiteral("The key file is empty. Check that you chose the key file "
                                                        "you received for this device.");
    // None of these may hold the dialog: a FIFO nobody writes to, a device without end, a folder.
    QTest::newRow("a FIFO") << "fifo" << QByteArray() << notAFile;
    QTest::newRow("an endless device") << "/dev/zero" << QByteArray() << notAFile;
    QTest::newRow("a folder") << "/tmp" << QByteArray() << notAFile;
}

void TestResetPasswordDialog::keyFileMustFitTheRequest()
{
    QFETCH(QString, source);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);

    // Nothing of such a file would reach the device whole: the tool says so before any call.
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("maker-key.xml"));
    if (source == "file") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
    } else if (source == "fifo") {
        // A FIFO with no writer; opening it for reading would block, so it must be refused on its
        // type alone.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else {
        path = source;
    }
    // With all three flags false only the key mode is offered, so the key page is the active one.
    ResetPasswordDialog dialog(nullptr, QStringLiteral("VC1"), false, false, false, false, false, 0, 0, QString());
    m_operator.nextFile = path;
    dialog.findChild<QToolButton *>(QStringLiteral("m_btnFilePath"))->click();
    // Cleared right after the click so that no later chooser picks this path up.
    m_operator.nextFile.clear();
    // "KeyFile2026x" passes every shared password rule, so the one message must come from the
    // key-file check.
    dialog.findChild<QLineEdit *>(QStringLiteral("m_lineEditNewPassword"))->setText(QStringLiteral("KeyFile2026x"));
    dialog.findChild<QLineEdit *>(QStringLiteral("m_lineEditConfirmPassword"))->setText(QStringLiteral("KeyFile2026x"));
    dialog.confirmButton()->click();
    const QList<ShownMessage> shown = m_operator.takeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, message);
    // The file path field is marked as an error, pointing the user at the file rather than the
    // password.
    QCOMPARE(dialog.findChild<aptui::MultiStateLineEdit *>(QStringLiteral("m_lineEditFilePath"))->lineEditState(),
             aptui::MultiStateLineEdit::ERROR);
}

QTEST_MAIN(TestResetPasswordDialog)
#include "tst_resetpassworddialog.moc"
