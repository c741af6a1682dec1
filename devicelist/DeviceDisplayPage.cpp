/*
 * A page holding the table of discovered devices, its search and activation filter, the counts,
 * and the actions on ticked rows. Drivers' discovery events are posted into a mutex-guarded Inbox
 * from the emitting thread, taken on the page's thread as one batch, queued in PendingEvents and
 * applied within a per-pass time budget. New rows are staged in the model and inserted once per
 * pass. Tick changes end in announceSelection, which emits signalCurrentSelectionModelChange with
 * the page kind that fits the ticked devices' activation; during a drain, count and selection
 * updates are deferred to the pass's end.
 */
#include "DeviceDisplayPage.h"

#include "AdminPasswordDialog.h"
#include "BuiltInDrivers.h"
#include "DeviceDriver.h"
#include "DeviceDrivers.h"
#include "DeviceFilterModel.h"
#include "DeviceInfoModel.h"
#include "DevicesInfoSavePage.h"
#include "EmptyListHint.h"
#include "GuidAndQustionDialog.h"
#include "RecoveryOffers.h"
#include "HiddenDevicesQuestion.h"
#include "LocalSubnetsWatcher.h"
#include "UnverifiedDeviceQuestion.h"
#include "UnbundPollexDialog.h"

#include "ConfigureManager.h"
#include "DisabledReason.h"
#include "Interaction.h"
#include "KoraGUIToolkit/CTableView.h"
#include "RecordText.h"
#include "TreeViewWithLeftPixmapDelegate.h"
#include "VornDeviceInfoManager.h"
#include "VornEntry.h"
#include "VornHandler.h"

#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QDebug>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHostAddress>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <cstring>

namespace VornTool {

namespace {

const char kWindowIcon[] = ":/CommonSkin/VORNTool/Images/VORNTool/SystemInfo/logo_large.png";

VORN::VornHandler *handler()
{
    return Singleton::CSingleton<VORN::VornHandler>::Instance();
}

// Zeroed first, so a key the registry does not hold reads as an activated device.
VornDeviceInfo fetchRecord(const QString &serialNumber, const QString &mac, bool *found = nullptr)
{
    VornDeviceInfo record;
    std::memset(&record, 0, sizeof record);
    const bool ok = VornDeviceInfoManager::Instance()->getDeviceInfo(serialNumber, mac, record);
    if (found)
        *found = ok;
    return record;
}

// What an activated device offers for recovering its password; nothing for any other device.
RecoveryOffers recoveryOffersOf(const QString &serialNumber, const QString &mac)
{
    bool found = false;
    const VornDeviceInfo record = fetchRecord(serialNumber, mac, &found);
    // A record that is not found, or is found with an activationState other than 0, offers
    // nothing.
    return found && record.activationState == 0 ? RecoveryOffers(record) : RecoveryOffers();
}

} // namespace

DeviceDisplayPage::DeviceDisplayPage(QWidget *parent)
    : QWidget(parent)
{
    // Records handed to onDeviceLogin and its siblings go through these drivers until listenTo
    // replaces them.
    m_drivers = &builtInDrivers();
    // The inbox is shared with the driver connections made in listenTo; the destructor clears page
    // under the mutex, so posts arriving later are dropped instead of reaching a deleted page.
    m_inbox = std::make_shared<Inbox>();
    m_inbox->page = this;
    setupUi();
    m_drainTimer = new QTimer(this);
    // Single-shot with interval 0: drainPending runs at the next turn of the event loop, and
    // drainPending restarts it while records remain.
    m_drainTimer->setSingleShot(true);
    m_drainTimer->setInterval(0);
    connect(m_drainTimer, &QTimer::timeout, this, &DeviceDisplayPage::drainPending);

    m_model = new DeviceInfoModel(this);
    m_filter = new DeviceFilterModel(m_model, this);
    // Changes of this computer's subnets are passed on to the model.
    auto *subnets = new LocalSubnetsWatcher(LocalSubnets::ofThisComputer(), {}, this);
    connect(subnets, &LocalSubnetsWatcher::changed, m_model, &DeviceInfoModel::setLocalSubnets);
    m_delegate = new aptui::TreeViewWithLeftPixmapDelegate(m_tableViewVorn);
    m_tableViewVorn->setModel(m_filter);
    m_tableViewVorn->setItemDelegate(m_delegate);
    m_tableViewVorn->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableViewVorn->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableViewVorn->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tableViewVorn->setUniformRowHeights(true);
    m_tableViewVorn->setRootIsDecorated(false);
    setColumnWidths();

    const apt::ConfigureManager *configuration = apt::ConfigureManager::Instance();
    // In this configuration the two cloud columns are hidden.
    if (configuration->versionType() == 1 && configuration->translator() == 1) {
        m_tableViewVorn->setColumnHidden(m_model->columnIndex(DeviceInfoModel::FieldCloudSupport), true);
        m_tableViewVorn->setColumnHidden(m_model->columnIndex(DeviceInfoModel::FieldCloudStatus), true);
    }

    QHeaderView *header = m_tableViewVorn->header();
    m_tableViewVorn->setSortingEnabled(true);
    // The initial order is by the Id column, ascending.
    m_tableViewVorn->sortByColumn(m_model->columnIndex(DeviceInfoModel::FieldId), Qt::AscendingOrder);

    connect(header, &QHeaderView::sectionClicked, this, &DeviceDisplayPage::onSortTable);
    connect(header, &QHeaderView::sectionPressed, this, &DeviceDisplayPage::onHeaderPress);
    connect(header, &QHeaderView::sectionMoved, this, &DeviceDisplayPage::onHeaderCountChanged);
    connect(m_btnRefreshDeviceInfo, &QPushButton::clicked, this, &DeviceDisplayPage::onManualUpdate);
    connect(m_btnExportDeviceInfo, &QPushButton::clicked, this, &DeviceDisplayPage::onSaveDeviceInfoToExcel);
    connect(m_btnUnbundPollex, &QPushButton::clicked, this, &DeviceDisplayPage::onUnbundPollex);
    // Every data change reaches onCheckStatesChanged, which drops those that are not tick changes.
    connect(m_model, &QAbstractItemModel::dataChanged, this, &DeviceDisplayPage::onCheckStatesChanged);
    connect(m_tableViewVorn, &QAbstractItemView::doubleClicked, this, &DeviceDisplayPage::onDoubleClickAction);
    m_tableViewVorn->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tableViewVorn, &QWidget::customContextMenuRequested, this, &DeviceDisplayPage::onRowMenu);
    m_searchTimer = new QTimer(this);
    m_searchTimer->setSingleShot(true);
    m_searchTimer->setInterval(kSearchDelayMs);
    connect(m_searchTimer, &QTimer::timeout, this, &DeviceDisplayPage::applyFilter);
    // Each edit restarts the single-shot timer, so the search is applied kSearchDelayMs after the
    // last keystroke; a change of the state combo is applied at once.
    connect(m_editDeviceSearch, &QLineEdit::textEdited, m_searchTimer, qOverload<>(&QTimer::start));
    connect(m_comboActivationState, &QComboBox::currentIndexChanged, this, &DeviceDisplayPage::applyFilter);
    // A record that changes (an activation, a new address) may enter or leave the filtered rows.
    auto countShownRows = [this] {
        // Without a filter the total is kept up to date by the code that adds and removes rows.
        if (!m_filter->isFiltering())
            return;
        // Within a drain pass the count is refreshed once, at the pass's end.
        if (m_draining) {
            m_countChanged = true;
            return;
        }
        updateCount();
        updateSelectedCount();
    };
    connect(m_filter, &QAbstractItemModel::rowsInserted, this, countShownRows);
    connect(m_filter, &QAbstractItemModel::rowsRemoved, this, countShownRows);
    // Direct connection: the unbind button is updated during the emit, before announceSelection
    // goes on.
    connect(this, &DeviceDisplayPage::signalCurrentSelectionModelChange, this,
            &DeviceDisplayPage::onSelectionNumChange, Qt::DirectConnection);

