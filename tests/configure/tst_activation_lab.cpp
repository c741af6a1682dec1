/*
 * Tests activation, its follow-up steps and the Wi-Fi network form by driving the configuration
 * page against simulated lab devices. The list page and the configuration page are built and wired
 * only once, in initTestCase, which also starts the lab, points the tool at it and sends a single
 * discovery inquiry. Each test takes fresh devices from a 300-entry pool, ticks them on the list
 * page, types passwords and clicks buttons. Meanwhile the DialogRecorder created in init answers
 * each modal dialog and records the messages, progress and result pages. cleanup unticks every
 * row, so devices from earlier tests stay listed but are not selected.
 */
#include "ConfigureManager.h"
#include "DeviceDisplayPage.h"
#include "DeviceInfoModel.h"
#include "BatchProgressDialog.h"
#include "BatchRunner.h"
#include "ChangeConfirmation.h"
#include "DeviceModifyPage.h"
#include "ErrorMessages.h"
#include "DeviceModifyResultPage.h"
#include "DialogRecorder.h"
#include "GuidAndQustionDialog.h"
#include "ModifyLabFixture.h"
#include "ToolTargets.h"
#include "TuvConnectWidget.h"
#include "VornDeviceInfoManager.h"
#include "VornHandler.h"
#include "SettingsFiles.h"

#include "DeviceGenerator.h"
#include "Lab.h"

#include <KoraGUIToolkit/CComboBox.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using VornTool::DeviceDisplayPage;
using VornTool::DeviceInfoModel;
using VornTool::DeviceModifyPage;
using vornlab::VirtualDevice;
using Result = VornTool::DeviceModifyResultPage;

namespace {

// The password used for activation. modifylab::kPassword is a separate constant;
// modifyAsksForCloudCode uses it for a device created as already activated.
constexpr char kPassword[] = "Lab2024ok";
} // namespace

// Activation, its follow-up settings and the Wi-Fi network form, driven through the page
// against simulated devices, as the main window wires the list and the configuration page.
class TestActivationLab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void oneDevice();
    void oneDeviceKeepsWindowLive();
    void batchRefusals_data();
    void batchRefusals();
    void channelPassword();
    void cloudStep_data();
    void cloudStep();
    void wifiRegion();
    void wifiEnhancement();
    void wifiOptionNotAppliedToMixedSelection_data();
    void wifiOptionNotAppliedToMixedSelection();
    void wifiNetwork();
    void wifiNetworkNotOffered();
    void largeBatchWithSilentDevices();
    void lateAnswersConfirmedOrFlagged();
    void cancelStopsTheRest();
    void refusedDeviceGetsNoFollowUp();
    void recoveryOffers_data();
    void recoveryOffers();
    void recoverySetupOnlyForActivatedDevices_data();
    void recoverySetupOnlyForActivatedDevices();
    void modifyAsksForCloudCode_data();
    void modifyAsksForCloudCode();

private:
    // New devices from the pool, changed as the test needs, online and listed.
    QVector<VirtualDevice> addDevices(int count, const std::function<void(VirtualDevice &)> &change = {});
    void tick(const QVector<VirtualDevice> &devices);
    int rowOf(const VirtualDevice &device) const;
    void typePasswords(const QString &password = QString::fromLatin1(kPassword));
    void click(const char *name);
    template <typename T>
    T *child(const char *name) const
    {
        // Looks the widget up by object name among all of the configuration page's descendants;
        // gives null when no widget has that name.
        return m_modify->findChild<T *>(QLatin1String(name));
    }
    // Writes the given XML as the setup file and loads it.
    void loadSetup(const QByteArray &content);
    // Answers dialogs that the recorder does not handle itself, which is the cloud verification
    // code dialog.
    int answerDialog(QDialog *dialog);
    // The messages shown, as "kind:text".
    QStringList shown() const;

    // One lab serves the whole run, and no test removes devices from it, so each test needs new
    // serial numbers.
    vornlab::Lab m_lab;
    QVector<VirtualDevice> m_pool;
    // Index of the next unused pool entry. It is shared by every test and only moves forward, so
    // the 300 entries must cover every test together.
    int m_nextDevice = 0;
    std::unique_ptr<DeviceDisplayPage> m_list;
    std::unique_ptr<DeviceModifyPage> m_modify;
    std::unique_ptr<DialogRecorder> m_recorder;
    // The code that answerDialog types into both code fields; cloudStep and modifyAsksForCloudCode
    // expect the device to end up storing it.
    QString m_verifyCode;
    // When false, answerDialog rejects the code dialog without typing anything.
    bool m_acceptCode = true;
    // Counts devices built outside the pool, giving each one its own seed, serial number and MAC
    // across the data rows.
    int m_extraDevices = 0;
    // Holds the setup file written by loadSetup.
    QTemporaryDir m_dir;
};

void TestActivationLab::initTestCase()
{
    // Registered by name, which queued signal connections carrying this type require.
    qRegisterMetaType<VornDeviceInfo>("VornDeviceInfo");
    // Writes the natural column layout before the list page is built, so that fieldText looks up
    // known columns.
    QVERIFY(DeviceInfoModel::writeColumnFile(aptui::userSettingsPath(QStringLiteral("ColumnConfig.xml")),
                                             DeviceInfoModel::naturalColumnMap()));
    // Sets the confirmation wait to 2000 ms. The late-answer and silent-device tests then finish
    // well within the 20 s and 60 s they allow for their result pages.
    VornTool::ChangeConfirmation::setWaitMs(2000);
    // The fixed seed 88 makes the pool the same on every run.
    m_pool = vornlab::generateDevices(300, 88);
    for (VirtualDevice &device : m_pool) {
        // An empty admin password leaves the device not activated; the list page then shows "Not
        // activated" and ticking it opens an activation page.
        device.adminPassword.clear();
        device.deviceFamily = vornlab::kOwnFamily;
        // With these flags cleared, the optional follow-up controls stay hidden unless a test sets
        // flags on its own devices.
        device.capabilityFlags2 = 0;
        device.capabilityFlags3 = 0;
        // A value of 2 means no cloud support; cloudStep sets 2 on a device to withdraw its
        // support.
        device.cloudSupport = 2;
        device.cloudStatus = 2;
        device.verifyCodeRequired = 0;
        device.wifiRegionFlags = 0;
        device.wifiEnhancement = 0;
    }
    QString error;
    // Fails the whole run, showing the lab's error text, if the lab cannot start.
    QVERIFY2(m_lab.start({}, 0, &error), qPrintable(error));
    vornlab::pointToolAt(m_lab.port());

    m_list = std::make_unique<DeviceDisplayPage>();
    m_modify = std::make_unique<DeviceModifyPage>();
    modifylab::wire(m_list.get(), m_modify.get());
    VORN::VornHandler *handler = Singleton::CSingleton<VORN::VornHandler>::Instance();
    // Both pages are shown because the tests check isVisible, which is false for a widget whose
    // window has never been shown.
    m_list->resize(900, 600);
    m_list->show();
    m_modify->resize(410, 800);
    m_modify->show();
    QVERIFY(handler->start());
    QVERIFY(handler->sendInquiry());
    // Waits until the lab has counted exactly one inquiry; devices added later come in through the
    // handler's online and update signals.
    QTRY_COMPARE(m_lab.stats().inquiries, quint64(1));
}

