// The list page with the ONVIF driver beside the VORN one, against the lab's devices on loopback:
// ONVIF devices are listed with what WS-Discovery tells, Bye and Hello take rows away and back,
// and devices that speak both protocols are a row of each.

#include "BuiltInDrivers.h"
#include "DeviceDisplayPage.h"
#include "DeviceDriver.h"
#include "DeviceDrivers.h"
#include "DeviceFilterModel.h"
#include "DeviceInfoModel.h"
#include "OnvifEntry.h"
#include "SettingsFiles.h"
#include "ToolTargets.h"
#include "VornDeviceInfoManager.h"
#include "VornKey.h"

#include "DeviceGenerator.h"
#include "Lab.h"
#include "OnvifDeviceService.h"
#include "OnvifFace.h"

#include <QLineEdit>
#include <QTest>

#include <memory>

using VornTool::DeviceDisplayPage;
using VornTool::DeviceInfoModel;

namespace {

// Four ONVIF-only devices, four that speak both, three that speak VORN only; one has a location.
QVector<vornlab::VirtualDevice> mixedDevices()
{
    // The location is set on the first generated device, which the search and Bye tests both use.
    QVector<vornlab::VirtualDevice> devices = vornlab::generateOnvifDevices(8, 20261213);
    devices.first().onvif.location = "Gate 2";
    // These devices are appended after the generated ONVIF ones, so indices 0 and 2, used by the
    // tests, stay among the ONVIF devices.
    devices += vornlab::generateDevices(3, 77);
    return devices;
}

} // namespace

// Every slot shares one lab, ONVIF face and page, set up once in initTestCase. Each test first
// waits until all ONVIF rows are listed, so none relies on what an earlier test left, and the test
// that takes a row away puts it back.
class TestOnvifDriverLab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void listsBothKinds();
    void onvifRowShowsWhatDiscoveryTells();
    void searchFindsTheNameAndLocation();
    void byeRemovesTheRowAndHelloBringsItBack();
    void refreshFindsTheDevicesAgain();

private:
    DeviceInfoModel *model() const { return m_page->model(); }
    // ONVIF rows are keyed by the device's endpoint reference, not by serial and MAC as VORN rows
    // are; -1 means there is no such row.
    int onvifRowOf(const vornlab::VirtualDevice &device) const
    {
        return model()->rowOfKey(VornTool::onvifKey(vornlab::onvifEndpointReference(device)));
    }
    // Counts rows by the text of their protocol column, each match adding its bool as 1.
    int rowsOf(const QString &protocol) const
    {
        int rows = 0;
        for (int row = 0; row < model()->rowCount(); ++row)
            rows += model()->fieldText(row, DeviceInfoModel::FieldProtocol) == protocol;
        return rows;
    }

    std::unique_ptr<vornlab::Lab> m_lab;
    std::unique_ptr<vornlab::OnvifFace> m_face;
    std::unique_ptr<DeviceDisplayPage> m_page;
    QVector<vornlab::VirtualDevice> m_devices;
    // The expected row counts, taken from the devices themselves in initTestCase.
    int m_onvifCount = 0;
    int m_vornCount = 0;
};

void TestOnvifDriverLab::initTestCase()
{
    // Written before the page exists, so the page is built from the natural column map.
    QVERIFY(DeviceInfoModel::writeColumnFile(aptui::userSettingsPath(QStringLiteral("ColumnConfig.xml")),
                                             DeviceInfoModel::naturalColumnMap()));
    m_devices = mixedDevices();
    for (const vornlab::VirtualDevice &device : std::as_const(m_devices)) {
        // A device that speaks both protocols adds one to each count.
        m_onvifCount += device.onvif.enabled;
        m_vornCount += device.speaksVorn;
    }
    QCOMPARE(m_onvifCount, 8);
    // If the three appended devices speak VORN only, 4 to 10 means between one and seven of the
    // eight ONVIF devices also speak VORN. So there is at least one dual device and at least one
    // ONVIF-only device; five dual devices would give 8.
    QVERIFY(m_vornCount > 3 && m_vornCount < 11);

    m_lab = std::make_unique<vornlab::Lab>();
    m_face = std::make_unique<vornlab::OnvifFace>(*m_lab);
    QString error;
    // Port 0 leaves the choice to the lab, and the ports in use are read back afterwards for
    // pointToolAt.
    QVERIFY2(m_lab->start(m_devices, 0, &error), qPrintable(error));
    QVERIFY2(m_face->start(0, &error), qPrintable(error));
    vornlab::pointToolAt(m_lab->port(), m_face->port());

    m_page = std::make_unique<DeviceDisplayPage>();
    m_page->setPassBudgetMs(10000);
    // As the main window starts it: every built-in protocol into the one table.
    VornTool::DeviceDrivers &drivers = VornTool::builtInDrivers();
    // The page listens before any driver starts discovering, so no report from the first search
    // arrives unheard.
    m_page->listenTo(drivers);
    for (VornTool::DeviceDriver *driver : drivers.all())
        QVERIFY2(driver->startDiscovery(), qPrintable(driver->protocol()));
}