    // Both the view and its viewport are filtered, so eventFilter sees the hover and mouse moves
    // it needs to set the cursor.
    m_tableViewVorn->installEventFilter(this);
    m_tableViewVorn->viewport()->installEventFilter(this);
    m_tableViewVorn->setMouseTracking(true);
    m_tableViewVorn->viewport()->setMouseTracking(true);
    m_tableViewVorn->setAlternatingRowColors(true);
    m_tableViewVorn->ShowGridLine(false);

    // The unbind button is hidden in these configurations and starts disabled in all of them, as
    // does Export until something is ticked.
    if (configuration->translator() == 1 || configuration->type() != 0)
        m_btnUnbundPollex->hide();
    m_btnExportDeviceInfo->setEnabled(false);
    m_btnUnbundPollex->setEnabled(false);
    updateSelectedCount();
    m_emptyListHint = new EmptyListHint(m_tableViewVorn, m_model);
}

DeviceDisplayPage::~DeviceDisplayPage()
{
    // Cleared under the mutex, so a post that runs after this sees a null page and drops its
    // event.
    QMutexLocker locker(&m_inbox->mutex);
    m_inbox->page = nullptr;
}

void DeviceDisplayPage::setupUi()
{
    setObjectName(QStringLiteral("DeviceDisplayPage"));

    m_editDeviceSearch = new QLineEdit(this);
    m_editDeviceSearch->setObjectName(QStringLiteral("m_editDeviceSearch"));
    m_editDeviceSearch->setPlaceholderText(tr("Search serial number, MAC, address, model, firmware"));
    m_editDeviceSearch->setClearButtonEnabled(true);
    m_editDeviceSearch->setMinimumWidth(260);
    m_comboActivationState = new QComboBox(this);
    m_comboActivationState->setObjectName(QStringLiteral("m_comboActivationState"));
    m_comboActivationState->addItem(tr("All states"), int(DeviceFilterModel::State::Any));
    m_comboActivationState->addItem(tr("Activated"), int(DeviceFilterModel::State::Activated));
    m_comboActivationState->addItem(tr("Not activated"), int(DeviceFilterModel::State::NotActivated));
    m_comboActivationState->setMinimumHeight(30);
    m_editDeviceSearch->setMinimumHeight(30);

    m_labelDeiceCount = new QLabel(tr("Total number of online devices:"), this);
    m_labelDeiceCount->setObjectName(QStringLiteral("m_labelDeiceCount"));
    m_labelDeviceCountValue = new QLabel(QStringLiteral("0"), this);
    m_labelDeviceCountValue->setObjectName(QStringLiteral("m_labelDeviceCountValue"));
    m_labelSelectedCount = new QLabel(this);
    m_labelSelectedCount->setObjectName(QStringLiteral("m_labelSelectedCount"));
    m_btnUnbundPollex = new QPushButton(tr("Unbund"), this);
    m_btnUnbundPollex->setObjectName(QStringLiteral("m_btnUnbundPollex"));
    m_btnExportDeviceInfo = new QPushButton(tr("Export"), this);
    m_btnExportDeviceInfo->setObjectName(QStringLiteral("m_btnExportDeviceInfo"));
    m_btnRefreshDeviceInfo = new QPushButton(tr("Refresh"), this);
    m_btnRefreshDeviceInfo->setObjectName(QStringLiteral("m_btnRefreshDeviceInfo"));
    for (QPushButton *button : {m_btnUnbundPollex, m_btnExportDeviceInfo, m_btnRefreshDeviceInfo})
        button->setMinimumSize(72, 30);

    m_countLine = new QFrame(this);
    m_countLine->setObjectName(QStringLiteral("m_countLine"));
    m_countLine->setFrameShape(QFrame::HLine);
    m_countLine->setFrameShadow(QFrame::Sunken);

    m_tableViewVorn = new KoraGUIToolkit::CTableView(this);
    m_tableViewVorn->setObjectName(QStringLiteral("m_tableViewVorn"));

    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(6);
    top->addWidget(m_labelDeiceCount);
    top->addWidget(m_labelDeviceCountValue);
    top->addSpacing(16);
    top->addWidget(m_labelSelectedCount);
    top->addStretch(1);
    top->addWidget(m_btnUnbundPollex);
    top->addWidget(m_btnExportDeviceInfo);
    top->addWidget(m_btnRefreshDeviceInfo);

    auto *find = new QHBoxLayout;
    find->setContentsMargins(0, 0, 0, 0);
    find->setSpacing(6);
    find->addWidget(m_editDeviceSearch, 1);
    find->addWidget(m_comboActivationState);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(8);
    layout->addLayout(top);
    layout->addLayout(find);
    layout->addWidget(m_countLine);
    layout->addWidget(m_tableViewVorn, 1);
}

