/*
 * Widget tests for DeviceDisplayPage. Discovery records arrive through onDeviceLogin,
 * onDeviceLogout and onDeviceUpdate, or through a driver's signals; they are queued and applied in
 * timed passes into DeviceInfoModel and the VornDeviceInfoManager registry. Ticked rows are
 * announced through signalCurrentSelectionModelChange and drive the export and unbund buttons.
 * Each test gets a fresh, shown page from init, together with a column file in natural order, an
 * empty registry, a model checker and a spy on the selection signal. cleanup releases these in
 * reverse order and resets the Interaction handlers that let tests catch dialogs and URL openings.
 * initTestCase loads a Setup.xml once for the whole run.
 */
#include "DeviceDisplayPage.h"
#include "BuiltInDrivers.h"
#include "DeviceDriver.h"
#include "DeviceDrivers.h"
#include "DeviceFilterModel.h"
#include "DeviceFixtures.h"
#include "DeviceInfoModel.h"
#include "DevicesInfoSavePage.h"
#include "HiddenDevicesQuestion.h"
#include "UnbundPollexDialog.h"

#include "KoraGUIToolkit/CTableView.h"

#include "ConfigureManager.h"
#include "Interaction.h"
#include "VornDeviceInfoManager.h"
#include "VornEntry.h"
#include "VornKey.h"
#include "SettingsFiles.h"
#include "XmlNode.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QUrl>

#include <functional>
#include <memory>
#include <thread>

using VornTool::DeviceDisplayPage;
using VornTool::DeviceInfoModel;

namespace {

// Reads the serial from its fixed-size field as Latin-1 text, the same key the registry and rowOf
// take.
QString serialOf(const VornDeviceInfo &info)
{
    return QString::fromLatin1(fieldText(info.serialNumber));
}

QString macOf(const VornDeviceInfo &info)
{
    return QString::fromLatin1(fieldText(info.mac));
}

// Writes ColumnConfig.xml with each column at its natural position, so every test starts with
// visual index equal to logical index. A failing QVERIFY here returns only from this helper; the
// failure is still recorded.
void writeNaturalColumnFile()
{
    QVector<int> natural = DeviceInfoModel::naturalColumnMap();
    QVERIFY(DeviceInfoModel::writeColumnFile(aptui::userSettingsPath(QStringLiteral("ColumnConfig.xml")), natural));
}

} // namespace

class TestDeviceDisplayPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void arrivalsAndDepartures();
    void newsOfListedDeviceShown();
    void sameMacIsOneDevice();
    void departureOfUnlistedDeviceChangesNothing();
    void identityChangeShowsOnTheRow();
    void updateRewritesRowAndRegistry();
    void burstKeepsOrder();
    void drainPassInsertsArrivalsTogether();
    void inboxBatchesKeepTheirOrder();
    void selection_data();
    void selection();
    void headerCheckBoxTicksEveryRow();
    void departureReannouncesSelection();
    void activationResultRewritesRowAndReannounces();
    void succeededResultRewritesRow_data();
    void succeededResultRewritesRow();
    void sortsAddressesByNumber();
    void checkColumnSortsById();
    void columnMoves_data();
    void columnMoves();
    void doubleClickOpensWebPage_data();
    void doubleClickOpensWebPage();
    void pointerOverAddressColumn();
    void exportRunsDialogUnderCover();
    void unbundFollowsSelection();
    void filterMatchesFields_data();
    void filterMatchesFields();
    void typingFiltersAfterPause();
    void floodUnderFilterShowsEveryMatch_data();
    void floodUnderFilterShowsEveryMatch();
    void ticksSurviveFilter();
    void selectedCountTellsHiddenTicks_data();
    void selectedCountTellsHiddenTicks();
    void deviceThatLeavesTheFilterIsUnticked_data();
    void deviceThatLeavesTheFilterIsUnticked();
    void headerBoxFollowsShownRows();
    void hiddenTicksAskBeforeExportAndUnbund_data();
    void hiddenTicksAskBeforeExportAndUnbund();
    void filteredRowsFollowDepartures();
    void rowMenuActsOnModelRow();

private:
    void loginFilterFixture();
    // Walks the filter proxy's rows in order and maps each one back to its model row, so the list
    // is what the view shows, in the order shown.
    QStringList shownSerials() const
    {
        QStringList serials;
        const auto *filter = m_page->filterModel();
        for (int row = 0; row < filter->rowCount(); ++row)
            serials.append(model()->fieldText(filter->mapToSource(filter->index(row, 0)).row(),
                                              DeviceInfoModel::FieldSerialNumber));
        return serials;
    }
    // Sets both filter widgets and then calls applyFilter directly, so tests do not wait out the
    // typing pause. stateIndex 0 is any state, 1 is activated and 2 is not activated.
    void setFilter(const QString &text, int stateIndex = 0)
    {
        m_page->findChild<QLineEdit *>(QStringLiteral("m_editDeviceSearch"))->setText(text);
        m_page->findChild<QComboBox *>(QStringLiteral("m_comboActivationState"))->setCurrentIndex(stateIndex);
        m_page->applyFilter();
    }

    DeviceInfoModel *model() const { return m_page->model(); }
    QTreeView *view() const { return m_page->findChild<QTreeView *>(QStringLiteral("m_tableViewVorn")); }
    QPushButton *button(const char *name) const { return m_page->findChild<QPushButton *>(QLatin1String(name)); }
    QString countText() const
    {
        return m_page->findChild<QLabel *>(QStringLiteral("m_labelDeviceCountValue"))->text();
    }
    QString selectedText() const
    {
        return m_page->findChild<QLabel *>(QStringLiteral("m_labelSelectedCount"))->text();
    }
    // Reads the check column's header box as the model reports it for the check-state role.
    Qt::CheckState headerBox() const
    {
        return Qt::CheckState(
            model()->headerData(model()->columnIndex(DeviceInfoModel::FieldCheck), Qt::Horizontal, Qt::CheckStateRole)
                .toInt());
    }
    // Ticks through the model, not through a mouse click, so only the page's reaction to the check
    // state is under test.
    void tick(int row, bool on = true)
    {
        model()->setCheckState(row, on ? Qt::Checked : Qt::Unchecked);
    }
    // Maps the model cell through the filter proxy before taking its rectangle. The point then
    // lands on the shown row even when rows above it are hidden.
    QPoint cellCentre(int row, int field) const
    {
        const QModelIndex cell = model()->index(row, model()->columnIndex(field));
        return view()->visualRect(m_page->filterModel()->mapFromSource(cell)).center();
    }

    QTemporaryDir m_setupDir;
    std::unique_ptr<DeviceDisplayPage> m_page;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    std::unique_ptr<QSignalSpy> m_selection;
};

void TestDeviceDisplayPage::initTestCase()
{
    // Nothing here starts discovery; should anything try, it stays on loopback.
    qputenv("VORN_DISCOVERY_TARGETS", "127.0.0.1:9");
    // Registering these types lets QSignalSpy store the selection signal's arguments and lets
    // value<>() read them back.
    qRegisterMetaType<ModifyPage>("ModifyPage");
    qRegisterMetaType<QVector<DeviceInfo>>("QVector<DeviceInfo>");
    // Type 0 shows the Unbund button.
    const QString setup = m_setupDir.filePath(QStringLiteral("Setup.xml"));
    // The file lives in m_setupDir, a member, so it outlasts this function for the whole run.
    QFile file(setup);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<Setup><Translator><Value>0</Value></Translator><VersionType><Value>1</Value></VersionType>"
               "<Type><Value>0</Value></Type></Setup>");
    file.close();
    // The configuration singleton is loaded once here and is not reset between tests.
    QVERIFY(apt::ConfigureManager::Instance()->load(setup));
}

