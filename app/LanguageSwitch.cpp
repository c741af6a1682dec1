/*
 * Handles one language pick by saving it first, then asking about a restart only when the pick
 * differs from the running language.
 */
#include "LanguageSwitch.h"

#include "Interaction.h"
#include "LanaguageManager.h"
#include "TipDialog.h"
#include "WarningDialog.h"

namespace apt {

LanguageSwitch::LanguageSwitch(unsigned running, std::function<void()> restart)
    : m_running(running)
    , m_restart(std::move(restart))
{
}

LanguageSwitch::Outcome LanguageSwitch::choose(unsigned code, QWidget *parent)
{
    // A failed write stops here with a warning, before any restart is offered.
    if (!LanaguageManager::saveLanguageChoice(code)) {
        VornTool::WarningDialog::showWarning(VornTool::WarningDialog::centredOver(parent), VornTool::WarningDialog::Error,
                                             tr("The language could not be saved in your settings folder."), parent);
        return Outcome::SaveFailed;
    }
    // Picking the running language only saves it, and no question is asked.
    if (code == m_running)
        return Outcome::Saved;
    VornTool::TipDialog question(parent);
    question.resize(350, 220);
    question.setTitle(tr("Language"));
    question.setTipText(tr("The tool shows the new language from its next start. Restart it now?"));
    question.setConfirmButtonText(tr("Restart Now"));
    // Any result other than Accepted, including closing the box, means restart later.
    if (aptui::Interaction::exec(&question) != QDialog::Accepted)
        return Outcome::RestartLater;
    // An empty restart callback still reports Restarting.
    if (m_restart)
        m_restart();
    return Outcome::Restarting;
}

} // namespace apt