void DeviceDisplayPage::setColumnWidths()
{
    // One width per field, in field order, applied through columnIndex so each column gets its own
    // field's width.
    static const int widths[DeviceInfoModel::FieldCount] = {30,  70,  160, 100, 120, 80,  180, 120, 100,
                                                            80,  230, 100, 120, 130, 110, 130, 100, 100,
                                                            130, 130, 130, 130, 130, 180, 170, 120, 90,
                                                            120, 160, 140, 260};
    // The widths were chosen for a smaller font; a header text never gets less room than it needs
    // (measured bold with room for padding and the sort arrow, as the style sheet draws it).
    QFont headerFont = m_tableViewVorn->header()->font();
    headerFont.setBold(true);
    const QFontMetrics metrics(headerFont);
    for (int field = 0; field < DeviceInfoModel::FieldCount; ++field) {
        const int column = m_model->columnIndex(field);
        const QString text = m_model->headerData(column, Qt::Horizontal).toString();
        // Example: a header 90 pixels wide in bold needs 126, which replaces a listed width of
        // 100; an empty header keeps its listed width.
        const int needed = text.isEmpty() ? 0 : metrics.horizontalAdvance(text) + 36;
        m_tableViewVorn->setColumnWidth(column, qMax(widths[field], needed));
    }
}

void DeviceDisplayPage::updateCount()
{
    // Without a filter only the total is shown; with one the label reads shown of total, such as
    // "12 of 40".
    if (!m_filter->isFiltering()) {
        m_labelDeviceCountValue->setText(QString::number(m_model->rowCount()));
        return;
    }
    const QLocale locale;
    m_labelDeviceCountValue->setText(
        tr("%1 of %2").arg(locale.toString(m_filter->rowCount()), locale.toString(m_model->rowCount())));
}

void DeviceDisplayPage::updateSelectedCount()
{
    int ticked = 0;
    int hidden = 0;
    // lastCheckedCount, set by announceSelection, skips the row scan when nothing was ticked at
    // the last announcement.
    if (lastCheckedCount > 0) {
        for (int row : checkedRows()) {
            ++ticked;
            // A ticked row counts as hidden when the filter does not show it.
            if (!isShown(row))
                ++hidden;
        }
    }
    const QLocale locale;
    // The Export button says how many devices it will write: the ticked ones.
    m_btnExportDeviceInfo->setText(ticked > 0 ? tr("Export %1").arg(locale.toString(ticked)) : tr("Export"));
    if (hidden == 0) {
        m_labelSelectedCount->setText(tr("%1 selected").arg(locale.toString(ticked)));
        m_labelSelectedCount->setStyleSheet(QString());
        return;
    }
    m_labelSelectedCount->setText(
        tr("%1 selected (%2 hidden by the filter)").arg(locale.toString(ticked), locale.toString(hidden)));
    // Ticks the operator cannot see must not pass unnoticed.
    m_labelSelectedCount->setStyleSheet(QStringLiteral("color: #d4380d; font-weight: bold;"));
}

void DeviceDisplayPage::applyFilter()
{
    // Stops a waiting debounce, so the same search is not applied a second time.
    m_searchTimer->stop();
    m_filter->setSearchText(m_editDeviceSearch->text());
    m_filter->setState(DeviceFilterModel::State(m_comboActivationState->currentData().toInt()));
    updateCount();
    updateSelectedCount();
}

void DeviceDisplayPage::onDeviceLogin(VornDeviceInfo info)
{
    receiveRecord(DiscoveryEvent::Online, info);
}

void DeviceDisplayPage::onDeviceLogout(VornDeviceInfo info)
{
    receiveRecord(DiscoveryEvent::Offline, info);
}

void DeviceDisplayPage::onDeviceUpdate(VornDeviceInfo info)
{
    receiveRecord(DiscoveryEvent::Update, info);
}

void DeviceDisplayPage::receiveRecord(DiscoveryEvent::Kind kind, const VornDeviceInfo &info)
{
    // A record whose protocol has no driver is dropped.
    if (DeviceDriver *driver = m_drivers->driverFor(vornProtocol()))
        receive(kind, vornEntry(info), driver);
}

void DeviceDisplayPage::receive(DiscoveryEvent::Kind kind, const DeviceEntry &entry, DeviceDriver *driver)
{
    // A burst of thousands of records arrives in one pass of the event loop. Records are applied
    // at once until the pass has spent its time budget; the rest wait, in order, and are applied
    // a budget's worth per pass, so the window keeps painting and answering while a large
    // network fills the list.
    if (!m_passStarted) {
        // The first record of an event-loop pass opens a pass: its clock starts, and a zero-delay
        // single shot marks the pass over at the next turn.
        m_passStarted = true;
        m_appliedThisPass = 0;
        m_passClock.start();
        QTimer::singleShot(0, this, [this] { m_passStarted = false; });
    }
    // A record is applied at once only while nothing waits, which keeps the order, and only as the
    // pass's first record or while the pass is within budget; otherwise it queues behind the
    // waiting ones.
    if (m_pending.empty() && (m_appliedThisPass == 0 || withinBudget(m_passClock))) {
        ++m_appliedThisPass;
        apply({kind, entry, driver});
        return;
    }
    m_pending.append({kind, entry, driver});
    if (!m_drainTimer->isActive())
        m_drainTimer->start();
}

