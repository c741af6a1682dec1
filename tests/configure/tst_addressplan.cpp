/*
 * Tests reading an address plan file and checking its rows against the devices on the list. parsed
 * feeds bytes through a QBuffer to AddressPlan::read, which either fills entries or sets an error
 * line and reason. AddressPlanCheck then pairs the entries with the records from listed() and
 * gives the problems for each row and a canApply verdict. The last test turns a checked plan into
 * a BatchModifyPlan and builds it against a registry holding the same records. The serials, MACs
 * and addresses in the plan lines must therefore stay in step with listed().
 */
#include "AddressPlan.h"
#include "AddressPlanCheck.h"
#include "RecordText.h"
#include "VornDeviceInfoManager.h"

#include <QBuffer>
#include <QTest>

#include <cstring>

using namespace VornTool;

namespace {

// Builds one zeroed device record with a serial, MAC, address and a fixed /24 mask; every other
// field, gateway included, stays zero.
VornDeviceInfo listedDevice(const char *serial, const char *mac, const char *address, quint8 capabilities)
{
    VornDeviceInfo info;
    std::memset(&info, 0, sizeof info);
    copyTextField(info.serialNumber, serial);
    copyTextField(info.mac, mac);
    copyTextField(info.ipv4Address, address);
    copyTextField(info.ipv4SubnetMask, "255.255.255.0");
    info.capabilityFlags = capabilities;
    return info;
}

// Bit set in capabilityFlags for the devices that the checks are expected to treat as able to use
// DHCP.
constexpr quint8 DhcpSupported = 0x04;

// Three listed devices; the plan lines below name them. CAM-B has no DHCP.
QList<VornDeviceInfo> listed()
{
    // CAM-A at .64, CAM-B at .65 and NVR-C at .66 are the current addresses that the in-use and
    // keep-own-address rows rely on.
    return {listedDevice("CAM-A", "00-aa-00-00-00-01", "192.168.1.64", DhcpSupported),
            listedDevice("CAM-B", "00-aa-00-00-00-02", "192.168.1.65", 0),
            listedDevice("NVR-C", "00-aa-00-00-00-03", "192.168.1.66", DhcpSupported)};
}

AddressPlan parsed(const QByteArray &text)
{
    QBuffer buffer;
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    AddressPlan plan;
    // The result of read is ignored here; callers check errorText for an empty string instead.
    plan.read(buffer);
    return plan;
}

} // namespace

class TestAddressPlan : public QObject
{
    Q_OBJECT

private slots:
    void refusesMalformedFile_data();
    void refusesMalformedFile();
    void readsColumnsAndQuotes();
    void readsExportedHeaders_data();
    void readsExportedHeaders();
    void checks_data();
    void checks();
    void modifyPlanCarriesEachDevicesValues();
};

