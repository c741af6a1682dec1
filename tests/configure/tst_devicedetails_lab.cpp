// Reading ONVIF devices' details from the right-hand page, against the lab's devices on loopback:
// the login asked once per selection (not for devices with a remembered one), the rows filled
// through the driver, and each device's failure told in a sentence beside the button.

#include "BuiltInDrivers.h"
#include "DeviceDetailsPanel.h"
#include "DeviceDisplayPage.h"
#include "DeviceDrivers.h"
#include "DeviceInfoModel.h"
#include "DeviceLoginDialog.h"
#include "DeviceModifyPage.h"
#include "ModifyLabFixture.h"
#include "MultiStateLineEdit.h"
#include "OnvifDriver.h"
#include "OnvifEntry.h"
#include "SettingsFiles.h"
#include "ToolTargets.h"

#include "DeviceGenerator.h"
#include "Lab.h"
#include "OnvifDeviceService.h"
#include "OnvifFace.h"

#include <Interaction.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using VornTool::DeviceCredentials;
using VornTool::DeviceInfoModel;
using VornTool::DeviceLogin;
using vornlab::VirtualDevice;

namespace {

using Change = std::function<void(VirtualDevice &)>;

// The password the lab's generated devices accept, used as the right login and as the correct
// remembered one.
const QString kPassword = QString::fromLatin1(vornlab::kGeneratedPassword);
// Nine readsOneDevice rows take one device each and asksOnceForTheDevicesWithoutALogin takes
// three, so all 12 are used; the slots run in declaration order, so the rows come first.
constexpr int kDevices = 12;

// What the operator was asked, and how the test answered.
struct LoginAnswer
{
    QString password; // typed; the user name stays "admin"
    bool remember = false;
    // Counts the login dialogs shown during one test function, since init resets the whole struct.
    int asked = 0;
    QString devicesLine; // of the last dialog
};

} // namespace

// Needed so QTest data columns and QFETCH can carry these two types.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(onvif::Error)

class TestDeviceDetailsLab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void readsOneDevice_data();
    void readsOneDevice();
    void asksOnceForTheDevicesWithoutALogin();

private:
    DeviceInfoModel *model() const { return m_list->model(); }
    QString keyOf(const VirtualDevice &device) const
    {
        return VornTool::onvifKey(vornlab::onvifEndpointReference(device));
    }
    // Looks the row up by key each time; it is negative while the device is not listed, which
    // initTestCase waits out.
    int rowOf(const VirtualDevice &device) const { return model()->rowOfKey(keyOf(device)); }
    void select(const QVector<VirtualDevice> &devices);
    // Clicks Read Details and waits until the reading is over.
    void readSelected();
    void answerLogins();
    QStringList failures() const;

    std::unique_ptr<vornlab::Lab> m_lab;
    std::unique_ptr<vornlab::OnvifFace> m_face;
    std::unique_ptr<VornTool::DeviceDisplayPage> m_list;
    std::unique_ptr<VornTool::DeviceModifyPage> m_page;
    QVector<VirtualDevice> m_devices;
    // Each test row takes an unused device, so a lock or a remembered login set for one row never
    // reaches another.
    int m_next = 0; // the next device no row has read yet
    LoginAnswer m_answer;
};

