/*
 * Turns a device selection and one batch form, or one form per device for an address plan, into
 * each device's target network settings. It then makes those settings into runner jobs and writes
 * the job results back. The order of use is: construct, optionally addressPlanProblem, build from
 * drivers or from the registry to fill m_items, then gatewayProblem, jobs, applyResult(s) and
 * devices. All four of those later calls read m_items, which stays empty until build runs.
 */
#include "BatchModifyPlan.h"

#include "AddressChecks.h"
#include "BatchAddress.h"
#include "DeviceDriver.h"
#include "DeviceDrivers.h"
#include "ModifyResultText.h"
#include "VornDeviceInfoManager.h"
#include "VornNetSettings.h"

#include <VornSDK.h>

#include <QStringList>

#include <cstring>

namespace VornTool {

BatchModifyPlan::BatchModifyPlan(QVector<DeviceInfo> devices, BatchNetParams form)
    : m_devices(std::move(devices))
    , m_form(std::move(form))
{
}

// The sizes must match; only debug builds check this. m_form takes the first form so that form()
// still returns a meaningful form.
BatchModifyPlan::BatchModifyPlan(QVector<DeviceInfo> devices, QVector<BatchNetParams> forms)
    : m_devices(std::move(devices))
    , m_forms(std::move(forms))
{
    Q_ASSERT(m_forms.size() == m_devices.size());
    if (!m_forms.isEmpty())
        m_form = m_forms.first();
}

const BatchNetParams &BatchModifyPlan::formOf(int index) const
{
    // With one form every index shares it. With per-device forms, index must lie within m_forms.
    return m_forms.isEmpty() ? m_form : m_forms.at(index);
}

QString BatchModifyPlan::addressPlanProblem() const
{
    // Per-device forms skip this check: each form's start is that device's own address, so there
    // is no run of addresses to overflow.
    if (!m_forms.isEmpty())
        return {};
    // The check applies only with static addresses, a start address and a mask all given.
    if (!m_form.staticAddresses || m_form.startAddress.isEmpty() || m_form.subnetMask.isEmpty())
        return {};
    const qint64 fit = batchAddressesThatFit(m_form.startAddress, m_form.subnetMask);
    if (fit >= m_devices.size())
        return {};
    return tr("From %1 with mask %2 only %3 devices fit in the subnet (without its network and "
              "broadcast addresses), but %4 are selected. No device was changed.")
        .arg(m_form.startAddress, m_form.subnetMask)
        .arg(fit)
        .arg(m_devices.size());
}

void BatchModifyPlan::build(const DeviceDrivers &drivers)
{
    build([&drivers](const DeviceInfo &device, NetworkSettings &present) {
        DeviceDriver *driver = drivers.driverFor(device.protocol);
        DeviceEntry entry;
        // A device counts as unknown when its protocol has no driver or the driver has no details
        // for its entry key. In that case present stays unset.
        if (!driver || !driver->details(device.entryKey(), entry))
            return false;
        present = entry.network;
        return true;
    });
}

void BatchModifyPlan::build(VornDeviceInfoManager &registry)
{
    build([&registry](const DeviceInfo &device, NetworkSettings &present) {
        VornNetParam param;
        // Zeroed so that a record the registry does not know still converts from all-zero fields
        // rather than indeterminate ones.
        std::memset(&param, 0, sizeof param);
        registry.lock();
        const bool known = registry.getNetParam(device.serialNumber, device.mac, param);
        registry.unlock();
        present = networkSettingsOf(param);
        return known;
    });
}

void BatchModifyPlan::build(const Present &present)
{
    m_items.clear();
    m_items.reserve(m_devices.size());
    for (int i = 0; i < m_devices.size(); ++i) {
        BatchModifyItem item;
        item.device = m_devices.at(i);
        NetworkSettings now;
        item.known = present(item.device, now);
        const BatchNetParams &form = formOf(i);
        // With per-device forms, index 0 makes batchAddress return each form's start unchanged.
        // With one form, index i counts up from the shared start.
        item.network = batchNetwork(now, form, m_forms.isEmpty() ? i : 0);
        item.staticAddress = form.staticAddresses && !form.startAddress.isEmpty();
        m_items.append(item);
    }
}

QString BatchModifyPlan::gatewayProblem() const
{
    // A message box has room for a few names; the count tells the rest.
    constexpr int NamedAtMost = 2;
    QStringList named;
    int count = 0;
    for (int i = 0; i < m_items.size(); ++i) {
        const BatchModifyItem &item = m_items.at(i);
        const BatchNetParams &form = formOf(i);
        const bool addressing = !form.startAddress.isEmpty() || !form.subnetMask.isEmpty() || !form.gateway.isEmpty();
        // Only known devices given static addresses, where the form touches some address field,
        // are checked.
        if (!item.known || !form.staticAddresses || !addressing)
            continue;
        const QString &address = item.network.ipv4Address;
        const QString &mask = item.network.ipv4Mask;
        const QString &gateway = item.network.ipv4Gateway;
        // The gateway is judged as it will be after batchNetwork, so a gateway the device keeps is
        // tested against its new address and mask.
        if (isGatewayInSubnet(gateway, address, mask))
            continue;
        ++count;
        if (named.size() < NamedAtMost)
            named.append(tr("%1 (%2, gateway %3)").arg(item.device.serialNumber, address, gateway));
    }
    if (count == 0)
        return {};
    QString list = named.join(QStringLiteral(", "));
    // Example: five failing devices give two named ones followed by "and 3 more".
    if (count > named.size())
        list = tr("%1 and %n more", nullptr, count - int(named.size())).arg(list);
    return tr("Nothing was sent: %n device(s) would get a gateway outside their new subnet: %1. Change the address, "
              "mask or gateway (0.0.0.0: none).",
              nullptr, count)
        .arg(list);
}

BatchRunner::Entry BatchModifyPlan::jobFor(const BatchModifyItem &item, const DeviceDrivers &drivers,
                                          const QString &password)
{
    // The operator knows the device by the address the list shows.
    const QString label = item.device.ipv4Address;
    DeviceDriver *driver = drivers.driverFor(item.device.protocol);
    // Such a job contacts nothing and reports VORN_ERR_DEVICE_NOT_FOUND when it runs.
    if (!item.known || !driver) {
        return {label, [] {
                    DeviceJobResult result;
                    result.errorCode = VORN_ERR_DEVICE_NOT_FOUND;
                    return result;
                }};
    }
    const QString key = item.device.entryKey();
    const NetworkSettings network = item.network;
    // The key, network and password are captured by value, so the worker thread does not touch
    // m_items. The driver is captured as a pointer, so the drivers must outlive the running jobs.
    return {label, [driver, key, network, password] { return driver->changeNetwork(key, network, password); }};
}

QVector<BatchRunner::Entry> BatchModifyPlan::jobs(const DeviceDrivers &drivers, const QString &password) const
{
    QVector<BatchRunner::Entry> entries;
    entries.reserve(m_items.size());
    for (const BatchModifyItem &item : m_items)
        entries.append(jobFor(item, drivers, password));
    return entries;
}

QVector<BatchRunner::Entry> BatchModifyPlan::jobs(const DeviceDrivers &drivers, const QString &password,
                                                  const QVector<int> &indexes) const
{
    QVector<BatchRunner::Entry> entries;
    entries.reserve(indexes.size());
    for (int index : indexes) {
        // Out-of-range indexes are dropped, so the list can be shorter than indexes.
        if (index >= 0 && index < m_items.size())
            entries.append(jobFor(m_items.at(index), drivers, password));
    }
    return entries;
}

void BatchModifyPlan::applyResult(int index, const DeviceJobResult &result)
{
    // index is not checked here; it must name an existing item.
    BatchModifyItem &item = m_items[index];
    ModifyResultText::apply(item.device, result);
    // A change that was made moves the device, whether or not it answered at its new address since.
    const bool changed = result.ok && !result.cancelled;
    // Only a static-address form moves the device; one switched to DHCP keeps the address it was
    // listed with.
    if (changed && formOf(index).staticAddresses)
        item.device.ipv4Address = item.network.ipv4Address;
}

void BatchModifyPlan::applyResults(const QVector<DeviceJobResult> &results)
{
    // Results are matched to items by position; any surplus on either side is ignored.
    for (int i = 0; i < m_items.size() && i < results.size(); ++i)
        applyResult(i, results.at(i));
}

QVector<DeviceInfo> BatchModifyPlan::devices() const
{
    // Returns the items' devices, which applyResult has updated, not the devices the plan was
    // built from.
    QVector<DeviceInfo> devices;
    devices.reserve(m_items.size());
    for (const BatchModifyItem &item : m_items)
        devices.append(item.device);
    return devices;
}

} // namespace VornTool
