/*
 * Tests the network-parameter form that DeviceModifyPage embeds, reached through netParaPage().
 * Each test gets a fresh page and DialogRecorder from init, with the VornDeviceInfoManager
 * registry emptied before and after. A test registers fixture devices, selects their summaries
 * through onCurrentSelectionChange in SingleModify or BatchModify mode, then finds widgets by
 * object name. It checks what they show, allow and validate, and reads the messages shown from
 * m_dialogs->lastMessage(). The form's own methods (readNetParam, validateSingle, validateBatch,
 * readBatchParams) are called directly to see what it would send.
 */
#include "DialogRecorder.h"

#include "../devicelist/DeviceFixtures.h"

#include "DeviceModifyPage.h"
#include "DeviceNetParaPage.h"
#include "VornDeviceInfoManager.h"

#include <MultiStateLineEdit.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <memory>

using VornTool::DeviceModifyPage;
using VornTool::DeviceNetParaPage;

namespace {


} // namespace

// The form as the modify page shows it for registry records, without any device.
class TestDeviceNetParaPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fillsFromDevice_data();
    void fillsFromDevice();
    void singleCheckStopsAtFirstFailure_data();
    void singleCheckStopsAtFirstFailure();
    void batchOffersOnlyWhatAllDevicesAllow_data();
    void batchOffersOnlyWhatAllDevicesAllow();
    void batchDhcpEmptiesAddressFields();
    void emptySelectionClearsEverything();
    void disabledFieldsSayWhy_data();
    void disabledFieldsSayWhy();
    void forgetPasswordOpensTheDevicesWay_data();
    void forgetPasswordOpensTheDevicesWay();

private:
    // Looks a child of the page up by object name, as a line edit unless T says otherwise. A
    // missing name stops the whole run with qFatal, so a renamed widget fails by name rather than
    // through a null pointer.
    template <typename T = QLineEdit>
    T *field(const char *name) const
    {
        T *widget = m_page->findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    // Clears the field and types text key by key, so the text passes the widget's validators and
    // key handling, unlike a direct setText.
    void type(const char *name, const QString &text)
    {
        field(name)->selectAll();
        field(name)->del();
        QTest::keyClicks(field(name), text);
    }
    DeviceNetParaPage *form() const { return m_page->netParaPage(); }
    // Registers the full record and then selects its summary in single mode. Tests set fields on
    // the record before calling this.
    void showSingle(const VornDeviceInfo &info)
    {
        VornDeviceInfoManager::Instance()->addDevice(info);
        m_page->onCurrentSelectionChange(SingleModify, {summaryOf(info)});
    }

    // Held by unique_ptr so cleanup can destroy the page at a known point, before the recorder.
    std::unique_ptr<DeviceModifyPage> m_page;
    std::unique_ptr<DialogRecorder> m_dialogs;
};

// The registry is emptied before the page exists, and the recorder is made before the page. The
// fixed 410 × 760 size and show() make isVisible meaningful in the checks.
void TestDeviceNetParaPage::init()
{
    VornDeviceInfoManager::Instance()->clear();
    m_dialogs = std::make_unique<DialogRecorder>();
    m_page = std::make_unique<DeviceModifyPage>();
    m_page->resize(410, 760);
    m_page->show();
}

// The page is destroyed before the recorder, the reverse of init, so the recorder outlives
// anything the page shows.
void TestDeviceNetParaPage::cleanup()
{
    m_page.reset();
    m_dialogs.reset();
    VornDeviceInfoManager::Instance()->clear();
}

