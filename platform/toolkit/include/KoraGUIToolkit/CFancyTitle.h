#pragma once

#include <QPoint>
#include <QWidget>

namespace KoraGUIToolkit {

// Title-bar base of frameless windows: dragging it with the left button moves its window
// (not while maximised or full screen); with double-click handling on (the default), a left
// double-click toggles maximised / normal and emits SignalWndSizeStatusChanged().
class CFancyTitle : public QWidget
{
    Q_OBJECT

public:
    explicit CFancyTitle(QWidget *parent = nullptr);

    void SetOpenDoubleClickEnable(bool enable) { m_doubleClickEnabled = enable; }
    bool IsOpenDoubleClickEnable() const { return m_doubleClickEnabled; }

signals:
    void SignalWndSizeStatusChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool m_doubleClickEnabled = true;
    bool m_dragging = false;
    QPoint m_dragOffset;
};

} // namespace KoraGUIToolkit
