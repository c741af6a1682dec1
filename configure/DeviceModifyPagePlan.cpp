// The address plan on the batch form: a CSV gives each listed device its own address.

#include "DeviceModifyPage.h"

#include "AddressPlan.h"
#include "AddressPlanCheck.h"
#include "AddressPlanDialog.h"
#include "BatchModifyPlan.h"
#include "BuiltInDrivers.h"
#include "VornDeviceInfoManager.h"

#include <Interaction.h>
#include <MultiStateLineEdit.h>
#include <WarningDialog.h>

#include <QDialog>

namespace VornTool {

// Reads a CSV address plan, checks it against the listed devices, shows a preview and, once the
// preview is accepted, runs the batch that the check builds.
void DeviceModifyPage::onImportPlan()
{
    // A click while a batch is running does nothing.
    if (m_busy)
        return;
    // The password is checked before anything else, so with no password no file dialog opens and
    // no plan is read.
    if (m_lineEditAdminPassword->text().isEmpty()) {
        warn(WarningDialog::Error, tr("Sorry, please enter the administrator password."), m_lineEditAdminPassword,
             m_labelHintAdimaPassword);
        return;
    }
    const QString path = aptui::Interaction::openFileName(this, tr("Import plan"), QString(),
                                                          tr("Address plan (*.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    AddressPlan plan;
    if (!plan.readFile(path)) {
        warn(WarningDialog::Error, tr("The plan cannot be used. %1").arg(plan.errorText()));
        return;
    }
    // One check pairs the plan's entries with the devices listed by the built-in drivers and the
    // registry, and both the preview and the batch are taken from it.
    const AddressPlanCheck check(plan.entries(), listedDevices(builtInDrivers(), *VornDeviceInfoManager::Instance()));

    AddressPlanDialog preview(path, check, this);
    // The main page stays covered while the modal preview is open and is uncovered afterwards,
    // whatever the answer.
    emit signalCoverMainPage();
    const int answer = aptui::Interaction::exec(&preview);
    emit signalDisCoverMainPage();
    // If the check refuses the plan, nothing is applied, even when the preview was accepted.
    if (answer != QDialog::Accepted || !check.canApply())
        return;
    BatchModifyPlan batch = check.modifyPlan();
    runBatchModify(batch, true, false);
}

} // namespace VornTool
