#pragma once

#include "BaseDialog.h"

#include <QVector>

class QLabel;
class QDateTime;
class QAbstractItemModel;

namespace aptui {
class FilePathButton;
class MultiStateLineEdit;
}

namespace VornTool {

// Writes the ticked devices of the table to a new comma-separated file; never replaces a file.
class DevicesInfoSavePage : public aptui::BaseDialog
{
    Q_OBJECT

public:
    explicit DevicesInfoSavePage(QAbstractItemModel *model, QWidget *parent = nullptr);
    ~DevicesInfoSavePage() override;

    void setExportRows(const QVector<int> &rows) { m_rows = rows; }
    QVector<int> exportRows() const { return m_rows; }

    // The folder offered to the next export dialog: the last one used (kept in the user's settings
    // across sessions), at first the user's documents folder.
    static QString lastExportDirectory();
    static void setLastExportDirectory(const QString &directory);
    // The name the dialog offers: the list's export of that moment.
    static QString defaultFileName(const QDateTime &now);

    // Header and cells as the file holds them, rows in the given order. The columns of what a
    // device tells of itself (maker, name, location, service address) are written only when one
    // of `rows` has any of them, so an export of devices without them keeps the columns it
    // always had.
    static QStringList exportHeader(const QAbstractItemModel *model, QVector<int> *columns,
                                    const QVector<int> &rows = {});

public slots:
    void onSaveDevicesInfoToCSV();
    void onBtnFilepathClicked();
    void onClearLineEditFilePathError();
    void onClearWarningInfo();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupForm();
    void showFailure(const QString &reason);
    void showMessage(int kind, const QString &text, QWidget *field = nullptr, QLabel *hint = nullptr);

    QAbstractItemModel *m_model;
    QVector<int> m_rows;

    QLabel *m_labelFileName = nullptr;
    aptui::MultiStateLineEdit *m_lineEditFilename = nullptr;
    QLabel *m_labelHintFileName = nullptr;
    QLabel *m_labelFilepath = nullptr;
    aptui::MultiStateLineEdit *m_lineEditFilepath = nullptr;
    aptui::FilePathButton *m_btnFilepath = nullptr;
    QLabel *m_labelHintFilePath = nullptr;
};

} // namespace VornTool