void TestAddressPlan::refusesMalformedFile_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reasonPart");

    QTest::newRow("empty") << QByteArray() << 0 << "no header";
    QTest::newRow("comments only") << QByteArray("# plan\n\n") << 0 << "no header";
    QTest::newRow("header only") << QByteArray("device,address,mask,gateway\n") << 0 << "names no device";
    QTest::newRow("unknown column") << QByteArray("device,address,mask,gateway,vlan\n") << 1 << "Unknown column \"vlan\"";
    // A mistyped plan name is refused even when it sits among export columns that are otherwise
    // accepted.
    QTest::newRow("a mistyped plan column among export columns")
        << QByteArray("Index,Device Serial Number,MAC,IPv4 Adress,IPv4 Mask,IPv4 GateWay\n") << 1
        << "Unknown column \"IPv4 Adress\"";
    QTest::newRow("a mistyped export column")
        << QByteArray("Device Serial Number,IPv4 Address,IPv4 Mask,IPv4 GateWay,Soft Version\n") << 1
        << "Unknown column \"Soft Version\"";
    // Export columns alone are recognised, but none of them gives the device column.
    QTest::newRow("export columns only") << QByteArray("Index,MAC,Device Type\n001,02-00,Cam\n") << 1
                                         << "lacks the column \"device\"";
    QTest::newRow("column twice") << QByteArray("device,address,mask,Address,gateway\n") << 1 << "appears twice";
    // IPv4 Subnet Mask is an export name for mask, so it counts as the same column a second time.
    QTest::newRow("column twice, once under its export name")
        << QByteArray("device,address,mask,gateway,IPv4 Subnet Mask\n") << 1 << "appears twice";
    QTest::newRow("missing gateway") << QByteArray("# site 4\ndevice,address,mask\nCAM-A,1.2.3.4,255.0.0.0\n") << 2
                                     << "lacks the column \"gateway\"";
    QTest::newRow("too few fields") << QByteArray("device,address,mask,gateway\nCAM-A,192.168.1.10,255.255.255.0\n")
                                    << 2 << "3 fields where the header names 4";
    // Line numbers count the blank line, and CRLF ends a line just as LF does.
    QTest::newRow("too many fields")
        << QByteArray("device,address,mask,gateway\r\n\r\nCAM-A,192.168.1.10,255.255.255.0,0.0.0.0,x\r\n") << 3
        << "5 fields";
    QTest::newRow("open quote") << QByteArray("device,address,mask,gateway\n\"CAM-A,1.2.3.4,255.0.0.0,0.0.0.0\n") << 2
                                << "quoted field";
    // Text after a closing quote is refused in the same way as a quote that is never closed.
    QTest::newRow("text after quote") << QByteArray("device,address,mask,gateway\n\"CAM\"A,1.2.3.4,255.0.0.0,0.0.0.0\n")
                                      << 2 << "quoted field";
    QTest::newRow("no device") << QByteArray("device,address,mask,gateway\n,1.2.3.4,255.0.0.0,0.0.0.0\n") << 2
                               << "No device";
    QTest::newRow("not UTF-8") << QByteArray("device,address,mask,gateway\n\xff\xfe,1,2,3\n") << 0 << "not UTF-8";
    // The explicit length keeps the embedded NUL and the bytes after it, which a plain C string
    // would cut off.
    QTest::newRow("NUL") << QByteArray("device,address,mask,gateway\nCAM\0A,1,2,3\n", 41) << 2 << "NUL";
}

void TestAddressPlan::refusesMalformedFile()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, reasonPart);

    QBuffer buffer;
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    AddressPlan plan;
    // A failed read must leave no entries, so nothing partial can be applied.
    QVERIFY(!plan.read(buffer));
    QVERIFY(plan.entries().isEmpty());
    QCOMPARE(plan.errorLine(), line);
    QVERIFY2(plan.errorReason().contains(reasonPart, Qt::CaseInsensitive), qPrintable(plan.errorReason()));
    // For line errors, errorText puts the line number in front of the reason.
    if (line > 0)
        QVERIFY(plan.errorText().startsWith(QStringLiteral("Line %1: ").arg(line)));
}

void TestAddressPlan::readsColumnsAndQuotes()
{
    // A UTF-8 byte order mark opens the file. The header names differ in case, blanks and
    // underscores, and they come in any order.
    const AddressPlan plan = parsed("\xEF\xBB\xBF"
                                    "Gateway, Device ,HTTP_Port,mask,address,dhcp,port\r\n"
                                    "# the door camera\r\n"
                                    "192.168.1.1,\"CAM-A\",8080,255.255.255.0, 192.168.1.10 ,no,\r\n"
                                    "\"0.0.0.0\",\"Odd, \"\"quoted\"\" name\",,,,yes,8001\r\n");
    QCOMPARE(plan.errorText(), QString());
    QCOMPARE(plan.entries().size(), 2);
    const AddressPlanEntry &first = plan.entries().at(0);
    QCOMPARE(first.line, 3);
    QCOMPARE(first.device, QStringLiteral("CAM-A"));
    // Blanks around an unquoted field are trimmed.
    QCOMPARE(first.address, QStringLiteral("192.168.1.10"));
    QCOMPARE(first.mask, QStringLiteral("255.255.255.0"));
    QCOMPARE(first.gateway, QStringLiteral("192.168.1.1"));
    QCOMPARE(first.httpPort, QStringLiteral("8080"));
    // An empty field gives an empty string, not an error.
    QCOMPARE(first.port, QString());
    QCOMPARE(first.dhcp, QStringLiteral("no"));
    const AddressPlanEntry &second = plan.entries().at(1);
    QCOMPARE(second.line, 4);
    // Inside quotes a comma is data, and a doubled quote stands for one quote.
    QCOMPARE(second.device, QStringLiteral("Odd, \"quoted\" name"));
    QCOMPARE(second.dhcp, QStringLiteral("yes"));
    QCOMPARE(second.port, QStringLiteral("8001"));
}

