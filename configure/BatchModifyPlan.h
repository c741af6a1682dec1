#pragma once

#include "BatchNetParams.h"
#include "BatchRunner.h"
#include "DeviceInfo.h"
#include "VornNetParam.h"

#include <QCoreApplication>
#include <QString>
#include <QVector>

class VornDeviceInfoManager;

namespace VORN {
class VornHandler;
}

namespace VornTool {

// One device of a batch modify: who it is and the record it is to be sent.
struct BatchModifyItem
{
    DeviceInfo device;
    VornNetParam param;
    bool known = false; // found in the registry when the plan was made
    bool staticAddress = true;
};

// The batch modify without widgets: checks the address plan, builds each device's record from
// the registry (read on the registry's thread before any job starts), makes the device jobs,
// and writes each result back (again on the registry's thread).
class BatchModifyPlan final
{
    Q_DECLARE_TR_FUNCTIONS(VornTool::BatchModifyPlan)

public:
    BatchModifyPlan(QVector<DeviceInfo> devices, BatchNetParams form);
    // Each device its own values (an address plan): the start address of each form is the
    // device's own address.
    BatchModifyPlan(QVector<DeviceInfo> devices, QVector<BatchNetParams> forms);

    // Empty when every planned address lies inside the start address's subnet, clear of its
    // network and broadcast addresses; otherwise the message that refuses the batch.
    QString addressPlanProblem() const;

    void build(VornDeviceInfoManager &registry);
    // After build: empty when every device given static addresses can reach its gateway (the
    // plan's, or its own when the plan leaves the gateway out) from its new address and mask;
    // otherwise the message that refuses the batch, naming those devices.
    QString gatewayProblem() const;
    const QVector<BatchModifyItem> &items() const { return m_items; }
    const BatchNetParams &form() const { return m_form; }

    // The jobs, in selection order; each calls the handler on a worker thread.
    QVector<BatchRunner::Entry> jobs(VORN::VornHandler *handler, const QString &password) const;

    // Writes the outcome of item `index` into its DeviceInfo and, on success, the record into
    // the registry (and the new address into the DeviceInfo).
    void applyResult(int index, const DeviceJobResult &result, VornDeviceInfoManager &registry);
    void applyResults(const QVector<DeviceJobResult> &results, VornDeviceInfoManager &registry);

    QVector<DeviceInfo> devices() const;

private:
    const BatchNetParams &formOf(int index) const;

    QVector<DeviceInfo> m_devices;
    BatchNetParams m_form;
    QVector<BatchNetParams> m_forms; // empty: every device follows m_form
    QVector<BatchModifyItem> m_items;
};

} // namespace VornTool
