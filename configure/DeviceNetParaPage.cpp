/*
 * Shows and checks a device's network settings in one of two modes. Single mode edits one device's
 * IPv4 and IPv6 addresses, ports and DHCP. Batch mode asks for a start address and the mask,
 * gateway and ports the selected devices share. The form is filled from the registry for Vorn
 * devices, from a driver's entry for devices of another protocol, or from a batch selection, and
 * each fill enables or greys each field with a reason the operator can read. validateSingle and
 * validateBatch check the fields in a fixed order and stop at the first fault with a warning;
 * readNetParam and readBatchParams then turn the fields into the structures the caller uses. A
 * click on any field clears its error mark.
 */
#include "DeviceNetParaPage.h"

#include "AddressChecks.h"
#include "BuiltInDrivers.h"
#include "ConfiguredCloudBrand.h"
#include "DeviceDriver.h"
#include "DeviceDrivers.h"
#include "RecordText.h"
#include "TuvConnectWidget.h"
#include "VornDeviceInfo.h"
#include "VornDeviceInfoManager.h"
#include "VornKey.h"
#include "WarningDialog.h"

#include <DisabledReason.h>
#include <Interaction.h>
#include <KoraGUIToolkit/CIntValidator.h>
#include <MultiStateLineEdit.h>

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cstring>

namespace VornTool {

namespace {

// Bits tested against a device's capabilityFlags.
constexpr quint8 CapabilityIpv6Modifiable = 0x02;
constexpr quint8 CapabilityDhcp = 0x04;
// Every Vorn device in a batch whose class falls inside this range keeps its own address and mask:
// the start address and mask are offered only if some device of the batch falls outside it.
constexpr quint32 RecorderClassFirst = 0x9D00;
constexpr quint32 RecorderClassLast = 0x9FFF;
// A reported service port below this value counts as none, and the row is hidden.
constexpr int ServicePortMinimum = 2000;
// The devices a reason names by address; more are counted.
constexpr int NamedDevicesMost = 3;

QString latin1(const QByteArray &text)
{
    return QString::fromLatin1(text);
}

QFrame *grayLine(const char *name, QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

} // namespace

DeviceNetParaPage::DeviceNetParaPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DeviceNetParaPage"));
    setupUi();

    // Every row's edit is watched so that a click on it clears its error mark (see eventFilter).
    for (const FieldRow &row : allRows())
        row.edit->installEventFilter(this);

    connect(m_checkBoxDHCP, &QCheckBox::stateChanged, this, &DeviceNetParaPage::signalDhcpStateChanged);
    connect(m_checkBoxBatchDHCP, &QCheckBox::stateChanged, this, &DeviceNetParaPage::signalBatchDhcpStateChanged);
    connect(m_checkBoxConnect, &QCheckBox::stateChanged, this, &DeviceNetParaPage::onTuvConnectCheckedStateChanged);

