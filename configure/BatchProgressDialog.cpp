#include "BatchProgressDialog.h"

#include "BatchRunner.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace VornTool {

BatchProgressDialog::BatchProgressDialog(BatchRunner *runner, const QString &title, QWidget *parent)
    : aptui::BaseDialog(false, false, false, false, true, false, true, parent)
    , m_runner(runner)
{
    setObjectName(QStringLiteral("BatchProgressDialog"));
    setTitle(title);
    setCancelButtonText(tr("Cancel"));
    // Neither Cancel nor the close button may end the dialog while devices are being changed:
    // they stop the batch, and the dialog closes when the last running device has answered.
    setEnableDefaultConnections(false, false, false, false, false);
    connect(this, &BaseDialog::signalCancelButtonClicked, this, &BatchProgressDialog::onCancel);
    connect(this, &BaseDialog::signalCloseButtonClicked, this, &BatchProgressDialog::onCancel);

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("m_widgetProgressContent"));
    m_labelProgress = new QLabel(tr("Preparing..."), content);
    m_labelProgress->setObjectName(QStringLiteral("m_labelProgress"));
    m_labelProgress->setTextFormat(Qt::PlainText);
    m_progressBar = new QProgressBar(content);
    m_progressBar->setObjectName(QStringLiteral("m_progressBar"));
    m_progressBar->setRange(0, 1);
    m_progressBar->setValue(0);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(12);
    layout->addWidget(m_labelProgress);
    layout->addWidget(m_progressBar);
    layout->addStretch();
    setContentWidget(content);
    setFixedDialogSize(420, 200);

    connect(runner, &BatchRunner::jobStarted, this, &BatchProgressDialog::onJobStarted);
    connect(runner, &BatchRunner::jobFinished, this, &BatchProgressDialog::onJobFinished);
    connect(runner, &BatchRunner::finished, this, &QDialog::accept);
}

QString BatchProgressDialog::progressText() const
{
    return m_labelProgress->text();
}

int BatchProgressDialog::progressValue() const
{
    return m_progressBar->value();
}

void BatchProgressDialog::onJobStarted(int index, int count, const QString &label)
{
    if (m_progressBar->maximum() != count)
        m_progressBar->setRange(0, count);
    m_labelProgress->setText(tr("Device %1 of %2: %3").arg(index + 1).arg(count).arg(label));
}

void BatchProgressDialog::onJobFinished(int, int finishedCount, int count)
{
    m_progressBar->setRange(0, count);
    m_progressBar->setValue(finishedCount);
}

void BatchProgressDialog::reject()
{
    onCancel();
    if (!m_runner->isRunning())
        QDialog::reject();
}

void BatchProgressDialog::onCancel()
{
    if (!m_runner->isRunning())
        return;
    m_labelProgress->setText(tr("Cancelling: waiting for the devices already contacted..."));
    cancelButton()->setEnabled(false);
    m_runner->cancel();
}

} // namespace VornTool