void DeviceDisplayPage::listenTo(DeviceDrivers &drivers)
{
    m_drivers = &drivers;
    // Each lambda holds its own copy of the shared inbox, not the page, so a driver emitting after
    // the page is gone finds the inbox with page null.
    const std::shared_ptr<Inbox> inbox = m_inbox;
    for (DeviceDriver *driver : drivers.all()) {
        // Direct connections run post in whatever thread emits, which is why post touches only the
        // inbox, and only under its mutex.
        connect(driver, &DeviceDriver::entryAdded, this,
                [inbox, driver](const DeviceEntry &entry) { post(*inbox, DiscoveryEvent::Online, entry, driver); },
                Qt::DirectConnection);
        connect(driver, &DeviceDriver::entryRemoved, this,
                [inbox, driver](const DeviceEntry &entry) { post(*inbox, DiscoveryEvent::Offline, entry, driver); },
                Qt::DirectConnection);
        connect(driver, &DeviceDriver::entryChanged, this,
                [inbox, driver](const DeviceEntry &entry) { post(*inbox, DiscoveryEvent::Update, entry, driver); },
                Qt::DirectConnection);
    }
}

void DeviceDisplayPage::post(Inbox &inbox, DiscoveryEvent::Kind kind, const DeviceEntry &entry, DeviceDriver *driver)
{
    QMutexLocker locker(&inbox.mutex);
    if (!inbox.page)
        return;
    inbox.events.push_back({kind, entry, driver});
    // Only one takeInbox is queued until it runs and clears the flag; events posted meanwhile are
    // taken along with it.
    if (inbox.wakeupPosted)
        return;
    inbox.wakeupPosted = true;
    // Queued, so takeInbox runs in the page's own thread.
    QMetaObject::invokeMethod(inbox.page, &DeviceDisplayPage::takeInbox, Qt::QueuedConnection);
}

void DeviceDisplayPage::takeInbox()
{
    std::vector<DiscoveryEvent> arrived;
    {
        QMutexLocker locker(&m_inbox->mutex);
        // Swapped out under the lock, so the lock is held only for the swap and the whole batch
        // moves into the queue without copying.
        arrived.swap(m_inbox->events);
        m_inbox->wakeupPosted = false;
    }
    if (arrived.empty())
        return;
    m_pending.appendBatch(std::move(arrived));
    if (!m_drainTimer->isActive())
        m_drainTimer->start();
}

bool DeviceDisplayPage::withinBudget(const QElapsedTimer &clock, qint64 pendingNs) const
{
    // Example: a budget of 10 ms is 10,000,000 ns; 6 ms elapsed with 5 ms of pending work foreseen
    // makes 11 ms, which is out of budget.
    return clock.nsecsElapsed() + pendingNs < qint64(m_passBudgetMs) * 1000000;
}

void DeviceDisplayPage::drainPending()
{
    QElapsedTimer clock;
    clock.start();
    // At least one record per pass, so even a zero budget makes progress. The count and the
    // selection are told once per pass rather than once per record.
    // The rows of the pass's arrivals are inserted at its end; what that will cost (the filter's
    // and the views' work for each new row, and the table's new layout of all its rows) counts
    // against the pass's budget as well. Each record is let go as soon as it is applied, so
    // freeing them is paid for within the budget too. However dear the insertion, records are
    // applied for a quarter of the budget at least, so a very long list still fills.
    const qint64 quarterBudgetNs = qint64(m_passBudgetMs) * 250000;
    auto insertionNs = [this] {
        const int staged = m_model->stagedRowCount();
        // Foreseen cost of the pass's end: each staged row at m_insertNsPerRow, plus a new layout
        // of every shown row at m_layoutNsPerRow; zero when nothing is staged.
        return staged == 0 ? 0 : staged * m_insertNsPerRow + m_filter->rowCount() * m_layoutNsPerRow;
    };
    // While set, apply and addArrival only raise m_countChanged and m_selectionChanged and leave
    // new rows staged.
    m_draining = true;
    do {
        const DiscoveryEvent event = m_pending.take();
        apply(event);
    } while (!m_pending.empty() && (withinBudget(clock, insertionNs()) || clock.nsecsElapsed() < quarterBudgetNs));
    m_draining = false;
    const int inserted = m_model->stagedRowCount();
    const qint64 insertStart = clock.nsecsElapsed();
    // All rows staged during the pass are inserted in one go, timed to learn the per-row cost.
    flushArrivals();
    // Only an insertion of at least kInsertSampleRows rows updates the estimate, so a handful of
    // rows does not set the per-row cost.
    if (inserted >= kInsertSampleRows)
        m_insertNsPerRow = followCost(m_insertNsPerRow, (clock.nsecsElapsed() - insertStart) / inserted);
    if (inserted > 0 && m_tableViewVorn->isVisible()) {
        // The table lays out all its rows again after an insertion. Left to itself it would do so
        // at the next turn of the event loop, on top of this pass; done now, it is paid within it.
        const qint64 layoutStart = clock.nsecsElapsed();
        m_tableViewVorn->doItemsLayout();
        const int shown = m_filter->rowCount();
        // Likewise for layout: only at least kLayoutSampleRows shown rows update its estimate.
        if (shown >= kLayoutSampleRows)
            m_layoutNsPerRow = followCost(m_layoutNsPerRow, (clock.nsecsElapsed() - layoutStart) / shown);
    }
    if (m_countChanged)
        updateCount();
    // announceSelection refreshes the selected count itself, so updateSelectedCount is needed only
    // when the count alone changed.
    if (m_selectionChanged)
        announceSelection();
    else if (m_countChanged)
        updateSelectedCount();
    m_countChanged = false;
    m_selectionChanged = false;
    // Records left over restart the timer for the next pass.
    if (!m_pending.empty())
        m_drainTimer->start();
}

// Example: foreseen 400 ns and measured 800 give 800; measured 200 gives max(200, (1200 + 200) /
// 4) = 350.
qint64 DeviceDisplayPage::followCost(qint64 foreseenNs, qint64 measuredNs)
{
    // A dearer cost than foreseen is believed at once, a cheaper one slowly: a pass that foresaw
    // too little overruns its budget, one that foresaw too much only applies fewer records.
    return qMax(measuredNs, (3 * foreseenNs + measuredNs) / 4);
}

