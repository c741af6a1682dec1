#include "VerticalScrollArea.h"

#include <QEvent>
#include <QLayout>
#include <QScrollBar>

namespace aptui {

VerticalScrollArea::VerticalScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    verticalScrollBar()->installEventFilter(this);
}

void VerticalScrollArea::setContent(QWidget *content)
{
    // Ignored: the area sizes the content to the viewport's width, not to its minimum.
    content->setSizePolicy(QSizePolicy::Ignored, content->sizePolicy().verticalPolicy());
    m_contentRightMargin = content->layout() ? content->layout()->contentsMargins().right() : 0;
    setWidget(content);
}

void VerticalScrollArea::fitMarginToBar()
{
    QLayout *layout = widget() ? widget()->layout() : nullptr;
    if (!layout)
        return;
    QMargins margins = layout->contentsMargins();
    const int bar = verticalScrollBar()->isVisibleTo(this) ? verticalScrollBar()->width() : 0;
    margins.setRight(qMax(0, m_contentRightMargin - bar));
    layout->setContentsMargins(margins);
}

QSize VerticalScrollArea::minimumSizeHint() const
{
    QSize hint = QScrollArea::minimumSizeHint();
    if (const QWidget *content = widget()) {
        const int frame = 2 * frameWidth();
        hint.setWidth(qMax(hint.width(), content->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width() + frame));
    }
    return hint;
}

// QScrollArea watches the widget it scrolls; a new minimum of its layout changes ours. The bar,
// when it shows, stands in the content's right margin.
bool VerticalScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    if (watched == verticalScrollBar()
        && (event->type() == QEvent::Show || event->type() == QEvent::Hide || event->type() == QEvent::Resize))
        fitMarginToBar();
    return QScrollArea::eventFilter(watched, event);
}

} // namespace aptui
