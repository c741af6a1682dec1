#pragma once

#include "BaseDialog.h"
#include "DeviceInfo.h"

#include <QVector>

class QLabel;
class QStandardItemModel;

namespace KoraGUIToolkit {
class CTableView;
}

namespace VornTool {

// Lists every device of a batch with the outcome of each step, and the counts. Displays only.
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

    explicit DeviceModifyResultPage(QWidget *parent = nullptr);

    void setResults(const QVector<DeviceInfo> &devices);
    void setSimpleResults(const QVector<DeviceInfo> &devices);
    void setColumnHeader(int column, const QString &text);
    void setDeviceCountText(const QString &text);
    void setFailCountText(const QString &text);
    void hideColumn(int column);

    QStandardItemModel *model() const { return m_model; }
    KoraGUIToolkit::CTableView *view() const { return m_tableViewResult; }
    QString deviceCountText() const;
    QString failCountText() const;

    static QString okIcon();
    static QString partIcon();
    static QString errorIcon();

private:
    QLabel *m_labelDeviceAll = nullptr;
    QLabel *m_labelDeviceFail = nullptr;
    QLabel *m_labelPic = nullptr;
    QLabel *m_ResultSplit = nullptr;
    KoraGUIToolkit::CTableView *m_tableViewResult = nullptr;
    QStandardItemModel *m_model = nullptr;
};

} // namespace VornTool