void DeviceDisplayPage::setPassBudgetMs(int milliseconds)
{
    // A negative budget is taken as 0, which still applies one record per pass.
    m_passBudgetMs = qMax(0, milliseconds);
}

void DeviceDisplayPage::PendingEvents::append(DiscoveryEvent event)
{
    // A single record goes onto the last batch, and a batch is made when there is none.
    if (m_batches.empty())
        m_batches.emplace_back();
    m_batches.back().push_back(std::move(event));
    ++m_count;
}

void DeviceDisplayPage::PendingEvents::appendBatch(std::vector<DiscoveryEvent> &&batch)
{
    // An empty batch is not kept, so every stored batch holds at least one record for take.
    if (batch.empty())
        return;
    m_count += batch.size();
    m_batches.push_back(std::move(batch));
}

DeviceDisplayPage::DiscoveryEvent DeviceDisplayPage::PendingEvents::take()
{
    // Precondition: the queue is not empty. m_front indexes the next record of the front batch,
    // and the batch is dropped once all of its records are taken.
    std::vector<DiscoveryEvent> &first = m_batches.front();
    DiscoveryEvent event = std::move(first[m_front++]);
    --m_count;
    if (m_front == first.size()) {
        m_batches.pop_front();
        m_front = 0;
    }
    return event;
}

void DeviceDisplayPage::PendingEvents::clear()
{
    m_batches.clear();
    // m_front is reset along with the batches, since it indexes into the front one.
    m_front = 0;
    m_count = 0;
}

int DeviceDisplayPage::pendingDiscoveryEvents() const
{
    return int(m_pending.size());
}

void DeviceDisplayPage::apply(const DiscoveryEvent &event)
{
    const DeviceEntry &entry = event.entry;
    // Anything but a new device reads or changes rows, the staged arrivals' among them.
    if (event.kind != DiscoveryEvent::Online)
        flushArrivals();
    switch (event.kind) {
    case DiscoveryEvent::Online:
        addArrival(entry, *event.driver);
        break;
    case DiscoveryEvent::Offline: {
        const bool listed = m_model->removeEntry(entry);
        // The driver forgets the entry whether or not a row was listed for it.
        event.driver->forget(entry);
        // A departure of a device that is not listed changes nothing worth announcing.
        if (!listed)
            break;
        if (m_draining) {
            m_countChanged = true;
            m_selectionChanged = true;
            break;
        }
        updateCount();
        announceSelection();
        break;
    }
    case DiscoveryEvent::Update:
        // A rewrite of a ticked row changes what the selection holds, so it is announced; the
        // identity mark is refreshed on every update.
        if (rewriteRow(entry, *event.driver))
            selectionNeedsAnnouncing();
        m_model->markIdentity(entry);
        break;
    }
}

void DeviceDisplayPage::selectionNeedsAnnouncing()
{
    if (m_draining)
        m_selectionChanged = true;
    else
        announceSelection();
}

bool DeviceDisplayPage::rewriteRow(const DeviceEntry &entry, DeviceDriver &driver)
{
    const int row = m_model->rowOfKey(entry.key);
    // Whether the row is shown is read before the update, to tell a row the change hid from one
    // that was already hidden.
    const bool shownBefore = row >= 0 && isShown(row);
    m_model->updateEntry(entry);
    driver.amend(entry);
    // Returns true only for a listed, ticked row; the caller announces the selection.
    if (row < 0 || !isTicked(row))
        return false;
    // The device changed so that the filter no longer shows it (activated under "Not activated",
    // readdressed away from the searched address): a tick nobody can see would carry the next
    // batch to it, so it goes. Rows hidden by a change of the filter itself keep their ticks.
    if (shownBefore && !isShown(row)) {
        // m_untickingQuietly keeps onCheckStatesChanged from announcing this untick on its own;
        // the caller's announcement covers it.
        m_untickingQuietly = true;
        m_model->setCheckState(row, Qt::Unchecked);
        m_untickingQuietly = false;
    }
    return true;
}

void DeviceDisplayPage::addArrival(const DeviceEntry &entry, DeviceDriver &driver)
{
    // A driver hands on an arrival of a listed device when it differs from what it delivered
    // before (a change whose announcement was lost, a device asked after a call timed out,
    // another key): the row must show it.
    if (!driver.admit(entry)) {
        // Flushed first, so that rowOfKey also finds a row that is still staged.
        flushArrivals();
        if (rewriteRow(entry, driver))
            selectionNeedsAnnouncing();
        m_model->markIdentity(entry);
        return;
    }
    // A new row carries the entry's identity mark. Within a drain pass the rows wait for the
    // pass's end, so that the views take one insertion per pass rather than one per device.
    m_model->stageEntry(entry);
    if (m_draining) {
        // The count is refreshed at the pass's end, together with the insertion.
        m_countChanged = true;
        return;
    }
    flushArrivals();
    updateCount();
}

void DeviceDisplayPage::flushArrivals()
{
    m_model->insertStagedRows();
}

void DeviceDisplayPage::onManualUpdate()
{
    // Entries that arrived before the refresh belong to the old list.
    {
        QMutexLocker locker(&m_inbox->mutex);
        // Events not yet taken, queued records and staged rows are all dropped before the listed
        // rows are removed.
        m_inbox->events.clear();
    }
    m_pending.clear();
    m_model->clearStagedRows();
    m_drainTimer->stop();
    if (m_model->rowCount() > 0)
        m_model->removeRows(0, m_model->rowCount());
    updateCount();
    // With no rows left, this disables Export and emits an empty selection.
    announceSelection();
    lastCheckedCount = 0;
    // Each driver forgets its devices and searches anew; what it finds arrives as new entries.
    m_emptyListHint->restart();
    for (DeviceDriver *driver : m_drivers->all())
        driver->refresh();
}