// The same row under the plan's own names and under the headers the device list exports in English,
// today's and those of files exported before; a spreadsheet may reorder and quote them.
void TestAddressPlan::readsExportedHeaders_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("plan names") << QByteArray("device,address,mask,gateway,port,http port,dhcp\n"
                                              "CAM-A,192.168.1.10,255.255.255.0,192.168.1.1,8000,8080,OFF\n");
    QTest::newRow("export headers as they read now")
        << QByteArray("Serial Number,IPv4 Address,IPv4 Subnet Mask,IPv4 Gateway,Port,HTTP Port,IPv4 DHCP\n"
                      "CAM-A,192.168.1.10,255.255.255.0,192.168.1.1,8000,8080,Off\n");
    QTest::newRow("export headers of older files")
        << QByteArray("Device Serial Number,IPv4 Address,IPv4 Mask,IPv4 GateWay,Port,HttpPort,IPv4 DHCP\n"
                      "CAM-A,192.168.1.10,255.255.255.0,192.168.1.1,8000,8080,OFF\n");
    QTest::newRow("export order, quoted by a spreadsheet")
        << QByteArray("\"IPv4 Address\",\"Port\",\"IPv4 GateWay\",\"HttpPort\",\"Device Serial Number\",\"IPv4 Mask\","
                      "\"IPv4 DHCP\"\r\n"
                      "\"192.168.1.10\",\"8000\",\"192.168.1.1\",\"8080\",\"CAM-A\",\"255.255.255.0\",\"OFF\"\r\n");
    // Export columns the plan has no use for, such as Index or Status, are passed over. The quoted
    // type field with a comma still counts as a single field.
    QTest::newRow("a whole export in English")
        << QByteArray("Index,Device Type,Status,IPv4 Address,Port,Enhanced SDK Service Port,Software Version,"
                      "IPv4 Gateway,HTTP Port,Device Serial Number,IPv4 Subnet Mask,MAC Address,Channels,DSP Version,"
                      "Start Time,IPv6 Address,IPv6 Gateway,IPv6 Prefix Length,IPv6 Supported,IPv6 Changeable,"
                      "DHCP Supported,IPv4 DHCP,Quellnet Support,Quellnet Status\n"
                      "001,\"Cam, lobby\",Activated,192.168.1.10,8000,8443,V5.7.1 build 220101,192.168.1.1,8080,"
                      "CAM-A,255.255.255.0,02-00-00-00-00-01,1,V7.3 build 211230,2026-12-13 09:00:00,::,::,0,Yes,"
                      "Yes,Yes,Off,Yes,Off\n");
    // The Chinese export is matched by its own header names, and its DHCP word 关闭 must read as
    // off, as OFF does.
    QTest::newRow("a whole export in Chinese")
        << QByteArray("序号,设备型号,激活状态,IPv4 地址,端口,增强 SDK 服务端口,软件版本,IPv4 网关,HTTP 端口,设备序列号,"
                      "IPv4 子网掩码,MAC,通道数,DSP 版本,启动时间,IPv6 地址,IPv6 网关,IPv6 前缀长度,是否支持 IPv6,"
                      "是否支持修改 IPv6,是否支持 DHCP,IPv4 DHCP,支持 Tuv-Connect,Tuv-Connect 状态\n"
                      "001,摄像机,已激活,192.168.1.10,8000,8443,V5.7.1,192.168.1.1,8080,CAM-A,255.255.255.0,"
                      "02-00-00-00-00-01,1,V7.3,2026-12-13 09:00:00,::,::,0,是,是,是,关闭,是,关闭\n");
    QTest::newRow("mixed names") << QByteArray("serial number,address,Subnet Mask,ipv4 gateway,port,HTTP_Port,dhcp\n"
                                               "CAM-A,192.168.1.10,255.255.255.0,192.168.1.1,8000,8080,off\n");
}

