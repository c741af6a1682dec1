#pragma once

#include <QProgressBar>

namespace aptui {

// A thin bar that runs to and fro while a dialog waits on the network or a device; hidden
// otherwise. Dialogs put it in their bottom bar, left of the buttons.
class BusyBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit BusyBar(QWidget *parent = nullptr);
};

} // namespace aptui