// The rows check these rules. An HTTP port of 0 is shown as "0" with the field disabled. Without
// extended info both IPv6 fields are empty and disabled. The service port field appears only from
// 2000: 1999 hides it, 2000 shows it. DHCP on ticks the box and disables the IPv6 fields. The rows
// name 0x05 as IPv6 not modifiable and 0x03 as DHCP not supported; in the 0x03 row the box stays
// unticked even though the device reports DHCP on.
void TestDeviceNetParaPage::fillsFromDevice_data()
{
    QTest::addColumn<int>("httpPort");
    QTest::addColumn<int>("extNetInfo");
    QTest::addColumn<int>("capabilities");
    QTest::addColumn<int>("dhcp");
    QTest::addColumn<int>("servicePort");
    QTest::addColumn<bool>("httpEnabled");
    QTest::addColumn<QString>("ipv6Text");
    QTest::addColumn<bool>("ipv6Enabled");
    QTest::addColumn<bool>("servicePortShown");
    QTest::addColumn<bool>("dhcpChecked");
    QTest::addColumn<bool>("dhcpEnabled");

    QTest::newRow("everything offered") << 80 << 1 << 0x07 << 0 << 8443 << true << "" << true << true << false << true;
    QTest::newRow("HTTP port unknown") << 0 << 1 << 0x07 << 0 << 8443 << false << "" << true << true << false << true;
    QTest::newRow("IPv6 not modifiable") << 80 << 1 << 0x05 << 0 << 8443 << true << "::" << false << true << false
                                         << true;
    QTest::newRow("no extended info") << 80 << 0 << 0x07 << 0 << 8443 << true << "" << false << true << false << true;
    QTest::newRow("service port 1999") << 80 << 1 << 0x07 << 0 << 1999 << true << "" << true << false << false << true;
    QTest::newRow("service port 2000") << 80 << 1 << 0x07 << 0 << 2000 << true << "" << true << true << false << true;
    QTest::newRow("DHCP on") << 80 << 1 << 0x07 << 1 << 8443 << true << "" << false << true << true << true;
    QTest::newRow("DHCP not supported") << 80 << 1 << 0x03 << 1 << 8443 << true << "" << true << true << false
                                        << false;
}

void TestDeviceNetParaPage::fillsFromDevice()
{
    QFETCH(int, httpPort);
    QFETCH(int, extNetInfo);
    QFETCH(int, capabilities);
    QFETCH(int, dhcp);
    QFETCH(int, servicePort);
    QFETCH(QString, ipv6Text);

    VornDeviceInfo info = makeDevice(1);
    info.httpPort = quint16(httpPort);
    info.extNetInfo = quint8(extNetInfo);
    info.capabilityFlags = quint8(capabilities);
    info.dhcpEnabled = quint8(dhcp);
    info.sdkServicePort = servicePort;
    // With both IPv6 arrays zeroed the fields must read "::". Otherwise the fixture's own fe80::1
    // and fe80::fe are expected.
    if (!ipv6Text.isEmpty()) {
        std::memset(info.ipv6Address, 0, sizeof info.ipv6Address);
        std::memset(info.ipv6Gateway, 0, sizeof info.ipv6Gateway);
    }
    showSingle(info);

    QCOMPARE(field("m_lineEditSerialNumber")->text(), QString::fromLatin1(fieldText(info.serialNumber)));
    QVERIFY(field("m_lineEditSerialNumber")->isReadOnly());
    QCOMPARE(field("m_lineEditIpAddress")->text(), QStringLiteral("192.168.0.1"));
    QCOMPARE(field("m_lineEditHttpPort")->text(), QString::number(httpPort));
    QTEST(field("m_lineEditHttpPort")->isEnabled(), "httpEnabled");
    if (extNetInfo == 0) {
        QCOMPARE(field("m_lineEditIPV6Address")->text(), QString());
    } else {
        const QString expected = ipv6Text.isEmpty() ? QStringLiteral("fe80::1") : ipv6Text;
        QCOMPARE(field("m_lineEditIPV6Address")->text(), expected);
        QCOMPARE(field("m_lineEditIPV6Gateway")->text(), ipv6Text.isEmpty() ? QStringLiteral("fe80::fe") : ipv6Text);
    }
    QTEST(field("m_lineEditIPV6Address")->isEnabled(), "ipv6Enabled");
    QTEST(field("m_lineEditIPV6Gateway")->isEnabled(), "ipv6Enabled");
    QTEST(field("m_lineEditServicePort")->isVisible(), "servicePortShown");
    if (field("m_lineEditServicePort")->isVisible())
        QCOMPARE(field("m_lineEditServicePort")->text(), QString::number(servicePort));
    QTEST(field<QCheckBox>("m_checkBoxDHCP")->isChecked(), "dhcpChecked");
    QTEST(field<QCheckBox>("m_checkBoxDHCP")->isEnabled(), "dhcpEnabled");
    // The IPv4 address field is editable exactly when the DHCP box is unticked.
    QCOMPARE(field("m_lineEditIpAddress")->isEnabled(), !field<QCheckBox>("m_checkBoxDHCP")->isChecked());

    // readNetParam substitutes values: an HTTP port of 0 is sent as 80, a service port below 2000
    // as 0, and the DHCP byte follows the box.
    const VornNetParam read = form()->readNetParam();
    QCOMPARE(int(read.httpPort), httpPort == 0 ? 80 : httpPort);
    QCOMPARE(read.sdkServicePort, servicePort >= 2000 ? servicePort : 0);
    QCOMPARE(fieldText(read.ipv4Address), QByteArray("192.168.0.1"));
    QCOMPARE(int(read.dhcpEnabled), field<QCheckBox>("m_checkBoxDHCP")->isChecked() ? 1 : 0);
}

