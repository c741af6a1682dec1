#include "DeviceDisplayPage.h"
#include "DeviceFixtures.h"
#include "DeviceInfoModel.h"
#include "DevicesInfoSavePage.h"

#include "KoraGUIToolkit/CTableView.h"

#include "ConfigureManager.h"
#include "Interaction.h"
#include "VornDeviceInfoManager.h"
#include "XmlNode.h"

#include <QAbstractItemModelTester>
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

#include <memory>

using VornTool::DeviceDisplayPage;
using VornTool::DeviceInfoModel;

namespace {

QString serialOf(const VornDeviceInfo &info)
{
    return QString::fromLatin1(fieldText(info.serialNumber));
}

QString macOf(const VornDeviceInfo &info)
{
    return QString::fromLatin1(fieldText(info.mac));
}

void writeNaturalColumnFile()
{
    QVector<int> natural = DeviceInfoModel::naturalColumnMap();
    QVERIFY(DeviceInfoModel::writeColumnFile(aptui::appFilePath(QStringLiteral("ColumnConfig.xml")), natural));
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
    void sameMacIsOneDevice();
    void updateRewritesRowAndRegistry();
    void burstKeepsOrder();
    void selection_data();
    void selection();
    void headerCheckBoxTicksEveryRow();
    void departureReannouncesSelection();
    void activationResultRewritesRowAndReannounces();
    void onlySucceededResultRewritesRow_data();
    void onlySucceededResultRewritesRow();
    void sortsAddressesByNumber();
    void checkColumnSortsById();
    void columnMoves_data();
    void columnMoves();
    void doubleClickOpensWebPage_data();
    void doubleClickOpensWebPage();
    void pointerOverAddressColumn();
    void exportRunsDialogUnderCover();
    void unbundFollowsSelection();

private:
    DeviceInfoModel *model() const { return m_page->model(); }
    QTreeView *view() const { return m_page->findChild<QTreeView *>(QStringLiteral("m_tableViewVorn")); }
    QPushButton *button(const char *name) const { return m_page->findChild<QPushButton *>(QLatin1String(name)); }
    QString countText() const
    {
        return m_page->findChild<QLabel *>(QStringLiteral("m_labelDeviceCountValue"))->text();
    }
    void tick(int row, bool on = true)
    {
        model()->fieldItem(row, DeviceInfoModel::FieldCheck)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    QPoint cellCentre(int row, int field) const
    {
        return view()->visualRect(model()->index(row, model()->columnIndex(field))).center();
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
    qRegisterMetaType<ModifyPage>("ModifyPage");
    qRegisterMetaType<QVector<DeviceInfo>>("QVector<DeviceInfo>");
    // Type 0 shows the Unbund button.
    const QString setup = m_setupDir.filePath(QStringLiteral("Setup.xml"));
    QFile file(setup);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<Setup><Translator><Value>0</Value></Translator><VersionType><Value>1</Value></VersionType>"
               "<Type><Value>0</Value></Type></Setup>");
    file.close();
    QVERIFY(apt::ConfigureManager::Instance()->load(setup));
}

void TestDeviceDisplayPage::init()
{
    writeNaturalColumnFile();
    VornDeviceInfoManager::Instance()->clear();
    m_page = std::make_unique<DeviceDisplayPage>();
    m_page->resize(1200, 600);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    m_tester = std::make_unique<QAbstractItemModelTester>(model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_selection = std::make_unique<QSignalSpy>(m_page.get(), &DeviceDisplayPage::signalCurrentSelectionModelChange);
}

void TestDeviceDisplayPage::cleanup()
{
    aptui::Interaction::resetHandlers();
    m_selection.reset();
    m_tester.reset();
    m_page.reset();
    VornDeviceInfoManager::Instance()->clear();
}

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

void TestDeviceDisplayPage::updateRewritesRowAndRegistry()
{
    m_page->onDeviceLogin(makeDevice(1));
    m_page->onDeviceLogin(makeDevice(2));
    tick(1);
    const int announcements = m_selection->count();

    VornDeviceInfo changed = makeDevice(2, QStringLiteral("10.1.2.3"));
    changed.activationState = 1;
    m_page->onDeviceUpdate(changed);

    QCOMPARE(model()->rowCount(), 2);
    QCOMPARE(model()->fieldText(1, DeviceInfoModel::FieldIpv4Address), QStringLiteral("10.1.2.3"));
    QCOMPARE(model()->fieldText(1, DeviceInfoModel::FieldActivate), QStringLiteral("Not activated"));
    VornDeviceInfo stored;
    QVERIFY(VornDeviceInfoManager::Instance()->getDeviceInfo(serialOf(changed), macOf(changed), stored));
    QCOMPARE(QByteArray(fieldText(stored.ipv4Address)), QByteArray("10.1.2.3"));
    QCOMPARE(m_selection->count(), announcements);
    QCOMPARE(countText(), QStringLiteral("2"));
}

void TestDeviceDisplayPage::burstKeepsOrder()
{
    // More records than one pass applies: the rest wait, and changes and departures queued
    // behind a device's arrival still reach it.
    const int burst = DeviceDisplayPage::kEventsPerPass * 3;
    // The model checker walks the whole table on every change; with hundreds of rows that
    // takes seconds and proves nothing more than the smaller tests do.
    m_tester.reset();
    for (int n = 1; n <= burst; ++n)
        m_page->onDeviceLogin(makeDevice(n));
    QVERIFY(m_page->pendingDiscoveryEvents() > 0);
    QVERIFY(model()->rowCount() < burst);

    const int last = burst;
    m_page->onDeviceUpdate(makeDevice(last, QStringLiteral("10.7.7.7")));
    m_page->onDeviceLogout(makeDevice(last - 1));
    m_page->onDeviceLogin(makeDevice(last - 1, QStringLiteral("10.8.8.8")));
    m_page->onDeviceLogout(makeDevice(last - 2));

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
    QTest::mouseClick(button("m_btnRefreshDeviceInfo"), Qt::LeftButton);
    QCOMPARE(m_page->pendingDiscoveryEvents(), 0);
    QCOMPARE(model()->rowCount(), 0);
    QCOMPARE(countText(), QStringLiteral("0"));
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

    QTest::newRow("single activated") << "010" << QList<int>{0} << int(SingleModify) << 1 << true;
    QTest::newRow("single not activated") << "010" << QList<int>{1} << int(SingleActivate) << 1 << true;
    QTest::newRow("batch activated") << "0101" << QList<int>{0, 2} << int(BatchModify) << 2 << true;
    QTest::newRow("batch not activated") << "0101" << QList<int>{1, 3} << int(BatchActivate) << 2 << true;
    QTest::newRow("mixed") << "0101" << QList<int>{0, 1, 3} << int(MixedSelection) << 3 << true;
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
        if (states.at(i) == QLatin1Char('x')) {
            model()->addDevice(info);
            continue;
        }
        info.activationState = quint8(states.at(i).digitValue());
        m_page->onDeviceLogin(info);
    }
    for (int row : ticked)
        tick(row);

    QCOMPARE(m_selection->count(), ticked.size());
    const QList<QVariant> last = m_selection->last();
    QCOMPARE(int(last.at(0).value<ModifyPage>()), page);
    const auto announced = last.at(1).value<QVector<DeviceInfo>>();
    QCOMPARE(announced.size(), devices);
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
    table->SetAllRowsCheckState(model()->columnIndex(DeviceInfoModel::FieldCheck), Qt::Checked);
    QCOMPARE(m_page->checkedRows(), QVector<int>({0, 1, 2}));
    QCOMPARE(int(m_selection->last().at(0).value<ModifyPage>()), int(MixedSelection));
    QCOMPARE(m_selection->last().at(1).value<QVector<DeviceInfo>>().size(), 3);
    QVERIFY(button("m_btnExportDeviceInfo")->isEnabled());

    table->SetAllRowsCheckState(model()->columnIndex(DeviceInfoModel::FieldCheck), Qt::Unchecked);
    QVERIFY(m_selection->last().at(1).value<QVector<DeviceInfo>>().isEmpty());
    QVERIFY(!button("m_btnExportDeviceInfo")->isEnabled());
}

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

    QVERIFY(VornDeviceInfoManager::Instance()->setActivationState(serialOf(fresh), macOf(fresh), 0));
    DeviceInfo result = m_selection->last().at(1).value<QVector<DeviceInfo>>().first();
    result.modifyResult = QStringLiteral("Succeed");
    result.modifyOutcome = DeviceOutcome::Succeeded;
    m_page->onDevicesActiveResult({result});

    QCOMPARE(model()->fieldText(0, DeviceInfoModel::FieldActivate), QStringLiteral("Activated"));
    QCOMPARE(int(m_selection->last().at(0).value<ModifyPage>()), int(SingleModify));
    QCOMPARE(m_page->currentDevice().mac, macOf(fresh));
}

void TestDeviceDisplayPage::onlySucceededResultRewritesRow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("rewritten");
    QTest::newRow("failed") << "Error2024:others" << int(DeviceOutcome::Failed) << false;
    QTest::newRow("succeeded") << "Succeed" << int(DeviceOutcome::Succeeded) << true;
    // The text is in whatever language the flow ran in; only the outcome counts.
    QTest::newRow("succeeded, translated text") << QString::fromUtf8("\u6210\u529f") << int(DeviceOutcome::Succeeded)
                                                << true;
    QTest::newRow("cancelled") << "Cancelled" << int(DeviceOutcome::Cancelled) << false;
    QTest::newRow("text alone") << "Succeed" << int(DeviceOutcome::None) << false;
}

