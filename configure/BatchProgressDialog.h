#pragma once

#include "BaseDialog.h"

#include <QMap>

class QLabel;
class QProgressBar;

namespace VornTool {

class BatchRunner;

// Follows a running batch: how many devices have finished (one count, in the text and in the bar),
// which devices are being worked on now, and a Cancel that stops the devices not yet started.
// Closes itself when the batch has finished.
class BatchProgressDialog : public aptui::BaseDialog
{
    Q_OBJECT

public:
    BatchProgressDialog(BatchRunner *runner, const QString &title, QWidget *parent = nullptr);

    // "3 of 10 finished", the bar's value and range, and the devices being worked on.
    QString progressText() const;
    int progressValue() const;
    int progressMaximum() const;
    QString runningText() const;

public slots:
    // Escape: the same as Cancel.
    void reject() override;

private:
    void onJobStarted(int index, int count, const QString &label);
    void onJobFinished(int index, int finishedCount, int count);
    void onCancel();
    void showCount(int finishedCount, int count);
    void showRunning();

    BatchRunner *m_runner;
    QLabel *m_labelProgress = nullptr;
    QLabel *m_labelRunning = nullptr;
    QProgressBar *m_progressBar = nullptr;
    // The devices started and not finished, by their place in the batch.
    QMap<int, QString> m_running;
    bool m_cancelling = false;
};

} // namespace VornTool