void TestActivationLab::init()
{
    // Creates a new recorder for each test. Its constructor installs the dialog handler, and
    // destroying it in cleanup removes the handler again.
    m_recorder = std::make_unique<DialogRecorder>();
    // Dialogs other than message boxes, progress dialogs and result pages come here unless a test
    // replaces this handler.
    m_recorder->onOtherDialog = [this](QDialog *dialog) { return answerDialog(dialog); };
    m_verifyCode = QStringLiteral("abc123XY");
    m_acceptCode = true;
}

void TestActivationLab::cleanup()
{
    // Unticks every row so that the next test's tick selects only that test's devices; the
    // configuration page follows the selection.
    for (int row = 0; row < m_list->model()->rowCount(); ++row)
        m_list->model()->setCheckState(row, Qt::Unchecked);
    m_recorder.reset();
    // Loads with an empty path so that a setup loaded by one test does not carry into the next.
    apt::ConfigureManager::Instance()->load(QString());
}

void TestActivationLab::cleanupTestCase()
{
    // The page is destroyed first because the call guard it holds captures a pointer to the list
    // page.
    m_modify.reset();
    m_list.reset();
}

void TestActivationLab::loadSetup(const QByteArray &content)
{
    // Always uses the same file name and truncates it, so each call replaces the previous content.
    const QString path = m_dir.filePath(QStringLiteral("Setup.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    QVERIFY(apt::ConfigureManager::Instance()->load(path));
}

int TestActivationLab::answerDialog(QDialog *dialog)
{
    // Only the cloud code dialog is expected here; any other dialog is logged and rejected.
    if (!qobject_cast<VornTool::TuvConnectWidget *>(dialog)) {
        qWarning("unexpected dialog %s", dialog->metaObject()->className());
        return QDialog::Rejected;
    }
    if (!m_acceptCode)
        return QDialog::Rejected;
    // Types the same code into both the code field and its confirmation field.
    for (const char *name : {"m_lineEditVerCode", "m_lineEditConfirmVerCode"})
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QLatin1String(name)), m_verifyCode);
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnConfirm")), Qt::LeftButton);
    // Returns whatever result the dialog set when its confirm button was clicked, so the dialog's
    // own checks decide whether it is accepted.
    return dialog->result();
}

QStringList TestActivationLab::shown() const
{
    // Joins the kind and the text, for example "0:Activate Succeed.", so each comparison checks
    // both at once.
    QStringList messages;
    for (const ShownMessage &message : std::as_const(m_recorder->messages))
        messages.append(QString::number(message.kind) + QLatin1Char(':') + message.text);
    return messages;
}

QVector<VirtualDevice> TestActivationLab::addDevices(int count, const std::function<void(VirtualDevice &)> &change)
{
    // Moves m_nextDevice forward, so later tests get other pool entries.
    return modifylab::addDevices(m_lab, m_pool, m_nextDevice, m_list.get(), count, change);
}

int TestActivationLab::rowOf(const VirtualDevice &device) const
{
    return modifylab::rowOf(m_list.get(), device);
}

void TestActivationLab::tick(const QVector<VirtualDevice> &devices)
{
    modifylab::tick(m_list.get(), devices);
}

void TestActivationLab::typePasswords(const QString &password)
{
    QTest::keyClicks(child<QLineEdit>("m_lineEditNewPassword"), password);
    QTest::keyClicks(child<QLineEdit>("m_lineEditConfirmPassword"), password);
}

void TestActivationLab::click(const char *name)
{
    QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton);
}

void TestActivationLab::oneDevice()
{
    const QVector<VirtualDevice> devices = addDevices(1);
    tick(devices);
    // A single unactivated device opens the single activation page.
    QCOMPARE(m_modify->currentPage(), SingleActivate);
    QSignalSpy results(m_modify.get(), &DeviceModifyPage::signalActiveResult);
    typePasswords();
    // The strength meter rates kPassword as "Strong"; the activate button's result is checked
    // after this.
    QCOMPARE(child<QWidget>("PasswordStrengthMeter")->findChild<QLabel *>(QStringLiteral("m_labelLevel"))->text(),
             QStringLiteral("Strong"));
    click("m_btnActive");

    QTRY_COMPARE(results.count(), 1);
    // The first argument of the first emission: a vector holding one DeviceInfo per selected
    // device.
    const QVector<DeviceInfo> reported = results.first().first().value<QVector<DeviceInfo>>();
    QCOMPARE(reported.size(), 1);
    QCOMPARE(reported.first().modifyResult, QStringLiteral("Succeed"));
    QCOMPARE(shown(), QStringList{"0:Activate Succeed."});
    QCOMPARE(m_lab.device(devices.first().serialNumber)->adminPassword, QByteArray(kPassword));
    QCOMPARE(m_list->model()->fieldText(rowOf(devices.first()), DeviceInfoModel::FieldActivate),
             QStringLiteral("Activated"));
    // After a successful activation the page switches to modifying the device, showing the
    // parameter frame and hiding the activation frame.
    QCOMPARE(m_modify->currentPage(), SingleModify);
    QCOMPARE(child<QStackedWidget>("m_stackedWidget")->currentIndex(), 0);
    QVERIFY(child<QWidget>("m_frameModifyPara")->isVisible());
    QVERIFY(!child<QWidget>("m_frameActive")->isVisible());
    // A single device is activated without a progress dialog.
    QCOMPARE(m_recorder->progressRuns, 0);
}