void TestDeviceDisplayPage::init()
{
    // The column file is written before the page is built, so the page starts from the natural
    // layout.
    writeNaturalColumnFile();
    // The registry is a singleton shared with the page. Clearing it before construction stops one
    // test's devices from reaching the next.
    VornDeviceInfoManager::Instance()->clear();
    m_page = std::make_unique<DeviceDisplayPage>();
    // Records handed in directly are applied at once while a pass has time left; on a loaded
    // machine a few could overrun the default and wait for a later pass, which only the burst
    // test is about.
    QCOMPARE(m_page->passBudgetMs(), int(DeviceDisplayPage::kPassBudgetMs));
    m_page->setPassBudgetMs(10000);
    m_page->resize(1200, 600);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    // The checker is created after the page and fails the running test on any model inconsistency.
    // The heavy tests release it.
    m_tester = std::make_unique<QAbstractItemModelTester>(model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The spy is taken before any device arrives, so its count equals the number of announcements
    // in the test.
    m_selection = std::make_unique<QSignalSpy>(m_page.get(), &DeviceDisplayPage::signalCurrentSelectionModelChange);
}

void TestDeviceDisplayPage::cleanup()
{
    // Handlers go first, because their lambdas capture the finished test's locals. The spy and the
    // checker watch the page's objects, so they are released before the page.
    aptui::Interaction::resetHandlers();
    m_selection.reset();
    m_tester.reset();
    m_page.reset();
    VornDeviceInfoManager::Instance()->clear();
}

// Three arrivals give three rows and three registry entries. When device 2 leaves, its row and
// entry go and the IDs close up: device 3's row now reads ID "002".
void TestDeviceDisplayPage::arrivalsAndDepartures()
{
    for (int n = 1; n <= 3; ++n)
        m_page->onDeviceLogin(makeDevice(n));
    QCOMPARE(model()->rowCount(), 3);
    QCOMPARE(countText(), QStringLiteral("3"));
    QCOMPARE(VornDeviceInfoManager::Instance()->count(), 3);

    m_page->onDeviceLogout(makeDevice(2));
    QCOMPARE(model()->rowCount(), 2);
    QCOMPARE(countText(), QStringLiteral("2"));
    QCOMPARE(VornDeviceInfoManager::Instance()->indexOf(serialOf(makeDevice(2)), macOf(makeDevice(2))), -1);
    QCOMPARE(model()->fieldText(1, DeviceInfoModel::FieldId), QStringLiteral("002"));
    QCOMPARE(model()->fieldText(1, DeviceInfoModel::FieldMac), macOf(makeDevice(3)));
}

// The library hands on a listed device's answer only when it brings news (a change whose
// announcement was lost, the answer to a device asked after a call timed out): the row shows it.
void TestDeviceDisplayPage::newsOfListedDeviceShown()
{
    // The second record of the same device carries a new address. It rewrites the one row and the
    // stored entry instead of adding a row.
    m_page->onDeviceLogin(makeDevice(1));
    m_page->onDeviceLogin(makeDevice(1, QStringLiteral("10.9.9.9")));
    QCOMPARE(model()->rowCount(), 1);
    QCOMPARE(model()->fieldText(0, DeviceInfoModel::FieldIpv4Address), QStringLiteral("10.9.9.9"));
    VornDeviceInfo stored;
    const VornDeviceInfo device = makeDevice(1);
    QVERIFY(VornDeviceInfoManager::Instance()->getDeviceInfo(serialOf(device), macOf(device), stored));
    QCOMPARE(QByteArray(fieldText(stored.ipv4Address)), QByteArray("10.9.9.9"));
}

// A twin with the same MAC but another serial, and then the original again, still leave one row,
// one registry entry and a count of 1.
void TestDeviceDisplayPage::sameMacIsOneDevice()
{
    m_page->onDeviceLogin(makeDevice(1));
    VornDeviceInfo twin = makeDevice(1);
    copyTextField(twin.serialNumber, "OTHER-SERIAL");
    m_page->onDeviceLogin(twin);
    m_page->onDeviceLogin(makeDevice(1));
    QCOMPARE(model()->rowCount(), 1);
    QCOMPARE(countText(), QStringLiteral("1"));
    QCOMPARE(VornDeviceInfoManager::Instance()->count(), 1);
}

void TestDeviceDisplayPage::departureOfUnlistedDeviceChangesNothing()
{
    const QStringList addresses = {"10.0.0.3", "10.0.0.1", "10.0.0.2"};
    for (int n = 1; n <= 3; ++n)
        m_page->onDeviceLogin(makeDevice(n, addresses.at(n - 1)));
    tick(0);
    // Ticking and sorting by address first leaves the rows out of arrival order. An unexpected
    // reorder or announcement would then show.
    m_page->onSortTable(model()->columnIndex(DeviceInfoModel::FieldIpv4Address));
    QStringList ids;
    for (int row = 0; row < 3; ++row)
        ids.append(model()->fieldText(row, DeviceInfoModel::FieldId));
    const int announcements = m_selection->count();

    m_page->onDeviceLogout(makeDevice(7));

    QStringList after;
    for (int row = 0; row < 3; ++row)
        after.append(model()->fieldText(row, DeviceInfoModel::FieldId));
    QCOMPARE(after, ids);
    QCOMPARE(m_selection->count(), announcements);
    QCOMPARE(countText(), QStringLiteral("3"));
}

// A known device heard under another key marks its row, although its MAC is not new; the record
// that follows the operator's acceptance clears the mark.
void TestDeviceDisplayPage::identityChangeShowsOnTheRow()
{
    m_page->onDeviceLogin(makeDevice(1));
    m_page->onDeviceLogin(makeDevice(2));
    // No row is marked before any record with identityChanged set arrives.
    QVERIFY(!model()->identityChanged(0));
    VornDeviceInfo changed = makeDevice(2);
    changed.identityChanged = 1;
    copyTextField(changed.ipv4Address, "192.168.0.99");
    m_page->onDeviceLogin(changed);
    QCOMPARE(model()->rowCount(), 2);
    // Only the re-keyed device's row is marked and carries a tooltip. The record's new address is
    // shown on the same row, so the MAC match still finds it.
    QVERIFY(!model()->identityChanged(0));
    QVERIFY(model()->identityChanged(1));
    QCOMPARE(model()->fieldText(1, DeviceInfoModel::FieldIpv4Address), QStringLiteral("192.168.0.99"));
    QVERIFY(!model()->index(1, 0).data(Qt::ToolTipRole).toString().isEmpty());

    VornDeviceInfo accepted = changed;
    accepted.identityChanged = 0;
    accepted.event = 2;
    // An update with the mark cleared, here with event 2, removes both the mark and the tooltip.
    m_page->onDeviceUpdate(accepted);
    QVERIFY(!model()->identityChanged(1));
    QVERIFY(model()->index(1, 0).data(Qt::ToolTipRole).toString().isEmpty());
}

// An update rewrites the row and the registry. activationState 1 reads "Not activated", and the
// ticked row is announced again. An update to an unticked device leaves the announcements alone.
void TestDeviceDisplayPage::updateRewritesRowAndRegistry()
{
    m_page->onDeviceLogin(makeDevice(1));
    m_page->onDeviceLogin(makeDevice(2));
    tick(1);
    const int announcements = m_selection->count();

    VornDeviceInfo changed = makeDevice(2, QStringLiteral("10.1.2.3"));
    changed.activationState = 1;
    // The update changes address and activation state together, so both the row's text and the
    // announced kind follow one record.
    m_page->onDeviceUpdate(changed);

    QCOMPARE(model()->rowCount(), 2);
    QCOMPARE(model()->fieldText(1, DeviceInfoModel::FieldIpv4Address), QStringLiteral("10.1.2.3"));
    QCOMPARE(model()->fieldText(1, DeviceInfoModel::FieldActivate), QStringLiteral("Not activated"));
    VornDeviceInfo stored;
    QVERIFY(VornDeviceInfoManager::Instance()->getDeviceInfo(serialOf(changed), macOf(changed), stored));
    QCOMPARE(QByteArray(fieldText(stored.ipv4Address)), QByteArray("10.1.2.3"));
    QCOMPARE(countText(), QStringLiteral("2"));
    // The panel follows the ticked device: it is announced again, now as a device to activate.
    QCOMPARE(m_selection->count(), announcements + 1);
    QCOMPARE(int(m_selection->last().at(0).value<ModifyPage>()), int(SingleActivate));
    QCOMPARE(m_selection->last().at(1).value<QVector<DeviceInfo>>().first().ipv4Address, QStringLiteral("10.1.2.3"));
    // A device nobody ticked changes nothing on the panel.
    m_page->onDeviceUpdate(makeDevice(1, QStringLiteral("10.1.2.4")));
    QCOMPARE(m_selection->count(), announcements + 1);
}

// With a budget of 0, the first arrival is applied at once and the other 59 wait. The queued
// update, departure, return and departure then apply in order. 60 arrivals, minus 59, plus 59
// again, minus 58 leaves 59 rows, and device 60 keeps the address from its later update.
void TestDeviceDisplayPage::burstKeepsOrder()
{
    // More records than one pass may apply: the rest wait, and changes and departures queued
    // behind a device's arrival still reach it. With no time to spend, a pass applies one.
    m_page->setPassBudgetMs(0);
    const int burst = 60;
    // The model checker walks the whole table on every change and proves nothing more here
    // than the smaller tests do.
    m_tester.reset();
    for (int n = 1; n <= burst; ++n)
        m_page->onDeviceLogin(makeDevice(n));
    QCOMPARE(model()->rowCount(), 1);
    QCOMPARE(m_page->pendingDiscoveryEvents(), burst - 1);

    const int last = burst;
    m_page->onDeviceUpdate(makeDevice(last, QStringLiteral("10.7.7.7")));
    m_page->onDeviceLogout(makeDevice(last - 1));
    m_page->onDeviceLogin(makeDevice(last - 1, QStringLiteral("10.8.8.8")));
    m_page->onDeviceLogout(makeDevice(last - 2));

    // QTRY_COMPARE spins the event loop, which lets the queued passes run until the queue is
    // empty.
    QTRY_COMPARE(m_page->pendingDiscoveryEvents(), 0);
    QCOMPARE(model()->rowCount(), burst - 1);
    QCOMPARE(countText(), QString::number(burst - 1));
    QCOMPARE(VornDeviceInfoManager::Instance()->count(), burst - 1);
    const VornDeviceInfo updated = makeDevice(last);
    QCOMPARE(model()->fieldText(model()->rowOf(serialOf(updated), macOf(updated)), DeviceInfoModel::FieldIpv4Address),
             QStringLiteral("10.7.7.7"));
    const VornDeviceInfo back = makeDevice(last - 1);
    QCOMPARE(model()->fieldText(model()->rowOf(serialOf(back), macOf(back)), DeviceInfoModel::FieldIpv4Address),
             QStringLiteral("10.8.8.8"));
    const VornDeviceInfo gone = makeDevice(last - 2);
    QCOMPARE(model()->rowOf(serialOf(gone), macOf(gone)), -1);

    // A refresh drops what was still waiting.
    for (int n = 1; n <= burst; ++n)
        m_page->onDeviceUpdate(makeDevice(n, QStringLiteral("10.9.9.9")));
    QVERIFY(m_page->pendingDiscoveryEvents() > 0);
    // Refresh empties both the queue and the table at once, with no pass needed.
    QTest::mouseClick(button("m_btnRefreshDeviceInfo"), Qt::LeftButton);
    QCOMPARE(m_page->pendingDiscoveryEvents(), 0);
    QCOMPARE(model()->rowCount(), 0);
    QCOMPARE(countText(), QStringLiteral("0"));
}

void TestDeviceDisplayPage::drainPassInsertsArrivalsTogether()
{
    // Records that waited are applied in one pass; its new rows reach the views as one insertion,
    // made before anything in the pass reads or changes rows.
    m_page->setPassBudgetMs(0);
    // Device 1 is applied directly; devices 2 to 6, the update, the departure and device 7 queue
    // behind it, giving 8 waiting records.
    m_page->onDeviceLogin(makeDevice(1));
    for (int n = 2; n <= 6; ++n)
        m_page->onDeviceLogin(makeDevice(n));
    m_page->onDeviceUpdate(makeDevice(4, QStringLiteral("10.4.4.4")));
    m_page->onDeviceLogout(makeDevice(5));
    m_page->onDeviceLogin(makeDevice(7));
    QCOMPARE(m_page->pendingDiscoveryEvents(), 8);

    // Raising the budget lets one pass apply all eight. The spy is attached after this, so it sees
    // only that pass.
    m_page->setPassBudgetMs(10000);
    QSignalSpy inserted(model(), &QAbstractItemModel::rowsInserted);
    QTRY_COMPARE(m_page->pendingDiscoveryEvents(), 0);
    // Devices 2 to 6 arrive in one insertion, rows 1 to 5, before the update and the departure
    // touch them. Device 7 comes after the departure and is a second insertion. The IDs then close
    // up to 001 to 006.
    QCOMPARE(inserted.count(), 2);
    QCOMPARE(inserted.at(0).at(1).toInt(), 1);
    QCOMPARE(inserted.at(0).at(2).toInt(), 5);
    QCOMPARE(model()->rowCount(), 6);
    QCOMPARE(countText(), QStringLiteral("6"));
    const VornDeviceInfo updated = makeDevice(4);
    QCOMPARE(model()->fieldText(model()->rowOf(serialOf(updated), macOf(updated)), DeviceInfoModel::FieldIpv4Address),
             QStringLiteral("10.4.4.4"));
    const VornDeviceInfo gone = makeDevice(5);
    QCOMPARE(model()->rowOf(serialOf(gone), macOf(gone)), -1);
    QStringList ids;
    for (int row = 0; row < model()->rowCount(); ++row)
        ids.append(model()->fieldText(row, DeviceInfoModel::FieldId));
    QCOMPARE(ids, QStringList({"001", "002", "003", "004", "005", "006"}));
}

// Forty arrivals, one change and one removal give 39 rows. The serials stay in arrival order with
// device 30 missing, and the IDs run from 001 to 039 without a gap.
void TestDeviceDisplayPage::inboxBatchesKeepTheirOrder()
{
    // A driver's entries come in on another thread and are taken in a batch at a time; the records
    // of several batches wait together, and are applied one after the other in the order they came.
    m_tester.reset();
    m_page->setPassBudgetMs(0);
    VornTool::DeviceDrivers &drivers = VornTool::builtInDrivers();
    m_page->listenTo(drivers);
    VornTool::DeviceDriver *driver = drivers.driverFor(vornProtocol());
    QVERIFY(driver);
    // Emitting from a separate thread and joining it makes the driver's signals cross threads, as
    // a real driver's would. The page sees them only once the main event loop runs.
    auto handOver = [](const std::function<void()> &emitting) { std::thread(emitting).join(); };
    handOver([driver] {
        for (int n = 1; n <= 20; ++n)
            emit driver->entryAdded(VornTool::vornEntry(makeDevice(n)));
    });
    // Waiting until the first batch has been taken keeps the second batch separate, so the order
    // across batches is what is checked.
    QTRY_VERIFY(m_page->pendingDiscoveryEvents() > 0);
    handOver([driver] {
        for (int n = 21; n <= 40; ++n)
            emit driver->entryAdded(VornTool::vornEntry(makeDevice(n)));
        emit driver->entryChanged(VornTool::vornEntry(makeDevice(25, QStringLiteral("10.25.25.25"))));
        emit driver->entryRemoved(VornTool::vornEntry(makeDevice(30)));
    });
    QTRY_COMPARE(model()->rowCount(), 39);
    QTRY_COMPARE(m_page->pendingDiscoveryEvents(), 0);

    QStringList serials;
    QStringList ids;
    for (int row = 0; row < model()->rowCount(); ++row) {
        serials.append(model()->fieldText(row, DeviceInfoModel::FieldSerialNumber));
        ids.append(model()->fieldText(row, DeviceInfoModel::FieldId));
    }
    QStringList expectedSerials;
    QStringList expectedIds;
    for (int n = 1; n <= 40; ++n) {
        if (n == 30)
            continue;
        expectedSerials.append(serialOf(makeDevice(n)));
        // IDs are the running count, zero-padded to three digits: the 29th kept device, number 30
        // being skipped, reads "029".
        expectedIds.append(QStringLiteral("%1").arg(expectedIds.size() + 1, 3, 10, QLatin1Char('0')));
    }
    QCOMPARE(serials, expectedSerials);
    QCOMPARE(ids, expectedIds);
    const VornDeviceInfo changed = makeDevice(25);
    QCOMPARE(model()->fieldText(model()->rowOf(serialOf(changed), macOf(changed)), DeviceInfoModel::FieldIpv4Address),
             QStringLiteral("10.25.25.25"));
    QCOMPARE(VornDeviceInfoManager::Instance()->count(), 39);
}

void TestDeviceDisplayPage::selection_data()
{
    // Activation states per row ('0' activated, '1' not, '2' odd value, 'x' unknown to the
    // registry); the ticked rows; the last announcement.
    QTest::addColumn<QString>("states");
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("devices");
    QTest::addColumn<bool>("exportEnabled");

    // Single or Batch depends on how many rows are ticked. Modify or Activate depends on whether
    // they are activated, and MixedSelection is used when both kinds are ticked.
    QTest::newRow("single activated") << "010" << QList<int>{0} << int(SingleModify) << 1 << true;
    QTest::newRow("single not activated") << "010" << QList<int>{1} << int(SingleActivate) << 1 << true;
    QTest::newRow("batch activated") << "0101" << QList<int>{0, 2} << int(BatchModify) << 2 << true;
    QTest::newRow("batch not activated") << "0101" << QList<int>{1, 3} << int(BatchActivate) << 2 << true;
    QTest::newRow("mixed") << "0101" << QList<int>{0, 1, 3} << int(MixedSelection) << 3 << true;
    // A device known only to the model, with no registry entry, is treated as activated.
    QTest::newRow("unknown key counts as activated") << "x1" << QList<int>{0} << int(SingleModify) << 1 << true;
    QTest::newRow("unknown key in a batch") << "x1" << QList<int>{0, 1} << int(MixedSelection) << 2 << true;
}

void TestDeviceDisplayPage::selection()
{
    QFETCH(QString, states);
    QFETCH(QList<int>, ticked);
    QFETCH(int, page);
    QFETCH(int, devices);
    QFETCH(bool, exportEnabled);

    for (int i = 0; i < states.size(); ++i) {
        VornDeviceInfo info = makeDevice(i + 1);
        // These rows go straight into the model and skip both the page and the registry, so the
        // registry has no state for them.
        if (states.at(i) == QLatin1Char('x')) {
            model()->addDevice(info);
            continue;
        }
        info.activationState = quint8(states.at(i).digitValue());
        m_page->onDeviceLogin(info);
    }
    for (int row : ticked)
        tick(row);

    // Each tick is one announcement. The last one describes the whole selection.
    QCOMPARE(m_selection->count(), ticked.size());
    const QList<QVariant> last = m_selection->last();
    QCOMPARE(int(last.at(0).value<ModifyPage>()), page);
    const auto announced = last.at(1).value<QVector<DeviceInfo>>();
    QCOMPARE(announced.size(), devices);
    // Announced devices follow the ticked rows in order and copy each row's fields. No result text
    // is set yet.
    for (int i = 0; i < announced.size(); ++i) {
        const int row = ticked.at(i);
        QCOMPARE(announced.at(i).id, model()->fieldText(row, DeviceInfoModel::FieldId));
        QCOMPARE(announced.at(i).serialNumber, model()->fieldText(row, DeviceInfoModel::FieldSerialNumber));
        QCOMPARE(announced.at(i).mac, model()->fieldText(row, DeviceInfoModel::FieldMac));
        QCOMPARE(announced.at(i).ipv4Address, model()->fieldText(row, DeviceInfoModel::FieldIpv4Address));
        QCOMPARE(announced.at(i).deviceType, model()->fieldText(row, DeviceInfoModel::FieldDeviceType));
        QVERIFY(announced.at(i).modifyResult.isEmpty());
    }
    QCOMPARE(button("m_btnExportDeviceInfo")->isEnabled(), exportEnabled);
    // checkedRows lists model rows in ascending order. The ticks here are always given in that
    // order.
    QCOMPARE(m_page->checkedRows(), QVector<int>(ticked.cbegin(), ticked.cend()));

    // Unticking everything announces the empty selection.
    for (int row : ticked)
        tick(row, false);
    QCOMPARE(int(m_selection->last().at(0).value<ModifyPage>()), int(SingleModify));
    QVERIFY(m_selection->last().at(1).value<QVector<DeviceInfo>>().isEmpty());
    QVERIFY(!button("m_btnExportDeviceInfo")->isEnabled());
}

void TestDeviceDisplayPage::headerCheckBoxTicksEveryRow()
{
    VornDeviceInfo fresh = makeDevice(3);
    fresh.activationState = 1;
    m_page->onDeviceLogin(makeDevice(1));
    m_page->onDeviceLogin(makeDevice(2));
    m_page->onDeviceLogin(fresh);

    auto *table = m_page->tableView();
    const qsizetype announcedBefore = m_selection->count();
    // Device 3 is not activated, so ticking all three rows is announced once as MixedSelection.
    table->SetAllRowsCheckState(model()->columnIndex(DeviceInfoModel::FieldCheck), Qt::Checked);
    QCOMPARE(m_page->checkedRows(), QVector<int>({0, 1, 2}));
    // Ticking every row is one change of the selection, not one a row.
    QCOMPARE(m_selection->count(), announcedBefore + 1);
    QCOMPARE(int(m_selection->last().at(0).value<ModifyPage>()), int(MixedSelection));
    QCOMPARE(m_selection->last().at(1).value<QVector<DeviceInfo>>().size(), 3);
    QVERIFY(button("m_btnExportDeviceInfo")->isEnabled());

    table->SetAllRowsCheckState(model()->columnIndex(DeviceInfoModel::FieldCheck), Qt::Unchecked);
    QVERIFY(m_selection->last().at(1).value<QVector<DeviceInfo>>().isEmpty());
    QVERIFY(!button("m_btnExportDeviceInfo")->isEnabled());
}

// When ticked device 1 leaves, the remaining tick is announced on its own; device 3 is now row 1.
// Ticking row 0, device 2, afterwards brings the count to two ticked activated devices, which is
// BatchModify.
void TestDeviceDisplayPage::departureReannouncesSelection()
{
    for (int n = 1; n <= 3; ++n)
        m_page->onDeviceLogin(makeDevice(n));
    tick(0);
    tick(2);
    m_selection->clear();

    m_page->onDeviceLogout(makeDevice(1));
    QCOMPARE(m_selection->count(), 1);
    QCOMPARE(int(m_selection->last().at(0).value<ModifyPage>()), int(SingleModify));
    const auto devices = m_selection->last().at(1).value<QVector<DeviceInfo>>();
    QCOMPARE(devices.size(), 1);
    QCOMPARE(devices.first().mac, macOf(makeDevice(3)));

    // A tick after the departure is still noticed (the remembered count followed the departure).
    tick(0);
    QCOMPARE(m_selection->count(), 2);
    QCOMPARE(int(m_selection->last().at(0).value<ModifyPage>()), int(BatchModify));
}

void TestDeviceDisplayPage::activationResultRewritesRowAndReannounces()
{
    VornDeviceInfo fresh = makeDevice(1);
    fresh.activationState = 1;
    m_page->onDeviceLogin(fresh);
    tick(0);
    QCOMPARE(int(m_selection->last().at(0).value<ModifyPage>()), int(SingleActivate));

    // The registry is changed first, because the result makes the page rewrite the row from the
    // registry.
    QVERIFY(VornDeviceInfoManager::Instance()->setActivationState(serialOf(fresh), macOf(fresh), 0));
    DeviceInfo result = m_selection->last().at(1).value<QVector<DeviceInfo>>().first();
    result.modifyResult = QStringLiteral("Succeed");
    result.modifyOutcome = DeviceOutcome::Succeeded;
    // A Succeeded result rewrites the row to "Activated". The selection is announced again as
    // SingleModify, and currentDevice follows the same device.
    m_page->onDevicesActiveResult({result});

    QCOMPARE(model()->fieldText(0, DeviceInfoModel::FieldActivate), QStringLiteral("Activated"));
    QCOMPARE(int(m_selection->last().at(0).value<ModifyPage>()), int(SingleModify));
    QCOMPARE(m_page->currentDevice().mac, macOf(fresh));
}

// Only the Succeeded and PartSucceeded outcomes rewrite the row. A success text with outcome None,
// a failure or a cancellation leave it as it was.
void TestDeviceDisplayPage::succeededResultRewritesRow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("rewritten");
    QTest::newRow("failed") << "Error2024:others" << int(DeviceOutcome::Failed) << false;
    QTest::newRow("succeeded") << "Succeed" << int(DeviceOutcome::Succeeded) << true;
    // The text is in whatever language the flow ran in; only the outcome counts.
    QTest::newRow("succeeded, translated text") << QString::fromUtf8("\u6210\u529f") << int(DeviceOutcome::Succeeded)
                                                << true;
    // The device took the change (activated, say) and only a follow-up step failed: its row is stale too.
    QTest::newRow("part succeeded") << "Part Succeed" << int(DeviceOutcome::PartSucceeded) << true;
    QTest::newRow("cancelled") << "Cancelled" << int(DeviceOutcome::Cancelled) << false;
    QTest::newRow("text alone") << "Succeed" << int(DeviceOutcome::None) << false;
}

