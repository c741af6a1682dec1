/*
 * Drives the modify page, shown beside the device list, through real clicks and typing against a
 * shared lab of simulated devices on loopback. Each test then checks the devices' own state in the
 * lab, the list rows, the signalModifyResult emissions and the dialogs the recorder saw.
 * initTestCase starts the lab, points the tool at it, builds the window and waits until discovery
 * has listed every device. init and cleanup give each test a fresh DialogRecorder and signal spy,
 * and clear the selection. Failure modes a test sets on lab devices are reset by that test, but
 * address or DHCP changes stay for later tests, so devices are always found by serial and MAC
 * rather than by address.
 */
#include "AddressPlanDialog.h"
#include "AdminPasswordDialog.h"
#include "ChangeConfirmation.h"
#include "DialogRecorder.h"
#include "ModifyLabFixture.h"
#include "ToolTargets.h"

#include "DeviceDisplayPage.h"
#include "DeviceInfoModel.h"
#include "DeviceModifyPage.h"
#include "DeviceNetParaPage.h"
#include "ErrorMessages.h"
#include "Lab.h"
#include "VornDeviceInfoManager.h"
#include "VornHandler.h"
#include "SettingsFiles.h"

#include <MultiStateLineEdit.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <cstring>
#include <memory>

using VornTool::DeviceDisplayPage;
using VornTool::DeviceInfoModel;
using VornTool::DeviceModifyPage;

namespace {

// Size of the lab; initTestCase waits until the list shows this many rows. Tests pick devices by
// index into it, and a device keeps whatever an earlier test changed on it.
constexpr int DeviceCount = 44;
using modifylab::kPassword;

} // namespace

// The modify page driven by clicks and typing, with the list page beside it, against simulated
// devices on loopback: what the operator does really changes the devices.
class TestModifyPageLab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void singleModifyChangesDeviceAndRow();
    void singleFailureIsReported_data();
    void singleFailureIsReported();
    void silentDeviceLeavesEventLoopFree();
    void lateAnswerConfirmedByTheRecord_data();
    void lateAnswerConfirmedByTheRecord();
    void emptyPasswordComesFirst();
    void staticBatchNumbersInSelectionOrder();
    void batchWhereEveryDeviceFails();
    void batchWithSilentDevices();
    void retryRunsOnlyTheFailedDevices();
    void cancelStopsDevicesNotStarted();
    void addressPlanOutsideSubnetIsRefused();
    void dhcpOffRestoresPresentValues();
    void cloudServiceFollowsTheBox();
    void importedPlanRunsOnlyWhenConfirmed();
    void planWithProblemsCannotBeApplied();
    void gatewayOutsideTheNewSubnetIsRefused_data();
    void gatewayOutsideTheNewSubnetIsRefused();
    void progressCountsFinishedDevices();
    void dhcpIsNotOfferedToDevicesWithoutIt();

private:
    // Offers `content` as the file the operator picks, and clicks "Import plan...".
    void importPlan(const QByteArray &content);
    // Holds the single site.csv that importPlan rewrites on each import.
    QTemporaryDir m_planDir;
    // Looks up a widget by object name inside the modify page. qFatal ends the whole run on a
    // missing name, because nothing after the lookup could work.
    template <typename T>
    T *find(const char *name) const
    {
        T *widget = m_modify->findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    QLineEdit *edit(const char *name) const { return find<QLineEdit>(name); }
    // Clears with select-all and delete, then types key by key, so validators and edit signals see
    // operator input. An empty text just leaves the field empty.
    void type(const char *name, const QString &text)
    {
        QLineEdit *field = edit(name);
        field->selectAll();
        field->del();
        QTest::keyClicks(field, text);
    }
    void select(const QList<int> &indexes);
    void clickModify() { QTest::mouseClick(find<QPushButton>("m_btnModify"), Qt::LeftButton); }
    // The device as the lab was started with it; tests compare it with now() to see whether a
    // change took effect.
    const vornlab::VirtualDevice &labDevice(int index) const { return m_devices.at(index); }
    // The device's present state in the lab, looked up by serial each time.
    vornlab::VirtualDevice now(int index) const { return *m_lab->device(m_devices.at(index).serialNumber); }
    // Finds the list row by serial and MAC, so the row is found after the list re-sorts or a
    // device's address changes.
    int rowOf(int index) const
    {
        return m_list->model()->rowOf(QString::fromLatin1(m_devices.at(index).serialNumber),
                                      QString::fromLatin1(m_devices.at(index).mac));
    }
    // The lab device behind the i-th device of the page's selection.
    vornlab::VirtualDevice selected(int i) const
    {
        // Follows the page's order of the selection rather than the index list. Batch numbering
        // and the handed results follow that order.
        return *m_lab->device(m_modify->currentDevices().at(i).serialNumber.toLatin1());
    }

    std::unique_ptr<vornlab::Lab> m_lab;
    // Devices as created at start; later state is read through m_lab only.
    QVector<vornlab::VirtualDevice> m_devices;
    // Owns both pages as children. m_list and m_modify stay valid while it lives.
    std::unique_ptr<QWidget> m_window;
    DeviceDisplayPage *m_list = nullptr;
    DeviceModifyPage *m_modify = nullptr;
    std::unique_ptr<DialogRecorder> m_dialogs;
    // Made fresh in init, so it counts only the current test's results.
    std::unique_ptr<QSignalSpy> m_results;
};

void TestModifyPageLab::initTestCase()
{
    // Registered so the signal spy and cross-thread signals can carry these types.
    qRegisterMetaType<VornDeviceInfo>("VornDeviceInfo");
    qRegisterMetaType<QVector<DeviceInfo>>("QVector<DeviceInfo>");
    // Writes the list's column file before the list is built, so its columns follow the natural
    // map whatever an earlier run saved.
    QVERIFY(DeviceInfoModel::writeColumnFile(aptui::userSettingsPath(QStringLiteral("ColumnConfig.xml")),
                                             DeviceInfoModel::naturalColumnMap()));
    // A call that times out is followed by a watch for the device's record; 2 s is plenty on loopback.
    VornTool::ChangeConfirmation::setWaitMs(2000);
    m_devices = modifylab::modifiableDevices(DeviceCount, 7007);
    m_lab = std::make_unique<vornlab::Lab>();
    QString error;
    // A failed start stops here, printing the lab's error.
    QVERIFY2(m_lab->start(m_devices, 0, &error), qPrintable(error));
    vornlab::pointToolAt(m_lab->port());

    m_window = std::make_unique<QWidget>();
    m_window->resize(1400, 760);
    // List on the left, 980 wide; the modify page to its right from x 990, both in one shown
    // window.
    m_list = new DeviceDisplayPage(m_window.get());
    m_list->setGeometry(0, 0, 980, 760);
    m_modify = new DeviceModifyPage(m_window.get());
    m_modify->setGeometry(990, 0, 410, 760);
    modifylab::wire(m_list, m_modify);
    m_window->show();

    // The discovery handler is a process-wide singleton. It is started and asked for an inquiry,
    // and the test waits up to 30 s until all 44 devices are listed.
    VORN::VornHandler *handler = Singleton::CSingleton<VORN::VornHandler>::Instance();
    QVERIFY(handler->start());
    QVERIFY(handler->sendInquiry());
    QTRY_COMPARE_WITH_TIMEOUT(m_list->model()->rowCount(), DeviceCount, 30000);
}

