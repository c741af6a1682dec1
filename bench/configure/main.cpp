// Runs a static batch modify of every device of a lab on loopback through the modify page, as
// the operator would (list ticked, form typed, Modify clicked, progress and result dialogs
// answered), offscreen, and prints the total time, the time per device and the longest stall
// of the event loop meanwhile. Then the same with some devices silent.
//   bench-batchmodify [devices=256] [silent=16] [inFlight=8]

#include "BatchProgressDialog.h"
#include "DeviceDisplayPage.h"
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
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>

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

struct RunFigures
{
    qint64 totalMs = 0;
    qint64 longestStallMs = 0;
    QString failCount;
};

RunFigures runBatch(DeviceModifyPage *page, const QString &start, StallMeter &meter)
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
    type(page, "m_lineEditStartIp", start);
    type(page, "m_lineEditSubnetMask", QStringLiteral("255.255.0.0"));
    type(page, "m_lineEditGateway", QStringLiteral("10.0.0.1"));
    type(page, "m_lineEditPort", QStringLiteral("8000"));
    type(page, "m_lineEditHttpPort", QStringLiteral("80"));
    type(page, "m_lineEditAdminPassword", QString::fromLatin1(kPassword));

    QElapsedTimer clock;
    meter.start();
    clock.start();
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("m_btnModify")), Qt::LeftButton);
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
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 256;
    const int silentCount = argc > 2 ? QByteArray(argv[2]).toInt() : 16;
    qRegisterMetaType<VornDeviceInfo>("VornDeviceInfo");
    qRegisterMetaType<QVector<DeviceInfo>>("QVector<DeviceInfo>");
    DeviceInfoModel::writeColumnFile(aptui::appFilePath(QStringLiteral("ColumnConfig.xml")),
                                     DeviceInfoModel::naturalColumnMap());

    const QVector<vornlab::VirtualDevice> devices = modifylab::modifiableDevices(count, 256256);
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
    if (!QTest::qWaitFor([&] { return list->model()->rowCount() == count; }, 30000)) {
        std::fprintf(stderr, "only %d of %d devices listed\n", list->model()->rowCount(), count);
        return 1;
    }
    for (int row = 0; row < count; ++row)
        list->model()->fieldItem(row, DeviceInfoModel::FieldCheck)->setCheckState(Qt::Checked);
    std::printf("%d lab devices listed and ticked; %d in flight\n", count, 8);

    StallMeter meter;
    const RunFigures answering = runBatch(page, QStringLiteral("10.1.0.1"), meter);
    std::printf("all answering: total %lld ms, %.2f ms per device, longest event-loop stall %lld ms, %s\n",
                answering.totalMs, double(answering.totalMs) / count, answering.longestStallMs,
                qPrintable(answering.failCount));

    vornlab::FailureMode silent;
    silent.silent = true;
    for (int i = 0; i < silentCount; ++i)
        lab.setFailure(devices.at((i * count) / qMax(1, silentCount)).serialNumber, silent);
    QTest::qWait(200);
    const RunFigures withSilent = runBatch(page, QStringLiteral("10.2.0.1"), meter);
    std::printf("%d silent: total %lld ms, %.2f ms per device, longest event-loop stall %lld ms, %s\n", silentCount,
                withSilent.totalMs, double(withSilent.totalMs) / count, withSilent.longestStallMs,
                qPrintable(withSilent.failCount));

    handler->stop();
    return 0;
}