void TestActivationLab::oneDeviceKeepsWindowLive()
{
    const QVector<VirtualDevice> devices = addDevices(1);
    // This failure mode keeps the device from answering for a while, so the activation is still
    // running when the 300 ms timer fires.
    QVERIFY(m_lab.setFailure(devices.first().serialNumber, vornlab::FailureMode{0, 1200, false}));
    tick(devices);
    typePasswords();
    bool busyMeanwhile = false;
    bool buttonOffMeanwhile = false;
    // The timer can only fire if the event loop keeps running during the activation; it records
    // the busy state and the button's state at that moment.
    QTimer::singleShot(300, m_modify.get(), [&] {
        busyMeanwhile = m_modify->isBusy();
        buttonOffMeanwhile = !child<QPushButton>("m_btnActive")->isEnabled();
    });
    click("m_btnActive");
    // QTRY spins the event loop, which lets the timer run and the activation finish.
    QTRY_COMPARE(shown(), QStringList{"0:Activate Succeed."});
    QVERIFY(busyMeanwhile);
    QVERIFY(buttonOffMeanwhile);
    // Busy is cleared again once the activation has finished.
    QVERIFY(!m_modify->isBusy());
}

void TestActivationLab::batchRefusals_data()
{
    QTest::addColumn<quint32>("code");
    QTest::addColumn<QString>("text");

    // Each row pairs a refusal code with the text the page is expected to show for it.
    QTest::newRow("device deny") << quint32(2009) << VORN::ErrorMessages::discovery(2009);
    QTest::newRow("reactive") << quint32(2021) << VORN::ErrorMessages::discovery(2021);
    QTest::newRow("other") << quint32(2005) << VORN::ErrorMessages::discovery(2005);
}

void TestActivationLab::batchRefusals()
{
    QFETCH(quint32, code);
    QFETCH(QString, text);

    const QVector<VirtualDevice> devices = addDevices(2);
    // Only the second of the two devices refuses, with the row's code.
    QVERIFY(m_lab.setFailure(devices.at(1).serialNumber, vornlab::FailureMode{code, 0, false}));
    tick(devices);
    // Two devices open the batch page.
    QCOMPARE(m_modify->currentPage(), BatchActivate);
    QSignalSpy results(m_modify.get(), &DeviceModifyPage::signalActiveResult);
    typePasswords();
    click("m_btnActive");

    // A batch reports on a single result page after a single progress run and shows no message
    // boxes.
    QTRY_COMPARE(m_recorder->results.size(), 1);
    QCOMPARE(m_recorder->progressRuns, 1);
    QVERIFY(m_recorder->messages.isEmpty());
    const ShownResults &page = m_recorder->results.first();
    QCOMPARE(page.modificationHeader, QStringLiteral("Activation"));
    QCOMPARE(page.deviceCount, QStringLiteral("Batch activate devices 2"));
    QCOMPARE(page.failCount, QStringLiteral("Activate fail numbers 1"));
    // A successful row leaves its modification cell empty; a refused row holds the refusal text.
    QCOMPARE(page.rowOf(QString::fromLatin1(devices.at(0).serialNumber)).at(Result::ColumnModification), QString());
    QCOMPARE(page.rowOf(QString::fromLatin1(devices.at(1).serialNumber)).at(Result::ColumnModification), text);
    // The Wi-Fi column stays hidden because no Wi-Fi option was chosen, while the cloud column is
    // shown.
    QVERIFY(!page.visibleColumns.contains(Result::ColumnWifi));
    QVERIFY(page.visibleColumns.contains(Result::ColumnCloud));

    QCOMPARE(results.count(), 1);
    const QVector<DeviceInfo> reported = results.first().first().value<QVector<DeviceInfo>>();
    QCOMPARE(reported.at(0).modifyResult, QStringLiteral("Succeed"));
    QCOMPARE(reported.at(1).modifyResult, text);
    QCOMPARE(m_lab.device(devices.at(0).serialNumber)->adminPassword, QByteArray(kPassword));
    QVERIFY(m_lab.device(devices.at(1).serialNumber)->adminPassword.isEmpty());
    // QTRY because the list row is updated through the result signal and then the device's next
    // record.
    QTRY_COMPARE(m_list->model()->fieldText(rowOf(devices.at(0)), DeviceInfoModel::FieldActivate),
                 QStringLiteral("Activated"));
    // The refused device still has an empty password on the lab, so its row keeps showing "Not
    // activated".
    QCOMPARE(m_list->model()->fieldText(rowOf(devices.at(1)), DeviceInfoModel::FieldActivate),
             QStringLiteral("Not activated"));
}

void TestActivationLab::channelPassword()
{
    const QVector<VirtualDevice> devices = addDevices(2);
    // Sets the flag on a device that is already listed, so the test has to wait for the tool's own
    // record to see the flag before ticking; otherwise the page would be built from the old
    // record.
    QVERIFY(m_lab.changeDevice(devices.at(0).serialNumber, [](VirtualDevice &d) { d.capabilityFlags3 = 0x01; }));
    QTRY_VERIFY([&] {
        VornDeviceInfo record;
        return VornDeviceInfoManager::Instance()->getDeviceInfo(QString::fromLatin1(devices.at(0).serialNumber),
                                                               QString::fromLatin1(devices.at(0).mac), record)
               && record.capabilityFlags3 == 0x01;
    }());
    tick(devices);
    // Only one of the two selected devices supports a channel password, but the field is still
    // shown for the batch.
    QVERIFY(child<QWidget>("channelPasswordEdit")->isVisible());
    typePasswords();
    QTest::keyClicks(child<QLineEdit>("channelPasswordEdit"), QStringLiteral("12345678a"));
    click("m_btnActive");

    QTRY_COMPARE(m_recorder->results.size(), 1);
    QVERIFY(m_recorder->messages.isEmpty());
    const ShownResults &page = m_recorder->results.first();
    QCOMPARE(page.modificationHeader, QStringLiteral("Activation"));
    // The result page shows exactly these columns, in this order, for this flow.
    QCOMPARE(page.visibleColumns,
             (QList<int>{Result::ColumnId, Result::ColumnDeviceType, Result::ColumnIpv4Address,
                         Result::ColumnSerialNumber, Result::ColumnModification, Result::ColumnChannelPassword,
                         Result::ColumnReservedEmail}));
    const int channelColumn = Result::ColumnChannelPassword;
    QCOMPARE(page.rowOf(QString::fromLatin1(devices.at(0).serialNumber)).at(channelColumn),
             QStringLiteral("Succeed"));
    // The device without the flag gets a set error in the channel column, while both devices are
    // activated.
    QCOMPARE(page.rowOf(QString::fromLatin1(devices.at(1).serialNumber)).at(channelColumn),
             QStringLiteral("Set error:device does not support channel default password."));
    QCOMPARE(m_lab.device(devices.at(0).serialNumber)->channelDefaultPassword, QByteArray("12345678a"));
    for (const VirtualDevice &device : devices)
        QCOMPARE(m_lab.device(device.serialNumber)->adminPassword, QByteArray(kPassword));
    // After activation the page moves on, and the channel field is hidden.
    QVERIFY(!child<QWidget>("channelPasswordEdit")->isVisible());
}

