/*
 * Sets up the busy bar: a 0..0 range makes it an endless indicator, hidden until shown.
 */
#include "BusyBar.h"

namespace aptui {

BusyBar::BusyBar(QWidget *parent)
    : QProgressBar(parent)
{
    setObjectName(QStringLiteral("m_progressBusy"));
    setRange(0, 0);
    setTextVisible(false);
    setFixedSize(120, 8);
    hide();
}

} // namespace aptui