void TestDeviceDisplayPage::succeededResultRewritesRow()
{
    QFETCH(QString, text);
    QFETCH(int, outcome);
    QFETCH(bool, rewritten);

    m_page->onDeviceLogin(makeDevice(1));
    VornDeviceInfo moved = makeDevice(1, QStringLiteral("10.9.9.9"));
    VornDeviceInfoManager::Instance()->updateDevice(moved);

    DeviceInfo device;
    device.serialNumber = serialOf(moved);
    device.mac = macOf(moved);
    device.modifyResult = text;
    device.modifyOutcome = DeviceOutcome(outcome);
    m_page->onDevicesModifyResult({device});
    QCOMPARE(model()->fieldText(0, DeviceInfoModel::FieldIpv4Address),
             rewritten ? QStringLiteral("10.9.9.9") : QStringLiteral("192.168.0.1"));
}

void TestDeviceDisplayPage::sortsAddressesByNumber()
{
    const QStringList addresses = {"10.0.0.2", "9.255.255.255", "10.0.0.10"};
    for (int i = 0; i < addresses.size(); ++i)
        m_page->onDeviceLogin(makeDevice(i + 1, addresses.at(i)));

    QHeaderView *header = view()->header();
    const int column = model()->columnIndex(DeviceInfoModel::FieldIpv4Address);
    // Clicks 10 pixels into the address section, halfway down the header.
    const QPoint at(header->sectionViewportPosition(column) + 10, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);

    QStringList shown;
    for (int row = 0; row < model()->rowCount(); ++row)
        shown.append(model()->fieldText(row, DeviceInfoModel::FieldIpv4Address));
    QStringList ascending = {"9.255.255.255", "10.0.0.2", "10.0.0.10"};
    // The direction of the first click is not assumed. The expected list follows the header's sort
    // indicator.
    if (header->sortIndicatorOrder() == Qt::DescendingOrder)
        std::reverse(ascending.begin(), ascending.end());
    QCOMPARE(shown, ascending);
    QCOMPARE(header->sortIndicatorSection(), column);

    // Clicking again reverses the order.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    QStringList again;
    for (int row = 0; row < model()->rowCount(); ++row)
        again.append(model()->fieldText(row, DeviceInfoModel::FieldIpv4Address));
    std::reverse(ascending.begin(), ascending.end());
    QCOMPARE(again, ascending);
}

