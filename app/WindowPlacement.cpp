/*
 * Computes the main window's size and position from a screen's available area, and checks whether
 * the screens are large enough.
 */
#include "WindowPlacement.h"

#include <QScreen>
#include <QWidget>

namespace apt {

MainWindowPlacement mainWindowPlacement(const QPoint &availableTopLeft, const QSize &available)
{
    const int w = available.width();
    const int h = available.height();
    if (h < 768)
        return {QSize(w, h), availableTopLeft};
    // Example: for 1920×1040 available, the width is 1920*768/1040 = 1417 (integer division), and
    // the height is 768. qint64 keeps w*768 from overflowing int.
    return {QSize(int(qint64(w) * 768 / h), 768), std::nullopt};
}

void placeMainWindow(QWidget *window, const QScreen *screen)
{
    // With a null window or screen, nothing is done.
    if (!window || !screen)
        return;
    const QRect available = screen->availableGeometry();
    const MainWindowPlacement placement = mainWindowPlacement(available.topLeft(), available.size());
    window->resize(placement.size);
    if (placement.position)
        window->move(*placement.position);
}

bool displayLargeEnough(const QList<QSize> &screens)
{
    bool wide = false;
    bool tall = false;
    for (const QSize &size : screens) {
        wide = wide || size.width() >= 1024;
        tall = tall || size.height() >= 768;
    }
    return wide && tall;
}

} // namespace apt
