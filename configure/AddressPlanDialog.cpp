/*
 * Builds the read-only preview of a checked address plan: a summary line above a table with one
 * row per AddressPlanCheck row, giving its plan line, the device, its present and planned address,
 * and either OK or the row's problems. The dialog only reads the check it is given. The confirm
 * button's state comes from canApply(), so a plan with no rows or with any problem cannot be
 * confirmed. model() and summaryText() hand out the table model and the summary text as built
 * here.
 */
#include "AddressPlanDialog.h"

#include "DeviceModifyResultPage.h"
#include "TreeViewWithLeftPixmapDelegate.h"

#include <KoraGUIToolkit/CTableView.h>

#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace VornTool {

namespace {

// Pixel widths in Column order. The width loop indexes this array by column, so it must keep
// exactly ColumnCount entries; the last column stretches regardless.
constexpr int kColumnWidths[] = {60, 370, 150, 150, 300};

// Used for every column except the check column: the cell cannot be edited, and its tooltip
// repeats the text so that text cut off in a narrow column can still be read.
QStandardItem *cell(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    item->setToolTip(text);
    return item;
}

} // namespace

AddressPlanDialog::AddressPlanDialog(const QString &fileName, const AddressPlanCheck &check, QWidget *parent)
    : aptui::BaseDialog(false, false, false, false, true, true, true, parent)
{
    setObjectName(QStringLiteral("AddressPlanDialog"));
    setTitle(tr("Address Plan"));
    setWindowIcon(QIcon(QStringLiteral(":/CommonSkin/VORNTool/Images/VORNTool/SystemInfo/logo_large.png")));
    setConfirmButtonText(tr("Apply plan"));

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("m_widgetPlanContent"));
    // The problem count chooses the summary. With none, %n is the number of rows; otherwise %n is
    // this count.
    const int problems = check.problemCount();
    // Only the file name shows in the summary, never its folder.
    const QString name = QFileInfo(fileName).fileName();
    m_labelPlanSummary = new QLabel(content);
    m_labelPlanSummary->setObjectName(QStringLiteral("m_labelPlanSummary"));
    m_labelPlanSummary->setWordWrap(true);
    // tr() with %n picks the plural form, so a clean plan of 3 rows from plan.csv reads "plan.csv:
    // 3 device(s) planned. ...".
    m_labelPlanSummary->setText(
        problems == 0 ? tr("%1: %n device(s) planned. Nothing is sent until you apply the plan.", nullptr,
                           int(check.rows().size()))
                            .arg(name)
                      : tr("%1: %n row(s) have problems. Correct the file and import it again; the plan cannot "
                           "be applied.",
                           nullptr, problems)
                            .arg(name));

    m_model = new QStandardItemModel(0, ColumnCount, this);
    m_model->setHorizontalHeaderLabels({tr("Line"), tr("Device"), tr("Present address"), tr("Planned address"),
                                        tr("Check")});
    for (int column = 0; column < ColumnCount; ++column)
        m_model->setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    for (const AddressPlanRow &row : check.rows()) {
        const bool ok = row.problems.isEmpty();
        // The MAC is added only for a found device that has one. A row whose device was not found
        // shows just the serial number its DeviceInfo holds.
        QString device = row.device.serialNumber;
        if (row.found && !row.device.mac.isEmpty())
            device += QStringLiteral(" (%1)").arg(row.device.mac);
        // A row with several problems lists them all in this one cell, joined by single spaces.
        auto *result = new QStandardItem(
            QIcon(ok ? DeviceModifyResultPage::okIcon() : DeviceModifyResultPage::errorIcon()),
            ok ? tr("OK") : row.problems.join(QLatin1Char(' ')));
        result->setEditable(false);
        result->setToolTip(result->text());
        // The same icon is also stored under DeviceModifyResultPage::IconPathRole, besides being
        // the item's icon.
        result->setData(ok ? DeviceModifyResultPage::okIcon() : DeviceModifyResultPage::errorIcon(),
                        DeviceModifyResultPage::IconPathRole);
        m_model->appendRow({cell(QString::number(row.entry.line)), cell(device), cell(row.device.ipv4Address),
                            cell(row.plannedText()), result});
    }

    m_tableViewPlan = new KoraGUIToolkit::CTableView(content);
    m_tableViewPlan->setObjectName(QStringLiteral("m_tableViewPlan"));
    m_tableViewPlan->setModel(m_model);
    m_tableViewPlan->setAlternatingRowColors(true);
    m_tableViewPlan->ShowGridLine(false);
    m_tableViewPlan->setItemDelegate(new aptui::TreeViewWithLeftPixmapDelegate(m_tableViewPlan));
    m_tableViewPlan->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableViewPlan->header()->setStretchLastSection(true);
    for (int column = 0; column < ColumnCount; ++column)
        m_tableViewPlan->setColumnWidth(column, kColumnWidths[column]);

    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(10);
    layout->addWidget(m_labelPlanSummary);
    layout->addWidget(m_tableViewPlan, 1);
    setContentWidget(content);
    // canApply() needs at least one row and no problems.
    confirmButton()->setEnabled(check.canApply());
    setFixedDialogSize(1160, 520);
}

QString AddressPlanDialog::summaryText() const
{
    return m_labelPlanSummary->text();
}

} // namespace VornTool