void TestDeviceDisplayPage::checkColumnSortsById()
{
    // Device n gets address 10.0.0.(10 - n), so sorting by address reverses the arrival order.
    // Sorting by the check column must bring the ID order back.
    for (int n = 1; n <= 4; ++n)
        m_page->onDeviceLogin(makeDevice(n, QStringLiteral("10.0.0.%1").arg(10 - n)));
    m_page->onSortTable(model()->columnIndex(DeviceInfoModel::FieldIpv4Address));
    QHeaderView *header = view()->header();
    header->setSortIndicator(model()->columnIndex(DeviceInfoModel::FieldCheck), Qt::AscendingOrder);
    m_page->onSortTable(model()->columnIndex(DeviceInfoModel::FieldCheck));
    QStringList ids;
    for (int row = 0; row < model()->rowCount(); ++row)
        ids.append(model()->fieldText(row, DeviceInfoModel::FieldId));
    QCOMPARE(ids, QStringList({"001", "002", "003", "004"}));
}

// Moving the ID column away, or dropping any column on position 0 or 1, puts every column back.
// Moving between other columns is kept.
void TestDeviceDisplayPage::columnMoves_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("snapsBack");

    QTest::newRow("id column away") << 1 << 5 << true;
    QTest::newRow("onto position 0") << 5 << 0 << true;
    QTest::newRow("onto position 1") << 6 << 1 << true;
    QTest::newRow("between other columns") << 5 << 3 << false;
}