void TestDeviceDetailsLab::initTestCase()
{
    // The column file is written before any page is built.
    QVERIFY(DeviceInfoModel::writeColumnFile(aptui::userSettingsPath(QStringLiteral("ColumnConfig.xml")),
                                             DeviceInfoModel::naturalColumnMap()));
    m_devices = vornlab::generateOnvifDevices(kDevices, 20261213);
    // These fields are set before m_lab->start, so the lab starts every device with no failed
    // attempts and no lock; only a row's own change locks one.
    for (VirtualDevice &device : m_devices) {
        device.speaksVorn = false;
        device.failedAttempts = 0;
        device.lockedUntilMs = 0;
    }
    m_lab = std::make_unique<vornlab::Lab>();
    m_face = std::make_unique<vornlab::OnvifFace>(*m_lab);
    QString error;
    QVERIFY2(m_lab->start(m_devices, 0, &error), qPrintable(error));
    QVERIFY2(m_face->start(0, &error), qPrintable(error));
    vornlab::pointToolAt(m_lab->port(), m_face->port());
    // The face may have moved a device's service to a free port.
    for (VirtualDevice &device : m_devices)
        device = *m_lab->device(device.serialNumber);

    m_list = std::make_unique<VornTool::DeviceDisplayPage>();
    m_page = std::make_unique<VornTool::DeviceModifyPage>();
    modifylab::wire(m_list.get(), m_page.get());
    VornTool::DeviceDrivers &drivers = VornTool::builtInDrivers();
    m_list->listenTo(drivers);
    auto *onvifDriver = qobject_cast<VornTool::OnvifDriver *>(drivers.driverFor(QStringLiteral("ONVIF")));
    QVERIFY(onvifDriver);
    // A silent device is given up on sooner than on a site.
    onvifDriver->setCallTimeout(600);
    // Every built-in driver must start discovering; a failure reports that driver's protocol name.
    for (VornTool::DeviceDriver *driver : drivers.all())
        QVERIFY2(driver->startDiscovery(), qPrintable(driver->protocol()));
    // Each generated device has up to 20 s to appear as a row before the test case gives up.
    for (const VirtualDevice &device : std::as_const(m_devices))
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(device) >= 0, 20000);
    // The page is shown so readSelected finds the Read Details button visible.
    m_page->show();
}

void TestDeviceDetailsLab::cleanupTestCase()
{
    // Discovery is stopped before the pages, the face and then the lab are destroyed, in the
    // reverse of the order they were made.
    for (VornTool::DeviceDriver *driver : VornTool::builtInDrivers().all())
        driver->stopDiscovery();
    m_page.reset();
    m_list.reset();
    m_face.reset();
    m_lab.reset();
}

void TestDeviceDetailsLab::init()
{
    m_answer = LoginAnswer();
    // The handler is installed again for each test because cleanup resets all handlers.
    answerLogins();
}

void TestDeviceDetailsLab::cleanup()
{
    // Unchecking everything, dropping the handler and forgetting every session login makes each
    // row start with only the login it sets itself.
    select({});
    aptui::Interaction::resetHandlers();
    DeviceCredentials::session().forgetAll();
}

void TestDeviceDetailsLab::answerLogins()
{
    // Any dialog other than the login is rejected untouched. For the login dialog, the handler
    // records the devices line, types the planned password, sets the remember box and clicks
    // confirm; that click decides the dialog's answer, whatever code the handler returns.
    aptui::Interaction::setDialogHandler([this](QDialog *dialog) {
        auto *login = qobject_cast<VornTool::DeviceLoginDialog *>(dialog);
        if (!login)
            return int(QDialog::Rejected);
        ++m_answer.asked;
        m_answer.devicesLine = login->findChild<QLabel *>(QStringLiteral("m_labelDevices"))->text();
        login->findChild<aptui::MultiStateLineEdit *>(QStringLiteral("m_lineEditPassword"))->setText(m_answer.password);
        login->findChild<QCheckBox *>(QStringLiteral("m_checkRemember"))->setChecked(m_answer.remember);
        QTest::mouseClick(login->confirmButton(), Qt::LeftButton);
        return int(QDialog::Rejected);
    });
}

void TestDeviceDetailsLab::select(const QVector<VirtualDevice> &devices)
{
    // Every row is unchecked first, so select replaces the selection instead of adding to it, and
    // select({}) clears it.
    for (int row = 0; row < model()->rowCount(); ++row)
        model()->setCheckState(row, Qt::Unchecked);
    for (const VirtualDevice &device : devices)
        model()->setCheckState(rowOf(device), Qt::Checked);
}

void TestDeviceDetailsLab::readSelected()
{
    auto *button = m_page->findChild<QPushButton *>(QStringLiteral("m_btnReadDetails"));
    QVERIFY(button->isVisible());
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    // The 15 s wait covers a silent device, which is only given up on after the driver's call
    // timeout.
    QTRY_VERIFY_WITH_TIMEOUT(!m_page->detailsPanel()->isReading(), 15000);
}

