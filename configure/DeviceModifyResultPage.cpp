#include "DeviceModifyResultPage.h"

#include "CloudBrand.h"
#include "ModifyResultText.h"
#include "TreeViewWithLeftPixmapDelegate.h"
#include "VornDeviceInfoManager.h"

#include <KoraGUIToolkit/CTableView.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace VornTool {

namespace {

// The outcome column is wider: a failure says what happened and what to do (the whole text is the
// cell's tool tip).
constexpr int ColumnWidths[] = {50, 120, 120, 175, 330, 175, 175, 175, 175, 175};

enum class RowOutcome { Succeeded, PartSucceeded, NotConfirmed, Failed };

// Decides on the language-independent outcome; a result written without one (by older code)
// falls back to its text.
RowOutcome outcomeOf(const DeviceInfo &device)
{
    switch (device.modifyOutcome) {
    case DeviceOutcome::Succeeded:
        return RowOutcome::Succeeded;
    case DeviceOutcome::PartSucceeded:
        return RowOutcome::PartSucceeded;
    case DeviceOutcome::NotConfirmed:
        return RowOutcome::NotConfirmed;
    case DeviceOutcome::Failed:
    case DeviceOutcome::Cancelled:
        return RowOutcome::Failed;
    case DeviceOutcome::None:
        break;
    }
    if (device.modifyResult == ModifyResultText::succeed())
        return RowOutcome::Succeeded;
    if (device.modifyResult == ModifyResultText::partSucceed())
        return RowOutcome::PartSucceeded;
    return RowOutcome::Failed;
}

QStandardItem *iconItem(const QString &text, const QString &icon)
{
    auto *item = new QStandardItem(QIcon(icon), text);
    item->setEditable(false);
    item->setForeground(QColor(QStringLiteral("#666666")));
    item->setToolTip(text);
    item->setData(icon, DeviceModifyResultPage::IconPathRole);
    return item;
}

QStandardItem *textItem(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    item->setForeground(QColor(QStringLiteral("#666666")));
    item->setToolTip(text);
    return item;
}

} // namespace

DeviceModifyResultPage::DeviceModifyResultPage(QWidget *parent)
    : aptui::BaseDialog(false, false, false, false, true, true, false, parent)
{
    setObjectName(QStringLiteral("DeviceModifyResultPage"));
    setTitle(tr("Confirmation List"));
    setWindowIcon(QIcon(QStringLiteral(":/CommonSkin/VORNTool/Images/VORNTool/SystemInfo/logo_large.png")));

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("m_widgetResultContent"));
    m_labelPic = new QLabel(content);
    m_labelPic->setObjectName(QStringLiteral("m_labelPic"));
    m_labelPic->setFixedSize(4, 16);
    m_labelDeviceAll = new QLabel(tr("Devices Number:"), content);
    m_labelDeviceAll->setObjectName(QStringLiteral("m_labelDeviceAll"));
    m_ResultSplit = new QLabel(QString(), content);
    m_ResultSplit->setObjectName(QStringLiteral("m_ResultSplit"));
    m_ResultSplit->setFixedSize(1, 14);
    m_labelDeviceFail = new QLabel(tr("Failed Number:"), content);
    m_labelDeviceFail->setObjectName(QStringLiteral("m_labelDeviceFail"));

    m_model = new QStandardItemModel(0, ColumnCount, this);
    QString cloudHeader;
    switch (currentCloudBrand()) {
    case CloudBrand::Orvane:
        cloudHeader = tr("Enable Orvane");
        break;
    case CloudBrand::Quellnet:
        cloudHeader = tr("Enable Quellnet service");
        break;
    case CloudBrand::TuvConnect:
        cloudHeader = tr("Enable Tuv-Connect service");
        break;
    }
    m_model->setHorizontalHeaderLabels({tr("ID"), tr("Device Type"), tr("IPv4 Address"), tr("Serial Number"),
                                        tr("Modification"), tr("Export GUID"), cloudHeader, tr("Wifi Set"),
                                        tr("Channel Password"), tr("Reserved Email")});
    for (int column = 0; column <= ColumnChannelPassword; ++column)
        m_model->setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter),
                               Qt::TextAlignmentRole);

    m_tableViewResult = new KoraGUIToolkit::CTableView(content);
    m_tableViewResult->setObjectName(QStringLiteral("m_tableViewResult"));
    m_tableViewResult->setModel(m_model);
    m_tableViewResult->setAlternatingRowColors(true);
    m_tableViewResult->ShowGridLine(false);
    m_tableViewResult->setItemDelegate(new aptui::TreeViewWithLeftPixmapDelegate(m_tableViewResult));
    m_tableViewResult->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableViewResult->header()->setStretchLastSection(true);

    auto *counts = new QHBoxLayout;
    counts->setSpacing(10);
    counts->addWidget(m_labelPic);
    counts->addWidget(m_labelDeviceAll);
    counts->addWidget(m_ResultSplit);
    counts->addWidget(m_labelDeviceFail);
    counts->addStretch();

    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(10);
    layout->addLayout(counts);
    layout->addWidget(m_tableViewResult, 1);
    setContentWidget(content);
    resize(1165, 500);
}

