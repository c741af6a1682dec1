#include "BatchModifyPlan.h"

#include "BatchAddress.h"
#include "ModifyResultText.h"
#include "RecordText.h"
#include "VornDeviceInfoManager.h"
#include "VornHandler.h"

#include <VornSDK.h>

#include <cstring>

namespace VornTool {

BatchModifyPlan::BatchModifyPlan(QVector<DeviceInfo> devices, BatchNetParams form)
    : m_devices(std::move(devices))
    , m_form(std::move(form))
{
}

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
    return m_forms.isEmpty() ? m_form : m_forms.at(index);
}

QString BatchModifyPlan::addressPlanProblem() const
{
    if (!m_forms.isEmpty())
        return {};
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

void BatchModifyPlan::build(VornDeviceInfoManager &registry)
{
    m_items.clear();
    m_items.reserve(m_devices.size());
    for (int i = 0; i < m_devices.size(); ++i) {
        BatchModifyItem item;
        item.device = m_devices.at(i);
        VornNetParam present;
        std::memset(&present, 0, sizeof present);
        registry.lock();
        item.known = registry.getNetParam(item.device.serialNumber, item.device.mac, present);
        registry.unlock();
        const BatchNetParams &form = formOf(i);
        item.param = batchNetParam(present, form, m_forms.isEmpty() ? i : 0);
        item.staticAddress = form.staticAddresses && !form.startAddress.isEmpty();
        m_items.append(item);
    }
}

QVector<BatchRunner::Entry> BatchModifyPlan::jobs(VORN::VornHandler *handler, const QString &password) const
{
    QVector<BatchRunner::Entry> entries;
    entries.reserve(m_items.size());
    for (const BatchModifyItem &item : m_items) {
        // The operator knows the device by the address the list shows.
        const QString label = item.device.ipv4Address;
        if (!item.known) {
            entries.append({label, [] {
                                DeviceJobResult result;
                                result.errorCode = VORN_ERR_DEVICE_NOT_FOUND;
                                return result;
                            }});
            continue;
        }
        const QString mac = item.device.mac;
        const VornNetParam param = item.param;
        entries.append({label, [handler, mac, password, param] {
                            DeviceJobResult result;
                            result.ok = handler->modifyNetParam(mac, password, param, result.out.data(),
                                                                DeviceJobResult::OutSize);
                            if (!result.ok)
                                result.errorCode = handler->lastError();
                            return result;
                        }});
    }
    return entries;
}

void BatchModifyPlan::applyResult(int index, const DeviceJobResult &result, VornDeviceInfoManager &registry)
{
    BatchModifyItem &item = m_items[index];
    if (result.cancelled) {
        ModifyResultText::setCancelled(item.device);
    } else if (result.ok) {
        ModifyResultText::setSucceeded(item.device);
        if (formOf(index).staticAddresses)
            item.device.ipv4Address = QString::fromLatin1(fieldText(item.param.ipv4Address));
        registry.lock();
        registry.setNetParam(item.device.serialNumber, item.device.mac, item.param);
        registry.unlock();
    } else {
        ModifyResultText::setFailed(item.device, ModifyResultText::failure(result.errorCode, result.attemptsLeft(),
                                                                           result.lockMinutes()));
    }
}

void BatchModifyPlan::applyResults(const QVector<DeviceJobResult> &results, VornDeviceInfoManager &registry)
{
    for (int i = 0; i < m_items.size() && i < results.size(); ++i)
        applyResult(i, results.at(i), registry);
}

QVector<DeviceInfo> BatchModifyPlan::devices() const
{
    QVector<DeviceInfo> devices;
    devices.reserve(m_items.size());
    for (const BatchModifyItem &item : m_items)
        devices.append(item.device);
    return devices;
}

} // namespace VornTool
