#pragma once

#include "BatchNetParams.h"
#include "DeviceInfo.h"
#include "VornNetParam.h"

#include <QStringList>
#include <QVector>
#include <QWidget>

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace aptui {
class MultiStateLineEdit;
}

namespace VornTool {

struct DeviceEntry;

// The network-parameter form of the selected devices, in a single-device or a batch mode. It
// fills itself from the registry, checks what was typed and reads it back; it sends nothing.
class DeviceNetParaPage : public QWidget
{
    Q_OBJECT

public:
    explicit DeviceNetParaPage(QWidget *parent = nullptr);

    void setSingleMode();
    void setBatchMode();
    bool isBatchMode() const { return m_batchMode; }
    void enableAllFields();
    void clearForm();
    void fillFromDevice(const QString &serialNumber, const QString &mac, bool keepDhcpChoice, int dhcpChoice);
    // One device of a protocol other than VORN, from its driver's entry: IPv4, DHCP and the ports
    // it has; no IPv6, service port or cloud.
    void fillFromEntry(const DeviceEntry &entry);
    void fillForBatch(const QVector<DeviceInfo> &devices);
    void setCloudState(int support, int status, int verifyCodeRequired);
    void setDhcpOn();
    void setBatchAddressEditable(bool editable);
    bool isBatchStatic() const;
    VornNetParam readNetParam() const;
    BatchNetParams readBatchParams() const;
    void resetFieldStates();
    // Shows why a batch was refused for its gateway, marking the gateway field when the operator
    // filled it in (an empty one means each device keeps its own).
    void refuseBatchGateway(const QString &message);

    int cloudSupport() const { return m_cloudSupport; }
    int cloudStatus() const { return m_cloudStatus; }
    int verifyCodeRequired() const { return m_verifyCodeRequired; }
    // The cloud box as a request: 1 enable when checked, 2 disable otherwise.
    int cloudRequest() const;
    QString verificationCode() const { return m_verificationCode; }
    void setStoredCloudStatus(int status) { m_cloudStatus = status; }
    void setVerifyCodeRequired(int required) { m_verifyCodeRequired = required; }

    // Each reports the first failure (message, field marked) and returns false.
    bool validateSingle();
    bool validateBatch();
    bool checkStartIp();
    bool checkIpAddress();
    bool checkSubnetMask();
    bool checkGateway();
    // The gateway lies in the subnet of the typed address and mask (or is none).
    bool checkGatewayInSubnet();
    bool checkDevicePort();
    bool checkHttpPort();
    bool checkServicePort();

public slots:
    // The cloud box: switching the service on asks for the verification code when the device needs one.
    void onTuvConnectCheckedStateChanged(int state);

signals:
    void signalDhcpStateChanged(int state);
    void signalBatchDhcpStateChanged(int state);
    void signalCoverMainPage();
    void signalDisCoverMainPage();
    // "Import plan..." on the batch form.
    void signalImportPlan();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct FieldRow
    {
        QLabel *label;
        aptui::MultiStateLineEdit *edit;
        QLabel *hint;
    };

    void setupUi();
    FieldRow addRow(QGridLayout *grid, int row, const char *labelName, const QString &labelText,
                    const char *editName, const char *hintName);
    void setRowVisible(const FieldRow &row, bool visible);
    // Every field is enabled and disabled through here, with the reason a disabled one shows.
    void setFieldEnabled(const FieldRow &row, bool enabled, const QString &reason = QString());
    void applyBatchAddressEditability();
    static QString selectFirstReason();
    static QString dhcpOnReason();
    static QString withoutDhcpReason(const QStringList &addresses);
    bool fail(const QString &message, aptui::MultiStateLineEdit *field, QLabel *hint, bool tall = false);

    bool checkAddress(const FieldRow &row, const QString &emptyMessage, const QString &invalidMessage,
                      bool (*valid)(const QString &));
    QVector<FieldRow> allRows() const;

    QLabel *m_labelDeviceNetPara = nullptr;
    QLabel *m_labelNetParaPicture = nullptr;
    QPushButton *m_btnImportDevice = nullptr;
    QPushButton *m_btnImportPlan = nullptr;
    QCheckBox *m_checkBoxDHCP = nullptr;
    QCheckBox *m_checkBoxBatchDHCP = nullptr;
    QCheckBox *m_checkBoxConnect = nullptr;
    QWidget *m_widgetStartIp = nullptr;
    QLabel *m_lableStartIpDescription = nullptr;
    QLabel *m_labelSecurity = nullptr;
    FieldRow m_startIp {};
    FieldRow m_serial {};
    FieldRow m_ipAddress {};
    FieldRow m_port {};
    FieldRow m_servicePort {};
    FieldRow m_subnetMask {};
    FieldRow m_gateway {};
    FieldRow m_ipv6Address {};
    FieldRow m_ipv6Gateway {};
    FieldRow m_prefixLength {};
    FieldRow m_httpPort {};

    bool m_batchMode = false;
    // What the selected devices let a static batch change (set when the batch is filled).
    bool m_batchAddressEditable = true;
    bool m_batchGatewayEditable = true;
    bool m_cloudBoxHidden = false;
    int m_cloudSupport = 0;
    int m_cloudStatus = 0;
    int m_verifyCodeRequired = 0;
    QString m_verificationCode;
};

} // namespace VornTool
