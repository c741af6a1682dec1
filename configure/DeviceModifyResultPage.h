#pragma once

#include "BaseDialog.h"
#include "DeviceInfo.h"

#include <QDateTime>
#include <QVector>

#include <functional>

class QLabel;
class QPushButton;
class QStandardItemModel;

namespace KoraGUIToolkit {
class CTableView;
}

namespace VornTool {

// Lists every device of a batch with the outcome of each step, and the counts. The window can be
// resized; each column is as wide as its texts and an outcome too long for its column wraps. The
// shown table can be exported as CSV, and with a retry handler set the failed devices can be run
// again.
class DeviceModifyResultPage : public aptui::BaseDialog
{
    Q_OBJECT

public:
    enum Column {
        ColumnId = 0,
        ColumnDeviceType,
        ColumnIpv4Address,
        ColumnSerialNumber,
        ColumnModification,
        ColumnExportGuid,
        ColumnCloud,
        ColumnWifi,
        ColumnChannelPassword,
        ColumnReservedEmail,
        ColumnCount
    };

    // The "Modification" cell keeps the resource path of its icon here.
    static constexpr int IconPathRole = Qt::UserRole + 1;

    // Runs the devices at `rows` of `devices` again and writes their new outcomes into `devices`;
    // false when nothing ran (the password prompt was cancelled, say).
    using RetryHandler = std::function<bool(QVector<DeviceInfo> &devices, const QVector<int> &rows)>;

    // The outcome column wraps at this width rather than growing the window without end.
    static constexpr int OutcomeColumnMaxWidth = 360;

    explicit DeviceModifyResultPage(QWidget *parent = nullptr);

    void setResults(const QVector<DeviceInfo> &devices);
    QVector<DeviceInfo> results() const { return m_devices; }
    // Offers "Retry failed devices"; without a handler the button stays hidden.
    void setRetryHandler(RetryHandler handler);
    // The rows a retry runs: devices that refused or were cancelled. A device that did not answer
    // may have changed, so it is left to the operator.
    QVector<int> retryRows() const;
    void setSimpleResults(const QVector<DeviceInfo> &devices);
    void setColumnHeader(int column, const QString &text);
    void setDeviceCountText(const QString &text);
    void setFailCountText(const QString &text);
    void hideColumn(int column);

    QStandardItemModel *model() const { return m_model; }
    KoraGUIToolkit::CTableView *view() const { return m_tableViewResult; }
    QString deviceCountText() const;
    QString failCountText() const;
    QPushButton *exportButton() const { return m_btnExport; }
    QPushButton *retryButton() const { return m_btnRetry; }

    // The visible columns as shown: header, then one row per device. An outcome shown by its icon
    // alone is written as its word.
    QList<QStringList> shownTable() const;
    // "results-<date>-<time>.csv"
    static QString defaultExportName(const QDateTime &when);
    // Asks for the file (through the interaction seam) and writes shownTable() there.
    void exportResults();
    void retryFailed();

    static QString okIcon();
    static QString partIcon();
    static QString errorIcon();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showRows();
    void fitColumns();

    QVector<DeviceInfo> m_devices;
    RetryHandler m_retry;
    bool m_windowSized = false;
    QString m_deviceCountBase;
    QString m_failCountBase;
    QPushButton *m_btnExport = nullptr;
    QPushButton *m_btnRetry = nullptr;
    QLabel *m_labelRetryNote = nullptr;
    QLabel *m_labelDeviceAll = nullptr;
    QLabel *m_labelDeviceFail = nullptr;
    QLabel *m_labelPic = nullptr;
    QLabel *m_ResultSplit = nullptr;
    KoraGUIToolkit::CTableView *m_tableViewResult = nullptr;
    QStandardItemModel *m_model = nullptr;
};

} // namespace VornTool
