/*
 * Shows the outcome of a batch modification as a table with one row per device, with the device
 * and failure counts above it. setResults stores the devices, numbers any that have no id, then
 * calls showRows to rebuild the model, the counts and the retry controls, and fitColumns to size
 * the columns. fitColumns makes each column as wide as its widest text. Until the window is first
 * shown, it also widens the window to fit the columns. A custom delegate breaks long words and
 * gives each row the height of its wrapped text. Export writes the visible columns through a
 * QSaveFile. A retry passes a copy of the devices to the retry handler and keeps that copy only if
 * the handler ran and left the same number of devices.
 */
#include "DeviceModifyResultPage.h"

#include "ConfiguredCloudBrand.h"
#include "CsvWriter.h"
#include "Interaction.h"
#include "ModifyResultText.h"
#include "TreeViewWithLeftPixmapDelegate.h"
#include "VornDeviceInfoManager.h"
#include "WarningDialog.h"

#include <KoraGUIToolkit/CTableView.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QStyle>
#include <QVBoxLayout>

namespace VornTool {

namespace {

// The window can never be resized below this width and MinimumHeight.
constexpr int MinimumWidth = 640;
constexpr int MinimumHeight = 360;
// The starting height, and the least height that fitColumns leaves the window when it resizes it.
constexpr int DefaultHeight = 500;
// fitColumns uses twice this value as the horizontal room for the window frame when the measured
// frame is narrower.
constexpr int ContentMargin = 16;
// Room beside a column's widest text (the cell's padding and the header's sort mark).
constexpr int ColumnPadding = 20;
// The skin's padding of a cell, on each side, and of a header section.
constexpr int CellPadding = 4;
// Counted twice for each header section, once for each side.
constexpr int HeaderPadding = 8;

// Rows as tall as their texts wrapped at their columns' widths (the tree view asks a delegate
// for a row's height without telling it the column's width).
class WrappingRowDelegate final : public aptui::TreeViewWithLeftPixmapDelegate
{
public:
    // The view is kept so that sizeHint can read the current width of the column being measured.
    explicit WrappingRowDelegate(QTreeView *view)
        : aptui::TreeViewWithLeftPixmapDelegate(view)
        , m_view(view)
    {
    }

    // A word longer than its column (a device can send any text) would be cut where it meets the
    // column's edge: it is given places to break.
    static QString breakable(const QString &text)
    {
        // Worked example: 60 characters with no spaces get a zero-width space before the 25th and
        // before the 49th character, so they can wrap as pieces of 24, 24 and 12.
        constexpr int LongestUnbroken = 24;
        QString shown;
        // At most one break is added for every LongestUnbroken characters, so this reserves the
        // full length in advance.
        shown.reserve(text.size() + text.size() / LongestUnbroken);
        int run = 0;
        for (const QChar c : text) {
            // Whitespace resets the count, because the text can already wrap there.
            run = c.isSpace() ? 0 : run + 1;
            if (run > LongestUnbroken) {
                shown.append(QChar(0x200B)); // zero-width space
                run = 1;
            }
            shown.append(c);
        }
        return shown;
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        aptui::TreeViewWithLeftPixmapDelegate::initStyleOption(option, index);
        // The same broken text is used for painting and for measuring, because sizeHint also goes
        // through this method.
        option->text = breakable(option->text);
    }

public:
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // A copy is used so the caller's option is not changed; initStyleOption gives it the same
        // text that will be painted.
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        // The style wraps only inside a valid rectangle; its height does not limit the text. The
        // skin pads a cell on both sides, which the style's measure leaves out.
        opt.rect = QRect(0, 0, m_view->columnWidth(index.column()) - 2 * CellPadding, 1 << 20);
        opt.features |= QStyleOptionViewItem::WrapText;
        // opt.widget can be null, and then the view's style does the measuring.
        const QWidget *widget = opt.widget ? opt.widget : m_view;
        return widget->style()->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), widget);
    }

private:
    // The view passed to the constructor; the delegate only reads column widths from it.
    QTreeView *m_view;
};

