/*
 * Builds the ONVIF gallery scenes. One scene is a login dialog for one and for eight made-up
 * devices. The other is a list-beside-page window wired to the built-in drivers and fed by an
 * in-process lab of virtual ONVIF devices. detailsScene starts the lab and its ONVIF face, points
 * the tool at their ports and starts each driver's discovery. It then polls every 100 ms until all
 * four chosen devices have a row, and only then ticks them and, on page 2, presses Read Details so
 * the logins remembered beforehand are used.
 */
#include "OnvifScenes.h"

#include "BuiltInDrivers.h"
#include "DeviceDetailsPanel.h"
#include "DeviceDisplayPage.h"
#include "DeviceDriver.h"
#include "DeviceDrivers.h"
#include "DeviceEntry.h"
#include "DeviceGenerator.h"
#include "DeviceInfoModel.h"
#include "DeviceLoginDialog.h"
#include "DeviceModifyPage.h"
#include "GalleryWindows.h"
#include "Lab.h"
#include "OnvifDeviceService.h"
#include "OnvifEntry.h"
#include "OnvifFace.h"
#include "ToolTargets.h"

#include <MultiStateLineEdit.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>

namespace {

QVector<DeviceInfo> onvifDevices(int count)
{
    QVector<DeviceInfo> devices;
    for (int n = 1; n <= count; ++n) {
        DeviceInfo device;
        device.ipv4Address = QStringLiteral("192.168.1.%1").arg(100 + n);
        device.protocol = QStringLiteral("ONVIF");
        device.key = VornTool::DeviceEntry::makeKey(device.protocol, QStringLiteral("urn:uuid:scene-%1").arg(n));
        devices.append(device);
    }
    return devices;
}

// The lab lives as long as the gallery.
std::unique_ptr<vornlab::Lab> g_lab;
// Built over *g_lab, so it needs that lab alive for as long as it runs.
std::unique_ptr<vornlab::OnvifFace> g_face;

QWidget *detailsScene(int page)
{
    QVector<vornlab::VirtualDevice> devices = vornlab::generateOnvifDevices(8, 1213);
    for (vornlab::VirtualDevice &device : devices)
        device.speaksVorn = false;
    // Device 2 is among the four ticked below, so on page 2 its read meets the maximum failed
    // attempts and a lock 3,600,000 ms (one hour) ahead.
    devices[2].failedAttempts = vornlab::kMaxPasswordAttempts;
    devices[2].lockedUntilMs = QDateTime::currentMSecsSinceEpoch() + 3600000;
    g_lab = std::make_unique<vornlab::Lab>();
    g_face = std::make_unique<vornlab::OnvifFace>(*g_lab);
    // Any start failure ends the process, since the scene has nothing to show without the lab.
    if (!g_lab->start(devices) || !g_face->start())
        qFatal("the lab did not start");
    // Done before discovery starts below, so the drivers search the lab's ports.
    vornlab::pointToolAt(g_lab->port(), g_face->port());

    const ListBesidePage scene = listBesidePage();
    QWidget *window = scene.window;
    VornTool::DeviceDrivers &drivers = VornTool::builtInDrivers();
    // The list listens before any driver starts discovering, so no early find is missed.
    scene.list->listenTo(drivers);
    for (VornTool::DeviceDriver *driver : drivers.all())
        driver->startDiscovery();
    // The first four generated devices. On page 2 the one at index 3 is remembered with a password
    // other than the generated one.
    const QVector<vornlab::VirtualDevice> ticked = devices.mid(0, 4);
    // Logins are stored before the poll clicks Read Details, so the read finds them.
    if (page == 2) {
        for (const vornlab::VirtualDevice &device : ticked)
            VornTool::DeviceCredentials::session().remember(
                VornTool::onvifKey(vornlab::onvifEndpointReference(device)),
                {QStringLiteral("admin"), device.serialNumber == ticked.at(3).serialNumber
                                              ? QStringLiteral("Wrong1234")
                                              : QString::fromLatin1(vornlab::kGeneratedPassword)});
    }
    // Ticks the devices once they are listed, then reads them on page 2.
    auto *poll = new QTimer(window);
    // Captures scene and ticked by value. The timer is a child of window, so it is deleted with
    // it.
    QObject::connect(poll, &QTimer::timeout, window, [scene, poll, ticked, page] {
        VornTool::DeviceInfoModel *model = scene.list->model();
        QList<int> rows;
        for (const vornlab::VirtualDevice &device : ticked)
            rows.append(model->rowOfKey(VornTool::onvifKey(vornlab::onvifEndpointReference(device))));
        // rowOfKey gives -1 for a device not yet listed, so the timer keeps firing until all four
        // have a row.
        if (rows.contains(-1))
            return;
        poll->stop();
        for (int row : rows)
            model->setCheckState(row, Qt::Checked);
        if (page == 2)
            scene.panel->findChild<QPushButton *>(QStringLiteral("m_btnReadDetails"))->click();
    });
    poll->start(100);
    window->resize(1500, 760);
    window->move(10, 10);
    return window;
}

} // namespace

// Returns the shown windows for onvif-details or onvif-login and an empty vector for any other
// name, so main can pass it every scene name. page matters only for onvif-details.
std::vector<std::unique_ptr<QWidget>> onvifScene(const QString &name, int page)
{
    std::vector<std::unique_ptr<QWidget>> windows;
    if (name == QLatin1String("onvif-details")) {
        windows.emplace_back(detailsScene(page));
        windows.back()->show();
        return windows;
    }
    if (name != QLatin1String("onvif-login"))
        return windows;
    // Translated in the panel's context, so with --zh both dialogs show the title the panel would
    // give them.
    const QString title = QCoreApplication::translate("VornTool::DeviceDetailsPanel", "Read Device Details");
    auto *one = new VornTool::DeviceLoginDialog(title, onvifDevices(1));
    one->move(20, 20);
    windows.emplace_back(one);
    // The eight-device dialog is shown with a typed password and the remember box ticked.
    auto *many = new VornTool::DeviceLoginDialog(title, onvifDevices(8));
    many->findChild<aptui::MultiStateLineEdit *>(QStringLiteral("m_lineEditPassword"))->setText(QStringLiteral("Secret123"));
    many->findChild<QCheckBox *>(QStringLiteral("m_checkRemember"))->setChecked(true);
    many->move(540, 20);
    windows.emplace_back(many);
    for (auto &window : windows)
        window->show();
    return windows;
}
