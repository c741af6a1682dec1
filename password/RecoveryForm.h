#pragma once
// Pieces the password-recovery dialogs share: their form's labels, the handler they call, and
// the name of the files they export for a device.

#include <QString>

class QGridLayout;
class QLabel;
class QWidget;

namespace VORN {
class VornHandler;
}

namespace VornTool {
namespace RecoveryForm {

// A 24 x 24 label beside a field, for its error icon.
QLabel *hintLabel(const QString &objectName);
// A field's caption, right-aligned.
QLabel *fieldLabel(const QString &text);
// One row of a grid: the caption, the path field with its browse button beside it, and the hint.
void addPathRow(QGridLayout *grid, int row, QLabel *caption, QWidget *path, QWidget *browse, QLabel *hint);
// The message refusing a chosen path longer than a path field takes; empty when it fits.
QString chosenPathProblem(const QString &path);
VORN::VornHandler *handler();
// directory (ending in "/") + the serial number with "\" and "/" made "_" + "-yyyyMMddhhmm"; the
// caller adds the extension.
QString exportFileStem(const QString &directory, const QString &serialNumber);

} // namespace RecoveryForm
} // namespace VornTool