// A function-local static, so every result page shares one remembered folder for the life of the
// process. It starts empty.
QString &lastExportFolder()
{
    static QString folder;
    return folder;
}

// The four states the table tells apart. A cancelled device is treated as Failed.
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
    // Cancelled devices count as failed, so retryRows offers them for a retry.
    case DeviceOutcome::Cancelled:
        return RowOutcome::Failed;
    case DeviceOutcome::None:
        break;
    }
    // In the text fallback, any text that matches neither the success word nor the part-success
    // word counts as failed.
    if (device.modifyResult == ModifyResultText::succeed())
        return RowOutcome::Succeeded;
    if (device.modifyResult == ModifyResultText::partSucceed())
        return RowOutcome::PartSucceeded;
    return RowOutcome::Failed;
}

QStandardItem *iconItem(const QString &text, const QString &icon)
{
    // The icon path is stored in IconPathRole so that shownTable can turn a cell that shows only
    // an icon back into a word.
    auto *item = new QStandardItem(QIcon(icon), text);
    item->setEditable(false);
    item->setForeground(QColor(QStringLiteral("#666666")));
    // The tooltip shows the full text even when the column wraps it.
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
    // The label texts are remembered without a count, so each call to showRows can append a fresh
    // number instead of adding one after another.
    m_deviceCountBase = m_labelDeviceAll->text();
    m_failCountBase = m_labelDeviceFail->text();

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
    // Left alignment is set for the headers up to and including Channel Password. The last column,
    // Reserved Email, keeps the model's default alignment.
    for (int column = 0; column <= ColumnChannelPassword; ++column)
        m_model->setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter),
                               Qt::TextAlignmentRole);

    m_tableViewResult = new KoraGUIToolkit::CTableView(content);
    m_tableViewResult->setObjectName(QStringLiteral("m_tableViewResult"));
    m_tableViewResult->setModel(m_model);
    m_tableViewResult->setAlternatingRowColors(true);
    m_tableViewResult->ShowGridLine(false);
    m_tableViewResult->setItemDelegate(new WrappingRowDelegate(m_tableViewResult));
    m_tableViewResult->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableViewResult->header()->setStretchLastSection(true);
    m_tableViewResult->setWordWrap(true);
    // Rows have different heights, so each row's height comes from the delegate's sizeHint.
    m_tableViewResult->setUniformRowHeights(false);
    // Text that does not fit is wrapped instead of cut short with an ellipsis.
    m_tableViewResult->setTextElideMode(Qt::ElideNone);
    // A column made narrower or wider by hand changes where its texts wrap.
    connect(m_tableViewResult->header(), &QHeaderView::sectionResized, m_tableViewResult,
            &QTreeView::doItemsLayout, Qt::QueuedConnection);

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
    m_labelRetryNote = new QLabel(content);
    m_labelRetryNote->setObjectName(QStringLiteral("m_labelRetryNote"));
    m_labelRetryNote->setWordWrap(true);
    // The note stays hidden until showRows finds unanswered devices while a retry handler is set.
    m_labelRetryNote->hide();
    layout->addWidget(m_labelRetryNote);
    setContentWidget(content);

    m_btnExport = new QPushButton(tr("Export results..."), this);
    m_btnExport->setObjectName(QStringLiteral("m_btnExportResults"));
    m_btnExport->setMinimumHeight(30);
    m_btnRetry = new QPushButton(tr("Retry failed devices"), this);
    m_btnRetry->setObjectName(QStringLiteral("m_btnRetryFailed"));
    m_btnRetry->setMinimumHeight(30);
    // The button stays hidden until setRetryHandler is called.
    m_btnRetry->hide();
    customButtonLayout()->addWidget(m_btnExport);
    customButtonLayout()->addWidget(m_btnRetry);
    connect(m_btnExport, &QPushButton::clicked, this, &DeviceModifyResultPage::exportResults);
    connect(m_btnRetry, &QPushButton::clicked, this, &DeviceModifyResultPage::retryFailed);

    // The window has no system frame: the grip in the corner resizes it.
    auto *grip = new QSizeGrip(this);
    grip->setObjectName(QStringLiteral("m_resultSizeGrip"));
    // The grip goes in the content layout, aligned to the bottom-right corner.
    layout->addWidget(grip, 0, Qt::AlignRight | Qt::AlignBottom);
    setMinimumSize(MinimumWidth, MinimumHeight);
    // This is only the starting size; fitColumns may widen the window before it is first shown.
    resize(MinimumWidth, DefaultHeight);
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
    // The stored copy is what results(), retryRows and retryFailed work from.
    m_devices = devices;
    // A plan run knows its devices by serial number only: they are numbered in the plan's order.
    for (int i = 0; i < m_devices.size(); ++i) {
        if (m_devices.at(i).id.isEmpty())
            m_devices[i].id = QString::number(i + 1);
    }
    showRows();
    fitColumns();
}