    switch (currentCloudBrand()) {
    case CloudBrand::Orvane:
        m_checkBoxConnect->setText(tr("Enable Orvane service"));
        break;
    case CloudBrand::Quellnet:
        m_checkBoxConnect->setText(tr("Enable Quellnet service"));
        break;
    case CloudBrand::TuvConnect:
        m_checkBoxConnect->setText(tr("Enable Tuv-Connect service"));
        break;
    }
    // Read once here; the mode switches and setCloudState use the stored value.
    m_cloudBoxHidden = cloudBoxHidden();
    m_checkBoxConnect->setVisible(!m_cloudBoxHidden);
    setSingleMode();
}

// Adds the label, the edit and the hint in columns 0, 1 and 2 of one grid row.
DeviceNetParaPage::FieldRow DeviceNetParaPage::addRow(QGridLayout *grid, int row, const char *labelName,
                                                      const QString &labelText, const char *editName,
                                                      const char *hintName)
{
    FieldRow field;
    field.label = new QLabel(labelText, this);
    field.label->setObjectName(QString::fromLatin1(labelName));
    field.edit = new aptui::MultiStateLineEdit(this);
    field.edit->setObjectName(QString::fromLatin1(editName));
    field.hint = new QLabel(this);
    field.hint->setObjectName(QString::fromLatin1(hintName));
    field.hint->setFixedSize(16, 20);
    field.hint->setAlignment(Qt::AlignCenter);
    grid->addWidget(field.label, row, 0);
    grid->addWidget(field.edit, row, 1);
    grid->addWidget(field.hint, row, 2);
    return field;
}

void DeviceNetParaPage::setupUi()
{
    m_labelNetParaPicture = new QLabel(this);
    m_labelNetParaPicture->setObjectName(QStringLiteral("m_labelNetParaPicture"));
    m_labelNetParaPicture->setFixedSize(4, 18);
    m_labelDeviceNetPara = new QLabel(this);
    m_labelDeviceNetPara->setObjectName(QStringLiteral("m_labelDeviceNetPara"));
    m_btnImportDevice = new QPushButton(tr("Inport DevciePara"), this);
    m_btnImportDevice->setObjectName(QStringLiteral("m_btnImportDevice"));
    m_btnImportDevice->hide();
    m_btnImportPlan = new QPushButton(tr("Import plan..."), this);
    m_btnImportPlan->setObjectName(QStringLiteral("m_btnImportPlan"));
    m_btnImportPlan->setToolTip(tr("Give each device its own address from a CSV plan"));
    m_btnImportPlan->hide();
    connect(m_btnImportPlan, &QPushButton::clicked, this, &DeviceNetParaPage::signalImportPlan);

    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    titleRow->addWidget(m_labelNetParaPicture);
    titleRow->addWidget(m_labelDeviceNetPara, 1);
    titleRow->addWidget(m_btnImportDevice);
    titleRow->addWidget(m_btnImportPlan);

    // The batch-only start address, with its own description under it.
    m_widgetStartIp = new QWidget(this);
    m_widgetStartIp->setObjectName(QStringLiteral("m_widgetStartIp"));
    auto *startGrid = new QGridLayout(m_widgetStartIp);
    startGrid->setContentsMargins(0, 0, 0, 0);
    startGrid->setHorizontalSpacing(6);
    startGrid->setVerticalSpacing(4);
    // The label column has the same minimum width as the main grid, so the start address lines up
    // with the fields below it.
    startGrid->setColumnMinimumWidth(0, 118);
    {
        m_startIp.label = new QLabel(tr("StartIp:"), m_widgetStartIp);
        m_startIp.label->setObjectName(QStringLiteral("m_labelStartIp"));
        m_startIp.edit = new aptui::MultiStateLineEdit(m_widgetStartIp);
        m_startIp.edit->setObjectName(QStringLiteral("m_lineEditStartIp"));
        m_startIp.hint = new QLabel(m_widgetStartIp);
        m_startIp.hint->setObjectName(QStringLiteral("m_labelHintStartIp"));
        m_startIp.hint->setFixedSize(16, 20);
        m_startIp.hint->setAlignment(Qt::AlignCenter);
        m_lableStartIpDescription = new QLabel(tr("Please set the start Ip address,then add one"), m_widgetStartIp);
        m_lableStartIpDescription->setObjectName(QStringLiteral("m_lableStartIpDescription"));
        m_lableStartIpDescription->setWordWrap(true);
        startGrid->addWidget(m_startIp.label, 0, 0);
        startGrid->addWidget(m_startIp.edit, 0, 1);
        startGrid->addWidget(m_startIp.hint, 0, 2);
        startGrid->addWidget(m_lableStartIpDescription, 1, 1, 1, 2);
    }

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);
    grid->setColumnMinimumWidth(0, 118);
    grid->setColumnStretch(1, 1);
    int row = 0;
    m_serial = addRow(grid, row, "m_labelSerialNumber", tr("Device Serial:"), "m_lineEditSerialNumber",
                      "m_labelHintDeviceSerial");
    // Serial numbers run to 29 characters and more. The field is only read, never marked: it takes
    // the mark's column too, so that the whole number shows.
    grid->removeWidget(m_serial.hint);
    m_serial.hint->setFixedSize(0, 0);
    // The row advances only here, because the serial number's addRow call reused row 0.
    grid->addWidget(m_serial.edit, row++, 1, 1, 2);
    m_ipAddress = addRow(grid, row++, "m_labelIpAddress", tr("IP Address:"), "m_lineEditIpAddress",
                         "m_labelHintIpAddress");
    m_port = addRow(grid, row++, "m_labelPort", tr("Port:"), "m_lineEditPort", "m_labelHintPort");
    m_servicePort = addRow(grid, row++, "m_labelServicePort", tr("Service Port:"), "m_lineEditServicePort",
                           "m_labelHintServicePort");
    m_subnetMask = addRow(grid, row++, "m_labelSubnetMask", tr("Subnet Mask:"), "m_lineEditSubnetMask",
                          "m_labelHintSubnetMask");
    m_gateway = addRow(grid, row++, "m_labelGateway", tr("Gateway:"), "m_lineEditGateway", "m_labelHintGateway");
    m_ipv6Address = addRow(grid, row++, "m_labelIPV6Address", tr("IPv6 Address:"), "m_lineEditIPV6Address",
                           "m_labelHintIPv6Address");
    m_ipv6Gateway = addRow(grid, row++, "m_labelIPV6Gateway", tr("IPv6 Gateway:"), "m_lineEditIPV6Gateway",
                           "m_labelHintIPv6Gateway");
    m_prefixLength = addRow(grid, row++, "m_labelIPV6SubnetMaskLen", tr("IPv6 Prefix Length:"),
                            "m_lineEditIPV6SubnetMaskLen", "m_labelHintPrefixLength");
    m_httpPort = addRow(grid, row++, "m_labelHttpPort", tr("Http Port:"), "m_lineEditHttpPort",
                        "m_labelHintHttpPort");
    m_serial.edit->setReadOnly(true);