void TestModifyPageLab::cleanupTestCase()
{
    // Pages go first, then the handler is stopped, then the lab is shut down.
    m_window.reset();
    Singleton::CSingleton<VORN::VornHandler>::Instance()->stop();
    m_lab.reset();
}

void TestModifyPageLab::init()
{
    // A new recorder per test, so its message, result and progress lists hold only this test's
    // dialogs.
    m_dialogs = std::make_unique<DialogRecorder>();
    m_results = std::make_unique<QSignalSpy>(m_modify, &DeviceModifyPage::signalModifyResult);
}

void TestModifyPageLab::cleanup()
{
    // Unticks every row, so the next test starts from an empty selection and a form with no
    // devices.
    select({});
    m_results.reset();
    m_dialogs.reset();
}

// Unticks every row, then ticks the rows of the given indexes. The size check catches an index
// whose row was not found or a change the page missed.
void TestModifyPageLab::select(const QList<int> &indexes)
{
    DeviceInfoModel *model = m_list->model();
    for (int row = 0; row < model->rowCount(); ++row)
        model->setCheckState(row, Qt::Unchecked);
    for (int index : indexes)
        model->setCheckState(rowOf(index), Qt::Checked);
    QCOMPARE(m_modify->currentDevices().size(), indexes.size());
}

void TestModifyPageLab::singleModifyChangesDeviceAndRow()
{
    select({0});
    QCOMPARE(edit("m_lineEditIpAddress")->text(), QStringLiteral("192.168.0.10"));
    type("m_lineEditIpAddress", QStringLiteral("192.168.30.40"));
    type("m_lineEditPort", QStringLiteral("8100"));
    type("m_lineEditAdminPassword", QString::fromLatin1(kPassword));
    // Returns after the single-device call and its message box are done.
    clickModify();

    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages.first().kind, int(VornTool::WarningDialog::Success));
    QCOMPARE(m_dialogs->lastMessage(), QStringLiteral("Modify network parameters succeed."));
    QCOMPARE(now(0).ipv4Address, QByteArray("192.168.30.40"));
    QCOMPARE(now(0).port, quint16(8100));
    // The gateway was not typed and stays as it was.
    QCOMPARE(now(0).ipv4Gateway, QByteArray("192.168.0.1"));

    QCOMPARE(m_results->size(), 1);
    // The first argument of the first emission: the devices with their outcomes.
    const auto handed = m_results->first().first().value<QVector<DeviceInfo>>();
    QCOMPARE(handed.first().modifyOutcome, DeviceOutcome::Succeeded);
    QCOMPARE(handed.first().modifyResult, QStringLiteral("Succeed"));
    // The row is polled, since the list learns the new values after the click has returned.
    QTRY_COMPARE(m_list->model()->fieldText(rowOf(0), DeviceInfoModel::FieldIpv4Address),
                 QStringLiteral("192.168.30.40"));
    // Trimmed because the cell may carry padding around the port.
    QTRY_COMPARE(m_list->model()->fieldText(rowOf(0), DeviceInfoModel::FieldPort).trimmed(), QStringLiteral("8100"));
}

void TestModifyPageLab::singleFailureIsReported_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<QString>("password");
    QTest::addColumn<uint>("refuseCode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("storedResult");

    using VORN::ErrorMessages;
    // Held apart because the last row expects it both as the message and as the stored result.
    const QString notAccepted = ErrorMessages::discovery(2005);
    // The attempts left come from the device's answer.
    QTest::newRow("wrong password") << 1 << "Wrong9999x" << 0u
                                    << ErrorMessages::discovery(2024, ErrorMessages::Counters::fromBytes(6, 0)) << "";
    QTest::newRow("locked, 0 minutes") << 2 << kPassword << 2018u
                                       << ErrorMessages::discovery(2018, ErrorMessages::Counters::fromBytes(0, 0))
                                       << "";
    QTest::newRow("rejected") << 3 << kPassword << 2009u << ErrorMessages::discovery(2009) << "";
    // Only this code's message is also kept as the device's stored result. The three rows above
    // leave that result empty.
    QTest::newRow("other code") << 4 << kPassword << 2005u << notAccepted << notAccepted;
}

void TestModifyPageLab::singleFailureIsReported()
{
    QFETCH(int, device);
    QFETCH(QString, password);
    QFETCH(uint, refuseCode);
    QFETCH(QString, message);
    QFETCH(QString, storedResult);

    vornlab::FailureMode failure;
    failure.refuseCode = refuseCode;
    // The failure mode is set on the lab device before it is selected, and reset at the end
    // because the lab is shared.
    QVERIFY(m_lab->setFailure(labDevice(device).serialNumber, failure));
    select({device});
    type("m_lineEditIpAddress", QStringLiteral("192.168.101.1"));
    type("m_lineEditAdminPassword", password);
    clickModify();

    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages.first().kind, int(VornTool::WarningDialog::Error));
    QCOMPARE(m_dialogs->lastMessage(), message);
    // The stored result on the page's device, which only the "other code" row fills.
    QCOMPARE(m_modify->currentDevices().first().modifyResult, storedResult);
    // A failure on a single device emits no result signal.
    QCOMPARE(m_results->size(), 0);
    // The device keeps its original address after the failure.
    QCOMPARE(now(device).ipv4Address, labDevice(device).ipv4Address);
    QVERIFY(m_lab->setFailure(labDevice(device).serialNumber, vornlab::FailureMode()));
}

void TestModifyPageLab::silentDeviceLeavesEventLoopFree()
{
    vornlab::FailureMode silent;
    silent.silent = true;
    // Device 5 will not answer at all, so the call runs until it gives up.
    QVERIFY(m_lab->setFailure(labDevice(5).serialNumber, silent));
    select({5});
    type("m_lineEditAdminPassword", QString::fromLatin1(kPassword));

    // The ticker counts turns of the event loop while the call runs. Every 20 ms, so more than 50
    // ticks means the loop ran freely for over a second.
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
    ticker.start(20);
    bool busyMidway = false;
    bool buttonEnabledMidway = true;
    // At 500 ms the page must report busy with its button disabled. A second click there must not
    // start a second call, which is why only one message arrives.
    QTimer::singleShot(500, this, [&] {
        busyMidway = m_modify->isBusy();
        buttonEnabledMidway = find<QPushButton>("m_btnModify")->isEnabled();
        clickModify(); // a second click while the first call runs
    });
    // Returns only after the call has given up and its message is shown.
    clickModify();
    ticker.stop();

    QVERIFY(busyMidway);
    QVERIFY(!buttonEnabledMidway);
    QVERIFY2(ticks > 50, qPrintable(QStringLiteral("%1 timer ticks during a 3 s call").arg(ticks)));
    // Only the first click produced a message.
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->lastMessage(),
             QStringLiteral("No answer: the device may or may not have changed. Check it before retrying."));
    // Busy state and the button are restored once the call ends.
    QVERIFY(!m_modify->isBusy());
    QVERIFY(find<QPushButton>("m_btnModify")->isEnabled());
    QVERIFY(m_lab->setFailure(labDevice(5).serialNumber, vornlab::FailureMode()));
}