void DeviceModifyResultPage::showRows()
{
    // The model is rebuilt from m_devices on every call, so a retry shows the new outcomes in
    // place of the old ones.
    m_model->removeRows(0, m_model->rowCount());
    // For example, twelve devices show "Devices Number: 12".
    m_labelDeviceAll->setText(m_deviceCountBase + QLatin1Char(' ') + QString::number(m_devices.size()));

    VornDeviceInfoManager *registry = VornDeviceInfoManager::Instance();
    int failed = 0;
    int notConfirmed = 0;
    for (const DeviceInfo &device : std::as_const(m_devices)) {
        QStandardItem *outcome = nullptr;
        switch (outcomeOf(device)) {
        case RowOutcome::Succeeded:
            // A plain success needs no words; one with more to tell (confirmed after a time-out,
            // waiting for a restart) says so.
            outcome = iconItem(ModifyResultText::tellsMore(device.modifyResult) ? device.modifyResult : QString(),
                               okIcon());
            break;
        case RowOutcome::PartSucceeded:
            outcome = iconItem(QString(), partIcon());
            break;
        case RowOutcome::NotConfirmed:
            // Counted with the failures: the operator has to look at the device before anything else.
            outcome = iconItem(device.modifyResult, partIcon());
            ++failed;
            ++notConfirmed;
            break;
        case RowOutcome::Failed:
            outcome = iconItem(device.modifyResult, errorIcon());
            ++failed;
            break;
        }
        QString cloud;
        // The cloud state is looked up in the registry by serial number and MAC each time the rows
        // are built. It is not taken from DeviceInfo.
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
        // The order of the items must match the Column enum, because the export and fitColumns
        // find cells by column.
        m_model->appendRow({textItem(device.id), textItem(device.deviceType), textItem(device.ipv4Address),
                            textItem(device.serialNumber), outcome, textItem(device.guidResult), textItem(cloud),
                            textItem(device.wifiResult), textItem(device.channelPasswordResult),
                            textItem(device.emailResult)});
    }
    m_labelDeviceFail->setText(m_failCountBase + QLatin1Char(' ') + QString::number(failed));

    // The button is disabled when no device has failed outright, for example when every device
    // that failed simply did not answer.
    if (m_retry) {
        m_btnRetry->setVisible(true);
        m_btnRetry->setEnabled(!retryRows().isEmpty());
    }
    m_labelRetryNote->setText(tr("Devices without an answer: %1. They may have changed: check them before you run "
                                 "them again; a retry leaves them out.")
                                  .arg(notConfirmed));
    // The note text is always updated, but it is shown only when a retry is possible and at least
    // one device did not answer.
    m_labelRetryNote->setVisible(m_retry && notConfirmed > 0);
}

void DeviceModifyResultPage::showEvent(QShowEvent *event)
{
    // The skin's fonts and paddings apply from here on: measured again with them.
    fitColumns();
    // fitColumns runs once more before this flag is set, so it can still resize the window here;
    // after that it only sets column widths.
    m_windowSized = true;
    aptui::BaseDialog::showEvent(event);
}