    // Fifteen characters is the longest dotted IPv4 address, 255.255.255.255.
    for (aptui::MultiStateLineEdit *edit : {m_startIp.edit, m_ipAddress.edit, m_subnetMask.edit, m_gateway.edit})
        edit->setMaxLength(15);
    m_ipv6Address.edit->setMaxLength(64);
    m_ipv6Gateway.edit->setMaxLength(64);
    // The validators cap what can be typed; the range rules themselves are checked again when the
    // form is validated.
    m_port.edit->setValidator(new KoraGUIToolkit::CIntValidator(0, 65535, m_port.edit));
    m_httpPort.edit->setValidator(new KoraGUIToolkit::CIntValidator(0, 65535, m_httpPort.edit));
    m_prefixLength.edit->setValidator(new KoraGUIToolkit::CIntValidator(0, 127, m_prefixLength.edit));

    m_checkBoxDHCP = new QCheckBox(tr("Enable DHCP"), this);
    m_checkBoxDHCP->setObjectName(QStringLiteral("m_checkBoxDHCP"));
    // There is one DHCP box for each mode; the mode switches show one and hide the other.
    m_checkBoxBatchDHCP = new QCheckBox(tr("Enable DHCP"), this);
    m_checkBoxBatchDHCP->setObjectName(QStringLiteral("m_checkBoxBatchDHCP"));
    m_checkBoxConnect = new QCheckBox(this);
    m_checkBoxConnect->setObjectName(QStringLiteral("m_checkBoxConnect"));
    m_checkBoxConnect->setTristate(false);