// A device that makes the change but answers after the call gave up: its next record shows the
// change, and that is what the operator is told, for one device and in a batch.
void TestModifyPageLab::lateAnswerConfirmedByTheRecord_data()
{
    QTest::addColumn<QList<int>>("devices");
    QTest::addColumn<QList<int>>("late");
    QTest::newRow("one device") << QList<int>{40} << QList<int>{40};
    QTest::newRow("batch, two of three late") << QList<int>{41, 42, 43} << QList<int>{41, 43};
}

void TestModifyPageLab::lateAnswerConfirmedByTheRecord()
{
    QFETCH(QList<int>, devices);
    QFETCH(QList<int>, late);
    vornlab::FailureMode slow;
    // The slow devices answer 3.6 s after a command.
    slow.delayMs = 3600; // past the library's 3 s wait for a reply
    // Only the listed devices are slowed; the third batch device answers at once.
    for (int index : late)
        QVERIFY(m_lab->setFailure(labDevice(index).serialNumber, slow));
    select(devices);
    const QString confirmed = QStringLiteral("Succeed (confirmed by the device)");
    // One device takes an address; a batch takes a start address and the full batch form.
    if (devices.size() == 1) {
        type("m_lineEditIpAddress", QStringLiteral("192.168.60.10"));
    } else {
        type("m_lineEditStartIp", QStringLiteral("10.60.0.20"));
        type("m_lineEditSubnetMask", QStringLiteral("255.255.0.0"));
        type("m_lineEditGateway", QStringLiteral("10.60.0.1"));
        type("m_lineEditPort", QStringLiteral("8000"));
        type("m_lineEditHttpPort", QStringLiteral("80"));
    }
    type("m_lineEditAdminPassword", QString::fromLatin1(kPassword));
    clickModify();

    QCOMPARE(m_results->size(), 1);
    const auto handed = m_results->first().first().value<QVector<DeviceInfo>>();
    QCOMPARE(handed.size(), devices.size());
    QStringList shownOutcomes;
    for (int i = 0; i < handed.size(); ++i) {
        // Matched by serial, since the handed order follows the selection and not the late list.
        const bool isLate = std::any_of(late.cbegin(), late.cend(), [&](int index) {
            return labDevice(index).serialNumber == handed.at(i).serialNumber.toLatin1();
        });
        QCOMPARE(handed.at(i).modifyOutcome, DeviceOutcome::Succeeded);
        QCOMPARE(handed.at(i).modifyResult, isLate ? confirmed : QStringLiteral("Succeed"));
        // Batch devices are numbered from .20 in selection order, so the third is 10.60.0.22.
        QCOMPARE(selected(i).ipv4Address, devices.size() == 1 ? QByteArray("192.168.60.10")
                                                              : QByteArray("10.60.0.") + QByteArray::number(20 + i));
        // The result page shows the confirmed text for late devices and an empty cell for a plain
        // success.
        shownOutcomes.append(isLate ? confirmed : QString());
    }
    if (devices.size() == 1) {
        QCOMPARE(m_dialogs->messages.first().kind, int(VornTool::WarningDialog::Success));
    } else {
        const ShownResults &shown = m_dialogs->results.first();
        QCOMPARE(shown.failCount, QStringLiteral("Failed Number: 0"));
        QCOMPARE(shown.outcomes, shownOutcomes);
    }
    for (int index : late)
        QVERIFY(m_lab->setFailure(labDevice(index).serialNumber, vornlab::FailureMode()));
}

void TestModifyPageLab::emptyPasswordComesFirst()
{
    select({0});
    // An invalid address is typed too, to show that the missing password is reported before it.
    type("m_lineEditIpAddress", QStringLiteral("not an address"));
    // Snapshot of commands the lab has received; neither click below may send any.
    const quint64 commands = m_lab->stats().commands;
    clickModify();
    QCOMPARE(m_dialogs->lastMessage(), QStringLiteral("Sorry, please enter the administrator password."));
    auto *password = find<aptui::MultiStateLineEdit>("m_lineEditAdminPassword");
    QCOMPARE(password->lineEditState(), aptui::MultiStateLineEdit::ERROR);
    // Clicking the marked field puts it back to its normal look.
    QTest::mouseClick(password, Qt::LeftButton);
    QCOMPARE(password->lineEditState(), aptui::MultiStateLineEdit::NORMAL);

    type("m_lineEditAdminPassword", QString::fromLatin1(kPassword));
    clickModify();
    // With the password given, the bad address is the next complaint, and its field is marked.
    QCOMPARE(m_dialogs->lastMessage(), QStringLiteral("IP Address not correct."));
    QCOMPARE(find<aptui::MultiStateLineEdit>("m_lineEditIpAddress")->lineEditState(),
             aptui::MultiStateLineEdit::ERROR);
    QCOMPARE(m_lab->stats().commands, commands);
}

void TestModifyPageLab::staticBatchNumbersInSelectionOrder()
{
    select({6, 7, 8});
    // The batch DHCP box shows for a batch, unticked, so this batch is static.
    QVERIFY(find<QCheckBox>("m_checkBoxBatchDHCP")->isVisible());
    type("m_lineEditStartIp", QStringLiteral("10.0.0.5"));
    type("m_lineEditSubnetMask", QStringLiteral("255.0.0.0"));
    type("m_lineEditGateway", QStringLiteral("10.0.0.1"));
    type("m_lineEditPort", QStringLiteral("8000"));
    type("m_lineEditHttpPort", QStringLiteral("8080"));
    type("m_lineEditAdminPassword", QString::fromLatin1(kPassword));
    clickModify();

    QCOMPARE(m_dialogs->progressRuns, 1);
    QCOMPARE(m_results->size(), 1);
    const auto handed = m_results->first().first().value<QVector<DeviceInfo>>();
    const QStringList expected = {"10.0.0.5", "10.0.0.6", "10.0.0.7"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(handed.at(i).ipv4Address, expected.at(i));
        QCOMPARE(handed.at(i).modifyOutcome, DeviceOutcome::Succeeded);
        QCOMPARE(selected(i).ipv4Address, expected.at(i).toLatin1());
        QCOMPARE(selected(i).ipv4SubnetMask, QByteArray("255.0.0.0"));
        QCOMPARE(selected(i).httpPort, quint16(8080));
        // A static batch leaves DHCP off on every device.
        QCOMPARE(selected(i).dhcpEnabled, false);
    }
    QCOMPARE(m_dialogs->results.size(), 1);
    const ShownResults &shown = m_dialogs->results.first();
    QCOMPARE(shown.deviceCount, QStringLiteral("Devices Number: 3"));
    QCOMPARE(shown.failCount, QStringLiteral("Failed Number: 0"));
    QCOMPARE(shown.addresses, expected);
    QCOMPARE(shown.visibleColumns, (QList<int>{0, 1, 2, 3, 4, 8, 9}));
    // The final progress text counts all three devices finished.
    QCOMPARE(m_dialogs->progressTexts.last(), QStringLiteral("3 of 3 finished"));
}

