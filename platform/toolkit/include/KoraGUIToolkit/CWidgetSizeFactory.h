#pragma once

#include <QSize>

class QWidget;

namespace KoraGUIToolkit {

// Window-size state of a top-level window; a second base of title bars.
class CWidgetSizeFactory
{
public:
    CWidgetSizeFactory() = default;
    virtual ~CWidgetSizeFactory() = default;

    bool IsMaximized(const QWidget *window) const;
    bool IsFullScreen(const QWidget *window) const;
    void ShowMaximized(QWidget *window);
    // Back to normal size; a valid size also resizes the window.
    void ShowNormal(QWidget *window, const QSize &size = QSize());
};

} // namespace KoraGUIToolkit
