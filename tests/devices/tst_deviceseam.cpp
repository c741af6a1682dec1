// The list, the batch and the flows through the device seam, with a protocol of the tests' own
// beside VORN.

#include "FakeDriver.h"

#include "../devicelist/DeviceFixtures.h"

#include "BatchModifyPlan.h"
#include "BatchRunner.h"
#include "BuiltInDrivers.h"
#include "ConfigureManager.h"
#include "DeviceDisplayPage.h"
#include "DeviceDrivers.h"
#include "DeviceFilterModel.h"
#include "DeviceInfoModel.h"
#include "DeviceModifyPage.h"
#include "DisabledReason.h"
#include "Interaction.h"
#include "SettingsFiles.h"
#include "VornDeviceInfoManager.h"
#include "VornKey.h"

#include <QAbstractItemModelTester>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using VornTool::BatchModifyPlan;
using VornTool::BatchNetParams;
using VornTool::BatchRunner;
using VornTool::DeviceCapability;
using VornTool::DeviceDisplayPage;
using VornTool::DeviceEntry;
using VornTool::DeviceInfoModel;

namespace {

// Runs the device display page with two drivers side by side, the built-in VORN driver and a
// FakeDriver with a protocol of its own, and checks that both feed one model table. It also checks
// that search and the modify panel's buttons follow each row's protocol and capabilities, and that
// a batch network change goes out through each device's own driver. VORN devices enter through
// onDeviceLogin with fixture records, and fake devices through announce, change and depart on the
// fake driver. init builds a fresh driver set, page and model tester around a cleared
// VornDeviceInfoManager, and cleanup takes them down again. The fake driver offers only network
// change, so rows of its protocol leave activation and password recovery disabled.
constexpr VornTool::DeviceCapabilities kFakeCapabilities = DeviceCapability::ChangeNetwork;

// Serial number as Latin-1 text. With macOf it finds a VORN row through rowOf and gives a fake
// entry the same identity as a VORN record.
QString serialOf(const VornDeviceInfo &info)
{
    return QString::fromLatin1(fieldText(info.serialNumber));
}

QString macOf(const VornDeviceInfo &info)
{
    return QString::fromLatin1(fieldText(info.mac));
}


} // namespace

// QTest runs the private slots in order, with init before and cleanup after each test. Each _data
// slot supplies the rows for the slot of the same name.
class TestDeviceSeam : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyProtocolSharesTheTable();
    void searchFindsTheProtocol_data();
    void searchFindsTheProtocol();
    void capabilitiesGateTheFlows_data();
    void capabilitiesGateTheFlows();
    void batchGoesThroughEachDevicesDriver_data();
    void batchGoesThroughEachDevicesDriver();

private:
    // Valid only between init and cleanup, because the model belongs to the page that init
    // creates.
    DeviceInfoModel *model() const { return m_page->model(); }
    QString protocolOfRow(int row) const { return model()->fieldText(row, DeviceInfoModel::FieldProtocol); }
    // Checked rows are what the page hands a connected DeviceModifyPage as its current devices, as
    // capabilitiesGateTheFlows verifies after ticking every row.
    void tick(int row)
    {
        model()->setCheckState(row, Qt::Checked);
    }

    // Owned here while m_drivers holds only its raw pointer, so it must outlive the page that
    // listens to those drivers.
    std::unique_ptr<FakeDriver> m_fake;
    VornTool::DeviceDrivers m_drivers;
    std::unique_ptr<DeviceDisplayPage> m_page;
    // Watches the page's model and fails the running test on any breach of the item-model
    // contract, so it must go before the page does.
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