QVector<int> DeviceDisplayPage::checkedRows() const
{
    QVector<int> rows;
    const int ticked = m_model->checkedCount();
    rows.reserve(ticked);
    const int count = m_model->rowCount();
    // Stops as soon as checkedCount ticked rows are found; the rows are source rows in model
    // order.
    for (int row = 0; row < count && rows.size() < ticked; ++row) {
        if (m_model->checkState(row) == Qt::Checked)
            rows.append(row);
    }
    return rows;
}

bool DeviceDisplayPage::isTicked(int row) const
{
    return m_model->checkState(row) == Qt::Checked;
}

bool DeviceDisplayPage::isShown(int row) const
{
    // A source row is shown when the filter maps it to a valid index.
    return m_filter->mapFromSource(m_model->index(row, 0)).isValid();
}

QVector<DeviceInfo> DeviceDisplayPage::hiddenDevices(const QVector<DeviceInfo> &devices) const
{
    QVector<DeviceInfo> hidden;
    for (const DeviceInfo &device : devices) {
        const int row = m_model->rowOf(device.serialNumber, device.mac);
        // Devices not in the list are skipped; hidden ones are returned as their row reads now,
        // not as passed in.
        if (row >= 0 && !isShown(row))
            hidden.append(deviceInfoOfRow(row));
    }
    return hidden;
}

bool DeviceDisplayPage::confirmHiddenDevices(const QVector<DeviceInfo> &devices)
{
    const QVector<DeviceInfo> hidden = hiddenDevices(devices);
    // With nothing hidden no question is asked.
    if (hidden.isEmpty())
        return true;
    HiddenDevicesQuestion question;
    question.setWindowIcon(QIcon(QString::fromLatin1(kWindowIcon)));
    question.setDevices(hidden, int(devices.size()));
    // The cover and uncover signals bracket each modal dialog of the page.
    emit signalCoverMainPage();
    const bool goOn = aptui::Interaction::exec(&question) == QDialog::Accepted;
    emit signalDisCoverMainPage();
    return goOn;
}

bool DeviceDisplayPage::confirmUnverifiedDevice(const VornDeviceInfo &device)
{
    UnverifiedDeviceQuestion question;
    question.setWindowIcon(QIcon(QString::fromLatin1(kWindowIcon)));
    question.setDevice(device);
    emit signalCoverMainPage();
    const bool send = aptui::Interaction::exec(&question) == QDialog::Accepted;
    emit signalDisCoverMainPage();
    return send;
}

DeviceInfo DeviceDisplayPage::deviceInfoOfRow(int row) const
{
    DeviceInfo device;
    device.id = m_model->fieldText(row, DeviceInfoModel::FieldId);
    device.deviceType = m_model->fieldText(row, DeviceInfoModel::FieldDeviceType);
    device.ipv4Address = m_model->fieldText(row, DeviceInfoModel::FieldIpv4Address);
    device.serialNumber = m_model->fieldText(row, DeviceInfoModel::FieldSerialNumber);
    device.mac = m_model->fieldText(row, DeviceInfoModel::FieldMac);
    device.key = m_model->keyOf(row);
    device.protocol = m_model->fieldText(row, DeviceInfoModel::FieldProtocol);
    device.capabilities = m_model->capabilities(row);
    return device;
}

void DeviceDisplayPage::onCheckStatesChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                             const QList<int> &roles)
{
    const int column = m_model->columnIndex(DeviceInfoModel::FieldCheck);
    // Ignored: quiet unticks from rewriteRow, changes outside the check column, and changes whose
    // roles leave out the check state; an empty role list stands for any role and passes.
    if (m_untickingQuietly || !topLeft.isValid() || column < topLeft.column() || column > bottomRight.column()
        || !(roles.isEmpty() || roles.contains(Qt::CheckStateRole)))
        return;
    // A change that leaves the ticked count as last announced is not announced again.
    if (m_model->checkedCount() == lastCheckedCount)
        return;
    announceSelection();
}

void DeviceDisplayPage::announceSelection()
{
    const QVector<int> rows = checkedRows();
    // Set before updateSelectedCount, which uses it to decide whether to scan the rows.
    lastCheckedCount = rows.size();
    updateSelectedCount();

    if (rows.isEmpty()) {
        m_btnExportDeviceInfo->setEnabled(false);
        emit signalCurrentSelectionModelChange(SingleModify, QVector<DeviceInfo>());
        return;
    }
    m_btnExportDeviceInfo->setEnabled(true);

    if (rows.size() == 1) {
        // m_currentDevice keeps the one ticked device.
        m_currentDevice = deviceInfoOfRow(rows.first());
        const QVector<DeviceInfo> devices{m_currentDevice};
        const DeviceEntry::Activation activation = m_model->activation(rows.first());
        // A single row whose activation is neither Activated nor NotActivated emits no signal; the
        // same holds below when no ticked row is either.
        if (activation == DeviceEntry::Activation::Activated)
            emit signalCurrentSelectionModelChange(SingleModify, devices);
        else if (activation == DeviceEntry::Activation::NotActivated)
            emit signalCurrentSelectionModelChange(SingleActivate, devices);
        return;
    }

    QVector<DeviceInfo> devices;
    devices.reserve(rows.size());
    bool anyActivated = false;
    bool anyNotActivated = false;
    for (int row : rows) {
        const DeviceEntry::Activation activation = m_model->activation(row);
        if (activation == DeviceEntry::Activation::Activated)
            anyActivated = true;
        else if (activation == DeviceEntry::Activation::NotActivated)
            anyNotActivated = true;
        devices.append(deviceInfoOfRow(row));
    }
    // Activated and inactive devices together give MixedSelection, only inactive ones
    // BatchActivate, only activated ones BatchModify.
    if (anyActivated && anyNotActivated)
        emit signalCurrentSelectionModelChange(MixedSelection, devices);
    else if (anyNotActivated)
        emit signalCurrentSelectionModelChange(BatchActivate, devices);
    else if (anyActivated)
        emit signalCurrentSelectionModelChange(BatchModify, devices);
}

