/*
 * Supplies the lab devices, the wiring and the small list-page helpers that the configuration
 * tests share. modifiableDevices gives every generated device the same password and one fixed set
 * of network, port and cloud fields. wire connects the list page, the modify page and the
 * handler's discovery signals. addDevices takes devices from a pool through the caller's index,
 * adds them to the lab and waits until rowOf finds each one. tick then uses rowOf, so a device has
 * to be listed before its row can be ticked.
 */
#include "ModifyLabFixture.h"

#include "DeviceDisplayPage.h"
#include "DeviceGenerator.h"
#include "DeviceInfoModel.h"
#include "Lab.h"
#include "DeviceModifyPage.h"
#include "VornHandler.h"

#include <QStandardItem>
#include <qtestsupport_core.h>

namespace modifylab {

QVector<vornlab::VirtualDevice> modifiableDevices(int count, quint32 seed)
{
    QVector<vornlab::VirtualDevice> devices = vornlab::generateDevices(count, seed);
    // Overwrites the generated values so that the form's fields apply to each device in the same
    // way; only the index-based addresses differ from one device to the next.
    for (int i = 0; i < devices.size(); ++i) {
        vornlab::VirtualDevice &d = devices[i];
        d.adminPassword = kPassword;
        d.deviceClass = 0x2031;
        d.deviceFamily = vornlab::kOwnFamily;
        d.capabilityFlags = 0x07;
        d.dhcpEnabled = false;
        d.extNetInfo = 1;
        // The third octet is i / 200 and the fourth is i % 200 + 10, so the fourth runs from 10 to
        // 209; for example, i = 205 gives 192.168.1.15.
        d.ipv4Address = QStringLiteral("192.168.%1.%2").arg(i / 200).arg(i % 200 + 10).toLatin1();
        d.ipv4SubnetMask = "255.255.0.0";
        d.ipv4Gateway = "192.168.0.1";
        // The suffix is 10 + i written in hex: i = 0 gives fe80::a and i = 6 gives fe80::10.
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
    // Direct, so the modify page has switched to its page for the new selection before the call
    // that ticks a row returns; tests check currentPage right after tick.
    QObject::connect(list, &DeviceDisplayPage::signalCurrentSelectionModelChange, page,
                     &DeviceModifyPage::onCurrentSelectionChange, Qt::DirectConnection);
    QObject::connect(page, &DeviceModifyPage::signalModifyResult, list, &DeviceDisplayPage::onDevicesModifyResult);
    QObject::connect(page, &DeviceModifyPage::signalActiveResult, list, &DeviceDisplayPage::onDevicesActiveResult);
    // Before any device call, the modify page asks the list page whether the selection includes
    // devices that are hidden.
    page->setDeviceCallGuard([list](const QVector<DeviceInfo> &devices) { return list->confirmHiddenDevices(devices); });
    VORN::VornHandler *handler = Singleton::CSingleton<VORN::VornHandler>::Instance();
    QObject::connect(handler, &VORN::VornHandler::signalDeviceOnline, list, &DeviceDisplayPage::onDeviceLogin);
    QObject::connect(handler, &VORN::VornHandler::signalDeviceOffline, list, &DeviceDisplayPage::onDeviceLogout);
    QObject::connect(handler, &VORN::VornHandler::signalDeviceUpdate, list, &DeviceDisplayPage::onDeviceUpdate);
}

int rowOf(const VornTool::DeviceDisplayPage *list, const vornlab::VirtualDevice &device)
{
    // A device is found by its serial number and MAC together.
    return list->model()->rowOf(QString::fromLatin1(device.serialNumber), QString::fromLatin1(device.mac));
}

void tick(VornTool::DeviceDisplayPage *list, const QVector<vornlab::VirtualDevice> &devices)
{
    // Expects every device to be listed already, as addDevices ensures.
    for (const vornlab::VirtualDevice &device : devices)
        list->model()->setCheckState(rowOf(list, device), Qt::Checked);
}

QVector<vornlab::VirtualDevice> addDevices(vornlab::Lab &lab, const QVector<vornlab::VirtualDevice> &pool, int &next,
                                           const VornTool::DeviceDisplayPage *list, int count,
                                           const std::function<void(vornlab::VirtualDevice &)> &change)
{
    QVector<vornlab::VirtualDevice> added;
    // Stops early when the pool runs out, so fewer than count may come back; next moves past every
    // entry taken, including ones the lab refuses.
    for (int i = 0; i < count && next < pool.size(); ++i) {
        vornlab::VirtualDevice device = pool.at(next++);
        if (change)
            change(device);
        // A refused device is only warned about; it is still returned and waited for.
        if (!lab.addDevice(device))
            qWarning("lab refused %s", device.serialNumber.constData());
        added.append(device);
    }
    for (const vornlab::VirtualDevice &device : std::as_const(added)) {
        // Waits up to 10 s per device; a device that never appears gives a warning here, not a
        // failure.
        if (!QTest::qWaitFor([&] { return rowOf(list, device) >= 0; }, 10000))
            qWarning("%s not listed", device.serialNumber.constData());
    }
    return added;
}

} // namespace modifylab