void TestDeviceNetParaPage::singleCheckStopsAtFirstFailure_data()
{
    QTest::addColumn<QStringList>("edits"); // field name, text, field name, text, ...
    QTest::addColumn<bool>("dhcp");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("markedField");

    QTest::newRow("all valid") << QStringList() << false << "" << "";
    QTest::newRow("empty address") << QStringList{"m_lineEditIpAddress", ""} << false << "Please input IP Address."
                                   << "m_lineEditIpAddress";
    QTest::newRow("network address") << QStringList{"m_lineEditIpAddress", "192.168.1.0"} << false
                                     << "IP Address not correct." << "m_lineEditIpAddress";
    QTest::newRow("address before port") << QStringList{"m_lineEditIpAddress", "1.2.3", "m_lineEditPort", "1999"}
                                         << false << "IP Address not correct." << "m_lineEditIpAddress";
    QTest::newRow("port 1999") << QStringList{"m_lineEditPort", "1999"} << false
                               << "Device port ranges from 2000 to 65535." << "m_lineEditPort";
    QTest::newRow("service port before mask")
        << QStringList{"m_lineEditServicePort", "80", "m_lineEditSubnetMask", "255.0.255.0"} << false
        << "SDK Service Port ranges from 2000 to 65535." << "m_lineEditServicePort";
    QTest::newRow("mask with a hole") << QStringList{"m_lineEditSubnetMask", "255.255.0.255"} << false
                                      << "Subnet Mask not correct." << "m_lineEditSubnetMask";
    QTest::newRow("empty mask") << QStringList{"m_lineEditSubnetMask", " "} << false
                                << "Subnet mask can not be empty." << "m_lineEditSubnetMask";
    QTest::newRow("empty gateway") << QStringList{"m_lineEditGateway", ""} << false << "Gateway can not be empty"
                                   << "m_lineEditGateway";
    QTest::newRow("broadcast gateway") << QStringList{"m_lineEditGateway", "192.168.1.255"} << false
                                       << "Gateway not correct." << "m_lineEditGateway";
    QTest::newRow("gateway outside the subnet")
        << QStringList{"m_lineEditGateway", "192.168.2.1"} << false
        << "Gateway 192.168.2.1 is outside the subnet of 192.168.1.64 with mask 255.255.255.0. Enter a gateway in "
           "that subnet, or 0.0.0.0 for none."
        << "m_lineEditGateway";
    QTest::newRow("address moved away from its gateway")
        << QStringList{"m_lineEditIpAddress", "10.20.30.40", "m_lineEditSubnetMask", "255.255.0.0"} << false
        << "Gateway 192.168.1.1 is outside the subnet of 10.20.30.40 with mask 255.255.0.0. Enter a gateway in "
           "that subnet, or 0.0.0.0 for none."
        << "m_lineEditGateway";
    QTest::newRow("wider mask takes the gateway in")
        << QStringList{"m_lineEditGateway", "192.168.2.1", "m_lineEditSubnetMask", "255.255.252.0"} << false << ""
        << "";
    QTest::newRow("no gateway") << QStringList{"m_lineEditIpAddress", "10.20.30.40", "m_lineEditGateway", "0.0.0.0"}
                                << false << "" << "";
    QTest::newRow("bad IPv6 address") << QStringList{"m_lineEditIPV6Address", "fe80::12345"} << false
                                      << "IPv6 Address not correct." << "m_lineEditIPV6Address";
    QTest::newRow("empty IPv6 gateway") << QStringList{"m_lineEditIPV6Gateway", ""} << false
                                        << "IPv6 gateway not correct." << "m_lineEditIPV6Gateway";
    QTest::newRow("empty prefix length") << QStringList{"m_lineEditIPV6SubnetMaskLen", ""} << false
                                         << "IPv6 prefix length ranges from 0 to 127."
                                         << "m_lineEditIPV6SubnetMaskLen";
    QTest::newRow("HTTP port 0") << QStringList{"m_lineEditHttpPort", "0"} << false
                                 << "Http port ranges from 1 to 65535." << "m_lineEditHttpPort";
    // With DHCP ticked, an empty address and the gateway "x" pass, but a device port of 70000 is
    // still refused.
    QTest::newRow("DHCP skips the addresses") << QStringList{"m_lineEditIpAddress", "", "m_lineEditGateway", "x"}
                                              << true << "" << "";
    QTest::newRow("DHCP still checks ports") << QStringList{"m_lineEditPort", "70000"} << true
                                             << "Device port ranges from 2000 to 65535." << "m_lineEditPort";
}

