#pragma once

#include "BatchRunner.h"
#include "DeviceInfo.h"
#include "DeviceMaintenance.h"
#include "ModifyPage.h"

#include <QByteArray>
#include <QVector>
#include <QWidget>

#include <array>
#include <functional>
#include <utility>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace aptui {
class MultiStateLineEdit;
class VerticalScrollArea;
}

namespace KoraGUIToolkit {
class CComboBox;
}

struct VornDeviceInfo;

namespace VornTool {

class DeviceActivePage;
class DeviceDetailsPanel;
class DeviceNetParaPage;
class PasswordStrengthMeter;
struct ActivationRequest;
struct WifiChoice;
class BatchModifyPlan;

namespace ActivationResults {
enum class Flow;
}

// The right-hand panel: acts on the devices ticked in the list. For activated devices it shows
// the network-parameter form and changes one device or a batch with the administrator password;
// every device call runs off the GUI thread.
class DeviceModifyPage : public QWidget
{
    Q_OBJECT

public:
    explicit DeviceModifyPage(QWidget *parent = nullptr);

    ModifyPage currentPage() const { return m_page; }
    QVector<DeviceInfo> currentDevices() const { return m_devices; }
    DeviceNetParaPage *netParaPage() const { return m_netParaPage; }
    DeviceDetailsPanel *detailsPanel() const { return m_detailsPanel; }
    // True while a device call of this page runs.
    bool isBusy() const { return m_busy; }

    // Asked before any call on the selected devices goes out; false stops it. The main window
    // lets the list page ask the operator about devices its filter hides.
    using DeviceCallGuard = std::function<bool(const QVector<DeviceInfo> &devices)>;
    void setDeviceCallGuard(DeviceCallGuard guard) { m_deviceCallGuard = std::move(guard); }

signals:
    void signalModifyResult(QVector<DeviceInfo> devices);
    void signalActiveResult(QVector<DeviceInfo> devices);
    void signalCoverMainPage();
    void signalDisCoverMainPage();

public slots:
    void onCurrentSelectionChange(ModifyPage page, QVector<DeviceInfo> devices);
    void onModifyNetParas();
    void onForgetPassword();
    void onDhcpStateChanged(int state);
    void onBatchDhcpStateChanged(int state);
    // The activation view.
    void onActiveDevices();
    void onNewPasswordTextChanged(const QString &text);
    void onTuvConnectCheckedStateChanged(int state);
    void onWifiCheckBoxStateChanged(int state);
    void setWifiSSID();
    void checkWifiSSID();
    void transferToSetSsidWidget();
    void backToActiveWidget();
    // "Import plan..." on the batch form (DeviceModifyPagePlan.cpp): reads and checks a plan,
    // previews it, and runs it only when the operator confirms.
    void onImportPlan();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupUi();
    void showEmptyState();
    void showModifyState(bool batch);
    void showSelection();
    // The selected devices' records changed: the panel shows them anew unless the operator has
    // typed or chosen something since it was shown (the administrator password always stays).
    void followRecords();
    // What the operator can change on the shown form or view, as a digest.
    QByteArray inputDigest() const;
    bool mayReach(const QVector<DeviceInfo> &devices) const;
    void setBusy(bool busy);
    void updateButtons();
    // Enabled while the page is idle with a selection whose devices all offer the capability;
    // otherwise greyed, naming the protocols that lack it in `reason` (%1).
    void enableFor(QPushButton *button, DeviceCapability capability, const QString &reason);
    QPoint popupPoint() const;
    void warn(int kind, const QString &text, QWidget *field = nullptr, QLabel *hint = nullptr);
    // Hands the flow's selection on and keeps it as the page's own if the operator has not
    // ticked something else meanwhile.
    void publishResult(const QVector<DeviceInfo> &selection);
    // Runs one job per device with the progress dialog up (Cancel stops the devices not started)
    // and gives every job's result in the order given; false when the application is quitting
    // meanwhile, and then there is nothing to report.
    bool runWithProgress(const QString &title, QVector<BatchRunner::Entry> jobs, QVector<DeviceJobResult> &results);

    void modifySingle(bool withCloud, int cloudRequest);
    // One device of another protocol than VORN, through its driver.
    void modifySingleThroughDriver();
    // Asks whether to restart the devices at `indexes`, whose change waits for it, restarts them
    // if so with the login for each (`password` with the remembered or default user), and writes
    // the outcome into their results.
    void offerReboot(QVector<DeviceInfo> &devices, const QVector<int> &indexes, const QString &password);
    void modifyBatch();
    // `fromForm`: the batch comes from the form (not from an imported plan), whose gateway field a
    // refusal then points at.
    void runBatchModify(BatchModifyPlan &plan, bool staticAddresses, bool fromForm);
    QString cloudMessage(int request, bool succeeded) const;