void TestAddressPlan::readsExportedHeaders()
{
    QFETCH(QByteArray, text);

    const AddressPlan plan = parsed(text);
    QCOMPARE(plan.errorText(), QString());
    QCOMPARE(plan.entries().size(), 1);
    const AddressPlanEntry &entry = plan.entries().at(0);
    QCOMPARE(entry.device, QStringLiteral("CAM-A"));
    QCOMPARE(entry.address, QStringLiteral("192.168.1.10"));
    QCOMPARE(entry.mask, QStringLiteral("255.255.255.0"));
    QCOMPARE(entry.gateway, QStringLiteral("192.168.1.1"));
    QCOMPARE(entry.port, QStringLiteral("8000"));
    QCOMPARE(entry.httpPort, QStringLiteral("8080"));
    bool ok = false;
    // dhcpValue reports through ok whether the word was understood. Every row here spells off, so
    // it must return false with ok set.
    QVERIFY(!AddressPlan::dhcpValue(entry.dhcp, &ok));
    QVERIFY(ok);
}

void TestAddressPlan::checks_data()
{
    QTest::addColumn<QByteArray>("lines"); // after the header device,address,mask,gateway,port,http port,dhcp
    QTest::addColumn<QStringList>("problems"); // per row, joined with "|"; empty: the row may be applied
    QTest::addColumn<bool>("canApply");

    // A MAC written with colons and capitals still finds CAM-B, whose MAC is listed as
    // 00-aa-00-00-00-02.
    QTest::newRow("sound plan by serial and MAC")
        << QByteArray("CAM-A,192.168.1.10,255.255.255.0,192.168.1.1,,,\n"
                      "00:AA:00:00:00:02,192.168.1.11,255.255.255.0,192.168.1.1,8100,8080,no\n")
        << QStringList{QString(), QString()} << true;
    // A device planned at its current address is not reported as clashing with itself.
    QTest::newRow("keeps its own address") << QByteArray("CAM-A,192.168.1.64,255.255.255.0,0.0.0.0,,,\n")
                                           << QStringList{QString()} << true;
    QTest::newRow("DHCP without addresses") << QByteArray("NVR-C,,,,,,yes\n") << QStringList{QString()} << true;
    // CAM-B lacks the DHCP bit, so a DHCP row for it is refused.
    QTest::newRow("DHCP for a device without it")
        << QByteArray("CAM-B,,,,,,yes\n")
        << QStringList{QStringLiteral("The device does not support DHCP: give it an address.")} << false;
    QTest::newRow("device not found") << QByteArray("CAM-Z,192.168.1.10,255.255.255.0,0.0.0.0,,,\n")
                                      << QStringList{QStringLiteral("Device not found.")} << false;
    // The rows reuse the form's messages, several per row, in the order address, mask, gateway.
    QTest::newRow("address checks of the form")
        << QByteArray("CAM-A,192.168.1.0,255.255.255.0,0.0.0.0,,,\n"
                      "CAM-B,192.168.1.300,255.255.0.255,192.168.1.255,,,\n")
        << QStringList{QStringLiteral("Invalid IPv4 address."),
                       QStringLiteral("Invalid IPv4 address.|Invalid subnet mask.|Invalid gateway.")}
        << false;
    QTest::newRow("broadcast address")
        << QByteArray("CAM-A,10.0.0.255,255.255.255.0,0.0.0.0,,,\n")
        << QStringList{QStringLiteral("The address is the network or broadcast address of its subnet.")} << false;
    QTest::newRow("gateway outside the subnet")
        << QByteArray("CAM-A,10.0.5.11,255.255.255.0,10.0.6.1,,,\n"
                      "CAM-B,10.0.5.12,255.255.0.0,10.0.6.1,,,\n")
        << QStringList{QStringLiteral("The gateway is outside the subnet of the address and mask."), QString()}
        << false;
    // With DHCP on, the gateway outside the subnet is not reported.
    QTest::newRow("DHCP row keeps a gateway it will not use") << QByteArray("CAM-A,10.0.5.11,255.255.255.0,10.0.6.1,,,yes\n")
                                                             << QStringList{QString()} << true;
    // 1999 is below the device port range and 0 is below the HTTP range, and the DHCP word is
    // reported first.
    QTest::newRow("ports and DHCP word")
        << QByteArray("CAM-A,192.168.1.10,255.255.255.0,0.0.0.0,1999,0,maybe\n")
        << QStringList{QStringLiteral("DHCP must be yes or no.|Invalid port (2000-65535).|Invalid HTTP port (1-65535).")}
        << false;
    // The second row names CAM-A by its MAC, and the problem points back to the first row's line,
    // which is 2 after the header.
    QTest::newRow("device planned twice")
        << QByteArray("CAM-A,192.168.1.10,255.255.255.0,0.0.0.0,,,\n"
                      "00-aa-00-00-00-01,192.168.1.11,255.255.255.0,0.0.0.0,,,\n")
        << QStringList{QString(), QStringLiteral("The device is already planned on line 2.")} << false;
    QTest::newRow("address planned twice")
        << QByteArray("CAM-A,192.168.1.10,255.255.255.0,0.0.0.0,,,\n"
                      "CAM-B,192.168.1.10,255.255.255.0,0.0.0.0,,,\n")
        << QStringList{QString(), QStringLiteral("The address is already planned on line 2.")} << false;
    QTest::newRow("address held by another listed device")
        << QByteArray("CAM-A,192.168.1.66,255.255.255.0,0.0.0.0,,,\n")
        << QStringList{QStringLiteral("The address is in use by device NVR-C.")} << false;
    // A problem in any single row makes canApply false for the whole plan, even though the other
    // rows stay clean.
    QTest::newRow("one bad row blocks the plan")
        << QByteArray("CAM-A,192.168.1.10,255.255.255.0,0.0.0.0,,,\nCAM-B,192.168.1.11,255.255.255.0,192.168.1.0,,,\n"
                      "NVR-C,192.168.1.12,255.255.255.0,0.0.0.0,,,\n")
        << QStringList{QString(), QStringLiteral("Invalid gateway."), QString()} << false;
}

