/*
 * Runs the side panel where an operator changes the network parameters of the ticked devices,
 * restarts them after a change and recovers a password. onCurrentSelectionChange stores the
 * selection in m_devices and either redraws the page or, for the same devices announced again,
 * refreshes it only while the form still shows what was drawn. That drawn state is kept as a
 * SHA-256 digest of the inputs in m_shownInputs. Modify checks the admin password and the form,
 * then runs the change off the GUI thread through BatchRunner, and m_busy greys the buttons
 * throughout. publishResult writes outcomes back and emits them, and each modal popup sits between
 * the cover and uncover signals.
 */
#include "DeviceModifyPage.h"

#include "AdminPasswordDialog.h"
#include "BatchModifyPlan.h"
#include "BatchProgressDialog.h"
#include "BatchRunner.h"
#include "BuiltInDrivers.h"
#include "ChangeConfirmation.h"
#include "ConfiguredCloudBrand.h"
#include "DeviceActivePage.h"
#include "DeviceDetailsPanel.h"
#include "DeviceDriver.h"
#include "DeviceDrivers.h"
#include "DeviceMaintenance.h"
#include "DeviceModifyResultPage.h"
#include "DeviceNetParaPage.h"
#include "DeviceSelection.h"
#include "EnterSubmits.h"
#include "ErrorMessages.h"
#include "ModifyResultText.h"
#include "PasswordField.h"
#include "ResetPasswordDialog.h"
#include "TipDialog.h"
#include "RestorePasswordDialog.h"
#include "VerticalScrollArea.h"
#include "VornDeviceInfo.h"
#include "VornDeviceInfoManager.h"
#include "VornHandler.h"
#include "VornKey.h"
#include "VornNetSettings.h"

#include <DisabledReason.h>
#include <Interaction.h>
#include <KoraGUIToolkit/CComboBox.h>
#include <MultiStateLineEdit.h>
#include <WarningDialog.h>

#include <VornSDK.h>

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cstring>
#include <memory>

namespace VornTool {

namespace {

// Stack indexes; they must match the insertWidget order in setupUi.
constexpr int FormPage = 0;
constexpr int ActivationPage = 1;
// capabilityFlags: the device resets a forgotten password by key, GUID, questions or e-mail; without
// it only the default password can be restored, with a security code.
constexpr quint8 kResetPasswordOffered = 0x40;

// The single VornHandler instance, through which every Vorn SDK call on this page goes.
VORN::VornHandler *handler()
{
    return Singleton::CSingleton<VORN::VornHandler>::Instance();
}

} // namespace

DeviceModifyPage::DeviceModifyPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DeviceModifyPage"));
    // setupUi must run first, because showEmptyState works on the widgets it creates.
    setupUi();
    showEmptyState();
    setFixedWidth(410);

    connect(m_btnModify, &QPushButton::clicked, this, &DeviceModifyPage::onModifyNetParas);
    // Enter in the admin password field presses Modify.
    aptui::submitOnEnter(m_lineEditAdminPassword, m_btnModify);
    connect(m_btnLostPassword, &QPushButton::clicked, this, &DeviceModifyPage::onForgetPassword);
    connect(m_netParaPage, &DeviceNetParaPage::signalDhcpStateChanged, this, &DeviceModifyPage::onDhcpStateChanged);
    connect(m_netParaPage, &DeviceNetParaPage::signalBatchDhcpStateChanged, this,
            &DeviceModifyPage::onBatchDhcpStateChanged);
    connect(m_netParaPage, &DeviceNetParaPage::signalCoverMainPage, this, &DeviceModifyPage::signalCoverMainPage);
    connect(m_netParaPage, &DeviceNetParaPage::signalImportPlan, this, &DeviceModifyPage::onImportPlan);
    connect(m_netParaPage, &DeviceNetParaPage::signalDisCoverMainPage, this,
            &DeviceModifyPage::signalDisCoverMainPage);
    // Lets eventFilter clear the field's error mark when the field is clicked.
    m_lineEditAdminPassword->installEventFilter(this);
}

