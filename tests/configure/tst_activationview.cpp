/*
 * Drives the device page through Qt Test: it feeds the page selections of made-up device records
 * and checks what the activation view shows and how its checks answer, before anything reaches a
 * device. newDevice builds zero-filled VornDeviceInfo records whose serial, MAC and address come
 * from a number and whose capability bytes come from Caps. select adds those records to the
 * VornDeviceInfoManager singleton and hands their summaries to onCurrentSelectionChange. Qt Test
 * runs init before and cleanup after every test function and data row, so each one gets a new
 * shown page and recorder. Dialogs the page raises are read back through DialogRecorder's
 * messages, its otherDialogs count and its onOtherDialog hook, and widgets are reached by object
 * name through child.
 */
#include "ConfigureManager.h"
#include "DeviceModifyPage.h"
#include "DialogRecorder.h"
#include "MultiStateLineEdit.h"
#include "RecordText.h"
#include "../devicelist/DeviceFixtures.h"
#include "VornDeviceInfoManager.h"

#include <KoraGUIToolkit/CComboBox.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

using VornTool::DeviceModifyPage;

namespace {

// Capability bytes that newDevice copies one-to-one into VornDeviceInfo; aggregate initialisation
// follows member order, so Caps{0, 0x01} leaves flags2 at 0 and sets flags3 to 0x01, and
// Caps{0x80} sets only flags2.
struct Caps
{
    quint8 flags2 = 0;
    quint8 flags3 = 0;
    quint8 cloudSupport = 0;
    quint8 cloudStatus = 0;
    quint8 regionFlags = 0;
    quint8 region = 0;
};

VornDeviceInfo newDevice(int n, const Caps &caps, quint8 activationState = 1)
{
    VornDeviceInfo info;
    // Zeroes the whole record first, so every field not set below, wifiEnhancement among them,
    // starts at 0 unless a test sets it.
    std::memset(&info, 0, sizeof info);
    copyTextField(info.serialNumber, "SN-" + QByteArray::number(n));
    copyTextField(info.mac, "02-00-00-00-00-" + QByteArray::number(n).rightJustified(2, '0'));
    copyTextField(info.ipv4Address, "10.0.0." + QByteArray::number(n));
    info.activationState = activationState;
    info.capabilityFlags2 = caps.flags2;
    info.capabilityFlags3 = caps.flags3;
    info.cloudSupport = caps.cloudSupport;
    info.cloudStatus = caps.cloudStatus;
    info.wifiRegionFlags = caps.regionFlags;
    info.wifiRegion = caps.region;
    return info;
}


} // namespace

// The activation view as it follows the selection, before anything is sent to a device.
class TestActivationView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void viewFollowsSelection_data();
    void viewFollowsSelection();
    void mixedNotice();
    void passwordFields_data();
    void passwordFields();
    void meterFollowsTyping_data();
    void meterFollowsTyping();
    void checksStopActivation_data();
    void checksStopActivation();
    void cloudBoxRunsCodeDialog_data();
    void cloudBoxRunsCodeDialog();
    void wifiBoxNeverStaysPartly();
    void regionListFollowsFirstDevice();
    void enterRunsTheMainButton_data();
    void enterRunsTheMainButton();
    void ssidFormChecks_data();
    void ssidFormChecks();