QString DeviceModifyResultPage::okIcon()
{
    return QStringLiteral(":/CommonSkin/VORNTool/Images/VORNTool/BaseControl/Inputs/icon_alert_ok.png");
}

QString DeviceModifyResultPage::partIcon()
{
    return QStringLiteral(":/CommonSkin/VORNTool/Images/VORNTool/BaseControl/Inputs/icon_alert_info.png");
}

QString DeviceModifyResultPage::errorIcon()
{
    return QStringLiteral(":/CommonSkin/VORNTool/Images/VORNTool/BaseControl/Inputs/icon_alert_error.png");
}

void DeviceModifyResultPage::setResults(const QVector<DeviceInfo> &devices)
{
    m_labelDeviceAll->setText(m_labelDeviceAll->text() + QLatin1Char(' ') + QString::number(devices.size()));
    for (int column = 0; column < ColumnCount; ++column)
        m_tableViewResult->setColumnWidth(column, ColumnWidths[column]);

    VornDeviceInfoManager *registry = VornDeviceInfoManager::Instance();
    int failed = 0;
    for (const DeviceInfo &device : devices) {
        QStandardItem *outcome = nullptr;
        switch (outcomeOf(device)) {
        case RowOutcome::Succeeded:
            // A plain success needs no words; one the device confirmed after a time-out says so.
            outcome = iconItem(device.modifyResult == ModifyResultText::confirmedByDevice() ? device.modifyResult
                                                                                           : QString(),
                               okIcon());
            break;
        case RowOutcome::PartSucceeded:
            outcome = iconItem(QString(), partIcon());
            break;
        case RowOutcome::NotConfirmed:
            // Counted with the failures: the operator has to look at the device before anything else.
            outcome = iconItem(device.modifyResult, partIcon());
            ++failed;
            break;
        case RowOutcome::Failed:
            outcome = iconItem(device.modifyResult, errorIcon());
            ++failed;
            break;
        }
        QString cloud;
        switch (registry->cloudStatus(device.serialNumber, device.mac)) {
        case 1:
            cloud = tr("ON");
            break;
        case 2:
            cloud = tr("OFF");
            break;
        default:
            cloud = tr("N/A");
            break;
        }
        m_model->appendRow({textItem(device.id), textItem(device.deviceType), textItem(device.ipv4Address),
                            textItem(device.serialNumber), outcome, textItem(device.guidResult), textItem(cloud),
                            textItem(device.wifiResult), textItem(device.channelPasswordResult),
                            textItem(device.emailResult)});
    }
    m_labelDeviceFail->setText(m_labelDeviceFail->text() + QLatin1Char(' ') + QString::number(failed));
}

void DeviceModifyResultPage::setSimpleResults(const QVector<DeviceInfo> &devices)
{
    m_labelDeviceAll->setText(m_labelDeviceAll->text() + QLatin1Char(' ') + QString::number(devices.size()));
    int failed = 0;
    for (const DeviceInfo &device : devices) {
        QList<QStandardItem *> row{textItem(device.id), textItem(device.modifyResult)};
        for (int column = 2; column < ColumnCount; ++column)
            row.append(textItem(QString()));
        m_model->appendRow(row);
        if (outcomeOf(device) != RowOutcome::Succeeded)
            ++failed;
    }
    setColumnHeader(ColumnDeviceType, tr("Result"));
    m_labelDeviceFail->setText(m_labelDeviceFail->text() + QLatin1Char(' ') + QString::number(failed));
    for (int column = 2; column < ColumnCount; ++column)
        m_tableViewResult->setColumnHidden(column, true);
}

void DeviceModifyResultPage::setColumnHeader(int column, const QString &text)
{
    m_model->setHeaderData(column, Qt::Horizontal, text);
}

void DeviceModifyResultPage::setDeviceCountText(const QString &text)
{
    m_labelDeviceAll->setText(text);
}

void DeviceModifyResultPage::setFailCountText(const QString &text)
{
    m_labelDeviceFail->setText(text);
}

void DeviceModifyResultPage::hideColumn(int column)
{
    m_tableViewResult->setColumnHidden(column, true);
}

QString DeviceModifyResultPage::deviceCountText() const
{
    return m_labelDeviceAll->text();
}

QString DeviceModifyResultPage::failCountText() const
{
    return m_labelDeviceFail->text();
}

} // namespace VornTool
