/*
 * Times one batch started by a click while a dialog handler answers for the operator, so the click
 * returns only once the batch's dialogs are done. The handler captures the local figures by
 * reference, so it is reset before they are returned.
 */
#include "TimedBatch.h"

#include "BatchProgressDialog.h"
#include "DeviceModifyResultPage.h"
#include "StallMeter.h"
#include "WarningDialog.h"

#include <Interaction.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cstdio>

using namespace VornTool;

BatchFigures runTimedBatch(QPushButton *start, StallMeter &meter)
{
    BatchFigures figures;
    aptui::Interaction::setDialogHandler([&](QDialog *dialog) {
        if (auto *progress = qobject_cast<BatchProgressDialog *>(dialog)) {
            // Keeps the event loop turning, waking at least every 50 ms, until the progress dialog
            // hides itself, then hands back that dialog's own result.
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

    QElapsedTimer clock;
    meter.start();
    clock.start();
    QTest::mouseClick(start, Qt::LeftButton);
    figures.totalMs = clock.elapsed();
    figures.longestStallMs = meter.stop();
    aptui::Interaction::resetHandlers();
    return figures;
}