private:
    // Adds every record to the manager before the page hears of the selection, so the manager
    // already holds them when onCurrentSelectionChange runs. Records build up across calls within
    // one test, because only init and cleanup clear the manager.
    void select(ModifyPage page, const QVector<VornDeviceInfo> &records);
    template <typename T>
    T *child(const char *name) const
    {
        // findChild searches the whole widget tree by object name; a missing name is logged with
        // the name, so a renamed widget can be traced from the test log.
        T *widget = m_page->findChild<T *>(QLatin1String(name));
        if (!widget)
            qWarning("no child %s", name);
        return widget;
    }
    void type(const char *field, const QString &text)
    {
        // keyClicks takes ASCII only; another letter comes as a key event with its text, as a keyboard layout gives it.
        for (const QChar c : text) {
            // Each UTF-16 code unit is sent on its own, and the field is looked up again for every
            // character; in "Gütegrad2024abcd" the ü (0xFC) takes the key-event branch and the
            // rest go through keyClick.
            if (c.unicode() < 0x80)
                QTest::keyClick(child<QLineEdit>(field), c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, child<QLineEdit>(field), Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    // mouseClick with no position presses at the widget's centre.
    void click(const char *button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }

    // Both are created in init and reset in cleanup, where the page goes first so the recorder is
    // still in place while the page is torn down.
    std::unique_ptr<DeviceModifyPage> m_page;
    std::unique_ptr<DialogRecorder> m_recorder;
};

// The recorder is made before the page, so it is ready for any dialog the page raises. Showing,
// activating and waiting for activation are needed because the tests check isVisible and
// QApplication::focusWidget, and both depend on a shown, active window.
void TestActivationView::init()
{
    VornDeviceInfoManager::Instance()->clear();
    m_recorder = std::make_unique<DialogRecorder>();
    m_page = std::make_unique<DeviceModifyPage>();
    m_page->resize(410, 760);
    m_page->show();
    m_page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
}

// The page is destroyed before the recorder. The manager is cleared and ConfigureManager is loaded
// with an empty path, so that the next test does not start from the records or Setup.xml of this
// one.
void TestActivationView::cleanup()
{
    m_page.reset();
    m_recorder.reset();
    VornDeviceInfoManager::Instance()->clear();
    apt::ConfigureManager::Instance()->load(QString());
}

void TestActivationView::select(ModifyPage page, const QVector<VornDeviceInfo> &records)
{
    QVector<DeviceInfo> devices;
    for (const VornDeviceInfo &record : records) {
        VornDeviceInfoManager::Instance()->addDevice(record);
        devices.append(summaryOf(record));
    }
    m_page->onCurrentSelectionChange(page, devices);
}

void TestActivationView::enterRunsTheMainButton_data()
{
    // The page kind is stored as int so that it fits a plain QTest column; the test casts it back
    // to ModifyPage.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("field");
    QTest::newRow("activation, new password") << int(SingleActivate) << "m_lineEditNewPassword";
    QTest::newRow("activation, confirmation") << int(SingleActivate) << "m_lineEditConfirmPassword";
    QTest::newRow("network parameters, admin password") << int(SingleModify) << "m_lineEditAdminPassword";
}

// Enter in the password typed last runs the page's main button: the checks answer as they do to
// a click (here the passwords do not match, or the address fields are empty).
void TestActivationView::enterRunsTheMainButton()
{
    QFETCH(int, page);
    QFETCH(QString, field);
    const bool activation = page == SingleActivate;
    // One pass from a fresh selection: the messages are cleared, and select clears the fields (as
    // viewFollowsSelection checks), so the second pass types into empty fields and shows the same
    // state as the first. Activation uses flags3 0x01 so that the channel field is present; the
    // modify case uses activationState 0.
    auto run = [&](bool byEnter) {
        m_recorder->messages.clear();
        select(ModifyPage(page), {activation ? newDevice(1, Caps{0, 0x01}) : newDevice(1, Caps{}, 0)});
        if (activation) {
            // The two passwords differ only in the last digit, so the mismatch check answers.
            type("m_lineEditNewPassword", QStringLiteral("Abcd12345"));
            type("m_lineEditConfirmPassword", QStringLiteral("Abcd12346"));
        } else {
            type("m_lineEditAdminPassword", QStringLiteral("Abcd12345"));
        }
        if (byEnter)
            QTest::keyClick(child<QLineEdit>(qPrintable(field)), Qt::Key_Return);
        else
            click(activation ? "m_btnActive" : "m_btnModify");
        return m_recorder->messageTexts();
    };
    // The click comes first as the reference; checking it is not empty keeps the comparison from
    // passing on two empty lists.
    const QStringList clicked = run(false);
    QVERIFY(!clicked.isEmpty());
    QCOMPARE(run(true), clicked);
}

void TestActivationView::viewFollowsSelection_data()
{
    // One flags3 byte per device. Judging by the rows, 0x01 brings the channel password field and
    // 0x04 the Wi-Fi network button, and 0x02 brings neither; in a batch, one device offering a
    // feature is enough to show it.
    QTest::addColumn<QList<int>>("flags3");
    QTest::addColumn<bool>("channelShown");
    QTest::addColumn<bool>("ssidButtonShown");
    QTest::addColumn<QString>("title");

    const QString single = QStringLiteral("Device active");
    const QString batch = QStringLiteral("Batch devices active");
    QTest::newRow("plain device") << QList<int>{0} << false << false << single;
    QTest::newRow("channel password offered") << QList<int>{0x01} << true << false << single;
    QTest::newRow("Wi-Fi network offered") << QList<int>{0x04} << false << true << single;
    QTest::newRow("batch, one offers each") << QList<int>{0x01, 0, 0x04} << true << true << batch;
    QTest::newRow("batch, none offers") << QList<int>{0x02, 0} << false << false << batch;
}

void TestActivationView::viewFollowsSelection()
{
    QFETCH(QList<int>, flags3);
    QFETCH(bool, channelShown);
    QFETCH(bool, ssidButtonShown);
    QFETCH(QString, title);

    // Leftovers of an earlier selection must not survive.
    select(SingleActivate, {newDevice(90, Caps{0, 0x05})});
    // Device 90 has flags3 0x05, that is 0x01 and 0x04, so both the channel field and the SSID
    // button exist to leave dirty. The click moves inActivedSetWidget off page 0, and the checks
    // below expect it back at 0.
    type("m_lineEditNewPassword", QStringLiteral("Abc12345"));
    type("channelPasswordEdit", QStringLiteral("Abc12345"));
    click("transferToSetSsidBtn");

    QVector<VornDeviceInfo> records;
    // Records are numbered from 1, so their serials never match device 90.
    for (int i = 0; i < flags3.size(); ++i)
        records.append(newDevice(i + 1, Caps{0, quint8(flags3.at(i))}));
    // More than one flag value means several devices, and therefore the batch page kind.
    select(flags3.size() > 1 ? BatchActivate : SingleActivate, records);

    QCOMPARE(child<QStackedWidget>("m_stackedWidget")->currentIndex(), 1);
    QVERIFY(child<QWidget>("m_frameActive")->isVisible());
    QVERIFY(!child<QWidget>("m_frameModifyPara")->isVisible());
    QCOMPARE(child<QStackedWidget>("inActivedSetWidget")->currentIndex(), 0);
    QVERIFY(child<QWidget>("passwordConfigureWidget")->isVisible());
    QCOMPARE(child<QWidget>("channelPasswordEdit")->isVisible(), channelShown);
    QCOMPARE(child<QWidget>("channelPasswordLabel")->isVisible(), channelShown);
    QCOMPARE(child<QWidget>("transferToSetSsidBtn")->isVisible(), ssidButtonShown);
    QVERIFY(child<QLineEdit>("m_lineEditNewPassword")->text().isEmpty());
    QVERIFY(child<QLineEdit>("m_lineEditConfirmPassword")->text().isEmpty());
    QVERIFY(child<QLineEdit>("channelPasswordEdit")->text().isEmpty());
    // The strength meter was filled by typing into the new password, so an empty label shows it
    // was reset together with the field.
    QVERIFY(child<QLabel>("m_labelLevel")->text().isEmpty());
    QVERIFY(child<QLabel>("m_labelNetPara")->text().contains(title));
    QVERIFY(child<QLabel>("m_labelActiveNow")->isVisible());
    QVERIFY(!child<QLabel>("m_labelWord2")->isVisible());
}

void TestActivationView::mixedNotice()
{
    // One record in state 0 and one in the default state 1 make up the mixed selection.
    select(MixedSelection, {newDevice(1, Caps{}, 0), newDevice(2, Caps{})});
    QCOMPARE(child<QStackedWidget>("m_stackedWidget")->currentIndex(), 1);
    QVERIFY(!child<QWidget>("m_frameActive")->isVisible());
    QVERIFY(!child<QWidget>("m_frameModifyPara")->isVisible());
    QCOMPARE(child<QLabel>("m_labelNetPara")->text(), QStringLiteral("Batch devices network parameters"));
    QCOMPARE(child<QLabel>("m_labelWord1")->text(),
             QStringLiteral("Sorry,the devices you have chosen has not activated devices"));
    QCOMPARE(child<QLabel>("m_labelWord2")->text(),
             QStringLiteral("<html><head/><body><p>Note: please activate <span style=\"font-weight:600;\">the "
                            "device</span> to perform other operations</p></body></html>"));
    QVERIFY(child<QLabel>("m_labelWord2")->isVisible());
    QVERIFY(!child<QWidget>("m_tipWidget")->isVisible());
    QVERIFY(!child<QWidget>("m_labelActiveNow")->isVisible());

    // Back to a device to activate: the activation notice returns in full.
    select(SingleActivate, {newDevice(3, Caps{})});
    // The tip widget and the activation frame hidden by the mixed notice come back, and the second
    // line of the notice goes away.
    QVERIFY(child<QWidget>("m_tipWidget")->isVisible());
    QVERIFY(!child<QLabel>("m_labelWord2")->isVisible());
    QVERIFY(child<QWidget>("m_frameActive")->isVisible());
}

void TestActivationView::passwordFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("maxLength");

    // The four password fields are limited to 16 characters and the Wi-Fi passphrase to 64.
    QTest::newRow("new password") << "m_lineEditNewPassword" << 16;
    QTest::newRow("confirmation") << "m_lineEditConfirmPassword" << 16;
    QTest::newRow("channel password") << "channelPasswordEdit" << 16;
    QTest::newRow("administrator password") << "m_lineEditAdminPassword" << 16;
    QTest::newRow("Wi-Fi passphrase") << "wifiPasswordLineEdit" << 64;
}

void TestActivationView::passwordFields()
{
    QFETCH(QString, field);
    QFETCH(int, maxLength);

    // flags3 0x05 makes the channel field and the SSID button available. The passphrase field is
    // only reached through that button, and the admin field needs a new selection as SingleModify
    // with a state-0 device.
    select(SingleActivate, {newDevice(1, Caps{0, 0x05})});
    if (field == QLatin1String("wifiPasswordLineEdit"))
        click("transferToSetSsidBtn");
    if (field == QLatin1String("m_lineEditAdminPassword"))
        select(SingleModify, {newDevice(2, Caps{}, 0)});
    auto *edit = child<QLineEdit>(qPrintable(field));
    QVERIFY(edit->isVisible());
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
    QCOMPARE(edit->contextMenuPolicy(), Qt::NoContextMenu);
    QVERIFY(!edit->acceptDrops());

    // "Ab1" repeated 24 times is 72 characters, cut to 70, which is longer than either limit; with
    // a limit of 16 the field should keep "Ab1Ab1Ab1Ab1Ab1A".
    const QString long70 = QStringLiteral("Ab1").repeated(24).left(70);
    edit->setFocus();
    QTest::keyClicks(edit, long70);
    QCOMPARE(edit->text(), long70.left(maxLength));

    edit->clear();
    // Both the standard paste shortcut and Shift+Insert are tried, and the field must stay empty
    // after both.
    QGuiApplication::clipboard()->setText(QStringLiteral("Pasted12"));
    QTest::keySequence(edit, QKeySequence::Paste);
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    QVERIFY(edit->text().isEmpty());
    QTest::keyClicks(edit, QStringLiteral("Secret99"));
    // The clipboard is set beforehand, so a copy or a cut that worked would replace this text; the
    // field keeping "Secret99" also shows that the cut removed nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    edit->selectAll();
    QTest::keySequence(edit, QKeySequence::Copy);
    QTest::keySequence(edit, QKeySequence::Cut);
    QCOMPARE(edit->text(), QStringLiteral("Secret99"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
}

void TestActivationView::meterFollowsTyping_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("text");

    // Four characters leave the meter blank; the other rows name the label each eight-character
    // password should produce.
    QTest::newRow("too short") << QStringLiteral("Ab1!") << QString();
    QTest::newRow("weak") << QStringLiteral("abcdefg1") << QStringLiteral("Weak");
    QTest::newRow("medium") << QStringLiteral("abcdEFGH") << QStringLiteral("Medium");
    QTest::newRow("strong") << QStringLiteral("abcDE12!") << QStringLiteral("Strong");
}

void TestActivationView::meterFollowsTyping()
{
    QFETCH(QString, password);
    QFETCH(QString, text);

    select(SingleActivate, {newDevice(1, Caps{0, 0x01})});
    // Two labels share the name m_labelLevel, one inside each meter, so child() by that name alone
    // would be ambiguous; the loop below looks each one up inside its own meter widget.
    const auto meters = m_page->findChildren<QWidget *>(QStringLiteral("m_labelLevel"));
    QCOMPARE(meters.size(), 2);
    type("m_lineEditNewPassword", password);
    type("channelPasswordEdit", password);
    for (const char *meter : {"PasswordStrengthMeter", "channelPasswordMeter"}) {
        const auto *label = child<QWidget>(meter)->findChild<QLabel *>(QStringLiteral("m_labelLevel"));
        QCOMPARE(label->text(), text);
    }
}

void TestActivationView::checksStopActivation_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("marked");

    // The message for a length or character-kind failure; it is shared by the main and channel
    // rows.
    const QString range = QStringLiteral(
        "Valid password range [8-16]. You can use a combination of numbers,lowercase, uppercase and special "
        "character for your password with at least two kinds of them contained.");
    // The marked column names the single field expected to be in ERROR state; the mismatch row
    // expects no field marked.
    QTest::newRow("channel empty") << "Good2024pass" << "Good2024pass" << QString()
                                   << "The password can not be empty." << "channelPasswordEdit";
    QTest::newRow("eight lowercase") << "abcdefgh" << "abcdefgh" << "Good2024pass" << range
                                     << "m_lineEditNewPassword";
    QTest::newRow("user name") << "admin123" << "admin123" << "Good2024pass"
                               << "The password can not contain userName." << "m_lineEditNewPassword";
    QTest::newRow("channel of digits") << "Good2024pass" << "Good2024pass" << "12345678" << range
                                       << "channelPasswordEdit";
    // Sixteen characters fit the field, but the two-byte letter makes seventeen bytes for the device.
    const QString tooLong = QStringLiteral("The password is too long: a device takes at most 16 characters, and a "
                                           "character that is not an English letter, digit or symbol counts as two "
                                           "or more.");
    QTest::newRow("sixteen characters, seventeen bytes")
        << QString::fromUtf8("Gütegrad2024abcd") << QString::fromUtf8("Gütegrad2024abcd") << "Good2024pass"
        << tooLong << "m_lineEditNewPassword";
    QTest::newRow("channel of seventeen bytes") << "Good2024pass" << "Good2024pass"
                                                << QString::fromUtf8("Gütegrad2024abcd") << tooLong
                                                << "channelPasswordEdit";
    QTest::newRow("mismatch marks nothing") << "Good2024pass" << "Good2024pasS" << "Good2024pass"
                                            << "The password you typed do not match." << QString();
}

void TestActivationView::checksStopActivation()
{
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(QString, channel);
    QFETCH(QString, message);
    QFETCH(QString, marked);

    select(SingleActivate, {newDevice(1, Caps{0, 0x01})});
    type("m_lineEditNewPassword", password);
    type("m_lineEditConfirmPassword", confirmation);
    type("channelPasswordEdit", channel);
    click("m_btnActive");

    // Exactly one error message and no other dialog: the first failing check stops activation.
    QCOMPARE(m_recorder->messageTexts(), QStringList{message});
    QCOMPARE(m_recorder->messages.first().kind, int(VornTool::WarningDialog::Error));
    QCOMPARE(m_recorder->otherDialogs, 0);
    // Only the named field may be in ERROR; the others must stay as they were.
    for (const char *name : {"m_lineEditNewPassword", "m_lineEditConfirmPassword", "channelPasswordEdit"}) {
        auto *field = child<aptui::MultiStateLineEdit>(name);
        QCOMPARE(field->lineEditState() == aptui::MultiStateLineEdit::ERROR, marked == QLatin1String(name));
    }
    // The manager still holds the one record, unchanged in state 1, so nothing was applied.
    QCOMPARE(VornDeviceInfoManager::Instance()->count(), 1);
    VornDeviceInfo record;
    QVERIFY(VornDeviceInfoManager::Instance()->getDeviceInfo(QStringLiteral("SN-1"),
                                                            QStringLiteral("02-00-00-00-00-01"), record));
    QCOMPARE(record.activationState, quint8(1));

    // A mouse press on the marked field returns it to NORMAL.
    if (!marked.isEmpty()) {
        auto *field = child<aptui::MultiStateLineEdit>(qPrintable(marked));
        QTest::mousePress(field, Qt::LeftButton);
        QCOMPARE(field->lineEditState(), aptui::MultiStateLineEdit::NORMAL);
    }
}

void TestActivationView::cloudBoxRunsCodeDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("state");

    // Confirming the code dialog leaves the box checked; cancelling leaves it unchecked.
    QTest::newRow("code given") << true << int(Qt::Checked);
    QTest::newRow("cancelled") << false << int(Qt::Unchecked);
}

