/*
 * Table-driven Qt tests for the address and port validators, the batch address arithmetic, and the
 * batch modify plan's checks and records. Each test slot has a matching _data slot that declares
 * columns and named rows. QFETCH or QTEST reads one row per run, so a new case needs a newRow with
 * a value for every column, in declared order. The batch tests build a BatchNetParams form and
 * pass it, with a device list, to BatchModifyPlan or batchNetParam. They then compare the
 * resulting problem text, or the VornNetParam record, field by field. The last pair checks that
 * failure texts for a refusing device match the shared error table.
 */
#include "AddressChecks.h"
#include "BatchAddress.h"
#include "BatchModifyPlan.h"
#include "BatchNetParams.h"
#include "ErrorMessages.h"
#include "ModifyResultText.h"
#include "RecordText.h"
#include "VornDeviceInfoManager.h"

#include <QTest>

#include <cstring>

using namespace VornTool;

// QTest runs the private slots in declaration order, and a slot named X_data supplies the rows for
// slot X.
class TestAddressChecks : public QObject
{
    Q_OBJECT

private slots:
    void ipv4_data();
    void ipv4();
    void mask_data();
    void mask();
    void gateway_data();
    void gateway();
    void gatewayInSubnet_data();
    void gatewayInSubnet();
    void ipv6_data();
    void ipv6();
    void ports_data();
    void ports();
    void batchAddresses_data();
    void batchAddresses();
    void addressPlan_data();
    void addressPlan();
    void batchRecord_data();
    void batchRecord();
    void batchGateway_data();
    void batchGateway();
    void failureTexts_data();
    void failureTexts();
};

void TestAddressChecks::ipv4_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "192.168.1.64" << true;
    // Leading zeros are read as a decimal part, and a first part of 0 is allowed.
    QTest::newRow("leading zeros") << "192.168.010.064" << true;
    QTest::newRow("first part 0") << "0.1.2.3" << true;
    QTest::newRow("all 255") << "255.255.255.255" << true;
    QTest::newRow("last part 0") << "192.168.1.0" << false;
    QTest::newRow("all zero") << "0.0.0.0" << false;
    QTest::newRow("three parts") << "192.168.1" << false;
    QTest::newRow("five parts") << "192.168.1.2.3" << false;
    QTest::newRow("empty part") << "192.168..3" << false;
    QTest::newRow("part above 255") << "192.168.256.3" << false;
    QTest::newRow("letters") << "192.168.a.3" << false;
    // A sign or a blank inside a part must be refused even though the part still holds digits.
    QTest::newRow("sign") << "192.+168.1.3" << false;
    QTest::newRow("blank inside") << "192. 168.1.3" << false;
    QTest::newRow("empty") << "" << false;
}

void TestAddressChecks::ipv4()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(isValidIpv4Address(text), valid);
}

void TestAddressChecks::mask_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    // A mask is valid when its 32 bits are a run of ones followed only by zeros, from /0 up to
    // /31; /32 is refused.
    QTest::newRow("/24") << "255.255.255.0" << true;
    QTest::newRow("/22") << "255.255.252.0" << true;
    QTest::newRow("/1") << "128.0.0.0" << true;
    QTest::newRow("/31") << "255.255.255.254" << true;
    QTest::newRow("/0") << "0.0.0.0" << true;
    QTest::newRow("/32") << "255.255.255.255" << false;
    QTest::newRow("hole") << "255.255.0.255" << false;
    QTest::newRow("alternating") << "255.0.255.0" << false;
    // 253 is 11111101 in binary, which has a zero before a one, so it breaks the run of ones.
    QTest::newRow("not a mask byte") << "255.255.253.0" << false;
    // isValidIpv4Address takes 010, but the mask check refuses a part written with an extra zero.
    QTest::newRow("leading zero") << "255.255.255.00" << false;
    QTest::newRow("trailing text") << "255.255.255.0x" << false;
    QTest::newRow("empty") << "" << false;
}

void TestAddressChecks::mask()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(isValidSubnetMask(text), valid);
}

