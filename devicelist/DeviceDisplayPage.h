#pragma once

#include "DeviceEntry.h"
#include "DeviceInfo.h"
#include "ModifyPage.h"
#include "VornDeviceInfo.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QModelIndex>
#include <QMutex>
#include <QVector>
#include <QWidget>

#include <deque>
#include <memory>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace KoraGUIToolkit {
class CTableView;
}
namespace aptui {
class TreeViewWithLeftPixmapDelegate;
}
namespace VornTool {

class DeviceDriver;
class DeviceDrivers;
class DeviceFilterModel;
class DeviceInfoModel;
class EmptyListHint;
class UnbundPollexDialog;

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
    // What the table shows of the model: the rows the search field and the state filter let through.
    DeviceFilterModel *filterModel() const { return m_filter; }
    KoraGUIToolkit::CTableView *tableView() const { return m_tableViewVorn; }
    // Model rows whose check box is ticked, top to bottom.
    QVector<int> checkedRows() const;
    // Whether the search and the state filter let the model row through.
    bool isShown(int row) const;
    // Those of the devices whose rows the filter hides (devices no longer listed are left out).
    QVector<DeviceInfo> hiddenDevices(const QVector<DeviceInfo> &devices) const;
    // Before a call reaches the devices: true when none of them is hidden, or the operator, told
    // which are, goes on with them.
    bool confirmHiddenDevices(const QVector<DeviceInfo> &devices);
    // Asks (UnverifiedDeviceQuestion) whether a password may go to a device no trusted maker
    // certified, showing its key's fingerprint; true: send it.
    bool confirmUnverifiedDevice(const VornDeviceInfo &device);
    DeviceInfo currentDevice() const { return m_currentDevice; }
    UnbundPollexDialog *unbundPollexDialog() const { return m_unbundPollexDialog; }
    // Discovery records received but not yet applied (see receive()).
    int pendingDiscoveryEvents() const;

    // Lists the devices of every driver of the set: takes the drivers' entries, on whatever thread
    // they come, into an inbox that the GUI thread empties in time-bounded passes, so a burst of
    // thousands costs the event loop one wake-up instead of one queued call each. Refresh and the
    // results of flows then go to the set's drivers. Until this is called the page serves the
    // built-in drivers (builtInDrivers()) without listening to them.
    void listenTo(DeviceDrivers &drivers);
    DeviceDrivers &drivers() const { return *m_drivers; }