void TestActivationLab::cloudStep_data()
{
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<quint8>("cloudStatus");

    // With cloud support kept, the cloud step succeeds and the device's status becomes 1; when
    // support is withdrawn, the step fails with kind 1 and the status stays at 2.
    QTest::newRow("enabled") << false << 0 << QStringLiteral("Activate Succeed. Enable Orvane Succeed.") << quint8(1);
    QTest::newRow("refused") << true << 1 << QStringLiteral("Activate Succeed. Enable Orvane failed.") << quint8(2);
}

void TestActivationLab::cloudStep()
{
    QFETCH(bool, refused);
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(quint8, cloudStatus);

    const QVector<VirtualDevice> devices = addDevices(1, [](VirtualDevice &d) {
        d.cloudSupport = 1;
        d.cloudStatus = 2;
        // Support is on and the status is 2, so the cloud check box is offered on the activation
        // page.
        d.verifyCodeRequired = 1;
    });
    const VirtualDevice &device = devices.first();
    tick(devices);
    auto *box = child<QCheckBox>("m_checkBoxTuvConnect");
    QVERIFY(box->isVisible() && box->isEnabled());
    // Clicks near the box's left edge, where its indicator is drawn.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QCOMPARE(box->checkState(), Qt::Checked);
    if (refused) {
        // The device takes back its support after the view was shown: its cloud commands fail.
        QVERIFY(m_lab.changeDevice(device.serialNumber, [](VirtualDevice &d) { d.cloudSupport = 2; }));
    }
    QSignalSpy results(m_modify.get(), &DeviceModifyPage::signalActiveResult);
    typePasswords();
    click("m_btnActive");

    // Activation succeeds in both rows; only the cloud part of the message differs.
    QTRY_COMPARE(results.count(), 1);
    QCOMPARE(results.first().first().value<QVector<DeviceInfo>>().first().modifyResult, QStringLiteral("Succeed"));
    QCOMPARE(shown(), QStringList{QString::number(kind) + QLatin1Char(':') + message});
    const VirtualDevice now = *m_lab.device(device.serialNumber);
    QCOMPARE(now.adminPassword, QByteArray(kPassword));
    QCOMPARE(now.cloudStatus, cloudStatus);
    // The device stores the code typed by answerDialog only when the cloud step ran.
    QCOMPARE(now.cloudVerifyCode, refused ? QByteArray() : m_verifyCode.toLatin1());
    // The tool's own record of the device shows the same status as the lab.
    QCOMPARE(VornDeviceInfoManager::Instance()->cloudStatus(QString::fromLatin1(device.serialNumber),
                                                            QString::fromLatin1(device.mac)),
             cloudStatus);
}

void TestActivationLab::wifiRegion()
{
    const QVector<VirtualDevice> devices = addDevices(1, [](VirtualDevice &d) {
        d.wifiRegionFlags = 0b010110;
        d.wifiRegion = 1;
    });
    tick(devices);
    auto *combo = child<KoraGUIToolkit::CComboBox>("m_comboBoxWifi");
    QVERIFY(combo->isVisible() && combo->isEnabled());
    // The device's current region 1 is shown as the selected entry.
    QCOMPARE(combo->currentText(), QStringLiteral("China"));
    // Selects the entry whose data is 4; after activation the device's region is 4.
    combo->setCurrentIndex(combo->findData(4));
    typePasswords();
    click("m_btnActive");

    // Two message boxes appear, the activation message first and then the region message.
    QTRY_COMPARE(m_recorder->messages.size(), 2);
    QCOMPARE(shown().at(1), QStringLiteral("0:Set wifi region succeed."));
    QCOMPARE(m_lab.device(devices.first().serialNumber)->wifiRegion, quint8(4));
}

void TestActivationLab::wifiEnhancement()
{
    // Loads the setup that both enhancement tests use.
    loadSetup("<Setup><Translator><Value>1</Value></Translator></Setup>");
    // All three devices report 0x80 in capabilityFlags2, so the enhancement check box is offered
    // for them.
    const QVector<VirtualDevice> devices = addDevices(3, [](VirtualDevice &d) { d.capabilityFlags2 = 0x80; });
    // One device drops the feature after the view was shown: only its Wi-Fi result fails.
    tick(devices);
    auto *box = child<QCheckBox>("m_checkBoxWifi");
    QVERIFY(box->isVisible() && box->isEnabled());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QCOMPARE(box->checkState(), Qt::Checked);
    // Changed only after the box has been ticked, so the page still sends the option to this
    // device.
    QVERIFY(m_lab.changeDevice(devices.at(2).serialNumber, [](VirtualDevice &d) { d.capabilityFlags2 = 0; }));
    typePasswords();
    click("m_btnActive");

    QTRY_COMPARE(m_recorder->results.size(), 1);
    const ShownResults &page = m_recorder->results.first();
    QVERIFY(page.visibleColumns.contains(Result::ColumnWifi));
    const int wifiColumn = Result::ColumnWifi;
    for (int i = 0; i < 3; ++i) {
        const QStringList row = page.rowOf(QString::fromLatin1(devices.at(i).serialNumber));
        QCOMPARE(row.at(Result::ColumnModification), QString());
        // The first two devices get "Succeed" in the Wi-Fi column. The third gets the refusal text
        // for code 2009, while its activation cell stays empty.
        QCOMPARE(row.at(wifiColumn), i < 2 ? QStringLiteral("Succeed") : VORN::ErrorMessages::discovery(2009));
        QCOMPARE(m_lab.device(devices.at(i).serialNumber)->wifiEnhancement, quint8(i < 2 ? 1 : 0));
    }
    // Wi-Fi failures do not count as activation failures.
    QCOMPARE(page.failCount, QStringLiteral("Activate fail numbers 0"));
}

void TestActivationLab::wifiOptionNotAppliedToMixedSelection_data()
{
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<QList<int>>("regionFlags");
    QTest::addColumn<QList<int>>("capabilities2");

    // Each row lists per-device region flags and capabilityFlags2 values; either difference makes
    // the selection mixed.
    QTest::newRow("regions differ") << QByteArray("<Setup/>") << QList<int>{0b011, 0b110} << QList<int>{0, 0};
    QTest::newRow("enhancement on some")
        << QByteArray("<Setup><Translator><Value>1</Value></Translator></Setup>") << QList<int>{0, 0}
        << QList<int>{0x80, 0};
}