void TestAddressChecks::gateway_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "192.168.1.1" << true;
    QTest::newRow("no gateway") << "0.0.0.0" << true;
    QTest::newRow("last part 0") << "192.168.1.0" << false;
    QTest::newRow("last part 255") << "192.168.1.255" << false;
    QTest::newRow("all 255") << "255.255.255.255" << false;
    QTest::newRow("three parts") << "192.168.1" << false;
    QTest::newRow("part above 255") << "300.168.1.1" << false;
}

void TestAddressChecks::gateway()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(isValidGateway(text), valid);
}

void TestAddressChecks::gatewayInSubnet_data()
{
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<bool>("reachable");
    QTest::newRow("same /24") << "192.168.1.1" << "192.168.1.64" << "255.255.255.0" << true;
    QTest::newRow("other /24") << "192.168.2.1" << "192.168.1.64" << "255.255.255.0" << false;
    QTest::newRow("inside a /16") << "192.168.0.1" << "192.168.77.5" << "255.255.0.0" << true;
    QTest::newRow("other network entirely") << "192.168.0.1" << "10.20.30.40" << "255.255.0.0" << false;
    QTest::newRow("/22 across a third part") << "10.0.0.1" << "10.0.3.200" << "255.255.252.0" << true;
    // In a /25, .10 lies in .0 to .127 while .129 lies in .128 to .255.
    QTest::newRow("just past a /25") << "192.168.1.129" << "192.168.1.10" << "255.255.255.128" << false;
    // A gateway on the subnet's network or broadcast address is refused even though its masked
    // parts match.
    QTest::newRow("network address of a /16") << "192.168.0.0" << "192.168.77.5" << "255.255.0.0" << false;
    QTest::newRow("broadcast address of a /25") << "192.168.1.127" << "192.168.1.10" << "255.255.255.128" << false;
    // A /31 has no network or broadcast address, so both of its two addresses are hosts.
    QTest::newRow("the other host of a /31") << "10.0.0.0" << "10.0.0.1" << "255.255.255.254" << true;
    QTest::newRow("mask 0.0.0.0 reaches all") << "8.8.8.8" << "192.168.1.64" << "0.0.0.0" << true;
    QTest::newRow("no gateway") << "0.0.0.0" << "192.168.1.64" << "255.255.255.0" << true;
    QTest::newRow("empty gateway") << "" << "192.168.1.64" << "255.255.255.0" << true;
    QTest::newRow("blank gateway") << " " << "192.168.1.64" << "255.255.255.0" << true;
    // An invalid address or an invalid gateway makes the pair unreachable; the check is not
    // skipped.
    QTest::newRow("address not an address") << "192.168.1.1" << "" << "255.255.255.0" << false;
    QTest::newRow("gateway not an address") << "192.168.1" << "192.168.1.64" << "255.255.255.0" << false;
}

void TestAddressChecks::gatewayInSubnet()
{
    QFETCH(QString, gateway);
    QFETCH(QString, address);
    QFETCH(QString, mask);
    // QTEST fetches the reachable column by name and compares it with the result of the call.
    QTEST(isGatewayInSubnet(gateway, address, mask), "reachable");
}