void DeviceModifyPage::setupUi()
{
    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("m_stackedWidget"));
    m_netParaPage = new DeviceNetParaPage(this);
    m_activePage = new DeviceActivePage(this);
    m_stackedWidget->insertWidget(FormPage, m_netParaPage);
    m_stackedWidget->insertWidget(ActivationPage, m_activePage);
    m_stackedWidget->setCurrentIndex(FormPage);

    m_frameModifyPara = new QFrame(this);
    m_frameModifyPara->setObjectName(QStringLiteral("m_frameModifyPara"));
    m_labelAdminPassword = new QLabel(tr("Admin Password:"), m_frameModifyPara);
    m_labelAdminPassword->setObjectName(QStringLiteral("m_labelAdminPassword"));
    m_lineEditAdminPassword = new aptui::MultiStateLineEdit(m_frameModifyPara);
    m_lineEditAdminPassword->setObjectName(QStringLiteral("m_lineEditAdminPassword"));
    PasswordField::setUp(m_lineEditAdminPassword);
    m_labelHintAdimaPassword = new QLabel(m_frameModifyPara);
    m_labelHintAdimaPassword->setObjectName(QStringLiteral("m_labelHintAdimaPassword"));
    m_labelHintAdimaPassword->setFixedSize(16, 20);
    m_labelHintAdimaPassword->setAlignment(Qt::AlignCenter);
    m_btnModify = new QPushButton(tr("Modify"), m_frameModifyPara);
    m_btnModify->setObjectName(QStringLiteral("m_btnModify"));
    m_btnLostPassword = new QPushButton(tr("Forget Password"), m_frameModifyPara);
    m_btnLostPassword->setObjectName(QStringLiteral("m_btnLostPassword"));
    m_btnLostPassword->setCursor(Qt::PointingHandCursor);

    auto *passwordGrid = new QGridLayout;
    passwordGrid->setHorizontalSpacing(6);
    passwordGrid->setColumnMinimumWidth(0, 118);
    passwordGrid->setColumnStretch(1, 1);
    passwordGrid->addWidget(m_labelAdminPassword, 0, 0);
    passwordGrid->addWidget(m_lineEditAdminPassword, 0, 1);
    passwordGrid->addWidget(m_labelHintAdimaPassword, 0, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addSpacing(126);
    buttons->addWidget(m_btnModify);
    buttons->addStretch();
    buttons->addWidget(m_btnLostPassword);
    buttons->addSpacing(24);
    auto *frameLayout = new QVBoxLayout(m_frameModifyPara);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(14);
    frameLayout->addLayout(passwordGrid);
    frameLayout->addLayout(buttons);

    // The sections scroll: on a low screen the details panel and the maintenance buttons together are
    // taller than the window.
    m_modifyScroll = new aptui::VerticalScrollArea(this);
    m_modifyScroll->setObjectName(QStringLiteral("m_modifyScroll"));
    auto *sections = new QWidget;
    sections->setObjectName(QStringLiteral("m_modifySections"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_modifyScroll);

    auto *layout = new QVBoxLayout(sections);
    layout->setContentsMargins(14, 16, 8, 16);
    layout->setSpacing(12);
    m_detailsPanel = new DeviceDetailsPanel(builtInDrivers(), this);
    layout->addWidget(m_detailsPanel);
    layout->addWidget(m_stackedWidget);
    layout->addWidget(m_frameModifyPara);
    // setupMaintenanceUi and setupActivationUi create m_frameMaintenance and m_frameActive, so
    // each must run before its frame is added.
    setupMaintenanceUi();
    layout->addWidget(m_frameMaintenance);
    setupActivationUi();
    layout->addWidget(m_frameActive);
    layout->addStretch(1);
    m_modifyScroll->setContent(sections);
}

QPoint DeviceModifyPage::popupPoint() const
{
    return WarningDialog::centredOver(this);
}

// The main page is covered while the modal warning shows. The field and hint are passed on, so the
// warning can mark the offending input.
void DeviceModifyPage::warn(int kind, const QString &text, QWidget *field, QLabel *hint)
{
    emit signalCoverMainPage();
    WarningDialog::showWarning(popupPoint(), kind, text, this, field, hint);
    emit signalDisCoverMainPage();
}

void DeviceModifyPage::showEmptyState()
{
    m_stackedWidget->setCurrentIndex(FormPage);
    m_netParaPage->setSingleMode();
    // Blank serial and MAC draw an empty single-device form; the admin password is disabled with a
    // reason the operator can read.
    m_netParaPage->fillFromDevice(QString(), QString(), false, 1);
    m_lineEditAdminPassword->clear();
    aptui::setEnabledWithReason(m_lineEditAdminPassword, false, tr("Tick a device in the list first."));
    m_frameModifyPara->show();
    m_frameMaintenance->show();
    m_btnLostPassword->show();
    m_btnModify->setFocus();
    // With m_devices empty, updateButtons greys Modify and Forget Password.
    updateButtons();
    m_labelHintAdimaPassword->clear();
    m_lineEditAdminPassword->setLineEditState(aptui::MultiStateLineEdit::NORMAL);
}

void DeviceModifyPage::showModifyState(bool batch)
{
    m_stackedWidget->setCurrentIndex(FormPage);
    m_lineEditAdminPassword->clear();
    aptui::setEnabledWithReason(m_lineEditAdminPassword, true, QString());
    m_frameModifyPara->show();
    m_frameMaintenance->show();
    // Forget Password works on one device, so it is hidden for a batch.
    m_btnLostPassword->setVisible(!batch);
    updateButtons();
    if (!batch)
        m_btnModify->setFocus();
    m_labelHintAdimaPassword->clear();
    m_lineEditAdminPassword->setLineEditState(aptui::MultiStateLineEdit::NORMAL);

    if (batch) {
        m_netParaPage->setBatchMode();
        m_netParaPage->fillForBatch(m_devices);
        return;
    }
    const DeviceInfo &device = m_devices.first();
    m_netParaPage->setSingleMode();
    // Devices of other protocols fill the form from their driver's details, or clear it when there
    // is no driver or no details. The cloud state is set to zeros for them.
    if (device.protocol != vornProtocol()) {
        DeviceEntry entry;
        DeviceDriver *driver = builtInDrivers().driverFor(device.protocol);
        if (driver && driver->details(device.entryKey(), entry))
            m_netParaPage->fillFromEntry(entry);
        else
            m_netParaPage->clearForm();
        m_netParaPage->setCloudState(0, 0, 0);
        return;
    }
    VornDeviceInfo info;
    // The record is zeroed before the registry fills it, so fields left unwritten read as zero.
    std::memset(&info, 0, sizeof info);
    VornDeviceInfoManager::Instance()->getDeviceInfo(device.serialNumber, device.mac, info);
    m_netParaPage->fillFromDevice(device.serialNumber, device.mac, false, 1);
    m_netParaPage->setCloudState(info.cloudSupport, info.cloudStatus, info.verifyCodeRequired);
}

void DeviceModifyPage::onCurrentSelectionChange(ModifyPage page, QVector<DeviceInfo> devices)
{
    // The same devices announced again: their records changed (discovery, a device call).
    const bool sameDevices = !devices.isEmpty() && page == m_page && sameSelection(devices, m_devices);
    m_page = page;
    m_devices = devices;
    m_detailsPanel->setDevices(devices);
    if (sameDevices) {
        followRecords();
        return;
    }
    showSelection();
}

void DeviceModifyPage::showSelection()
{
    m_frameActive->hide();
    if (m_devices.isEmpty()) {
        showEmptyState();
    } else {
        m_netParaPage->enableAllFields();
        switch (m_page) {
        case SingleModify:
            showModifyState(false);
            break;
        case BatchModify:
            showModifyState(true);
            break;
        case SingleActivate:
        case BatchActivate:
            showActivationView(m_page);
            break;
        case MixedSelection:
            showMixedSelection();
            break;
        }
    }
    updateActivationButtons();
    // Records the inputs just drawn; followRecords compares against this to tell operator edits
    // from untouched fields.
    m_shownInputs = inputDigest();
}

void DeviceModifyPage::followRecords()
{
    // Inputs that differ from the drawn ones mean the operator has edited. The edits are kept, the
    // new records are not applied, and only the buttons follow the new devices.
    if (inputDigest() != m_shownInputs) {
        updateButtons();
        return;
    }
    // A record that arrives while the operator types must not move the typing elsewhere.
    QWidget *focus = QApplication::focusWidget();
    // showSelection clears the admin password, so the typed text is put back afterwards. Focus
    // returns only to a widget that is still visible and enabled.
    const QString adminPassword = m_lineEditAdminPassword->text();
    showSelection();
    if (m_lineEditAdminPassword->isEnabled())
        m_lineEditAdminPassword->setText(adminPassword);
    if (focus && focus->isVisible() && focus->isEnabled())
        focus->setFocus();
}

// Hashes every input the operator can change on this page: the single-device parameters as the raw
// bytes of VornNetParam, the batch texts, the port and cloud numbers, the password and Wi-Fi
// texts, and the check and combo states.
QByteArray DeviceModifyPage::inputDigest() const
{
    QCryptographicHash digest(QCryptographicHash::Sha256);
    const VornNetParam param = m_netParaPage->readNetParam();
    digest.addData(QByteArrayView(reinterpret_cast<const char *>(&param), sizeof param));
    const BatchNetParams batch = m_netParaPage->readBatchParams();
    for (const QString &text : {batch.startAddress, batch.subnetMask, batch.gateway})
        digest.addData((text + QChar(0)).toUtf8());
    digest.addData(QByteArray::number(batch.port) + ':' + QByteArray::number(batch.httpPort) + ':'
                   + QByteArray::number(batch.staticAddresses) + ':'
                   + QByteArray::number(m_netParaPage->cloudRequest()));
    for (const QLineEdit *edit : std::initializer_list<const QLineEdit *>{
             m_lineEditNewPassword, m_lineEditConfirmPassword, channelPasswordEdit, ssidLineEdit, wifiPasswordLineEdit})
        digest.addData((edit->text() + QChar(0)).toUtf8());
    digest.addData(QByteArray::number(m_checkBoxTuvConnect->checkState()) + ':'
                   + QByteArray::number(m_checkBoxWifi->checkState()) + ':'
                   + QByteArray::number(m_comboBoxWifi->currentIndex()) + ':'
                   + QByteArray::number(inActivedSetWidget->currentIndex()));
    return digest.result();
}

bool DeviceModifyPage::mayReach(const QVector<DeviceInfo> &devices) const
{
    // Without a guard, every selection may be reached. A guard answering false stops the action
    // here with no warning of its own.
    return !m_deviceCallGuard || m_deviceCallGuard(devices);
}

void DeviceModifyPage::setBusy(bool busy)
{
    m_busy = busy;
    updateButtons();
}

void DeviceModifyPage::updateButtons()
{
    enableFor(m_btnModify, DeviceCapability::ChangeNetwork, tr("This tool cannot change the network parameters of %1 devices."));
    enableFor(m_btnLostPassword, DeviceCapability::RecoverPassword, tr("This tool cannot recover the password of %1 devices."));
    updateMaintenanceButtons();
}

// If busy or with nothing selected, the button is greyed with no reason. If any selected device's
// protocol lacks the capability, it is greyed and the reason names those protocols joined by ", ".
// Otherwise it is enabled.
void DeviceModifyPage::enableFor(QPushButton *button, DeviceCapability capability, const QString &reason)
{
    // A device whose protocol lacks the flow keeps the button greyed, with the reason.
    const bool possible = !m_busy && !m_devices.isEmpty();
    const QStringList lacking = possible ? protocolsLacking(m_devices, capability) : QStringList();
    aptui::setEnabledWithReason(button, possible && lacking.isEmpty(),
                                lacking.isEmpty() ? QString() : reason.arg(lacking.join(QStringLiteral(", "))));
}

void DeviceModifyPage::onModifyNetParas()
{
    // A second click while a change runs is ignored.
    if (m_busy)
        return;
    if (m_devices.isEmpty()) {
        warn(WarningDialog::Error, tr("Sorry, please select the equipment."));
        return;
    }
    if (m_lineEditAdminPassword->text().isEmpty()) {
        warn(WarningDialog::Error, tr("Sorry, please enter the administrator password."), m_lineEditAdminPassword,
             m_labelHintAdimaPassword);
        return;
    }
    // More than one device goes through batch validation; modifyBatch checks the address plan and
    // the reach guard itself.
    if (m_devices.size() > 1) {
        emit signalCoverMainPage();
        const bool valid = m_netParaPage->validateBatch();
        emit signalDisCoverMainPage();
        if (valid)
            modifyBatch();
        return;
    }

    emit signalCoverMainPage();
    const bool valid = m_netParaPage->validateSingle();
    emit signalDisCoverMainPage();
    if (!valid || !mayReach(m_devices))
        return;
    // Devices of other protocols skip the Vorn SDK path and its cloud step.
    if (m_devices.first().protocol != vornProtocol()) {
        modifySingleThroughDriver();
        return;
    }
    // Without a visible cloud box, or when the device does not offer the cloud, only the network
    // change is sent.
    if (cloudBoxHidden() || m_netParaPage->cloudSupport() != 1) {
        modifySingle(false, 0);
        return;
    }
    const DeviceInfo &device = m_devices.first();
    const quint8 status = VornDeviceInfoManager::Instance()->cloudStatus(device.serialNumber, device.mac);
    const int request = m_netParaPage->cloudRequest();
    // Request 1 enables the cloud (see cloudMessage), and a stored status of 1 matches it. So
    // status 1 with request 1, or status 0 with request 2, needs no cloud call, while status 0
    // with request 1 sends one.
    const bool alreadyThere = (status == 1 && request == 1) || (status != 1 && request == 2);
    modifySingle(!alreadyThere, request);
}

void DeviceModifyPage::modifySingle(bool withCloud, int cloudRequest)
{
    // Works on a copy, so the outcome lands on the devices that were sent even if the selection
    // changes during the wait. Each write back to m_devices is guarded by sameSelection.
    QVector<DeviceInfo> selection = m_devices;
    DeviceInfo &device = selection.first();
    const QString password = m_lineEditAdminPassword->text();
    const VornNetParam param = m_netParaPage->readNetParam();
    const QString verificationCode = m_netParaPage->verificationCode();
    VORN::VornHandler *vorn = handler();
    const QString mac = device.mac;
    const QString serial = device.serialNumber;

    setBusy(true);
    // The closure captures only values and runs off the GUI thread. lastError is read inside it,
    // on the thread that made the call.
    const DeviceJobResult result = BatchRunner::runAndWait([vorn, serial, mac, password, param] {
        // Lets confirmIfTimedOut judge a timed-out call by whether the device's record now shows
        // the sent parameters.
        const ExpectedChange expected(serial, mac, [param](const VornDeviceInfo &record) {
            return ChangeConfirmation::showsNetParam(record, param);
        });
        DeviceJobResult outcome;
        outcome.ok = vorn->modifyNetParam(mac, password, param, outcome.out.data(), DeviceJobResult::OutSize);
        if (!outcome.ok)
            outcome.errorCode = vorn->lastError();
        expected.confirmIfTimedOut(outcome, *vorn);
        return outcome;
    });
    // Cancelled means the job never started, so nothing is recorded or shown.
    if (result.cancelled) {
        setBusy(false);
        return;
    }
    if (result.unconfirmed()) {
        setBusy(false);
        ModifyResultText::setNotConfirmed(device);
        publishResult(selection);
        warn(WarningDialog::Info, ModifyResultText::notConfirmedAdvice());
        return;
    }
    if (!result.ok) {
        setBusy(false);
        const QString message = ModifyResultText::failure(result.errorCode, result.attemptsLeft(),
                                                          result.lockMinutes());
        // These four errors leave the device's stored result as it was and only show the message;
        // any other error also records the failure on the device.
        switch (result.errorCode) {
        case VORN_ERR_DEVICE_REJECTED:
        case VORN_ERR_TIMEOUT:
        case VORN_ERR_DEVICE_LOCKED:
        case VORN_ERR_WRONG_PASSWORD:
            break;
        default:
            ModifyResultText::setFailed(device, message);
            if (sameSelection(m_devices, selection))
                m_devices = selection;
            break;
        }
        warn(WarningDialog::Error, message);
        return;
    }

    VornDeviceInfoManager *registry = VornDeviceInfoManager::Instance();
    // The registry is locked around the write, so the stored parameters change in one step.
    registry->lock();
    registry->setNetParam(serial, mac, param);
    registry->unlock();
    if (result.confirmation == DeviceJobResult::Confirmation::Confirmed)
        ModifyResultText::setConfirmedByDevice(device);
    else
        ModifyResultText::setSucceeded(device);
    // The form now holds what the device has: it follows the device's record again.
    if (sameSelection(m_devices, selection))
        m_shownInputs = inputDigest();

    if (!withCloud) {
        setBusy(false);
        publishResult(selection);
        warn(WarningDialog::Success, tr("Modify network parameters succeed."));
        return;
    }

    const DeviceJobResult cloud = BatchRunner::runAndWait([vorn, serial, password, cloudRequest, verificationCode] {
        DeviceJobResult outcome;
        outcome.ok = true;
        // A verification code is sent first, only when enabling and only when one was typed. The
        // enable call runs only if that step succeeded.
        if (cloudRequest == 1 && !verificationCode.isEmpty())
            outcome.ok = vorn->setCloudVerifyCode(serial, verificationCode, password, outcome.out.data());
        if (outcome.ok)
            outcome.ok = vorn->setCloudEnable(serial, cloudRequest == 1, password, outcome.out.data());
        if (!outcome.ok)
            outcome.errorCode = vorn->lastError();
        return outcome;
    });
    setBusy(false);
    if (cloud.cancelled)
        return;
    // On success an inquiry goes out, and the registry stores the request as the cloud status. The
    // form follows only if the same devices are still shown, and enabling sets the verify-code
    // state to 2.
    if (cloud.ok) {
        vorn->sendInquiry();
        registry->lock();
        registry->setCloudStatus(serial, mac, quint8(cloudRequest));
        registry->unlock();
        if (sameSelection(m_devices, selection)) {
            m_netParaPage->setStoredCloudStatus(cloudRequest);
            if (cloudRequest == 1)
                m_netParaPage->setVerifyCodeRequired(2);
        }
    }
    publishResult(selection);
    QString message = tr("Setting network parameters succeeded.") + cloudMessage(cloudRequest, cloud.ok);
    // On a cloud failure, the failure text with attempts and lock minutes is attached as the
    // reason, and the popup is Info rather than Error, since the network change itself succeeded.
    if (!cloud.ok)
        message = VORN::ErrorMessages::withReason(
            message, ModifyResultText::failure(cloud.errorCode, cloud.attemptsLeft(), cloud.lockMinutes()));
    warn(cloud.ok ? WarningDialog::Success : WarningDialog::Info, message);
}

void DeviceModifyPage::modifySingleThroughDriver()
{
    QVector<DeviceInfo> selection = m_devices;
    DeviceInfo &device = selection.first();
    DeviceDriver *driver = builtInDrivers().driverFor(device.protocol);
    const NetworkSettings change = networkSettingsOf(m_netParaPage->readNetParam());
    const QString password = m_lineEditAdminPassword->text();
    const QString key = device.entryKey();

    setBusy(true);
    const DeviceJobResult result = BatchRunner::runAndWait([driver, key, change, password] {
        // A protocol with no driver yields a result with ok false and the not-found error code,
        // which ModifyResultText::apply turns into a failure.
        if (!driver) {
            DeviceJobResult missing;
            missing.errorCode = VORN_ERR_DEVICE_NOT_FOUND;
            return missing;
        }
        return driver->changeNetwork(key, change, password);
    });
    if (result.cancelled) {
        setBusy(false);
        return;
    }
    ModifyResultText::apply(device, result);
    // With a static change, the device's address follows the change, so later calls and the list
    // use the new one.
    if (result.ok && !change.dhcp)
        device.ipv4Address = change.ipv4Address;
    // The reboot question comes while the page is still busy, for index 0, the only device of the
    // selection.
    if (result.ok && result.rebootNeeded)
        offerReboot(selection, {0}, password);
    if (result.ok && sameSelection(m_devices, selection))
        m_shownInputs = inputDigest();
    setBusy(false);
    publishResult(selection);
    switch (device.modifyOutcome) {
    case DeviceOutcome::Succeeded:
        warn(WarningDialog::Success, result.rebootNeeded ? device.modifyResult
                                                         : tr("Modify network parameters succeed."));
        break;
    case DeviceOutcome::NotConfirmed:
        warn(WarningDialog::Info, device.modifyResult);
        break;
    default:
        warn(WarningDialog::Error, device.modifyResult);
        break;
    }
}

void DeviceModifyPage::offerReboot(QVector<DeviceInfo> &devices, const QVector<int> &indexes, const QString &password)
{
    QVector<DeviceInfo> needing;
    // indexes are positions in devices; an empty list asks nothing.
    for (int index : indexes)
        needing.append(devices.at(index));
    if (needing.isEmpty())
        return;
    TipDialog question(this);
    question.setTitle(tr("Reboot"));
    question.setTipText(DeviceMaintenance::rebootQuestion(needing));
    emit signalCoverMainPage();
    const bool reboot = aptui::Interaction::exec(&question) == QDialog::Accepted;
    emit signalDisCoverMainPage();
    DeviceJobResult declined;
    declined.cancelled = true;
    // Every result starts as declined, so a declined question, or a run that stopped early, leaves
    // each device reading as a change that applies after a restart.
    QVector<DeviceJobResult> reboots(needing.size(), declined);
    if (reboot) {
        // Each device uses its remembered user, and the password typed for the change unless that
        // is empty.
        const auto loginOf = [&password](const DeviceInfo &device) {
            return DeviceMaintenance::loginFor(device.entryKey(), password);
        };
        MaintenanceRequest request;
        request.action = MaintenanceAction::Reboot;
        runWithProgress(tr("Reboot"), DeviceMaintenance::jobs(needing, request, builtInDrivers(), loginOf), reboots);
    }
    for (int i = 0; i < indexes.size(); ++i)
        DeviceMaintenance::applyReboot(devices[indexes.at(i)], reboots.value(i, declined));
}

QString DeviceModifyPage::cloudMessage(int request, bool succeeded) const
{
    const bool enable = request == 1;
    // TuvConnect, and any value no case matches, falls through to the Tuv-Connect texts.
    switch (currentCloudBrand()) {
    case CloudBrand::Orvane:
        if (enable)
            return succeeded ? tr("Orvane service enabled.") : tr("Enabling Orvane service Failed.");
        return succeeded ? tr("Orvane service disabled.") : tr("Disabling Orvane service Failed.");
    case CloudBrand::Quellnet:
        if (enable)
            return succeeded ? tr("Quellnet service enabled.") : tr("Enabling Quellnet service Failed.");
        return succeeded ? tr("Quellnet service disabled.") : tr("Disabling Quellnet service Failed.");
    case CloudBrand::TuvConnect:
        break;
    }
    if (enable)
        return succeeded ? tr("Tuv-Connect service enabled.") : tr("Enabling Tuv-Connect service Failed.");
    return succeeded ? tr("Tuv-Connect service disabled.") : tr("Disabling Tuv-Connect service Failed.");
}

void DeviceModifyPage::modifyBatch()
{
    const BatchNetParams form = m_netParaPage->readBatchParams();
    BatchModifyPlan plan(m_devices, form);
    // The address plan is checked before the reach guard, so the operator sees a form problem
    // first.
    const QString problem = plan.addressPlanProblem();
    if (!problem.isEmpty()) {
        warn(WarningDialog::Error, problem);
        return;
    }
    if (!mayReach(m_devices))
        return;
    runBatchModify(plan, form.staticAddresses, true);
}

void DeviceModifyPage::runBatchModify(BatchModifyPlan &plan, bool staticAddresses, bool fromForm)
{
    // The plan is built against the drivers before its gateway check. fromForm decides whether the
    // refusal shows on the form or in a tall warning.
    plan.build(builtInDrivers());
    const QString gatewayProblem = plan.gatewayProblem();
    if (!gatewayProblem.isEmpty()) {
        emit signalCoverMainPage();
        if (fromForm)
            m_netParaPage->refuseBatchGateway(gatewayProblem);
        else
            WarningDialog::showWarningTall(popupPoint(), WarningDialog::Error, gatewayProblem, this);
        emit signalDisCoverMainPage();
        return;
    }
    const QString password = m_lineEditAdminPassword->text();

    setBusy(true);
    QVector<DeviceJobResult> jobResults;
    // If the run stops early, no result is applied and no result page opens.
    if (!runWithProgress(tr("Batch Modify Network parameters"), plan.jobs(builtInDrivers(), password), jobResults)) {
        setBusy(false);
        return;
    }
    plan.applyResults(jobResults);
    QVector<DeviceInfo> selection = plan.devices();
    // Result indexes serve as positions in plan.devices(), since the plan's jobs follow its
    // devices.
    offerReboot(selection, DeviceMaintenance::needingReboot(jobResults), password);
    setBusy(false);
    publishResult(selection);

    DeviceModifyResultPage results(this);
    results.setResults(selection);
    // The failed devices run again with the plan's values for them, under a password asked anew.
    results.setRetryHandler([this, &plan, &results](QVector<DeviceInfo> &devices, const QVector<int> &rows) {
        AdminPasswordDialog prompt(tr("Retry failed devices"), tr("Failed devices: %1").arg(rows.size()),
                                   &results);
        if (aptui::Interaction::exec(&prompt) != QDialog::Accepted)
            return false;
        setBusy(true);
        QVector<DeviceJobResult> retried;
        const bool ran = runWithProgress(tr("Batch Modify Network parameters"),
                                         plan.jobs(builtInDrivers(), prompt.password(), rows), retried);
        if (ran) {
            for (int i = 0; i < rows.size(); ++i)
                plan.applyResult(rows.at(i), retried.value(i));
        }
        QVector<DeviceInfo> updated = plan.devices();
        if (ran) {
            QVector<int> needing;
            // Maps each retried result index back to its row before offering the reboot.
            for (int i : DeviceMaintenance::needingReboot(retried))
                needing.append(rows.at(i));
            offerReboot(updated, needing, prompt.password());
        }
        setBusy(false);
        if (!ran)
            return false;
        // The page numbered a plan run's devices; the numbers stay.
        for (int i = 0; i < updated.size() && i < devices.size(); ++i)
            updated[i].id = devices.at(i).id;
        devices = updated;
        publishResult(updated);
        return true;
    });
    results.hideColumn(DeviceModifyResultPage::ColumnExportGuid);
    results.hideColumn(DeviceModifyResultPage::ColumnCloud);
    results.hideColumn(DeviceModifyResultPage::ColumnWifi);
    // The channel password column shows only for a batch with static addresses.
    if (!staticAddresses)
        results.hideColumn(DeviceModifyResultPage::ColumnChannelPassword);
    emit signalCoverMainPage();
    aptui::Interaction::exec(&results);
    emit signalDisCoverMainPage();
}

bool DeviceModifyPage::runWithProgress(const QString &title, QVector<BatchRunner::Entry> jobs,
                                       QVector<DeviceJobResult> &results)
{
    BatchRunner runner;
    BatchProgressDialog progress(&runner, title, this);
    emit signalCoverMainPage();
    // The jobs move into the runner; the progress dialog shows them until it closes.
    runner.start(std::move(jobs));
    aptui::Interaction::exec(&progress);
    // A runner still running after the dialog closed is waited for in a local loop until it
    // finishes.
    if (runner.isRunning()) {
        // The dialog was closed from outside; the devices already contacted still answer.
        QEventLoop loop;
        connect(&runner, &BatchRunner::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    emit signalDisCoverMainPage();
    // Still running after that loop means the loop was quit without finished; the runner is
    // cancelled and nothing is reported.
    if (runner.isRunning()) {
        // The application is quitting: start nothing more and report nothing.
        runner.cancel();
        return false;
    }
    results = runner.results();
    return true;
}

void DeviceModifyPage::publishResult(const QVector<DeviceInfo> &selection)
{
    // m_devices takes the outcome only while it still holds the same devices; the signal goes out
    // either way.
    if (sameSelection(m_devices, selection))
        m_devices = selection;
    emit signalModifyResult(selection);
}

void DeviceModifyPage::onForgetPassword()
{
    if (m_devices.isEmpty()) {
        warn(WarningDialog::Error, tr("Please select a device."));
        return;
    }
    const DeviceInfo device = m_devices.first();
    if (!mayReach({device}))
        return;
    VornDeviceInfo record;
    std::memset(&record, 0, sizeof record);
    VornDeviceInfoManager::Instance()->getDeviceInfo(device.serialNumber, device.mac, record);
    std::unique_ptr<QDialog> dialog;
    // The flag bit chooses the reset dialog; without it, the restore dialog with the serial number
    // is shown.
    if (record.capabilityFlags & kResetPasswordOffered)
        dialog = std::make_unique<ResetPasswordDialog>(record);
    else
        dialog = std::make_unique<RestorePasswordDialog>(nullptr, device.serialNumber);
    emit signalCoverMainPage();
    aptui::Interaction::exec(dialog.get());
    emit signalDisCoverMainPage();
}

void DeviceModifyPage::onDhcpStateChanged(int state)
{
    if (m_devices.isEmpty())
        return;
    // Ticking DHCP needs no data; unticking fills the static fields from the device's record, or
    // from its driver details with DHCP forced off.
    if (state == Qt::Checked) {
        m_netParaPage->setDhcpOn();
        return;
    }
    const DeviceInfo &device = m_devices.first();
    if (device.protocol != vornProtocol()) {
        DeviceEntry entry;
        DeviceDriver *driver = builtInDrivers().driverFor(device.protocol);
        if (driver && driver->details(device.entryKey(), entry)) {
            entry.network.dhcp = false;
            m_netParaPage->fillFromEntry(entry);
        }
        return;
    }
    m_netParaPage->fillFromDevice(device.serialNumber, device.mac, true, 1);
}

void DeviceModifyPage::onBatchDhcpStateChanged(int state)
{
    // The batch address fields are editable only while DHCP is unticked.
    m_netParaPage->setBatchAddressEditable(state != Qt::Checked);
}

bool DeviceModifyPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_lineEditAdminPassword) {
        // A click on the admin password clears its error mark and state; the event still goes on
        // to the base filter.
        if (event->type() == QEvent::MouseButtonPress) {
            m_labelHintAdimaPassword->clear();
            m_lineEditAdminPassword->setLineEditState(aptui::MultiStateLineEdit::NORMAL);
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace VornTool