void DeviceDisplayPage::onSelectionNumChange(ModifyPage page, QVector<DeviceInfo> devices)
{
    // Enabled only for one ticked, activated device whose capabilities include CloudUnbind; the
    // reason text is given only when exactly one device is ticked.
    const bool one = devices.size() == 1 && page == SingleModify;
    aptui::setEnabledWithReason(m_btnUnbundPollex, one && devices.first().can(DeviceCapability::CloudUnbind),
                                one ? tr("This device's protocol offers no cloud account to unbind it from.")
                                    : QString());
}

void DeviceDisplayPage::onSortTable(int column)
{
    QHeaderView *header = m_tableViewVorn->header();
    header->setSortIndicatorShown(true);
    qDebug() << "[DeviceDisplayPage]sort by column" << column;

    int sortColumn = column;
    // The check column sorts the rows in arrival order; the model knows how each column sorts.
    if (column == m_model->columnIndex(DeviceInfoModel::FieldCheck))
        sortColumn = m_model->columnIndex(DeviceInfoModel::FieldId);
    // The header's current order is passed on, and the model does the sorting.
    m_model->sort(sortColumn, header->sortIndicatorOrder());
}

void DeviceDisplayPage::onHeaderPress(int section)
{
    QHeaderView *header = m_tableViewVorn->header();
    if (section == m_model->columnIndex(DeviceInfoModel::FieldCheck)
        || section == m_model->columnIndex(DeviceInfoModel::FieldId)) {
        // The check and Id columns cannot be dragged; before any other drag the header state is
        // saved for onHeaderCountChanged to restore.
        header->setSectionsMovable(false);
        return;
    }
    m_headerState = header->saveState();
    header->setSectionsMovable(true);
}

void DeviceDisplayPage::onHeaderCountChanged(int logical, int oldVisual, int newVisual)
{
    // m_restoringHeader stops the moves made below from re-entering this slot.
    if (logical < 0 || m_restoringHeader)
        return;
    // A move into or out of visual positions 0 or 1 is undone, from the saved state if there is
    // one, else by moving the section back.
    if (oldVisual == 0 || oldVisual == 1 || newVisual == 0 || newVisual == 1) {
        m_restoringHeader = true;
        if (!m_headerState.isEmpty())
            m_tableViewVorn->header()->restoreState(m_headerState);
        else
            m_tableViewVorn->header()->moveSection(newVisual, oldVisual);
        m_restoringHeader = false;
        return;
    }
    // Any other move is passed to the model, so its columns follow the header.
    m_model->moveColumn(oldVisual, newVisual);
}

void DeviceDisplayPage::onDoubleClickAction(const QModelIndex &index)
{
    // Only a double click on the address column opens a page; the view's index is mapped back to a
    // model row.
    if (!index.isValid() || index.column() != m_model->columnIndex(DeviceInfoModel::FieldIpv4Address))
        return;
    openWebPage(m_filter->mapToSource(index).row());
}

void DeviceDisplayPage::openWebPage(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    const QString address = m_model->fieldText(row, DeviceInfoModel::FieldIpv4Address).trimmed();
    QString portText = m_model->fieldText(row, DeviceInfoModel::FieldHttpPort).trimmed();
    // A port shown as N/A falls back to 80.
    if (portText == DeviceInfoModel::tr("N/A"))
        portText = QStringLiteral("80");

    // The address comes from the network: only a plain IPv4 address and a port number may
    // become the URL, so a device cannot send the browser elsewhere.
    const QHostAddress host(address);
    bool portOk = false;
    const int port = portText.toInt(&portOk);
    if (host.protocol() != QHostAddress::IPv4Protocol || !portOk || port < 1 || port > 65535) {
        qDebug() << "[DeviceDisplayPage]no web page for address" << address << "port" << portText;
        return;
    }
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host.toString());
    url.setPort(port);
    aptui::Interaction::openUrl(url);
}

void DeviceDisplayPage::copyField(int row, int field)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    // The text is copied trimmed.
    QGuiApplication::clipboard()->setText(m_model->fieldText(row, field).trimmed());
}

void DeviceDisplayPage::selectAllShownRows()
{
    m_tableViewVorn->SetAllRowsCheckState(m_model->columnIndex(DeviceInfoModel::FieldCheck), Qt::Checked);
}

