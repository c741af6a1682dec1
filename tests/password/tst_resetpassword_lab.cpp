// Password recovery through the reset dialog, against lab devices that check every proof: each
// way end to end, the wrong proofs and the lock, and a capture of all the traffic that must never
// show a password, answer, code, key or GUID in clear.
#include "ErrorMessages.h"
#include "Maker.h"
#include "LabControl.h"
#include "QrDecoder.h"
#include "RecoveryLab.h"
#include "ResetPasswordDialog.h"

#include <MultiStateLineEdit.h>
#include <WarningDialog.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

using VornTool::ResetPasswordDialog;
using VornTool::WarningDialog;

namespace {

const QByteArray kOldPassword = "Lab2024ok";

// Each test works on its own device because the lab keeps state across the class: LockDevice is
// left locked, KeyFileDevice's request is used up.
enum Device {
    KeyFileDevice,
    KeyTextDevice,
    GuidDevice,
    QuestionDevice,
    FiveQuestionsDevice,
    EmailDevice,
    WrongGuidDevice,
    WrongAnswerDevice,
    WrongCodeDevice,
    LockDevice,
    RefusingDevice,
    QrAfterExportDevice,
    DeviceCount
};

// The dialog's message for a refused reset: the device's reason with the counters of its answer.
QString failed(int code, int attemptsLeft, int lockMinutes = 0)
{
    // For example failed(2027, 6) is the prefix plus ErrorMessages' text for 2027 with 6 attempts
    // left and 0 lock minutes; both counters are cast to quint8, so they must lie in 0 to 255.
    return QStringLiteral("Reset password failed. ")
        + VORN::ErrorMessages::discovery(code, VORN::ErrorMessages::Counters::fromBytes(quint8(attemptsLeft),
                                                                                        quint8(lockMinutes)));
}

} // namespace

class TestResetPasswordLab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void keyFile();
    void keyText();
    void keyQrFollowsExport();
    void guidFile();
    void questions();
    void questionsNotSetUp();
    void email();
    void wrongProofsCountDown_data();
    void wrongProofsCountDown();
    void lockAfterTheLastAttempt();
    void refusals_data();
    void refusals();
    void windowStaysLiveDuringTheCall();

private:
    QString serial(Device d) const { return QString::fromLatin1(m_devices.at(d).serialNumber); }
    std::unique_ptr<ResetPasswordDialog> open(Device d);
    void selectMode(ResetPasswordDialog &dialog, int mode);
    template <class T>
    T *child(QObject *parent, const char *name)
    {
        // A missing child only logs its name and returns null; the caller uses the result as it
        // is.
        T *found = parent->findChild<T *>(QLatin1String(name));
        if (!found)
            qWarning("no child %s", name);
        return found;
    }
    void setPasswords(ResetPasswordDialog &dialog, const char *newName, const char *confirmName,
                      const QString &password);
    QString lastMessage();
    QByteArray devicePassword(Device d) const { return m_lab.lab.device(m_devices.at(d).serialNumber)->adminPassword; }
    QStringList exportedFiles(const QString &directory) const;

    QVector<vornlab::VirtualDevice> m_devices;
    RecoveryLab m_lab;
    QTemporaryDir m_temp;
    QList<QByteArray> m_secrets;
};

void TestResetPasswordLab::initTestCase()
{
    QVERIFY(m_temp.isValid());
    m_devices = recoveryDevices(DeviceCount, kOldPassword);
    m_devices[KeyFileDevice].capabilityFlags2 &= ~0x01; // old style: request file only
    // 60 letters and 68 digits, 128 bytes in all, so a file holding it is recognisable.
    m_devices[GuidDevice].guid = QByteArray("G").repeated(60) + QByteArray("7").repeated(68);
    // Question ids 2, 7 and 15, one answer in UTF-8; questions() expects the combos to show
    // exactly these ids in this order.
    m_devices[QuestionDevice].securityAnswers = {{2, "blue"}, {7, QString::fromUtf8("红色 rex").toUtf8()}, {15, "oslo"}};
    // Five answers on ids 1 to 5: questionsNotSetUp expects the dialog to report questions as not
    // set up for this device.
    m_devices[FiveQuestionsDevice].securityAnswers = {{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}, {5, "e"}};
    m_devices[EmailDevice].reservedEmail = "owner@mail.lab";
    m_devices[EmailDevice].emailResetMode = 2;
    // The wrong-proof devices get known proofs of every kind, so the tests can send different
    // ones.
    for (Device d : {WrongGuidDevice, WrongAnswerDevice, WrongCodeDevice, LockDevice}) {
        m_devices[d].guid = QByteArray("W").repeated(128);
        m_devices[d].securityAnswers = {{1, "one"}, {2, "two"}, {3, "three"}};
        m_devices[d].reservedEmail = "wrong@mail.lab";
    }
    QString error;
    QVERIFY2(m_lab.start(m_devices, &error), qPrintable(error));
}