void TestModifyPageLab::batchWhereEveryDeviceFails()
{
    select({9, 10, 11});
    // Ticking batch DHCP disables the start address, so no address is typed.
    find<QCheckBox>("m_checkBoxBatchDHCP")->click();
    QVERIFY(!edit("m_lineEditStartIp")->isEnabled());
    type("m_lineEditPort", QStringLiteral("8000"));
    type("m_lineEditHttpPort", QStringLiteral("80"));
    // A wrong password makes every device refuse.
    type("m_lineEditAdminPassword", QStringLiteral("Wrong9999x"));
    clickModify();

    QCOMPARE(m_results->size(), 1);
    QCOMPARE(m_dialogs->results.size(), 1);
    const ShownResults &shown = m_dialogs->results.first();
    QCOMPARE(shown.deviceCount, QStringLiteral("Devices Number: 3"));
    QCOMPARE(shown.failCount, QStringLiteral("Failed Number: 3"));
    // Each device's cell holds the same refusal message.
    QCOMPARE(shown.outcomes,
             QStringList(3, VORN::ErrorMessages::discovery(2024, VORN::ErrorMessages::Counters::fromBytes(6, 0))));
    QVERIFY(!shown.visibleColumns.contains(VornTool::DeviceModifyResultPage::ColumnChannelPassword));
    // Nothing changed: DHCP is still off on all three.
    for (int index : {9, 10, 11})
        QCOMPARE(now(index).dhcpEnabled, false);
}

void TestModifyPageLab::batchWithSilentDevices()
{
    vornlab::FailureMode silent;
    silent.silent = true;
    // Two of six devices are silent; the others answer normally.
    QVERIFY(m_lab->setFailure(labDevice(14).serialNumber, silent));
    QVERIFY(m_lab->setFailure(labDevice(16).serialNumber, silent));
    select({12, 13, 14, 15, 16, 17});
    find<QCheckBox>("m_checkBoxBatchDHCP")->click();
    type("m_lineEditPort", QStringLiteral("8000"));
    type("m_lineEditHttpPort", QStringLiteral("80"));
    type("m_lineEditAdminPassword", QString::fromLatin1(kPassword));
    clickModify();

    const auto handed = m_results->first().first().value<QVector<DeviceInfo>>();
    QCOMPARE(handed.size(), 6);
    int timedOut = 0;
    for (int i = 0; i < handed.size(); ++i) {
        // Matched by serial, because handed follows the selection order.
        const bool silentOne = handed.at(i).serialNumber.toLatin1() == labDevice(14).serialNumber
                               || handed.at(i).serialNumber.toLatin1() == labDevice(16).serialNumber;
        if (silentOne) {
            ++timedOut;
            // A silent device is NotConfirmed rather than failed outright, with the warning text
            // as its result.
            QCOMPARE(handed.at(i).modifyOutcome, DeviceOutcome::NotConfirmed);
            QCOMPARE(handed.at(i).modifyResult,
                     QStringLiteral("No answer: the device may or may not have changed. Check it before retrying."));
        } else {
            QCOMPARE(handed.at(i).modifyOutcome, DeviceOutcome::Succeeded);
            QCOMPARE(selected(i).dhcpEnabled, true);
        }
    }
    QCOMPARE(timedOut, 2);
    // Both silent devices count as failed on the result page.
    QCOMPARE(m_dialogs->results.first().failCount, QStringLiteral("Failed Number: 2"));
    QVERIFY(m_lab->setFailure(labDevice(14).serialNumber, vornlab::FailureMode()));
    QVERIFY(m_lab->setFailure(labDevice(16).serialNumber, vornlab::FailureMode()));
}

