#include "BatchModifyPlan.h"

#include "AddressChecks.h"
#include "BatchAddress.h"
#include "ChangeConfirmation.h"
#include "ModifyResultText.h"
#include "RecordText.h"
#include "VornDeviceInfoManager.h"
#include "VornHandler.h"

#include <VornSDK.h>

#include <QStringList>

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
        if (!item.known || !form.staticAddresses || !addressing)
            continue;
        const QString address = QString::fromLatin1(fieldText(item.param.ipv4Address));
        const QString mask = QString::fromLatin1(fieldText(item.param.ipv4SubnetMask));
        const QString gateway = QString::fromLatin1(fieldText(item.param.ipv4Gateway));
        if (isGatewayInSubnet(gateway, address, mask))
            continue;
        ++count;
        if (named.size() < NamedAtMost)
            named.append(tr("%1 (%2, gateway %3)").arg(item.device.serialNumber, address, gateway));
    }
    if (count == 0)
        return {};
    QString list = named.join(QStringLiteral(", "));
    if (count > named.size())
        list = tr("%1 and %n more", nullptr, count - int(named.size())).arg(list);
    return tr("Nothing was sent: %n device(s) would get a gateway outside their new subnet: %1. Change the address, "
              "mask or gateway (0.0.0.0: none).",
              nullptr, count)
        .arg(list);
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
        const QString serial = item.device.serialNumber;
        const VornNetParam param = item.param;
        entries.append({label, [handler, serial, mac, password, param] {
                            const ExpectedChange expected(serial, mac, [param](const VornDeviceInfo &record) {
                                return ChangeConfirmation::showsNetParam(record, param);
                            });
                            DeviceJobResult result;
                            result.ok = handler->modifyNetParam(mac, password, param, result.out.data(),
                                                                DeviceJobResult::OutSize);
                            if (!result.ok)
                                result.errorCode = handler->lastError();
                            expected.confirmIfTimedOut(result, *handler);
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
        if (result.confirmation == DeviceJobResult::Confirmation::Confirmed)
            ModifyResultText::setConfirmedByDevice(item.device);
        else
            ModifyResultText::setSucceeded(item.device);
        if (formOf(index).staticAddresses)
            item.device.ipv4Address = QString::fromLatin1(fieldText(item.param.ipv4Address));
        registry.lock();
        registry.setNetParam(item.device.serialNumber, item.device.mac, item.param);
        registry.unlock();
    } else if (result.unconfirmed()) {
        ModifyResultText::setNotConfirmed(item.device);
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
