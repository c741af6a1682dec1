/*
 * Checks that TreeViewWithLeftPixmapDelegate draws a selected cell with the hover state instead of
 * the selected state, and places the decoration on the left. A proxy style, installed on the view
 * only while the delegate paints, records the state and decoration alignment of each item-view
 * cell the delegate asks the style to draw. The test then compares these against the selection
 * given in the option.
 */
#include "TreeViewWithLeftPixmapDelegate.h"

#include <KoraGUIToolkit/CTableView.h>

#include <QPainter>
#include <QProxyStyle>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTest>

namespace {

// Records how each cell is asked to be drawn.
class RecordingStyle : public QProxyStyle
{
public:
    struct Cell
    {
        QStyle::State state;
        Qt::Alignment decorationAlignment;
    };
    // This list is mutable because drawControl is a const override that still has to record each
    // call.
    mutable QList<Cell> cells;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        // Only item-view cells are recorded; every element is still drawn by the base style.
        if (element == CE_ItemViewItem) {
            // The static_cast holds because Qt passes a QStyleOptionViewItem for CE_ItemViewItem.
            const auto *item = static_cast<const QStyleOptionViewItem *>(option);
            cells.append({item->state, item->decorationAlignment});
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

class TestLeftPixmapDelegate : public QObject
{
    Q_OBJECT

private slots:
    void selectionIsDrawnAsHover_data();
    void selectionIsDrawnAsHover();
};

void TestLeftPixmapDelegate::selectionIsDrawnAsHover_data()
{
    QTest::addColumn<bool>("selected");
    QTest::newRow("selected") << true;
    QTest::newRow("not selected") << false;
}

void TestLeftPixmapDelegate::selectionIsDrawnAsHover()
{
    QFETCH(bool, selected);

    QStandardItemModel model(1, 1);
    model.setItem(0, 0, new QStandardItem(QStringLiteral("192.168.1.64")));
    KoraGUIToolkit::CTableView view;
    view.setModel(&model);
    auto *delegate = new aptui::TreeViewWithLeftPixmapDelegate(&view);
    view.setItemDelegate(delegate);
    QCOMPARE(delegate->GetSelectedDrawState(), 8192);

    RecordingStyle style;
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.widget = &view;
    option.rect = QRect(0, 0, 120, 24);
    option.state = QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);
    QImage canvas(120, 24, QImage::Format_ARGB32);
    QPainter painter(&canvas);
    // The style is removed right after painting. The view outlives the stack-based style, so it
    // must not still point to it when the style is destroyed.
    view.setStyle(&style);
    delegate->paint(&painter, option, model.index(0, 0));
    view.setStyle(nullptr);

    // Exactly one cell must be drawn for the one painted index.
    QCOMPARE(style.cells.size(), 1);
    const auto cell = style.cells.first();
    QVERIFY(!(cell.state & QStyle::State_Selected));
    // MouseOver is set exactly when the incoming option was selected.
    QCOMPARE(bool(cell.state & QStyle::State_MouseOver), selected);
    QVERIFY(cell.decorationAlignment & Qt::AlignLeft);
}

QTEST_MAIN(TestLeftPixmapDelegate)
#include "tst_leftpixmapdelegate.moc"