void TestActivationLab::wifiOptionNotAppliedToMixedSelection()
{
    QFETCH(QByteArray, setup);
    QFETCH(QList<int>, regionFlags);
    QFETCH(QList<int>, capabilities2);

    loadSetup(setup);
    // Used by the change callback to apply the next device's values, because addDevices calls it
    // once per device in pool order.
    int next = 0;
    const QVector<VirtualDevice> devices = addDevices(2, [&](VirtualDevice &d) {
        d.wifiRegionFlags = quint8(regionFlags.at(next));
        d.wifiRegion = 1;
        d.capabilityFlags2 = quint8(capabilities2.at(next));
        ++next;
    });
    tick(devices);
    // With a mixed selection, both Wi-Fi controls are disabled.
    QVERIFY(!child<QWidget>("m_comboBoxWifi")->isEnabled());
    QVERIFY(!child<QWidget>("m_checkBoxWifi")->isEnabled());
    const quint64 before = m_lab.stats().commands;
    typePasswords();
    click("m_btnActive");

    QTRY_COMPARE(m_recorder->results.size(), 1);
    QVERIFY(!m_recorder->results.first().visibleColumns.contains(Result::ColumnWifi));
    // Exactly two commands, one activation per device, so no Wi-Fi command was sent.
    QCOMPARE(m_lab.stats().commands, before + 2); // the two activations, nothing more
    for (const VirtualDevice &device : devices) {
        const VirtualDevice now = *m_lab.device(device.serialNumber);
        QCOMPARE(now.adminPassword, QByteArray(kPassword));
        QCOMPARE(now.wifiRegion, quint8(1));
        QCOMPARE(now.wifiEnhancement, quint8(0));
    }
}

void TestActivationLab::wifiNetwork()
{
    // The 0x04 flag in capabilityFlags3 is what makes the page offer the Wi-Fi network form;
    // wifiNetworkNotOffered checks the opposite case.
    const QVector<VirtualDevice> devices = addDevices(1, [](VirtualDevice &d) { d.capabilityFlags3 = 0x04; });
    tick(devices);
    // Switches the page to the network form.
    click("transferToSetSsidBtn");
    const QString passphrase = QStringLiteral("a-long-passphrase-of-40-characters-12345");
    // The name is typed with spaces around it, and the device stores it trimmed as "LabNet"; the
    // 40-character passphrase is stored unchanged.
    QTest::keyClicks(child<QLineEdit>("ssidLineEdit"), QStringLiteral("  LabNet "));
    QTest::keyClicks(child<QLineEdit>("wifiPasswordLineEdit"), passphrase);
    click("configureWifiSsidBtn");
    QTRY_COMPARE(shown(), QStringList{"0:Succeed"});
    const VirtualDevice now = *m_lab.device(devices.first().serialNumber);
    QCOMPARE(now.wifiNetworkName, QByteArray("LabNet"));
    QCOMPARE(now.wifiPassphrase, passphrase.toLatin1());

    // Cleared so that the next QTRY compares only the message from the check.
    m_recorder->messages.clear();
    click("checkWifiSsidBtn");
    QTRY_COMPARE(shown(), QStringList{"0:Succeed"});

    m_recorder->messages.clear();
    // Removing the last character makes the passphrase differ from the one stored, so the check
    // fails with the text for code 2024.
    QTest::keyClick(child<QLineEdit>("wifiPasswordLineEdit"), Qt::Key_Backspace);
    click("checkWifiSsidBtn");
    QTRY_COMPARE(shown(), QStringList{"2:Check Failed. " + VORN::ErrorMessages::discovery(2024)});
}

void TestActivationLab::wifiNetworkNotOffered()
{
    const QVector<VirtualDevice> devices = addDevices(3);
    QVERIFY(m_lab.changeDevice(devices.at(1).serialNumber, [](VirtualDevice &d) { d.capabilityFlags3 = 0x04; }));
    QTRY_VERIFY([&] {
        VornDeviceInfo record;
        return VornDeviceInfoManager::Instance()->getDeviceInfo(QString::fromLatin1(devices.at(1).serialNumber),
                                                               QString::fromLatin1(devices.at(1).mac), record)
               && record.capabilityFlags3 == 0x04;
    }());

    // One device that does not offer it: refused here, nothing sent.
    tick({devices.at(0)});
    const quint64 before = m_lab.stats().commands;
    // Called directly, and the refusal is immediate: the message is already there without waiting,
    // and the lab's command count is unchanged.
    m_modify->checkWifiSSID();
    QCOMPARE(shown(), QStringList{"2:Not Support."});
    QCOMPARE(m_lab.stats().commands, before);
    // Unticked so that the batch below starts from an empty selection.
    m_list->model()->setCheckState(rowOf(devices.at(0)), Qt::Unchecked);

    // A batch tries every device and lists each result.
    m_recorder->messages.clear();
    tick(devices);
    click("transferToSetSsidBtn");
    // The page is shared between tests, so text left from earlier steps is cleared before typing.
    child<QLineEdit>("ssidLineEdit")->clear();
    child<QLineEdit>("wifiPasswordLineEdit")->clear();
    QTest::keyClicks(child<QLineEdit>("ssidLineEdit"), QStringLiteral("Site-7"));
    QTest::keyClicks(child<QLineEdit>("wifiPasswordLineEdit"), QStringLiteral("password7"));
    click("configureWifiSsidBtn");
    QTRY_COMPARE(m_recorder->results.size(), 1);
    // Only the one device that offers the form is sent a command; the other two are counted as
    // failures on the result page.
    QCOMPARE(m_lab.stats().commands, before + 1);
    const ShownResults &page = m_recorder->results.first();
    QCOMPARE(page.failCount, QStringLiteral("Failed Number: 2"));
    QCOMPARE(m_lab.device(devices.at(1).serialNumber)->wifiNetworkName, QByteArray("Site-7"));
    QVERIFY(m_recorder->messages.isEmpty());
}

