// The activation view of the modify page: activating one device or a batch with its follow-up
// settings (channel default password, cloud service, Wi-Fi), and the Wi-Fi network form.
#include "DeviceModifyPage.h"

#include "ActivationCheck.h"
#include "ActivationResults.h"
#include "CloudBoxState.h"
#include "ConfiguredCloudBrand.h"
#include "ConfigureManager.h"
#include "DeviceActivationJob.h"
#include "DeviceActivePage.h"
#include "DeviceModifyResultPage.h"
#include "DeviceSelection.h"
#include "EnterSubmits.h"
#include "ErrorMessages.h"
#include "FieldMarkReset.h"
#include "GuidAndQustionDialog.h"
#include "ModifyResultText.h"
#include "PasswordField.h"
#include "PasswordStrengthMeter.h"
#include "RecoveryOffers.h"
#include "TuvConnectWidget.h"
#include "VornDeviceInfo.h"
#include "VornDeviceInfoManager.h"
#include "VornHandler.h"
#include "WifiControls.h"
#include "WifiNetworkJob.h"

#include <DisabledReason.h>
#include <Interaction.h>
#include <KoraGUIToolkit/CComboBox.h>
#include <MultiStateLineEdit.h>
#include <WarningDialog.h>

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cstring>
#include <memory>
#include <vector>

