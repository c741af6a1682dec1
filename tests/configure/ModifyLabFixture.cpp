#include "ModifyLabFixture.h"

#include "DeviceDisplayPage.h"
#include "DeviceGenerator.h"
#include "DeviceModifyPage.h"
#include "VornHandler.h"

namespace modifylab {

QVector<vornlab::VirtualDevice> modifiableDevices(int count, quint32 seed)
{
    QVector<vornlab::VirtualDevice> devices = vornlab::generateDevices(count, seed);
    for (int i = 0; i < devices.size(); ++i) {
        vornlab::VirtualDevice &d = devices[i];
        d.adminPassword = kPassword;
        d.deviceClass = 0x2031;
        d.deviceFamily = vornlab::kOwnFamily;
        d.capabilityFlags = 0x07;
        d.dhcpEnabled = false;
        d.extNetInfo = 1;
        d.ipv4Address = QStringLiteral("192.168.%1.%2").arg(i / 200).arg(i % 200 + 10).toLatin1();
        d.ipv4SubnetMask = "255.255.0.0";
        d.ipv4Gateway = "192.168.0.1";
        d.ipv6Address = "fe80::" + QByteArray::number(10 + i, 16);
        d.ipv6Gateway = "fe80::1";
        d.ipv6PrefixLength = 64;
        d.port = 8000;
        d.httpPort = 80;
        d.sdkServicePort = 8443;
        d.cloudSupport = 1;
        d.cloudStatus = 2;
        d.verifyCodeRequired = 0;
    }
    return devices;
}

void wire(VornTool::DeviceDisplayPage *list, VornTool::DeviceModifyPage *page)
{
    using VornTool::DeviceDisplayPage;
    using VornTool::DeviceModifyPage;
    QObject::connect(list, &DeviceDisplayPage::signalCurrentSelectionModelChange, page,
                     &DeviceModifyPage::onCurrentSelectionChange, Qt::DirectConnection);
    QObject::connect(page, &DeviceModifyPage::signalModifyResult, list, &DeviceDisplayPage::onDevicesModifyResult);
    QObject::connect(page, &DeviceModifyPage::signalActiveResult, list, &DeviceDisplayPage::onDevicesActiveResult);
    page->setDeviceCallGuard([list](const QVector<DeviceInfo> &devices) { return list->confirmHiddenDevices(devices); });
    VORN::VornHandler *handler = Singleton::CSingleton<VORN::VornHandler>::Instance();
    QObject::connect(handler, &VORN::VornHandler::signalDeviceOnline, list, &DeviceDisplayPage::onDeviceLogin);
    QObject::connect(handler, &VORN::VornHandler::signalDeviceOffline, list, &DeviceDisplayPage::onDeviceLogout);
    QObject::connect(handler, &VORN::VornHandler::signalDeviceUpdate, list, &DeviceDisplayPage::onDeviceUpdate);
}

} // namespace modifylab