bool DeviceDisplayPage::eventFilter(QObject *watched, QEvent *event)
{
    // Over the address column the page shows a pointing hand, elsewhere an arrow, following hover
    // and mouse moves on both the view and its viewport.
    if ((watched == m_tableViewVorn || watched == m_tableViewVorn->viewport())
        && (event->type() == QEvent::HoverMove || event->type() == QEvent::MouseMove)) {
        const QPoint global = QCursor::pos();
        QPoint position = m_tableViewVorn->viewport()->mapFromGlobal(global);
        if (event->type() == QEvent::MouseMove) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // The position is taken from the event itself and mapped into the viewport.
            position = m_tableViewVorn->viewport()->mapFromGlobal(mouse->globalPosition().toPoint());
        } else {
            const auto *hover = static_cast<QHoverEvent *>(event);
            auto *source = static_cast<QWidget *>(watched);
            position = m_tableViewVorn->viewport()->mapFrom(source, hover->position().toPoint());
        }
        const QModelIndex index = m_tableViewVorn->indexAt(position);
        const bool overAddress = index.isValid()
                && index.column() == m_model->columnIndex(DeviceInfoModel::FieldIpv4Address);
        setCursor(overAddress ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    return QWidget::eventFilter(watched, event);
}

void DeviceDisplayPage::onRowMenu(const QPoint &position)
{
    const QModelIndex index = m_tableViewVorn->indexAt(position);
    if (!index.isValid())
        return;
    // Serial number, MAC and key are read before the menu opens.
    const int row = m_filter->mapToSource(index).row();
    const QString serial = m_model->fieldText(row, DeviceInfoModel::FieldSerialNumber);
    const QString mac = m_model->fieldText(row, DeviceInfoModel::FieldMac);
    const QString key = m_model->keyOf(row);
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("m_menuDeviceRow"));
    QAction *accept = nullptr;
    // Accept is offered only for a row whose identity the model marks as changed.
    if (m_model->identityChanged(row)) {
        accept = menu.addAction(tr("Accept new identity"));
        menu.addSeparator();
    }
    QAction *copySerial = menu.addAction(tr("Copy serial number"));
    QAction *copyMac = menu.addAction(tr("Copy MAC address"));
    QAction *copyAddress = menu.addAction(tr("Copy IPv4 address"));
    QAction *web = menu.addAction(tr("Open web page"));
    QAction *recovery = nullptr;
    // Recovery is offered only when the row's capabilities allow it and the registry holds an
    // activated record that offers something.
    if (m_model->capabilities(row).testFlag(DeviceCapability::RecoverPassword) && recoveryOffersOf(serial, mac).any()) {
        menu.addSeparator();
        recovery = menu.addAction(tr("Set up password recovery..."));
        recovery->setObjectName(QStringLiteral("actionSetUpRecovery"));
    }
    menu.addSeparator();
    QAction *selectAll = menu.addAction(tr("Select all shown rows"));

    QAction *chosen = menu.exec(m_tableViewVorn->viewport()->mapToGlobal(position));
    if (!chosen)
        return;
    if (chosen == selectAll) {
        selectAllShownRows();
        return;
    }
    if (chosen == accept) {
        // The identity is accepted through the handler by serial number, and a failure is only
        // logged.
        if (!handler()->acceptDeviceIdentity(serial))
            qDebug() << "[DeviceDisplayPage]accepting the identity of" << serial << "failed:"
                     << handler()->errorText(handler()->lastError());
        return;
    }
    // The menu ran an event loop: the row may have moved or gone meanwhile.
    const int current = m_model->rowOfKey(key);
    // Looked up again by key, so a row that is gone is left alone.
    if (current < 0)
        return;
    if (chosen == copySerial)
        copyField(current, DeviceInfoModel::FieldSerialNumber);
    else if (chosen == copyMac)
        copyField(current, DeviceInfoModel::FieldMac);
    else if (chosen == copyAddress)
        copyField(current, DeviceInfoModel::FieldIpv4Address);
    else if (chosen == web)
        openWebPage(current);
    else if (chosen == recovery)
        setUpRecovery(current);
}

void DeviceDisplayPage::setUpRecovery(int row)
{
    // Capability and offers are checked again, since the row may have changed after the menu was
    // built.
    if (row < 0 || row >= m_model->rowCount())
        return;
    const DeviceInfo device = deviceInfoOfRow(row);
    if (!device.can(DeviceCapability::RecoverPassword))
        return;
    const RecoveryOffers offers = recoveryOffersOf(device.serialNumber, device.mac);
    if (!offers.any())
        return;
    emit signalCoverMainPage();
    AdminPasswordDialog prompt(tr("Set up password recovery"),
                               QStringLiteral("%1 (%2)").arg(device.serialNumber, device.ipv4Address), this);
    // The recovery setup runs only after the admin password prompt is accepted, and it gets that
    // password and this one device.
    if (aptui::Interaction::exec(&prompt) == QDialog::Accepted) {
        GuidAndQustionDialog setup(this, offers.guid, offers.questions, offers.email);
        setup.setDeviceList({device});
        setup.setPassword(prompt.password());
        aptui::Interaction::exec(&setup);
    }
    emit signalDisCoverMainPage();
}

bool DeviceDisplayPage::refreshRows(const QVector<DeviceInfo> &devices)
{
    bool tickedRowChanged = false;
    for (const DeviceInfo &device : devices) {
        // Only devices whose change succeeded fully or in part are reread from their driver; a
        // missing driver or missing details skip the device.
        if (device.modifyOutcome != DeviceOutcome::Succeeded && device.modifyOutcome != DeviceOutcome::PartSucceeded)
            continue;
        DeviceDriver *driver = m_drivers->driverFor(device.protocol);
        DeviceEntry entry;
        if (driver && driver->details(device.entryKey(), entry) && rewriteRow(entry, *driver))
            tickedRowChanged = true;
    }
    return tickedRowChanged;
}

void DeviceDisplayPage::onDevicesModifyResult(QVector<DeviceInfo> devices)
{
    // The panel shows what the ticked devices are now.
    if (refreshRows(devices))
        announceSelection();
}

void DeviceDisplayPage::onDevicesActiveResult(QVector<DeviceInfo> devices)
{
    // Unlike a modify result, an activation result always announces the selection.
    refreshRows(devices);
    announceSelection();
}

void DeviceDisplayPage::onSaveDeviceInfoToExcel()
{
    const QVector<int> rows = checkedRows();
    QVector<DeviceInfo> devices;
    devices.reserve(rows.size());
    for (int row : rows)
        devices.append(deviceInfoOfRow(row));
    // Export covers the ticked rows, hidden ones included once the operator confirms them.
    if (!confirmHiddenDevices(devices))
        return;
    DevicesInfoSavePage dialog(m_model, this); // over the window, not wherever the system puts it
    dialog.setExportRows(rows);
    dialog.setWindowIcon(QIcon(QString::fromLatin1(kWindowIcon)));
    emit signalCoverMainPage();
    aptui::Interaction::exec(&dialog);
    emit signalDisCoverMainPage();
}

void DeviceDisplayPage::onUnbundPollex()
{
    const QVector<int> rows = checkedRows();
    // Acts only when exactly one row is ticked.
    if (rows.size() != 1)
        return;
    // The registry may have a newer record (a changed port) than the one of the last selection.
    const DeviceInfo device = deviceInfoOfRow(rows.first());
    if (!confirmHiddenDevices({device}))
        return;
    const VornDeviceInfo record = fetchRecord(device.serialNumber, device.mac);
    // The dialog is made on first use and kept, parented to the page, for later unbinds.
    if (!m_unbundPollexDialog) {
        m_unbundPollexDialog = new UnbundPollexDialog(this);
        m_unbundPollexDialog->setWindowIcon(QIcon(QString::fromLatin1(kWindowIcon)));
    }
    m_unbundPollexDialog->setDevice(device, record);
    emit signalCoverMainPage();
    aptui::Interaction::exec(m_unbundPollexDialog);
    emit signalDisCoverMainPage();
}

} // namespace VornTool
