#pragma once

#include "DeviceInfo.h"
#include "ModifyPage.h"
#include "VornDeviceInfo.h"

#include <QByteArray>
#include <QModelIndex>
#include <QQueue>
#include <QVector>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class QStandardItem;
class QTimer;

namespace KoraGUIToolkit {
class CTableView;
}
namespace aptui {
class TreeViewWithLeftPixmapDelegate;
}

namespace VornTool {

class DeviceInfoModel;

// The left part of the main window: the live table of discovered devices, their count, and the
// Refresh, Export and Unbund buttons. The ticked rows are the selection the configuration page
// follows.
class DeviceDisplayPage : public QWidget
{
    Q_OBJECT

public:
    explicit DeviceDisplayPage(QWidget *parent = nullptr);
    ~DeviceDisplayPage() override;

    DeviceInfoModel *model() const { return m_model; }
    KoraGUIToolkit::CTableView *tableView() const { return m_tableViewVorn; }
    // Model rows whose check box is ticked, top to bottom.
    QVector<int> checkedRows() const;
    DeviceInfo currentDevice() const { return m_currentDevice; }
    // Discovery records received but not yet applied (see receive()).
    int pendingDiscoveryEvents() const;

    // Records applied at once in one pass of the event loop; more wait for the next passes.
    static constexpr int kEventsPerPass = 300;

signals:
    void signalCurrentSelectionModelChange(ModifyPage page, QVector<DeviceInfo> devices);
    void signalCoverMainPage();
    void signalDisCoverMainPage();

public slots:
    void onDeviceLogin(VornDeviceInfo info);
    void onDeviceLogout(VornDeviceInfo info);
    void onDeviceUpdate(VornDeviceInfo info);
    void onManualUpdate();
    void onSaveDeviceInfoToExcel();
    void onUnbundPollex();
    void onSortTable(int column);
    void onHeaderPress(int section);
    void onHeaderCountChanged(int logical, int oldVisual, int newVisual);
    void onItemCheckChanged(QStandardItem *item);
    void onDoubleClickAction(const QModelIndex &index);
    void onDevicesModifyResult(QVector<DeviceInfo> devices);
    void onDevicesActiveResult(QVector<DeviceInfo> devices);
    void onSelectionNumChange(ModifyPage page, QVector<DeviceInfo> devices);
    // A row whose device changed its identity offers to accept the new one.
    void onIdentityMenu(const QPoint &position);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct DiscoveryEvent
    {
        enum Kind { Online, Offline, Update } kind;
        VornDeviceInfo info;
    };

    void receive(DiscoveryEvent::Kind kind, const VornDeviceInfo &info);
    void drainPending();
    void apply(DiscoveryEvent::Kind kind, const VornDeviceInfo &info);
    void addArrival(const VornDeviceInfo &info);
    void setupUi();
    void setColumnWidths();
    void updateCount();
    void announceSelection();
    DeviceInfo deviceInfoOfRow(int row) const;
    void refreshRows(const QVector<DeviceInfo> &devices);

    QLabel *m_labelDeiceCount = nullptr;
    QLabel *m_labelDeviceCountValue = nullptr;
    QFrame *m_countLine = nullptr;
    QPushButton *m_btnUnbundPollex = nullptr;
    QPushButton *m_btnExportDeviceInfo = nullptr;
    QPushButton *m_btnRefreshDeviceInfo = nullptr;
    KoraGUIToolkit::CTableView *m_tableViewVorn = nullptr;

    DeviceInfoModel *m_model = nullptr;
    aptui::TreeViewWithLeftPixmapDelegate *m_delegate = nullptr;
    QByteArray m_headerState;
    bool m_restoringHeader = false;
    int lastCheckedCount = 0;
    DeviceInfo m_currentDevice;
    VornDeviceInfo m_currentRecord;

    QQueue<DiscoveryEvent> m_pending;
    QTimer *m_drainTimer = nullptr;
    int m_passBudget = kEventsPerPass;
    bool m_passStarted = false;
};

} // namespace VornTool
