// The ticked devices, the list's filter and the configuration panel together, against simulated
// devices: a call never reaches a device the operator cannot see without asking, ticks do not
// outlive the rows the filter shows after a device changed, and the panel follows the records.
#include "DeviceDisplayPage.h"
#include "DeviceFilterModel.h"
#include "DeviceInfoModel.h"
#include "DeviceModifyPage.h"
#include "DialogRecorder.h"
#include "HiddenDevicesQuestion.h"
#include "ModifyLabFixture.h"
#include "RestorePasswordDialog.h"
#include "ToolTargets.h"
#include "VornHandler.h"
#include "XmlNode.h"

#include "DeviceGenerator.h"
#include "Lab.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using VornTool::DeviceDisplayPage;
using VornTool::DeviceInfoModel;
using VornTool::DeviceModifyPage;
using vornlab::VirtualDevice;

namespace {

constexpr char kPassword[] = "Lab2024ok";

enum Action { ModifyOne, ModifyBatch, ActivateOne, ActivateBatch, WifiNetwork, ForgetPassword };

enum StateFilter { AnyState = 0, ActivatedOnly = 1, NotActivatedOnly = 2 };

} // namespace

class TestSelectionLab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void hiddenDevicesAskFirst_data();
    void hiddenDevicesAskFirst();
    void deviceLeavingTheFilterIsUnticked_data();
    void deviceLeavingTheFilterIsUnticked();
    void restoredDefaultTurnsPanelToActivation();
    void formFollowsRecordUntilEdited();

private:
    // New devices from the pool, changed as the test needs, online and listed.
    QVector<VirtualDevice> addDevices(int count, const std::function<void(VirtualDevice &)> &change = {});
    int rowOf(const VirtualDevice &device) const;
    void tick(const QVector<VirtualDevice> &devices);
    void filter(const QString &text, StateFilter state = AnyState);
    void type(const char *name, const QString &text);
    void click(const char *name);
    VirtualDevice now(const VirtualDevice &device) const { return *m_lab.device(device.serialNumber); }
    QString selectedText() const
    {
        return m_list->findChild<QLabel *>(QStringLiteral("m_labelSelectedCount"))->text();
    }
    template <typename T>
    T *child(const char *name) const
    {
        return m_modify->findChild<T *>(QLatin1String(name));
    }
    int answer(QDialog *dialog);

    vornlab::Lab m_lab;
    QVector<VirtualDevice> m_pool;
    int m_nextDevice = 0;
    std::unique_ptr<QWidget> m_window;
    DeviceDisplayPage *m_list = nullptr;
    DeviceModifyPage *m_modify = nullptr;
    std::unique_ptr<DialogRecorder> m_recorder;
    // The hidden-device question: what it named, and what the operator answers.
    QList<QStringList> m_questions;
    bool m_goOn = false;
    QStringList m_otherDialogs;
    std::function<int(QDialog *)> m_restoreAnswer;
};

void TestSelectionLab::initTestCase()
{
    qRegisterMetaType<VornDeviceInfo>("VornDeviceInfo");
    QVERIFY(DeviceInfoModel::writeColumnFile(aptui::appFilePath(QStringLiteral("ColumnConfig.xml")),
                                             DeviceInfoModel::naturalColumnMap()));
    m_pool = vornlab::generateDevices(120, 4242);
    for (int i = 0; i < m_pool.size(); ++i) {
        VirtualDevice &device = m_pool[i];
        device.deviceFamily = vornlab::kOwnFamily;
        device.deviceClass = 0x2031;
        device.capabilityFlags = 0x07;
        device.capabilityFlags2 = 0;
        device.capabilityFlags3 = 0;
        device.cloudSupport = 2;
        device.cloudStatus = 2;
        device.wifiRegionFlags = 0;
        device.wifiEnhancement = 0;
        device.dhcpEnabled = false;
        device.extNetInfo = 1;
        device.port = 8000;
        device.httpPort = 80;
        device.ipv4Address = QStringLiteral("192.168.40.%1").arg(i + 10).toLatin1();
        device.ipv4SubnetMask = "255.255.255.0";
        device.ipv4Gateway = "192.168.40.1";
    }
    QString error;
    QVERIFY2(m_lab.start({}, 0, &error), qPrintable(error));
    vornlab::pointToolAt(m_lab.port());

    m_window = std::make_unique<QWidget>();
    m_window->resize(1400, 800);
    m_list = new DeviceDisplayPage(m_window.get());
    m_list->setGeometry(0, 0, 980, 800);
    m_modify = new DeviceModifyPage(m_window.get());
    m_modify->setGeometry(990, 0, 410, 800);
    modifylab::wire(m_list, m_modify);
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    VORN::VornHandler *handler = Singleton::CSingleton<VORN::VornHandler>::Instance();
    QVERIFY(handler->start());
    QVERIFY(handler->sendInquiry());
    QTRY_COMPARE(m_lab.stats().inquiries, quint64(1));
}