void TestModifyPageLab::retryRunsOnlyTheFailedDevices()
{
    // A wrong password: three devices refuse, one does not answer at all.
    vornlab::FailureMode silent;
    // Device 29 is silent during the first run and answers again before the retry.
    silent.silent = true;
    QVERIFY(m_lab->setFailure(labDevice(29).serialNumber, silent));
    select({26, 27, 28, 29});
    find<QCheckBox>("m_checkBoxBatchDHCP")->click();
    type("m_lineEditPort", QStringLiteral("8000"));
    type("m_lineEditHttpPort", QStringLiteral("80"));
    type("m_lineEditAdminPassword", QStringLiteral("Wrong9999x"));

    QStringList prompts;
    // Answers the retry's password prompt with the right password, recording its title and device
    // line.
    m_dialogs->onOtherDialog = [&](QDialog *dialog) {
        auto *prompt = qobject_cast<VornTool::AdminPasswordDialog *>(dialog);
        if (!prompt)
            return int(QDialog::Rejected);
        prompts.append(prompt->windowTitle() + QLatin1Char('|')
                       + prompt->findChild<QLabel *>(QStringLiteral("m_labelDevice"))->text());
        QTest::keyClicks(prompt->findChild<QLineEdit *>(QStringLiteral("m_lineEditAdminPassword")),
                         QString::fromLatin1(kPassword));
        prompt->confirmButton()->click();
        return prompt->result();
    };
    QTemporaryDir exportDir;
    const QString exported = exportDir.filePath(QStringLiteral("retried.csv"));
    QString failBefore;
    QList<QStringList> shownAfter;
    // Runs while the result page is shown: notes the fail count, lets device 29 answer again,
    // retries, then captures the table and exports it.
    m_dialogs->onResults = [&](VornTool::DeviceModifyResultPage *page) {
        failBefore = page->failCountText();
        // The silent device answers again by now: were it retried, it would change.
        QVERIFY(m_lab->setFailure(labDevice(29).serialNumber, vornlab::FailureMode()));
        QVERIFY(page->retryButton()->isEnabled());
        QTest::mouseClick(page->retryButton(), Qt::LeftButton);
        shownAfter = page->shownTable();
        // The export's file picker returns this path instead of asking.
        aptui::Interaction::setFileHandler([&](const QString &, const QString &, const QString &) { return exported; });
        QTest::mouseClick(page->exportButton(), Qt::LeftButton);
    };
    clickModify();

    // Before the retry, all four count as failed: three refused and one silent.
    QCOMPARE(failBefore, QStringLiteral("Failed Number: 4"));
    // The prompt counts three devices: the silent one is not offered for a retry.
    QCOMPARE(prompts, QStringList{QStringLiteral("Retry failed devices|Failed devices: 3")});
    // Two progress runs: the first batch and the retry.
    QCOMPARE(m_dialogs->progressRuns, 2);
    for (int index : {26, 27, 28})
        QCOMPARE(now(index).dhcpEnabled, true);
    // Device 29 is still without DHCP, although it answers now: it was not retried.
    QCOMPARE(now(29).dhcpEnabled, false);

    QCOMPARE(m_dialogs->results.size(), 1);
    const ShownResults &shown = m_dialogs->results.first();
    // After the retry only the silent device is still counted as failed.
    QCOMPARE(shown.failCount, QStringLiteral("Failed Number: 1"));
    for (int index : {26, 27, 28})
        QCOMPARE(shown.rowOf(QString::fromLatin1(labDevice(index).serialNumber)).at(4), QString());
    QCOMPARE(shown.rowOf(QString::fromLatin1(labDevice(29).serialNumber)).at(4),
             QStringLiteral("No answer: the device may or may not have changed. Check it before retrying."));
    // The list hears of the new outcomes too.
    QCOMPARE(m_results->size(), 2);
    // The last emission carries all four devices, not only the retried ones.
    const auto handed = m_results->last().first().value<QVector<DeviceInfo>>();
    QCOMPARE(handed.size(), 4);

    // The export holds what the page shows after the retry, success spelled out.
    QFile file(exported);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Four device lines between the header and the empty piece after the last newline.
    QCOMPARE(lines.size(), 6); // header, four devices, the final line end
    QCOMPARE(lines.first(),
             QByteArray("ID,Device Type,IPv4 Address,Serial Number,Modification,Reserved Email"));
    for (int row = 0; row < 4; ++row) {
        // shownAfter's first row is the header, so device rows start at index 1.
        const QStringList &cells = shownAfter.at(row + 1);
        // The first four cells appear in the export as shown, each followed by a comma.
        QVERIFY(lines.at(row + 1).startsWith((cells.mid(0, 4).join(QLatin1Char(',')) + QLatin1Char(',')).toLocal8Bit()));
        const bool silentOne = cells.at(3).toLatin1() == labDevice(29).serialNumber;
        // Retried devices show "Succeed" in the page table; the silent device keeps its warning.
        QCOMPARE(cells.at(4), silentOne ? shown.rowOf(cells.at(3)).at(4) : QStringLiteral("Succeed"));
    }
}

void TestModifyPageLab::cancelStopsDevicesNotStarted()
{
    QList<int> batch;
    vornlab::FailureMode slow;
    // 400 ms per device keeps the first devices busy when the cancel click lands.
    slow.delayMs = 400;
    for (int index = 18; index < 30; ++index) {
        batch.append(index);
        QVERIFY(m_lab->setFailure(labDevice(index).serialNumber, slow));
    }
    select(batch);
    type("m_lineEditStartIp", QStringLiteral("172.16.0.10"));
    type("m_lineEditSubnetMask", QStringLiteral("255.255.0.0"));
    type("m_lineEditGateway", QStringLiteral("172.16.0.1"));
    type("m_lineEditPort", QStringLiteral("8000"));
    type("m_lineEditHttpPort", QStringLiteral("80"));
    type("m_lineEditAdminPassword", QString::fromLatin1(kPassword));
    // Cancels as soon as the progress dialog appears.
    m_dialogs->onProgress = [](VornTool::BatchProgressDialog *progress) {
        QTest::mouseClick(progress->cancelButton(), Qt::LeftButton);
    };
    clickModify();

    const auto handed = m_results->first().first().value<QVector<DeviceInfo>>();
    QCOMPARE(handed.size(), 12);
    for (int i = 0; i < handed.size(); ++i) {
        // Eight devices start at once; the first eight finish and the other four never start.
        const bool started = i < 8;
        QCOMPARE(handed.at(i).modifyOutcome, started ? DeviceOutcome::Succeeded : DeviceOutcome::Cancelled);
        const QByteArray address = selected(i).ipv4Address;
        if (started) {
            // Started devices took their numbered address: the eighth, i = 7, is 172.16.0.17.
            QCOMPARE(address, QStringLiteral("172.16.0.%1").arg(10 + i).toLatin1());
        } else {
            QCOMPARE(handed.at(i).modifyResult, QStringLiteral("Cancelled"));
            // Cancelled devices keep their original 192.168.0.x address.
            QVERIFY(address.startsWith("192.168.0."));
        }
    }
    // The four cancelled devices count as failed.
    QCOMPARE(m_dialogs->results.first().failCount, QStringLiteral("Failed Number: 4"));
    for (int index : batch)
        QVERIFY(m_lab->setFailure(labDevice(index).serialNumber, vornlab::FailureMode()));
}

void TestModifyPageLab::addressPlanOutsideSubnetIsRefused()
{
    select({32, 33, 34, 35, 36, 37, 38, 39});
    // From .250 in a /24 only .250 to .254 are host addresses before .255, so 5 of the 8 devices
    // fit.
    type("m_lineEditStartIp", QStringLiteral("192.168.9.250"));
    type("m_lineEditSubnetMask", QStringLiteral("255.255.255.0"));
    type("m_lineEditGateway", QStringLiteral("192.168.9.1"));
    type("m_lineEditPort", QStringLiteral("8000"));
    type("m_lineEditHttpPort", QStringLiteral("80"));
    type("m_lineEditAdminPassword", QString::fromLatin1(kPassword));
    const quint64 commands = m_lab->stats().commands;
    clickModify();

    QCOMPARE(m_dialogs->messages.size(), 1);
    QVERIFY2(m_dialogs->lastMessage().contains(QStringLiteral("only 5 devices fit")), qPrintable(m_dialogs->lastMessage()));
    QCOMPARE(m_dialogs->progressRuns, 0);
    QCOMPARE(m_dialogs->results.size(), 0);
    QCOMPARE(m_results->size(), 0);
    // The refusal comes before any command, progress dialog or result.
    QCOMPARE(m_lab->stats().commands, commands);
}

