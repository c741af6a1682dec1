#pragma once
// Answers every modal run of the configuration pages through the interaction seam and keeps
// what was shown: the messages, the progress of a batch and the result page's contents.

#include "BatchProgressDialog.h"
#include "DeviceModifyResultPage.h"
#include "WarningDialog.h"

#include <Interaction.h>

#include <QLabel>
#include <QStandardItemModel>
#include <QStringList>
#include <QTest>

#include <KoraGUIToolkit/CTableView.h>

#include <functional>

struct ShownMessage
{
    int kind = -1;
    QString text;
};

// What the progress dialog showed at one moment.
struct ProgressSample
{
    QString text;    // the count line
    int value = 0;   // the bar
    int maximum = 0;
    QString running; // the devices being worked on

    bool operator==(const ProgressSample &o) const
    {
        return text == o.text && value == o.value && maximum == o.maximum && running == o.running;
    }
};

struct ShownResults
{
    QString modificationHeader;
    QString deviceCount;
    QString failCount;
    QStringList addresses;   // column "IPv4 Address", row by row
    QStringList outcomes;    // column "Modification": the text, empty for a success
    QList<int> visibleColumns;
    QStringList serialNumbers;
    QList<QStringList> cells; // every column's text, row by row
    // The row of a device's texts, by serial number (empty when it is not listed).
    QStringList rowOf(const QString &serialNumber) const { return cells.value(serialNumbers.indexOf(serialNumber)); }
};

class DialogRecorder
{
public:
    DialogRecorder()
    {
        aptui::Interaction::setDialogHandler([this](QDialog *dialog) { return answer(dialog); });
    }
    ~DialogRecorder() { aptui::Interaction::resetHandlers(); }

    QList<ShownMessage> messages;
    QList<ShownResults> results;
    int progressRuns = 0;
    QStringList progressTexts;
    QList<ProgressSample> progressSamples;
    // Runs while the progress dialog is up; the dialog is then waited for until it closes.
    std::function<void(VornTool::BatchProgressDialog *)> onProgress;
    // Runs while the result page is up, before its contents are kept (a retry, an export).
    std::function<void(VornTool::DeviceModifyResultPage *)> onResults;
    // Answers any other dialog (rejected when not set).
    std::function<int(QDialog *)> onOtherDialog;
    int otherDialogs = 0;

    QString lastMessage() const { return messages.isEmpty() ? QString() : messages.last().text; }
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const ShownMessage &message : messages)
            texts.append(message.text);
        return texts;
    }

private:
    int answer(QDialog *dialog)
    {
        if (auto *box = qobject_cast<VornTool::WarningDialog *>(dialog)) {
            messages.append({box->kind(), box->findChild<QLabel *>(QStringLiteral("m_labelWarnText"))->text()});
            return QDialog::Accepted;
        }
        if (auto *progress = qobject_cast<VornTool::BatchProgressDialog *>(dialog)) {
            ++progressRuns;
            if (onProgress)
                onProgress(progress);
            const bool closed = QTest::qWaitFor([&] {
                if (!progress->progressText().isEmpty() && !progressTexts.contains(progress->progressText()))
                    progressTexts.append(progress->progressText());
                const ProgressSample sample{progress->progressText(), progress->progressValue(),
                                            progress->progressMaximum(), progress->runningText()};
                if (progressSamples.isEmpty() || !(progressSamples.last() == sample))
                    progressSamples.append(sample);
                return !progress->isVisible();
            }, 60000);
            if (!closed)
                qWarning("the progress dialog never closed");
            return progress->result();
        }
        if (auto *page = qobject_cast<VornTool::DeviceModifyResultPage *>(dialog)) {
            if (onResults)
                onResults(page);
            ShownResults shown;
            shown.modificationHeader = page->model()
                                           ->headerData(VornTool::DeviceModifyResultPage::ColumnModification,
                                                        Qt::Horizontal)
                                           .toString();
            shown.deviceCount = page->deviceCountText();
            shown.failCount = page->failCountText();
            QStandardItemModel *model = page->model();
            for (int row = 0; row < model->rowCount(); ++row) {
                shown.addresses.append(model->item(row, VornTool::DeviceModifyResultPage::ColumnIpv4Address)->text());
                shown.outcomes.append(model->item(row, VornTool::DeviceModifyResultPage::ColumnModification)->text());
                shown.serialNumbers.append(model->index(row, VornTool::DeviceModifyResultPage::ColumnSerialNumber).data().toString());
                QStringList texts;
                for (int column = 0; column < model->columnCount(); ++column)
                    texts.append(model->index(row, column).data().toString());
                shown.cells.append(texts);
            }
            for (int column = 0; column < model->columnCount(); ++column) {
                if (!page->view()->isColumnHidden(column))
                    shown.visibleColumns.append(column);
            }
            results.append(shown);
            return QDialog::Accepted;
        }
        ++otherDialogs;
        return onOtherDialog ? onOtherDialog(dialog) : int(QDialog::Rejected);
    }
};
