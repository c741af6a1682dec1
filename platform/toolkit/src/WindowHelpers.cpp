/*
 * Window helpers: a lookup for the enclosing top-level window of a given class, null-tolerant
 * size-state wrappers, and a title widget that drags its window and toggles maximised on
 * double-click. CFancyTitle carries m_dragging and m_dragOffset from press through move to
 * release.
 */
#include "KoraGUIToolkit/CFancyTitle.h"
#include "KoraGUIToolkit/CWidgetSizeFactory.h"
#include "KoraGUIToolkit/GetIndependentWindow.h"

#include <QMouseEvent>

namespace KoraGUIToolkit {

QWidget *GetIndependentWindow(QWidget *widget, const char *className)
{
    if (!widget)
        return nullptr;
    if (!className)
        return widget->window();
    // Walks up from the widget itself. Windows of other classes are passed over, and null comes
    // back if none matches.
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->isWindow() && w->inherits(className))
            return w;
    }
    return nullptr;
}

bool CWidgetSizeFactory::IsMaximized(const QWidget *window) const
{
    return window && window->isMaximized();
}

bool CWidgetSizeFactory::IsFullScreen(const QWidget *window) const
{
    return window && window->isFullScreen();
}

void CWidgetSizeFactory::ShowMaximized(QWidget *window)
{
    if (window)
        window->showMaximized();
}

void CWidgetSizeFactory::ShowNormal(QWidget *window, const QSize &size)
{
    if (!window)
        return;
    window->showNormal();
    // An invalid size keeps whatever size showNormal restores.
    if (size.isValid())
        window->resize(size);
}

CFancyTitle::CFancyTitle(QWidget *parent)
    : QWidget(parent)
{
}

void CFancyTitle::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    // Offset from the window's corner to the cursor, so moves keep the grab point. E.g. cursor at
    // 500,300 with the window at 400,250 gives 100,50.
    m_dragOffset = event->globalPosition().toPoint() - window()->pos();
    event->accept();
}

void CFancyTitle::mouseMoveEvent(QMouseEvent *event)
{
    QWidget *w = window();
    // A maximised or full-screen window is never moved by dragging.
    if (!m_dragging || !(event->buttons() & Qt::LeftButton) || w->isMaximized() || w->isFullScreen()) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    w->move(event->globalPosition().toPoint() - m_dragOffset);
    event->accept();
}

void CFancyTitle::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void CFancyTitle::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!m_doubleClickEnabled || event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    // Cleared so the press that began this double-click does not drag the resized window.
    m_dragging = false;
    QWidget *w = window();
    if (w->isMaximized())
        w->showNormal();
    else
        w->showMaximized();
    event->accept();
    // Emitted after the toggle, so listeners see the new maximised state.
    emit SignalWndSizeStatusChanged();
}

} // namespace KoraGUIToolkit