void TestOnvifDriverLab::cleanupTestCase()
{
    // Discovery stops first, then the page, face and lab go in the reverse of the order they were
    // made.
    for (VornTool::DeviceDriver *driver : VornTool::builtInDrivers().all())
        driver->stopDiscovery();
    m_page.reset();
    m_face.reset();
    m_lab.reset();
}

void TestOnvifDriverLab::listsBothKinds()
{
    // Each dual device is one row per protocol, so the total is the sum: with five dual devices it
    // is 8 + 8 = 16.
    QTRY_COMPARE_WITH_TIMEOUT(model()->rowCount(), m_onvifCount + m_vornCount, 20000);
    QCOMPARE(rowsOf(QStringLiteral("ONVIF")), m_onvifCount);
    QCOMPARE(rowsOf(vornProtocol()), m_vornCount);
    // A device that speaks both is a row of each protocol.
    for (const vornlab::VirtualDevice &device : std::as_const(m_devices)) {
        // VORN rows are found by serial number and MAC; each device must have a row of a protocol
        // exactly when it speaks that protocol.
        const int vornRow = model()->rowOf(QString::fromLatin1(device.serialNumber), QString::fromLatin1(device.mac));
        QCOMPARE(vornRow >= 0, device.speaksVorn);
        QCOMPARE(onvifRowOf(device) >= 0, device.onvif.enabled);
    }
}

void TestOnvifDriverLab::onvifRowShowsWhatDiscoveryTells()
{
    QTRY_COMPARE_WITH_TIMEOUT(rowsOf(QStringLiteral("ONVIF")), m_onvifCount, 20000);
    for (const vornlab::VirtualDevice &listed : std::as_const(m_devices)) {
        if (!listed.onvif.enabled)
            continue;
        // The face may have moved the device's service to a free port.
        const vornlab::VirtualDevice device = *m_lab->device(listed.serialNumber);
        const int row = onvifRowOf(device);
        QVERIFY(row >= 0);
        QCOMPARE(model()->fieldText(row, DeviceInfoModel::FieldProtocol), QStringLiteral("ONVIF"));
        QCOMPARE(model()->fieldText(row, DeviceInfoModel::FieldIpv4Address), QString::fromLatin1(device.ipv4Address));
        QCOMPARE(model()->fieldText(row, DeviceInfoModel::FieldDeviceType), QString::fromLatin1(device.deviceDescription));
        QCOMPARE(model()->fieldText(row, DeviceInfoModel::FieldHttpPort), QString::number(device.httpPort));
        QCOMPARE(model()->fieldText(row, DeviceInfoModel::FieldName), QString::fromUtf8(device.onvif.name));
        QCOMPARE(model()->fieldText(row, DeviceInfoModel::FieldLocation), QString::fromUtf8(device.onvif.location));
        QCOMPARE(model()->fieldText(row, DeviceInfoModel::FieldServiceAddress), vornlab::onvifServiceAddress(device));
        // Discovery tells nothing of these: no VORN value may leak into them.
        QCOMPARE(model()->fieldText(row, DeviceInfoModel::FieldSerialNumber), QString());
        QCOMPARE(model()->fieldText(row, DeviceInfoModel::FieldMac), QString());
        QCOMPARE(model()->fieldText(row, DeviceInfoModel::FieldActivate), QStringLiteral("N/A"));
        // What the driver keeps of the device: the name, location and service address too.
        VornTool::DeviceEntry entry;
        // The driver's own record, looked up by the same key as the row and unpacked back into
        // what discovery reported.
        QVERIFY(VornTool::builtInDrivers().driverFor(QStringLiteral("ONVIF"))->details(
            VornTool::onvifKey(vornlab::onvifEndpointReference(device)), entry));
        onvif::DiscoveredDevice seen;
        QVERIFY(VornTool::onvifDevice(entry, seen));
        QCOMPARE(seen.name, QString::fromUtf8(device.onvif.name));
        QCOMPARE(seen.location, QString::fromUtf8(device.onvif.location));
        QCOMPARE(VornTool::onvifServiceAddress(seen.xaddrs).url, vornlab::onvifServiceAddress(device));
        // Until its details are read, the device also offers to read them.
        QCOMPARE(entry.capabilities, VornTool::kOnvifCapabilities | VornTool::DeviceCapability::ReadDetails);
    }
}

