/*
 * Tests aptui::IPToFullString, which turns dotted IPv4 text into a key of four zero-padded
 * three-digit parts. The data rows fix how malformed input maps to a key, and a randomized check
 * confirms that sorting the keys as strings orders addresses exactly as their numeric values do.
 */
#include "IPToFullString.h"

#include <QHostAddress>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>

class TestIPToFullString : public QObject
{
    Q_OBJECT

private slots:
    void key_data();
    void key();
    void textOrderIsAddressOrder();
};

void TestIPToFullString::key_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("key");

    QTest::newRow("plain") << "192.168.1.64" << "192.168.001.064";
    QTest::newRow("zeros") << "0.0.0.0" << "000.000.000.000";
    QTest::newRow("highest") << "255.255.255.255" << "255.255.255.255";
    QTest::newRow("leading zeros") << "010.001.000.009" << "010.001.000.009";
    // Spaces around parts are dropped, and missing, empty or non-numeric parts become 000.
    QTest::newRow("spaces around parts") << " 10. 0.0.1 " << "010.000.000.001";
    QTest::newRow("empty") << "" << "000.000.000.000";
    QTest::newRow("missing parts") << "10.1" << "010.001.000.000";
    QTest::newRow("empty part") << "10..1.2" << "010.000.001.002";
    QTest::newRow("not a number") << "10.x.1.2" << "010.000.001.002";
    // A part outside 0..255 becomes 000 rather than being clamped to 255.
    QTest::newRow("out of range") << "300.1.2.3" << "000.001.002.003";
    QTest::newRow("negative") << "-1.1.2.3" << "000.001.002.003";
    QTest::newRow("extra parts ignored") << "1.2.3.4.5" << "001.002.003.004";
}

void TestIPToFullString::key()
{
    QFETCH(QString, address);
    QFETCH(QString, key);
    QCOMPARE(aptui::IPToFullString(address), key);
}

void TestIPToFullString::textOrderIsAddressOrder()
{
    // A fixed seed makes every run check the same 5000 addresses.
    QRandomGenerator random(64);
    QList<quint32> addresses{0, 1, 255, 256, 0x0a000001, 0x0a00000a, 0xffffffff};
    for (int i = 0; i < 5000; ++i) {
        // Mostly short octets, where plain text order goes wrong ("9" after "10").
        quint32 address = 0;
        for (int octet = 0; octet < 4; ++octet)
            address = address << 8 | (random.bounded(4) ? random.bounded(12) : random.bounded(256));
        addresses.append(address);
    }
    QList<QString> keys;
    for (quint32 address : addresses)
        keys.append(aptui::IPToFullString(QHostAddress(address).toString()));

    QList<int> byKey(addresses.size());
    std::iota(byKey.begin(), byKey.end(), 0);
    QList<int> byAddress = byKey;
    // Sorting index lists with stable_sort keeps ties in input order, so duplicate addresses
    // produce identical permutations that can be compared directly.
    std::stable_sort(byKey.begin(), byKey.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    std::stable_sort(byAddress.begin(), byAddress.end(),
                     [&](int a, int b) { return addresses[a] < addresses[b]; });
    QCOMPARE(byKey, byAddress);
}

QTEST_GUILESS_MAIN(TestIPToFullString)
#include "tst_IPToFullString.moc"