    // Device upkeep (DeviceModifyPageMaintenance.cpp).
    void setupMaintenanceUi();
    void updateMaintenanceButtons();
    // Each maintenance button with the action it runs.
    std::array<std::pair<QPushButton *, MaintenanceAction>, 4> maintenanceButtons() const;
    // Asks the action's own questions, the login when not every device has one remembered, and
    // runs it on the devices that can do it, ending on the result page.
    void runMaintenance(MaintenanceAction action);
    // The login for each device: the remembered ones when every device has one, otherwise one
    // asked for them all; false when the operator cancelled.
    bool maintenanceLogin(const QVector<DeviceInfo> &devices, const QString &title, DeviceMaintenance::LoginOf &loginOf);

    // The activation view (DeviceModifyPageActivation.cpp).
    void setupActivationUi();
    void showActivationView(ModifyPage page);
    void showMixedSelection();
    QVector<VornDeviceInfo> selectedRecords() const;
    void setUpCloudBox(const QVector<VornDeviceInfo> &records);
    void setUpWifiControls(const QVector<VornDeviceInfo> &records);
    void resetActivationFieldStates();
    void updateActivationButtons();
    WifiChoice readWifiChoice() const;
    void warnActivation(int kind, const QString &text, QWidget *field = nullptr, QLabel *hint = nullptr,
                        bool tall = false);
    ActivationRequest activationRequest(const DeviceInfo &device, const VornDeviceInfo &record) const;
    void recordActivation(DeviceInfo &device, bool activated, bool cloudOn);
    void publishActiveResult(const QVector<DeviceInfo> &selection);
    void activateSingle(bool withCloud);
    void activateBatch(ActivationResults::Flow flow);
    // Offers the password-recovery setup to the devices whose activation succeeded; returns every
    // device, with the results the setup wrote for those.
    QVector<DeviceInfo> runSecuritySetup(QVector<DeviceInfo> devices, bool batch);
    void applyWifiNetwork(int action);
    // runWithProgress with the page busy meanwhile.
    bool runActivationJobs(const QString &title, QVector<BatchRunner::Entry> jobs, QVector<DeviceJobResult> &results);

    QStackedWidget *m_stackedWidget = nullptr;
    DeviceDetailsPanel *m_detailsPanel = nullptr;
    DeviceNetParaPage *m_netParaPage = nullptr;
    DeviceActivePage *m_activePage = nullptr;
    aptui::VerticalScrollArea *m_modifyScroll = nullptr;
    QFrame *m_frameModifyPara = nullptr;
    QLabel *m_labelAdminPassword = nullptr;
    aptui::MultiStateLineEdit *m_lineEditAdminPassword = nullptr;
    QLabel *m_labelHintAdimaPassword = nullptr;
    QPushButton *m_btnModify = nullptr;
    QPushButton *m_btnLostPassword = nullptr;
    QFrame *m_frameMaintenance = nullptr;
    QPushButton *m_btnSetTime = nullptr;
    QPushButton *m_btnUserPassword = nullptr;
    QPushButton *m_btnReboot = nullptr;
    QPushButton *m_btnFactoryDefault = nullptr;

    ModifyPage m_page = SingleModify;
    QVector<DeviceInfo> m_devices;
    bool m_busy = false;
    QByteArray m_shownInputs; // inputDigest() as the panel was last shown
    DeviceCallGuard m_deviceCallGuard;

    QFrame *m_frameActive = nullptr;
    QWidget *passwordConfigureWidget = nullptr;
    QLabel *m_labelNewPassword = nullptr;
    aptui::MultiStateLineEdit *m_lineEditNewPassword = nullptr;
    QLabel *m_labelHintNewPassword = nullptr;
    PasswordStrengthMeter *m_passwordMeter = nullptr;
    QLabel *m_labelConfirmPasswoed = nullptr;
    aptui::MultiStateLineEdit *m_lineEditConfirmPassword = nullptr;
    QLabel *m_labelHintConfirmPassword = nullptr;
    QLabel *channelPasswordLabel = nullptr;
    aptui::MultiStateLineEdit *channelPasswordEdit = nullptr;
    QLabel *m_labelHintChannelPassword = nullptr;
    PasswordStrengthMeter *m_channelPasswordMeter = nullptr;
    QStackedWidget *inActivedSetWidget = nullptr;
    QCheckBox *m_checkBoxWifi = nullptr;
    QLabel *m_labelWifiRegion = nullptr;
    KoraGUIToolkit::CComboBox *m_comboBoxWifi = nullptr;
    QCheckBox *m_checkBoxTuvConnect = nullptr;
    QPushButton *m_btnActive = nullptr;
    QPushButton *transferToSetSsidBtn = nullptr;
    aptui::MultiStateLineEdit *ssidLineEdit = nullptr;
    aptui::MultiStateLineEdit *wifiPasswordLineEdit = nullptr;
    QPushButton *backToActiveBtn = nullptr;
    QPushButton *configureWifiSsidBtn = nullptr;
    QPushButton *checkWifiSsidBtn = nullptr;
    // Kept for the next activation: the code accepted through the cloud box, and the channel
    // default password as it was when the activation started.
    QString m_cloudVerifyCode;
    QString m_channelDefaultPassword;
    bool m_channelPasswordShown = false;
};

} // namespace VornTool