void TestDeviceDisplayPage::columnMoves()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, snapsBack);

    QHeaderView *header = view()->header();
    const int logical = header->logicalIndex(from);
    // The press is reported before the move, as when a section is dragged.
    m_page->onHeaderPress(logical);
    header->moveSection(from, to);

    const QString file = aptui::userSettingsPath(QStringLiteral("ColumnConfig.xml"));
    aptui::XmlNode root;
    QVERIFY(root.load(file));
    // The column file holds one child per logical column, and its IndexValue records the visual
    // position that was stored.
    const int stored = root.child(logical).childByName(QStringLiteral("IndexValue")).value().toInt();
    if (snapsBack) {
        QCOMPARE(header->visualIndex(logical), from);
        for (int section = 0; section < header->count(); ++section)
            QCOMPARE(header->visualIndex(section), section);
        QCOMPARE(stored, logical);
    } else {
        QCOMPARE(header->visualIndex(logical), to);
        QCOMPARE(stored, to);
    }
}

// Port 0 falls back to 80. A double click outside the address column, or on an address with extra
// host or path parts, opens nothing.
void TestDeviceDisplayPage::doubleClickOpensWebPage_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("httpPort");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("url");

    QTest::newRow("port unknown") << "192.168.1.64" << 0 << int(DeviceInfoModel::FieldIpv4Address)
                                  << "http://192.168.1.64:80";
    QTest::newRow("port known") << "192.168.1.64" << 8080 << int(DeviceInfoModel::FieldIpv4Address)
                                << "http://192.168.1.64:8080";
    QTest::newRow("other column") << "192.168.1.64" << 80 << int(DeviceInfoModel::FieldDeviceType) << "";
    QTest::newRow("address with a host behind it") << "1.2.3.4@evil.ex" << 80
                                                   << int(DeviceInfoModel::FieldIpv4Address) << "";
    QTest::newRow("address with a path") << "1.2.3.4/x?y" << 80 << int(DeviceInfoModel::FieldIpv4Address) << "";
}

void TestDeviceDisplayPage::doubleClickOpensWebPage()
{
    QFETCH(QString, address);
    QFETCH(int, httpPort);
    QFETCH(int, field);
    QFETCH(QString, url);

    QList<QUrl> opened;
    // URLs are recorded instead of opened. Returning true reports that opening worked.
    aptui::Interaction::setUrlHandler([&opened](const QUrl &u) {
        opened.append(u);
        return true;
    });
    VornDeviceInfo info = makeDevice(1, address);
    info.httpPort = quint16(httpPort);
    m_page->onDeviceLogin(info);

    // A double click reaches a widget as a click followed by the double-click event.
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, cellCentre(0, field));
    QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, cellCentre(0, field));
    if (url.isEmpty()) {
        QVERIFY(opened.isEmpty());
    } else {
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first(), QUrl(url));
    }
}