void TestResetPasswordLab::init()
{
    m_lab.takeMessages();
    m_lab.otherDialog = nullptr;
    m_lab.tap.clear();
    // Every test starts with the old password as its only secret; setPasswords and the tests add
    // new passwords, keys, answers and codes as they use them.
    m_secrets = {kOldPassword};
}

void TestResetPasswordLab::cleanup()
{
    // Each test must have sent traffic through the relay; without a command and a reply the
    // clear-text check below would prove nothing.
    QVERIFY2(m_lab.tap.datagrams().size() >= 2, "the relay saw no command and reply");
    // Every secret collected during the test is searched for in the captured datagrams; any found
    // is named in the failure.
    const QStringList inClear = RecoveryLab::secretsInClear(m_lab.tap, m_secrets);
    QVERIFY2(inClear.isEmpty(), qPrintable(inClear.join(QLatin1String(", "))));
}

std::unique_ptr<ResetPasswordDialog> TestResetPasswordLab::open(Device d)
{
    // The dialog starts from the device record discovery heard through the relay.
    return std::make_unique<ResetPasswordDialog>(m_lab.records.value(serial(d)));
}

void TestResetPasswordLab::selectMode(ResetPasswordDialog &dialog, int mode)
{
    auto *combo = child<QComboBox>(&dialog, "m_cmbSecurityMode");
    combo->setCurrentIndex(combo->findData(mode));
}

void TestResetPasswordLab::setPasswords(ResetPasswordDialog &dialog, const char *newName, const char *confirmName,
                                        const QString &password)
{
    child<QLineEdit>(&dialog, newName)->setText(password);
    child<QLineEdit>(&dialog, confirmName)->setText(password);
    // Each new password typed becomes a secret for the capture check in cleanup.
    m_secrets << password.toUtf8();
}

QString TestResetPasswordLab::lastMessage()
{
    const QList<ShownMessage> messages = m_lab.takeMessages();
    return messages.isEmpty() ? QString() : messages.last().text;
}

QStringList TestResetPasswordLab::exportedFiles(const QString &directory) const
{
    // Sorted by name, so the indexes the e-mail test reads are stable.
    return QDir(directory).entryList(QDir::Files, QDir::Name);
}