void TestSelectionLab::init()
{
    m_recorder = std::make_unique<DialogRecorder>();
    m_recorder->onOtherDialog = [this](QDialog *dialog) { return answer(dialog); };
    m_questions.clear();
    m_otherDialogs.clear();
    m_goOn = false;
    m_restoreAnswer = nullptr;
}

void TestSelectionLab::cleanup()
{
    filter(QString());
    for (int row = 0; row < m_list->model()->rowCount(); ++row)
        m_list->model()->setCheckState(row, Qt::Unchecked);
    m_recorder.reset();
}

void TestSelectionLab::cleanupTestCase()
{
    m_window.reset();
    Singleton::CSingleton<VORN::VornHandler>::Instance()->stop();
}

int TestSelectionLab::answer(QDialog *dialog)
{
    if (auto *question = qobject_cast<VornTool::HiddenDevicesQuestion *>(dialog)) {
        m_questions.append(question->deviceLines());
        return m_goOn ? QDialog::Accepted : QDialog::Rejected;
    }
    m_otherDialogs.append(QString::fromLatin1(dialog->metaObject()->className()));
    if (qobject_cast<VornTool::RestorePasswordDialog *>(dialog) && m_restoreAnswer)
        return m_restoreAnswer(dialog);
    return QDialog::Rejected;
}

QVector<VirtualDevice> TestSelectionLab::addDevices(int count, const std::function<void(VirtualDevice &)> &change)
{
    return modifylab::addDevices(m_lab, m_pool, m_nextDevice, m_list, count, change);
}

int TestSelectionLab::rowOf(const VirtualDevice &device) const
{
    return modifylab::rowOf(m_list, device);
}

void TestSelectionLab::tick(const QVector<VirtualDevice> &devices)
{
    modifylab::tick(m_list, devices);
}

void TestSelectionLab::filter(const QString &text, StateFilter state)
{
    m_list->findChild<QLineEdit *>(QStringLiteral("m_editDeviceSearch"))->setText(text);
    m_list->findChild<QComboBox *>(QStringLiteral("m_comboActivationState"))->setCurrentIndex(state);
    m_list->applyFilter();
}

void TestSelectionLab::type(const char *name, const QString &text)
{
    auto *edit = child<QLineEdit>(name);
    edit->clear();
    QTest::keyClicks(edit, text);
}

void TestSelectionLab::click(const char *name)
{
    QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton);
}

void TestSelectionLab::hiddenDevicesAskFirst_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("goOn");

    const std::pair<const char *, Action> actions[] = {
        {"modify one", ModifyOne},         {"modify a batch", ModifyBatch}, {"activate one", ActivateOne},
        {"activate a batch", ActivateBatch}, {"Wi-Fi network", WifiNetwork}, {"forget password", ForgetPassword}};
    for (const auto &[name, action] : actions) {
        QTest::addRow("%s, declined", name) << int(action) << false;
        QTest::addRow("%s, accepted", name) << int(action) << true;
    }
}

