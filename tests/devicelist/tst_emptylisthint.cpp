// The empty list's hint: silent while a search has its time, shown when nothing came or the last
// device went, hidden by the first row.
#include "EmptyListHint.h"

#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

using VornTool::EmptyListHint;

class TestEmptyListHint : public QObject
{
    Q_OBJECT

private slots:
    void followsTheList();
};

void TestEmptyListHint::followsTheList()
{
    QStandardItemModel model;
    QTableView view;
    view.setModel(&model);
    view.resize(600, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    EmptyListHint hint(&view, &model, 100);

    QVERIFY(!hint.isVisible()); // the search has its time
    QTRY_VERIFY(hint.isVisible());
    QVERIFY(view.viewport()->rect().contains(hint.geometry()));
    QVERIFY(hint.text().contains(QStringLiteral("Refresh")));

    model.appendRow(new QStandardItem(QStringLiteral("device")));
    QVERIFY(!hint.isVisible());
    model.removeRows(0, 1); // the last device went
    QVERIFY(hint.isVisible());

    hint.restart(); // Refresh: quiet again until the search had its time
    QVERIFY(!hint.isVisible());
    model.appendRow(new QStandardItem(QStringLiteral("device")));
    QTest::qWait(200);
    QVERIFY(!hint.isVisible()); // devices came: nothing to say
}

QTEST_MAIN(TestEmptyListHint)
#include "tst_emptylisthint.moc"