QStringList TestDeviceDetailsLab::failures() const
{
    QStringList lines;
    auto *list = m_page->findChild<QListWidget *>(QStringLiteral("m_listDetailsFailures"));
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    return lines;
}

void TestDeviceDetailsLab::readsOneDevice_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("remembered"); // null: none
    QTest::addColumn<QString>("typed");      // null: the operator is not asked
    QTest::addColumn<bool>("remember");
    QTest::addColumn<onvif::Error>("error");
    QTest::addColumn<bool>("rememberedAfter");

    // A default-constructed std::function is empty, so readsOneDevice skips changing the device
    // for these rows.
    const Change none;
    QTest::newRow("right login, remembered") << none << QString() << kPassword << true << onvif::Error::None << true;
    QTest::newRow("right login, not remembered") << none << QString() << kPassword << false << onvif::Error::None << false;
    // The remembered password is the right one and nothing is typed, so no dialog appears and the
    // login stays remembered.
    QTest::newRow("remembered login, not asked") << none << kPassword << QString() << false << onvif::Error::None << true;
    QTest::newRow("HTTP Digest") << Change([](VirtualDevice &d) { d.onvif.httpDigest = true; }) << QString() << kPassword
                                 << false << onvif::Error::None << false;
    // Even with remember ticked, a login the device refuses is not kept.
    QTest::newRow("wrong password, ticked: not kept")
        << none << QString() << QStringLiteral("Wrong1234") << true << onvif::Error::NotAuthorized << false;
    // A remembered login that the device now refuses is forgotten after the read.
    QTest::newRow("remembered login now wrong: forgotten")
        << none << QStringLiteral("Old12345") << QString() << false << onvif::Error::NotAuthorized << false;
    QTest::newRow("locked") << Change([](VirtualDevice &d) {
        d.failedAttempts = vornlab::kMaxPasswordAttempts;
        // 3600000 ms puts the lock one hour ahead, long past the end of this row.
        d.lockedUntilMs = QDateTime::currentMSecsSinceEpoch() + 3600000;
    }) << QString() << kPassword << false << onvif::Error::Locked << false;
    QTest::newRow("clock far off and not told") << Change([](VirtualDevice &d) {
        d.onvif.clockSkewSeconds = 7200;
        // The device's clock is 7200 s (two hours) off, and the call that would let the tool learn
        // that clock is refused, so the read ends in ClockSkew.
        d.onvif.refusedCalls = "GetSystemDateAndTime";
    }) << QString() << kPassword << false << onvif::Error::ClockSkew << false;
    QTest::newRow("silent") << Change([](VirtualDevice &d) { d.failure.silent = true; }) << QString() << kPassword
                            << false << onvif::Error::Timeout << false;
}

