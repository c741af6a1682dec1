// Upkeep of the selected devices from the configuration page: their clock, a user's password, a
// reboot and a factory default, each on the batch runner with the progress and the result page.

#include "DeviceModifyPage.h"

#include "BuiltInDrivers.h"
#include "DeviceLoginDialog.h"
#include "DeviceMaintenance.h"
#include "DeviceModifyResultPage.h"
#include "DeviceTimeDialog.h"
#include "DeviceUserPasswordDialog.h"
#include "ModifyResultText.h"
#include "TipDialog.h"

#include <DisabledReason.h>
#include <Interaction.h>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace VornTool {

void DeviceModifyPage::setupMaintenanceUi()
{
    // The frame holds a header row, made of the title and a sunken rule that takes the spare width
    // through stretch factor 1, above one row with the four buttons.
    m_frameMaintenance = new QFrame(this);
    m_frameMaintenance->setObjectName(QStringLiteral("m_frameMaintenance"));
    auto *title = new QLabel(tr("Maintenance"), m_frameMaintenance);
    title->setObjectName(QStringLiteral("m_labelMaintenance"));
    auto *line = new QFrame(m_frameMaintenance);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto *header = new QHBoxLayout;
    header->addWidget(title);
    header->addWidget(line, 1);

    m_btnSetTime = new QPushButton(tr("Set Time"), m_frameMaintenance);
    m_btnSetTime->setObjectName(QStringLiteral("m_btnSetTime"));
    m_btnUserPassword = new QPushButton(tr("Password"), m_frameMaintenance);
    m_btnUserPassword->setObjectName(QStringLiteral("m_btnUserPassword"));
    m_btnReboot = new QPushButton(tr("Reboot"), m_frameMaintenance);
    m_btnReboot->setObjectName(QStringLiteral("m_btnReboot"));
    m_btnFactoryDefault = new QPushButton(tr("Factory Default"), m_frameMaintenance);
    m_btnFactoryDefault->setObjectName(QStringLiteral("m_btnFactoryDefault"));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    // maintenanceButtons() copies the member pointers when it is called, so this must stay after
    // the four buttons are created, or the loop would wire up unset pointers.
    const auto actions = maintenanceButtons();
    for (const auto &[button, action] : actions) {
        button->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(button);
        // The init-capture gives each lambda its own copy of the action, so each button runs its
        // own action; it also avoids capturing a structured binding directly, which C++17 does not
        // allow.
        connect(button, &QPushButton::clicked, this, [this, action = action] { runMaintenance(action); });
    }
    // The stretch packs the buttons to the left edge.
    buttons->addStretch();

    auto *layout = new QVBoxLayout(m_frameMaintenance);
    layout->setContentsMargins(0, 6, 0, 0);
    layout->setSpacing(10);
    layout->addLayout(header);
    layout->addLayout(buttons);
}

// This is the single pairing of button and action; both setup and updateMaintenanceButtons iterate
// it, so adding an action means growing the array size and this list together.
std::array<std::pair<QPushButton *, MaintenanceAction>, 4> DeviceModifyPage::maintenanceButtons() const
{
    return {{{m_btnSetTime, MaintenanceAction::SetTime},
             {m_btnUserPassword, MaintenanceAction::ChangePassword},
             {m_btnReboot, MaintenanceAction::Reboot},
             {m_btnFactoryDefault, MaintenanceAction::FactoryDefault}}};
}

void DeviceModifyPage::updateMaintenanceButtons()
{
    const auto actions = maintenanceButtons();
    for (const auto &[button, action] : actions) {
        // Offered while any selected device can do it; a partial selection says which it reaches.
        const bool possible = !m_busy && !m_devices.isEmpty();
        // A button is enabled only when the page is idle, at least one device is selected, and
        // DeviceMaintenance reports a non-empty reach for that action.
        const bool reaches = possible && !DeviceMaintenance::reached(m_devices, action).isEmpty();
        const QString reach = possible ? DeviceMaintenance::reachText(m_devices, action) : QString();
        // A disabled button shows the reach text as its reason; while busy or with no selection,
        // the reason is an empty string. An enabled button shows the same text as its tooltip
        // instead.
        aptui::setEnabledWithReason(button, reaches, reaches ? QString() : reach);
        if (reaches)
            button->setToolTip(reach);
    }
}