void TestResetPasswordLab::keyFile()
{
    auto dialog = open(KeyFileDevice);
    // The old-style device offers no manual input, so file input is preselected.
    QVERIFY(child<QRadioButton>(dialog.get(), "m_radioBtnManualInput")->isHidden());
    QVERIFY(child<QRadioButton>(dialog.get(), "m_radioBtnAutoInput")->isChecked());

    // Export the request, as an old-style device gives it: a file.
    const QString exportDir = m_temp.filePath(QStringLiteral("keyfile-export"));
    QVERIFY(QDir().mkpath(exportDir));
    m_lab.nextDirectory = exportDir + QLatin1Char('/');
    child<QPushButton>(dialog.get(), "m_btnExport")->click();
    QCOMPARE(lastMessage(), QStringLiteral("Exported."));
    const QStringList files = exportedFiles(exportDir);
    QCOMPARE(files.size(), 1);
    // The request file is named by the serial, a dash, twelve digits and .xml.
    QVERIFY(QRegularExpression(QStringLiteral("^%1-\\d{12}\\.xml$").arg(serial(KeyFileDevice))).match(files.first()).hasMatch());

    // The maker's key service answers it with a key file; the owner imports that.
    const QString keyPath = m_temp.filePath(QStringLiteral("maker-key.xml"));
    // The lab's keyservice command reads the exported request and writes the maker's key file to
    // keyPath, replying "ok".
    QCOMPARE(vornlab::runControlCommand(m_lab.lab, QStringLiteral("keyservice %1 %2")
                                                       .arg(QDir(exportDir).filePath(files.first()), keyPath)),
             QStringLiteral("ok"));
    QFile keyFile(keyPath);
    QVERIFY(keyFile.open(QIODevice::ReadWrite));
    const QByteArray keyBytes = keyFile.readAll().trimmed();
    // Saved by an editor that ends lines with CR LF, and one empty line more: the tool sends the key
    // without the line breaks at its end, as the device takes it.
    keyFile.resize(0);
    keyFile.write(keyBytes + "\r\n\r\n");
    keyFile.close();
    // The key file's contents and its path both count as secrets.
    m_secrets << keyBytes << keyPath.toUtf8();
    // The 32 hex digits between tags are the key itself, a secret of its own.
    QRegularExpressionMatch key = QRegularExpression(QStringLiteral(">([0-9A-F]{32})<")).match(QString::fromLatin1(keyBytes));
    QVERIFY(key.hasMatch());
    m_secrets << key.captured(1).toLatin1();

    m_lab.nextFile = keyPath;
    child<QToolButton>(dialog.get(), "m_btnFilePath")->click();
    QCOMPARE(child<QLineEdit>(dialog.get(), "m_lineEditFilePath")->text(), keyPath);

    // The copy the library reads lives in a private temporary folder, gone once the call returned.
    QTemporaryDir privateTemp;
    // TMPDIR points at a folder the test owns, so any temporary copy the tool makes lands where it
    // can be inspected; the old value is put back right after the click.
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(privateTemp.path()));
    setPasswords(*dialog, "m_lineEditNewPassword", "m_lineEditConfirmPassword", QStringLiteral("KeyFile2026x"));
    dialog->confirmButton()->click();
    qputenv("TMPDIR", oldTemp);
    QCOMPARE(lastMessage(), QStringLiteral("Reset password Succeed."));
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(devicePassword(KeyFileDevice), QByteArray("KeyFile2026x"));
    // Nothing is left behind, hidden entries included.
    QVERIFY(QDir(privateTemp.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));

    // The same key file a second time: the request it answered is used up. Its copy goes too.
    // While the (slowed) call runs, the copy sits in a folder only its owner may enter.
    auto again = open(KeyFileDevice);
    m_lab.nextFile = keyPath;
    child<QToolButton>(again.get(), "m_btnFilePath")->click();
    qputenv("TMPDIR", QFile::encodeName(privateTemp.path()));
    setPasswords(*again, "m_lineEditNewPassword", "m_lineEditConfirmPassword", QStringLiteral("KeyFile2027x"));
    vornlab::FailureMode slow;
    // 400 ms of delay lets the 20 ms watch timer fire while the call is under way; the timer can
    // fire only because the event loop keeps running during the call.
    slow.delayMs = 400;
    m_lab.lab.setFailure(m_devices.at(KeyFileDevice).serialNumber, slow);
    QList<QFileDevice::Permissions> foldersSeen;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
        // At each tick, records the permissions of any subfolder that holds copy.xml at that
        // moment.
        for (const QFileInfo &entry : QDir(privateTemp.path()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (QFileInfo::exists(entry.filePath() + QStringLiteral("/copy.xml")))
                foldersSeen << QFileInfo(entry.filePath()).permissions();
    });
    watch.start(20);
    again->confirmButton()->click();
    watch.stop();
    m_lab.lab.setFailure(m_devices.at(KeyFileDevice).serialNumber, vornlab::FailureMode());
    qputenv("TMPDIR", oldTemp);
    QVERIFY(!foldersSeen.isEmpty());
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // The owner may enter the folder (execute bit) and nobody else has any bit.
    QVERIFY(foldersSeen.first() & QFileDevice::ExeOwner);
    QCOMPARE(foldersSeen.first() & others, QFileDevice::Permissions());
    // The key answers an earlier request: the message says so and what to do, not just the number.
    QCOMPARE(lastMessage(), failed(2023, 0));
    // The dialog either stays open or closes without being accepted.
    QVERIFY(again->isVisible() || again->result() != QDialog::Accepted);
    QVERIFY(QDir(privateTemp.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    // The password set by the first reset is unchanged.
    QCOMPARE(devicePassword(KeyFileDevice), QByteArray("KeyFile2026x"));
}

void TestResetPasswordLab::keyText()
{
    auto dialog = open(KeyTextDevice);
    // Devices that take keys as text open on manual input.
    QVERIFY(child<QRadioButton>(dialog.get(), "m_radioBtnManualInput")->isChecked());
    child<QPushButton>(dialog.get(), "m_btnQRcode")->click();
    const QPixmap code = child<QLabel>(dialog.get(), "m_labelQcCode")->pixmap();
    QVERIFY(!code.isNull());
    QString error;
    const QString payload = QrDecoder::decodeImage(code.toImage(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QByteArray nonce = m_lab.lab.device(m_devices.at(KeyTextDevice).serialNumber)->keyNonce;
    // The QR payload must be the maker's request for this serial and the nonce the device holds
    // now.
    QCOMPARE(payload.toLatin1(), vornlab::Maker::keyRequestQr(m_devices.at(KeyTextDevice).serialNumber, nonce));

    // The lab's keytext command turns the request payload into a 32-character key.
    const QString key = vornlab::runControlCommand(m_lab.lab, QStringLiteral("keytext ") + payload);
    QCOMPARE(key.size(), 32);
    m_secrets << key.toLatin1();
    child<QLineEdit>(dialog.get(), "m_lineEditFilePath")->setText(key);
    setPasswords(*dialog, "m_lineEditNewPassword", "m_lineEditConfirmPassword", QStringLiteral("KeyText2026x"));
    // The strength label reacts to the typed password before anything is sent.
    QCOMPARE(child<QLabel>(dialog.get(), "m_labelLevel")->text(), QStringLiteral("Strong"));
    dialog->confirmButton()->click();
    QCOMPARE(lastMessage(), QStringLiteral("Reset password Succeed."));
    QCOMPARE(devicePassword(KeyTextDevice), QByteArray("KeyText2026x"));
}

void TestResetPasswordLab::keyQrFollowsExport()
{
    const QByteArray serialNumber = m_devices.at(QrAfterExportDevice).serialNumber;
    auto dialog = open(QrAfterExportDevice);
    auto *code = child<QLabel>(dialog.get(), "m_labelQcCode");
    // Decodes whatever the label currently shows; a decoding error is logged and the payload
    // returned as it is, so a missing code gives an empty string.
    const auto shownRequest = [code] {
        QString error;
        const QString payload = QrDecoder::decodeImage(code->pixmap().toImage(), &error);
        if (!error.isEmpty())
            qWarning("%s", qPrintable(error));
        return payload;
    };
    child<QPushButton>(dialog.get(), "m_btnQRcode")->click();
    const QString first = shownRequest();
    QVERIFY(!first.isEmpty());

    // An export the device answers too late may still have replaced the request: no code is
    // better than one whose key the device would refuse.
    const QString exportDir = m_temp.filePath(QStringLiteral("qr-export"));
    QVERIFY(QDir().mkpath(exportDir));
    m_lab.nextDirectory = exportDir;
    // With this failure the export ends in "Get key error.", and the label must then show no code
    // at all.
    QVERIFY(m_lab.lab.setFailure(serialNumber, vornlab::FailureMode{0, 3600, false}));
    child<QPushButton>(dialog.get(), "m_btnExport")->click();
    QVERIFY(lastMessage().startsWith(QStringLiteral("Get key error.")));
    QVERIFY(code->pixmap().isNull());
    // The failure is cleared so the code can be shown again from the device.
    QVERIFY(m_lab.lab.setFailure(serialNumber, vornlab::FailureMode()));
    child<QPushButton>(dialog.get(), "m_btnQRcode")->click();
    QVERIFY(!shownRequest().isEmpty());

    // Every export hands out a new request that replaces the last: the code follows it, and is
    // the request of the exported file.
    QDir(exportDir).removeRecursively();
    QVERIFY(QDir().mkpath(exportDir));
    child<QPushButton>(dialog.get(), "m_btnExport")->click();
    QCOMPARE(lastMessage(), QStringLiteral("Exported."));
    const QString shown = shownRequest();
    const QByteArray nonce = m_lab.lab.device(serialNumber)->keyNonce;
    // After the export the code shows the request for the device's new nonce.
    QCOMPARE(shown.toLatin1(), vornlab::Maker::keyRequestQr(serialNumber, nonce));
    QVERIFY(shown != first);
    const QStringList files = exportedFiles(exportDir);
    QCOMPARE(files.size(), 1);
    QFile exported(QDir(exportDir).filePath(files.first()));
    QVERIFY(exported.open(QIODevice::ReadOnly));
    // The exported file holds the same payload as the code shown.
    QCOMPARE(exported.readAll(), shown.toLatin1());

    // The key the maker gives for the code shown is the one the device takes.
    const QString key = vornlab::runControlCommand(m_lab.lab, QStringLiteral("keytext ") + shown);
    QCOMPARE(key.size(), 32);
    m_secrets << key.toLatin1();
    child<QLineEdit>(dialog.get(), "m_lineEditFilePath")->setText(key);
    setPasswords(*dialog, "m_lineEditNewPassword", "m_lineEditConfirmPassword", QStringLiteral("QrExport2026x"));
    dialog->confirmButton()->click();
    QCOMPARE(lastMessage(), QStringLiteral("Reset password Succeed."));
    QCOMPARE(devicePassword(QrAfterExportDevice), QByteArray("QrExport2026x"));
}

void TestResetPasswordLab::guidFile()
{
    const QByteArray guid = m_devices.at(GuidDevice).guid;
    m_secrets << guid;
    const QString guidPath = m_temp.filePath(QStringLiteral("device.guid.xml"));
    QFile file(guidPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(guid);
    file.close();

    auto dialog = open(GuidDevice);
    selectMode(*dialog, ResetPasswordDialog::GuidMode);
    // Page 1 of the stack is the GUID page.
    QCOMPARE(child<QStackedWidget>(dialog.get(), "stackedWidget")->currentIndex(), 1);
    m_lab.nextFile = guidPath;
    child<QToolButton>(dialog.get(), "m_btnGuidFilePath")->click();
    // Trailing white space is not part of the password in this mode.
    setPasswords(*dialog, "m_lineEditNewPassword2", "m_lineEditConfirmPassword2", QStringLiteral("Guid2026x "));
    dialog->confirmButton()->click();
    QCOMPARE(lastMessage(), QStringLiteral("Reset password Succeed."));
    QCOMPARE(devicePassword(GuidDevice), QByteArray("Guid2026x"));
}

void TestResetPasswordLab::questions()
{
    auto dialog = open(QuestionDevice);
    selectMode(*dialog, ResetPasswordDialog::QuestionMode);
    // With answers set up, choosing question mode shows no box.
    QVERIFY(m_lab.takeMessages().isEmpty());
    QVERIFY(child<QFrame>(dialog.get(), "m_pFrameSecurityQuestion")->isEnabled());
    const int expectedIds[] = {2, 7, 15};
    const char *answers[] = {"blue", "红色 rex", "oslo"};
    for (int i = 0; i < 3; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        auto *combo = child<QComboBox>(dialog.get(), QByteArray("m_cmbQuestion" + n).constData());
        // The question boxes are locked to the ids the device holds, in order.
        QVERIFY(!combo->isEnabled());
        QCOMPARE(combo->currentData().toInt(), expectedIds[i]);
        child<QLineEdit>(dialog.get(), QByteArray("m_lineEditAnswer" + n).constData())->setText(QString::fromUtf8(answers[i]));
        // The literal's raw UTF-8 bytes, the form the device keeps.
        m_secrets << QByteArray(answers[i]);
    }
    setPasswords(*dialog, "questionPwdEdit", "questionConfirmPasswordEdit", QStringLiteral("Answer2026x"));
    dialog->confirmButton()->click();
    QCOMPARE(lastMessage(), QStringLiteral("Reset password Succeed."));
    QCOMPARE(devicePassword(QuestionDevice), QByteArray("Answer2026x"));
}

void TestResetPasswordLab::questionsNotSetUp()
{
    auto dialog = open(FiveQuestionsDevice);
    selectMode(*dialog, ResetPasswordDialog::QuestionMode);
    const QList<ShownMessage> messages = m_lab.takeMessages();
    // Exactly one error box on choosing the mode, with the question frame disabled.
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().text, QStringLiteral("Please set questions first."));
    QCOMPARE(messages.first().kind, int(WarningDialog::Error));
    QVERIFY(!child<QFrame>(dialog.get(), "m_pFrameSecurityQuestion")->isEnabled());
    dialog->confirmButton()->click();
    // Confirming anyway stops at the empty-answer check.
    QCOMPARE(lastMessage(), QStringLiteral("Answer cannot be empty."));
}

void TestResetPasswordLab::email()
{
    auto dialog = open(EmailDevice);
    // Closing the privacy tip goes back to key authentication; choosing e-mail again asks again.
    int tips = 0;
    // The first tip is rejected; the second is answered by clicking nextBtn and accepting.
    m_lab.otherDialog = [&tips](QDialog *tip) {
        ++tips;
        if (tips == 1)
            return int(QDialog::Rejected);
        tip->findChild<QPushButton *>(QStringLiteral("nextBtn"))->click();
        return int(QDialog::Accepted);
    };
    selectMode(*dialog, ResetPasswordDialog::EmailMode);
    QCOMPARE(tips, 1);
    // Rejecting the tip puts the selector back on key mode and the stack on page 0.
    QCOMPARE(child<QComboBox>(dialog.get(), "m_cmbSecurityMode")->currentData().toInt(), int(ResetPasswordDialog::KeyMode));
    QCOMPARE(child<QStackedWidget>(dialog.get(), "stackedWidget")->currentIndex(), 0);
    selectMode(*dialog, ResetPasswordDialog::EmailMode);
    QCOMPARE(tips, 2);
    QCOMPARE(child<QStackedWidget>(dialog.get(), "emailStackWidget")->currentIndex(), 0);
    // Without the administrator password the device only says where the code goes, masked.
    QCOMPARE(child<QLabel>(dialog.get(), "reservedEmailLabel")->text(), QStringLiteral("o***@mail.lab"));
    // The service address shown is the maker's, as the lab defines it.
    QCOMPARE(child<QLabel>(dialog.get(), "companyEmailLabel")->text(), QString::fromLatin1(vornlab::Maker::kServiceAddress));

    // What the owner sends: the QR image (saved) and the payload file both carry the device's payload.
    const QString payload = dialog->emailQrPayload();
    const QByteArray nonce = m_lab.lab.device(m_devices.at(EmailDevice).serialNumber)->mailNonce;
    QCOMPARE(payload.toLatin1(), vornlab::Maker::emailPayload(m_devices.at(EmailDevice).serialNumber, nonce));
    QString error;
    QCOMPARE(QrDecoder::decodeImage(child<QLabel>(dialog.get(), "qrPicLabel")->pixmap().toImage(), &error), payload);
    const QString saveDir = m_temp.filePath(QStringLiteral("email-export"));
    QVERIFY(QDir().mkpath(saveDir));
    m_lab.nextDirectory = saveDir;
    child<QPushButton>(dialog.get(), "m_btnSaveEmailQrcode")->click();
    QCOMPARE(lastMessage(), QStringLiteral("Saved."));
    child<QPushButton>(dialog.get(), "exportEmailCodeBtn")->click();
    QCOMPARE(lastMessage(), QStringLiteral("Exported."));
    const QStringList saved = exportedFiles(saveDir);
    // The saved QR image and the exported payload file, nothing else.
    QCOMPARE(saved.size(), 2);
    QVERIFY(saved.at(0).endsWith(QLatin1String(".BMP")));
    QCOMPARE(QrDecoder::decodeFile(QDir(saveDir).filePath(saved.at(0)), &error), payload);
    QFile xml(QDir(saveDir).filePath(saved.at(1)));
    QVERIFY(xml.open(QIODevice::ReadOnly));
    const QByteArray exported = xml.readAll();
    QCOMPARE(exported, payload.toLatin1());

    // The maker's service mails the code to the reserved address; the owner reads it there.
    QCOMPARE(vornlab::mailService(m_lab.lab, exported), QStringLiteral("ok: sent to owner@mail.lab"));
    const QVector<QByteArray> mail = m_lab.lab.mailbox("owner@mail.lab");
    QCOMPARE(mail.size(), 1);
    const QByteArray code = mail.first().mid(mail.first().lastIndexOf(' ') + 1);
    QCOMPARE(code.size(), 8);
    m_secrets << code;
    // Spaces around the code are typed on purpose; the reset still succeeds, so they are trimmed
    // before sending.
    child<QLineEdit>(dialog.get(), "emailCodeEdit")->setText(QString::fromLatin1(" " + code + " "));
    setPasswords(*dialog, "emailNewPwdEdit", "emailConfirmPwdEdit", QStringLiteral("Email2026x"));
    dialog->confirmButton()->click();
    QCOMPARE(lastMessage(), QStringLiteral("Reset password Succeed."));
    QCOMPARE(devicePassword(EmailDevice), QByteArray("Email2026x"));
}

void TestResetPasswordLab::wrongProofsCountDown_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Each row expects the attempts left to drop from 6 to 5 over two wrong tries of the same
    // proof.
    QTest::newRow("GUID") << int(WrongGuidDevice) << int(ResetPasswordDialog::GuidMode)
                          << failed(2026, 6) << failed(2026, 5);
    QTest::newRow("answers") << int(WrongAnswerDevice) << int(ResetPasswordDialog::QuestionMode)
                             << failed(2027, 6) << failed(2027, 5);
    QTest::newRow("e-mail code") << int(WrongCodeDevice) << int(ResetPasswordDialog::EmailMode)
                                 << failed(2033, 6) << failed(2033, 5);
}

void TestResetPasswordLab::wrongProofsCountDown()
{
    QFETCH(int, device);
    QFETCH(int, mode);
    QFETCH(QString, first);
    QFETCH(QString, second);
    auto dialog = open(Device(device));
    selectMode(*dialog, mode);
    // Discards boxes shown while choosing the mode, so the first click's message is the one
    // compared.
    m_lab.takeMessages();
    if (mode == ResetPasswordDialog::GuidMode) {
        const QString wrongGuid = m_temp.filePath(QStringLiteral("wrong.guid"));
        QFile file(wrongGuid);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A wrong GUID of the right length, 128 bytes.
        file.write(QByteArray("X").repeated(128));
        file.close();
        m_lab.nextFile = wrongGuid;
        child<QToolButton>(dialog.get(), "m_btnGuidFilePath")->click();
        setPasswords(*dialog, "m_lineEditNewPassword2", "m_lineEditConfirmPassword2", QStringLiteral("Wrong2026x"));
    } else if (mode == ResetPasswordDialog::QuestionMode) {
        for (const char *name : {"m_lineEditAnswer1", "m_lineEditAnswer2", "m_lineEditAnswer3"})
            child<QLineEdit>(dialog.get(), name)->setText(QStringLiteral("nope"));
        setPasswords(*dialog, "questionPwdEdit", "questionConfirmPasswordEdit", QStringLiteral("Wrong2026x"));
    } else {
        child<QLineEdit>(dialog.get(), "emailCodeEdit")->setText(QStringLiteral("12345678"));
        setPasswords(*dialog, "emailNewPwdEdit", "emailConfirmPwdEdit", QStringLiteral("Wrong2026x"));
    }
    dialog->confirmButton()->click();
    QCOMPARE(lastMessage(), first);
    dialog->confirmButton()->click();
    QCOMPARE(lastMessage(), second);
    // Neither wrong try closes the dialog as accepted.
    QVERIFY(dialog->result() != QDialog::Accepted);
    QCOMPARE(devicePassword(Device(device)), kOldPassword);
}

void TestResetPasswordLab::lockAfterTheLastAttempt()
{
    auto dialog = open(LockDevice);
    selectMode(*dialog, ResetPasswordDialog::QuestionMode);
    for (const char *name : {"m_lineEditAnswer1", "m_lineEditAnswer2", "m_lineEditAnswer3"})
        child<QLineEdit>(dialog.get(), name)->setText(QStringLiteral("nope"));
    setPasswords(*dialog, "questionPwdEdit", "questionConfirmPasswordEdit", QStringLiteral("Wrong2026x"));
    // Six wrong tries count down from 6 to 1; the seventh gives code 2018 with 30 lock minutes.
    for (int left = 6; left >= 1; --left) {
        dialog->confirmButton()->click();
        QCOMPARE(lastMessage(), failed(2027, left));
    }
    dialog->confirmButton()->click();
    QCOMPARE(lastMessage(), failed(2018, 0, 30));
    // Locked: even the right answers are refused until the lock runs out.
    child<QLineEdit>(dialog.get(), "m_lineEditAnswer1")->setText(QStringLiteral("one"));
    child<QLineEdit>(dialog.get(), "m_lineEditAnswer2")->setText(QStringLiteral("two"));
    child<QLineEdit>(dialog.get(), "m_lineEditAnswer3")->setText(QStringLiteral("three"));
    m_secrets << "three";
    dialog->confirmButton()->click();
    QVERIFY(lastMessage().startsWith(QStringLiteral("Reset password failed. The device is locked")));
    QCOMPARE(devicePassword(LockDevice), kOldPassword);
    // 31 minutes of lab clock passes the 30-minute lock without waiting in real time.
    m_lab.lab.advanceClock(31 * 60 * 1000);
    dialog->confirmButton()->click();
    QCOMPARE(lastMessage(), QStringLiteral("Reset password Succeed."));
    // The new password typed before the wrong tries is still in the fields and is what the device
    // now holds.
    QCOMPARE(devicePassword(LockDevice), QByteArray("Wrong2026x"));
}

void TestResetPasswordLab::refusals_data()
{
    QTest::addColumn<uint>("code");
    // A silent device does not answer at all; the row expects ErrorMessages' text for 2011.
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QString>("message");
    QTest::newRow("device deny") << 2009u << false << failed(2009, 0);
    QTest::newRow("locked, no time given") << 2018u << false << failed(2018, 0, 0);
    QTest::newRow("weak password") << 2030u << false << failed(2030, 0);
    QTest::newRow("no answer") << 0u << true << QStringLiteral("Reset password failed. ") + VORN::ErrorMessages::discovery(2011);
}

void TestResetPasswordLab::refusals()
{
    QFETCH(uint, code);
    QFETCH(bool, silent);
    QFETCH(QString, message);
    const QByteArray serialNumber = m_devices.at(RefusingDevice).serialNumber;
    vornlab::FailureMode failure;
    failure.refuseCode = code;
    failure.silent = silent;
    m_lab.lab.setFailure(serialNumber, failure);
    auto dialog = open(RefusingDevice);
    // Any 32 hex digits serve as a key here, since the device refuses by its failure setting.
    child<QLineEdit>(dialog.get(), "m_lineEditFilePath")->setText(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    m_secrets << "0123456789ABCDEF0123456789ABCDEF";
    setPasswords(*dialog, "m_lineEditNewPassword", "m_lineEditConfirmPassword", QStringLiteral("Refused2026x"));
    dialog->confirmButton()->click();
    // Cleared before the checks, so a failing comparison does not leave the shared device refusing
    // later tests.
    m_lab.lab.setFailure(serialNumber, vornlab::FailureMode());
    QCOMPARE(lastMessage(), message);
    QVERIFY(dialog->result() != QDialog::Accepted);
    // Nothing typed is lost.
    QCOMPARE(child<QLineEdit>(dialog.get(), "m_lineEditNewPassword")->text(), QStringLiteral("Refused2026x"));
}

// A slow device: the dialog's event loop keeps running (timers fire, the window paints) while the
// call waits, and the dialog takes no input until it returns.
void TestResetPasswordLab::windowStaysLiveDuringTheCall()
{
    const QByteArray serialNumber = m_devices.at(RefusingDevice).serialNumber;
    vornlab::FailureMode slow;
    // 800 ms with a 20 ms timer leaves room for about 40 ticks; the test asks for at least 10.
    slow.delayMs = 800;
    m_lab.lab.setFailure(serialNumber, slow);
    auto dialog = open(RefusingDevice);
    dialog->show();
    int ticks = 0;
    bool enabledDuringCall = true;
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        // Stays true only if every tick saw the dialog enabled.
        enabledDuringCall = enabledDuringCall && dialog->isEnabled();
    });
    timer.start(20);
    // The QR button's call goes to the slow device; click() returns only after the call is over.
    child<QPushButton>(dialog.get(), "m_btnQRcode")->click();
    timer.stop();
    m_lab.lab.setFailure(serialNumber, vornlab::FailureMode());
    QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
    QVERIFY(!enabledDuringCall);
    QVERIFY(dialog->isEnabled());
    // The code still arrives after the delay.
    QVERIFY(!child<QLabel>(dialog.get(), "m_labelQcCode")->pixmap().isNull());
}

QTEST_MAIN(TestResetPasswordLab)
#include "tst_resetpassword_lab.moc"