void TestDeviceNetParaPage::singleCheckStopsAtFirstFailure()
{
    QFETCH(QStringList, edits);
    QFETCH(bool, dhcp);
    QFETCH(QString, message);
    QFETCH(QString, markedField);

    showSingle(makeDevice(1, QStringLiteral("192.168.1.64")));
    // Steps through name and text pairs; a trailing name without text is ignored.
    for (int i = 0; i + 1 < edits.size(); i += 2) {
        auto *edit = field(edits.at(i).toLatin1().constData());
        edit->setText(edits.at(i + 1)); // past the validators, as a paste would
    }
    if (dhcp)
        field<QCheckBox>("m_checkBoxDHCP")->click();

    QCOMPARE(form()->validateSingle(), message.isEmpty());
    QCOMPARE(m_dialogs->lastMessage(), message);
    // Every MultiStateLineEdit on the page is checked, so a second marked field fails the test as
    // surely as a missing mark. resetFieldStates must then return all of them to NORMAL.
    const auto edits2 = m_page->findChildren<aptui::MultiStateLineEdit *>();
    for (aptui::MultiStateLineEdit *edit : edits2) {
        const bool marked = edit->lineEditState() == aptui::MultiStateLineEdit::ERROR;
        QCOMPARE(marked, edit->objectName() == markedField);
    }
    form()->resetFieldStates();
    for (aptui::MultiStateLineEdit *edit : edits2)
        QCOMPARE(edit->lineEditState(), aptui::MultiStateLineEdit::NORMAL);
}