void TestAddressChecks::ipv6_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    // The rows follow the textual IPv6 form. It has eight groups of up to four hex digits, and one
    // :: stands for at least one zero group. An optional %zone suffix may follow, and a dotted
    // IPv4 tail counts as two groups and is allowed only at the end.
    QTest::newRow("unspecified") << "::" << true;
    QTest::newRow("loopback") << "::1" << true;
    QTest::newRow("trailing ::") << "fe80::" << true;
    QTest::newRow("zone suffix") << "fe80::1%eth0" << true;
    QTest::newRow("eight groups") << "2001:db8:0:0:0:0:ff00:42" << true;
    QTest::newRow("mapped IPv4") << "::ffff:192.168.1.64" << true;
    QTest::newRow("six groups and IPv4") << "1:2:3:4:5:6:1.2.3.4" << true;
    QTest::newRow("seven groups") << "1:2:3:4:5:6:7" << false;
    QTest::newRow("two ::") << "1::2::3" << false;
    QTest::newRow("nine groups") << "1:2:3:4:5:6:7:8:9" << false;
    QTest::newRow("five hex digits") << "2001:db8::12345" << false;
    // Seven groups plus an IPv4 tail fill nine group slots, one more than allowed.
    QTest::newRow("seven groups and IPv4") << "1:2:3:4:5:6:7:1.2.3.4" << false;
    QTest::newRow("IPv4 not last") << "::1.2.3.4:1" << false;
    QTest::newRow("not hex") << "fe80::g1" << false;
    QTest::newRow("triple colon") << "1:::2" << false;
    QTest::newRow("single leading colon") << ":1:2:3:4:5:6:7" << false;
    // Eight explicit groups leave no room for the group that :: must stand for.
    QTest::newRow("eight groups and ::") << "1:2:3:4::5:6:7:8" << false;
    QTest::newRow("IPv4 alone") << "192.168.1.64" << false;
    QTest::newRow("empty") << "" << false;
}

void TestAddressChecks::ipv6()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(isValidIpv6Address(text), valid);
}

void TestAddressChecks::ports_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("device");
    QTest::addColumn<bool>("http");
    QTest::addColumn<bool>("prefix");
    // Each row gives three verdicts for the same text: device port 2000 to 65535, HTTP port 1 to
    // 65535, and prefix length 0 to 127. So 0 fails both port checks but is a valid prefix.
    QTest::newRow("0") << "0" << false << false << true;
    QTest::newRow("1") << "1" << false << true << true;
    QTest::newRow("127") << "127" << false << true << true;
    QTest::newRow("128") << "128" << false << true << false;
    QTest::newRow("1999") << "1999" << false << true << false;
    QTest::newRow("2000") << "2000" << true << true << false;
    QTest::newRow("65535") << "65535" << true << true << false;
    QTest::newRow("65536") << "65536" << false << false << false;
    // Blanks around the number are trimmed before the port checks, but letters refuse the whole
    // field.
    QTest::newRow("blanks around") << " 8000 " << true << true << false;
    QTest::newRow("letters") << "80a" << false << false << false;
    QTest::newRow("empty") << "" << false << false << false;
}

void TestAddressChecks::ports()
{
    QFETCH(QString, text);
    QFETCH(bool, device);
    QFETCH(bool, http);
    QFETCH(bool, prefix);
    QCOMPARE(isValidDevicePort(text), device);
    // isValidServicePort is expected to use the device port's range, so it is checked against the
    // device column.
    QCOMPARE(isValidServicePort(text), device);
    QCOMPARE(isValidHttpPort(text), http);
    QCOMPARE(isValidPrefixLength(text), prefix);
}

void TestAddressChecks::batchAddresses_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("address");
    // batchAddress adds the index to the start address as one 32-bit number, carrying from one
    // part into the next.
    QTest::newRow("first") << "192.168.1.10" << 0 << "192.168.1.10";
    QTest::newRow("next") << "10.0.0.5" << 2 << "10.0.0.7";
    QTest::newRow("up to .255") << "192.168.1.10" << 245 << "192.168.1.255";
    // 10 + 246 = 256 overflows the last part and gives 192.168.2.0. No subnet bounds the result
    // here.
    QTest::newRow("past .255") << "192.168.1.10" << 246 << "192.168.2.0";
    // 250 + 10 = 260 carries 1 into the third part, and 255 + 1 carries again into the second,
    // giving 10.1.0.4.
    QTest::newRow("past .255.255") << "10.0.255.250" << 10 << "10.1.0.4";
    QTest::newRow("trimmed") << " 10.0.0.5 " << 1 << "10.0.0.6";
    QTest::newRow("past the last address") << "255.255.255.250" << 6 << "";
    QTest::newRow("not an address") << "10.0.5" << 1 << "";
}

void TestAddressChecks::batchAddresses()
{
    QFETCH(QString, start);
    QFETCH(int, index);
    QFETCH(QString, address);
    QCOMPARE(batchAddress(start, index), address);
}

