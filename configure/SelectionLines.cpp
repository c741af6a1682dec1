/*
 * Adds the devices line and the reach line as word-wrapped, plain-text labels spanning the given
 * columns of two consecutive grid rows, and returns the next free row.
 */
#include "SelectionLines.h"

#include <QGridLayout>
#include <QLabel>

namespace VornTool {

namespace {

QLabel *plainLine(const QString &text, const char *name)
{
    auto *label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    // Plain text keeps device names from being read as rich-text markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

int addSelectionLines(QGridLayout *grid, int row, int columns, const QString &devicesLine, const QString &reach)
{
    grid->addWidget(plainLine(devicesLine, "m_labelDevices"), row++, 0, 1, columns);
    QLabel *reachLabel = plainLine(reach, "m_labelReach");
    // An empty reach still takes its row; the label is only hidden.
    reachLabel->setVisible(!reach.isEmpty());
    grid->addWidget(reachLabel, row++, 0, 1, columns);
    return row;
}

} // namespace VornTool
