// Activates every new device of a lab on loopback through the configuration page, as the operator
// would (list ticked, passwords typed, Active clicked, progress and result dialogs answered),
// offscreen, and prints the total time, the time per device and the longest stall of the event
// loop meanwhile. Then the same with another set of devices of which some are silent.
//   bench-batchactivate [devices=256] [silent=16]

#include "BatchProgressDialog.h"
#include "DeviceDisplayPage.h"
#include "DeviceGenerator.h"
#include "DeviceInfoModel.h"
#include "DeviceModifyPage.h"
#include "DeviceModifyResultPage.h"
#include "Lab.h"
#include "ModifyLabFixture.h"
#include "StallMeter.h"
#include "VornHandler.h"
#include "WarningDialog.h"
#include "XmlNode.h"

#include <Interaction.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>

#include <cstdio>

using namespace VornTool;

namespace {

constexpr char kPassword[] = "Bench2024ok";

struct RunFigures
{
    qint64 totalMs = 0;
    qint64 longestStallMs = 0;
    QString failCount;
};

void tick(DeviceDisplayPage *list, const QVector<vornlab::VirtualDevice> &devices, Qt::CheckState state)
{
    for (const vornlab::VirtualDevice &device : devices) {
        const int row = list->model()->rowOf(QString::fromLatin1(device.serialNumber), QString::fromLatin1(device.mac));
        list->model()->fieldItem(row, DeviceInfoModel::FieldCheck)->setCheckState(state);
    }
}

RunFigures activate(DeviceModifyPage *page, StallMeter &meter)
{
    RunFigures figures;
    aptui::Interaction::setDialogHandler([&](QDialog *dialog) {
        if (auto *progress = qobject_cast<BatchProgressDialog *>(dialog)) {
            while (progress->isVisible())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            return progress->result();
        }
        if (auto *results = qobject_cast<DeviceModifyResultPage *>(dialog))
            figures.failCount = results->failCountText();
        if (auto *box = qobject_cast<WarningDialog *>(dialog))
            std::printf("  message: %s\n", qPrintable(box->findChild<QLabel *>(QStringLiteral("m_labelWarnText"))->text()));
        return int(QDialog::Accepted);
    });
    for (const char *name : {"m_lineEditNewPassword", "m_lineEditConfirmPassword"})
        QTest::keyClicks(page->findChild<QLineEdit *>(QLatin1String(name)), QString::fromLatin1(kPassword));

    QElapsedTimer clock;
    meter.start();
    clock.start();
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("m_btnActive")), Qt::LeftButton);
    figures.totalMs = clock.elapsed();
    figures.longestStallMs = meter.stop();
    aptui::Interaction::resetHandlers();
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 256;
    const int silentCount = argc > 2 ? QByteArray(argv[2]).toInt() : 16;
    qRegisterMetaType<VornDeviceInfo>("VornDeviceInfo");
    qRegisterMetaType<QVector<DeviceInfo>>("QVector<DeviceInfo>");
    DeviceInfoModel::writeColumnFile(aptui::appFilePath(QStringLiteral("ColumnConfig.xml")),
                                     DeviceInfoModel::naturalColumnMap());

    QVector<vornlab::VirtualDevice> devices = vornlab::generateDevices(2 * count, 512512);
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
    vornlab::Lab lab;
    QString error;
    if (!lab.start(devices, 0, &error)) {
        std::fprintf(stderr, "lab: %s\n", qPrintable(error));
        return 1;
    }
    qputenv("VORN_DISCOVERY_TARGETS", QByteArray("127.0.0.1:") + QByteArray::number(lab.port()));

    QWidget window;
    window.resize(1400, 760);
    auto *list = new DeviceDisplayPage(&window);
    list->setGeometry(0, 0, 980, 760);
    auto *page = new DeviceModifyPage(&window);
    page->setGeometry(990, 0, 410, 760);
    modifylab::wire(list, page);
    window.show();

    VORN::VornHandler *handler = Singleton::CSingleton<VORN::VornHandler>::Instance();
    handler->start();
    handler->sendInquiry();
    if (!QTest::qWaitFor([&] { return list->model()->rowCount() == 2 * count; }, 30000)) {
        std::fprintf(stderr, "only %d of %d devices listed\n", list->model()->rowCount(), 2 * count);
        return 1;
    }
    std::printf("%d new lab devices listed; %d in flight\n", 2 * count, BatchRunner::DefaultInFlight);

    StallMeter meter;
    tick(list, first, Qt::Checked);
    const RunFigures answering = activate(page, meter);
    std::printf("%d devices, all answering: total %lld ms, %.2f ms per device, longest event-loop stall %lld ms, %s\n",
                count, answering.totalMs, double(answering.totalMs) / count, answering.longestStallMs,
                qPrintable(answering.failCount));
    tick(list, first, Qt::Unchecked);

    vornlab::FailureMode silent;
    silent.silent = true;
    for (int i = 0; i < silentCount; ++i)
        lab.setFailure(second.at((i * count) / qMax(1, silentCount)).serialNumber, silent);
    tick(list, second, Qt::Checked);
    const RunFigures withSilent = activate(page, meter);
    std::printf("%d devices, %d silent: total %lld ms, %.2f ms per device, longest event-loop stall %lld ms, %s\n",
                count, silentCount, withSilent.totalMs, double(withSilent.totalMs) / count,
                withSilent.longestStallMs, qPrintable(withSilent.failCount));

    handler->stop();
    return 0;
}