    // Time one pass of the event loop may spend applying discovery records (about one frame);
    // more records wait for the next passes.
    static constexpr int kPassBudgetMs = 16;
    // Typing pauses this long before the table is filtered again.
    static constexpr int kSearchDelayMs = 150;
    int passBudgetMs() const { return m_passBudgetMs; }
    void setPassBudgetMs(int milliseconds);

signals:
    void signalCurrentSelectionModelChange(ModifyPage page, QVector<DeviceInfo> devices);
    void signalCoverMainPage();
    void signalDisCoverMainPage();

public slots:
    // A VORN record as its driver would hand it over.
    void onDeviceLogin(VornDeviceInfo info);
    void onDeviceLogout(VornDeviceInfo info);
    void onDeviceUpdate(VornDeviceInfo info);
    void onManualUpdate();
    void onSaveDeviceInfoToExcel();
    void onUnbundPollex();
    void onSortTable(int column);
    void onHeaderPress(int section);
    void onHeaderCountChanged(int logical, int oldVisual, int newVisual);
    // A tick or untick of rows: the selection is announced when the number of ticked rows changed.
    void onCheckStatesChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);
    void onDoubleClickAction(const QModelIndex &index);
    void onDevicesModifyResult(QVector<DeviceInfo> devices);
    void onDevicesActiveResult(QVector<DeviceInfo> devices);
    void onSelectionNumChange(ModifyPage page, QVector<DeviceInfo> devices);
    // Copy, web page and select-all for the row under the pointer; a row whose device changed its
    // identity also offers to accept the new one, and an activated device that offers a way of
    // password recovery offers its setup.
    void onRowMenu(const QPoint &position);
    // Model row: puts the field's text on the clipboard.
    void copyField(int row, int field);
    // Model row: opens the device's web page, if its address and HTTP port make a safe URL.
    void openWebPage(int row);
    // Model row: asks the device's administrator password, then opens the password-recovery setup
    // for it (only for an activated device that offers a way of recovery).
    void setUpRecovery(int row);
    // Ticks every row the filter shows; hidden rows keep their ticks.
    void selectAllShownRows();
    void applyFilter();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct DiscoveryEvent
    {
        enum Kind { Online, Offline, Update } kind;
        DeviceEntry entry;
        DeviceDriver *driver;
    };

    // Shared with the connections of listenTo(), so that a record the library is handing over
    // while the page goes away lands in the inbox, never in a destroyed page.
    struct Inbox
    {
        QMutex mutex;
        std::vector<DiscoveryEvent> events;
        bool wakeupPosted = false;
        DeviceDisplayPage *page = nullptr;
    };

    void receive(DiscoveryEvent::Kind kind, const DeviceEntry &entry, DeviceDriver *driver);
    void receiveRecord(DiscoveryEvent::Kind kind, const VornDeviceInfo &info);
    // Any thread.
    static void post(Inbox &inbox, DiscoveryEvent::Kind kind, const DeviceEntry &entry, DeviceDriver *driver);
    void takeInbox();
    void drainPending();
    // Whether the pass may go on, with pendingNs of work it still owes.
    bool withinBudget(const QElapsedTimer &clock, qint64 pendingNs = 0) const;
    void apply(const DiscoveryEvent &event);
    void addArrival(const DeviceEntry &entry, DeviceDriver &driver);
    // The rows of the arrivals staged in this drain pass, inserted in one go.
    void flushArrivals();
    void setupUi();
    void setColumnWidths();
    void updateCount();
    // The count line's "n selected (m hidden by the filter)".
    void updateSelectedCount();
    void announceSelection();
    // After the panel's selection was announced or must be announced again: now, or at the end of
    // the drain pass.
    void selectionNeedsAnnouncing();
    DeviceInfo deviceInfoOfRow(int row) const;
    bool isTicked(int row) const;
    // Rewrites the device's row from the entry; a ticked row that the filter showed and no
    // longer shows is unticked. True when the row is ticked (the panel must follow it).
    bool rewriteRow(const DeviceEntry &entry, DeviceDriver &driver);
    bool refreshRows(const QVector<DeviceInfo> &devices);

    QLineEdit *m_editDeviceSearch = nullptr;
    QComboBox *m_comboActivationState = nullptr;
    QTimer *m_searchTimer = nullptr;
    QLabel *m_labelDeiceCount = nullptr;
    QLabel *m_labelDeviceCountValue = nullptr;
    QLabel *m_labelSelectedCount = nullptr;
    QFrame *m_countLine = nullptr;
    QPushButton *m_btnUnbundPollex = nullptr;
    EmptyListHint *m_emptyListHint = nullptr;
    UnbundPollexDialog *m_unbundPollexDialog = nullptr; // made on first use, kept
    QPushButton *m_btnExportDeviceInfo = nullptr;
    QPushButton *m_btnRefreshDeviceInfo = nullptr;
    KoraGUIToolkit::CTableView *m_tableViewVorn = nullptr;

    DeviceInfoModel *m_model = nullptr;
    DeviceFilterModel *m_filter = nullptr;
    aptui::TreeViewWithLeftPixmapDelegate *m_delegate = nullptr;
    QByteArray m_headerState;
    bool m_restoringHeader = false;
    bool m_untickingQuietly = false;
    int lastCheckedCount = 0;
    DeviceInfo m_currentDevice;
    DeviceDrivers *m_drivers = nullptr;

    // The records waiting to be applied, in order, kept in the batches they were taken in from the
    // inbox: taking in tens of thousands of records moves none of them.
    class PendingEvents
    {
    public:
        bool empty() const { return m_count == 0; }
        std::size_t size() const { return m_count; }
        void append(DiscoveryEvent event);
        void appendBatch(std::vector<DiscoveryEvent> &&batch);
        // Moves the first record out.
        DiscoveryEvent take();
        void clear();

    private:
        std::deque<std::vector<DiscoveryEvent>> m_batches;
        std::size_t m_front = 0; // the next record's place in the first batch
        std::size_t m_count = 0;
    };
    PendingEvents m_pending;
    QTimer *m_drainTimer = nullptr;
    std::shared_ptr<Inbox> m_inbox;
    QElapsedTimer m_passClock;
    int m_passBudgetMs = kPassBudgetMs;
    int m_appliedThisPass = 0;
    bool m_draining = false;
    // What inserting a row costs, as last measured over a pass with enough rows to tell, and what
    // the table's layout costs for each row it shows.
    static constexpr int kInsertSampleRows = 64;
    static constexpr int kLayoutSampleRows = 1024;
    qint64 m_insertNsPerRow = 5000;
    qint64 m_layoutNsPerRow = 200;
    // The cost to foresee next, from the one foreseen and the one measured.
    static qint64 followCost(qint64 foreseenNs, qint64 measuredNs);
    bool m_countChanged = false;
    bool m_selectionChanged = false;
    bool m_passStarted = false;
};

} // namespace VornTool