// The pointer becomes a pointing hand over address cells and an arrow elsewhere, including the
// empty viewport below the one row. The events are sent with no button held.
void TestDeviceDisplayPage::pointerOverAddressColumn()
{
    m_page->onDeviceLogin(makeDevice(1));
    QWidget *viewport = view()->viewport();
    auto moveTo = [viewport](const QPoint &at) {
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
    };
    moveTo(cellCentre(0, DeviceInfoModel::FieldIpv4Address));
    QCOMPARE(m_page->cursor().shape(), Qt::PointingHandCursor);
    moveTo(cellCentre(0, DeviceInfoModel::FieldDeviceType));
    QCOMPARE(m_page->cursor().shape(), Qt::ArrowCursor);
    moveTo(cellCentre(0, DeviceInfoModel::FieldIpv4Address));
    QCOMPARE(m_page->cursor().shape(), Qt::PointingHandCursor);
    moveTo(QPoint(5, viewport->height() - 5));
    QCOMPARE(m_page->cursor().shape(), Qt::ArrowCursor);
}

// The dialog gets the ticked model rows in ascending order, whatever order they were ticked in. It
// runs while the main page is covered, with one cover before it and one uncover after it.
void TestDeviceDisplayPage::exportRunsDialogUnderCover()
{
    for (int n = 1; n <= 3; ++n)
        m_page->onDeviceLogin(makeDevice(n));
    tick(2);
    tick(0);
    QSignalSpy cover(m_page.get(), &DeviceDisplayPage::signalCoverMainPage);
    QSignalSpy discover(m_page.get(), &DeviceDisplayPage::signalDisCoverMainPage);

    QVector<int> handedRows;
    int coveredDuringRun = -1;
    aptui::Interaction::setDialogHandler([&](QDialog *dialog) {
        auto *save = qobject_cast<VornTool::DevicesInfoSavePage *>(dialog);
        if (save)
            handedRows = save->exportRows();
        // Covers minus uncovers is 1 only if the cover came before the dialog and the uncover has
        // not yet happened.
        coveredDuringRun = cover.count() - discover.count();
        return int(QDialog::Rejected);
    });
    QVERIFY(button("m_btnExportDeviceInfo")->isEnabled());
    QTest::mouseClick(button("m_btnExportDeviceInfo"), Qt::LeftButton);
    QCOMPARE(handedRows, QVector<int>({0, 2}));
    QCOMPARE(coveredDuringRun, 1);
    QCOMPARE(cover.count(), 1);
    QCOMPARE(discover.count(), 1);
}

void TestDeviceDisplayPage::unbundFollowsSelection()
{
    // Type 0 in Setup.xml shows the button; it starts disabled while nothing is ticked.
    QPushButton *unbund = button("m_btnUnbundPollex");
    QVERIFY(unbund->isVisible());
    QVERIFY(!unbund->isEnabled());

    VornDeviceInfo inactive = makeDevice(2);
    inactive.activationState = 1;
    m_page->onDeviceLogin(makeDevice(1));
    m_page->onDeviceLogin(inactive);
    tick(0);
    // Unbund is enabled only while exactly one activated device is ticked.
    QVERIFY(unbund->isEnabled());
    tick(1);
    QVERIFY(!unbund->isEnabled());
    tick(0, false);
    QVERIFY(!unbund->isEnabled());   // the one ticked device is not activated
    // Leaves only device 1, which is activated, ticked before the button is clicked.
    tick(1, false);
    tick(0);

    QStringList shown;
    aptui::Interaction::setDialogHandler([&shown](QDialog *dialog) {
        shown.append(dialog->objectName());
        return int(QDialog::Rejected);
    });
    QSignalSpy cover(m_page.get(), &VornTool::DeviceDisplayPage::signalCoverMainPage);
    QSignalSpy uncover(m_page.get(), &VornTool::DeviceDisplayPage::signalDisCoverMainPage);
    // Two clicks show the dialog twice, each under its own cover. The page then keeps a dialog
    // that is its own child.
    QTest::mouseClick(unbund, Qt::LeftButton);
    QTest::mouseClick(unbund, Qt::LeftButton);
    aptui::Interaction::resetHandlers();
    QCOMPARE(shown, QStringList({"UnbundPollexDialog", "UnbundPollexDialog"}));
    QVERIFY(m_page->unbundPollexDialog());
    QCOMPARE(m_page->unbundPollexDialog()->parentWidget(), m_page.get());
    QCOMPARE(cover.count(), 2);
    QCOMPARE(uncover.count(), 2);
}

// Three devices that differ in every searched field; the third is not activated.
void TestDeviceDisplayPage::loginFilterFixture()
{
    VornDeviceInfo second = makeDevice(2);
    // Device 2 holds a non-ASCII letter, a firmware text and an IPv6 address that no other device
    // has.
    copyTextField(second.deviceDescription, "VC-7604NI-K1-\xC3\x84USSEN"); // "Ä" in UTF-8
    copyTextField(second.softwareVersion, "V4.1.0build 200101");
    copyTextField(second.ipv6Address, "fd00::b2");
    VornDeviceInfo third = makeDevice(3);
    third.activationState = 1;
    m_page->onDeviceLogin(makeDevice(1));
    m_page->onDeviceLogin(second);
    m_page->onDeviceLogin(third);
}

// Search ignores case, including letters beyond ASCII, and surrounding spaces. It looks in serial,
// MAC, both addresses, model and firmware. The count reads "n of total" while a filter hides rows
// and the plain total otherwise.
void TestDeviceDisplayPage::filterMatchesFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state"); // index in the state box: any, activated, not activated
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("count");

    const QString one = QStringLiteral("VC-CAM1-SN000001");
    const QString two = QStringLiteral("VC-CAM2-SN000002");
    const QString three = QStringLiteral("VC-CAM3-SN000003");
    QTest::newRow("no filter") << QString() << 0 << QStringList{one, two, three} << "3";
    QTest::newRow("serial, other case") << "cam2-sn" << 0 << QStringList{two} << "1 of 3";
    QTest::newRow("MAC, upper case") << "00-1A-2B-00-00-03" << 0 << QStringList{three} << "1 of 3";
    QTest::newRow("IPv4 address") << "192.168.0.1" << 0 << QStringList{one} << "1 of 3";
    QTest::newRow("IPv6 address") << "FD00::B2" << 0 << QStringList{two} << "1 of 3";
    QTest::newRow("model") << "7604ni" << 0 << QStringList{two} << "1 of 3";
    QTest::newRow("model, a letter beyond ASCII in lower case") << QStringLiteral(u"k1-äussen") << 0 << QStringList{two} << "1 of 3";
    QTest::newRow("model, a letter beyond ASCII in upper case") << QStringLiteral(u"K1-ÄUSSEN") << 0 << QStringList{two} << "1 of 3";
    QTest::newRow("firmware") << "v4.1.0" << 0 << QStringList{two} << "1 of 3";
    QTest::newRow("spaces around") << "  cam1 " << 0 << QStringList{one} << "1 of 3";
    QTest::newRow("nothing matches") << "zz-none" << 0 << QStringList{} << "0 of 3";
    // The gateway is not searched: every device has the same one.
    QTest::newRow("gateway not searched") << "192.168.1.1" << 0 << QStringList{} << "0 of 3";
    // The state box filters alone when the text is empty, and it also removes text matches of the
    // other state.
    QTest::newRow("not activated") << QString() << 2 << QStringList{three} << "1 of 3";
    QTest::newRow("activated") << QString() << 1 << QStringList{one, two} << "2 of 3";
    QTest::newRow("text and state") << "vc-cam" << 1 << QStringList{one, two} << "2 of 3";
    QTest::newRow("text excluded by state") << "cam3" << 1 << QStringList{} << "0 of 3";
}

void TestDeviceDisplayPage::filterMatchesFields()
{
    QFETCH(QString, text);
    QFETCH(int, state);
    QFETCH(QStringList, shown);
    QFETCH(QString, count);

    loginFilterFixture();
    setFilter(text, state);
    QCOMPARE(shownSerials(), shown);
    QCOMPARE(countText(), count);
}

