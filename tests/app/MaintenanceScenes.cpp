/*
 * Builds the maintenance scene, but only when its name is "maintenance"; any other name gets an
 * empty vector. It opens five windows, all fed from one mixed device list. They are the
 * configuration page in batch mode, the set-time and password dialogs, a reboot confirmation and a
 * results page. The results page shows three outcomes: a success, a locked device and a timeout.
 * The vector owns every window, and each one is shown as it is added.
 */
#include "MaintenanceScenes.h"

#include "DeviceEntry.h"
#include "DeviceMaintenance.h"
#include "DeviceModifyPage.h"
#include "DeviceModifyResultPage.h"
#include "DeviceTimeDialog.h"
#include "DeviceUserPasswordDialog.h"
#include "ModifyResultText.h"
#include "TipDialog.h"

#include <QCoreApplication>
#include <QLineEdit>

using namespace VornTool;

namespace {

QVector<DeviceInfo> mixedDevices()
{
    QVector<DeviceInfo> devices;
    DeviceInfo vorn;
    vorn.id = QStringLiteral("1");
    vorn.ipv4Address = QStringLiteral("192.168.1.64");
    vorn.serialNumber = QStringLiteral("VC2120FI20240312CCWR100000001");
    vorn.mac = QStringLiteral("02-56-4f-10-00-01");
    vorn.deviceType = QStringLiteral("VC-2120FI");
    devices.append(vorn);
    for (int n = 1; n <= 3; ++n) {
        DeviceInfo camera;
        camera.id = QString::number(n + 1);
        camera.ipv4Address = QStringLiteral("192.168.1.%1").arg(100 + n);
        camera.serialNumber = QStringLiteral("CAM-7Q2%1").arg(n);
        camera.deviceType = QStringLiteral("IPC-D340");
        camera.protocol = QStringLiteral("ONVIF");
        camera.capabilities = DeviceCapabilities(DeviceCapability::ChangeNetwork) | DeviceCapability::SetTime
                              | DeviceCapability::ChangePassword | DeviceCapability::Reboot
                              | DeviceCapability::FactoryDefault;
        camera.key = DeviceEntry::makeKey(camera.protocol, QStringLiteral("urn:uuid:scene-%1").arg(n));
        devices.append(camera);
    }
    return devices;
}

} // namespace

std::vector<std::unique_ptr<QWidget>> maintenanceScene(const QString &name)
{
    std::vector<std::unique_ptr<QWidget>> windows;
    if (name != QLatin1String("maintenance"))
        return windows;
    // Hands ownership to the vector before moving and showing the widget, so every window opened
    // here is freed with the vector.
    auto place = [&windows](QWidget *widget, int x, int y) {
        windows.emplace_back(widget);
        widget->move(x, y);
        widget->show();
    };
    const QVector<DeviceInfo> devices = mixedDevices();
    auto *page = new DeviceModifyPage;
    page->resize(410, 760);
    page->setAutoFillBackground(true);
    // Feeds the page all four devices as a batch selection, as a tick in the device list would.
    page->onCurrentSelectionChange(BatchModify, devices);
    place(page, 10, 10);

    // outcomes[0] to outcomes[2] below index this list, so at least three devices must be reached
    // here.
    const QVector<DeviceInfo> cameras = DeviceMaintenance::reached(devices, MaintenanceAction::SetTime);
    const QString names = DeviceMaintenance::deviceNames(cameras);
    // The dialog names only the reached devices, while the reach text is worked out over the whole
    // mixed list.
    place(new DeviceTimeDialog(names, DeviceMaintenance::reachText(devices, MaintenanceAction::SetTime)), 440, 10);
    auto *password = new DeviceUserPasswordDialog(names, QString());
    // The new password is typed in by finding the line edit through its object name.
    password->findChild<QLineEdit *>(QStringLiteral("m_lineEditNewPassword"))->setText(QStringLiteral("Camera2026pw"));
    place(password, 960, 10);

    auto *question = new TipDialog;
    question->setTitle(DeviceMaintenance::title(MaintenanceAction::Reboot));
    // The confirmation for the reached cameras and the reach text over all devices appear on two
    // lines in one box.
    question->setTipText(DeviceMaintenance::confirmationText(cameras, MaintenanceAction::Reboot) + QLatin1Char('\n')
                         + DeviceMaintenance::reachText(devices, MaintenanceAction::Reboot));
    place(question, 440, 420);

    // A copy, so that apply() rewrites the outcome entries without touching cameras.
    QVector<DeviceInfo> outcomes = cameras;
    DeviceJobResult done;
    // Only this outcome sets ok. The two failures carry just a message.
    done.ok = true;
    ModifyResultText::apply(outcomes[0], done);
    DeviceJobResult locked;
    locked.message = QCoreApplication::translate(
        "VornTool::OnvifDriver", "The device is locked after too many wrong passwords. Wait until it unlocks (often 30 "
                               "minutes), then try again with the right password.");
    ModifyResultText::apply(outcomes[1], locked);
    DeviceJobResult silent;
    silent.message = QCoreApplication::translate(
        "VornTool::OnvifDriver", "The device did not answer in time. Check that it is powered and connected, then try again.");
    ModifyResultText::apply(outcomes[2], silent);
    auto *results = new DeviceModifyResultPage;
    results->setResults(outcomes);
    results->setTitle(DeviceMaintenance::title(MaintenanceAction::Reboot));
    results->setColumnHeader(DeviceModifyResultPage::ColumnModification,
                             DeviceMaintenance::title(MaintenanceAction::Reboot));
    // Hides five columns of the results page, leaving the reboot column, which is headed with the
    // action's title.
    for (int column : {DeviceModifyResultPage::ColumnExportGuid, DeviceModifyResultPage::ColumnCloud,
                       DeviceModifyResultPage::ColumnWifi, DeviceModifyResultPage::ColumnChannelPassword,
                       DeviceModifyResultPage::ColumnReservedEmail})
        results->hideColumn(column);
    // Placed below the password dialog, to the right of the confirmation box.
    place(results, 960, 460);
    return windows;
}
