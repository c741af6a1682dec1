#include "DeviceDisplayPage.h"

#include "DeviceInfoModel.h"
#include "DevicesInfoSavePage.h"

#include "ConfigureManager.h"
#include "Interaction.h"
#include "KoraGUIToolkit/CTableView.h"
#include "RecordText.h"
#include "TreeViewWithLeftPixmapDelegate.h"
#include "VornDeviceInfoManager.h"
#include "VornHandler.h"

#include <QCursor>
#include <QDebug>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHostAddress>
#include <QIcon>
#include <QLabel>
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

} // namespace

DeviceDisplayPage::DeviceDisplayPage(QWidget *parent)
    : QWidget(parent)
{
    std::memset(&m_currentRecord, 0, sizeof m_currentRecord);
    setupUi();
    m_drainTimer = new QTimer(this);
    m_drainTimer->setSingleShot(true);
    m_drainTimer->setInterval(0);
    connect(m_drainTimer, &QTimer::timeout, this, &DeviceDisplayPage::drainPending);

    m_model = new DeviceInfoModel(this);
    m_delegate = new aptui::TreeViewWithLeftPixmapDelegate(m_tableViewVorn);
    m_tableViewVorn->setModel(m_model);
    m_tableViewVorn->setItemDelegate(m_delegate);
    m_tableViewVorn->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableViewVorn->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableViewVorn->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tableViewVorn->setUniformRowHeights(true);
    m_tableViewVorn->setRootIsDecorated(false);
    setColumnWidths();

    const apt::ConfigureManager *configuration = apt::ConfigureManager::Instance();
    if (configuration->versionType() == 1 && configuration->translator() == 1) {
        m_tableViewVorn->setColumnHidden(m_model->columnIndex(DeviceInfoModel::FieldCloudSupport), true);
        m_tableViewVorn->setColumnHidden(m_model->columnIndex(DeviceInfoModel::FieldCloudStatus), true);
    }

    QHeaderView *header = m_tableViewVorn->header();
    m_tableViewVorn->setSortingEnabled(true);
    m_tableViewVorn->sortByColumn(m_model->columnIndex(DeviceInfoModel::FieldId), Qt::AscendingOrder);

    connect(header, &QHeaderView::sectionClicked, this, &DeviceDisplayPage::onSortTable);
    connect(header, &QHeaderView::sectionPressed, this, &DeviceDisplayPage::onHeaderPress);
    connect(header, &QHeaderView::sectionMoved, this, &DeviceDisplayPage::onHeaderCountChanged);
    connect(m_btnRefreshDeviceInfo, &QPushButton::clicked, this, &DeviceDisplayPage::onManualUpdate);
    connect(m_btnExportDeviceInfo, &QPushButton::clicked, this, &DeviceDisplayPage::onSaveDeviceInfoToExcel);
    connect(m_btnUnbundPollex, &QPushButton::clicked, this, &DeviceDisplayPage::onUnbundPollex);
    connect(m_model, &QStandardItemModel::itemChanged, this, &DeviceDisplayPage::onItemCheckChanged);
    connect(m_tableViewVorn, &QAbstractItemView::doubleClicked, this, &DeviceDisplayPage::onDoubleClickAction);
    connect(this, &DeviceDisplayPage::signalCurrentSelectionModelChange, this,
            &DeviceDisplayPage::onSelectionNumChange, Qt::DirectConnection);

    m_tableViewVorn->installEventFilter(this);
    m_tableViewVorn->viewport()->installEventFilter(this);
    m_tableViewVorn->setMouseTracking(true);
    m_tableViewVorn->viewport()->setMouseTracking(true);
    m_tableViewVorn->setAlternatingRowColors(true);
    m_tableViewVorn->ShowGridLine(false);

    if (configuration->translator() == 1 || configuration->type() != 0)
        m_btnUnbundPollex->hide();
    m_btnExportDeviceInfo->setEnabled(false);
    m_btnUnbundPollex->setEnabled(false);
}

DeviceDisplayPage::~DeviceDisplayPage() = default;

