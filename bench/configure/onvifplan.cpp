// Re-addresses a batch of the lab's ONVIF cameras by an address plan imported on the
// configuration page, as the operator would (plan chosen, preview confirmed, progress and result
// dialogs answered), offscreen, and prints the total time, the time per camera and the longest
// stall of the event loop meanwhile. Then the same with some cameras silent.
//   bench-onvifplan [cameras=256] [silent=16]

#include "BenchUsage.h"
#include "StallMeter.h"
#include "TimedBatch.h"
#include "ToolTargets.h"

#include "AddressPlan.h"
#include "AddressPlanCheck.h"
#include "BatchRunner.h"
#include "BuiltInDrivers.h"
#include "DeviceDisplayPage.h"
#include "DeviceDriver.h"
#include "DeviceDrivers.h"
#include "DeviceGenerator.h"
#include "DeviceInfoModel.h"
#include "DeviceModifyPage.h"
#include "Lab.h"
#include "ModifyLabFixture.h"
#include "OnvifDriver.h"
#include "OnvifFace.h"
#include "SettingsFiles.h"
#include "VornDeviceInfoManager.h"

#include <Interaction.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace VornTool;

namespace {

// Each camera, by its present address, to the same host number in `subnet` (a /16 on loopback).
QByteArray planFor(const vornlab::Lab &lab, const QVector<vornlab::VirtualDevice> &cameras, int subnet)
{
    QByteArray plan = "device,address,mask,gateway\n";
    for (int i = 0; i < cameras.size(); ++i) {
        // Reads the address the lab holds now rather than the generated one, so a plan written
        // after an earlier plan keys each camera by where the lab has it then.
        const QByteArray now = lab.device(cameras.at(i).serialNumber)->ipv4Address;
        plan += now + ",127." + QByteArray::number(subnet) + '.' + QByteArray::number(i / 200) + '.'
                + QByteArray::number(i % 200 + 10) + ",255.255.0.0,127." + QByteArray::number(subnet) + ".0.1\n";
    }
    return plan;
}

// Runs the plan through AddressPlanCheck against the listed devices only to report a refusal, then
// types the admin password and clicks Import while a file handler answers every file prompt with
// path.
BatchFigures runPlan(DeviceModifyPage *page, const QString &path, StallMeter &meter)
{
    // The page refuses a plan with problems without running it; say why here.
    AddressPlan plan;
    plan.readFile(path);
    const AddressPlanCheck check(plan.entries(), listedDevices(builtInDrivers(), *VornDeviceInfoManager::Instance()));
    // Prints the first row with problems together with the total count; the import button is
    // clicked either way.
    if (!check.canApply()) {
        for (const AddressPlanRow &row : check.rows()) {
            if (!row.problems.isEmpty()) {
                std::printf("  plan refused, %d rows with problems, e.g. line %d: %s\n", check.problemCount(),
                            row.entry.line, qPrintable(row.problems.join(QLatin1Char(' '))));
                break;
            }
        }
    }
    auto *password = page->findChild<QLineEdit *>(QStringLiteral("m_lineEditAdminPassword"));
    // Cleared first because the second run types into the same field.
    password->clear();
    QTest::keyClicks(password, QString::fromLatin1(vornlab::kGeneratedPassword));
    // Whatever arguments the import passes to its file prompt, the answer is path.
    aptui::Interaction::setFileHandler([path](const QString &, const QString &, const QString &) { return path; });
    const BatchFigures figures = runTimedBatch(page->findChild<QPushButton *>(QStringLiteral("m_btnImportPlan")), meter);
    aptui::Interaction::resetHandlers();
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    if (usageAsked(argc, argv,
                   "usage: bench-onvifplan [CAMERAS=256] [SILENT=16]\n"
                   "  Re-addresses CAMERAS lab ONVIF cameras by an address plan imported on the configuration page\n"
                   "  (offscreen), then again with SILENT of them silent, and prints the total time, the time per\n"
                   "  camera and the longest event-loop stall.\n"))
        return 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 256;
    const int silentCount = argc > 2 ? QByteArray(argv[2]).toInt() : 16;

    // Test mode points the standard locations at test directories before the column file is
    // written.
    QStandardPaths::setTestModeEnabled(true);
    DeviceInfoModel::writeColumnFile(aptui::userSettingsPath(QStringLiteral("ColumnConfig.xml")),
                                     DeviceInfoModel::naturalColumnMap());
    QVector<vornlab::VirtualDevice> cameras = vornlab::generateOnvifDevices(count, 31337);
    for (vornlab::VirtualDevice &camera : cameras)
        camera.speaksVorn = false;
    vornlab::Lab lab;
    vornlab::OnvifFace face(lab);
    QString error;
    // Port 0 lets each server pick a free port; pointToolAt then hands both chosen ports to the
    // tool.
    if (!lab.start(cameras, 0, &error) || !face.start(0, &error)) {
        std::fprintf(stderr, "lab: %s\n", qPrintable(error));
        return 1;
    }
    vornlab::pointToolAt(lab.port(), face.port());
    // A 2 s call limit for the ONVIF driver, set only if the built-in set has one.
    if (auto *onvif = qobject_cast<OnvifDriver *>(builtInDrivers().driverFor(QStringLiteral("ONVIF"))))
        onvif->setCallTimeout(2000);

    QWidget window;
    window.resize(1400, 760);
    auto *list = new DeviceDisplayPage(&window);
    list->setGeometry(0, 0, 980, 760);
    auto *page = new DeviceModifyPage(&window);
    page->setGeometry(990, 0, 410, 760);
    // Wired as the main window wires them, the same way the bench desk does.
    modifylab::wire(list, page);
    window.show();
    list->listenTo(builtInDrivers());
    for (DeviceDriver *driver : builtInDrivers().all())
        driver->startDiscovery();
    // Waits up to 30 s for exactly count rows; any other count ends the bench with exit code 1.
    if (!QTest::qWaitFor([&] { return list->model()->rowCount() == count; }, 30000)) {
        std::fprintf(stderr, "only %d of %d cameras listed\n", list->model()->rowCount(), count);
        return 1;
    }
    // The plan names its own devices; one ticked row shows the batch form with its button.
    list->model()->setCheckState(0, Qt::Checked);
    list->model()->setCheckState(1, Qt::Checked);
    std::printf("%d lab ONVIF cameras listed; %d in flight\n", count, BatchRunner::DefaultInFlight);

    QTemporaryDir dir;
    StallMeter meter;
    // The plans go into a temporary directory that is removed when dir goes out of scope at the
    // end of main.
    const QString firstPlan = dir.filePath(QStringLiteral("plan-1.csv"));
    {
        // The inner scope closes the file, which flushes it, before the plan is read back.
        QFile file(firstPlan);
        file.open(QIODevice::WriteOnly);
        file.write(planFor(lab, cameras, 60));
    }
    const BatchFigures answering = runPlan(page, firstPlan, meter);
    std::printf("all answering: total %lld ms, %.2f ms per camera, longest event-loop stall %lld ms, %s\n",
                answering.totalMs, double(answering.totalMs) / count, answering.longestStallMs,
                qPrintable(answering.failCount));

    vornlab::FailureMode silent;
    silent.silent = true;
    for (int i = 0; i < silentCount; ++i)
        lab.setFailure(cameras.at((i * count) / qMax(1, silentCount)).serialNumber, silent);
    QTest::qWait(500);
    const QString secondPlan = dir.filePath(QStringLiteral("plan-2.csv"));
    {
        QFile file(secondPlan);
        file.open(QIODevice::WriteOnly);
        // Subnet 61, keyed by wherever the lab now holds each camera.
        file.write(planFor(lab, cameras, 61));
    }
    const BatchFigures withSilent = runPlan(page, secondPlan, meter);
    std::printf("%d silent: total %lld ms, %.2f ms per camera, longest event-loop stall %lld ms, %s\n", silentCount,
                withSilent.totalMs, double(withSilent.totalMs) / count, withSilent.longestStallMs,
                qPrintable(withSilent.failCount));
    // Discovery was started on every built-in driver above, so each one is stopped before the lab
    // is destroyed.
    for (DeviceDriver *driver : builtInDrivers().all())
        driver->stopDiscovery();
    return 0;
}