void TestActivationLab::largeBatchWithSilentDevices()
{
    const QVector<VirtualDevice> devices = addDevices(64);
    QCOMPARE(devices.size(), 64);
    // Four silent devices spread across the batch, including the last one.
    const QList<int> silent = {3, 17, 40, 63};
    for (const int i : silent)
        QVERIFY(m_lab.setFailure(devices.at(i).serialNumber, vornlab::FailureMode{0, 0, true}));
    tick(devices);
    QCOMPARE(m_modify->currentPage(), BatchActivate);
    QSignalSpy results(m_modify.get(), &DeviceModifyPage::signalActiveResult);
    typePasswords();
    click("m_btnActive");

    // Up to 60 s, because each silent device is only given up on after its wait runs out.
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results.size(), 1, 60000);
    const ShownResults &page = m_recorder->results.first();
    QCOMPARE(page.serialNumbers.size(), 64);
    QCOMPARE(page.deviceCount, QStringLiteral("Batch activate devices 64"));
    QCOMPARE(page.failCount, QStringLiteral("Activate fail numbers 4"));
    QCOMPARE(results.count(), 1);
    const QVector<DeviceInfo> reported = results.first().first().value<QVector<DeviceInfo>>();
    QCOMPARE(reported.size(), 64);
    for (int i = 0; i < 64; ++i) {
        // The reported vector keeps the order of the ticked devices.
        QCOMPARE(reported.at(i).serialNumber, QString::fromLatin1(devices.at(i).serialNumber));
        const bool quiet = silent.contains(i);
        QCOMPARE(reported.at(i).modifyResult,
                 quiet ? QStringLiteral("No answer: the device may or may not have changed. Check it before retrying.")
                       : QStringLiteral("Succeed"));
        // A silent device is reported as not confirmed instead of failed, yet it still counts
        // toward the fail count of 4, and its password on the lab stays empty.
        QCOMPARE(reported.at(i).modifyOutcome, quiet ? DeviceOutcome::NotConfirmed : DeviceOutcome::Succeeded);
        QCOMPARE(m_lab.device(devices.at(i).serialNumber)->adminPassword.isEmpty(), quiet);
    }
}

// A device that activates but answers after the call gave up is confirmed by its next record; a
// device that stays silent is reported as not confirmed, never as a plain failure.
void TestActivationLab::lateAnswersConfirmedOrFlagged()
{
    const QVector<VirtualDevice> devices = addDevices(3);
    // Device 1 answers only after the call has given up; device 2 never answers.
    QVERIFY(m_lab.setFailure(devices.at(1).serialNumber, vornlab::FailureMode{0, 3600, false}));
    QVERIFY(m_lab.setFailure(devices.at(2).serialNumber, vornlab::FailureMode{0, 0, true}));
    tick(devices);
    QSignalSpy results(m_modify.get(), &DeviceModifyPage::signalActiveResult);
    typePasswords();
    click("m_btnActive");

    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results.size(), 1, 20000);
    const ShownResults &page = m_recorder->results.first();
    // Only the silent device is counted; the late one is confirmed by its next record.
    QCOMPARE(page.failCount, QStringLiteral("Activate fail numbers 1"));
    auto shownFor = [&](int i) {
        return page.rowOf(QString::fromLatin1(devices.at(i).serialNumber)).at(Result::ColumnModification);
    };
    QCOMPARE(shownFor(0), QString());
    QCOMPARE(shownFor(1), QStringLiteral("Succeed (confirmed by the device)"));
    QCOMPARE(shownFor(2), QStringLiteral("No answer: the device may or may not have changed. Check it before retrying."));
    const QVector<DeviceInfo> reported = results.first().first().value<QVector<DeviceInfo>>();
    QCOMPARE(reported.at(1).modifyOutcome, DeviceOutcome::Succeeded);
    QCOMPARE(reported.at(2).modifyOutcome, DeviceOutcome::NotConfirmed);
    QCOMPARE(m_lab.device(devices.at(1).serialNumber)->adminPassword, QByteArray(kPassword));
    QVERIFY(m_lab.device(devices.at(2).serialNumber)->adminPassword.isEmpty());
    QTRY_COMPARE(m_list->model()->fieldText(rowOf(devices.at(1)), DeviceInfoModel::FieldActivate),
                 QStringLiteral("Activated"));
    // Clears both failure modes so that these lab devices answer normally afterwards.
    for (int i : {1, 2})
        QVERIFY(m_lab.setFailure(devices.at(i).serialNumber, vornlab::FailureMode()));
}

void TestActivationLab::cancelStopsTheRest()
{
    const QVector<VirtualDevice> devices = addDevices(24);
    // Every device is slowed, so the batch is still running when Cancel is clicked.
    for (const VirtualDevice &device : devices)
        QVERIFY(m_lab.setFailure(device.serialNumber, vornlab::FailureMode{0, 400, false}));
    tick(devices);
    // Clicks Cancel as soon as the progress dialog runs; the recorder then waits until the dialog
    // closes.
    m_recorder->onProgress = [](VornTool::BatchProgressDialog *progress) {
        QTest::mouseClick(progress->findChild<QPushButton *>(QStringLiteral("btnCancel")), Qt::LeftButton);
    };
    QSignalSpy results(m_modify.get(), &DeviceModifyPage::signalActiveResult);
    typePasswords();
    click("m_btnActive");

    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results.size(), 1, 30000);
    QCOMPARE(results.count(), 1);
    const QVector<DeviceInfo> reported = results.first().first().value<QVector<DeviceInfo>>();
    QCOMPARE(reported.size(), 24);
    int cancelled = 0;
    for (int i = 0; i < reported.size(); ++i) {
        QCOMPARE(reported.at(i).serialNumber, QString::fromLatin1(devices.at(i).serialNumber));
        const bool activated = !m_lab.device(devices.at(i).serialNumber)->adminPassword.isEmpty();
        if (reported.at(i).modifyOutcome == DeviceOutcome::Cancelled) {
            ++cancelled;
            QVERIFY(!activated);
            QVERIFY(reported.at(i).wifiResult.isEmpty());
        } else {
            QCOMPARE(reported.at(i).modifyResult, QStringLiteral("Succeed"));
            QVERIFY(activated);
        }
    }
    // With N devices in flight, at most N had started when Cancel was clicked, so at least 24 - N
    // must be reported as cancelled; those finished are activated and the rest are untouched.
    QVERIFY2(cancelled >= 24 - VornTool::BatchRunner::DefaultInFlight, qPrintable(QString::number(cancelled)));
    // Cancelled devices are counted as failures on the result page.
    QCOMPARE(m_recorder->results.first().failCount,
             QStringLiteral("Activate fail numbers %1").arg(cancelled));
}