void DeviceDisplayPage::setupUi()
{
    setObjectName(QStringLiteral("DeviceDisplayPage"));

    m_labelDeiceCount = new QLabel(tr("Total number of online devices:"), this);
    m_labelDeiceCount->setObjectName(QStringLiteral("m_labelDeiceCount"));
    m_labelDeviceCountValue = new QLabel(QStringLiteral("0"), this);
    m_labelDeviceCountValue->setObjectName(QStringLiteral("m_labelDeviceCountValue"));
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
    top->addStretch(1);
    top->addWidget(m_btnUnbundPollex);
    top->addWidget(m_btnExportDeviceInfo);
    top->addWidget(m_btnRefreshDeviceInfo);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(8);
    layout->addLayout(top);
    layout->addWidget(m_countLine);
    layout->addWidget(m_tableViewVorn, 1);
}

void DeviceDisplayPage::setColumnWidths()
{
    static const int widths[DeviceInfoModel::FieldCount] = {30,  70,  160, 100, 120, 80,  180, 120, 100,
                                                            80,  230, 100, 120, 130, 110, 130, 100, 100,
                                                            130, 130, 130, 130, 130, 180, 170};
    // The widths were chosen for a smaller font; a header text never gets less room than it needs
    // (measured bold with room for padding and the sort arrow, as the style sheet draws it).
    QFont headerFont = m_tableViewVorn->header()->font();
    headerFont.setBold(true);
    const QFontMetrics metrics(headerFont);
    for (int field = 0; field < DeviceInfoModel::FieldCount; ++field) {
        const int column = m_model->columnIndex(field);
        const QString text = m_model->headerData(column, Qt::Horizontal).toString();
        const int needed = text.isEmpty() ? 0 : metrics.horizontalAdvance(text) + 36;
        m_tableViewVorn->setColumnWidth(column, qMax(widths[field], needed));
    }
}

void DeviceDisplayPage::updateCount()
{
    m_labelDeviceCountValue->setText(QString::number(m_model->rowCount()));
}

void DeviceDisplayPage::onDeviceLogin(VornDeviceInfo info)
{
    receive(DiscoveryEvent::Online, info);
}

void DeviceDisplayPage::onDeviceLogout(VornDeviceInfo info)
{
    receive(DiscoveryEvent::Offline, info);
}

void DeviceDisplayPage::onDeviceUpdate(VornDeviceInfo info)
{
    receive(DiscoveryEvent::Update, info);
}

void DeviceDisplayPage::receive(DiscoveryEvent::Kind kind, const VornDeviceInfo &info)
{
    // A burst of thousands of records arrives in one pass of the event loop. The first ones of
    // a pass are applied at once; the rest wait, in order, and are applied a slice per pass, so
    // the window keeps painting and answering while a large network fills the list.
    if (!m_passStarted) {
        m_passStarted = true;
        QTimer::singleShot(0, this, [this] {
            m_passStarted = false;
            m_passBudget = kEventsPerPass;
        });
    }
    if (m_pending.isEmpty() && m_passBudget > 0) {
        --m_passBudget;
        apply(kind, info);
        return;
    }
    m_pending.enqueue({kind, info});
    if (!m_drainTimer->isActive())
        m_drainTimer->start();
}

void DeviceDisplayPage::drainPending()
{
    for (int done = 0; done < kEventsPerPass && !m_pending.isEmpty(); ++done) {
        const DiscoveryEvent event = m_pending.dequeue();
        apply(event.kind, event.info);
    }
    if (!m_pending.isEmpty())
        m_drainTimer->start();
}

int DeviceDisplayPage::pendingDiscoveryEvents() const
{
    return m_pending.size();
}

void DeviceDisplayPage::apply(DiscoveryEvent::Kind kind, const VornDeviceInfo &info)
{
    switch (kind) {
    case DiscoveryEvent::Online:
        addArrival(info);
        break;
    case DiscoveryEvent::Offline:
        m_model->removeDevice(info);
        VornDeviceInfoManager::Instance()->removeDevice(info);
        updateCount();
        announceSelection();
        break;
    case DiscoveryEvent::Update:
        m_model->updateDevice(info);
        VornDeviceInfoManager::Instance()->updateDevice(info);
        break;
    }
}

