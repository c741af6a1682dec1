/*
 * Small helpers the recovery dialogs share: builders for captions, hint labels and a path row in a
 * grid, the check and store of a chosen file path with its error mark, access to the VornHandler
 * singleton, and the stem of export file names.
 */
#include "RecoveryForm.h"

#include "Singleton.h"
#include "VornHandler.h"
#include "WarningDialog.h"

#include <FilePathButton.h>
#include <MultiStateLineEdit.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace VornTool {
namespace RecoveryForm {

QLabel *hintLabel(const QString &objectName)
{
    auto *label = new QLabel;
    label->setObjectName(objectName);
    label->setFixedSize(24, 24);
    return label;
}

QLabel *fieldLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

void addPathRow(QGridLayout *grid, int row, QLabel *caption, QWidget *path, QWidget *browse, QLabel *hint)
{
    auto *pathRow = new QHBoxLayout;
    pathRow->setSpacing(4);
    pathRow->addWidget(path);
    pathRow->addWidget(browse);
    grid->addWidget(caption, row, 0);
    grid->addLayout(pathRow, row, 1);
    grid->addWidget(hint, row, 2);
}

QString chosenPathProblem(const QString &path)
{
    // The length is counted in QString characters (UTF-16 units), against the same limit the path
    // fields use as their maximum length; a path of exactly MaxPathLength still fits.
    if (path.size() <= aptui::FilePathButton::MaxPathLength)
        return {};
    return QCoreApplication::translate("VornTool::RecoveryForm",
                                       "The path is too long: %1 characters, at most %2 fit. Choose a file or "
                                       "folder with a shorter path.")
        .arg(path.size())
        .arg(aptui::FilePathButton::MaxPathLength);
}

bool takeChosenPath(QWidget *dialog, const QString &path, aptui::MultiStateLineEdit *field, QLabel *hint)
{
    const QString problem = chosenPathProblem(path);
    if (!problem.isEmpty()) {
        WarningDialog::showWarning(WarningDialog::centredOver(dialog), WarningDialog::Error, problem, dialog, field, hint);
        return false;
    }
    // The cursor goes to 0 so that a long path shows its beginning in the field.
    field->setText(path);
    field->setCursorPosition(0);
    return true;
}

void clearPathError(aptui::MultiStateLineEdit *field, QLabel *hint)
{
    field->setLineEditState(aptui::MultiStateLineEdit::NORMAL);
    hint->clear();
}

VORN::VornHandler *handler()
{
    return Singleton::CSingleton<VORN::VornHandler>::Instance();
}

QString exportFileStem(const QString &directory, const QString &serialNumber)
{
    QString serial = serialNumber;
    // Both separators become "_", so the serial number cannot add folders to the path. Example:
    // directory "out/" with serial "AB/12" gives "out/AB_12-" followed by eight date digits and
    // four time digits (24-hour, as the format has no AP).
    serial.replace(QLatin1Char('\\'), QLatin1Char('_')).replace(QLatin1Char('/'), QLatin1Char('_'));
    // One reading of the clock serves both parts, so the date and the time cannot come from either
    // side of midnight.
    const QDateTime now = QDateTime::currentDateTime();
    return directory + serial + QLatin1Char('-') + now.toString(QStringLiteral("yyyyMMdd"))
        + now.toString(QStringLiteral("hhmm"));
}

} // namespace RecoveryForm
} // namespace VornTool