void TestActivationLab::refusedDeviceGetsNoFollowUp()
{
    const QVector<VirtualDevice> devices = addDevices(2, [](VirtualDevice &d) {
        // Both devices support the region option and start in region 0, so the combo box is
        // enabled for the pair.
        d.wifiRegionFlags = 0b11;
        d.wifiRegion = 0;
    });
    tick(devices);
    auto *combo = child<KoraGUIToolkit::CComboBox>("m_comboBoxWifi");
    QVERIFY(combo->isEnabled());
    // Selects the entry whose data is 1.
    combo->setCurrentIndex(combo->findData(1));
    // Someone else activates the second device meanwhile: it refuses, and the new password,
    // which is not its password, must not be tried on it for the Wi-Fi option.
    QVERIFY(m_lab.changeDevice(devices.at(1).serialNumber, [](VirtualDevice &d) { d.adminPassword = "Other2024x"; }));
    typePasswords();
    click("m_btnActive");

    QTRY_COMPARE(m_recorder->results.size(), 1);
    const ShownResults &page = m_recorder->results.first();
    const QStringList refused = page.rowOf(QString::fromLatin1(devices.at(1).serialNumber));
    // The refused device shows the text for code 2021 and an empty Wi-Fi cell, and failedAttempts
    // stays 0, so no command with the wrong password reached it.
    QCOMPARE(refused.at(Result::ColumnModification), VORN::ErrorMessages::discovery(2021));
    QCOMPARE(refused.at(Result::ColumnWifi), QString());
    QCOMPARE(page.rowOf(QString::fromLatin1(devices.at(0).serialNumber)).at(Result::ColumnWifi),
             QStringLiteral("Succeed"));
    const VirtualDevice other = *m_lab.device(devices.at(1).serialNumber);
    QCOMPARE(other.failedAttempts, 0);
    QCOMPARE(other.wifiRegion, quint8(0));
    // Only the activated device has its region changed to 1.
    QCOMPARE(m_lab.device(devices.at(0).serialNumber)->wifiRegion, quint8(1));
}

void TestActivationLab::recoveryOffers_data()
{
    QTest::addColumn<QList<int>>("flags2");
    QTest::addColumn<QList<int>>("flags3");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("setupOpened");
    QTest::addColumn<QStringList>("guidResults");
    QTest::addColumn<QStringList>("emailResults");

    // Each row gives the per-device capabilityFlags2 and capabilityFlags3 values, the messages
    // expected, whether the recovery setup opens, and the expected export and email cells for each
    // device in a batch.
    QTest::newRow("one device, everything") << QList<int>{0x0c} << QList<int>{0x02}
                                            << QStringList{"0:Activate Succeed."} << true << QStringList()
                                            << QStringList();
    QTest::newRow("one device, nothing") << QList<int>{0} << QList<int>{0} << QStringList{"0:Activate Succeed."}
                                         << false << QStringList() << QStringList();
    // The recovery setup opens or not depending on the last device's flags, not the first's.
    QTest::newRow("batch, the last device decides")
        << QList<int>{0, 0x08} << QList<int>{0x02, 0} << QStringList() << true
        << QStringList{"Not Suport", "Not Suport"} << QStringList{"Not Set", "Not Suport"};
    QTest::newRow("batch, last offers nothing") << QList<int>{0x04, 0} << QList<int>{0, 0} << QStringList() << false
                                                << QStringList{"Not Exported", "Not Suport"}
                                                << QStringList{"Not Suport", "Not Suport"};
}

void TestActivationLab::recoveryOffers()
{
    QFETCH(QList<int>, flags2);
    QFETCH(QList<int>, flags3);
    QFETCH(QStringList, messages);
    QFETCH(bool, setupOpened);
    QFETCH(QStringList, guidResults);
    QFETCH(QStringList, emailResults);

    int next = 0;
    const QVector<VirtualDevice> devices = addDevices(flags2.size(), [&](VirtualDevice &d) {
        d.capabilityFlags2 = quint8(flags2.at(next));
        d.capabilityFlags3 = quint8(flags3.at(next));
        ++next;
    });
    QStringList setups;
    // Replaces init's handler for this test: it records the class of each dialog opened and
    // rejects it.
    m_recorder->onOtherDialog = [&setups](QDialog *dialog) {
        setups.append(QString::fromLatin1(dialog->metaObject()->className()));
        return int(QDialog::Rejected);
    };
    tick(devices);
    typePasswords();
    click("m_btnActive");

    const QStringList expectedSetups =
        setupOpened ? QStringList{QStringLiteral("VornTool::GuidAndQustionDialog")} : QStringList();
    // A single device reports through message boxes and has no result page, so both checks wait
    // and the test ends there.
    if (devices.size() == 1) {
        QTRY_COMPARE(shown(), messages);
        QTRY_COMPARE(setups, expectedSetups);
        return;
    }
    QTRY_COMPARE(m_recorder->results.size(), 1);
    // By the time the result page exists, the setup dialog has already been answered, so plain
    // comparisons are enough.
    QCOMPARE(shown(), messages);
    QCOMPARE(setups, expectedSetups);
    const ShownResults &page = m_recorder->results.first();
    for (int i = 0; i < devices.size(); ++i) {
        const QStringList row = page.rowOf(QString::fromLatin1(devices.at(i).serialNumber));
        QCOMPARE(row.at(Result::ColumnExportGuid), guidResults.at(i));
        QCOMPARE(row.at(Result::ColumnReservedEmail), emailResults.at(i));
    }
}

void TestActivationLab::recoverySetupOnlyForActivatedDevices_data()
{
    QTest::addColumn<QList<bool>>("refuses");
    QTest::addColumn<bool>("channelFlow");

    // The refused device comes first: the questions go to the first device of the setup's list.
    QTest::newRow("batch, the first refuses") << QList<bool>{true, false} << false;
    QTest::newRow("batch, every device refuses") << QList<bool>{true, true} << false;
    QTest::newRow("one device, channel password, refused") << QList<bool>{true} << true;
}

