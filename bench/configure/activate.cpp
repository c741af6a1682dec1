// Activates every new device of a lab on loopback through the configuration page, as the operator
// would (list ticked, passwords typed, Active clicked, progress and result dialogs answered),
// offscreen, and prints the total time, the time per device and the longest stall of the event
// loop meanwhile. Then the same with another set of devices of which some are silent.
//   bench-batchactivate [devices=256] [silent=16]

#include "BenchDesk.h"
#include "BenchUsage.h"
#include "DeviceDisplayPage.h"
#include "DeviceGenerator.h"
#include "DeviceInfoModel.h"
#include "DeviceModifyPage.h"
#include "StallMeter.h"
#include "TimedBatch.h"

#include "BatchRunner.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>

#include <cstdio>

using namespace VornTool;

namespace {

// Typed into both the new and the confirm field, so the two always match.
constexpr char kPassword[] = "Bench2024ok";

// Finds each device's row by serial and MAC rather than by row number, because both halves of the
// generated set share one list.
void tick(DeviceDisplayPage *list, const QVector<vornlab::VirtualDevice> &devices, Qt::CheckState state)
{
    for (const vornlab::VirtualDevice &device : devices) {
        const int row = list->model()->rowOf(QString::fromLatin1(device.serialNumber), QString::fromLatin1(device.mac));
        list->model()->setCheckState(row, state);
    }
}

// Types kPassword into both password fields and times the batch started by the Active button.
BatchFigures activate(DeviceModifyPage *page, StallMeter &meter)
{
    for (const char *name : {"m_lineEditNewPassword", "m_lineEditConfirmPassword"})
        QTest::keyClicks(page->findChild<QLineEdit *>(QLatin1String(name)), QString::fromLatin1(kPassword));
    return runTimedBatch(page->findChild<QPushButton *>(QStringLiteral("m_btnActive")), meter);
}

} // namespace

int main(int argc, char **argv)
{
    if (usageAsked(argc, argv,
                   "usage: bench-batchactivate [DEVICES=256] [SILENT=16]\n"
                   "  Activates DEVICES new lab devices through the configuration page (offscreen), then another\n"
                   "  DEVICES of which SILENT are silent, and prints the total time, the time per device and the\n"
                   "  longest event-loop stall.\n"))
        return 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The count is at least 1, so the per-device division below never divides by zero; an argument
    // of 0 or a non-number gives 1.
    const int count = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 256;
    const int silentCount = argc > 2 ? QByteArray(argv[2]).toInt() : 16;

    // Twice count devices, so that each run gets a half that no earlier run has activated.
    QVector<vornlab::VirtualDevice> devices = vornlab::generateDevices(2 * count, 512512);
    // Every device becomes one of the tool's own family with no admin password, and the extra
    // capability and Wi-Fi region flags are cleared.
    for (vornlab::VirtualDevice &device : devices) {
        device.adminPassword.clear();
        device.deviceFamily = vornlab::kOwnFamily;
        device.capabilityFlags2 = 0;
        device.capabilityFlags3 = 0;
        device.cloudSupport = 2;
        device.wifiRegionFlags = 0;
    }
    const QVector<vornlab::VirtualDevice> first = devices.mid(0, count);
    const QVector<vornlab::VirtualDevice> second = devices.mid(count);
    BenchDesk desk;
    // The lab serves all 2*count devices from the start, so one discovery lists both halves.
    if (!desk.open(devices))
        return 1;
    DeviceDisplayPage *list = desk.list();
    DeviceModifyPage *page = desk.page();
    std::printf("%d new lab devices listed; %d in flight\n", 2 * count, BatchRunner::DefaultInFlight);

    StallMeter meter;
    tick(list, first, Qt::Checked);
    const BatchFigures answering = activate(page, meter);
    std::printf("%d devices, all answering: total %lld ms, %.2f ms per device, longest event-loop stall %lld ms, %s\n",
                count, answering.totalMs, double(answering.totalMs) / count, answering.longestStallMs,
                qPrintable(answering.failCount));
    // Unticks the first half so the second run acts on the second half alone.
    tick(list, first, Qt::Unchecked);

    vornlab::FailureMode silent;
    silent.silent = true;
    // Spreads the silent devices evenly over the second half: with count 256 and 16 silent,
    // i*256/16 picks indices 0, 16, 32 and so on up to 240.
    for (int i = 0; i < silentCount; ++i)
        desk.lab().setFailure(second.at((i * count) / qMax(1, silentCount)).serialNumber, silent);
    tick(list, second, Qt::Checked);
    const BatchFigures withSilent = activate(page, meter);
    std::printf("%d devices, %d silent: total %lld ms, %.2f ms per device, longest event-loop stall %lld ms, %s\n",
                count, silentCount, withSilent.totalMs, double(withSilent.totalMs) / count,
                withSilent.longestStallMs, qPrintable(withSilent.failCount));
    return 0;
}