void TestSelectionLab::hiddenDevicesAskFirst()
{
    QFETCH(int, action);
    QFETCH(bool, goOn);
    m_goOn = goOn;

    const bool activated = action == ModifyOne || action == ModifyBatch || action == ForgetPassword;
    const bool batch = action == ModifyBatch || action == ActivateBatch || action == WifiNetwork;
    const QVector<VirtualDevice> devices = addDevices(batch ? 2 : 1, [&](VirtualDevice &d) {
        d.adminPassword = activated ? QByteArray(kPassword) : QByteArray();
        if (action == WifiNetwork)
            d.capabilityFlags3 = 0x04;
        if (action == ForgetPassword)
            d.capabilityFlags &= ~0x40;
    });
    tick(devices);
    // A batch shows its first device only; a single device is hidden altogether.
    filter(batch ? QString::fromLatin1(devices.first().serialNumber) : QStringLiteral("no such device"));
    const VirtualDevice &hidden = devices.last();
    QCOMPARE(selectedText(), QStringLiteral("%1 selected (1 hidden by the filter)").arg(devices.size()));

    switch (Action(action)) {
    case ModifyOne:
        type("m_lineEditIpAddress", QStringLiteral("192.168.41.7"));
        type("m_lineEditGateway", QStringLiteral("0.0.0.0")); // the old gateway is outside the new subnet
        type("m_lineEditAdminPassword", QString::fromLatin1(kPassword));
        click("m_btnModify");
        break;
    case ModifyBatch:
        type("m_lineEditStartIp", QStringLiteral("192.168.40.200"));
        type("m_lineEditSubnetMask", QStringLiteral("255.255.255.0"));
        type("m_lineEditGateway", QStringLiteral("192.168.40.1"));
        type("m_lineEditPort", QStringLiteral("8000"));
        type("m_lineEditHttpPort", QStringLiteral("80"));
        type("m_lineEditAdminPassword", QString::fromLatin1(kPassword));
        click("m_btnModify");
        break;
    case ActivateOne:
    case ActivateBatch:
        type("m_lineEditNewPassword", QString::fromLatin1(kPassword));
        type("m_lineEditConfirmPassword", QString::fromLatin1(kPassword));
        click("m_btnActive");
        break;
    case WifiNetwork:
        click("transferToSetSsidBtn");
        type("ssidLineEdit", QStringLiteral("site-net"));
        type("wifiPasswordLineEdit", QStringLiteral("passphrase42"));
        click("configureWifiSsidBtn");
        break;
    case ForgetPassword:
        click("m_btnLostPassword");
        break;
    }

    // Asked once, naming the hidden device and only it.
    QVERIFY2(m_questions.size() == 1, qPrintable(m_recorder->messageTexts().join(QLatin1Char('|'))));
    QCOMPARE(m_questions.first().size(), 1);
    QVERIFY2(m_questions.first().first().startsWith(QString::fromLatin1(hidden.serialNumber)),
             qPrintable(m_questions.first().first()));

    // Declined, nothing reaches any device; accepted, every ticked device is reached.
    for (const VirtualDevice &device : devices) {
        const VirtualDevice state = now(device);
        switch (Action(action)) {
        case ModifyOne:
            QCOMPARE(state.ipv4Address, goOn ? QByteArray("192.168.41.7") : device.ipv4Address);
            break;
        case ModifyBatch:
            QCOMPARE(state.ipv4Address.startsWith("192.168.40.20"), goOn);
            break;
        case ActivateOne:
        case ActivateBatch:
            QCOMPARE(state.activated(), goOn);
            break;
        case WifiNetwork:
            QCOMPARE(state.wifiNetworkName, goOn ? QByteArray("site-net") : QByteArray());
            break;
        case ForgetPassword:
            QCOMPARE(m_otherDialogs,
                     goOn ? QStringList{QStringLiteral("VornTool::RestorePasswordDialog")} : QStringList());
            break;
        }
    }
    if (!goOn) {
        QCOMPARE(m_recorder->progressRuns, 0);
        QVERIFY(m_recorder->messages.isEmpty());
    }
}

void TestSelectionLab::deviceLeavingTheFilterIsUnticked_data()
{
    QTest::addColumn<bool>("activate");
    QTest::addColumn<int>("delayMs");

    QTest::newRow("activated while only not activated ones are shown") << true << 0;
    // The device applies the activation but answers after the call gave up: its record tells.
    QTest::newRow("activation answered too late") << true << 3600;
    QTest::newRow("readdressed away from the searched address") << false << 0;
}

void TestSelectionLab::deviceLeavingTheFilterIsUnticked()
{
    QFETCH(bool, activate);
    QFETCH(int, delayMs);

    const int count = activate && delayMs == 0 ? 2 : 1;
    const QVector<VirtualDevice> devices = addDevices(count, [&](VirtualDevice &d) {
        d.adminPassword = activate ? QByteArray() : QByteArray(kPassword);
    });
    if (delayMs > 0)
        QVERIFY(m_lab.setFailure(devices.first().serialNumber, vornlab::FailureMode{0, delayMs, false}));
    if (activate)
        filter(QString(), NotActivatedOnly);
    else
        filter(QString::fromLatin1(devices.first().ipv4Address));
    tick(devices);
    QCOMPARE(selectedText(), QStringLiteral("%1 selected").arg(count));

    if (activate) {
        type("m_lineEditNewPassword", QString::fromLatin1(kPassword));
        type("m_lineEditConfirmPassword", QString::fromLatin1(kPassword));
        click("m_btnActive");
    } else {
        type("m_lineEditIpAddress", QStringLiteral("192.168.42.9"));
        type("m_lineEditGateway", QStringLiteral("0.0.0.0"));
        type("m_lineEditAdminPassword", QString::fromLatin1(kPassword));
        click("m_btnModify");
    }
    for (const VirtualDevice &device : devices)
        QTRY_VERIFY(activate ? now(device).activated() : now(device).ipv4Address == "192.168.42.9");

    // The devices left the rows shown, and their ticks went with them: the panel has nothing to
    // act on, and nothing on it can start a call.
    for (const VirtualDevice &device : devices)
        QTRY_VERIFY(!m_list->isShown(rowOf(device)));
    QTRY_VERIFY(m_list->checkedRows().isEmpty());
    QCOMPARE(selectedText(), QStringLiteral("0 selected"));
    QVERIFY(m_modify->currentDevices().isEmpty());
    QVERIFY(!child<QPushButton>("m_btnModify")->isEnabled());
    QVERIFY(!child<QPushButton>("m_btnActive")->isEnabled());
    if (delayMs > 0)
        QVERIFY(m_lab.setFailure(devices.first().serialNumber, vornlab::FailureMode()));
}