void TestAddressChecks::addressPlan_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<int>("devices");
    QTest::addColumn<qint64>("fit");
    // fit counts the host addresses from the start up to the last one before the subnet's
    // broadcast address. From .10 through .254 of a /24 that is 245.
    QTest::newRow("fits") << "192.168.1.10" << "255.255.255.0" << 3 << qint64(245);
    QTest::newRow("exactly to .254") << "192.168.1.250" << "255.255.255.0" << 5 << qint64(5);
    QTest::newRow("would reach broadcast") << "192.168.1.250" << "255.255.255.0" << 6 << qint64(5);
    QTest::newRow("wider subnet passes .255") << "192.168.1.250" << "255.255.252.0" << 10 << qint64(517);
    // A start on the network or broadcast address leaves room for no device at all.
    QTest::newRow("start on network address") << "192.168.1.0" << "255.255.255.0" << 2 << qint64(0);
    QTest::newRow("start on broadcast") << "192.168.1.255" << "255.255.255.0" << 2 << qint64(0);
}

void TestAddressChecks::addressPlan()
{
    QFETCH(QString, start);
    QFETCH(QString, mask);
    QFETCH(int, devices);
    QFETCH(qint64, fit);
    QCOMPARE(batchAddressesThatFit(start, mask), fit);

    // Only the start and mask are set; every other field keeps the form's default.
    BatchNetParams form;
    form.startAddress = start;
    form.subnetMask = mask;
    // The devices are default-built, because only their count matters to the address plan check.
    const BatchModifyPlan plan(QVector<DeviceInfo>(devices), form);
    const QString problem = plan.addressPlanProblem();
    // The plan is refused exactly when fewer addresses fit than there are devices, and the message
    // then names the fit count.
    QCOMPARE(problem.isEmpty(), fit >= devices);
    if (!problem.isEmpty())
        QVERIFY2(problem.contains(QStringLiteral("only %1 devices fit").arg(fit)), qPrintable(problem));

    // With static addresses off, no device count can make the address plan fail.
    form.staticAddresses = false;
    QVERIFY(BatchModifyPlan(QVector<DeviceInfo>(devices), form).addressPlanProblem().isEmpty());
}

void TestAddressChecks::batchRecord_data()
{
    QTest::addColumn<bool>("staticAddresses");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("httpPort");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("newMask");
    QTest::addColumn<QString>("newGateway");
    QTest::addColumn<int>("newPort");
    QTest::addColumn<int>("newHttpPort");
    QTest::addColumn<int>("dhcp");

    QTest::newRow("static, all fields") << true << "10.0.0.5" << "255.0.0.0" << "10.0.0.1" << 9000 << 8080
                                        << "10.0.0.7" << "255.0.0.0" << "10.0.0.1" << 9000 << 8080 << 0;
    // A port of 0 in the form means unchanged, so the device's 8000 and 80 stay.
    QTest::newRow("ports left at 0 keep the device's") << true << "10.0.0.5" << "255.0.0.0" << "10.0.0.1" << 0 << 0
                                                       << "10.0.0.7" << "255.0.0.0" << "10.0.0.1" << 8000 << 80 << 0;
    // An empty start, mask and gateway leave the device's own IPv4 values in place.
    QTest::newRow("fields not offered keep the device's") << true << "" << "" << "" << 0 << 0 << "192.168.1.64"
                                                          << "255.255.255.0" << "192.168.1.1" << 8000 << 80 << 0;
    // With static addresses off, dhcp becomes 1 and the IPv4 fields stay, yet a nonzero HTTP port
    // is still applied.
    QTest::newRow("DHCP keeps addresses") << false << "" << "" << "" << 0 << 81 << "192.168.1.64"
                                          << "255.255.255.0" << "192.168.1.1" << 8000 << 81 << 1;
}