void DeviceModifyResultPage::fitColumns()
{
    // Everything is polished first, so the skin's fonts are in place before the text is measured.
    ensurePolished();
    m_tableViewResult->ensurePolished();
    QHeaderView *header = m_tableViewResult->header();
    header->ensurePolished();
    const QFontMetrics metrics(m_tableViewResult->font());
    QFont bold = header->font();
    bold.setBold(true);
    const QFontMetrics headerMetrics(bold);
    int total = 0;
    for (int column = 0; column < ColumnCount; ++column) {
        // Header texts are bold in the skin, which the header's own measure does not know.
        int width = qMax(header->sectionSizeHint(column),
                         headerMetrics.horizontalAdvance(m_model->headerData(column, Qt::Horizontal).toString())
                             + 2 * HeaderPadding + ColumnPadding);
        for (int row = 0; row < m_model->rowCount(); ++row) {
            const QStandardItem *item = m_model->item(row, column);
            if (!item)
                continue;
            // A cell with an icon also needs the icon's width and a second padding. For example,
            // 50 pixels of text with a 16-pixel icon needs 50 + 20 + 16 + 20 = 106 pixels.
            int cell = metrics.horizontalAdvance(item->text()) + ColumnPadding;
            if (!item->icon().isNull())
                cell += (m_tableViewResult->iconSize().isValid()
                             ? m_tableViewResult->iconSize().width()
                             : m_tableViewResult->style()->pixelMetric(QStyle::PM_SmallIconSize))
                        + ColumnPadding;
            width = qMax(width, cell);
        }
        if (column == ColumnModification)
            width = qMin(width, OutcomeColumnMaxWidth);
        m_tableViewResult->setColumnWidth(column, width);
        // Hidden columns still get a width, but it does not count toward the window's width.
        if (!m_tableViewResult->isColumnHidden(column))
            total += width;
    }
    // The rows are laid out again so their heights follow the new column widths.
    m_tableViewResult->doItemsLayout();
    if (m_windowSized)
        return; // the operator sizes the window from now on

    // Wide enough for every visible column, as far as the screen allows.
    const int frame = width() - m_tableViewResult->viewport()->width();
    // For example, columns totalling 900 pixels, a 40-pixel frame and a 12-pixel scrollbar ask for
    // 952 pixels. On a screen with 1280 pixels available the cap is 1152, and the result is never
    // below 640.
    int wanted = total + qMax(frame, 2 * ContentMargin) + m_tableViewResult->verticalScrollBar()->sizeHint().width();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        wanted = qMin(wanted, screen->availableGeometry().width() * 9 / 10);
    // The window keeps its height if that is taller than DefaultHeight.
    resize(qMax(wanted, MinimumWidth), qMax(height(), DefaultHeight));
}

void DeviceModifyResultPage::setRetryHandler(RetryHandler handler)
{
    // The rows are rebuilt so the retry button and the note follow the new handler.
    m_retry = std::move(handler);
    showRows();
}

QVector<int> DeviceModifyResultPage::retryRows() const
{
    QVector<int> rows;
    for (int i = 0; i < m_devices.size(); ++i) {
        // Only failures are retried, including cancelled devices and results that fell back to
        // text. Unconfirmed devices are left out.
        if (outcomeOf(m_devices.at(i)) == RowOutcome::Failed)
            rows.append(i);
    }
    return rows;
}

void DeviceModifyResultPage::retryFailed()
{
    const QVector<int> rows = retryRows();
    if (!m_retry || rows.isEmpty())
        return;
    // The button is disabled for the run; showRows enables it again if some failed rows remain.
    m_btnRetry->setEnabled(false);
    // The handler works on a copy, so a handler that returns false or changes the number of
    // devices leaves the shown results unchanged.
    QVector<DeviceInfo> devices = m_devices;
    if (m_retry(devices, rows) && devices.size() == m_devices.size())
        m_devices = devices;
    showRows();
    fitColumns();
}

