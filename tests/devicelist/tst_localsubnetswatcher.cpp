/*
 * Checks that the subnets watcher compares each new reading with the value it holds, emits changed
 * only when they differ, and keeps the latest reading as current. In the data-driven test, a
 * scripted reader hands out one reading per check() call, so each row gives a sequence of readings
 * and the text of every change expected. The second test leaves the readings to the watcher's own
 * timer after setInterval.
 */
#include "LocalSubnetsWatcher.h"

#include <QSignalSpy>
#include <QTest>

using VornTool::LocalSubnets;
using VornTool::LocalSubnetsWatcher;

namespace {

// "10.0.0.7/24" -> the subnet of that address; empty: none.
LocalSubnets subnets(const QString &text)
{
    QList<LocalSubnets::Subnet> list;
    // Every part must be written "address/prefix" and parts are separated by spaces; empty text
    // gives an empty list because empty parts are skipped.
    for (const QString &part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList pieces = part.split(QLatin1Char('/'));
        list.append({QHostAddress(pieces.at(0)), pieces.at(1).toInt()});
    }
    return LocalSubnets(list);
}

} // namespace

// The computer's subnets followed while the tool runs: told once per change, never for the same.
class TestLocalSubnetsWatcher : public QObject
{
    Q_OBJECT

private slots:
    void toldOncePerChange_data();
    void toldOncePerChange();
    void looksAgainPeriodically();
};

void TestLocalSubnetsWatcher::toldOncePerChange_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("readings");
    QTest::addColumn<QStringList>("told"); // text() of each change told

    QTest::newRow("unchanged") << "192.168.1.10/24" << QStringList{"192.168.1.10/24", "192.168.1.10/24"}
                               << QStringList();
    QTest::newRow("cable plugged in") << "" << QStringList{"", "10.0.0.7/24", "10.0.0.7/24"}
                                      << QStringList{"10.0.0.0/24"};
    QTest::newRow("address changed and back")
        << "192.168.1.10/24" << QStringList{"192.168.2.10/24", "192.168.2.10/24", "192.168.1.10/24"}
        << QStringList{"192.168.2.0/24", "192.168.1.0/24"};
    // Losing one of two subnets is a change, and the remaining set is told whole.
    QTest::newRow("Wi-Fi left") << "192.168.1.10/24 10.0.0.7/8" << QStringList{"192.168.1.10/24"}
                                << QStringList{"192.168.1.0/24"};
}

void TestLocalSubnetsWatcher::toldOncePerChange()
{
    QFETCH(QString, start);
    QFETCH(QStringList, readings);
    QFETCH(QStringList, told);

    int next = 0;
    // The reader captures next by reference, so the loop below, with one check() per reading,
    // steps through the list in order.
    LocalSubnetsWatcher watcher(subnets(start), [&] { return subnets(readings.at(next++)); });
    QStringList seen;
    connect(&watcher, &LocalSubnetsWatcher::changed, this,
            [&seen](const LocalSubnets &now) { seen.append(now.text()); });
    for (int i = 0; i < readings.size(); ++i)
        watcher.check();
    QCOMPARE(seen, told);
    // current() holds the last reading whether or not that reading caused a change.
    QCOMPARE(watcher.current(), subnets(readings.last()));
}

void TestLocalSubnetsWatcher::looksAgainPeriodically()
{
    LocalSubnets reading = subnets(QStringLiteral("192.168.1.10/24"));
    // The reader captures reading by reference, so the assignment below changes what the next
    // timer-driven check sees.
    LocalSubnetsWatcher watcher(reading, [&reading] { return reading; });
    watcher.setInterval(20);
    QSignalSpy changed(&watcher, &LocalSubnetsWatcher::changed);
    reading = subnets(QStringLiteral("10.0.0.7/24"));
    // With a 20 ms interval, a change should arrive well within the two-second wait.
    QVERIFY(changed.wait(2000));
    QCOMPARE(changed.first().first().value<LocalSubnets>().text(), QStringLiteral("10.0.0.0/24"));
}

QTEST_MAIN(TestLocalSubnetsWatcher)
#include "tst_localsubnetswatcher.moc"
