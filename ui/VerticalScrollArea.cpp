#include "VerticalScrollArea.h"

#include <QEvent>
#include <QScrollBar>

namespace aptui {

VerticalScrollArea::VerticalScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
}

void VerticalScrollArea::setContent(QWidget *content)
{
    // Ignored: the area sizes the content to the viewport's width, not to its minimum.
    content->setSizePolicy(QSizePolicy::Ignored, content->sizePolicy().verticalPolicy());
    setWidget(content);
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

// QScrollArea watches the widget it scrolls; a new minimum of its layout changes ours.
bool VerticalScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

} // namespace aptui
