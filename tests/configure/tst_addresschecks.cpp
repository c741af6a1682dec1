#include "AddressChecks.h"
#include "BatchAddress.h"
#include "BatchModifyPlan.h"
#include "BatchNetParams.h"
#include "ErrorMessages.h"
#include "ModifyResultText.h"
#include "RecordText.h"

#include <QTest>

#include <cstring>

using namespace VornTool;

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
    void failureTexts_data();
    void failureTexts();
};

void TestAddressChecks::ipv4_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "192.168.1.64" << true;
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
    QTest::newRow("/24") << "255.255.255.0" << true;
    QTest::newRow("/22") << "255.255.252.0" << true;
    QTest::newRow("/1") << "128.0.0.0" << true;
    QTest::newRow("/31") << "255.255.255.254" << true;
    QTest::newRow("/0") << "0.0.0.0" << true;
    QTest::newRow("/32") << "255.255.255.255" << false;
    QTest::newRow("hole") << "255.255.0.255" << false;
    QTest::newRow("alternating") << "255.0.255.0" << false;
    QTest::newRow("not a mask byte") << "255.255.253.0" << false;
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

void TestAddressChecks::ipv6_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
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
    QTest::newRow("seven groups and IPv4") << "1:2:3:4:5:6:7:1.2.3.4" << false;
    QTest::newRow("IPv4 not last") << "::1.2.3.4:1" << false;
    QTest::newRow("not hex") << "fe80::g1" << false;
    QTest::newRow("triple colon") << "1:::2" << false;
    QTest::newRow("single leading colon") << ":1:2:3:4:5:6:7" << false;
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
    QTest::newRow("0") << "0" << false << false << true;
    QTest::newRow("1") << "1" << false << true << true;
    QTest::newRow("127") << "127" << false << true << true;
    QTest::newRow("128") << "128" << false << true << false;
    QTest::newRow("1999") << "1999" << false << true << false;
    QTest::newRow("2000") << "2000" << true << true << false;
    QTest::newRow("65535") << "65535" << true << true << false;
    QTest::newRow("65536") << "65536" << false << false << false;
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
    QCOMPARE(isValidServicePort(text), device);
    QCOMPARE(isValidHttpPort(text), http);
    QCOMPARE(isValidPrefixLength(text), prefix);
}

void TestAddressChecks::batchAddresses_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("address");
    QTest::newRow("first") << "192.168.1.10" << 0 << "192.168.1.10";
    QTest::newRow("next") << "10.0.0.5" << 2 << "10.0.0.7";
    QTest::newRow("up to .255") << "192.168.1.10" << 245 << "192.168.1.255";
    QTest::newRow("past .255") << "192.168.1.10" << 246 << "192.168.2.0";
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
    QTest::newRow("fits") << "192.168.1.10" << "255.255.255.0" << 3 << qint64(245);
    QTest::newRow("exactly to .254") << "192.168.1.250" << "255.255.255.0" << 5 << qint64(5);
    QTest::newRow("would reach broadcast") << "192.168.1.250" << "255.255.255.0" << 6 << qint64(5);
    QTest::newRow("wider subnet passes .255") << "192.168.1.250" << "255.255.252.0" << 10 << qint64(517);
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

    BatchNetParams form;
    form.startAddress = start;
    form.subnetMask = mask;
    const BatchModifyPlan plan(QVector<DeviceInfo>(devices), form);
    const QString problem = plan.addressPlanProblem();
    QCOMPARE(problem.isEmpty(), fit >= devices);
    if (!problem.isEmpty())
        QVERIFY2(problem.contains(QStringLiteral("only %1 devices fit").arg(fit)), qPrintable(problem));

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
    QTest::newRow("ports left at 0 keep the device's") << true << "10.0.0.5" << "255.0.0.0" << "10.0.0.1" << 0 << 0
                                                       << "10.0.0.7" << "255.0.0.0" << "10.0.0.1" << 8000 << 80 << 0;
    QTest::newRow("fields not offered keep the device's") << true << "" << "" << "" << 0 << 0 << "192.168.1.64"
                                                          << "255.255.255.0" << "192.168.1.1" << 8000 << 80 << 0;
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
    std::memset(&present, 0, sizeof present);
    copyTextField(present.ipv4Address, "192.168.1.64");
    copyTextField(present.ipv4SubnetMask, "255.255.255.0");
    copyTextField(present.ipv4Gateway, "192.168.1.1");
    copyTextField(present.ipv6Address, "fe80::1");
    present.port = 8000;
    present.httpPort = 80;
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
    QCOMPARE(fieldText(param.ipv6Address), QByteArray("fe80::1"));
    QCOMPARE(int(param.ipv6PrefixLength), 64);
    QCOMPARE(param.sdkServicePort, 8443);
}

// A refusing device is reported with the shared table's text and the counters from its answer.
void TestAddressChecks::failureTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("told");
    QTest::newRow("wrong password") << 2024 << 4 << 0 << "Attempts left before the device locks: 4.";
    QTest::newRow("locked for minutes") << 2018 << 0 << 25 << "Wait 25 minutes";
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
    QCOMPARE(text, VORN::ErrorMessages::discovery(code, VORN::ErrorMessages::Counters::fromBytes(quint8(attempts),
                                                                                                quint8(minutes))));
    // A call without the device's answer knows no counters.
    QVERIFY(!ModifyResultText::failure(code).contains(QStringLiteral("Attempts left")));
}

QTEST_GUILESS_MAIN(TestAddressChecks)
#include "tst_addresschecks.moc"