void TestOnvifDriverLab::searchFindsTheNameAndLocation()
{
    QTRY_COMPARE_WITH_TIMEOUT(rowsOf(QStringLiteral("ONVIF")), m_onvifCount, 20000);
    // The search box is found by its object name; applyFilter runs after each text so the filter
    // model reflects it before counting.
    auto *search = m_page->findChild<QLineEdit *>(QStringLiteral("m_editDeviceSearch"));
    // The first device's location and the third device's name must each match exactly one row.
    for (const QByteArray &text : {m_devices.first().onvif.location, m_devices.at(2).onvif.name}) {
        search->setText(QString::fromUtf8(text));
        m_page->applyFilter();
        QCOMPARE(m_page->filterModel()->rowCount(), 1);
    }
    // The search is cleared so the page is left unfiltered.
    search->clear();
    m_page->applyFilter();
}

void TestOnvifDriverLab::byeRemovesTheRowAndHelloBringsItBack()
{
    QTRY_COMPARE_WITH_TIMEOUT(rowsOf(QStringLiteral("ONVIF")), m_onvifCount, 20000);
    // A reference to the generated copy, whose endpoint reference gives the row key both before
    // and after.
    const vornlab::VirtualDevice &device = m_devices.first();
    QVERIFY(onvifRowOf(device) >= 0);

    // The device sends Bye and goes offline; its row must go and the ONVIF count drop by exactly
    // one.
    QVERIFY(m_face->bye(device.serialNumber));
    QVERIFY(m_lab->setOnline(device.serialNumber, false));
    // QTRY_COMPARE uses Qt's default five-second timeout.
    QTRY_COMPARE(onvifRowOf(device), -1);
    QCOMPARE(rowsOf(QStringLiteral("ONVIF")), m_onvifCount - 1);

    // The device comes back online first, then sends Hello; its row must return with the same IPv4
    // address as before.
    QVERIFY(m_lab->setOnline(device.serialNumber, true));
    QVERIFY(m_face->hello(device.serialNumber));
    QTRY_VERIFY(onvifRowOf(device) >= 0);
    QCOMPARE(rowsOf(QStringLiteral("ONVIF")), m_onvifCount);
    QCOMPARE(model()->fieldText(onvifRowOf(device), DeviceInfoModel::FieldIpv4Address),
             QString::fromLatin1(device.ipv4Address));
}

void TestOnvifDriverLab::refreshFindsTheDevicesAgain()
{
    QTRY_COMPARE_WITH_TIMEOUT(rowsOf(QStringLiteral("ONVIF")), m_onvifCount, 20000);
    // Starts a new search by hand; the row count must again reach every device of both protocols.
    m_page->onManualUpdate();
    // Every ONVIF device answers the new search, though the old client had reported each already.
    QTRY_COMPARE_WITH_TIMEOUT(rowsOf(QStringLiteral("ONVIF")), m_onvifCount, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(model()->rowCount(), m_onvifCount + m_vornCount, 20000);
}

QTEST_MAIN(TestOnvifDriverLab)
#include "tst_onvifdriver_lab.moc"