void TestSelectionLab::restoredDefaultTurnsPanelToActivation()
{
    const QVector<VirtualDevice> devices = addDevices(1, [](VirtualDevice &d) {
        d.adminPassword = kPassword;
        d.capabilityFlags &= ~0x40;
    });
    tick(devices);
    QCOMPARE(m_modify->currentPage(), SingleModify);
    const QString code = QString::fromLatin1(now(devices.first()).securityCode);
    m_restoreAnswer = [&code](QDialog *dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditSecurityCode")), code);
        QTest::mouseClick(static_cast<aptui::BaseDialog *>(dialog)->confirmButton(), Qt::LeftButton);
        return dialog->result();
    };
    click("m_btnLostPassword");
    QCOMPARE(m_recorder->lastMessage(), QStringLiteral("Restore password succeed."));
    QVERIFY(!now(devices.first()).activated());

    // The device's record says it is not activated any more: the panel offers its activation.
    QTRY_COMPARE(m_modify->currentPage(), SingleActivate);
    QCOMPARE(m_modify->currentDevices().size(), 1);
    QVERIFY(child<QWidget>("m_frameActive")->isVisible());
    QVERIFY(!child<QWidget>("m_frameModifyPara")->isVisible());
    QVERIFY(child<QPushButton>("m_btnActive")->isEnabled());
    QCOMPARE(m_list->model()->fieldText(rowOf(devices.first()), DeviceInfoModel::FieldActivate),
             QStringLiteral("Not activated"));
}

void TestSelectionLab::formFollowsRecordUntilEdited()
{
    const QVector<VirtualDevice> devices = addDevices(1, [](VirtualDevice &d) { d.adminPassword = kPassword; });
    const VirtualDevice &device = devices.first();
    tick(devices);
    QCOMPARE(child<QLineEdit>("m_lineEditIpAddress")->text(), QString::fromLatin1(device.ipv4Address));
    auto *admin = child<QLineEdit>("m_lineEditAdminPassword");
    // Dialogs answered earlier took the activation away from the window.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    admin->setFocus();
    QTest::keyClicks(admin, QStringLiteral("Lab20"));

    // Changed from elsewhere while the operator types the password: the form shows the device as
    // it is now, and the password and the typing position stay.
    QVERIFY(m_lab.changeDevice(device.serialNumber, [](VirtualDevice &d) {
        d.ipv4Address = "192.168.43.20";
        d.port = 8100;
    }));
    QTRY_COMPARE(child<QLineEdit>("m_lineEditIpAddress")->text(), QStringLiteral("192.168.43.20"));
    QCOMPARE(child<QLineEdit>("m_lineEditPort")->text(), QStringLiteral("8100"));
    QCOMPARE(admin->text(), QStringLiteral("Lab20"));
    QCOMPARE(QApplication::focusWidget(), admin);

    // What the operator typed into the form is theirs: a later record does not overwrite it.
    type("m_lineEditIpAddress", QStringLiteral("192.168.43.77"));
    QVERIFY(m_lab.changeDevice(device.serialNumber, [](VirtualDevice &d) { d.port = 8200; }));
    QTRY_COMPARE(m_list->model()->fieldText(rowOf(device), DeviceInfoModel::FieldPort).trimmed(),
                 QStringLiteral("8200"));
    QCOMPARE(child<QLineEdit>("m_lineEditIpAddress")->text(), QStringLiteral("192.168.43.77"));
    QCOMPARE(child<QLineEdit>("m_lineEditPort")->text(), QStringLiteral("8100"));
    QVERIFY(child<QPushButton>("m_btnModify")->isEnabled());
}

QTEST_MAIN(TestSelectionLab)
#include "tst_selection_lab.moc"