namespace VornTool {

namespace {

// Indexes into m_stackedWidget and inActivedSetWidget. The two inner pages are inserted at
// kOptionsPage and kSsidPage in setupActivationUi, so those constants have to match the insert
// order there. showActivationView and showMixedSelection both switch the outer stack to
// kActivationPage.
constexpr int kActivationPage = 1;
constexpr int kOptionsPage = 0;
constexpr int kSsidPage = 1;
// The 64 limit is used twice: once as the passphrase field's length when it is set up, and again
// in the range check in setWifiSSID. The minimum of 8 is checked only there. The warning text
// "[8-64]" spells out the range separately, so it has to follow these two constants.
constexpr int kWifiPassphraseMaxLength = 64;
constexpr int kWifiPassphraseMinLength = 8;
// Applied through setMaxLength on the SSID field, so a longer name can't be typed in; setWifiSSID
// checks only that the trimmed name is non-empty.
constexpr int kSsidMaxLength = 32;
constexpr int kLinkInset = 12; // between a link at the end of a button row and the panel's edge

constexpr quint8 kChannelPasswordOffered = 0x01;  // capabilityFlags3
constexpr quint8 kWifiNetworkOffered = 0x04;      // capabilityFlags3

// The job lambdas copy this pointer, so every job run off the GUI thread talks to the same
// process-wide handler instance.
VORN::VornHandler *vornHandler()
{
    return Singleton::CSingleton<VORN::VornHandler>::Instance();
}

// The 20 by 20 size matches the fixed 20-wide spacers that the options and SSID grids put in
// column 2, so all three grids end their fields at the same edge.
QLabel *makeHint(const char *name, QWidget *parent)
{
    auto *hint = new QLabel(parent);
    hint->setObjectName(QLatin1String(name));
    hint->setFixedSize(20, 20);
    hint->setAlignment(Qt::AlignCenter);
    return hint;
}

aptui::MultiStateLineEdit *makeEdit(const char *name, QWidget *parent)
{
    auto *edit = new aptui::MultiStateLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

QPushButton *makeButton(const char *name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QLabel *makeLabel(const char *name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// A stacked widget is as tall as its tallest page unless the others stop asking for room.
void fitToCurrentPage(QStackedWidget *stack)
{
    // Only the current page keeps a Preferred vertical policy. The others get Ignored, so their
    // size hints no longer count toward the stack's height; adjustSize then shrinks the stack to
    // the shown page.
    const auto fit = [stack](int current) {
        for (int i = 0; i < stack->count(); ++i)
            stack->widget(i)->setSizePolicy(QSizePolicy::Preferred,
                                            i == current ? QSizePolicy::Preferred : QSizePolicy::Ignored);
        stack->adjustSize();
    };
    // Re-applies the fit on every page switch. The stack is the context object, so the connection
    // ends when the stack is destroyed.
    QObject::connect(stack, &QStackedWidget::currentChanged, stack, fit);
    // currentChanged fires only on later switches, so the page already shown is fitted here once.
    fit(stack->currentIndex());
}

} // namespace

// Must run after m_stackedWidget exists, because it is fitted below. Builds a frame with the
// password grid on top and a two-page stack below: the activation options and the Wi-Fi network
// form. The frame stays hidden until showActivationView shows it.
void DeviceModifyPage::setupActivationUi()
{
    m_frameActive = new QFrame(this);
    m_frameActive->setObjectName(QStringLiteral("m_frameActive"));

    passwordConfigureWidget = new QWidget(m_frameActive);
    passwordConfigureWidget->setObjectName(QStringLiteral("passwordConfigureWidget"));
    m_labelNewPassword = makeLabel("m_labelNewPassword", tr("New Password:"), passwordConfigureWidget);
    m_lineEditNewPassword = makeEdit("m_lineEditNewPassword", passwordConfigureWidget);
    m_labelHintNewPassword = makeHint("m_labelHintNewPassword", passwordConfigureWidget);
    m_passwordMeter = new PasswordStrengthMeter(passwordConfigureWidget);
    m_labelConfirmPasswoed = makeLabel("m_labelConfirmPasswoed", tr("Confirm Password:"), passwordConfigureWidget);
    m_lineEditConfirmPassword = makeEdit("m_lineEditConfirmPassword", passwordConfigureWidget);
    m_labelHintConfirmPassword = makeHint("m_labelHintConfirmPassword", passwordConfigureWidget);
    channelPasswordLabel = makeLabel("channelPasswordLabel", tr("Channel Password:"), passwordConfigureWidget);
    channelPasswordEdit = makeEdit("channelPasswordEdit", passwordConfigureWidget);
    m_labelHintChannelPassword = makeHint("m_labelHintChannelPassword", passwordConfigureWidget);
    m_channelPasswordMeter = new PasswordStrengthMeter(passwordConfigureWidget);
    m_channelPasswordMeter->setObjectName(QStringLiteral("channelPasswordMeter"));

    // Rows: 0 new password, 1 its strength meter under the field, 2 confirmation, 3 channel
    // password, 4 its meter. Column 0 holds the labels and is at least 130 wide; column 2 holds
    // the hint labels.
    auto *passwordGrid = new QGridLayout(passwordConfigureWidget);
    passwordGrid->setContentsMargins(0, 0, 0, 0);
    passwordGrid->setHorizontalSpacing(10);
    passwordGrid->setVerticalSpacing(8);
    passwordGrid->setColumnMinimumWidth(0, 130);
    passwordGrid->setColumnStretch(1, 1);
    passwordGrid->addWidget(m_labelNewPassword, 0, 0);
    passwordGrid->addWidget(m_lineEditNewPassword, 0, 1);
    passwordGrid->addWidget(m_labelHintNewPassword, 0, 2);
    passwordGrid->addWidget(m_passwordMeter, 1, 1);
    passwordGrid->addWidget(m_labelConfirmPasswoed, 2, 0);
    passwordGrid->addWidget(m_lineEditConfirmPassword, 2, 1);
    passwordGrid->addWidget(m_labelHintConfirmPassword, 2, 2);
    passwordGrid->addWidget(channelPasswordLabel, 3, 0);
    passwordGrid->addWidget(channelPasswordEdit, 3, 1);
    passwordGrid->addWidget(m_labelHintChannelPassword, 3, 2);
    passwordGrid->addWidget(m_channelPasswordMeter, 4, 1);

    inActivedSetWidget = new QStackedWidget(m_frameActive);
    inActivedSetWidget->setObjectName(QStringLiteral("inActivedSetWidget"));

    auto *options = new QWidget(inActivedSetWidget);
    options->setObjectName(QStringLiteral("activeOptionsWidget"));
    m_checkBoxWifi = new QCheckBox(tr("Wifi"), options);
    m_checkBoxWifi->setObjectName(QStringLiteral("m_checkBoxWifi"));
    // Tristate, so setUpWifiControls can show a mixed selection as partly checked;
    // onWifiCheckBoxStateChanged keeps the operator from choosing that state.
    m_checkBoxWifi->setTristate(true);
    m_labelWifiRegion = makeLabel("m_labelWifiRegion", tr("Area/Country:"), options);
    m_comboBoxWifi = new KoraGUIToolkit::CComboBox(options);
    m_comboBoxWifi->setObjectName(QStringLiteral("m_comboBoxWifi"));
    m_checkBoxTuvConnect = new QCheckBox(options);
    m_checkBoxTuvConnect->setObjectName(QStringLiteral("m_checkBoxTuvConnect"));
    // Tristate for the same reason as the Wi-Fi box; onTuvConnectCheckedStateChanged lifts a
    // partial state to checked.
    m_checkBoxTuvConnect->setTristate(true);
    // Each cloud brand that currentCloudBrand can report gets its own checkbox text.
    switch (currentCloudBrand()) {
    case CloudBrand::Orvane:
        m_checkBoxTuvConnect->setText(tr("Enable Orvane service"));
        break;
    case CloudBrand::Quellnet:
        m_checkBoxTuvConnect->setText(tr("Enable Quellnet service"));
        break;
    case CloudBrand::TuvConnect:
        m_checkBoxTuvConnect->setText(tr("Enable Tuv-Connect service"));
        break;
    }
    m_btnActive = makeButton("m_btnActive", tr("Active"), options);
    transferToSetSsidBtn = makeButton("transferToSetSsidBtn", tr("set wifi sid"), options);
    transferToSetSsidBtn->setCursor(Qt::PointingHandCursor);

    auto *optionsGrid = new QGridLayout;
    optionsGrid->setHorizontalSpacing(10);
    optionsGrid->setVerticalSpacing(8);
    optionsGrid->setColumnMinimumWidth(0, 130);
    optionsGrid->setColumnStretch(1, 1);
    optionsGrid->addWidget(m_labelWifiRegion, 0, 0);
    optionsGrid->addWidget(m_comboBoxWifi, 0, 1);
    optionsGrid->addWidget(m_checkBoxWifi, 1, 1);
    optionsGrid->addWidget(m_checkBoxTuvConnect, 2, 1);
    // The hint column of the password rows, so every field ends at the same edge.
    optionsGrid->addItem(new QSpacerItem(20, 0, QSizePolicy::Fixed), 0, 2);
    // 140 is the label column's 130-pixel minimum plus the grid's 10-pixel spacing, so the Active
    // button starts where the fields above it start.
    auto *activeButtons = new QHBoxLayout;
    activeButtons->addSpacing(140);
    activeButtons->addWidget(m_btnActive);
    activeButtons->addStretch();
    activeButtons->addWidget(transferToSetSsidBtn);
    // Links keep off the panel's edge.
    activeButtons->addSpacing(kLinkInset);
    auto *optionsLayout = new QVBoxLayout(options);
    optionsLayout->setContentsMargins(0, 0, 0, 0);
    optionsLayout->setSpacing(14);
    optionsLayout->addLayout(optionsGrid);
    optionsLayout->addLayout(activeButtons);
    optionsLayout->addStretch();

    auto *ssidForm = new QWidget(inActivedSetWidget);
    ssidForm->setObjectName(QStringLiteral("ssidConfigureWidget"));
    auto *labelSsid = makeLabel("ssidLabel", tr("ssid:"), ssidForm);
    ssidLineEdit = makeEdit("ssidLineEdit", ssidForm);
    ssidLineEdit->setMaxLength(kSsidMaxLength);
    auto *labelPassphrase = makeLabel("wifiPasswordLabel", tr("password:"), ssidForm);
    wifiPasswordLineEdit = makeEdit("wifiPasswordLineEdit", ssidForm);
    backToActiveBtn = makeButton("backToActiveBtn", tr("back"), ssidForm);
    configureWifiSsidBtn = makeButton("configureWifiSsidBtn", tr("cofigure"), ssidForm);
    checkWifiSsidBtn = makeButton("checkWifiSsidBtn", tr("check"), ssidForm);
    auto *ssidGrid = new QGridLayout;
    ssidGrid->setHorizontalSpacing(10);
    ssidGrid->setVerticalSpacing(8);
    ssidGrid->setColumnMinimumWidth(0, 130);
    ssidGrid->setColumnStretch(1, 1);
    ssidGrid->addWidget(labelSsid, 0, 0);
    ssidGrid->addWidget(ssidLineEdit, 0, 1);
    ssidGrid->addItem(new QSpacerItem(20, 0, QSizePolicy::Fixed), 0, 2);
    ssidGrid->addWidget(labelPassphrase, 1, 0);
    ssidGrid->addWidget(wifiPasswordLineEdit, 1, 1);
    auto *ssidButtons = new QHBoxLayout;
    // The same 140-pixel offset, so the configure and check buttons line up under the SSID and
    // passphrase fields.
    ssidButtons->addSpacing(140);
    ssidButtons->addWidget(configureWifiSsidBtn);
    ssidButtons->addWidget(checkWifiSsidBtn);
    ssidButtons->addStretch();
    ssidButtons->addWidget(backToActiveBtn);
    ssidButtons->addSpacing(kLinkInset);
    auto *ssidLayout = new QVBoxLayout(ssidForm);
    ssidLayout->setContentsMargins(0, 0, 0, 0);
    ssidLayout->setSpacing(14);
    ssidLayout->addLayout(ssidGrid);
    ssidLayout->addLayout(ssidButtons);
    ssidLayout->addStretch();

    // Insert order fixes the indexes: options at 0 and the SSID form at 1. transferToSetSsidWidget
    // and backToActiveWidget depend on this.
    inActivedSetWidget->insertWidget(kOptionsPage, options);
    inActivedSetWidget->insertWidget(kSsidPage, ssidForm);
    inActivedSetWidget->setCurrentIndex(kOptionsPage);
    // Both stacks are fitted: the inner one so its shorter page doesn't reserve the taller page's
    // height, and the outer one so the activation view isn't sized by the page it replaces.
    fitToCurrentPage(inActivedSetWidget);
    fitToCurrentPage(m_stackedWidget);

    auto *frameLayout = new QVBoxLayout(m_frameActive);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(14);
    frameLayout->addWidget(passwordConfigureWidget);
    frameLayout->addWidget(inActivedSetWidget);

    for (aptui::MultiStateLineEdit *field : {m_lineEditNewPassword, m_lineEditConfirmPassword, channelPasswordEdit})
        PasswordField::setUp(field);
    // A Wi-Fi passphrase may be up to 64 characters long.
    PasswordField::setUp(wifiPasswordLineEdit, kWifiPassphraseMaxLength);
    // Pairs each field with its hint label. The two Wi-Fi fields have no hint label, which is why
    // resetActivationFieldStates also passes null for them.
    FieldMarkReset::install(m_lineEditNewPassword, m_labelHintNewPassword);
    FieldMarkReset::install(m_lineEditConfirmPassword, m_labelHintConfirmPassword);
    FieldMarkReset::install(channelPasswordEdit, m_labelHintChannelPassword);
    FieldMarkReset::install(ssidLineEdit, nullptr);
    FieldMarkReset::install(wifiPasswordLineEdit, nullptr);

    // submitOnEnter ties the new-password and confirmation fields to m_btnActive, so Enter in
    // either of them leads to onActiveDevices, which re-checks busy state and capability itself.
    connect(m_btnActive, &QPushButton::clicked, this, &DeviceModifyPage::onActiveDevices);
    for (QLineEdit *field : {static_cast<QLineEdit *>(m_lineEditNewPassword), static_cast<QLineEdit *>(m_lineEditConfirmPassword)})
        aptui::submitOnEnter(field, m_btnActive);
    connect(m_lineEditNewPassword, &QLineEdit::textChanged, this, &DeviceModifyPage::onNewPasswordTextChanged);
    // The channel meter is the context object, so this lambda stops being called once the meter is
    // gone.
    connect(channelPasswordEdit, &QLineEdit::textChanged, m_channelPasswordMeter,
            [this](const QString &text) { m_channelPasswordMeter->showPassword(text); });
    connect(m_checkBoxTuvConnect, &QCheckBox::stateChanged, this, &DeviceModifyPage::onTuvConnectCheckedStateChanged);
    connect(m_checkBoxWifi, &QCheckBox::stateChanged, this, &DeviceModifyPage::onWifiCheckBoxStateChanged);
    connect(transferToSetSsidBtn, &QPushButton::clicked, this, &DeviceModifyPage::transferToSetSsidWidget);
    connect(backToActiveBtn, &QPushButton::clicked, this, &DeviceModifyPage::backToActiveWidget);
    connect(configureWifiSsidBtn, &QPushButton::clicked, this, &DeviceModifyPage::setWifiSSID);
    connect(checkWifiSsidBtn, &QPushButton::clicked, this, &DeviceModifyPage::checkWifiSSID);

    m_frameActive->hide();
}

// Returns one record per selected device, in the same order as m_devices. Callers pair
// records.at(i) with the selection's device i, so the order must be kept. Each record is zeroed
// first, so any field getDeviceInfo leaves unwritten reads as zero, and its capability bits then
// offer nothing.
QVector<VornDeviceInfo> DeviceModifyPage::selectedRecords() const
{
    QVector<VornDeviceInfo> records;
    records.reserve(m_devices.size());
    VornDeviceInfoManager *registry = VornDeviceInfoManager::Instance();
    for (const DeviceInfo &device : m_devices) {
        VornDeviceInfo record;
        std::memset(&record, 0, sizeof record);
        registry->getDeviceInfo(device.serialNumber, device.mac, record);
        records.append(record);
    }
    return records;
}

// A follow-up is offered if any single selected device offers it. For example, with two devices
// where only one has the channel-password bit set, the channel-password rows are shown for the
// whole selection. Each call clears every password field and resets both meters, so nothing typed
// for an earlier selection carries over.
void DeviceModifyPage::showActivationView(ModifyPage page)
{
    const QVector<VornDeviceInfo> records = selectedRecords();
    bool channelOffered = false;
    bool networkOffered = false;
    for (const VornDeviceInfo &record : records) {
        channelOffered = channelOffered || (record.capabilityFlags3 & kChannelPasswordOffered);
        networkOffered = networkOffered || (record.capabilityFlags3 & kWifiNetworkOffered);
    }
    // onActiveDevices reads this flag to choose the channel-password flow, which is used even for
    // a single device.
    m_channelPasswordShown = channelOffered;
    channelPasswordEdit->clear();
    for (QWidget *widget : {static_cast<QWidget *>(channelPasswordLabel), static_cast<QWidget *>(channelPasswordEdit),
                            static_cast<QWidget *>(m_labelHintChannelPassword),
                            static_cast<QWidget *>(m_channelPasswordMeter)})
        widget->setVisible(channelOffered);
    transferToSetSsidBtn->setVisible(networkOffered);

    m_stackedWidget->setCurrentIndex(kActivationPage);
    if (page == BatchActivate)
        m_activePage->showBatchNotice();
    else
        m_activePage->showSingleNotice();
    // Returns the inner stack to the options page and shows the password grid again, in case the
    // operator left the view on the Wi-Fi form.
    backToActiveWidget();
    m_lineEditNewPassword->clear();
    m_lineEditConfirmPassword->clear();
    m_frameActive->show();
    m_passwordMeter->setLevel(0);
    m_channelPasswordMeter->setLevel(0);
    m_frameModifyPara->hide();
    m_frameMaintenance->hide();

    // These run after the frame is shown and the fields are cleared; they reset the cloud box, the
    // Wi-Fi controls and the field marks from the fresh records.
    setUpCloudBox(records);
    setUpWifiControls(records);
    resetActivationFieldStates();
    updateActivationButtons();
}

// A selection that mixes device states gets only the notice: all three frames are hidden, so no
// action can be started from this panel.
void DeviceModifyPage::showMixedSelection()
{
    m_stackedWidget->setCurrentIndex(kActivationPage);
    m_activePage->showMixedNotice();
    m_frameActive->hide();
    m_frameModifyPara->hide();
    m_frameMaintenance->hide();
}

void DeviceModifyPage::setUpCloudBox(const QVector<VornDeviceInfo> &records)
{
    const CloudBoxState box = CloudBoxState::forActivation(cloudBoxHidden(), records);
    // Blocks signals so that setting the state here doesn't reach onTuvConnectCheckedStateChanged,
    // which would otherwise open the verification dialog as soon as the view is shown.
    const QSignalBlocker blocker(m_checkBoxTuvConnect);
    m_checkBoxTuvConnect->setCheckState(Qt::CheckState(box.checkState));
    aptui::setEnabledWithReason(m_checkBoxTuvConnect, box.enabled,
                                tr("Not every selected device can switch the cloud service on (some lack it or have "
                                   "it on already). Select devices alike to set it."));
    m_checkBoxTuvConnect->setVisible(box.visible);
}

void DeviceModifyPage::setUpWifiControls(const QVector<VornDeviceInfo> &records)
{
    const WifiControls controls =
        WifiControls::forDevices(apt::ConfigureManager::Instance()->translator() == 1, records);
    // Without this blocker, showing a mixed selection as partly checked would trigger
    // onWifiCheckBoxStateChanged and turn it into checked.
    const QSignalBlocker blocker(m_checkBoxWifi);
    m_checkBoxWifi->setVisible(controls.checkBoxVisible);
    aptui::setEnabledWithReason(m_checkBoxWifi, controls.checkBoxEnabled,
                                tr("Not every selected device supports Wi-Fi enhancement. Select only devices that "
                                   "do to set it."));
    m_checkBoxWifi->setCheckState(Qt::CheckState(controls.checkState));

    // Indexed by the region numbers in controls.regions, so the order of these names must follow
    // that numbering. QT_TR_NOOP only marks the names for translation; tr() translates them when
    // the items are added.
    static const char *const regionNames[] = {QT_TR_NOOP("Default"), QT_TR_NOOP("China"), QT_TR_NOOP("NorthAmerica"),
                                              QT_TR_NOOP("Japan"), QT_TR_NOOP("Europe"), QT_TR_NOOP("World")};
    m_comboBoxWifi->clear();
    for (const int region : controls.regions)
        m_comboBoxWifi->AddItem(tr(regionNames[region]), QString(), region);
    // Each item carries its region number as data. If currentRegion is not among the offered
    // regions, findData gives -1 and nothing is selected; readWifiChoice then makes no region
    // choice.
    m_comboBoxWifi->setCurrentIndex(m_comboBoxWifi->findData(controls.currentRegion));
    m_comboBoxWifi->setVisible(controls.regionVisible);
    m_labelWifiRegion->setVisible(controls.regionVisible);
    aptui::setEnabledWithReason(m_comboBoxWifi, controls.regionEnabled,
                                tr("The selected devices do not offer the same Wi-Fi regions. Select devices of one "
                                   "kind to set the region."));
}

// Sets every activation and Wi-Fi field back to the normal state and clears the hint labels that
// exist. The two Wi-Fi fields have none.
void DeviceModifyPage::resetActivationFieldStates()
{
    const std::pair<aptui::MultiStateLineEdit *, QLabel *> fields[] = {
        {m_lineEditNewPassword, m_labelHintNewPassword},
        {m_lineEditConfirmPassword, m_labelHintConfirmPassword},
        {channelPasswordEdit, m_labelHintChannelPassword},
        {ssidLineEdit, nullptr},
        {wifiPasswordLineEdit, nullptr}};
    for (const auto &[field, hint] : fields) {
        field->setLineEditState(aptui::MultiStateLineEdit::NORMAL);
        if (hint)
            hint->clear();
    }
}

// enableFor greys a button while the page is busy, or when a selected protocol lacks the
// capability, and fills %1 with those protocols. The two Wi-Fi buttons share one reason text.
void DeviceModifyPage::updateActivationButtons()
{
    enableFor(m_btnActive, DeviceCapability::Activate, tr("This tool cannot activate %1 devices."));
    const QString noWifi = tr("This tool cannot give %1 devices a Wi-Fi network.");
    enableFor(configureWifiSsidBtn, DeviceCapability::Wifi, noWifi);
    enableFor(checkWifiSsidBtn, DeviceCapability::Wifi, noWifi);
}

void DeviceModifyPage::onNewPasswordTextChanged(const QString &text)
{
    m_passwordMeter->showPassword(text);
}

void DeviceModifyPage::onWifiCheckBoxStateChanged(int state)
{
    // The partial state only says the selection is mixed; the operator switches between off and on.
    if (state == Qt::PartiallyChecked) {
        const QSignalBlocker blocker(m_checkBoxWifi);
        m_checkBoxWifi->setCheckState(Qt::Checked);
    }
}

void DeviceModifyPage::onTuvConnectCheckedStateChanged(int state)
{
    // Switching the service off needs no verification code. The code kept from an earlier
    // acceptance stays in m_cloudVerifyCode.
    if (state == Qt::Unchecked)
        return;
    // The blocker lasts through the dialog, so neither the lift to checked nor the uncheck after a
    // cancel re-enters this slot.
    const QSignalBlocker blocker(m_checkBoxTuvConnect);
    if (state == Qt::PartiallyChecked)
        m_checkBoxTuvConnect->setCheckState(Qt::Checked);
    emit signalCoverMainPage();
    TuvConnectWidget dialog(this);
    // An accepted dialog keeps its code for activationRequest, which puts it into every device's
    // request. A cancel clears the code and unchecks the box, so no activation goes out with a
    // code the operator didn't confirm.
    if (aptui::Interaction::exec(&dialog) == QDialog::Accepted) {
        m_cloudVerifyCode = dialog.verifyCode();
    } else {
        m_cloudVerifyCode.clear();
        m_checkBoxTuvConnect->setCheckState(Qt::Unchecked);
    }
    emit signalDisCoverMainPage();
}

// Returns a default-constructed choice unless the control that applies is shown and enabled. When
// translator() is 1 that is the enhancement box, with its check state. Otherwise it is the region
// list, which also needs a selected item, and the region is taken from that item's data.
WifiChoice DeviceModifyPage::readWifiChoice() const
{
    WifiChoice choice;
    if (apt::ConfigureManager::Instance()->translator() == 1) {
        if (!m_checkBoxWifi->isHidden() && m_checkBoxWifi->isEnabled()) {
            choice.mode = WifiChoice::Enhancement;
            choice.enhancementState = m_checkBoxWifi->checkState();
        }
    } else if (!m_comboBoxWifi->isHidden() && m_comboBoxWifi->isEnabled() && m_comboBoxWifi->currentIndex() >= 0) {
        choice.mode = WifiChoice::Region;
        choice.region = m_comboBoxWifi->currentData().toInt();
    }
    return choice;
}

// The cover and uncover signals wrap the modal dialog. field and hint are handed on to
// WarningDialog with the text; tall picks its taller variant for longer messages.
void DeviceModifyPage::warnActivation(int kind, const QString &text, QWidget *field, QLabel *hint, bool tall)
{
    emit signalCoverMainPage();
    if (tall)
        WarningDialog::showWarningTall(WarningDialog::centredOver(this), kind, text, this, field, hint);
    else
        WarningDialog::showWarning(WarningDialog::centredOver(this), kind, text, this, field, hint);
    emit signalDisCoverMainPage();
}

void DeviceModifyPage::onActiveDevices()
{
    // The same conditions that grey the Active button. They are repeated because Enter in a
    // password field also reaches this slot.
    if (isBusy() || !protocolsLacking(m_devices, DeviceCapability::Activate).isEmpty())
        return;
    ActivationCheck::Input input;
    input.deviceCount = m_devices.size();
    input.newPassword = m_lineEditNewPassword->text();
    input.confirmPassword = m_lineEditConfirmPassword->text();
    input.channelPasswordShown = m_channelPasswordShown;
    input.channelPassword = m_channelPasswordShown ? channelPasswordEdit->text() : QString();
    // ActivationCheck judges the password fields for this device count. On failure, the field it
    // names is mapped to the matching edit and hint so the warning can point at them; NoField
    // leaves both null.
    const ActivationCheck check = ActivationCheck::run(input);
    if (!check.passed()) {
        aptui::MultiStateLineEdit *field = nullptr;
        QLabel *hint = nullptr;
        switch (check.field()) {
        case ActivationCheck::NewPassword:
            field = m_lineEditNewPassword;
            hint = m_labelHintNewPassword;
            break;
        case ActivationCheck::ConfirmPassword:
            field = m_lineEditConfirmPassword;
            hint = m_labelHintConfirmPassword;
            break;
        case ActivationCheck::ChannelPassword:
            field = channelPasswordEdit;
            hint = m_labelHintChannelPassword;
            break;
        case ActivationCheck::NoField:
            break;
        }
        warnActivation(WarningDialog::Error, check.message(), field, hint, check.needsTallBox());
        return;
    }
    // The device-call guard may still stop the call after the input has passed its checks.
    if (!mayReach(m_devices))
        return;

    // The channel default password is copied into the member before the flow starts, because
    // activationRequest reads it from there for every device. The channel-password flow always
    // runs as a batch, even for one device.
    if (m_channelPasswordShown) {
        m_channelDefaultPassword = channelPasswordEdit->text();
        activateBatch(ActivationResults::Flow::ChannelPassword);
        return;
    }
    // A box that is checked but disabled (a mixed selection) does not count as a cloud request,
    // and neither does a hidden cloud box.
    const bool withCloud =
        !cloudBoxHidden() && m_checkBoxTuvConnect->checkState() == Qt::Checked && m_checkBoxTuvConnect->isEnabled();
    if (m_devices.size() == 1)
        activateSingle(withCloud);
    else
        activateBatch(withCloud ? ActivationResults::Flow::BatchCloud : ActivationResults::Flow::Batch);
}

// Fills the parts common to every flow: identity, new password, the kept cloud code and channel
// password. Callers set the cloud mode and the Wi-Fi choice. channelPasswordSupported comes from
// this device's own record, not from the whole selection.
ActivationRequest DeviceModifyPage::activationRequest(const DeviceInfo &device, const VornDeviceInfo &record) const
{
    ActivationRequest request;
    request.serialNumber = device.serialNumber;
    request.mac = device.mac;
    request.password = m_lineEditNewPassword->text();
    request.verifyCode = m_cloudVerifyCode;
    request.channelPasswordSupported = record.capabilityFlags3 & kChannelPasswordOffered;
    request.channelPassword = m_channelDefaultPassword;
    return request;
}

// Changes the registry only for an activated device. The lock spans both writes. The cloud status
// is written only when the cloud step succeeded.
void DeviceModifyPage::recordActivation(DeviceInfo &device, bool activated, bool cloudOn)
{
    if (!activated)
        return;
    VornDeviceInfoManager *registry = VornDeviceInfoManager::Instance();
    registry->lock();
    registry->setActivationState(device.serialNumber, device.mac, 0);
    if (cloudOn)
        registry->setCloudStatus(device.serialNumber, device.mac, 1);
    registry->unlock();
}

void DeviceModifyPage::publishActiveResult(const QVector<DeviceInfo> &selection)
{
    // Adopts the results as the page's own devices only if the operator still has the same devices
    // ticked; the signal goes out in either case.
    if (sameSelection(m_devices, selection))
        m_devices = selection;
    emit signalActiveResult(selection);
}

void DeviceModifyPage::activateSingle(bool withCloud)
{
    // Works on a copy of the selection; device refers into that copy, and record writes its
    // results there.
    QVector<DeviceInfo> selection = m_devices;
    DeviceInfo &device = selection.first();
    VornDeviceInfo record;
    std::memset(&record, 0, sizeof record);
    VornDeviceInfoManager::Instance()->getDeviceInfo(device.serialNumber, device.mac, record);
    ActivationRequest request = activationRequest(device, record);
    // One device asks for the cloud with the code only if one was given. The batch flows use
    // CloudCodeAlways instead.
    request.cloud = withCloud ? ActivationRequest::CloudCodeIfGiven : ActivationRequest::NoCloud;
    request.wifi = readWifiChoice();
    const ActivationResults::Flow flow = withCloud ? ActivationResults::Flow::SingleCloud
                                                   : ActivationResults::Flow::Single;

    setBusy(true);
    updateActivationButtons();
    // The job writes the whole outcome through this shared pointer, while only ok and errorCode
    // travel back in DeviceJobResult. The shared ownership keeps the outcome alive if the job is
    // still running after a cancel.
    auto outcome = std::make_shared<ActivationOutcome>();
    VORN::VornHandler *vorn = vornHandler();
    const DeviceJobResult job = BatchRunner::runAndWait([vorn, request, outcome] {
        *outcome = runActivation(*vorn, request);
        DeviceJobResult result;
        result.ok = outcome->activated;
        result.errorCode = outcome->activateError;
        return result;
    });
    setBusy(false);
    updateActivationButtons();
    // The application is quitting: the device may still be answering, and nothing is reported.
    if (job.cancelled)
        return;

    ActivationResults::record(flow, *outcome, device);
    if (!outcome->activated) {
        // On failure the copy with its result is still adopted when the selection is unchanged,
        // and nothing is published.
        if (sameSelection(m_devices, selection))
            m_devices = selection;
        if (outcome->activationUnconfirmed)
            warnActivation(WarningDialog::Info, ModifyResultText::notConfirmedAdvice());
        else
            warnActivation(WarningDialog::Error, ModifyResultText::failure(outcome->activateError));
        return;
    }

    const bool cloudOn = outcome->cloud == ActivationOutcome::Succeeded;
    recordActivation(device, true, cloudOn);
    publishActiveResult(selection);
    if (withCloud)
        warnActivation(cloudOn ? WarningDialog::Success : WarningDialog::Info,
                       ActivationResults::cloudActivationMessage(currentCloudBrand(), cloudOn));
    else
        warnActivation(WarningDialog::Success, tr("Activate Succeed."));
    // The Wi-Fi message is given whether the Wi-Fi step avoided failure; an empty message means no
    // Wi-Fi notice is shown.
    const QString wifiMessage =
        ActivationResults::wifiMessage(request.wifi, outcome->wifi != ActivationOutcome::Failed);
    if (!wifiMessage.isEmpty())
        warnActivation(outcome->wifi == ActivationOutcome::Failed ? WarningDialog::Error : WarningDialog::Success,
                       wifiMessage);
    // The returned list is dropped: for a single device runSecuritySetup copies nothing back from
    // its dialog.
    runSecuritySetup(selection, false);
}

// runWithProgress framed by setBusy and a button refresh on both sides, so the activation and
// Wi-Fi buttons grey while the jobs run and come back afterwards.
bool DeviceModifyPage::runActivationJobs(const QString &title, QVector<BatchRunner::Entry> jobs,
                                         QVector<DeviceJobResult> &results)
{
    setBusy(true);
    updateActivationButtons();
    const bool finished = runWithProgress(title, std::move(jobs), results);
    setBusy(false);
    updateActivationButtons();
    return finished;
}

void DeviceModifyPage::activateBatch(ActivationResults::Flow flow)
{
    QVector<DeviceInfo> selection = m_devices;
    const QVector<VornDeviceInfo> records = selectedRecords();
    const WifiChoice wifi = readWifiChoice();
    // Read once before any job starts. In the channel-password flow it decides whether every
    // request also asks for the cloud.
    const bool cloudChecked = !cloudBoxHidden() && m_checkBoxTuvConnect->checkState() == Qt::Checked
                              && m_checkBoxTuvConnect->isEnabled();
    // One slot per device, each written by its own job only.
    auto outcomes = std::make_shared<std::vector<ActivationOutcome>>(selection.size());
    VORN::VornHandler *vorn = vornHandler();

    QVector<BatchRunner::Entry> entries;
    entries.reserve(selection.size());
    for (int i = 0; i < selection.size(); ++i) {
        // records and selection share their order, so records.at(i) is the record of
        // selection.at(i).
        ActivationRequest request = activationRequest(selection.at(i), records.at(i));
        request.wifi = wifi;
        if (flow == ActivationResults::Flow::BatchCloud
            || (flow == ActivationResults::Flow::ChannelPassword && cloudChecked))
            request.cloud = ActivationRequest::CloudCodeAlways;
        request.setChannelPassword = flow == ActivationResults::Flow::ChannelPassword;
        // Each entry pairs the device's IPv4 address with its job. The job captures its index i,
        // so it writes only its own slot of outcomes.
        entries.append({selection.at(i).ipv4Address, [vorn, request, outcomes, i] {
                            (*outcomes)[i] = runActivation(*vorn, request);
                            DeviceJobResult result;
                            result.ok = (*outcomes)[i].activated;
                            result.errorCode = (*outcomes)[i].activateError;
                            return result;
                        }});
    }

    QVector<DeviceJobResult> results;
    // A channel-password flow on one device gets the singular title.
    if (!runActivationJobs(selection.size() > 1 ? tr("Batch devices active") : tr("Device active"), entries,
                           results))
        return;
    for (int i = 0; i < selection.size(); ++i) {
        DeviceInfo &device = selection[i];
        // value() rather than at(), so a results list shorter than the selection yields a
        // default-constructed result instead of reading past its end. A cancelled device gets the
        // cancelled text and no registry change.
        if (results.value(i).cancelled) {
            ModifyResultText::setCancelled(device);
            continue;
        }
        const ActivationOutcome &outcome = outcomes->at(i);
        ActivationResults::record(flow, outcome, device);
        recordActivation(device, outcome.activated, outcome.cloud == ActivationOutcome::Succeeded);
    }

    // Once the channel passwords are set, the channel rows are hidden and the flag is cleared, so
    // a later Active press on this view takes the normal path.
    if (flow == ActivationResults::Flow::ChannelPassword) {
        m_channelPasswordShown = false;
        channelPasswordLabel->hide();
        channelPasswordEdit->hide();
        m_labelHintChannelPassword->hide();
        m_channelPasswordMeter->hide();
    }

    // runSecuritySetup returns every device with any recovery results filled in, so the published
    // list and the result page include the failed devices too.
    const QVector<DeviceInfo> reported = runSecuritySetup(selection, true);
    if (reported.isEmpty())
        return;
    publishActiveResult(reported);

    DeviceModifyResultPage resultPage(this);
    resultPage.setColumnHeader(DeviceModifyResultPage::ColumnModification, tr("Activation"));
    // The channel-password flow hides the GUID, cloud and Wi-Fi columns. The other flows hide the
    // cloud column only for a plain batch with the cloud box hidden, and the Wi-Fi column when no
    // Wi-Fi choice was made.
    if (flow == ActivationResults::Flow::ChannelPassword) {
        resultPage.hideColumn(DeviceModifyResultPage::ColumnExportGuid);
        resultPage.hideColumn(DeviceModifyResultPage::ColumnCloud);
        resultPage.hideColumn(DeviceModifyResultPage::ColumnWifi);
    } else {
        resultPage.setDeviceCountText(tr("Batch activate devices"));
        resultPage.setFailCountText(tr("Activate fail numbers"));
        if (flow == ActivationResults::Flow::Batch && cloudBoxHidden())
            resultPage.hideColumn(DeviceModifyResultPage::ColumnCloud);
        if (wifi.mode == WifiChoice::None) {
            resultPage.hideColumn(DeviceModifyResultPage::ColumnWifi);
        }
    }
    resultPage.setResults(reported);
    emit signalCoverMainPage();
    aptui::Interaction::exec(&resultPage);
    emit signalDisCoverMainPage();
}

QVector<DeviceInfo> DeviceModifyPage::runSecuritySetup(QVector<DeviceInfo> devices, bool batch)
{
    // Only the devices the new password now opens: any other device (one that refused, one
    // activated by someone else) would count every setup call as a wrong password.
    VornDeviceInfoManager *registry = VornDeviceInfoManager::Instance();
    QVector<int> activated;
    RecoveryOffers offer;
    for (int i = 0; i < devices.size(); ++i) {
        DeviceInfo &device = devices[i];
        // Both a full and a partial success count as activated.
        if (device.modifyOutcome != DeviceOutcome::Succeeded && device.modifyOutcome != DeviceOutcome::PartSucceeded)
            continue;
        VornDeviceInfo record;
        std::memset(&record, 0, sizeof record);
        registry->getDeviceInfo(device.serialNumber, device.mac, record);
        // A batch offers what its last activated device offers.
        offer = RecoveryOffers(record);
        // Preset texts say whether this device offers GUID export and e-mail recovery; in a batch
        // the dialog's list can then replace them.
        device.guidResult = offer.guid ? tr("Not Exported") : tr("Not Suport");
        device.emailResult = offer.email ? tr("Not Set") : tr("Not Suport");
        activated.append(i);
    }
    // Nothing to offer, or no activated device: the devices come back unchanged and no dialog
    // opens.
    if (activated.isEmpty() || !offer.any())
        return devices;

    QVector<DeviceInfo> offered;
    for (const int i : std::as_const(activated))
        offered.append(devices.at(i));
    // The dialog gets only the activated devices, in order, plus the new password they now accept.
    GuidAndQustionDialog dialog(this, offer.guid, offer.questions, offer.email);
    dialog.setDeviceList(offered);
    dialog.setPassword(m_lineEditNewPassword->text());
    emit signalCoverMainPage();
    aptui::Interaction::exec(&dialog);
    emit signalDisCoverMainPage();
    if (batch) {
        const QVector<DeviceInfo> done = dialog.deviceList();
        // Results go back by position. For example, if devices 0 and 2 were activated, activated
        // is {0, 2}, and the dialog's second entry replaces devices[2]. The bound on both sizes
        // stops at the shorter list if the dialog returns fewer devices.
        for (int k = 0; k < activated.size() && k < done.size(); ++k)
            devices[activated.at(k)] = done.at(k);
    }
    return devices;
}

void DeviceModifyPage::transferToSetSsidWidget()
{
    // The switch emits currentChanged, so the fit installed in setupActivationUi resizes the
    // stack. The password grid is hidden because the Wi-Fi form doesn't use it.
    inActivedSetWidget->setCurrentIndex(kSsidPage);
    passwordConfigureWidget->hide();
}

void DeviceModifyPage::backToActiveWidget()
{
    inActivedSetWidget->setCurrentIndex(kOptionsPage);
    // setCurrentIndex emits nothing when the options page is already current, so both stacks are
    // refitted explicitly here.
    fitToCurrentPage(inActivedSetWidget);
    fitToCurrentPage(m_stackedWidget);
    passwordConfigureWidget->show();
}

void DeviceModifyPage::setWifiSSID()
{
    if (isBusy())
        return;
    // The SSID is trimmed, but the passphrase is taken exactly as typed, so its spaces count
    // toward the 8 to 64 range. For example, a 7-character passphrase is refused with the tall
    // warning box.
    const QString ssid = ssidLineEdit->text().trimmed();
    const QString passphrase = wifiPasswordLineEdit->text();
    if (ssid.isEmpty()) {
        warnActivation(WarningDialog::Error, tr("The ssid can not be empty."), ssidLineEdit);
        ssidLineEdit->setFocus();
        return;
    }
    if (passphrase.isEmpty()) {
        warnActivation(WarningDialog::Error, tr("The WiFi password can not be empty."), wifiPasswordLineEdit);
        wifiPasswordLineEdit->setFocus();
        return;
    }
    if (passphrase.size() < kWifiPassphraseMinLength || passphrase.size() > kWifiPassphraseMaxLength) {
        warnActivation(WarningDialog::Error, tr("Valid password range [8-64]."), wifiPasswordLineEdit, nullptr, true);
        wifiPasswordLineEdit->setFocus();
        return;
    }
    applyWifiNetwork(WifiNetworkRequest::Configure);
}

void DeviceModifyPage::checkWifiSSID()
{
    // Checking validates no field: applyWifiNetwork sends whatever is in the SSID and passphrase
    // fields as they stand.
    if (isBusy())
        return;
    applyWifiNetwork(WifiNetworkRequest::Check);
}

void DeviceModifyPage::applyWifiNetwork(int action)
{
    // Nothing happens with an empty selection or when the device-call guard refuses.
    if (m_devices.isEmpty() || !mayReach(m_devices))
        return;
    QVector<DeviceInfo> selection = m_devices;
    const QVector<VornDeviceInfo> records = selectedRecords();
    const bool single = selection.size() == 1;
    // For a check, the failure text is wrapped with "Check Failed." as its lead; for a configure,
    // the plain failure text is used.
    const auto failureText = [action](int code) {
        const QString text = ModifyResultText::failure(code);
        return action == WifiNetworkRequest::Check ? VORN::ErrorMessages::withReason(tr("Check Failed."), text) : text;
    };

    QVector<WifiNetworkRequest> requests;
    for (int i = 0; i < selection.size(); ++i) {
        WifiNetworkRequest request;
        request.action = WifiNetworkRequest::Action(action);
        request.mac = selection.at(i).mac;
        // Each device's support is read from its own record. Every request gets the same SSID and
        // passphrase.
        request.supported = records.at(i).capabilityFlags3 & kWifiNetworkOffered;
        request.networkName = ssidLineEdit->text().trimmed();
        request.passphrase = wifiPasswordLineEdit->text();
        requests.append(request);
    }
    VORN::VornHandler *vorn = vornHandler();

    if (single) {
        // A single device without the capability is refused before any call goes out.
        if (!requests.first().supported) {
            warnActivation(WarningDialog::Error, tr("Not Support."));
            return;
        }
        setBusy(true);
        updateActivationButtons();
        const WifiNetworkRequest request = requests.first();
        const DeviceJobResult result = BatchRunner::runAndWait([vorn, request] {
            const WifiNetworkOutcome outcome = runWifiNetwork(*vorn, request);
            DeviceJobResult job;
            job.ok = outcome.result == WifiNetworkOutcome::Succeeded;
            job.errorCode = outcome.error;
            return job;
        });
        setBusy(false);
        updateActivationButtons();
        // A cancel happens only when the application is quitting, and then nothing is reported.
        if (result.cancelled)
            return;
        if (result.ok)
            warnActivation(WarningDialog::Success, tr("Succeed"));
        else
            warnActivation(WarningDialog::Error, failureText(result.errorCode));
        return;
    }

    auto outcomes = std::make_shared<std::vector<WifiNetworkOutcome>>(selection.size());
    QVector<BatchRunner::Entry> entries;
    for (int i = 0; i < selection.size(); ++i) {
        const WifiNetworkRequest request = requests.at(i);
        // As in activateBatch, each job fills only its own slot, found by its captured index.
        // Devices without support still get a job here, and their outcome decides their row.
        entries.append({selection.at(i).ipv4Address, [vorn, request, outcomes, i] {
                            (*outcomes)[i] = runWifiNetwork(*vorn, request);
                            DeviceJobResult job;
                            job.ok = (*outcomes)[i].result == WifiNetworkOutcome::Succeeded;
                            job.errorCode = (*outcomes)[i].error;
                            return job;
                        }});
    }
    QVector<DeviceJobResult> results;
    if (!runActivationJobs(tr("set wifi sid"), entries, results))
        return;
    for (int i = 0; i < selection.size(); ++i) {
        DeviceInfo &device = selection[i];
        if (results.value(i).cancelled) {
            ModifyResultText::setCancelled(device);
            continue;
        }
        // Maps each device's outcome to its result text. NotSupported gets its own text, separate
        // from a failure with an error code.
        switch (outcomes->at(i).result) {
        case WifiNetworkOutcome::Succeeded:
            ModifyResultText::setSucceeded(device);
            break;
        case WifiNetworkOutcome::NotSupported:
            ModifyResultText::setFailed(device, tr("Not Support."));
            break;
        case WifiNetworkOutcome::Failed:
            ModifyResultText::setFailed(device, failureText(outcomes->at(i).error));
            break;
        }
    }

    DeviceModifyResultPage resultPage(this);
    // setSimpleResults shows the per-device texts that the switch above wrote into the selection's
    // copy; m_devices itself is left unchanged.
    resultPage.setSimpleResults(selection);
    emit signalCoverMainPage();
    aptui::Interaction::exec(&resultPage);
    emit signalDisCoverMainPage();
}

} // namespace VornTool