void TestAddressChecks::batchRecord()
{
    QFETCH(bool, staticAddresses);
    QFETCH(QString, start);
    QFETCH(QString, mask);
    QFETCH(QString, gateway);
    QFETCH(int, port);
    QFETCH(int, httpPort);

    VornNetParam present;
    // Zeroing the whole record first means every field the form does not touch has a fixed value
    // to compare.
    std::memset(&present, 0, sizeof present);
    copyTextField(present.ipv4Address, "192.168.1.64");
    copyTextField(present.ipv4SubnetMask, "255.255.255.0");
    copyTextField(present.ipv4Gateway, "192.168.1.1");
    copyTextField(present.ipv6Address, "fe80::1");
    present.port = 8000;
    present.httpPort = 80;
    // dhcpEnabled starts at 1 so that the static rows show the builder clearing it to 0.
    present.dhcpEnabled = 1;
    present.ipv6PrefixLength = 64;
    present.sdkServicePort = 8443;

    const BatchNetParams form{staticAddresses, start, mask, gateway, quint16(port), quint16(httpPort)};
    const VornNetParam param = batchNetParam(present, form, 2);

    QTEST(QString::fromLatin1(fieldText(param.ipv4Address)), "address");
    QTEST(QString::fromLatin1(fieldText(param.ipv4SubnetMask)), "newMask");
    QTEST(QString::fromLatin1(fieldText(param.ipv4Gateway)), "newGateway");
    QTEST(int(param.port), "newPort");
    QTEST(int(param.httpPort), "newHttpPort");
    QTEST(int(param.dhcpEnabled), "dhcp");
    // The IPv6 fields and the SDK service port are not in the form and must pass through unchanged
    // in every row.
    QCOMPARE(fieldText(param.ipv6Address), QByteArray("fe80::1"));
    QCOMPARE(int(param.ipv6PrefixLength), 64);
    QCOMPARE(param.sdkServicePort, 8443);
}

void TestAddressChecks::batchGateway_data()
{
    // Three devices on 192.168.1.64-66/24; the third has no gateway of its own.
    QTest::addColumn<bool>("staticAddresses");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<QStringList>("refused"); // serial numbers the message names, in order

    QTest::newRow("typed gateway inside") << true << "10.0.0.5" << "255.255.255.0" << "10.0.0.1" << QStringList();
    QTest::newRow("typed gateway outside")
        << true << "10.0.0.5" << "255.255.255.0" << "10.0.1.1" << QStringList{"CAM-1", "CAM-2", "CAM-3"};
    QTest::newRow("no gateway typed as 0.0.0.0") << true << "10.0.0.5" << "255.255.255.0" << "0.0.0.0" << QStringList();
    QTest::newRow("own gateways outside the new subnet")
        << true << "10.0.0.5" << "255.255.255.0" << "" << QStringList{"CAM-1", "CAM-2"};
    QTest::newRow("own gateways inside the new subnet") << true << "192.168.1.100" << "255.255.255.0" << ""
                                                        << QStringList();
    QTest::newRow("new mask leaves the own gateway out")
        << true << "192.168.1.100" << "255.255.255.192" << "" << QStringList{"CAM-1", "CAM-2"};
    QTest::newRow("own addresses, typed gateway outside")
        << true << "" << "" << "10.0.0.1" << QStringList{"CAM-1", "CAM-2", "CAM-3"};
    // When addresses and gateways stay as they are, or DHCP assigns them, no device is refused.
    QTest::newRow("addresses left alone") << true << "" << "" << "" << QStringList();
    QTest::newRow("DHCP batch") << false << "" << "" << "" << QStringList();
}

