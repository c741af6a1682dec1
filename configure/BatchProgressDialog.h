#pragma once

#include "BaseDialog.h"

class QLabel;
class QProgressBar;

namespace VornTool {

class BatchRunner;

// Follows a running batch: which device of how many is being worked on, how far it is, and a
// Cancel that stops the devices not yet started. Closes itself when the batch has finished.
class BatchProgressDialog : public aptui::BaseDialog
{
    Q_OBJECT

public:
    BatchProgressDialog(BatchRunner *runner, const QString &title, QWidget *parent = nullptr);

    QString progressText() const;
    int progressValue() const;

public slots:
    // Escape: the same as Cancel.
    void reject() override;

private:
    void onJobStarted(int index, int count, const QString &label);
    void onJobFinished(int index, int finishedCount, int count);
    void onCancel();

    BatchRunner *m_runner;
    QLabel *m_labelProgress = nullptr;
    QProgressBar *m_progressBar = nullptr;
};

} // namespace VornTool