void TestActivationView::cloudBoxRunsCodeDialog()
{
    QFETCH(bool, accept);
    QFETCH(int, state);

    // cloudSupport 1 and cloudStatus 2 are the values at which the cloud box is shown and enabled.
    select(SingleActivate, {newDevice(1, Caps{0, 0, 1, 2})});
    auto *box = child<QCheckBox>("m_checkBoxTuvConnect");
    QVERIFY(box->isVisible());
    QVERIFY(box->isEnabled());
    QCOMPARE(box->checkState(), Qt::Unchecked);

    QString dialogClass;
    // Stands in for the user of the next non-message dialog: it records the dialog's class,
    // rejects at once when cancelling, or else types the same code into both fields and returns
    // the result the dialog holds after btnConfirm.
    m_recorder->onOtherDialog = [&](QDialog *dialog) {
        dialogClass = QString::fromLatin1(dialog->metaObject()->className());
        if (!accept)
            return int(QDialog::Rejected);
        for (const char *name : {"m_lineEditVerCode", "m_lineEditConfirmVerCode"})
            QTest::keyClicks(dialog->findChild<QLineEdit *>(QLatin1String(name)), QStringLiteral("abc123"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnConfirm")), Qt::LeftButton);
        return dialog->result();
    };
    // The page must cover the main page once and uncover it once around the dialog, whether the
    // dialog was confirmed or cancelled.
    QSignalSpy cover(m_page.get(), &DeviceModifyPage::signalCoverMainPage);
    QSignalSpy uncover(m_page.get(), &DeviceModifyPage::signalDisCoverMainPage);
    // Clicks at x 8, at half the box's height, rather than at the centre that mouseClick uses by
    // default.
    const QPoint indicator(8, box->height() / 2);
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator);
    QCOMPARE(dialogClass, QStringLiteral("VornTool::TuvConnectWidget"));
    QCOMPARE(int(box->checkState()), state);
    QCOMPARE(cover.count(), 1);
    QCOMPARE(uncover.count(), 1);

    // Unchecking asks nothing.
    if (accept) {
        // The second click unchecks the box without a dialog, so otherDialogs stays at 1.
        QTest::mouseClick(box, Qt::LeftButton, {}, indicator);
        QCOMPARE(box->checkState(), Qt::Unchecked);
        QCOMPARE(m_recorder->otherDialogs, 1);
    }
}

void TestActivationView::wifiBoxNeverStaysPartly()
{
    auto enhancement = [](int n, quint8 on) {
        // flags2 0x80 is the bit that the Wi-Fi box needs; the second argument sets
        // wifiEnhancement.
        VornDeviceInfo device = newDevice(n, Caps{0x80});
        device.wifiEnhancement = on;
        return device;
    };
    // The temporary directory and the Setup.xml inside it are removed when the test ends; the
    // configuration is loaded before select so that the page sees it when it builds the view.
    QTemporaryDir dir;
    const QString setup = dir.filePath(QStringLiteral("Setup.xml"));
    QFile file(setup);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<Setup><Translator><Value>1</Value></Translator></Setup>");
    file.close();
    QVERIFY(apt::ConfigureManager::Instance()->load(setup));

    // The two devices disagree (0 and 1), yet the box starts Unchecked, and clicking only toggles
    // between Checked and Unchecked.
    select(BatchActivate, {enhancement(1, 0), enhancement(2, 1)});
    auto *box = child<QCheckBox>("m_checkBoxWifi");
    QVERIFY(box->isVisible());
    QVERIFY(box->isEnabled());
    QVERIFY(!child<QWidget>("m_comboBoxWifi")->isVisible());
    QCOMPARE(box->checkState(), Qt::Unchecked);
    const QPoint indicator(8, box->height() / 2);
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator);
    QCOMPARE(box->checkState(), Qt::Checked);
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator);
    QCOMPARE(box->checkState(), Qt::Unchecked);

    VornDeviceInfo unsupported = newDevice(3, Caps{});
    // Device 3 lacks flag 0x80; mixing it with a supported device leaves the same box
    // PartiallyChecked and disabled.
    select(BatchActivate, {enhancement(4, 1), unsupported});
    QCOMPARE(box->checkState(), Qt::PartiallyChecked);
    QVERIFY(!box->isEnabled());
}

