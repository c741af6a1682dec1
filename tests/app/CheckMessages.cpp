/*
 * Opens one error dialog for each refusal message, so their wording and box sizes can be checked
 * on screen. Some texts come from the checks themselves: the batch plan's gateway problem, the
 * activation password check and the recovery form's path check. The others are the translated
 * strings the flows use. The dialogs are unparented top-level windows set out in a grid of three
 * per row. The caller keeps them open for as long as it holds the returned vector.
 */
#include "CheckMessages.h"

#include "ActivationCheck.h"
#include "BatchModifyPlan.h"
#include "RecordText.h"
#include "RecoveryForm.h"
#include "VornDeviceInfoManager.h"

#include <WarningDialog.h>

#include <QCoreApplication>

#include <cstring>

namespace {

// Five devices on 192.168.1.64/24 given a start address in another network, keeping their gateway.
QString batchGatewayMessage()
{
    // Each device's address, mask and gateway exist only in its registry record. The DeviceInfo
    // list carries just the serial and MAC, and plan.build receives the registry.
    VornDeviceInfoManager registry;
    QVector<DeviceInfo> devices;
    for (int n = 0; n < 5; ++n) {
        VornDeviceInfo info;
        // Zeroed first, so every field of the record that is not copied below holds zeros.
        std::memset(&info, 0, sizeof info);
        // For n = 3 this yields serial ending 100000004, MAC 02-1a-2b-3c-4d-03 (two hex digits)
        // and address 192.168.1.67.
        copyTextField(info.serialNumber, QStringLiteral("VC2120FI20240312CCWR%1").arg(100000001 + n).toLatin1());
        copyTextField(info.mac, QStringLiteral("02-1a-2b-3c-4d-%1").arg(n, 2, 16, QLatin1Char('0')).toLatin1());
        copyTextField(info.ipv4Address, QStringLiteral("192.168.1.%1").arg(64 + n).toLatin1());
        copyTextField(info.ipv4SubnetMask, "255.255.255.0");
        copyTextField(info.ipv4Gateway, "192.168.1.1");
        registry.addDevice(info);
        DeviceInfo device;
        device.serialNumber = QString::fromLatin1(fieldText(info.serialNumber));
        device.mac = QString::fromLatin1(fieldText(info.mac));
        devices.append(device);
    }
    VornTool::BatchNetParams form;
    form.startAddress = QStringLiteral("10.40.0.10");
    form.subnetMask = QStringLiteral("255.255.255.0");
    VornTool::BatchModifyPlan plan(devices, form);
    plan.build(registry);
    return plan.gatewayProblem();
}

} // namespace

std::vector<std::unique_ptr<QWidget>> checkMessagesScene()
{
    // run() judges a 17-character password, and its confirmation matches exactly. Both the message
    // text and whether it needs a tall box come from the check's result.
    VornTool::ActivationCheck::Input activation;
    activation.deviceCount = 1;
    activation.newPassword = QStringLiteral("Fresh2026pwFresh7");
    activation.confirmPassword = activation.newPassword;
    const VornTool::ActivationCheck passwordCheck = VornTool::ActivationCheck::run(activation);

    // Each entry pairs a message with whether its dialog is enlarged to fit. The path check is
    // handed a path of 4200 characters.
    const struct
    {
        QString text;
        bool tall;
    } boxes[] = {
        {QCoreApplication::translate("VornTool::DeviceNetParaPage",
                                     "Gateway %1 is outside the subnet of %2 with mask %3. Enter a gateway in that "
                                     "subnet, or 0.0.0.0 for none.")
             .arg(QStringLiteral("192.168.1.1"), QStringLiteral("10.40.0.10"), QStringLiteral("255.255.255.0")),
         true},
        {batchGatewayMessage(), true},
        {passwordCheck.message(), passwordCheck.needsTallBox()},
        {QCoreApplication::translate("VornTool::ResetPasswordDialog",
                                     "The key file is too large: %1 bytes, and a key file holds at most %2. Check "
                                     "that you chose the key file you received for this device.")
             .arg(300000)
             .arg(1024),
         true},
        {QCoreApplication::translate("VornTool::ResetPasswordDialog", "The key file is empty. Check that you chose the "
                                                                       "key file you received for this device."),
         false},
        {VornTool::RecoveryForm::chosenPathProblem(QString(4200, QLatin1Char('d'))), false},
    };
    std::vector<std::unique_ptr<QWidget>> windows;
    int i = 0;
    for (const auto &box : boxes) {
        // No parent is given, so each dialog is its own window, owned only by the unique_ptr.
        auto dialog = std::make_unique<VornTool::WarningDialog>(VornTool::WarningDialog::Error, box.text, nullptr);
        // Tall boxes get a width of 310 and a height of at least 160, and a dialog that is already
        // taller keeps its height.
        if (box.tall)
            dialog->resize(310, qMax(160, dialog->height()));
        // Three boxes per row: i = 4 lands at x = 20 + 340 = 360, y = 20 + 280 = 300.
        dialog->move(20 + (i % 3) * 340, 20 + (i / 3) * 280);
        dialog->show();
        windows.push_back(std::move(dialog));
        ++i;
    }
    // Destroying this vector deletes and closes every dialog.
    return windows;
}
