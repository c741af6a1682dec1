#pragma once
// Pieces the password-recovery dialogs share: their form's labels, the handler they call, and
// the name of the files they export for a device.

#include <QString>

class QGridLayout;
class QLabel;
class QWidget;

namespace aptui {
class MultiStateLineEdit;
}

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
// Puts a path the operator chose into its field; a path the field cannot take is refused instead, with
// the message over the dialog and the field marked (it keeps what it had). Returns whether it was taken.
bool takeChosenPath(QWidget *dialog, const QString &path, aptui::MultiStateLineEdit *field, QLabel *hint);
// Takes a path field's error mark and hint away again.
void clearPathError(aptui::MultiStateLineEdit *field, QLabel *hint);
VORN::VornHandler *handler();
// directory (ending in "/") + the serial number with "\" and "/" made "_" + "-yyyyMMddhhmm"; the
// caller adds the extension.
QString exportFileStem(const QString &directory, const QString &serialNumber);

} // namespace RecoveryForm
} // namespace VornTool