void TestModifyPageLab::dhcpOffRestoresPresentValues()
{
    select({30});
    auto *dhcp = find<QCheckBox>("m_checkBoxDHCP");
    QVERIFY(dhcp->isEnabled());
    type("m_lineEditIpAddress", QStringLiteral("10.9.9.9"));
    type("m_lineEditGateway", QStringLiteral("10.9.9.1"));
    // Ticking DHCP disables the address and gateway fields.
    dhcp->click();
    QVERIFY(!edit("m_lineEditIpAddress")->isEnabled());
    QVERIFY(!edit("m_lineEditGateway")->isEnabled());
    // Unticking brings back the device's present values, not the 10.9.9.x typed before.
    dhcp->click();
    QVERIFY(edit("m_lineEditIpAddress")->isEnabled());
    QCOMPARE(edit("m_lineEditIpAddress")->text(), QStringLiteral("192.168.0.40"));
    QCOMPARE(edit("m_lineEditGateway")->text(), QStringLiteral("192.168.0.1"));

    // Ticked again, so DHCP is what is applied.
    dhcp->click();
    type("m_lineEditAdminPassword", QString::fromLatin1(kPassword));
    clickModify();
    QCOMPARE(m_dialogs->lastMessage(), QStringLiteral("Modify network parameters succeed."));
    QCOMPARE(now(30).dhcpEnabled, true);
}

void TestModifyPageLab::cloudServiceFollowsTheBox()
{
    select({31});
    auto *cloud = find<QCheckBox>("m_checkBoxConnect");
    QVERIFY(cloud->isEnabled());
    QVERIFY(!cloud->isChecked());
    const QString serial = m_modify->currentDevices().first().serialNumber;
    const QString mac = m_modify->currentDevices().first().mac;

    // Enabling the service along with the parameters.
    cloud->click();
    type("m_lineEditAdminPassword", QString::fromLatin1(kPassword));
    clickModify();
    QCOMPARE(m_dialogs->messages.last().kind, int(VornTool::WarningDialog::Success));
    QCOMPARE(m_dialogs->lastMessage(), QStringLiteral("Setting network parameters succeeded.Orvane service enabled."));
    // The lab reads 1 after enabling and 2 after disabling, as these checks show.
    QCOMPARE(now(31).cloudStatus, quint8(1));
    // The discovery manager's record reflects the new status too.
    QCOMPARE(VornDeviceInfoManager::Instance()->cloudStatus(serial, mac), quint8(1));

    // The box already says what the device has: the parameters alone go out.
    const quint64 commands = m_lab->stats().commands;
    clickModify();
    QCOMPARE(m_dialogs->lastMessage(), QStringLiteral("Modify network parameters succeed."));
    // Exactly one command: with the box matching the device, no cloud step is sent.
    QCOMPARE(m_lab->stats().commands, commands + 1);

    cloud->click();
    clickModify();
    QCOMPARE(m_dialogs->lastMessage(), QStringLiteral("Setting network parameters succeeded.Orvane service disabled."));
    QCOMPARE(now(31).cloudStatus, quint8(2));

    // A refusing device: the parameters were set, the cloud step failed, and it says so.
    cloud->click();
    // With verifyCodeRequired set, the device refuses the cloud step.
    QVERIFY(m_lab->changeDevice(labDevice(31).serialNumber, [](vornlab::VirtualDevice &d) { d.verifyCodeRequired = 1; }));
    clickModify();
    // Info rather than Error: the parameters were still set.
    QCOMPARE(m_dialogs->messages.last().kind, int(VornTool::WarningDialog::Info));
    // The reason follows, from the device's answer.
    QVERIFY2(m_dialogs->lastMessage().startsWith(
                 QStringLiteral("Setting network parameters succeeded.Enabling Orvane service Failed. ")),
             qPrintable(m_dialogs->lastMessage()));
    // A reason must follow the fixed prefix, which alone is shorter than 80 characters.
    QVERIFY(m_dialogs->lastMessage().size() > 80);
    // The refused step leaves the status as it was.
    QCOMPARE(now(31).cloudStatus, quint8(2));
}