QList<QStringList> DeviceModifyResultPage::shownTable() const
{
    QList<QStringList> table;
    QStringList header;
    QVector<int> columns;
    for (int column = 0; column < ColumnCount; ++column) {
        // Hidden columns are skipped, so the simple view exports only its first two columns.
        if (m_tableViewResult->isColumnHidden(column))
            continue;
        columns.append(column);
        header.append(m_model->headerData(column, Qt::Horizontal).toString());
    }
    table.append(header);
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStringList cells;
        for (int column : std::as_const(columns)) {
            const QStandardItem *item = m_model->item(row, column);
            QString text = item ? item->text() : QString();
            // A success or part success shown only by its icon is written as its word, found from
            // the icon path stored in the cell.
            if (item && text.isEmpty() && column == ColumnModification) {
                const QString icon = item->data(IconPathRole).toString();
                if (icon == okIcon())
                    text = ModifyResultText::succeed();
                else if (icon == partIcon())
                    text = ModifyResultText::partSucceed();
            }
            cells.append(text);
        }
        table.append(cells);
    }
    return table;
}

QString DeviceModifyResultPage::defaultExportName(const QDateTime &when)
{
    // The name has the date, then the time to the second, so two exports in the same second
    // suggest the same name.
    return QStringLiteral("results-%1.csv").arg(when.toString(QStringLiteral("yyyyMMdd-HHmmss")));
}

void DeviceModifyResultPage::exportResults()
{
    QString folder = lastExportFolder();
    // The first export in the process starts in the Documents folder.
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString suggested = QDir(folder).filePath(defaultExportName(QDateTime::currentDateTime()));
    const QString path = aptui::Interaction::saveFileName(this, tr("Export results"), suggested,
                                                          tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    // The folder is remembered as soon as a path is chosen, even if the write then fails.
    lastExportFolder() = QFileInfo(path).absolutePath();

    QList<QStringList> table = shownTable();
    // The header is split off because writeCsv takes it separately from the rows.
    const QStringList header = table.takeFirst();
    // Written beside the target and renamed over it at the end: a failed export leaves no part file
    // and does not spoil a file that was there.
    QSaveFile file(path);
    QString problem;
    // Each step runs only if the one before it succeeded. writeCsv fills in problem when it fails.
    const bool written = file.open(QIODevice::WriteOnly) && writeCsv(&file, header, table, &problem) && file.commit();
    if (!written) {
        // writeCsv's own message is used if there is one; otherwise the file's error is shown.
        const QString reason = problem.isEmpty() ? file.errorString() : problem;
        file.cancelWriting();
        WarningDialog::showWarning(WarningDialog::centredOver(this), WarningDialog::Error,
                                   tr("The results could not be saved: %1").arg(reason), this);
        return;
    }
    WarningDialog::showWarning(WarningDialog::centredOver(this), WarningDialog::Success, tr("Saved."), this);
}

void DeviceModifyResultPage::setSimpleResults(const QVector<DeviceInfo> &devices)
{
    // This appends to whatever the label says now, not to m_deviceCountBase. These rows go
    // straight into the model and m_devices is left as it was, so retryRows does not see them.
    m_labelDeviceAll->setText(m_labelDeviceAll->text() + QLatin1Char(' ') + QString::number(devices.size()));
    int failed = 0;
    for (const DeviceInfo &device : devices) {
        // Only two columns carry text here: the id, and the result shown under the Device Type
        // column, whose header becomes "Result" below.
        QList<QStandardItem *> row{textItem(device.id), textItem(device.modifyResult)};
        for (int column = 2; column < ColumnCount; ++column)
            row.append(textItem(QString()));
        m_model->appendRow(row);
        // Unlike showRows, this counts part successes and unanswered devices as failures too.
        if (outcomeOf(device) != RowOutcome::Succeeded)
            ++failed;
    }
    setColumnHeader(ColumnDeviceType, tr("Result"));
    m_labelDeviceFail->setText(m_labelDeviceFail->text() + QLatin1Char(' ') + QString::number(failed));
    // Every column from the third on is hidden, so only the id and the result are shown and
    // exported.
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
    // The base is updated as well, so the next showRows appends its count to the new text.
    m_deviceCountBase = text;
}

void DeviceModifyResultPage::setFailCountText(const QString &text)
{
    m_labelDeviceFail->setText(text);
    m_failCountBase = text;
}

void DeviceModifyResultPage::hideColumn(int column)
{
    m_tableViewResult->setColumnHidden(column, true);
    // The columns are refitted, so before the window is first shown its width drops the hidden
    // column.
    fitColumns();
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