// Points any discovery at loopback and registers the types carried by signals. It also writes the
// natural column map to the user's column settings file, so the columns don't depend on a file
// already there.
void TestDeviceSeam::initTestCase()
{
    // Nothing here starts discovery; should anything try, it stays on loopback.
    qputenv("VORN_DISCOVERY_TARGETS", "127.0.0.1:9");
    // Registered by name so that queued connections and signal spies can carry these types between
    // objects.
    qRegisterMetaType<ModifyPage>("ModifyPage");
    qRegisterMetaType<QVector<DeviceInfo>>("QVector<DeviceInfo>");
    QVERIFY(DeviceInfoModel::writeColumnFile(aptui::userSettingsPath(QStringLiteral("ColumnConfig.xml")),
                                             DeviceInfoModel::naturalColumnMap()));
}

void TestDeviceSeam::init()
{
    // The manager is shared by all tests; clearing it makes the VORN counts checked later start
    // from zero.
    VornDeviceInfoManager::Instance()->clear();
    m_fake = std::make_unique<FakeDriver>(kFakeCapabilities);
    // A fresh set holds the built-in VORN driver first, then the fake, and is the set that both
    // the page and the batch plan use.
    m_drivers = VornTool::DeviceDrivers();
    m_drivers.add(VornTool::builtInDrivers().driverFor(vornProtocol()));
    m_drivers.add(m_fake.get());
    m_page = std::make_unique<DeviceDisplayPage>();
    m_page->setPassBudgetMs(10000);
    m_page->listenTo(m_drivers);
    // Created after listenTo, so the tester sees the model as the page left it and then checks
    // every change the tests cause.
    m_tester = std::make_unique<QAbstractItemModelTester>(model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
}

// Teardown runs tester, page, fake: the tester observes the page's model, and the page listens to
// drivers that point at the fake.
void TestDeviceSeam::cleanup()
{
    aptui::Interaction::resetHandlers();
    m_tester.reset();
    m_page.reset();
    m_fake.reset();
    VornDeviceInfoManager::Instance()->clear();
}

// Takes one fake device through announce, a second announce, change and depart beside a VORN
// record with the same serial and MAC. It then refreshes everything.
void TestDeviceSeam::everyProtocolSharesTheTable()
{
    // The same serial number and MAC under two protocols are two devices.
    const VornDeviceInfo vorn = makeDevice(1);
    m_page->onDeviceLogin(vorn);
    DeviceEntry fake = m_fake->entry(1, serialOf(vorn), macOf(vorn), DeviceEntry::Activation::Activated);
    m_fake->announce(fake);
    // QTRY_COMPARE keeps processing events for up to five seconds, so the fake's row may arrive
    // through a queued delivery.
    QTRY_COMPARE(model()->rowCount(), 2);
    const int vornRow = model()->rowOf(serialOf(vorn), macOf(vorn));
    // The VORN row is found by serial and MAC, the fake one by its driver key; two distinct
    // non-negative rows prove the protocols keep them apart.
    const int fakeRow = model()->rowOfKey(fake.key);
    QVERIFY(vornRow >= 0 && fakeRow >= 0 && vornRow != fakeRow);
    QCOMPARE(protocolOfRow(vornRow), QStringLiteral("VORN"));
    QCOMPARE(protocolOfRow(fakeRow), QStringLiteral("FAKE"));
    // The address FakeDriver::entry gave index 1, taken as it stands into the shared table.
    QCOMPARE(model()->fieldText(fakeRow, DeviceInfoModel::FieldIpv4Address), QStringLiteral("10.0.0.1"));
    QCOMPARE(model()->capabilities(fakeRow), kFakeCapabilities);
    // Each driver keeps books of its own devices only.
    QCOMPARE(m_fake->booksSize(), 1);
    // The VORN manager holds only the VORN record, while the fake's book holds only the fake
    // entry.
    QCOMPARE(VornDeviceInfoManager::Instance()->count(), 1);

    // A second arrival of a listed device is news about it, not another row.
    fake.setText(VornTool::DeviceField::Ipv4Address, QStringLiteral("10.0.0.77"));
    m_fake->announce(fake);
    QTRY_COMPARE(model()->fieldText(model()->rowOfKey(fake.key), DeviceInfoModel::FieldIpv4Address),
                 QStringLiteral("10.0.0.77"));
    QCOMPARE(model()->rowCount(), 2);

    fake.setText(VornTool::DeviceField::Ipv4Address, QStringLiteral("10.0.0.99"));
    // A change updates the fake row in place; the VORN row keeps the address from its own record.
    m_fake->change(fake);
    QTRY_COMPARE(model()->fieldText(model()->rowOfKey(fake.key), DeviceInfoModel::FieldIpv4Address),
                 QStringLiteral("10.0.0.99"));
    QCOMPARE(model()->fieldText(model()->rowOf(serialOf(vorn), macOf(vorn)), DeviceInfoModel::FieldIpv4Address),
             QString::fromLatin1(fieldText(vorn.ipv4Address)));

    // Departure removes only the fake's row and empties its book, leaving the VORN record and its
    // count of one.
    m_fake->depart(fake);
    QTRY_COMPARE(model()->rowCount(), 1);
    QCOMPARE(protocolOfRow(0), QStringLiteral("VORN"));
    QCOMPARE(m_fake->booksSize(), 0);
    QCOMPARE(VornDeviceInfoManager::Instance()->count(), 1);

    // Refresh: every driver forgets and searches anew.
    m_page->onManualUpdate();
    // Checked without waiting: the manual update empties the table and both books at once and
    // counts one refresh on the fake.
    QCOMPARE(model()->rowCount(), 0);
    QCOMPARE(m_fake->refreshes, 1);
    QCOMPARE(VornDeviceInfoManager::Instance()->count(), 0);
}

void TestDeviceSeam::searchFindsTheProtocol_data()
{
    // An empty search shows both rows in model order, VORN first since it logged in first.
    // Matching ignores case, so "fAkE" finds FAKE.
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("protocols");
    QTest::newRow("everything") << QString() << QStringList{QStringLiteral("VORN"), QStringLiteral("FAKE")};
    QTest::newRow("fake, any case") << QStringLiteral("fAkE") << QStringList{QStringLiteral("FAKE")};
    QTest::newRow("vorn") << QStringLiteral("vorn") << QStringList{QStringLiteral("VORN")};
}

void TestDeviceSeam::searchFindsTheProtocol()
{
    QFETCH(QString, search);
    QFETCH(QStringList, protocols);
    m_page->onDeviceLogin(makeDevice(1));
    m_fake->announce(m_fake->entry(2, QStringLiteral("FK-2"), QStringLiteral("02-00-00-00-00-02"),
                                   DeviceEntry::Activation::Activated));
    QTRY_COMPARE(model()->rowCount(), 2);
    VornTool::DeviceFilterModel *filter = m_page->filterModel();
    filter->setSearchText(search);
    QStringList shown;
    for (int row = 0; row < filter->rowCount(); ++row)
        shown.append(protocolOfRow(filter->mapToSource(filter->index(row, 0)).row()));
    QCOMPARE(shown, protocols);
}

void TestDeviceSeam::capabilitiesGateTheFlows_data()
{
    // Which devices are present, whether they are activated, which button is looked at by object
    // name, and whether it should be enabled.
    QTest::addColumn<bool>("vorn");
    QTest::addColumn<bool>("fake");
    QTest::addColumn<bool>("activated");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("VORN device: activation offered") << true << false << false << "m_btnActive" << true;
    QTest::newRow("device that cannot be activated") << false << true << false << "m_btnActive" << false;
    // A VORN and a fake device checked together: activation is off for the pair because one of
    // them cannot be activated.
    QTest::newRow("batch with one that cannot be activated") << true << true << false << "m_btnActive" << false;
    QTest::newRow("network change offered") << false << true << true << "m_btnModify" << true;
    QTest::newRow("password recovery not offered") << false << true << true << "m_btnLostPassword" << false;
    QTest::newRow("VORN device: recovery offered") << true << false << true << "m_btnLostPassword" << true;
}

void TestDeviceSeam::capabilitiesGateTheFlows()
{
    QFETCH(bool, vorn);
    QFETCH(bool, fake);
    QFETCH(bool, activated);
    QFETCH(QString, button);
    QFETCH(bool, enabled);

    VornTool::DeviceModifyPage panel;
    connect(m_page.get(), &DeviceDisplayPage::signalCurrentSelectionModelChange, &panel,
            &VornTool::DeviceModifyPage::onCurrentSelectionChange);
    if (vorn) {
        VornDeviceInfo record = makeDevice(1);
        // The fixture record marks an activated device with 0 and one not activated with 1,
        // matching the fake entry's Activated or NotActivated.
        record.activationState = activated ? 0 : 1;
        m_page->onDeviceLogin(record);
    }
    if (fake) {
        m_fake->announce(m_fake->entry(2, QStringLiteral("FK-2"), QStringLiteral("02-00-00-00-00-02"),
                                       activated ? DeviceEntry::Activation::Activated
                                                 : DeviceEntry::Activation::NotActivated));
    }
    // One row per device asked for: the two-device rows expect 2, the others 1.
    QTRY_COMPARE(model()->rowCount(), int(vorn) + int(fake));
    for (int row = 0; row < model()->rowCount(); ++row)
        tick(row);
    // Ticking every row must put every device into the panel's current selection through the
    // connected signal.
    QCOMPARE(panel.currentDevices().size(), model()->rowCount());

    const auto *target = panel.findChild<QPushButton *>(button);
    QVERIFY(target);
    QCOMPARE(target->isEnabled(), enabled);
    // A disabled button carries its reason as its tooltip, and an enabled one carries no reason.
    const QString reason = aptui::disabledReason(target);
    if (enabled) {
        QVERIFY2(reason.isEmpty(), qPrintable(reason));
    } else {
        // The reason names the protocol that lacks the flow, and only that one.
        QVERIFY2(reason.contains(QStringLiteral("FAKE")), qPrintable(reason));
        QVERIFY2(!reason.contains(QStringLiteral("VORN")), qPrintable(reason));
        QCOMPARE(target->toolTip(), reason);
    }
}

void TestDeviceSeam::batchGoesThroughEachDevicesDriver_data()
{
    // Each list is indexed by device position: device i has protocol i, expects outcome i and is
    // sent address i, or nothing when that is empty.
    QTest::addColumn<QStringList>("protocols"); // of the batch's devices, in order
    QTest::addColumn<QVector<int>>("refused");  // devices the fake driver refuses
    QTest::addColumn<QVector<int>>("unknown");  // devices its driver does not know
    QTest::addColumn<QVector<DeviceOutcome>>("outcomes");
    QTest::addColumn<QStringList>("sentAddresses"); // by device; empty: nothing sent

    const QString fake = QStringLiteral("FAKE");
    QTest::newRow("every device changed") << QStringList{fake, fake} << QVector<int>() << QVector<int>()
                                          << QVector<DeviceOutcome>{DeviceOutcome::Succeeded, DeviceOutcome::Succeeded}
                                          << QStringList{QStringLiteral("10.9.0.10"), QStringLiteral("10.9.0.11")};
    QTest::newRow("one refuses") << QStringList{fake, fake} << QVector<int>{1} << QVector<int>()
                                 << QVector<DeviceOutcome>{DeviceOutcome::Succeeded, DeviceOutcome::Failed}
                                 << QStringList{QStringLiteral("10.9.0.10"), QStringLiteral("10.9.0.11")};
    // Device 0 is never admitted, so the fake fails it without a call, while device 1 still gets
    // the second address.
    QTest::newRow("one its driver no longer knows")
            << QStringList{fake, fake} << QVector<int>() << QVector<int>{0}
            << QVector<DeviceOutcome>{DeviceOutcome::Failed, DeviceOutcome::Succeeded}
            << QStringList{QString(), QStringLiteral("10.9.0.11")};
    // No driver in the set serves the NONE protocol, so that device fails before anything is sent.
    QTest::newRow("a protocol without a driver")
            << QStringList{QStringLiteral("NONE"), fake} << QVector<int>() << QVector<int>()
            << QVector<DeviceOutcome>{DeviceOutcome::Failed, DeviceOutcome::Succeeded}
            << QStringList{QString(), QStringLiteral("10.9.0.11")};
}

void TestDeviceSeam::batchGoesThroughEachDevicesDriver()
{
    QFETCH(QStringList, protocols);
    QFETCH(QVector<int>, refused);
    QFETCH(QVector<int>, unknown);
    QFETCH(QVector<DeviceOutcome>, outcomes);
    QFETCH(QStringList, sentAddresses);

    QVector<DeviceInfo> devices;
    for (int i = 0; i < protocols.size(); ++i) {
        // Device i gets index i + 1, serial FK-n and a MAC ending in 0n; a single digit keeps the
        // MAC well formed for up to nine devices.
        const DeviceEntry entry = m_fake->entry(i + 1, QStringLiteral("FK-%1").arg(i + 1),
                                                QStringLiteral("02-00-00-00-00-0%1").arg(i + 1),
                                                DeviceEntry::Activation::Activated);
        if (!unknown.contains(i))
            QVERIFY(m_fake->admit(entry));
        if (refused.contains(i))
            m_fake->refused.insert(entry.key);
        DeviceInfo device = summaryOf(entry);
        // The plan routes by this field, so overwriting it after summaryOf sends a device to
        // another driver, or to none.
        device.protocol = protocols.at(i);
        devices.append(device);
    }

    BatchModifyPlan plan(devices, BatchNetParams{true, QStringLiteral("10.9.0.10"), QStringLiteral("255.255.0.0"),
                                                 QStringLiteral("10.9.0.1"), 0, 0});
    // The start address, mask and gateway must pass the plan's address check before it is built
    // against the drivers.
    QVERIFY(plan.addressPlanProblem().isEmpty());
    plan.build(m_drivers);
    QCOMPARE(plan.gatewayProblem(), QString());
    BatchRunner runner;
    QSignalSpy finished(&runner, &BatchRunner::finished);
    runner.start(plan.jobs(m_drivers, QStringLiteral("Secret2026")));
    // The runner signals finished once all jobs are done; the spy waits up to five seconds for it.
    QVERIFY(finished.wait());
    // Writes each job's outcome back into the plan's devices, and with it a new address where the
    // change succeeded.
    plan.applyResults(runner.results());

    QHash<QString, VornTool::NetworkSettings> sent;
    for (const FakeDriver::Call &call : m_fake->calls()) {
        // Each device is called at most once, and every call carries the batch's password.
        QVERIFY(!sent.contains(call.key));
        QCOMPARE(call.password, QStringLiteral("Secret2026"));
        sent.insert(call.key, call.change);
    }
    const QVector<DeviceInfo> results = plan.devices();
    for (int i = 0; i < devices.size(); ++i) {
        const QString key = devices.at(i).key;
        QCOMPARE(results.at(i).modifyOutcome, outcomes.at(i));
        // Nothing was sent for a device whose expected address is empty.
        if (sentAddresses.at(i).isEmpty()) {
            QVERIFY(!sent.contains(key));
            continue;
        }
        QVERIFY(sent.contains(key));
        QCOMPARE(sent.value(key).ipv4Address, sentAddresses.at(i));
        QCOMPARE(sent.value(key).ipv4Mask, QStringLiteral("255.255.0.0"));
        QCOMPARE(sent.value(key).ipv4Gateway, QStringLiteral("10.9.0.1"));
        QCOMPARE(sent.value(key).dhcp, false);
        // Ports the form leaves alone stay the device's own.
        QCOMPARE(sent.value(key).port, quint16(80));
        // A changed device's summary shows its new address.
        QCOMPARE(results.at(i).ipv4Address,
                 outcomes.at(i) == DeviceOutcome::Succeeded ? sentAddresses.at(i) : devices.at(i).ipv4Address);
    }
}

// QTEST_MAIN gives this test a QApplication, which the page and the button lookups need.
QTEST_MAIN(TestDeviceSeam)
#include "tst_deviceseam.moc"