// A batch field is offered only if every selected device allows it. A batch of classes the rows
// name recorders locks start address and mask, and one camera among them unlocks both. Different
// device ports lock the port field, any device without extended info locks the gateway, and any
// unknown HTTP port locks the HTTP port. Single-only fields are hidden, and the cloud box is
// partly checked and disabled.
void TestDeviceNetParaPage::batchOffersOnlyWhatAllDevicesAllow_data()
{
    QTest::addColumn<QList<int>>("classes");
    QTest::addColumn<QList<int>>("ports");
    QTest::addColumn<QList<int>>("extNetInfo");
    QTest::addColumn<QList<int>>("httpPorts");
    QTest::addColumn<bool>("startEditable");
    QTest::addColumn<bool>("portEditable");
    QTest::addColumn<bool>("gatewayEditable");
    QTest::addColumn<bool>("httpEditable");

    QTest::newRow("cameras alike") << QList<int>{0x2031, 0x2112} << QList<int>{8000, 8000} << QList<int>{1, 1}
                                   << QList<int>{80, 80} << true << true << true << true;
    QTest::newRow("recorders only") << QList<int>{0x9D00, 0x9FFF} << QList<int>{8000, 8000} << QList<int>{1, 1}
                                    << QList<int>{80, 80} << false << true << true << true;
    QTest::newRow("one camera among recorders") << QList<int>{0x9D12, 0x2031} << QList<int>{8000, 8000}
                                                << QList<int>{1, 1} << QList<int>{80, 80} << true << true << true
                                                << true;
    QTest::newRow("two ports") << QList<int>{0x2031, 0x2031} << QList<int>{8000, 8001} << QList<int>{1, 1}
                               << QList<int>{80, 80} << true << false << true << true;
    QTest::newRow("no extended info") << QList<int>{0x2031, 0x2031} << QList<int>{8000, 8000} << QList<int>{0, 0}
                                      << QList<int>{80, 80} << true << true << false << true;
    QTest::newRow("one HTTP port unknown") << QList<int>{0x2031, 0x2031} << QList<int>{8000, 8000}
                                           << QList<int>{1, 1} << QList<int>{80, 0} << true << true << true << false;
}

void TestDeviceNetParaPage::batchOffersOnlyWhatAllDevicesAllow()
{
    QFETCH(QList<int>, classes);
    QFETCH(QList<int>, ports);
    QFETCH(QList<int>, extNetInfo);
    QFETCH(QList<int>, httpPorts);

    QVector<DeviceInfo> selection;
    for (int i = 0; i < classes.size(); ++i) {
        VornDeviceInfo info = makeDevice(i + 1);
        info.deviceClass = quint32(classes.at(i));
        info.port = quint32(ports.at(i));
        info.extNetInfo = quint8(extNetInfo.at(i));
        info.httpPort = quint16(httpPorts.at(i));
        VornDeviceInfoManager::Instance()->addDevice(info);
        selection.append(summaryOf(info));
    }
    m_page->onCurrentSelectionChange(BatchModify, selection);

    QVERIFY(field("m_lineEditStartIp")->isVisible());
    QVERIFY(!field("m_lineEditIpAddress")->isVisible());
    QVERIFY(!field("m_lineEditSerialNumber")->isVisible());
    QVERIFY(!field("m_lineEditServicePort")->isVisible());
    QVERIFY(!field<QPushButton>("m_btnLostPassword")->isVisible());
    QVERIFY(!field<QCheckBox>("m_checkBoxConnect")->isEnabled());
    QCOMPARE(field<QCheckBox>("m_checkBoxConnect")->checkState(), Qt::PartiallyChecked);
    QTEST(field("m_lineEditStartIp")->isEnabled(), "startEditable");
    QTEST(field("m_lineEditSubnetMask")->isEnabled(), "startEditable");
    QTEST(field("m_lineEditPort")->isEnabled(), "portEditable");
    QTEST(field("m_lineEditGateway")->isEnabled(), "gatewayEditable");
    QTEST(field("m_lineEditHttpPort")->isEnabled(), "httpEditable");
    // In batch mode every field starts empty, whatever the devices hold, and IPv6 cannot be edited
    // at all.
    for (const char *name : {"m_lineEditStartIp", "m_lineEditPort", "m_lineEditSubnetMask", "m_lineEditGateway",
                             "m_lineEditHttpPort", "m_lineEditIPV6Address"})
        QCOMPARE(field(name)->text(), QString());
    QVERIFY(!field("m_lineEditIPV6Address")->isEnabled());

    // What is not offered is not checked, and the record keeps the device's own value for it.
    if (field("m_lineEditStartIp")->isEnabled()) {
        type("m_lineEditStartIp", QStringLiteral("10.0.0.5"));
        type("m_lineEditSubnetMask", QStringLiteral("255.0.0.0"));
    }
    if (field("m_lineEditGateway")->isEnabled())
        type("m_lineEditGateway", QStringLiteral("10.0.0.1"));
    if (field("m_lineEditPort")->isEnabled())
        type("m_lineEditPort", QStringLiteral("9000"));
    if (field("m_lineEditHttpPort")->isEnabled())
        type("m_lineEditHttpPort", QStringLiteral("8080"));
    QVERIFY(form()->validateBatch());
    const VornTool::BatchNetParams params = form()->readBatchParams();
    QCOMPARE(params.startAddress.isEmpty(), !field("m_lineEditStartIp")->isEnabled());
    QCOMPARE(params.gateway.isEmpty(), !field("m_lineEditGateway")->isEnabled());
    QCOMPARE(params.port == 0, !field("m_lineEditPort")->isEnabled());
    QCOMPARE(params.httpPort == 0, !field("m_lineEditHttpPort")->isEnabled());
}