    m_labelSecurity = new QLabel(tr("Security Verification"), this);
    m_labelSecurity->setObjectName(QStringLiteral("m_labelSecurity"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addLayout(titleRow);
    layout->addWidget(grayLine("m_labelGrayLine", this));
    layout->addWidget(m_checkBoxDHCP);
    layout->addWidget(m_checkBoxBatchDHCP);
    layout->addWidget(m_widgetStartIp);
    layout->addLayout(grid);
    layout->addWidget(m_checkBoxConnect);
    layout->addSpacing(6);
    layout->addWidget(grayLine("m_labelGrayLine1", this));
    layout->addWidget(m_labelSecurity);
}

QVector<DeviceNetParaPage::FieldRow> DeviceNetParaPage::allRows() const
{
    // The start address is included, so it also gets click handling and mark resets;
    // enableAllFields and clearForm use their own lists without it.
    return {m_startIp, m_serial, m_ipAddress, m_port, m_servicePort, m_subnetMask,
            m_gateway, m_ipv6Address, m_ipv6Gateway, m_prefixLength, m_httpPort};
}

void DeviceNetParaPage::setRowVisible(const FieldRow &row, bool visible)
{
    row.label->setVisible(visible);
    row.edit->setVisible(visible);
    row.hint->setVisible(visible);
}

void DeviceNetParaPage::setSingleMode()
{
    m_batchMode = false;
    m_labelDeviceNetPara->setText(tr("Modify Network parameters"));
    m_widgetStartIp->hide();
    m_btnImportPlan->hide();
    // Single mode shows again the serial number and IP address rows that batch mode hides.
    setRowVisible(m_serial, true);
    setRowVisible(m_ipAddress, true);
    m_checkBoxDHCP->show();
    m_checkBoxBatchDHCP->hide();
    m_checkBoxConnect->setVisible(!m_cloudBoxHidden);
    // Error marks left from the other mode are cleared.
    resetFieldStates();
}

void DeviceNetParaPage::setBatchMode()
{
    m_batchMode = true;
    m_labelDeviceNetPara->setText(tr("Batch Modify Network parameters"));
    m_widgetStartIp->show();
    m_btnImportPlan->show();
    setRowVisible(m_serial, false);
    setRowVisible(m_ipAddress, false);
    m_checkBoxDHCP->hide();
    {
        // The signal is blocked so that switching modes does not emit signalBatchDhcpStateChanged.
        const QSignalBlocker blocker(m_checkBoxBatchDHCP);
        m_checkBoxBatchDHCP->setChecked(false);
    }
    m_checkBoxBatchDHCP->show();
    {
        const QSignalBlocker blocker(m_checkBoxConnect);
        m_checkBoxConnect->setVisible(!m_cloudBoxHidden);
        aptui::setEnabledWithReason(m_checkBoxConnect, false,
                                    tr("The cloud service is switched one device at a time: select a single "
                                       "device to change it."));
        // The partial state shows that no choice has been made. cloudRequest reads anything other
        // than Checked as 2.
        m_checkBoxConnect->setTristate(true);
        m_checkBoxConnect->setCheckState(Qt::PartiallyChecked);
    }
    resetFieldStates();
}

void DeviceNetParaPage::setFieldEnabled(const FieldRow &row, bool enabled, const QString &reason)
{
    aptui::setEnabledWithReason(row.edit, enabled, reason);
}

QString DeviceNetParaPage::selectFirstReason()
{
    return tr("Tick a device in the list first.");
}

QString DeviceNetParaPage::dhcpOnReason()
{
    return tr("DHCP is on: the address comes from the DHCP server. Untick \"Enable DHCP\" to set it by hand.");
}

void DeviceNetParaPage::enableAllFields()
{
    // The start address and the cloud box are not touched here.
    for (const FieldRow &row : {m_serial, m_ipAddress, m_port, m_servicePort, m_subnetMask, m_gateway, m_httpPort,
                                m_ipv6Address, m_ipv6Gateway, m_prefixLength})
        setFieldEnabled(row, true);
    aptui::setEnabledWithReason(m_checkBoxDHCP, true, QString());
}

void DeviceNetParaPage::clearForm()
{
    // The serial number of the device shown before goes with it.
    m_serial.edit->setToolTip(QString());
    // Every field is emptied and greyed, with a reason, until a device is ticked.
    for (const FieldRow &row : {m_serial, m_ipAddress, m_port, m_servicePort, m_subnetMask, m_gateway, m_httpPort,
                                m_ipv6Address, m_ipv6Gateway, m_prefixLength}) {
        row.edit->clear();
        setFieldEnabled(row, false, selectFirstReason());
    }
    m_serial.edit->setReadOnly(true);
    {
        const QSignalBlocker blocker(m_checkBoxDHCP);
        m_checkBoxDHCP->setChecked(false);
    }
    aptui::setEnabledWithReason(m_checkBoxDHCP, false, selectFirstReason());
    {
        const QSignalBlocker blocker(m_checkBoxConnect);
        // Tristate is turned off so that a batch's partial state does not carry over.
        m_checkBoxConnect->setTristate(false);
        m_checkBoxConnect->setChecked(false);
    }
    aptui::setEnabledWithReason(m_checkBoxConnect, false, selectFirstReason());
    resetFieldStates();
}

void DeviceNetParaPage::fillFromDevice(const QString &serialNumber, const QString &mac, bool keepDhcpChoice,
                                       int dhcpChoice)
{
    // With neither a serial number nor a MAC there is nothing to look up, so the form is cleared.
    if (serialNumber.isEmpty() && mac.isEmpty()) {
        clearForm();
        return;
    }
    VornNetParam param;
    // The structures are zeroed so that a lookup that finds nothing leaves empty texts and zero
    // numbers.
    std::memset(&param, 0, sizeof param);
    VornDeviceInfo info;
    std::memset(&info, 0, sizeof info);
    VornDeviceInfoManager *registry = VornDeviceInfoManager::Instance();
    // The registry is locked only for the two reads.
    registry->lock();
    registry->getNetParam(serialNumber, mac, param);
    registry->getDeviceInfo(serialNumber, mac, info);
    registry->unlock();

    m_serial.edit->setText(serialNumber);
    m_serial.edit->setToolTip(serialNumber);
    m_serial.edit->setReadOnly(true);
    m_serial.edit->setCursorPosition(0);
    m_ipAddress.edit->setText(latin1(fieldText(param.ipv4Address)));
    m_subnetMask.edit->setText(latin1(fieldText(param.ipv4SubnetMask)));
    m_gateway.edit->setText(latin1(fieldText(param.ipv4Gateway)));
    m_port.edit->setText(QString::number(param.port));
    for (const FieldRow &row : {m_ipAddress, m_subnetMask, m_gateway, m_port})
        setFieldEnabled(row, true);

    const QString httpPort = QString::number(param.httpPort);
    m_httpPort.edit->setText(httpPort);
    // A device that reports 0 shows "0" in a greyed field.
    setFieldEnabled(m_httpPort, httpPort != QLatin1String("0"),
                    tr("This device does not tell its HTTP port, so it cannot be changed here."));

    // Only devices with extNetInfo 1 show IPv6 settings. An empty address or gateway is shown as
    // "::".
    if (info.extNetInfo == 1) {
        const QString ipv6Address = latin1(fieldText(param.ipv6Address));
        const QString ipv6Gateway = latin1(fieldText(param.ipv6Gateway));
        m_ipv6Address.edit->setText(ipv6Address.isEmpty() ? QStringLiteral("::") : ipv6Address);
        m_ipv6Gateway.edit->setText(ipv6Gateway.isEmpty() ? QStringLiteral("::") : ipv6Gateway);
        m_prefixLength.edit->setText(QString::number(param.ipv6PrefixLength));
        const bool modifiable = info.capabilityFlags & CapabilityIpv6Modifiable;
        for (const FieldRow &row : {m_ipv6Address, m_ipv6Gateway, m_prefixLength})
            setFieldEnabled(row, modifiable, tr("This device does not let its IPv6 settings be changed."));
    } else {
        for (const FieldRow &row : {m_ipv6Address, m_ipv6Gateway, m_prefixLength}) {
            row.edit->clear();
            setFieldEnabled(row, false, tr("This device has no IPv6 settings."));
        }
    }

    if (info.capabilityFlags & CapabilityDhcp) {
        aptui::setEnabledWithReason(m_checkBoxDHCP, true, QString());
        // With keepDhcpChoice, a dhcpChoice of 0 means DHCP is on and any other value means off;
        // otherwise the device's own dhcpEnabled decides.
        const bool dhcpOn = keepDhcpChoice ? dhcpChoice == 0 : info.dhcpEnabled == 1;
        if (dhcpOn) {
            setDhcpOn();
            // Focus goes to the port, because setDhcpOn has just greyed the address fields.
            m_port.edit->setFocus();
        } else {
            const QSignalBlocker blocker(m_checkBoxDHCP);
            m_checkBoxDHCP->setChecked(false);
            m_ipAddress.edit->setFocus();
        }
    } else {
        {
            const QSignalBlocker blocker(m_checkBoxDHCP);
            m_checkBoxDHCP->setChecked(false);
        }
        aptui::setEnabledWithReason(m_checkBoxDHCP, false,
                                    tr("This device does not support DHCP: give it its address by hand."));
        m_ipAddress.edit->setFocus();
    }

    // For example, a reported 1999 hides the service port row, and 8000 shows it with that value.
    const bool hasServicePort = info.sdkServicePort >= ServicePortMinimum;
    setRowVisible(m_servicePort, hasServicePort);
    if (hasServicePort)
        m_servicePort.edit->setText(QString::number(info.sdkServicePort));
    else
        m_servicePort.edit->clear();
}

void DeviceNetParaPage::fillFromEntry(const DeviceEntry &entry)
{
    const NetworkSettings &now = entry.network;
    const QString serial = entry.text(DeviceField::SerialNumber);
    m_serial.edit->setText(serial);
    m_serial.edit->setToolTip(serial);
    m_serial.edit->setReadOnly(true);
    m_serial.edit->setCursorPosition(0);
    m_ipAddress.edit->setText(now.ipv4Address);
    m_subnetMask.edit->setText(now.ipv4Mask);
    m_gateway.edit->setText(now.ipv4Gateway);
    for (const FieldRow &row : {m_ipAddress, m_subnetMask, m_gateway})
        setFieldEnabled(row, true);
    // A port of 0 shows as an empty, greyed field, and the reason names the protocol.
    m_port.edit->setText(now.port ? QString::number(now.port) : QString());
    setFieldEnabled(m_port, now.port != 0,
                    tr("%1 devices have no device port: change the HTTP port instead.").arg(entry.protocol));
    m_httpPort.edit->setText(now.httpPort ? QString::number(now.httpPort) : QString());
    setFieldEnabled(m_httpPort, now.httpPort != 0,
                    tr("This device does not tell its HTTP port, so it cannot be changed here."));
    // IPv6 is always greyed for devices of another protocol.
    for (const FieldRow &row : {m_ipv6Address, m_ipv6Gateway, m_prefixLength}) {
        row.edit->clear();
        setFieldEnabled(row, false, tr("This tool changes only the IPv4 settings of %1 devices.").arg(entry.protocol));
    }
    // DHCP is always offered for these devices; only Vorn devices are checked for the capability.
    aptui::setEnabledWithReason(m_checkBoxDHCP, true, QString());
    if (now.dhcp) {
        setDhcpOn();
    } else {
        const QSignalBlocker blocker(m_checkBoxDHCP);
        m_checkBoxDHCP->setChecked(false);
    }
    m_ipAddress.edit->setFocus();
    setRowVisible(m_servicePort, false);
    m_servicePort.edit->clear();
}

void DeviceNetParaPage::fillForBatch(const QVector<DeviceInfo> &devices)
{
    bool addressEditable = false;
    bool portEditable = true;
    bool gatewayEditable = false;
    bool httpPortEditable = true;
    QStringList withoutDhcp;
    VornDeviceInfoManager *registry = VornDeviceInfoManager::Instance();
    registry->lock();
    quint32 firstPort = 0;
    QStringList withoutPort; // protocols whose devices have no device port
    for (int i = 0; i < devices.size(); ++i) {
        DeviceEntry entry;
        DeviceDriver *driver = builtInDrivers().driverFor(devices.at(i).protocol);
        // Devices of another protocol whose driver gives their details are judged by their entry.
        // Vorn devices, and any whose driver is missing or finds nothing, are read from the
        // registry.
        if (devices.at(i).protocol != vornProtocol() && driver && driver->details(devices.at(i).entryKey(), entry)) {
            // Another protocol's devices say what they have in their entries.
            addressEditable = gatewayEditable = true;
            // Each protocol is named once in the reason.
            if (entry.network.port == 0 && !withoutPort.contains(entry.protocol))
                withoutPort.append(entry.protocol);
            if (entry.network.httpPort == 0)
                httpPortEditable = false;
            continue;
        }
        VornDeviceInfo info;
        std::memset(&info, 0, sizeof info);
        registry->getDeviceInfo(devices.at(i).serialNumber, devices.at(i).mac, info);
        // The first device's port, when it comes from the registry, is the one the others must
        // match. For example, ports 8000, 8000 and 8001 grey the port field.
        if (i == 0)
            firstPort = info.port;
        if (info.deviceClass < RecorderClassFirst || info.deviceClass > RecorderClassLast)
            addressEditable = true;
        if (info.port != firstPort)
            portEditable = false;
        if (info.extNetInfo == 1)
            gatewayEditable = true;
        if (info.httpPort == 0)
            httpPortEditable = false;
        // The IPv4 addresses of devices without DHCP are collected to name them in the reason.
        if (!(info.capabilityFlags & CapabilityDhcp))
            withoutDhcp.append(latin1(fieldText(info.ipv4Address)));
    }
    registry->unlock();

    // A batch starts with empty values, so no value left from an earlier device is applied to all
    // of them.
    for (const FieldRow &row : {m_startIp, m_port, m_subnetMask, m_gateway, m_ipv6Address, m_ipv6Gateway,
                                m_prefixLength, m_httpPort})
        row.edit->clear();
    m_batchAddressEditable = addressEditable;
    m_batchGatewayEditable = gatewayEditable;
    applyBatchAddressEditability();
    // The missing-port reason takes precedence over the differing-ports reason.
    if (!withoutPort.isEmpty())
        setFieldEnabled(m_port, false,
                        tr("%1 devices have no device port, so each device keeps its own.")
                            .arg(withoutPort.join(QStringLiteral(", "))));
    else
        setFieldEnabled(m_port, portEditable,
                        tr("The selected devices use different ports, so each keeps its own. Select devices that "
                           "share a port, or one device, to change it."));
    setFieldEnabled(m_httpPort, httpPortEditable,
                    tr("A selected device does not tell its HTTP port, so each device keeps its own."));
    for (const FieldRow &row : {m_ipv6Address, m_ipv6Gateway, m_prefixLength})
        setFieldEnabled(row, false, tr("IPv6 settings are changed one device at a time."));
    {
        const QSignalBlocker blocker(m_checkBoxBatchDHCP);
        m_checkBoxBatchDHCP->setChecked(false);
    }
    // Asking a device without DHCP for it fails on that device only; the batch is not offered it.
    aptui::setEnabledWithReason(m_checkBoxBatchDHCP, withoutDhcp.isEmpty(), withoutDhcpReason(withoutDhcp));
    m_startIp.edit->setFocus();
    // The service port is never offered in a batch, and readBatchParams does not read it.
    setRowVisible(m_servicePort, false);
}

void DeviceNetParaPage::setCloudState(int support, int status, int verifyCodeRequired)
{
    m_cloudSupport = support;
    m_cloudStatus = status;
    m_verifyCodeRequired = verifyCodeRequired;
    // A code entered for an earlier device is dropped.
    m_verificationCode.clear();
    // The state is still recorded when the box is hidden.
    if (m_cloudBoxHidden) {
        m_checkBoxConnect->hide();
        return;
    }
    const QSignalBlocker blocker(m_checkBoxConnect);
    m_checkBoxConnect->setTristate(false);
    aptui::setEnabledWithReason(m_checkBoxConnect, support == 1,
                                tr("This device does not support the cloud service."));
    // The box is ticked only when the service is supported and its status is 1.
    m_checkBoxConnect->setChecked(support == 1 && status == 1);
}

void DeviceNetParaPage::onTuvConnectCheckedStateChanged(int state)
{
    // Unticking needs no code.
    if (state == Qt::Unchecked)
        return;
    // The signal is blocked so that the state changes below do not call this slot again.
    const QSignalBlocker blocker(m_checkBoxConnect);
    // A click on the box in its partial state moves it to Checked here.
    if (state == Qt::PartiallyChecked)
        m_checkBoxConnect->setCheckState(Qt::Checked);
    // A device whose service is on, or that needs no code, is switched without asking.
    if (m_cloudStatus == 1 || m_cloudSupport != 1 || m_verifyCodeRequired != 1)
        return;
    // The main page stays covered while the modal code dialog is open.
    emit signalCoverMainPage();
    TuvConnectWidget dialog(this);
    if (aptui::Interaction::exec(&dialog) == QDialog::Accepted) {
        m_verificationCode = dialog.verifyCode();
    } else {
        m_verificationCode.clear();
        // Cancelling the code dialog unticks the box again.
        m_checkBoxConnect->setCheckState(Qt::Unchecked);
    }
    emit signalDisCoverMainPage();
}

int DeviceNetParaPage::cloudRequest() const
{
    // Returns 1 when the box is ticked and 2 otherwise, which includes the partial state.
    return m_checkBoxConnect->checkState() == Qt::Checked ? 1 : 2;
}

void DeviceNetParaPage::setDhcpOn()
{
    {
        const QSignalBlocker blocker(m_checkBoxDHCP);
        m_checkBoxDHCP->setChecked(true);
    }
    // Only the address fields are greyed; the ports stay editable.
    for (const FieldRow &row : {m_ipAddress, m_subnetMask, m_gateway, m_ipv6Address, m_ipv6Gateway, m_prefixLength})
        setFieldEnabled(row, false, dhcpOnReason());
}

void DeviceNetParaPage::setBatchAddressEditable(bool editable)
{
    // Turning DHCP off restores what the current selection allows, from the flags fillForBatch
    // stored.
    if (editable) {
        applyBatchAddressEditability();
        return;
    }
    // The fields are emptied so that no stale address is read while DHCP is on.
    for (const FieldRow &row : {m_startIp, m_subnetMask, m_gateway}) {
        row.edit->clear();
        setFieldEnabled(row, false,
                        tr("DHCP is on: each device gets its address from the DHCP server. Untick \"Enable DHCP\" "
                           "to give them addresses."));
    }
}

// What the selected devices let a static batch change: a batch of recorders keeps each one's
// address and mask, and a gateway only devices with extended network information take.
void DeviceNetParaPage::applyBatchAddressEditability()
{
    const QString recorders = tr("In a batch of recorders each keeps its own address and mask. Select one recorder "
                                 "to change them.");
    setFieldEnabled(m_startIp, m_batchAddressEditable, recorders);
    setFieldEnabled(m_subnetMask, m_batchAddressEditable, recorders);
    setFieldEnabled(m_gateway, m_batchGatewayEditable,
                    tr("None of the selected devices takes a gateway in a batch, so each keeps its own. Select one "
                       "device to change it."));
}

QString DeviceNetParaPage::withoutDhcpReason(const QStringList &addresses)
{
    if (addresses.isEmpty())
        return QString();
    // For example, five addresses give "a, b, c, ...": three are named and the rest shortened.
    QStringList named = addresses.mid(0, NamedDevicesMost);
    if (addresses.size() > NamedDevicesMost)
        named.append(QStringLiteral("..."));
    return tr("Not every selected device supports DHCP (without it: %1). Select only devices that support it to "
              "switch DHCP on.")
        .arg(named.join(QStringLiteral(", ")));
}

bool DeviceNetParaPage::isBatchStatic() const
{
    // An unticked batch DHCP box means static addresses.
    return !m_checkBoxBatchDHCP->isChecked();
}

VornNetParam DeviceNetParaPage::readNetParam() const
{
    VornNetParam param;
    // Zero-filled so that every byte past the copied text is NUL.
    std::memset(&param, 0, sizeof param);
    // Latin-1, because the device fields are byte arrays.
    copyTextField(param.ipv4Address, m_ipAddress.edit->text().trimmed().toLatin1());
    copyTextField(param.ipv4SubnetMask, m_subnetMask.edit->text().trimmed().toLatin1());
    copyTextField(param.ipv4Gateway, m_gateway.edit->text().trimmed().toLatin1());
    param.port = quint16(decimalValue(m_port.edit->text()));
    // A hidden service port is written as 0.
    param.sdkServicePort = m_servicePort.edit->isVisibleTo(this) ? qint32(decimalValue(m_servicePort.edit->text())) : 0;
    param.dhcpEnabled = m_checkBoxDHCP->isChecked() ? 1 : 0;
    const quint16 httpPort = quint16(decimalValue(m_httpPort.edit->text()));
    // An empty HTTP port, or one of 0, is sent as 80.
    param.httpPort = httpPort == 0 ? 80 : httpPort;
    // One byte short of the field, so the text always ends in NUL.
    copyTextField(param.ipv6Address, sizeof param.ipv6Address - 1, m_ipv6Address.edit->text().trimmed().toLatin1());
    copyTextField(param.ipv6Gateway, sizeof param.ipv6Gateway - 1, m_ipv6Gateway.edit->text().trimmed().toLatin1());
    // The validator allows only 0 to 127, so the value fits the byte.
    param.ipv6PrefixLength = quint8(decimalValue(m_prefixLength.edit->text()));
    return param;
}

BatchNetParams DeviceNetParaPage::readBatchParams() const
{
    BatchNetParams params;
    params.staticAddresses = isBatchStatic();
    params.startAddress = m_startIp.edit->text().trimmed();
    params.subnetMask = m_subnetMask.edit->text().trimmed();
    params.gateway = m_gateway.edit->text().trimmed();
    // Fields are read whether greyed or not; fillForBatch emptied every field at the start of the
    // batch.
    params.port = quint16(decimalValue(m_port.edit->text()));
    params.httpPort = quint16(decimalValue(m_httpPort.edit->text()));
    return params;
}

void DeviceNetParaPage::resetFieldStates()
{
    for (const FieldRow &row : allRows()) {
        row.hint->clear();
        row.edit->setLineEditState(aptui::MultiStateLineEdit::NORMAL);
    }
}

bool DeviceNetParaPage::fail(const QString &message, aptui::MultiStateLineEdit *field, QLabel *hint, bool tall)
{
    // The warning is centred over the page. The method always returns false, so each check can
    // return its result directly.
    const QPoint at = WarningDialog::centredOver(this);
    if (tall)
        WarningDialog::showWarningTall(at, WarningDialog::Error, message, this, field, hint);
    else
        WarningDialog::showWarning(at, WarningDialog::Error, message, this, field, hint);
    return false;
}

bool DeviceNetParaPage::checkAddress(const FieldRow &row, const QString &emptyMessage, const QString &invalidMessage,
                                     bool (*valid)(const QString &))
{
    const QString text = row.edit->text().trimmed();
    // An empty field and a malformed one get different messages.
    if (text.isEmpty())
        return fail(emptyMessage, row.edit, row.hint);
    if (!valid(text))
        return fail(invalidMessage, row.edit, row.hint);
    return true;
}

bool DeviceNetParaPage::checkStartIp()
{
    return checkAddress(m_startIp, tr("Please input IP Address."), tr("IP Address not correct."), isValidIpv4Address);
}

bool DeviceNetParaPage::checkIpAddress()
{
    return checkAddress(m_ipAddress, tr("Please input IP Address."), tr("IP Address not correct."),
                        isValidIpv4Address);
}

bool DeviceNetParaPage::checkSubnetMask()
{
    return checkAddress(m_subnetMask, tr("Subnet mask can not be empty."), tr("Subnet Mask not correct."),
                        isValidSubnetMask);
}

bool DeviceNetParaPage::checkGateway()
{
    return checkAddress(m_gateway, tr("Gateway can not be empty"), tr("Gateway not correct."), isValidGateway);
}

bool DeviceNetParaPage::checkGatewayInSubnet()
{
    const QString gateway = m_gateway.edit->text().trimmed();
    const QString address = m_ipAddress.edit->text().trimmed();
    const QString mask = m_subnetMask.edit->text().trimmed();
    if (isGatewayInSubnet(gateway, address, mask))
        return true;
    // The message names all three values, so the taller warning is used.
    return fail(tr("Gateway %1 is outside the subnet of %2 with mask %3. Enter a gateway in that subnet, or "
                   "0.0.0.0 for none.")
                    .arg(gateway, address, mask),
                m_gateway.edit, m_gateway.hint, true);
}

void DeviceNetParaPage::refuseBatchGateway(const QString &message)
{
    // The gateway field is marked only when it is enabled and the operator typed into it;
    // otherwise the warning marks no field.
    const bool typed = m_gateway.edit->isEnabled() && !m_gateway.edit->text().trimmed().isEmpty();
    fail(message, typed ? m_gateway.edit : nullptr, typed ? m_gateway.hint : nullptr, true);
}

bool DeviceNetParaPage::checkDevicePort()
{
    // A device without a device port (an ONVIF camera) has the field greyed and keeps none.
    if (!m_port.edit->isEnabled() || isValidDevicePort(m_port.edit->text()))
        return true;
    return fail(tr("Device port ranges from 2000 to 65535."), m_port.edit, m_port.hint);
}

bool DeviceNetParaPage::checkHttpPort()
{
    if (!m_httpPort.edit->isEnabled() || isValidHttpPort(m_httpPort.edit->text()))
        return true;
    return fail(tr("Http port ranges from 1 to 65535."), m_httpPort.edit, m_httpPort.hint);
}

bool DeviceNetParaPage::checkServicePort()
{
    // A hidden service port is not checked.
    if (!m_servicePort.edit->isVisibleTo(this) || isValidServicePort(m_servicePort.edit->text()))
        return true;
    return fail(tr("SDK Service Port ranges from 2000 to 65535."), m_servicePort.edit, m_servicePort.hint);
}

bool DeviceNetParaPage::validateSingle()
{
    // With DHCP on only the ports are checked, because the addresses come from the server.
    if (m_checkBoxDHCP->isChecked())
        return checkDevicePort() && checkHttpPort() && checkServicePort();
    // The address, mask and gateway are each checked before the subnet test, which needs all three
    // to be valid.
    if (!checkIpAddress() || !checkDevicePort() || !checkServicePort() || !checkSubnetMask() || !checkGateway()
        || !checkGatewayInSubnet())
        return false;
    // IPv6 is checked only when its field is enabled, which requires the device to have IPv6
    // settings and allow them to be changed.
    if (m_ipv6Address.edit->isEnabled()) {
        const QString address = m_ipv6Address.edit->text().trimmed();
        if (address.isEmpty() || !isValidIpv6Address(address))
            return fail(tr("IPv6 Address not correct."), m_ipv6Address.edit, m_ipv6Address.hint);
        const QString gateway = m_ipv6Gateway.edit->text().trimmed();
        if (gateway.isEmpty() || !isValidIpv6Address(gateway))
            return fail(tr("IPv6 gateway not correct."), m_ipv6Gateway.edit, m_ipv6Gateway.hint);
        if (!isValidPrefixLength(m_prefixLength.edit->text()))
            return fail(tr("IPv6 prefix length ranges from 0 to 127."), m_prefixLength.edit, m_prefixLength.hint);
    }
    return checkHttpPort();
}

bool DeviceNetParaPage::validateBatch()
{
    // Each field is checked only while it is enabled. The HTTP port is always passed to
    // checkHttpPort, which skips it itself when greyed.
    return (!m_startIp.edit->isEnabled() || checkStartIp()) && (!m_port.edit->isEnabled() || checkDevicePort())
           && (!m_subnetMask.edit->isEnabled() || checkSubnetMask())
           && (!m_gateway.edit->isEnabled() || checkGateway()) && checkHttpPort();
}

bool DeviceNetParaPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (const FieldRow &row : allRows()) {
            // A click clears that field's mark. The event is not consumed, so the edit still
            // receives it.
            if (row.edit == watched) {
                row.hint->clear();
                row.edit->setLineEditState(aptui::MultiStateLineEdit::NORMAL);
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace VornTool
