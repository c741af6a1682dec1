#pragma once

#include <QList>
#include <QPoint>
#include <QSize>

#include <optional>

class QScreen;
class QWidget;

namespace apt {

struct MainWindowPlacement
{
    QSize size;
    // Set when the window must be moved; otherwise the window system places it.
    std::optional<QPoint> position;
};

// The main window fills a screen of less than 768 available pixels in height; on a taller one
// it is 768 high with the available aspect ratio.
MainWindowPlacement mainWindowPlacement(const QPoint &availableTopLeft, const QSize &available);
void placeMainWindow(QWidget *window, const QScreen *screen);

// True when some screen is at least 1024 wide and some (possibly other) screen at least 768 high.
bool displayLargeEnough(const QList<QSize> &screens);

} // namespace apt