void TestDeviceDisplayPage::typingFiltersAfterPause()
{
    loginFilterFixture();
    auto *search = m_page->findChild<QLineEdit *>(QStringLiteral("m_editDeviceSearch"));
    // Typed text takes effect only after a pause, so QTRY_COMPARE waits for it.
    QTest::keyClicks(search, QStringLiteral("cam2"));
    QTRY_COMPARE(shownSerials(), QStringList{QStringLiteral("VC-CAM2-SN000002")});
    QCOMPARE(countText(), QStringLiteral("1 of 3"));
    // An activation seen later moves a device out of the "not activated" rows, and the count follows.
    setFilter(QString(), 2);
    VornDeviceInfo third = makeDevice(3);
    third.activationState = 0;
    // Device 3's activation moves it out of the "not activated" rows at once, and the count drops
    // to "0 of 3".
    m_page->onDeviceUpdate(third);
    QCOMPARE(shownSerials(), QStringList{});
    QCOMPARE(countText(), QStringLiteral("0 of 3"));
}

// Serials read VC-CAM<n>-SN..., so "cam1" matches devices 1 and 10 to 19. With the not-activated
// state, "CAM2" keeps 21, 24 and 27, the multiples of three among 20 to 29.
void TestDeviceDisplayPage::floodUnderFilterShowsEveryMatch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state"); // index in the state box: any, activated, not activated
    QTest::addColumn<bool>("midFlood"); // set while records still wait, else before the first
    QTest::addColumn<QList<int>>("shown"); // device numbers; every third device is not activated

    const QList<int> cam1{1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    QTest::newRow("search before the flood") << "cam1" << 0 << false << cam1;
    QTest::newRow("search during the flood") << "cam1" << 0 << true << cam1;
    QTest::newRow("state during the flood") << QString() << 2 << true << QList<int>{3, 6, 9, 12, 15, 18, 21, 24, 27, 30};
    QTest::newRow("search and state during the flood") << "CAM2" << 2 << true << QList<int>{21, 24, 27};
    QTest::newRow("search matching none during the flood") << "zz-none" << 0 << true << QList<int>{};
}

void TestDeviceDisplayPage::floodUnderFilterShowsEveryMatch()
{
    QFETCH(QString, text);
    QFETCH(int, state);
    QFETCH(bool, midFlood);
    QFETCH(QList<int>, shown);

    // One record a pass, so the rows come in many insertions while the filter is at work.
    m_page->setPassBudgetMs(0);
    m_tester.reset();
    const int flood = 30;
    if (!midFlood)
        setFilter(text, state);
    for (int n = 1; n <= flood; ++n) {
        VornDeviceInfo device = makeDevice(n);
        // n % 3 == 0 marks devices 3, 6, ... 30 as not activated.
        device.activationState = n % 3 == 0 ? 1 : 0;
        m_page->onDeviceLogin(device);
    }
    if (midFlood) {
        // Waits until some records have been applied but others still wait. Changing the filter
        // then lands in the middle of the flood.
        QTRY_VERIFY(m_page->pendingDiscoveryEvents() < flood - 5);
        QVERIFY(m_page->pendingDiscoveryEvents() > 0);
        setFilter(text, state);
    }
    QTRY_COMPARE(m_page->pendingDiscoveryEvents(), 0);

    QStringList ids;
    for (int row = 0; row < model()->rowCount(); ++row)
        ids.append(model()->fieldText(row, DeviceInfoModel::FieldId));
    QStringList expectedIds;
    for (int n = 1; n <= flood; ++n)
        expectedIds.append(QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')));
    // The model keeps all 30 devices, with IDs 001 to 030 in arrival order, whatever the filter
    // hides.
    QCOMPARE(ids, expectedIds);
    QStringList expected;
    for (int n : shown)
        expected.append(serialOf(makeDevice(n)));
    QCOMPARE(shownSerials(), expected);
    QCOMPARE(countText(), QStringLiteral("%1 of %2").arg(shown.size()).arg(flood));
}

// Ticks hidden by the filter stay ticked. selectAllShownRows adds only the shown row, and the
// header box unticks only shown rows.
void TestDeviceDisplayPage::ticksSurviveFilter()
{
    loginFilterFixture();
    tick(0);
    tick(2);
    setFilter(QStringLiteral("cam2"));
    // The ticked rows are hidden, yet still ticked and still the selection.
    QCOMPARE(m_page->checkedRows(), QVector<int>({0, 2}));
    m_selection->clear();
    m_page->selectAllShownRows();
    QCOMPARE(m_page->checkedRows(), QVector<int>({0, 1, 2}));
    QCOMPARE(m_selection->count(), 1);
    QCOMPARE(int(m_selection->last().at(0).value<ModifyPage>()), int(MixedSelection));
    QCOMPARE(m_selection->last().at(1).value<QVector<DeviceInfo>>().size(), 3);

    // The header box unticks only what is shown.
    m_page->tableView()->SetAllRowsCheckState(model()->columnIndex(DeviceInfoModel::FieldCheck), Qt::Unchecked);
    QCOMPARE(m_page->checkedRows(), QVector<int>({0, 2}));
    QCOMPARE(m_selection->last().at(1).value<QVector<DeviceInfo>>().size(), 2);
    setFilter(QString());
    QCOMPARE(m_page->checkedRows(), QVector<int>({0, 2}));
}

// The hidden part of the count is the number of ticked rows that the filter does not show.
void TestDeviceDisplayPage::selectedCountTellsHiddenTicks_data()
{
    QTest::addColumn<QVector<int>>("ticked");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("selected");

    QTest::newRow("nothing ticked") << QVector<int>{} << QString() << 0 << "0 selected";
    QTest::newRow("all shown") << QVector<int>{0, 1} << QString() << 0 << "2 selected";
    QTest::newRow("one hidden by the search") << QVector<int>{0, 1} << "cam2" << 0
                                              << "2 selected (1 hidden by the filter)";
    QTest::newRow("all hidden by the state") << QVector<int>{0, 1} << QString() << 2
                                             << "2 selected (2 hidden by the filter)";
    QTest::newRow("only unticked rows hidden") << QVector<int>{1} << "cam2" << 0 << "1 selected";
    QTest::newRow("nothing shown, nothing ticked") << QVector<int>{} << "zz-none" << 0 << "0 selected";
}

void TestDeviceDisplayPage::selectedCountTellsHiddenTicks()
{
    QFETCH(QVector<int>, ticked);
    QFETCH(QString, text);
    QFETCH(int, state);
    QFETCH(QString, selected);

    loginFilterFixture();
    QCOMPARE(selectedText(), QStringLiteral("0 selected"));
    for (int row : ticked)
        tick(row);
    setFilter(text, state);
    QCOMPARE(selectedText(), selected);
    // Ticking and unticking behind the filter is counted too.
    tick(2);
    tick(2, false);
    QCOMPARE(selectedText(), selected);
    setFilter(QString());
    QCOMPARE(selectedText(), QStringLiteral("%1 selected").arg(ticked.size()));
    // The Export button says how many devices it writes: every ticked one, hidden or not.
    QCOMPARE(m_page->findChild<QPushButton *>(QStringLiteral("m_btnExportDeviceInfo"))->text(),
             ticked.isEmpty() ? QStringLiteral("Export") : QStringLiteral("Export %1").arg(ticked.size()));
}

void TestDeviceDisplayPage::deviceThatLeavesTheFilterIsUnticked_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("record from discovery") << "discovery";
    QTest::newRow("activation result") << "activation";
    QTest::newRow("modify result") << "modify";
}

// Device 3 becomes activated through each path and leaves the "Not activated" rows, taking its
// tick with it. Device 1, hidden by the same filter, keeps its tick, and the selection is
// announced again with device 1 alone.
void TestDeviceDisplayPage::deviceThatLeavesTheFilterIsUnticked()
{
    QFETCH(QString, how);

    loginFilterFixture();
    tick(0);
    tick(2);
    // Device 1 is ticked but hidden by the operator's own filter: it stays ticked.
    setFilter(QString(), 2);
    QCOMPARE(selectedText(), QStringLiteral("2 selected (1 hidden by the filter)"));
    m_selection->clear();

    VornDeviceInfo third = makeDevice(3);
    third.activationState = 0;
    DeviceInfo result;
    result.serialNumber = serialOf(third);
    result.mac = macOf(third);
    result.modifyResult = QStringLiteral("Succeed");
    result.modifyOutcome = DeviceOutcome::Succeeded;
    if (how == QLatin1String("discovery")) {
        m_page->onDeviceUpdate(third);
    } else {
        // The registry is updated first because both result handlers reread the row from it.
        VornDeviceInfoManager::Instance()->updateDevice(third);
        if (how == QLatin1String("activation"))
            m_page->onDevicesActiveResult({result});
        else
            m_page->onDevicesModifyResult({result});
    }

    // The activated device left the "Not activated" rows: its tick went with it.
    QCOMPARE(shownSerials(), QStringList{});
    QCOMPARE(m_page->checkedRows(), QVector<int>{0});
    QCOMPARE(selectedText(), QStringLiteral("1 selected (1 hidden by the filter)"));
    QVERIFY(!m_selection->isEmpty());
    QCOMPARE(int(m_selection->last().at(0).value<ModifyPage>()), int(SingleModify));
    const QVector<DeviceInfo> announced = m_selection->last().at(1).value<QVector<DeviceInfo>>();
    QCOMPARE(announced.size(), 1);
    QCOMPARE(announced.first().serialNumber, QStringLiteral("VC-CAM1-SN000001"));
}

