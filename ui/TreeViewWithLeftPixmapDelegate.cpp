/*
 * Paints each row through the current style, but hands a selected row to the style as hovered
 * instead, so a selection looks like mouse-over; the two overrides give the toolkit base the same
 * mouse-over state and a left, vertically centred alignment.
 */
#include "TreeViewWithLeftPixmapDelegate.h"

#include <QApplication>
#include <QStyle>

namespace aptui {

TreeViewWithLeftPixmapDelegate::TreeViewWithLeftPixmapDelegate(QAbstractItemView *view)
    : CTableDelegate(view)
{
}

void TreeViewWithLeftPixmapDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    // Only a selected row is changed, and only in the copy opt, never in the caller's option.
    if (opt.state & QStyle::State_Selected) {
        opt.state &= ~QStyle::State_Selected;
        opt.state |= QStyle::State_MouseOver;
    }
    const QWidget *widget = opt.widget;
    // When the option names no widget, the application style draws the row.
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
}

Qt::Alignment TreeViewWithLeftPixmapDelegate::GetPixmapAlignment() const
{
    return Qt::AlignLeft | Qt::AlignVCenter;
}

int TreeViewWithLeftPixmapDelegate::GetSelectedDrawState() const
{
    return int(QStyle::State_MouseOver); // 8192
}

} // namespace aptui
