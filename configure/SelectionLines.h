#pragma once

#include <QString>

class QGridLayout;

namespace VornTool {

// Puts the two lines a dialog for several devices opens with into rows `row` and `row + 1` of the
// grid, across `columns` columns: which devices it acts on, and which of the selection it leaves
// out and why (hidden when empty). Plain text, wrapped. Returns the next free row.
int addSelectionLines(QGridLayout *grid, int row, int columns, const QString &devicesLine, const QString &reach);

} // namespace VornTool
