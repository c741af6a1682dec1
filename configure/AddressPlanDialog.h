#pragma once

#include "AddressPlanCheck.h"
#include "BaseDialog.h"

class QLabel;
class QStandardItemModel;

namespace KoraGUIToolkit {
class CTableView;
}

namespace VornTool {

// The preview of an imported address plan: each planned device with its present and planned
// address and what the checks found. Confirming applies the plan; a plan with any problem row
// cannot be confirmed.
class AddressPlanDialog final : public aptui::BaseDialog
{
    Q_OBJECT

public:
    enum Column { ColumnLine = 0, ColumnDevice, ColumnPresent, ColumnPlanned, ColumnCheck, ColumnCount };

    AddressPlanDialog(const QString &fileName, const AddressPlanCheck &check, QWidget *parent = nullptr);

    QStandardItemModel *model() const { return m_model; }
    QString summaryText() const;

private:
    QLabel *m_labelPlanSummary = nullptr;
    KoraGUIToolkit::CTableView *m_tableViewPlan = nullptr;
    QStandardItemModel *m_model = nullptr;
};

} // namespace VornTool