void TestAddressPlan::checks()
{
    QFETCH(QByteArray, lines);
    QFETCH(QStringList, problems);
    QFETCH(bool, canApply);

    const AddressPlan plan = parsed("device,address,mask,gateway,port,http port,dhcp\n" + lines);
    QCOMPARE(plan.errorText(), QString());
    // The check compares the rows with the records from listed(), not with a live registry.
    const AddressPlanCheck check(plan.entries(), listed());
    QCOMPARE(check.rows().size(), problems.size());
    for (int i = 0; i < problems.size(); ++i)
        QCOMPARE(check.rows().at(i).problems.join(QLatin1Char('|')), problems.at(i));
    QCOMPARE(check.canApply(), canApply);
}

void TestAddressPlan::modifyPlanCarriesEachDevicesValues()
{
    // cam-a in lower case still finds CAM-A, and on is accepted as a yes for DHCP.
    const AddressPlan plan = parsed("device,address,mask,gateway,port,http port,dhcp\n"
                                    "CAM-B,10.1.2.20,255.255.0.0,10.1.0.1,8100,,\n"
                                    "cam-a,,,,,8081,on\n");
    const AddressPlanCheck check(plan.entries(), listed());
    QVERIFY(check.canApply());
    // plannedText shows the planned address, or DHCP for a DHCP row.
    QCOMPARE(check.rows().at(0).plannedText(), QStringLiteral("10.1.2.20"));
    QCOMPARE(check.rows().at(1).plannedText(), QStringLiteral("DHCP"));

    VornDeviceInfoManager registry;
    for (const VornDeviceInfo &info : listed())
        registry.addDevice(info);
    // modifyPlan carries each row's own values rather than one shared form; build is given a
    // registry with the same records as the check.
    BatchModifyPlan batch = check.modifyPlan();
    batch.build(registry);
    // Items keep the plan's row order, so CAM-B comes first.
    QCOMPARE(batch.items().size(), 2);
    const NetworkSettings &b = batch.items().at(0).network;
    QCOMPARE(batch.items().at(0).device.serialNumber, QStringLiteral("CAM-B"));
    QCOMPARE(b.ipv4Address, QStringLiteral("10.1.2.20"));
    QCOMPARE(b.ipv4Mask, QStringLiteral("255.255.0.0"));
    QCOMPARE(b.ipv4Gateway, QStringLiteral("10.1.0.1"));
    QCOMPARE(b.port, quint16(8100));
    QCOMPARE(b.dhcp, false);
    const NetworkSettings &a = batch.items().at(1).network;
    QCOMPARE(batch.items().at(1).device.serialNumber, QStringLiteral("CAM-A"));
    QCOMPARE(a.dhcp, true);
    QCOMPARE(a.httpPort, quint16(8081));
    QCOMPARE(a.ipv4Address, QStringLiteral("192.168.1.64")); // left to the device's DHCP server
}

QTEST_GUILESS_MAIN(TestAddressPlan)
#include "tst_addressplan.moc"
