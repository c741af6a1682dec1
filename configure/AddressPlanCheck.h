#pragma once

#include "AddressPlan.h"
#include "BatchModifyPlan.h"
#include "BatchNetParams.h"
#include "DeviceInfo.h"
#include "VornDeviceInfo.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>
#include <QVector>

class VornDeviceInfoManager;

namespace VornTool {

struct DeviceEntry;

// A listed device, of any protocol, as a plan is judged against it.
struct ListedDevice
{
    DeviceInfo device;
    bool dhcpSupported = true;
};

class DeviceDrivers;

QVector<ListedDevice> listedDevices(const QList<VornDeviceInfo> &records);
// Every listed device: VORN devices from the registry, the others from their drivers' books.
QVector<ListedDevice> listedDevices(const DeviceDrivers &drivers, VornDeviceInfoManager &registry);
ListedDevice listedDevice(const DeviceEntry &entry);

// One planned device as judged against the listed devices.
struct AddressPlanRow
{
    AddressPlanEntry entry;
    bool found = false;
    DeviceInfo device;    // the listed device the entry names, with its present address
    BatchNetParams form;  // what it is to be given
    QStringList problems; // empty: the row may be applied

    // What the preview and the command line show as the planned address.
    QString plannedText() const;
};

// Judges an address plan against the listed devices: the form's address checks on each row,
// devices and addresses planned twice, an address another listed device already has, and
// devices not found. A plan with any problem row must not be applied.
class AddressPlanCheck final
{
    Q_DECLARE_TR_FUNCTIONS(VornTool::AddressPlanCheck)

public:
    AddressPlanCheck(const QVector<AddressPlanEntry> &entries, const QVector<ListedDevice> &listed);
    AddressPlanCheck(const QVector<AddressPlanEntry> &entries, const QList<VornDeviceInfo> &listed);

    const QVector<AddressPlanRow> &rows() const { return m_rows; }
    int problemCount() const;
    bool canApply() const { return !m_rows.isEmpty() && problemCount() == 0; }

    // The batch of the plan's devices, in plan order; only for a plan that can be applied.
    BatchModifyPlan modifyPlan() const;

private:
    QVector<AddressPlanRow> m_rows;
};

} // namespace VornTool