// Ticking batch DHCP empties and disables start address, mask and gateway, while the ports are
// still validated. Unticking re-enables those fields but does not restore the typed values. They
// stay empty, so validation then fails on the address first.
void TestDeviceNetParaPage::batchDhcpEmptiesAddressFields()
{
    QVector<DeviceInfo> selection;
    for (int i = 1; i <= 3; ++i) {
        const VornDeviceInfo info = makeDevice(i);
        VornDeviceInfoManager::Instance()->addDevice(info);
        selection.append(summaryOf(info));
    }
    m_page->onCurrentSelectionChange(BatchModify, selection);
    type("m_lineEditStartIp", QStringLiteral("10.0.0.5"));
    type("m_lineEditSubnetMask", QStringLiteral("255.0.0.0"));
    type("m_lineEditGateway", QStringLiteral("10.0.0.1"));

    field<QCheckBox>("m_checkBoxBatchDHCP")->click();
    QVERIFY(!form()->isBatchStatic());
    for (const char *name : {"m_lineEditStartIp", "m_lineEditSubnetMask", "m_lineEditGateway"}) {
        QCOMPARE(field(name)->text(), QString());
        QVERIFY(!field(name)->isEnabled());
    }
    type("m_lineEditPort", QStringLiteral("8000"));
    type("m_lineEditHttpPort", QStringLiteral("80"));
    QVERIFY(form()->validateBatch());

    field<QCheckBox>("m_checkBoxBatchDHCP")->click();
    QVERIFY(form()->isBatchStatic());
    for (const char *name : {"m_lineEditStartIp", "m_lineEditSubnetMask", "m_lineEditGateway"}) {
        QCOMPARE(field(name)->text(), QString());
        QVERIFY(field(name)->isEnabled());
    }
    QVERIFY(!form()->validateBatch());
    QCOMPARE(m_dialogs->lastMessage(), QStringLiteral("Please input IP Address."));
}

// Clearing the selection empties and disables every field and the Modify button, and leaves the
// lost-password button shown but disabled. Calling the two slots directly still shows a message
// each, and their texts differ.
void TestDeviceNetParaPage::emptySelectionClearsEverything()
{
    showSingle(makeDevice(1));
    m_page->onCurrentSelectionChange(SingleModify, {});
    for (const char *name : {"m_lineEditSerialNumber", "m_lineEditIpAddress", "m_lineEditPort",
                             "m_lineEditSubnetMask", "m_lineEditHttpPort", "m_lineEditAdminPassword"}) {
        QCOMPARE(field(name)->text(), QString());
        QVERIFY(!field(name)->isEnabled());
    }
    QVERIFY(!field<QPushButton>("m_btnModify")->isEnabled());
    QVERIFY(field<QPushButton>("m_btnLostPassword")->isVisible());
    QVERIFY(!field<QPushButton>("m_btnLostPassword")->isEnabled());
    m_page->onModifyNetParas();
    QCOMPARE(m_dialogs->lastMessage(), QStringLiteral("Sorry, please select the equipment."));
    m_page->onForgetPassword();
    QCOMPARE(m_dialogs->lastMessage(), QStringLiteral("Please select a device."));

}