void TestAddressChecks::batchGateway()
{
    QFETCH(bool, staticAddresses);
    QFETCH(QString, start);
    QFETCH(QString, mask);
    QFETCH(QString, gateway);
    QFETCH(QStringList, refused);

    // The registry holds the full records with addresses and gateways. The DeviceInfo list handed
    // to the plan carries only serial and MAC. gatewayProblem is read only after build has been
    // given the registry.
    VornDeviceInfoManager registry;
    QVector<DeviceInfo> devices;
    for (int i = 1; i <= 3; ++i) {
        VornDeviceInfo info;
        std::memset(&info, 0, sizeof info);
        copyTextField(info.serialNumber, QByteArray("CAM-") + QByteArray::number(i));
        copyTextField(info.mac, QByteArray("00-aa-00-00-00-0") + QByteArray::number(i));
        // 63 + i gives the addresses .64, .65 and .66.
        copyTextField(info.ipv4Address, QByteArray("192.168.1.") + QByteArray::number(63 + i));
        copyTextField(info.ipv4SubnetMask, "255.255.255.0");
        // CAM-3 gets an empty gateway field, which means no gateway of its own.
        copyTextField(info.ipv4Gateway, i == 3 ? QByteArray() : QByteArray("192.168.1.1"));
        registry.addDevice(info);
        DeviceInfo device;
        device.serialNumber = QString::fromLatin1(fieldText(info.serialNumber));
        device.mac = QString::fromLatin1(fieldText(info.mac));
        devices.append(device);
    }
    BatchModifyPlan plan(devices, BatchNetParams{staticAddresses, start, mask, gateway, 0, 0});
    plan.build(registry);
    const QString problem = plan.gatewayProblem();
    QCOMPARE(problem.isEmpty(), refused.isEmpty());
    // The first two are named, the rest counted: a message box has room for no more.
    int from = 0;
    for (const QString &serial : refused.mid(0, 2)) {
        // Each search starts where the previous serial was found, so the named serials must appear
        // in the listed order, each followed by " (".
        from = problem.indexOf(serial + QStringLiteral(" ("), from);
        QVERIFY2(from >= 0, qPrintable(problem));
    }
    if (refused.size() > 2)
        QVERIFY2(problem.contains(QStringLiteral(" and %1 more.").arg(refused.size() - 2)), qPrintable(problem));
    // Any serial beyond the first two must not appear in the text at all, whether it was refused
    // or not.
    for (const DeviceInfo &device : devices) {
        if (!refused.mid(0, 2).contains(device.serialNumber))
            QVERIFY2(!problem.contains(device.serialNumber), qPrintable(problem));
    }
    if (!refused.isEmpty()) {
        // The message opens with the total number refused, which includes the devices that are
        // only counted.
        QVERIFY2(problem.startsWith(QStringLiteral("Nothing was sent: %1 device(s) would get a gateway outside their "
                                                   "new subnet: ")
                                        .arg(refused.size())),
                 qPrintable(problem));
    }
}

// A refusing device is reported with the shared table's text and the counters from its answer.
void TestAddressChecks::failureTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("told");
    // Each row pairs an answer code and the two counters from the device's answer with a fragment
    // the text must contain.
    QTest::newRow("wrong password") << 2024 << 4 << 0 << "Attempts left before the device locks: 4.";
    QTest::newRow("locked for minutes") << 2018 << 0 << 25 << "Wait 25 minutes";
    // When minutes is 0 the text gives no wait time, even though the attempts counter is nonzero.
    QTest::newRow("locked, 0 minutes") << 2018 << 3 << 0 << "Wait until it unlocks";
    QTest::newRow("not accepted") << 2005 << 0 << 0 << "did not accept the values";
}

void TestAddressChecks::failureTexts()
{
    QFETCH(int, code);
    QFETCH(int, attempts);
    QFETCH(int, minutes);
    QFETCH(QString, told);
    const QString text = ModifyResultText::failure(code, quint8(attempts), quint8(minutes));
    QVERIFY2(text.contains(told), qPrintable(text));
    // failure must give exactly the shared table's text for the same code, with counters built
    // from the same two bytes.
    QCOMPARE(text, VORN::ErrorMessages::discovery(code, VORN::ErrorMessages::Counters::fromBytes(quint8(attempts),
                                                                                                quint8(minutes))));
    // A call without the device's answer knows no counters.
    QVERIFY(!ModifyResultText::failure(code).contains(QStringLiteral("Attempts left")));
}

// QTEST_GUILESS_MAIN runs the slots without a GUI application. The moc include supplies the
// meta-object code for a Q_OBJECT class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestAddressChecks)
#include "tst_addresschecks.moc"
