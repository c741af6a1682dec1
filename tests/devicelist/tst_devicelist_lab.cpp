#include "DeviceDisplayPage.h"
#include "DeviceInfoModel.h"

#include "DeviceGenerator.h"
#include "Lab.h"
#include "VornDeviceInfoManager.h"
#include "VornHandler.h"
#include "SettingsFiles.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using VornTool::DeviceDisplayPage;
using VornTool::DeviceInfoModel;

// The list page against 200 simulated devices on loopback, through the real discovery library.
class TestDeviceListLab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void listsEveryDevice();
    void changedDeviceIsRewrittenInPlace();
    void stoppedDeviceDisappears();
    void refreshEmptiesAndRefills();

private:
    DeviceInfoModel *model() const { return m_page->model(); }
    QString countText() const
    {
        return m_page->findChild<QLabel *>(QStringLiteral("m_labelDeviceCountValue"))->text();
    }
    int rowOf(const vornlab::VirtualDevice &device) const
    {
        return model()->rowOf(QString::fromLatin1(device.serialNumber), QString::fromLatin1(device.mac));
    }

    std::unique_ptr<vornlab::Lab> m_lab;
    std::unique_ptr<DeviceDisplayPage> m_page;
    QVector<vornlab::VirtualDevice> m_devices;
};

void TestDeviceListLab::initTestCase()
{
    qRegisterMetaType<VornDeviceInfo>("VornDeviceInfo");
    QVERIFY(DeviceInfoModel::writeColumnFile(aptui::userSettingsPath(QStringLiteral("ColumnConfig.xml")),
                                             DeviceInfoModel::naturalColumnMap()));
    m_devices = vornlab::generateDevices(200, 20261212);
    m_lab = std::make_unique<vornlab::Lab>();
    QString error;
    QVERIFY2(m_lab->start(m_devices, 0, &error), qPrintable(error));
    qputenv("VORN_DISCOVERY_TARGETS", QByteArray("127.0.0.1:") + QByteArray::number(m_lab->port()));

    m_page = std::make_unique<DeviceDisplayPage>();
    m_page->resize(1200, 700);
    m_page->show();
    VORN::VornHandler *handler = Singleton::CSingleton<VORN::VornHandler>::Instance();
    // As the main window wires it: straight from the library's thread into the page's inbox.
    m_page->listenTo(handler);
    QVERIFY(handler->start());
    QVERIFY(handler->sendInquiry());
}

void TestDeviceListLab::cleanupTestCase()
{
    m_page.reset();
    m_lab.reset();
}

void TestDeviceListLab::listsEveryDevice()
{
    QTRY_COMPARE_WITH_TIMEOUT(model()->rowCount(), 200, 30000);
    QCOMPARE(countText(), QStringLiteral("200"));
    QCOMPARE(VornDeviceInfoManager::Instance()->count(), 200);
    for (const vornlab::VirtualDevice &device : std::as_const(m_devices)) {
        const int row = rowOf(device);
        QVERIFY(row >= 0);
        QCOMPARE(model()->fieldText(row, DeviceInfoModel::FieldIpv4Address), QString::fromLatin1(device.ipv4Address));
        QCOMPARE(model()->fieldText(row, DeviceInfoModel::FieldActivate),
                 device.activated() ? QStringLiteral("Activated") : QStringLiteral("Not activated"));
    }
}

void TestDeviceListLab::changedDeviceIsRewrittenInPlace()
{
    const vornlab::VirtualDevice &target = m_devices.at(17);
    const int row = rowOf(target);
    QVERIFY(row >= 0);
    const QString id = model()->fieldText(row, DeviceInfoModel::FieldId);
    QVERIFY(m_lab->changeDevice(target.serialNumber, [](vornlab::VirtualDevice &d) {
        d.ipv4Address = "127.0.99.17";
        d.httpPort = 0;
    }));
    QTRY_COMPARE_WITH_TIMEOUT(model()->fieldText(row, DeviceInfoModel::FieldIpv4Address),
                              QStringLiteral("127.0.99.17"), 10000);
    QCOMPARE(model()->fieldText(row, DeviceInfoModel::FieldHttpPort), QStringLiteral("N/A"));
    QCOMPARE(model()->fieldText(row, DeviceInfoModel::FieldId), id);
    QCOMPARE(model()->rowCount(), 200);
    QCOMPARE(countText(), QStringLiteral("200"));
}

void TestDeviceListLab::stoppedDeviceDisappears()
{
    const vornlab::VirtualDevice &target = m_devices.at(42);
    QVERIFY(rowOf(target) >= 0);
    QVERIFY(m_lab->removeDevice(target.serialNumber));
    QTRY_COMPARE_WITH_TIMEOUT(model()->rowCount(), 199, 10000);
    QCOMPARE(countText(), QStringLiteral("199"));
    QCOMPARE(rowOf(target), -1);
    QCOMPARE(VornDeviceInfoManager::Instance()->indexOf(QString::fromLatin1(target.serialNumber),
                                                        QString::fromLatin1(target.mac)),
             -1);
    for (int row = 0; row < model()->rowCount(); ++row)
        QCOMPARE(model()->fieldText(row, DeviceInfoModel::FieldId), DeviceInfoModel::idText(row));
}

void TestDeviceListLab::refreshEmptiesAndRefills()
{
    auto *refresh = m_page->findChild<QPushButton *>(QStringLiteral("m_btnRefreshDeviceInfo"));
    QTest::mouseClick(refresh, Qt::LeftButton);
    QCOMPARE(model()->rowCount(), 0);
    QCOMPARE(countText(), QStringLiteral("0"));
    QCOMPARE(VornDeviceInfoManager::Instance()->count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(model()->rowCount(), 199, 30000);
    QCOMPARE(countText(), QStringLiteral("199"));
    const int row = rowOf(m_devices.at(17));
    QVERIFY(row >= 0);
    QCOMPARE(model()->fieldText(row, DeviceInfoModel::FieldIpv4Address), QStringLiteral("127.0.99.17"));
}

QTEST_MAIN(TestDeviceListLab)
#include "tst_devicelist_lab.moc"
