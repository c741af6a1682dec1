/*
 * Header for CTableView that draws a centred check box in each section whose header data sets
 * HeaderCheckBoxRole, showing the header's Qt::CheckStateRole value. A left press on a box is kept
 * from the base header, so it neither sorts nor moves sections, and is remembered in
 * m_pressedSection. The matching release emits checkBoxClicked only if it lands on the same box.
 * The header never changes the state itself: the listener writes it to the model and the next
 * paint shows it.
 */
#include "CTableHeaderView.h"

#include "KoraGUIToolkit/CTableView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace KoraGUIToolkit {

CTableHeaderView::CTableHeaderView(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
}

bool CTableHeaderView::HasCheckBox(int logicalIndex) const
{
    // A negative index, as logicalIndexAt returns over empty space, and a missing model both mean
    // no box.
    return model() && logicalIndex >= 0
           && model()->headerData(logicalIndex, orientation(), HeaderCheckBoxRole).toBool();
}

Qt::CheckState CTableHeaderView::CheckState(int logicalIndex) const
{
    if (!model())
        return Qt::Unchecked;
    const QVariant value = model()->headerData(logicalIndex, orientation(), Qt::CheckStateRole);
    // A flagged section without a check state reads as unchecked, so its box starts clear.
    return value.isValid() ? Qt::CheckState(value.toInt()) : Qt::Unchecked;
}

QRect CTableHeaderView::checkBoxRectIn(const QRect &sectionRect) const
{
    const int w = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
    const int h = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
    // Centres an indicator-sized rect in the section. E.g. a 100x24 section at x=200 with a 16x16
    // indicator gives (242, 4, 16, 16).
    return QRect(sectionRect.left() + (sectionRect.width() - w) / 2,
                 sectionRect.top() + (sectionRect.height() - h) / 2, w, h);
}

QRect CTableHeaderView::CheckBoxRect(int logicalIndex) const
{
    if (!HasCheckBox(logicalIndex) || isSectionHidden(logicalIndex))
        return {};
    // The section spans the header's full thickness in viewport coordinates, so mouse positions
    // can be tested against it directly.
    const QRect section = orientation() == Qt::Horizontal
        ? QRect(sectionViewportPosition(logicalIndex), 0, sectionSize(logicalIndex), viewport()->height())
        : QRect(0, sectionViewportPosition(logicalIndex), viewport()->width(), sectionSize(logicalIndex));
    return checkBoxRectIn(section);
}

int CTableHeaderView::checkBoxAt(const QPoint &pos) const
{
    const int logical = logicalIndexAt(pos);
    return CheckBoxRect(logical).contains(pos) ? logical : -1;
}

void CTableHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    // Saving around the base paint keeps any painter changes it leaves off the box drawn next.
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (!HasCheckBox(logicalIndex))
        return;
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = checkBoxRectIn(rect);
    option.state |= QStyle::State_Enabled;
    switch (CheckState(logicalIndex)) {
    case Qt::Checked: option.state |= QStyle::State_On; break;
    case Qt::PartiallyChecked: option.state |= QStyle::State_NoChange; break;
    case Qt::Unchecked: option.state |= QStyle::State_Off; break;
    }
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, painter, this);
}

void CTableHeaderView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // Holds -1 when the press missed every box, so the release below falls through to the base
        // header.
        m_pressedSection = checkBoxAt(event->position().toPoint());
        if (m_pressedSection >= 0) {
            event->accept();
            return;
        }
    }
    QHeaderView::mousePressEvent(event);
}

void CTableHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_pressedSection >= 0 && event->button() == Qt::LeftButton) {
        const int section = m_pressedSection;
        m_pressedSection = -1;
        // Press and release must hit the same box, so dragging off it cancels the click.
        if (checkBoxAt(event->position().toPoint()) == section)
            emit checkBoxClicked(section);
        event->accept();
        return;
    }
    QHeaderView::mouseReleaseEvent(event);
}

void CTableHeaderView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A quick second click on the box is a second toggle, not a header double-click.
    if (event->button() == Qt::LeftButton && checkBoxAt(event->position().toPoint()) >= 0) {
        mousePressEvent(event);
        return;
    }
    QHeaderView::mouseDoubleClickEvent(event);
}

} // namespace KoraGUIToolkit