void TestDeviceDisplayPage::onlySucceededResultRewritesRow()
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
    const QPoint at(header->sectionViewportPosition(column) + 10, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);

    QStringList shown;
    for (int row = 0; row < model()->rowCount(); ++row)
        shown.append(model()->fieldText(row, DeviceInfoModel::FieldIpv4Address));
    QStringList ascending = {"9.255.255.255", "10.0.0.2", "10.0.0.10"};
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
    m_page->onHeaderPress(logical);
    header->moveSection(from, to);

    const QString file = aptui::appFilePath(QStringLiteral("ColumnConfig.xml"));
    aptui::XmlNode root;
    QVERIFY(root.load(file));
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
    QPushButton *unbund = button("m_btnUnbundPollex");
    QVERIFY(unbund->isVisible());
    QVERIFY(!unbund->isEnabled());

    VornDeviceInfo inactive = makeDevice(2);
    inactive.activationState = 1;
    m_page->onDeviceLogin(makeDevice(1));
    m_page->onDeviceLogin(inactive);
    tick(0);
    QVERIFY(unbund->isEnabled());
    tick(1);
    QVERIFY(!unbund->isEnabled());
    tick(0, false);
    QVERIFY(!unbund->isEnabled());   // the one ticked device is not activated
    tick(1, false);
    tick(0);

    const int before = m_selection->count();
    QTest::mouseClick(unbund, Qt::LeftButton);
    QCOMPARE(m_selection->count(), before + 1);
    QCOMPARE(m_page->currentDevice().mac, macOf(makeDevice(1)));
}

QTEST_MAIN(TestDeviceDisplayPage)
#include "tst_devicedisplaypage.moc"
