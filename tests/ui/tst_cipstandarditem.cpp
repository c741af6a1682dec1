/*
 * Checks that CIpStandardItem makes QStandardItemModel sort dotted addresses part by part as
 * numbers, not as text, in both ascending and descending order.
 */
#include "CIpStandardItem.h"

#include <QStandardItemModel>
#include <QTest>

using aptui::CIpStandardItem;

class TestCIpStandardItem : public QObject
{
    Q_OBJECT

private slots:
    void sortsByAddressNumbers_data();
    void sortsByAddressNumbers();
};

void TestCIpStandardItem::sortsByAddressNumbers_data()
{
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QStringList>("ascending");

    QTest::newRow("different first part")
        << QStringList{"10.0.0.2", "9.255.255.255", "10.0.0.10"}
        << QStringList{"9.255.255.255", "10.0.0.2", "10.0.0.10"};
    QTest::newRow("last part numeric")
        << QStringList{"192.168.1.20", "192.168.1.3", "192.168.1.64", "192.168.1.7"}
        << QStringList{"192.168.1.3", "192.168.1.7", "192.168.1.20", "192.168.1.64"};
    QTest::newRow("missing and non-numeric parts count as 0")
        << QStringList{"10.0.0.1", "N/A", "10.x.0.5", "10.0"}
        << QStringList{"N/A", "10.0", "10.0.0.1", "10.x.0.5"};
    // Parts are not limited to three digits: 1000 still sorts after 999.
    QTest::newRow("parts above 999 stay in numeric order")
        << QStringList{"1000.0.0.0", "999.0.0.0"}
        << QStringList{"999.0.0.0", "1000.0.0.0"};
}

void TestCIpStandardItem::sortsByAddressNumbers()
{
    QFETCH(QStringList, input);
    QFETCH(QStringList, ascending);

    QStandardItemModel model;
    for (const QString &text : input)
        model.appendRow(new CIpStandardItem(text));

    model.sort(0, Qt::AscendingOrder);
    QStringList sorted;
    for (int r = 0; r < model.rowCount(); ++r)
        sorted << model.item(r)->text();
    QCOMPARE(sorted, ascending);

    // Reading the descending sort from the bottom must give the ascending list, so the comparison
    // is consistent in both directions.
    model.sort(0, Qt::DescendingOrder);
    QStringList reversed;
    for (int r = model.rowCount() - 1; r >= 0; --r)
        reversed << model.item(r)->text();
    QCOMPARE(reversed, ascending);
}

QTEST_GUILESS_MAIN(TestCIpStandardItem)
#include "tst_cipstandarditem.moc"