void TestModifyPageLab::importPlan(const QByteArray &content)
{
    // Rewrites the same site.csv each time, truncating any earlier plan.
    const QString path = m_planDir.filePath(QStringLiteral("site.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    // The file dialog is answered with this path.
    aptui::Interaction::setFileHandler([path](const QString &, const QString &, const QString &) { return path; });
    QTest::mouseClick(find<QPushButton>("m_btnImportPlan"), Qt::LeftButton);
}

void TestModifyPageLab::importedPlanRunsOnlyWhenConfirmed()
{
    select({20, 21});
    QVERIFY(find<QPushButton>("m_btnImportPlan")->isVisible());
    type("m_lineEditAdminPassword", QString::fromLatin1(kPassword));
    // Devices of the plan need not be the ticked ones: the plan names them.
    const QByteArray plan = "device,address,mask,gateway,http port\n" + labDevice(22).serialNumber
                            + ",10.9.0.22,255.255.0.0,10.9.0.1,\n" + labDevice(23).mac.toUpper()
                            + ",10.9.0.23,255.255.0.0,10.9.0.1,8023\n";
    QList<QStringList> previewed;
    bool confirmEnabled = false;
    // Changed between the two imports: rejected first, accepted second.
    int answer = QDialog::Rejected;
    m_dialogs->onOtherDialog = [&](QDialog *dialog) {
        auto *preview = qobject_cast<VornTool::AddressPlanDialog *>(dialog);
        if (!preview)
            return int(QDialog::Rejected);
        // The confirm button must be enabled when every row checks OK.
        confirmEnabled = preview->confirmButton()->isEnabled();
        for (int row = 0; row < preview->model()->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < preview->model()->columnCount(); ++column)
                cells.append(preview->model()->item(row, column)->text());
            previewed.append(cells);
        }
        return answer;
    };

    const quint64 commandsBefore = m_lab->stats().commands;
    const QByteArray present = now(22).ipv4Address;
    importPlan(plan);
    QCOMPARE(previewed.size(), 2);
    QVERIFY(confirmEnabled);
    // From the third column on: present address, planned address and check result.
    QCOMPARE(previewed.at(0).mid(2), QStringList({QString::fromLatin1(present), "10.9.0.22", "OK"}));
    QCOMPARE(previewed.at(1).at(3), QStringLiteral("10.9.0.23"));
    // Cancelled at the preview: nothing was sent.
    QCOMPARE(m_dialogs->progressRuns, 0);
    QCOMPARE(m_lab->stats().commands, commandsBefore);
    QCOMPARE(now(22).ipv4Address, present);

    // The second import accepts the preview, so the plan runs.
    answer = QDialog::Accepted;
    importPlan(plan);
    QCOMPARE(m_dialogs->progressRuns, 1);
    QCOMPARE(now(22).ipv4Address, QByteArray("10.9.0.22"));
    QCOMPARE(now(22).ipv4Gateway, QByteArray("10.9.0.1"));
    QCOMPARE(now(23).ipv4Address, QByteArray("10.9.0.23"));
    // An HTTP port given in the plan is applied.
    QCOMPARE(now(23).httpPort, quint16(8023));
    QCOMPARE(m_dialogs->results.size(), 1);
    QCOMPARE(m_dialogs->results.first().failCount, QStringLiteral("Failed Number: 0"));
    // The devices of a plan are numbered in the plan's order.
    QCOMPARE(m_dialogs->results.first().cells.at(0).at(0), QStringLiteral("1"));
    QCOMPARE(m_dialogs->results.first().cells.at(1).at(0), QStringLiteral("2"));
    // The list catches up with device 22's new address.
    QTRY_COMPARE(m_list->model()->fieldText(rowOf(22), DeviceInfoModel::FieldIpv4Address), QStringLiteral("10.9.0.22"));
}

void TestModifyPageLab::planWithProblemsCannotBeApplied()
{
    select({24, 25});
    type("m_lineEditAdminPassword", QString::fromLatin1(kPassword));
    bool confirmEnabled = true;
    QStringList checks;
    m_dialogs->onOtherDialog = [&](QDialog *dialog) {
        auto *preview = qobject_cast<VornTool::AddressPlanDialog *>(dialog);
        if (!preview)
            return int(QDialog::Rejected);
        // Any row with a problem disables confirm.
        confirmEnabled = preview->confirmButton()->isEnabled();
        for (int row = 0; row < preview->model()->rowCount(); ++row)
            checks.append(preview->model()->item(row, VornTool::AddressPlanDialog::ColumnCheck)->text());
        // Even a confirmation that gets through sends nothing.
        return int(QDialog::Accepted);
    };
    const quint64 commandsBefore = m_lab->stats().commands;
    importPlan("device,address,mask,gateway\n" + labDevice(24).serialNumber + ",10.9.1.24,255.255.0.0,10.9.0.1\n"
               + labDevice(25).serialNumber + "," + now(26).ipv4Address + ",255.255.0.0,0.0.0.0\n"
               + labDevice(27).serialNumber + ",10.9.1.27,255.255.255.0,10.9.0.1\n");
    // Even with an accepted dialog, nothing runs.
    QVERIFY(!confirmEnabled);
    QCOMPARE(checks.size(), 3);
    QCOMPARE(checks.at(0), QStringLiteral("OK"));
    QCOMPARE(checks.at(1), QStringLiteral("The address is in use by device %1.").arg(QString::fromLatin1(labDevice(26).serialNumber)));
    QCOMPARE(checks.at(2), QStringLiteral("The gateway is outside the subnet of the address and mask."));
    QCOMPARE(m_dialogs->progressRuns, 0);
    QCOMPARE(m_lab->stats().commands, commandsBefore);

    // A malformed file is refused with its line and reason, before any preview.
    checks.clear();
    // A row with two fields under a four-field header.
    importPlan("device,address,mask,gateway\n" + labDevice(24).serialNumber + ",10.9.1.24\n");
    // Refused before the preview, so the handler never ran.
    QVERIFY(checks.isEmpty());
    QCOMPARE(m_dialogs->lastMessage(), QStringLiteral("The plan cannot be used. Line 2: 2 fields where the header names 4."));
    QCOMPARE(m_lab->stats().commands, commandsBefore);
}

void TestModifyPageLab::gatewayOutsideTheNewSubnetIsRefused_data()
{
    QTest::addColumn<QList<int>>("devices");
    QTest::addColumn<bool>("gatewayOffered"); // false: the devices have no extended info, each keeps its gateway
    QTest::addColumn<QString>("address");     // the single device's address, or the batch's start
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("gateway"); // empty: left as the form shows it
    QTest::addColumn<bool>("refused");

    // The devices are on 192.168.0.0/16 with gateway 192.168.0.1.
    QTest::newRow("one device moved away from its gateway")
        << QList<int>{32} << true << "10.20.30.40" << "255.255.0.0" << "" << true;
    QTest::newRow("one device without a gateway") << QList<int>{32} << true << "10.20.30.40" << "255.255.0.0"
                                                  << "0.0.0.0" << false;
    QTest::newRow("batch with a typed gateway outside")
        << QList<int>{33, 34, 35} << true << "10.77.0.5" << "255.255.255.0" << "10.77.1.1" << true;
    QTest::newRow("batch keeping gateways outside the new subnet")
        << QList<int>{36, 37, 38} << false << "10.78.0.5" << "255.255.255.0" << "" << true;
    QTest::newRow("batch keeping gateways inside the new subnet")
        << QList<int>{36, 37, 38} << false << "192.168.78.5" << "255.255.0.0" << "" << false;
    QTest::newRow("batch without a gateway") << QList<int>{33, 34, 35} << true << "10.77.0.5" << "255.255.255.0"
                                             << "0.0.0.0" << false;
}

void TestModifyPageLab::gatewayOutsideTheNewSubnetIsRefused()
{
    QFETCH(QList<int>, devices);
    QFETCH(bool, gatewayOffered);
    QFETCH(QString, address);
    QFETCH(QString, mask);
    QFETCH(QString, gateway);
    QFETCH(bool, refused);

    const bool batch = devices.size() > 1;
    // Sets extNetInfo on each device, then polls the discovery record until it shows the value,
    // since the page decides from that record.
    auto setExtendedInfo = [&](quint8 value) {
        for (int index : devices) {
            QVERIFY(m_lab->changeDevice(labDevice(index).serialNumber,
                                        [value](vornlab::VirtualDevice &d) { d.extNetInfo = value; }));
            QTRY_VERIFY([&] {
                VornDeviceInfo info{};
                VornDeviceInfoManager::Instance()->getDeviceInfo(QString::fromLatin1(labDevice(index).serialNumber),
                                                                 QString::fromLatin1(labDevice(index).mac), info);
                return info.extNetInfo == value;
            }());
        }
    };
    // Without extended info the gateway field is disabled, and each device keeps its own gateway.
    if (!gatewayOffered)
        setExtendedInfo(0);
    select(devices);
    QCOMPARE(edit("m_lineEditGateway")->isEnabled(), gatewayOffered);
    // Kept so that a gateway left untyped can be checked as unchanged.
    QVector<QByteArray> gatewaysBefore;
    for (int index : devices)
        gatewaysBefore.append(now(index).ipv4Gateway);

    type(batch ? "m_lineEditStartIp" : "m_lineEditIpAddress", address);
    type("m_lineEditSubnetMask", mask);
    if (!gateway.isEmpty())
        type("m_lineEditGateway", gateway);
    if (batch) {
        type("m_lineEditPort", QStringLiteral("8000"));
        type("m_lineEditHttpPort", QStringLiteral("80"));
    }
    type("m_lineEditAdminPassword", QString::fromLatin1(kPassword));
    const quint64 commands = m_lab->stats().commands;
    clickModify();

    if (refused) {
        QCOMPARE(m_dialogs->messages.size(), 1);
        QCOMPARE(m_dialogs->messages.first().kind, int(VornTool::WarningDialog::Error));
        const QString message = m_dialogs->lastMessage();
        QVERIFY2(message.contains(QStringLiteral("outside")), qPrintable(message));
        if (batch) {
            // Named in selection order, the first two; the third is counted.
            for (int i = 0; i < 2; ++i)
                QVERIFY2(message.contains(m_modify->currentDevices().at(i).serialNumber), qPrintable(message));
            QVERIFY2(message.contains(QStringLiteral(" and 1 more.")), qPrintable(message));
        }
        // The gateway field is marked when the operator can change it.
        QCOMPARE(find<aptui::MultiStateLineEdit>("m_lineEditGateway")->lineEditState()
                     == aptui::MultiStateLineEdit::ERROR,
                 gatewayOffered);
        // A refused change sends no command, shows no progress and emits no result.
        QCOMPARE(m_lab->stats().commands, commands);
        QCOMPARE(m_dialogs->progressRuns, 0);
        QCOMPARE(m_results->size(), 0);
        for (int index : devices)
            QCOMPARE(now(index).ipv4Address, labDevice(index).ipv4Address);
    } else {
        QCOMPARE(m_results->size(), 1);
        for (int i = 0; i < devices.size(); ++i) {
            const vornlab::VirtualDevice device = now(devices.at(i));
            QCOMPARE(device.ipv4SubnetMask, mask.toLatin1());
            // An untyped gateway leaves each device's gateway as it was.
            QCOMPARE(device.ipv4Gateway, gateway.isEmpty() ? gatewaysBefore.at(i) : gateway.toLatin1());
            // The first three octets match the typed address; a batch numbers only the last octet.
            QVERIFY2(device.ipv4Address.startsWith(address.section(QLatin1Char('.'), 0, 2).toLatin1()),
                     device.ipv4Address.constData());
        }
    }
    if (!gatewayOffered)
        setExtendedInfo(1);
}

// The progress says one thing: how many devices have finished, in its text and its bar; the devices
// being worked on are named apart.
void TestModifyPageLab::progressCountsFinishedDevices()
{
    // Ten devices, slowed so that progress is sampled while some are still running.
    const QList<int> batch{32, 33, 34, 35, 36, 37, 38, 39, 2, 3};
    vornlab::FailureMode slow;
    slow.delayMs = 300;
    for (int index : batch)
        QVERIFY(m_lab->setFailure(labDevice(index).serialNumber, slow));
    select(batch);
    QStringList addresses;
    // Addresses before the change, in selection order, for the "Working on" text.
    for (const DeviceInfo &device : m_modify->currentDevices())
        addresses.append(device.ipv4Address);
    type("m_lineEditStartIp", QStringLiteral("10.77.0.10"));
    type("m_lineEditSubnetMask", QStringLiteral("255.255.0.0"));
    type("m_lineEditGateway", QStringLiteral("10.77.0.1"));
    type("m_lineEditPort", QStringLiteral("8000"));
    type("m_lineEditHttpPort", QStringLiteral("80"));
    type("m_lineEditAdminPassword", QString::fromLatin1(kPassword));
    clickModify();

    const QList<ProgressSample> &samples = m_dialogs->progressSamples;
    QVERIFY(samples.size() >= 3);
    const QRegularExpression count(QStringLiteral("^(\\d+) of (\\d+) finished$"));
    int last = -1;
    for (const ProgressSample &sample : samples) {
        const QRegularExpressionMatch match = count.match(sample.text);
        QVERIFY2(match.hasMatch(), qPrintable(sample.text));
        // The number in the text matches the bar's value, and the total matches its maximum.
        QCOMPARE(match.captured(1).toInt(), sample.value);
        QCOMPARE(match.captured(2).toInt(), sample.maximum);
        QCOMPARE(sample.maximum, batch.size());
        // Progress never goes back.
        QVERIFY(sample.value >= last);
        last = sample.value;
        // Until every device has finished, the running line names devices.
        if (sample.value < batch.size())
            QVERIFY2(sample.running.startsWith(QStringLiteral("Working on: ")), qPrintable(sample.running));
    }
    QCOMPARE(samples.first().value, 0);
    // Eight at a time: the first four named, the others counted.
    QCOMPARE(samples.first().running, QStringLiteral("Working on: %1 and 4 more").arg(addresses.mid(0, 4).join(", ")));
    QCOMPARE(samples.last().text, QStringLiteral("10 of 10 finished"));
    QCOMPARE(m_dialogs->results.first().failCount, QStringLiteral("Failed Number: 0"));
    for (int index : batch)
        QVERIFY(m_lab->setFailure(labDevice(index).serialNumber, vornlab::FailureMode()));
}

// A batch with a device that has no DHCP is not offered DHCP, and says why; such a device could
// only fail on it.
void TestModifyPageLab::dhcpIsNotOfferedToDevicesWithoutIt()
{
    const QByteArray serial = labDevice(5).serialNumber;
    // Drops the 0x04 bit that listedWithDhcp reads; 0x07 restores it at the end.
    QVERIFY(m_lab->changeDevice(serial, [](vornlab::VirtualDevice &d) { d.capabilityFlags = 0x03; }));
    const auto listedWithDhcp = [&] {
        VornDeviceInfo info;
        // Zeroed first, so the flag check starts from no bits.
        std::memset(&info, 0, sizeof info);
        VornDeviceInfoManager::Instance()->getDeviceInfo(QString::fromLatin1(serial),
                                                         QString::fromLatin1(labDevice(5).mac), info);
        return (info.capabilityFlags & 0x04) != 0;
    };
    // Waits until discovery has the changed record.
    QTRY_VERIFY(!listedWithDhcp());
    select({4, 5});
    auto *dhcp = find<QCheckBox>("m_checkBoxBatchDHCP");
    QVERIFY(dhcp->isVisible());
    QVERIFY(!dhcp->isEnabled());
    // The tooltip names device 5's address and not device 4's.
    QVERIFY2(dhcp->toolTip().contains(QString::fromLatin1(now(5).ipv4Address)), qPrintable(dhcp->toolTip()));
    QVERIFY(!dhcp->toolTip().contains(QString::fromLatin1(now(4).ipv4Address)));
    // Clicking the disabled box leaves it unticked but shows its tooltip.
    QTest::mouseClick(dhcp, Qt::LeftButton);
    QVERIFY(!dhcp->isChecked());
    QTRY_COMPARE(QToolTip::text(), dhcp->toolTip());
    // Hidden so the tooltip does not stay open into later tests.
    QToolTip::hideText();

    // Alone, the device shows it has no DHCP; the other one is offered it.
    select({5});
    // Alone, device 5 has DHCP disabled with a tooltip saying why.
    QVERIFY(!find<QCheckBox>("m_checkBoxDHCP")->isEnabled());
    QVERIFY(!find<QCheckBox>("m_checkBoxDHCP")->toolTip().isEmpty());
    select({4});
    QVERIFY(find<QCheckBox>("m_checkBoxDHCP")->isEnabled());
    // Restores the device's DHCP flag for any later use.
    QVERIFY(m_lab->changeDevice(serial, [](vornlab::VirtualDevice &d) { d.capabilityFlags = 0x07; }));
}

QTEST_MAIN(TestModifyPageLab)
#include "tst_modifypage_lab.moc"