void DeviceDisplayPage::addArrival(const VornDeviceInfo &info)
{
    VornDeviceInfoManager *registry = VornDeviceInfoManager::Instance();
    const QString mac = QString::fromLatin1(fieldText(info.mac));
    registry->lock();
    const bool known = registry->containsMac(mac);
    registry->unlock();
    if (known)
        return;
    m_model->addDevice(info);
    registry->addDevice(info);
    updateCount();
}

void DeviceDisplayPage::onManualUpdate()
{
    VORN::VornHandler *vorn = handler();
    // Records that arrived before the refresh belong to the old list.
    m_pending.clear();
    m_drainTimer->stop();
    vorn->clearUp();
    VornDeviceInfoManager::Instance()->clear();
    if (m_model->rowCount() > 0)
        m_model->removeRows(0, m_model->rowCount());
    m_labelDeviceCountValue->setText(QStringLiteral("0"));
    announceSelection();
    lastCheckedCount = 0;
    vorn->sendInquiry();
}

QVector<int> DeviceDisplayPage::checkedRows() const
{
    QVector<int> rows;
    const int column = m_model->columnIndex(DeviceInfoModel::FieldCheck);
    const int count = m_model->rowCount();
    for (int row = 0; row < count; ++row) {
        const QStandardItem *cell = m_model->item(row, column);
        if (cell && cell->checkState() == Qt::Checked)
            rows.append(row);
    }
    return rows;
}

DeviceInfo DeviceDisplayPage::deviceInfoOfRow(int row) const
{
    DeviceInfo device;
    device.id = m_model->fieldText(row, DeviceInfoModel::FieldId);
    device.deviceType = m_model->fieldText(row, DeviceInfoModel::FieldDeviceType);
    device.ipv4Address = m_model->fieldText(row, DeviceInfoModel::FieldIpv4Address);
    device.serialNumber = m_model->fieldText(row, DeviceInfoModel::FieldSerialNumber);
    device.mac = m_model->fieldText(row, DeviceInfoModel::FieldMac);
    return device;
}

void DeviceDisplayPage::onItemCheckChanged(QStandardItem *item)
{
    if (!item || item->column() != m_model->columnIndex(DeviceInfoModel::FieldCheck))
        return;
    if (checkedRows().size() == lastCheckedCount)
        return;
    announceSelection();
}

void DeviceDisplayPage::announceSelection()
{
    const QVector<int> rows = checkedRows();
    lastCheckedCount = rows.size();

    if (rows.isEmpty()) {
        m_btnExportDeviceInfo->setEnabled(false);
        emit signalCurrentSelectionModelChange(SingleModify, QVector<DeviceInfo>());
        return;
    }
    m_btnExportDeviceInfo->setEnabled(true);

    if (rows.size() == 1) {
        m_currentDevice = deviceInfoOfRow(rows.first());
        m_currentRecord = fetchRecord(m_currentDevice.serialNumber, m_currentDevice.mac);
        const QVector<DeviceInfo> devices{m_currentDevice};
        if (m_currentRecord.activationState == 0)
            emit signalCurrentSelectionModelChange(SingleModify, devices);
        else if (m_currentRecord.activationState == 1)
            emit signalCurrentSelectionModelChange(SingleActivate, devices);
        return;
    }

    QVector<DeviceInfo> devices;
    devices.reserve(rows.size());
    bool anyActivated = false;
    bool anyNotActivated = false;
    for (int row : rows) {
        const DeviceInfo device = deviceInfoOfRow(row);
        const VornDeviceInfo record = fetchRecord(device.serialNumber, device.mac);
        if (record.activationState == 0)
            anyActivated = true;
        else if (record.activationState == 1)
            anyNotActivated = true;
        devices.append(device);
    }
    if (anyActivated && anyNotActivated)
        emit signalCurrentSelectionModelChange(MixedSelection, devices);
    else if (anyNotActivated)
        emit signalCurrentSelectionModelChange(BatchActivate, devices);
    else if (anyActivated)
        emit signalCurrentSelectionModelChange(BatchModify, devices);
}

void DeviceDisplayPage::onSelectionNumChange(ModifyPage page, QVector<DeviceInfo> devices)
{
    m_btnUnbundPollex->setEnabled(devices.size() == 1 && page == SingleModify);
}