// Every field the form disables says why, on hover and when clicked: an operator who types into a
// greyed field must learn where the text should go instead.
void TestDeviceNetParaPage::disabledFieldsSayWhy_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("reason"); // a part of it

    QTest::newRow("nothing ticked") << "none" << "m_lineEditIpAddress" << "Tick a device in the list first.";
    QTest::newRow("nothing ticked, password") << "none" << "m_lineEditAdminPassword"
                                              << "Tick a device in the list first.";
    QTest::newRow("HTTP port unknown") << "http unknown" << "m_lineEditHttpPort" << "HTTP port";
    QTest::newRow("IPv6 fixed") << "ipv6 fixed" << "m_lineEditIPV6Address" << "does not let its IPv6 settings";
    QTest::newRow("no IPv6") << "no ipv6" << "m_lineEditIPV6Gateway" << "has no IPv6 settings";
    QTest::newRow("DHCP on") << "dhcp on" << "m_lineEditGateway" << "DHCP is on";
    QTest::newRow("no DHCP") << "no dhcp" << "m_checkBoxDHCP" << "does not support DHCP";
    QTest::newRow("no cloud service") << "single" << "m_checkBoxConnect" << "does not support the cloud service";
    QTest::newRow("batch of recorders") << "recorders" << "m_lineEditStartIp" << "In a batch of recorders";
    QTest::newRow("batch of recorders, mask") << "recorders" << "m_lineEditSubnetMask" << "In a batch of recorders";
    QTest::newRow("recorders after DHCP off") << "recorders dhcp off" << "m_lineEditStartIp"
                                              << "In a batch of recorders";
    QTest::newRow("batch, two ports") << "two ports" << "m_lineEditPort" << "different ports";
    QTest::newRow("batch, no gateway") << "no extended info" << "m_lineEditGateway" << "takes a gateway";
    QTest::newRow("batch, IPv6") << "batch" << "m_lineEditIPV6Address" << "one device at a time";
    QTest::newRow("batch, cloud") << "batch" << "m_checkBoxConnect" << "one device at a time";
    QTest::newRow("batch with DHCP") << "batch dhcp" << "m_lineEditStartIp" << "DHCP is on";
    QTest::newRow("batch, a device without DHCP") << "batch no dhcp" << "m_checkBoxBatchDHCP"
                                                  << "Not every selected device supports DHCP (without it: 192.168.0.2)";
}

