// Runs a static batch modify of every device of a lab on loopback through the modify page, as
// the operator would (list ticked, form typed, Modify clicked, progress and result dialogs
// answered), offscreen, and prints the total time, the time per device and the longest stall
// of the event loop meanwhile. Then the same with some devices silent.
//   bench-batchmodify [devices=256] [silent=16]

#include "BenchDesk.h"
#include "BenchUsage.h"
#include "DeviceDisplayPage.h"
#include "DeviceInfoModel.h"
#include "DeviceModifyPage.h"
#include "ModifyLabFixture.h"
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

using modifylab::kPassword;

void type(QWidget *page, const char *name, const QString &text)
{
    auto *edit = page->findChild<QLineEdit *>(QString::fromLatin1(name));
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, text);
}

BatchFigures runBatch(DeviceModifyPage *page, const QString &start, StallMeter &meter)
{
    type(page, "m_lineEditStartIp", start);
    // One /8 for both runs, so the gateway lies in the subnet of every address they give.
    type(page, "m_lineEditSubnetMask", QStringLiteral("255.0.0.0"));
    type(page, "m_lineEditGateway", QStringLiteral("10.0.0.1"));
    type(page, "m_lineEditPort", QStringLiteral("8000"));
    type(page, "m_lineEditHttpPort", QStringLiteral("80"));
    type(page, "m_lineEditAdminPassword", QString::fromLatin1(kPassword));
    return runTimedBatch(page->findChild<QPushButton *>(QStringLiteral("m_btnModify")), meter);
}

} // namespace

int main(int argc, char **argv)
{
    if (usageAsked(argc, argv,
                   "usage: bench-batchmodify [DEVICES=256] [SILENT=16]\n"
                   "  Modifies the network of DEVICES lab devices through the modify page (offscreen), then again\n"
                   "  with SILENT of them silent, and prints the total time, the time per device and the longest\n"
                   "  event-loop stall.\n"))
        return 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 256;
    const int silentCount = argc > 2 ? QByteArray(argv[2]).toInt() : 16;

    const QVector<vornlab::VirtualDevice> devices = modifylab::modifiableDevices(count, 256256);
    BenchDesk desk;
    if (!desk.open(devices))
        return 1;
    DeviceDisplayPage *list = desk.list();
    DeviceModifyPage *page = desk.page();
    for (int row = 0; row < count; ++row)
        list->model()->setCheckState(row, Qt::Checked);
    std::printf("%d lab devices listed and ticked; %d in flight\n", count, BatchRunner::DefaultInFlight);

    StallMeter meter;
    const BatchFigures answering = runBatch(page, QStringLiteral("10.1.0.1"), meter);
    std::printf("all answering: total %lld ms, %.2f ms per device, longest event-loop stall %lld ms, %s\n",
                answering.totalMs, double(answering.totalMs) / count, answering.longestStallMs,
                qPrintable(answering.failCount));

    vornlab::FailureMode silent;
    silent.silent = true;
    for (int i = 0; i < silentCount; ++i)
        desk.lab().setFailure(devices.at((i * count) / qMax(1, silentCount)).serialNumber, silent);
    QTest::qWait(200);
    const BatchFigures withSilent = runBatch(page, QStringLiteral("10.2.0.1"), meter);
    std::printf("%d silent: total %lld ms, %.2f ms per device, longest event-loop stall %lld ms, %s\n", silentCount,
                withSilent.totalMs, double(withSilent.totalMs) / count, withSilent.longestStallMs,
                qPrintable(withSilent.failCount));
    return 0;
}