void TestDeviceDisplayPage::headerBoxFollowsShownRows()
{
    loginFilterFixture();
    KoraGUIToolkit::CTableView *table = m_page->tableView();
    const int checkColumn = model()->columnIndex(DeviceInfoModel::FieldCheck);
    // Nothing shown: the box cannot tick anything and stays clear.
    setFilter(QStringLiteral("zz-none"));
    table->SetAllRowsCheckState(checkColumn, Qt::Checked);
    QCOMPARE(headerBox(), Qt::Unchecked);
    QVERIFY(m_page->checkedRows().isEmpty());
    QCOMPARE(selectedText(), QStringLiteral("0 selected"));

    // It tells what the shown rows are, whatever the hidden ones are.
    setFilter(QStringLiteral("vc-cam"), 1);
    // With only the two activated devices shown, ticking all checks both rows and the box.
    table->SetAllRowsCheckState(checkColumn, Qt::Checked);
    QCOMPARE(headerBox(), Qt::Checked);
    QCOMPARE(m_page->checkedRows(), QVector<int>({0, 1}));
    setFilter(QStringLiteral("cam3"));
    // The box follows the shown rows, so a filter showing only the unticked device 3 reads as
    // unchecked.
    QTRY_COMPARE(headerBox(), Qt::Unchecked);
    setFilter(QString());
    // With every row shown, two of three ticked reads as partly checked, and the header gives a
    // tooltip.
    QTRY_COMPARE(headerBox(), Qt::PartiallyChecked);
    QVERIFY(!model()->headerData(checkColumn, Qt::Horizontal, Qt::ToolTipRole).toString().isEmpty());
}

// Ticks hidden by the filter raise HiddenDevicesQuestion first. The real dialog opens only if that
// question is accepted.
void TestDeviceDisplayPage::hiddenTicksAskBeforeExportAndUnbund_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("goOn");

    QTest::newRow("export, declined") << "m_btnExportDeviceInfo" << "VornTool::DevicesInfoSavePage" << false;
    QTest::newRow("export, accepted") << "m_btnExportDeviceInfo" << "VornTool::DevicesInfoSavePage" << true;
    QTest::newRow("unbund, declined") << "m_btnUnbundPollex" << "VornTool::UnbundPollexDialog" << false;
    QTest::newRow("unbund, accepted") << "m_btnUnbundPollex" << "VornTool::UnbundPollexDialog" << true;
}

void TestDeviceDisplayPage::hiddenTicksAskBeforeExportAndUnbund()
{
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    QFETCH(bool, goOn);

    loginFilterFixture();
    tick(0);
    // Export also ticks the shown device 2; unbund keeps to one tick. Either way, device 1 is the
    // only hidden tick.
    if (button == QLatin1String("m_btnExportDeviceInfo"))
        tick(1);
    setFilter(QStringLiteral("cam2"));

    QStringList opened;
    QStringList named;
    aptui::Interaction::setDialogHandler([&](QDialog *shown) {
        opened.append(QString::fromLatin1(shown->metaObject()->className()));
        if (auto *question = qobject_cast<VornTool::HiddenDevicesQuestion *>(shown)) {
            named = question->deviceLines();
            // The question's answer decides whether the real dialog follows. Any other dialog is
            // rejected at once.
            return int(goOn ? QDialog::Accepted : QDialog::Rejected);
        }
        return int(QDialog::Rejected);
    });
    QSignalSpy cover(m_page.get(), &DeviceDisplayPage::signalCoverMainPage);
    QTest::mouseClick(m_page->findChild<QPushButton *>(button), Qt::LeftButton);

    QStringList expected{QStringLiteral("VornTool::HiddenDevicesQuestion")};
    if (goOn)
        expected.append(dialog);
    QCOMPARE(opened, expected);
    QCOMPARE(named.size(), 1);
    QVERIFY(named.first().startsWith(QStringLiteral("VC-CAM1-SN000001")));
    // Each dialog opened, the question included, runs under its own cover.
    QCOMPARE(cover.count(), opened.size());

    // Nothing hidden: nothing asked.
    opened.clear();
    // With the filter cleared no tick is hidden, so the real dialog opens at once.
    setFilter(QString());
    QTest::mouseClick(m_page->findChild<QPushButton *>(button), Qt::LeftButton);
    QCOMPARE(opened, QStringList{dialog});
}

void TestDeviceDisplayPage::filteredRowsFollowDepartures()
{
    loginFilterFixture();
    setFilter(QStringLiteral("vc-cam"), 1);
    QCOMPARE(countText(), QStringLiteral("2 of 3"));
    m_page->onDeviceLogout(makeDevice(1));
    QCOMPARE(shownSerials(), QStringList{QStringLiteral("VC-CAM2-SN000002")});
    QCOMPARE(countText(), QStringLiteral("1 of 2"));
    m_page->onDeviceLogin(makeDevice(4));
    QCOMPARE(countText(), QStringLiteral("2 of 3"));
    // Sorting still orders the whole list, the filter shows it in that order.
    const int addressColumn = model()->columnIndex(DeviceInfoModel::FieldIpv4Address);
    view()->header()->setSortIndicator(addressColumn, Qt::DescendingOrder);
    m_page->onSortTable(addressColumn);
    QCOMPARE(shownSerials(), QStringList({QStringLiteral("VC-CAM4-SN000004"), QStringLiteral("VC-CAM2-SN000002")}));
    // The searched texts moved with their rows.
    setFilter(QStringLiteral("192.168.0.2"));
    QCOMPARE(shownSerials(), QStringList{QStringLiteral("VC-CAM2-SN000002")});
    m_page->selectAllShownRows();
    setFilter(QStringLiteral("cam3"));
    // After all shown rows are ticked, a new filter still shows the matching device, which was
    // hidden at the time.
    QCOMPARE(shownSerials(), QStringList{QStringLiteral("VC-CAM3-SN000003")});
}

// copyField and openWebPage take model rows. With the filter on, device 2 is model row 1 but the
// only row shown.
void TestDeviceDisplayPage::rowMenuActsOnModelRow()
{
    QList<QUrl> opened;
    aptui::Interaction::setUrlHandler([&opened](const QUrl &u) {
        opened.append(u);
        return true;
    });
    loginFilterFixture();
    setFilter(QStringLiteral("cam2"));
    const int row = model()->rowOf(QStringLiteral("VC-CAM2-SN000002"), QStringLiteral("00-1a-2b-00-00-02"));
    QCOMPARE(row, 1);
    m_page->copyField(row, DeviceInfoModel::FieldMac);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("00-1a-2b-00-00-02"));
    m_page->copyField(row, DeviceInfoModel::FieldIpv4Address);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("192.168.0.2"));
    // A double click on the one shown row opens that device's page, not the first model row's.
    const QPoint address = cellCentre(row, DeviceInfoModel::FieldIpv4Address);
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, address);
    QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, address);
    m_page->openWebPage(row);
    // The double click and the direct call each open device 2's page, so the same URL is recorded
    // twice.
    QCOMPARE(opened, QList<QUrl>({QUrl("http://192.168.0.2:80"), QUrl("http://192.168.0.2:80")}));
}

QTEST_MAIN(TestDeviceDisplayPage)
#include "tst_devicedisplaypage.moc"