void TestActivationLab::recoverySetupOnlyForActivatedDevices()
{
    QFETCH(QList<bool>, refuses);
    QFETCH(bool, channelFlow);

    const QVector<VirtualDevice> devices = addDevices(refuses.size(), [channelFlow](VirtualDevice &d) {
        d.capabilityFlags2 = 0x08;
        // With 0x03 the channel password field is shown; with 0x02 it is not, as the check after
        // tick shows.
        d.capabilityFlags3 = channelFlow ? 0x03 : 0x02;
    });
    tick(devices);
    QCOMPARE(child<QWidget>("channelPasswordEdit")->isVisible(), channelFlow);
    // Someone else activates these meanwhile: the new password is not theirs.
    for (int i = 0; i < devices.size(); ++i) {
        if (refuses.at(i))
            QVERIFY(m_lab.changeDevice(devices.at(i).serialNumber, [](VirtualDevice &d) { d.adminPassword = "Other2024x"; }));
    }
    QList<QStringList> offeredTo;
    // Records the serial numbers the setup dialog lists, then confirms first the reserved email
    // mode and then the three questions, and rejects the dialog at the end.
    m_recorder->onOtherDialog = [&offeredTo](QDialog *dialog) {
        auto *setup = qobject_cast<VornTool::GuidAndQustionDialog *>(dialog);
        if (!setup)
            return int(QDialog::Rejected);
        QStringList serials;
        for (const DeviceInfo &device : setup->deviceList())
            serials.append(device.serialNumber);
        offeredTo.append(serials);
        // Every way the devices offer, as an operator would try them.
        auto *mode = setup->findChild<QComboBox *>(QStringLiteral("m_cmbSecurityMode"));
        // Each mode is picked by its item data rather than its position.
        mode->setCurrentIndex(mode->findData(int(VornTool::GuidAndQustionDialog::ReservedEmail)));
        setup->findChild<QLineEdit *>(QStringLiteral("emailEdit"))->setText(QStringLiteral("site@mail.lab"));
        setup->confirmButton()->click();
        mode->setCurrentIndex(mode->findData(int(VornTool::GuidAndQustionDialog::Questions)));
        for (int i = 1; i <= 3; ++i) {
            setup->findChild<QComboBox *>(QStringLiteral("m_cmbQuestion%1").arg(i))->setCurrentIndex(i);
            setup->findChild<QLineEdit *>(QStringLiteral("m_lineEditAnswer%1").arg(i))->setText(QStringLiteral("answer"));
        }
        setup->confirmButton()->click();
        return int(QDialog::Rejected);
    };
    typePasswords();
    if (channelFlow)
        QTest::keyClicks(child<QLineEdit>("channelPasswordEdit"), QStringLiteral("12345678a"));
    click("m_btnActive");

    QTRY_COMPARE(m_recorder->results.size(), 1);
    QStringList activated;
    for (int i = 0; i < devices.size(); ++i) {
        if (!refuses.at(i))
            activated.append(QString::fromLatin1(devices.at(i).serialNumber));
    }
    // The dialog opens once, listing only the activated devices; when every device refuses, it
    // does not open at all.
    QCOMPARE(offeredTo, activated.isEmpty() ? QList<QStringList>() : QList<QStringList>{activated});
    const ShownResults &page = m_recorder->results.first();
    for (int i = 0; i < devices.size(); ++i) {
        const VirtualDevice now = *m_lab.device(devices.at(i).serialNumber);
        const QStringList row = page.rowOf(QString::fromLatin1(devices.at(i).serialNumber));
        if (refuses.at(i)) {
            // A refused device gets neither the email nor the answers, and no attempt with the
            // wrong password is recorded against it.
            QCOMPARE(now.failedAttempts, 0);
            QVERIFY(now.reservedEmail.isEmpty());
            QVERIFY(now.securityAnswers.isEmpty());
            QCOMPARE(row.at(Result::ColumnModification), VORN::ErrorMessages::discovery(2021));
            QCOMPARE(row.at(Result::ColumnReservedEmail), QString());
        } else {
            QCOMPARE(now.reservedEmail, QByteArray("site@mail.lab"));
            QCOMPARE(now.securityAnswers.size(), 3);
            // Activated devices store the email and all three answers, and their row shows the
            // page's success text.
            QCOMPARE(row.at(Result::ColumnReservedEmail), QStringLiteral("successed."));
        }
    }
}

void TestActivationLab::modifyAsksForCloudCode_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("message");
    QTest::addColumn<quint8>("cloudStatus");

    // Accepting the code enables the cloud service along with the modification and stores the
    // code; cancelling leaves status 2 and only the network message.
    QTest::newRow("code given") << true << "0:Setting network parameters succeeded.Orvane service enabled."
                                << quint8(1);
    QTest::newRow("cancelled") << false << "0:Modify network parameters succeed." << quint8(2);
}

void TestActivationLab::modifyAsksForCloudCode()
{
    QFETCH(bool, accept);
    QFETCH(QString, message);
    QFETCH(quint8, cloudStatus);

    // Each data row builds its own device, because the lab keeps devices from earlier rows.
    ++m_extraDevices;
    // Already activated with the fixture's password, so ticking it opens the modify page rather
    // than an activation page.
    VirtualDevice device = modifylab::modifiableDevices(1, 4242 + m_extraDevices).first();
    // Serial number and MAC are made unique with the counter; the device also gets a key pair made
    // from its serial number.
    device.serialNumber = "VC2120FI20250101CCWR9900000" + QByteArray::number(m_extraDevices);
    device.mac = "02-99-00-00-00-0" + QByteArray::number(m_extraDevices);
    device.verifyCodeRequired = 1;
    vornlab::makeKeyPair(device, device.serialNumber);
    QVERIFY(m_lab.addDevice(device));
    // Added straight to the lab, bypassing addDevices, so the test waits for the listing itself.
    QTRY_VERIFY(rowOf(device) >= 0);
    tick({device});
    QCOMPARE(m_modify->currentPage(), SingleModify);

    // Decides whether answerDialog fills in the code or rejects the dialog.
    m_acceptCode = accept;
    auto *box = m_modify->findChild<QCheckBox *>(QStringLiteral("m_checkBoxConnect"));
    QVERIFY(box->isVisible() && box->isEnabled());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    // Clicking the box opens the code dialog right away, before the click returns; the box ends up
    // checked only if the code was accepted.
    QCOMPARE(m_recorder->otherDialogs, 1);
    QCOMPARE(box->isChecked(), accept);
    // The modification is authorised with the password this device already has.
    QTest::keyClicks(child<QLineEdit>("m_lineEditAdminPassword"), QString::fromLatin1(modifylab::kPassword));
    click("m_btnModify");

    QTRY_COMPARE(shown(), QStringList{message});
    const VirtualDevice now = *m_lab.device(device.serialNumber);
    QCOMPARE(now.cloudStatus, cloudStatus);
    QCOMPARE(now.cloudVerifyCode, accept ? m_verifyCode.toLatin1() : QByteArray());
}

// Creates the application object and runs every private slot of TestActivationLab, once per data
// row for the data-driven ones.
QTEST_MAIN(TestActivationLab)
#include "tst_activation_lab.moc"