void TestActivationView::regionListFollowsFirstDevice()
{
    // The devices carry different region flags (0b011 and 0b110) and regions (1 and 2); the list
    // has two entries and selects data 1, taken from the first device, and in a batch it cannot be
    // changed.
    select(BatchActivate, {newDevice(1, Caps{0, 0, 0, 0, 0b011, 1}), newDevice(2, Caps{0, 0, 0, 0, 0b110, 2})});
    auto *combo = child<KoraGUIToolkit::CComboBox>("m_comboBoxWifi");
    QVERIFY(combo->isVisible());
    QVERIFY(!combo->isEnabled());
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QStringLiteral("Default"));
    QCOMPARE(combo->itemText(1), QStringLiteral("China"));
    QCOMPARE(combo->currentData().toInt(), 1);
    QVERIFY(!child<QWidget>("m_checkBoxWifi")->isVisible());

    // A single device with region flags 0b110000 and region 5 gives two entries again, with
    // "World" selected, and the list can be edited.
    select(SingleActivate, {newDevice(3, Caps{0, 0, 0, 0, 0b110000, 5})});
    QVERIFY(combo->isEnabled());
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QStringLiteral("Europe"));
    QCOMPARE(combo->currentText(), QStringLiteral("World"));

    // With all region bytes at zero, both the list and its label are hidden.
    select(SingleActivate, {newDevice(4, Caps{})});
    QVERIFY(!combo->isVisible());
    QVERIFY(!child<QWidget>("m_labelWifiRegion")->isVisible());
}

