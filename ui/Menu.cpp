#include "Menu.h"

#include <QEvent>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace aptui {

Menu::Menu(QWidget *parent)
    : QMenu(parent)
{
    setUp();
}

Menu::Menu(const QString &title, QWidget *parent)
    : QMenu(title, parent)
{
    setUp();
}

void Menu::setUp()
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setObjectName(QStringLiteral("Menu"));
}

bool Menu::event(QEvent *event)
{
#ifdef Q_OS_WIN
    // The native menu shadow would be drawn around the translucent frame; it is a property of
    // the shared window class, so switching it off once covers every menu of the program.
    static bool shadowRemoved = false;
    static bool inHandler = false;
    if (event->type() == QEvent::WinIdChange && !shadowRemoved && !inHandler) {
        inHandler = true;
        if (HWND hwnd = reinterpret_cast<HWND>(winId())) {
            const ULONG_PTR style = GetClassLongPtr(hwnd, GCL_STYLE);
            SetClassLongPtr(hwnd, GCL_STYLE, style & ~ULONG_PTR(CS_DROPSHADOW));
            shadowRemoved = true;
        }
        inHandler = false;
    }
#endif
    return QMenu::event(event);
}

} // namespace aptui
