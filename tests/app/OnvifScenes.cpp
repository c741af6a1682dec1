#include "OnvifScenes.h"

#include "DeviceEntry.h"
#include "DeviceLoginDialog.h"

#include <MultiStateLineEdit.h>

#include <QCheckBox>
#include <QCoreApplication>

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

} // namespace

std::vector<std::unique_ptr<QWidget>> onvifScene(const QString &name)
{
    std::vector<std::unique_ptr<QWidget>> windows;
    if (name != QLatin1String("onvif-login"))
        return windows;
    const QString title = QCoreApplication::translate("VornTool::DeviceDetailsPanel", "Read Device Details");
    auto *one = new VornTool::DeviceLoginDialog(title, onvifDevices(1));
    one->move(20, 20);
    windows.emplace_back(one);
    auto *many = new VornTool::DeviceLoginDialog(title, onvifDevices(8));
    many->findChild<aptui::MultiStateLineEdit *>(QStringLiteral("m_lineEditPassword"))->setText(QStringLiteral("Secret123"));
    many->findChild<QCheckBox *>(QStringLiteral("m_checkRemember"))->setChecked(true);
    many->move(540, 20);
    windows.emplace_back(many);
    for (auto &window : windows)
        window->show();
    return windows;
}