bool DeviceModifyPage::maintenanceLogin(const QVector<DeviceInfo> &devices, const QString &title,
                                        DeviceMaintenance::LoginOf &loginOf)
{
    // With an empty list, all_of returns true, so the remembered-session branch is taken.
    const bool allRemembered = std::all_of(devices.cbegin(), devices.cend(), [](const DeviceInfo &device) {
        return DeviceCredentials::session().find(device.entryKey()).has_value();
    });
    if (allRemembered) {
        // The lookup runs again for each device when the job uses it, so a credential gone by then
        // yields a default DeviceLogin.
        loginOf = [](const DeviceInfo &device) {
            return DeviceCredentials::session().find(device.entryKey()).value_or(DeviceLogin());
        };
        return true;
    }
    // When even one device lacks a session login, one dialog asks for a single login, and the
    // lambda below hands it to every device.
    emit signalCoverMainPage();
    const std::optional<DeviceLogin> login = DeviceLoginDialog::ask(title, devices, this);
    emit signalDisCoverMainPage();
    if (!login)
        return false;
    loginOf = [login = *login](const DeviceInfo &) { return login; };
    return true;
}

void DeviceModifyPage::runMaintenance(MaintenanceAction action)
{
    // This repeats the button checks, because the state may have changed since the buttons were
    // last updated.
    if (m_busy)
        return;
    QVector<DeviceInfo> reach = DeviceMaintenance::reached(m_devices, action);
    if (reach.isEmpty())
        return;
    const QString title = DeviceMaintenance::title(action);
    const QString reachText = DeviceMaintenance::reachText(m_devices, action);
    const QString names = DeviceMaintenance::deviceNames(reach);
    MaintenanceRequest request;
    request.action = action;
    DeviceMaintenance::LoginOf loginOf;

    // The main page stays covered for whichever dialog the switch opens, and it is uncovered once,
    // after the switch, on every path.
    emit signalCoverMainPage();
    // Rejected is the default, so a dialog path that never sets an answer ends the action.
    int answer = QDialog::Rejected;
    switch (action) {
    case MaintenanceAction::SetTime: {
        DeviceTimeDialog dialog(names, reachText, this);
        answer = aptui::Interaction::exec(&dialog);
        request.time = dialog.timeSetting();
        request.followClock = request.time.utc.isValid();
        break;
    }
    case MaintenanceAction::ChangePassword: {
        DeviceUserPasswordDialog dialog(names, reachText, this);
        answer = aptui::Interaction::exec(&dialog);
        request.username = dialog.username();
        request.newPassword = dialog.newPassword();
        // The password dialog supplies its own login, which leaves loginOf set, so the check below
        // skips maintenanceLogin for this action.
        loginOf = [login = dialog.login()](const DeviceInfo &) { return login; };
        break;
    }
    case MaintenanceAction::Reboot:
    case MaintenanceAction::FactoryDefault: {
        TipDialog question(this);
        question.setTitle(title);
        QString text = DeviceMaintenance::confirmationText(reach, action);
        // The reach text is added on its own line only when it is not empty.
        if (!reachText.isEmpty())
            text += QLatin1Char('\n') + reachText;
        question.setTipText(text);
        answer = aptui::Interaction::exec(&question);
        break;
    }
    }
    emit signalDisCoverMainPage();
    if (answer != QDialog::Accepted)
        return;
    // The login is asked for only when no dialog has supplied one; cancelling the login stops the
    // action.
    if (!loginOf && !maintenanceLogin(reach, title, loginOf))
        return;
    if (!mayReach(reach))
        return;

    // The busy state covers only the progress run, and it is cleared before the result check, so
    // it is reset even when the run does not finish.
    setBusy(true);
    QVector<DeviceJobResult> results;
    const bool ran = runWithProgress(title, DeviceMaintenance::jobs(reach, request, builtInDrivers(), loginOf), results);
    setBusy(false);
    // When runWithProgress returns false, no result page is shown.
    if (!ran)
        return;
    for (int i = 0; i < reach.size(); ++i) {
        // results.value(i) returns a default DeviceJobResult when there are fewer results than
        // devices, so a short results list cannot index out of range.
        ModifyResultText::apply(reach[i], results.value(i));
        // The ids are rewritten on this local copy as 1-based row numbers; for example, three
        // reached devices become "1", "2" and "3".
        reach[i].id = QString::number(i + 1);
    }

    DeviceModifyResultPage page(this);
    page.setResults(reach);
    page.setTitle(title);
    page.setColumnHeader(DeviceModifyResultPage::ColumnModification, title);
    // These columns belong to other modifications, so they are hidden for a maintenance result.
    for (int column : {DeviceModifyResultPage::ColumnExportGuid, DeviceModifyResultPage::ColumnCloud,
                       DeviceModifyResultPage::ColumnWifi, DeviceModifyResultPage::ColumnChannelPassword,
                       DeviceModifyResultPage::ColumnReservedEmail})
        page.hideColumn(column);
    emit signalCoverMainPage();
    aptui::Interaction::exec(&page);
    emit signalDisCoverMainPage();
}

} // namespace VornTool
