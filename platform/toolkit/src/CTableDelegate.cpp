/*
 * Paints item-view cells through the widget's style with each cell's decoration pixmap centred.
 * Before drawing, a selected cell's selected flag is swapped for whatever state
 * GetSelectedDrawState returns.
 */
#include "KoraGUIToolkit/CTableDelegate.h"

#include <QAbstractItemView>
#include <QApplication>

namespace KoraGUIToolkit {

CTableDelegate::CTableDelegate(QAbstractItemView *view)
    : QStyledItemDelegate(view)
    , m_view(view)
{
}

Qt::Alignment CTableDelegate::GetPixmapAlignment() const
{
    return Qt::AlignCenter;
}

int CTableDelegate::GetSelectedDrawState() const
{
    return int(QStyle::State_Selected);
}

void CTableDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->decorationAlignment = GetPixmapAlignment();
}

void CTableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    if (opt.state & QStyle::State_Selected) {
        // Only selected cells are touched. With GetSelectedDrawState returning State_Selected,
        // clearing and OR-ing back gives the same bits.
        opt.state &= ~QStyle::State_Selected;
        opt.state |= QStyle::State(GetSelectedDrawState());
    }
    const QWidget *widget = opt.widget;
    // With no widget in the option, the application style paints the cell.
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
}

} // namespace KoraGUIToolkit