void DeviceDisplayPage::onSortTable(int column)
{
    QHeaderView *header = m_tableViewVorn->header();
    header->setSortIndicatorShown(true);
    qDebug() << "[DeviceDisplayPage]sort by column" << column;

    int sortColumn = column;
    if (column == m_model->columnIndex(DeviceInfoModel::FieldCheck)) {
        // The ID cells carry no address key, so they sort by their text whatever sorted last.
        sortColumn = m_model->columnIndex(DeviceInfoModel::FieldId);
        m_model->setSortRole(Qt::DisplayRole);
    } else if (column == m_model->columnIndex(DeviceInfoModel::FieldIpv4Address)
               || column == m_model->columnIndex(DeviceInfoModel::FieldIpv4Gateway)
               || column == m_model->columnIndex(DeviceInfoModel::FieldIpv4Mask)) {
        m_model->setSortRole(DeviceInfoModel::IpSortRole);
    } else {
        m_model->setSortRole(Qt::DisplayRole);
    }
    m_model->sort(sortColumn, header->sortIndicatorOrder());
}

void DeviceDisplayPage::onHeaderPress(int section)
{
    QHeaderView *header = m_tableViewVorn->header();
    if (section == m_model->columnIndex(DeviceInfoModel::FieldCheck)
        || section == m_model->columnIndex(DeviceInfoModel::FieldId)) {
        header->setSectionsMovable(false);
        return;
    }
    m_headerState = header->saveState();
    header->setSectionsMovable(true);
}

void DeviceDisplayPage::onHeaderCountChanged(int logical, int oldVisual, int newVisual)
{
    if (logical < 0 || m_restoringHeader)
        return;
    if (oldVisual == 0 || oldVisual == 1 || newVisual == 0 || newVisual == 1) {
        m_restoringHeader = true;
        if (!m_headerState.isEmpty())
            m_tableViewVorn->header()->restoreState(m_headerState);
        else
            m_tableViewVorn->header()->moveSection(newVisual, oldVisual);
        m_restoringHeader = false;
        return;
    }
    m_model->moveColumn(oldVisual, newVisual);
}

void DeviceDisplayPage::onDoubleClickAction(const QModelIndex &index)
{
    if (!index.isValid() || index.column() != m_model->columnIndex(DeviceInfoModel::FieldIpv4Address))
        return;
    const QString address = m_model->fieldText(index.row(), DeviceInfoModel::FieldIpv4Address).trimmed();
    QString portText = m_model->fieldText(index.row(), DeviceInfoModel::FieldHttpPort).trimmed();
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

bool DeviceDisplayPage::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_tableViewVorn || watched == m_tableViewVorn->viewport())
        && (event->type() == QEvent::HoverMove || event->type() == QEvent::MouseMove)) {
        const QPoint global = QCursor::pos();
        QPoint position = m_tableViewVorn->viewport()->mapFromGlobal(global);
        if (event->type() == QEvent::MouseMove) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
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

void DeviceDisplayPage::refreshRows(const QVector<DeviceInfo> &devices)
{
    for (const DeviceInfo &device : devices) {
        if (device.modifyOutcome != DeviceOutcome::Succeeded)
            continue;
        bool found = false;
        const VornDeviceInfo record = fetchRecord(device.serialNumber, device.mac, &found);
        if (found)
            m_model->updateDevice(record);
    }
}

void DeviceDisplayPage::onDevicesModifyResult(QVector<DeviceInfo> devices)
{
    refreshRows(devices);
}

void DeviceDisplayPage::onDevicesActiveResult(QVector<DeviceInfo> devices)
{
    refreshRows(devices);
    announceSelection();
}

void DeviceDisplayPage::onSaveDeviceInfoToExcel()
{
    DevicesInfoSavePage dialog(m_model);
    dialog.setExportRows(checkedRows());
    dialog.setWindowIcon(QIcon(QString::fromLatin1(kWindowIcon)));
    emit signalCoverMainPage();
    aptui::Interaction::exec(&dialog);
    emit signalDisCoverMainPage();
}

void DeviceDisplayPage::onUnbundPollex()
{
    // The unbind dialog itself is not part of the tool yet; the button refreshes the current
    // device so the dialog can take it over.
    if (checkedRows().size() == 1)
        announceSelection();
}

} // namespace VornTool