void TestDeviceDetailsLab::readsOneDevice()
{
    QFETCH(Change, change);
    QFETCH(QString, remembered);
    QFETCH(QString, typed);
    QFETCH(bool, remember);
    QFETCH(onvif::Error, error);
    QFETCH(bool, rememberedAfter);

    QVERIFY(m_next < m_devices.size());
    const VirtualDevice device = m_devices.at(m_next++);
    if (change)
        QVERIFY(m_lab->changeDevice(device.serialNumber, change));
    // The login is put into the session before the read, so the panel uses it instead of asking.
    if (!remembered.isNull())
        DeviceCredentials::session().remember(keyOf(device), {QStringLiteral("admin"), remembered});
    m_answer.password = typed;
    m_answer.remember = remember;
    const int row = rowOf(device);
    // The address is taken before the read; a success must leave it unchanged, and a failure line
    // starts with it.
    const QString addressBefore = model()->fieldText(row, DeviceInfoModel::FieldIpv4Address);

    select({device});
    readSelected();

    // Exactly one dialog when the row types a password, none when it relies on a remembered login.
    QCOMPARE(m_answer.asked, typed.isNull() ? 0 : 1);
    QCOMPARE(DeviceCredentials::session().find(keyOf(device)).has_value(), rememberedAfter);
    // The lambda looks the row up again on every call instead of reusing row.
    auto text = [this, &device](int field) { return model()->fieldText(rowOf(device), field); };
    if (error == onvif::Error::None) {
        // QTRY waits for the fields in case they land in the model after the panel reports it is
        // no longer reading.
        QTRY_COMPARE(text(DeviceInfoModel::FieldSerialNumber), QString::fromLatin1(device.serialNumber));
        QCOMPARE(text(DeviceInfoModel::FieldMac), QString::fromLatin1(device.mac));
        QCOMPARE(text(DeviceInfoModel::FieldIpv4Mask), QString::fromLatin1(device.ipv4SubnetMask));
        QCOMPARE(text(DeviceInfoModel::FieldIpv4Gateway), QString::fromLatin1(device.ipv4Gateway));
        QCOMPARE(text(DeviceInfoModel::FieldSoftwareVersion), QString::fromLatin1(device.softwareVersion));
        QCOMPARE(text(DeviceInfoModel::FieldDeviceType), QString::fromLatin1(device.deviceDescription));
        QCOMPARE(text(DeviceInfoModel::FieldHttpPort), QString::number(device.httpPort));
        QCOMPARE(text(DeviceInfoModel::FieldIpv4Address), addressBefore);
        // Once its details are read, the row no longer offers ReadDetails.
        QVERIFY(!model()->capabilities(rowOf(device)).testFlag(VornTool::DeviceCapability::ReadDetails));
        // The batch starts from what the driver now keeps.
        VornTool::DeviceEntry entry;
        QVERIFY(VornTool::builtInDrivers().driverFor(QStringLiteral("ONVIF"))->details(keyOf(device), entry));
        QCOMPARE(entry.network.ipv4Mask, QString::fromLatin1(device.ipv4SubnetMask));
        QCOMPARE(entry.network.ipv4Gateway, QString::fromLatin1(device.ipv4Gateway));
        QCOMPARE(entry.network.dhcp, device.dhcpEnabled);
        // Nothing left to read: the panel goes away.
        QTRY_VERIFY(!m_page->detailsPanel()->isVisible());
        QVERIFY(failures().isEmpty());
    } else {
        QCOMPARE(failures().size(), 1);
        const QString line = failures().first();
        // Only the start of the line is fixed: the address, ": " and the error's text; anything
        // after that may vary.
        QVERIFY2(line.startsWith(addressBefore + QStringLiteral(": ") + onvif::errorText(error)), qPrintable(line));
        QCOMPARE(text(DeviceInfoModel::FieldSerialNumber), QString());
        // A failed device still offers ReadDetails, so the button stays enabled for another try.
        QVERIFY(model()->capabilities(rowOf(device)).testFlag(VornTool::DeviceCapability::ReadDetails));
        QVERIFY(m_page->findChild<QPushButton *>(QStringLiteral("m_btnReadDetails"))->isEnabled());
    }
}

void TestDeviceDetailsLab::asksOnceForTheDevicesWithoutALogin()
{
    QVERIFY(m_next + 3 <= m_devices.size());
    const QVector<VirtualDevice> devices = m_devices.mid(m_next, 3);
    m_next += 3;
    // Only the middle device of the three has a remembered login.
    DeviceCredentials::session().remember(keyOf(devices.at(1)), {QStringLiteral("admin"), kPassword});
    m_answer.password = kPassword;

    select(devices);
    readSelected();

    // One question, for the two devices that had no login, naming them.
    QCOMPARE(m_answer.asked, 1);
    // The single dialog names devices 0 and 2, in selection order and separated by ", ", leaving
    // out the device with a login.
    QCOMPARE(m_answer.devicesLine, QString::fromLatin1(devices.at(0).ipv4Address + ", " + devices.at(2).ipv4Address));
    for (const VirtualDevice &device : devices)
        QTRY_COMPARE(model()->fieldText(rowOf(device), DeviceInfoModel::FieldSerialNumber),
                     QString::fromLatin1(device.serialNumber));
    // The progress label counts every selected device, including the one read with its remembered
    // login.
    QCOMPARE(m_page->findChild<QLabel *>(QStringLiteral("m_labelDetailsProgress"))->text(),
             QStringLiteral("Read 3 of 3 devices."));
}

QTEST_MAIN(TestDeviceDetailsLab)
#include "tst_devicedetails_lab.moc"