// "none" selects nothing. The single-device scenarios change one setting on device 1 and always
// clear cloudSupport, which gives the "single" row its cloud reason. The rest register two devices
// as a batch. In "recorders dhcp off" the DHCP box is clicked twice, on then off, so the start
// address stays locked for the recorders reason alone.
void TestDeviceNetParaPage::disabledFieldsSayWhy()
{
    QFETCH(QString, scenario);
    QFETCH(QString, fieldName);
    QFETCH(QString, reason);

    VornDeviceInfo first = makeDevice(1);
    VornDeviceInfo second = makeDevice(2);
    if (scenario == QLatin1String("none")) {
        m_page->onCurrentSelectionChange(SingleModify, {});
    } else if (!scenario.contains(QLatin1String("recorders")) && !scenario.startsWith(QLatin1String("batch"))
               && scenario != QLatin1String("two ports") && scenario != QLatin1String("no extended info")) {
        first.httpPort = scenario == QLatin1String("http unknown") ? 0 : 80;
        first.extNetInfo = scenario == QLatin1String("no ipv6") ? 0 : 1;
        first.capabilityFlags = scenario == QLatin1String("ipv6 fixed") ? 0x05
                                : scenario == QLatin1String("no dhcp")  ? 0x03
                                                                        : 0x07;
        first.dhcpEnabled = scenario == QLatin1String("dhcp on") ? 1 : 0;
        first.cloudSupport = 0;
        showSingle(first);
    } else {
        if (scenario.contains(QLatin1String("recorders"))) {
            first.deviceClass = 0x9D00;
            second.deviceClass = 0x9E10;
        }
        if (scenario == QLatin1String("two ports"))
            second.port = 8001;
        if (scenario == QLatin1String("no extended info"))
            first.extNetInfo = second.extNetInfo = 0;
        // Only device 2 lacks DHCP here, and the expected reason lists its address, 192.168.0.2.
        if (scenario == QLatin1String("batch no dhcp"))
            second.capabilityFlags = 0x03;
        VornDeviceInfoManager::Instance()->addDevice(first);
        VornDeviceInfoManager::Instance()->addDevice(second);
        m_page->onCurrentSelectionChange(BatchModify, {summaryOf(first), summaryOf(second)});
        if (scenario.contains(QLatin1String("dhcp")) && scenario != QLatin1String("batch no dhcp"))
            field<QCheckBox>("m_checkBoxBatchDHCP")->click();
        if (scenario == QLatin1String("recorders dhcp off"))
            field<QCheckBox>("m_checkBoxBatchDHCP")->click();
    }

    auto *widget = field<QWidget>(qPrintable(fieldName));
    QVERIFY(widget->isVisible());
    QVERIFY(!widget->isEnabled());
    // The failure message shows the whole tooltip that was found.
    QVERIFY2(widget->toolTip().contains(reason), qPrintable(widget->toolTip()));
    // The tooltip is hidden first, so only the click under test can make QToolTip::text() match.
    // QTRY_COMPARE polls the event loop until it appears.
    QToolTip::hideText();
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
    QTRY_COMPARE(QToolTip::text(), widget->toolTip());
    QToolTip::hideText();
}

// A device that resets its password by proof gets the reset dialog; any other can only go back to
// its default password.
void TestDeviceNetParaPage::forgetPasswordOpensTheDevicesWay_data()
{
    QTest::addColumn<int>("capabilities");
    QTest::addColumn<QString>("dialog");

    QTest::newRow("reset by proof") << 0x40 << "VornTool::ResetPasswordDialog";
    QTest::newRow("default password only") << 0x04 << "VornTool::RestorePasswordDialog";
}

// Every non-message dialog is recorded by class name and rejected. Exactly one dialog of the
// expected class must open, and the page must signal cover and uncover once each around it.
void TestDeviceNetParaPage::forgetPasswordOpensTheDevicesWay()
{
    QFETCH(int, capabilities);
    QFETCH(QString, dialog);

    // Device 2 with only its capability flags changed; the rows name 0x40 as reset by proof and
    // 0x04 as default password only.
    VornDeviceInfo info = makeDevice(2);
    info.capabilityFlags = quint8(capabilities);
    showSingle(info);
    QStringList opened;
    m_dialogs->onOtherDialog = [&opened](QDialog *shown) {
        opened.append(QString::fromLatin1(shown->metaObject()->className()));
        return int(QDialog::Rejected);
    };
    QSignalSpy covers(m_page.get(), &VornTool::DeviceModifyPage::signalCoverMainPage);
    QSignalSpy uncovers(m_page.get(), &VornTool::DeviceModifyPage::signalDisCoverMainPage);
    QTest::mouseClick(field<QPushButton>("m_btnLostPassword"), Qt::LeftButton);
    QCOMPARE(opened, QStringList{dialog});
    QCOMPARE(covers.count(), 1);
    QCOMPARE(uncovers.count(), 1);
}

QTEST_MAIN(TestDeviceNetParaPage)
#include "tst_devicenetparapage.moc"