void TestActivationView::ssidFormChecks_data()
{
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("passphrase");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    // Spaces alone count as an empty SSID; the focus column names the field that must hold focus
    // after the message.
    QTest::newRow("blank name") << QStringLiteral("   ") << QStringLiteral("password1") << "The ssid can not be empty."
                                << "ssidLineEdit";
    QTest::newRow("no passphrase") << QStringLiteral("LabNet") << QString() << "The WiFi password can not be empty."
                                   << "wifiPasswordLineEdit";
    QTest::newRow("seven characters") << QStringLiteral("LabNet") << QStringLiteral("passwor")
                                      << "Valid password range [8-64]." << "wifiPasswordLineEdit";
}

void TestActivationView::ssidFormChecks()
{
    QFETCH(QString, ssid);
    QFETCH(QString, passphrase);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    // flags3 0x04 makes the SSID button available.
    select(SingleActivate, {newDevice(1, Caps{0, 0x04})});
    click("transferToSetSsidBtn");
    // The SSID form is page 1 of inActivedSetWidget, and it hides the password widget while shown.
    QCOMPARE(child<QStackedWidget>("inActivedSetWidget")->currentIndex(), 1);
    QVERIFY(!child<QWidget>("passwordConfigureWidget")->isVisible());
    type("ssidLineEdit", ssid);
    type("wifiPasswordLineEdit", passphrase);
    click("configureWifiSsidBtn");
    QCOMPARE(m_recorder->messageTexts(), QStringList{message});
    // Focus moves to the field that failed, which the active window from init makes visible to
    // focusWidget.
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(qPrintable(focus)));

    // Going back returns to page 0 and shows the password widget again.
    click("backToActiveBtn");
    QCOMPARE(child<QStackedWidget>("inActivedSetWidget")->currentIndex(), 0);
    QVERIFY(child<QWidget>("passwordConfigureWidget")->isVisible());
}

// Builds the application object and runs every private slot in turn, each _data slot feeding the
// rows of its test.
QTEST_MAIN(TestActivationView)
#include "tst_activationview.moc"
