#pragma once
// The configuration page beside the list page, wired as the main window wires them, and lab
// devices every field of the network form applies to; shared by the flow tests and the benchmark.

#include "VirtualDevice.h"

#include <QVector>

#include <functional>

namespace vornlab {
class Lab;
}

namespace VornTool {
class DeviceDisplayPage;
class DeviceModifyPage;
}

namespace modifylab {

inline constexpr char kPassword[] = "Vorn12345";

// Activated cameras with one password, IPv4 192.168.(i / 200).(i % 200 + 10)/16, gateway
// 192.168.0.1, IPv6, DHCP supported but off, ports 8000 / 80 / 8443, cloud supported and off.
QVector<vornlab::VirtualDevice> modifiableDevices(int count, quint32 seed);

// The list page's selection to the modify page (direct) and the results back, the list page's
// question about hidden devices before any device call; the handler's discovery signals to the
// list page.
void wire(VornTool::DeviceDisplayPage *list, VornTool::DeviceModifyPage *page);

// The list's row of a lab device, -1 while it is not listed.
int rowOf(const VornTool::DeviceDisplayPage *list, const vornlab::VirtualDevice &device);
// Ticks the devices' rows, as the operator's clicks on their boxes would.
void tick(VornTool::DeviceDisplayPage *list, const QVector<vornlab::VirtualDevice> &devices);
// Adds the next count devices of the pool to the lab (each changed first, when given) and waits
// until the list shows them.
QVector<vornlab::VirtualDevice> addDevices(vornlab::Lab &lab, const QVector<vornlab::VirtualDevice> &pool, int &next,
                                           const VornTool::DeviceDisplayPage *list, int count,
                                           const std::function<void(vornlab::VirtualDevice &)> &change);

} // namespace modifylab
