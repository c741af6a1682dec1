#pragma once

#include "BatchNetParams.h"
#include "BatchRunner.h"
#include "DeviceInfo.h"
#include "NetworkSettings.h"

#include <QCoreApplication>
#include <QString>
#include <QVector>

#include <functional>

class VornDeviceInfoManager;

namespace VornTool {

class DeviceDrivers;

// One device of a batch modify: who it is and what it is to have.
struct BatchModifyItem
{
    DeviceInfo device;
    NetworkSettings network;
    bool known = false; // its driver knew it when the plan was made
    bool staticAddress = true;
};

// The batch modify without widgets, for devices of any protocol: checks the address plan, works
// out each device's new parameters from what it has now (read on the list's thread before any
// job starts), makes the device jobs through each device's driver, and writes each result into
// the device's summary.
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

    // Present values from the devices' drivers.
    void build(const DeviceDrivers &drivers);
    // Present values from a registry of VORN records.
    void build(VornDeviceInfoManager &registry);
    // After build: empty when every device given static addresses can reach its gateway (the
    // plan's, or its own when the plan leaves the gateway out) from its new address and mask;
    // otherwise the message that refuses the batch, naming those devices.
    QString gatewayProblem() const;
    const QVector<BatchModifyItem> &items() const { return m_items; }
    const BatchNetParams &form() const { return m_form; }

    // The jobs, in selection order; each calls its device's driver on a worker thread (the
    // driver records a change that succeeded).
    QVector<BatchRunner::Entry> jobs(const DeviceDrivers &drivers, const QString &password) const;
    // The jobs of the items at `indexes` only (a retry of the failed ones), in that order.
    QVector<BatchRunner::Entry> jobs(const DeviceDrivers &drivers, const QString &password,
                                     const QVector<int> &indexes) const;

    // Writes the outcome of item `index` into its DeviceInfo (on success also its new address).
    void applyResult(int index, const DeviceJobResult &result);
    void applyResults(const QVector<DeviceJobResult> &results);

    QVector<DeviceInfo> devices() const;

private:
    const BatchNetParams &formOf(int index) const;
    static BatchRunner::Entry jobFor(const BatchModifyItem &item, const DeviceDrivers &drivers,
                                     const QString &password);
    using Present = std::function<bool(const DeviceInfo &device, NetworkSettings &present)>;
    void build(const Present &present);

    QVector<DeviceInfo> m_devices;
    BatchNetParams m_form;
    QVector<BatchNetParams> m_forms; // empty: every device follows m_form
    QVector<BatchModifyItem> m_items;
};

} // namespace VornTool
