/*
 * Tests CTableView's header check box. A header section whose item carries HeaderCheckBoxRole
 * shows a box, and clicking it ticks or unticks every row's first-column check item with a single
 * itemChanged. The box follows the rows as unchecked, partial or checked, and each click emits
 * SignalHeaderCheckStateChanged. init builds a three-column model where section 0 has the role and
 * section 1 is a plain "ID" header; fill appends checkable rows.
 */
#include <KoraGUIToolkit/CTableDelegate.h>
#include <KoraGUIToolkit/CTableView.h>

#include <QHeaderView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

using KoraGUIToolkit::CTableView;

class TestTableView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void headerBoxTicksAndUnticksEveryRow();
    void tickingAllNotifiesOnce();
    void headerFollowsRowTicks_data();
    void headerFollowsRowTicks();
    void sectionsWithoutTheRoleHaveNoBox();
    void isAFlatTable();

private:
    void fill(int rows);
    void clickHeaderBox(int section);
    Qt::CheckState headerState(int section) const
    {
        return Qt::CheckState(m_model->headerData(section, Qt::Horizontal, Qt::CheckStateRole).toInt());
    }
    int tickedRows() const;

    QStandardItemModel *m_model = nullptr;
    CTableView *m_view = nullptr;
};

void TestTableView::init()
{
    m_model = new QStandardItemModel(0, 3);
    auto *headerItem = new QStandardItem;
    // CheckStateRole starts unset, and the view fills it in from the rows.
    headerItem->setData(QVariant(), Qt::CheckStateRole);
    headerItem->setData(true, KoraGUIToolkit::HeaderCheckBoxRole);
    m_model->setHorizontalHeaderItem(0, headerItem);
    m_model->setHorizontalHeaderItem(1, new QStandardItem(QStringLiteral("ID")));
    m_view = new CTableView;
    m_view->setModel(m_model);
    // Section 0 is narrowed to 30 pixels, so a click at its centre lands on the box.
    m_view->header()->resizeSection(0, 30);
    m_view->resize(400, 300);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
}

void TestTableView::cleanup()
{
    delete m_view;
    // The model has no parent, so it is deleted separately, after the view that uses it.
    delete m_model;
}

void TestTableView::fill(int rows)
{
    for (int r = 0; r < rows; ++r) {
        auto *check = new QStandardItem;
        check->setCheckable(true);
        m_model->appendRow({check, new QStandardItem(QString::number(r + 1)), new QStandardItem});
    }
}

void TestTableView::clickHeaderBox(int section)
{
    QHeaderView *h = m_view->header();
    // sectionViewportPosition gives the section's left edge in viewport coordinates, so centre is
    // in the coordinates mouseClick expects.
    const QPoint centre(h->sectionViewportPosition(section) + h->sectionSize(section) / 2, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

int TestTableView::tickedRows() const
{
    int n = 0;
    for (int r = 0; r < m_model->rowCount(); ++r)
        n += m_model->item(r, 0)->checkState() == Qt::Checked;
    return n;
}

void TestTableView::headerBoxTicksAndUnticksEveryRow()
{
    fill(5);
    // With one row already ticked, the first click ticks all five instead of toggling each row.
    m_model->item(2, 0)->setCheckState(Qt::Checked);
    QSignalSpy headerSpy(m_view, &CTableView::SignalHeaderCheckStateChanged);

    clickHeaderBox(0);
    QCOMPARE(tickedRows(), 5);
    QCOMPARE(headerState(0), Qt::Checked);

    clickHeaderBox(0);
    QCOMPARE(tickedRows(), 0);
    QCOMPARE(headerState(0), Qt::Unchecked);

    QCOMPARE(headerSpy.count(), 2);
    // Argument 1 of each emission is the header's new check state.
    QCOMPARE(headerSpy.at(0).at(1).value<Qt::CheckState>(), Qt::Checked);
    QCOMPARE(headerSpy.at(1).at(1).value<Qt::CheckState>(), Qt::Unchecked);
}

void TestTableView::tickingAllNotifiesOnce()
{
    // Pages recount the ticked rows on every item change; one change per row would make
    // ticking 10,000 rows quadratic.
    fill(10000);
    QSignalSpy itemChanged(m_model, &QStandardItemModel::itemChanged);
    int tickedSeenByListener = -1;
    // The listener counts ticked rows at notification time; seeing 10,000 proves every row was set
    // before the single itemChanged.
    connect(m_model, &QStandardItemModel::itemChanged, this, [&] { tickedSeenByListener = tickedRows(); });

    clickHeaderBox(0);
    QCOMPARE(itemChanged.count(), 1);
    QCOMPARE(tickedSeenByListener, 10000);
    QCOMPARE(m_model->item(9999, 0)->checkState(), Qt::Checked);
}

void TestTableView::headerFollowsRowTicks_data()
{
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<int>("expected");
    QTest::newRow("none") << QList<int>{} << int(Qt::Unchecked);
    QTest::newRow("some") << QList<int>{1, 3} << int(Qt::PartiallyChecked);
    QTest::newRow("all") << QList<int>{0, 1, 2, 3} << int(Qt::Checked);
}

void TestTableView::headerFollowsRowTicks()
{
    QFETCH(QList<int>, ticked);
    QFETCH(int, expected);
    fill(4);
    // Two clicks tick and then untick every row, leaving a known all-unticked start after a bulk
    // change.
    clickHeaderBox(0);
    clickHeaderBox(0);
    for (int r : ticked)
        m_model->item(r, 0)->setCheckState(Qt::Checked);
    QTRY_COMPARE(int(headerState(0)), expected);

    // A new, unticked row can only lower the header's state.
    fill(1);
    // After one unticked row is added, "none" stays Unchecked, and both "some" and "all" become
    // PartiallyChecked; for "all", four of five rows are ticked.
    QTRY_COMPARE(int(headerState(0)), ticked.isEmpty() ? int(Qt::Unchecked) : int(Qt::PartiallyChecked));
}

void TestTableView::sectionsWithoutTheRoleHaveNoBox()
{
    fill(3);
    QSignalSpy clicked(m_view->header(), &QHeaderView::sectionClicked);
    // Section 1 lacks the role, so the click is an ordinary section click: sectionClicked fires
    // once, no row is ticked, and the header holds no check state.
    clickHeaderBox(1);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(tickedRows(), 0);
    QVERIFY(!m_model->headerData(1, Qt::Horizontal, Qt::CheckStateRole).isValid());
}

void TestTableView::isAFlatTable()
{
    QVERIFY(!m_view->rootIsDecorated());
    QVERIFY(m_view->uniformRowHeights());
    QCOMPARE(m_view->selectionBehavior(), QAbstractItemView::SelectRows);
    // Grid lines are shown by default and can be switched off with ShowGridLine.
    QVERIFY(m_view->IsGridLineShown());
    m_view->ShowGridLine(false);
    QVERIFY(!m_view->IsGridLineShown());
}

QTEST_MAIN(TestTableView)
#include "tst_tableview.moc"
