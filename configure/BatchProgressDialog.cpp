/*
 * Shows a BatchRunner's progress, driven by its signals. jobStarted adds a label to m_running,
 * jobFinished removes it and updates the count, and finished accepts the dialog. Cancel, the close
 * button and Escape all lead to onCancel, which cancels the runner but keeps the dialog open until
 * the jobs already running answer; m_cancelling switches the running text meanwhile. The runner is
 * queried directly, so it must outlive the dialog.
 */
#include "BatchProgressDialog.h"

#include "BatchRunner.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace VornTool {

namespace {

// The devices named while they are worked on; more are counted.
constexpr int NamedRunningMost = 4;

} // namespace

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
    // A range of 0 to 1 until the first job reports the real count; a range of 0 to 0 would make
    // Qt show a busy bar instead.
    m_progressBar->setRange(0, 1);
    m_progressBar->setValue(0);
    m_labelRunning = new QLabel(content);
    m_labelRunning->setObjectName(QStringLiteral("m_labelRunning"));
    m_labelRunning->setTextFormat(Qt::PlainText);
    m_labelRunning->setWordWrap(true);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(12);
    layout->addWidget(m_labelProgress);
    layout->addWidget(m_progressBar);
    layout->addWidget(m_labelRunning);
    layout->addStretch();
    setContentWidget(content);
    setFixedDialogSize(420, 220);

    connect(runner, &BatchRunner::jobStarted, this, &BatchProgressDialog::onJobStarted);
    connect(runner, &BatchRunner::jobFinished, this, &BatchProgressDialog::onJobFinished);
    // The dialog closes only on finished. For an empty batch the runner queues finished, so it
    // still arrives after this connection is made.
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

int BatchProgressDialog::progressMaximum() const
{
    return m_progressBar->maximum();
}

QString BatchProgressDialog::runningText() const
{
    return m_labelRunning->text();
}

void BatchProgressDialog::onJobStarted(int index, int count, const QString &label)
{
    // The first job to start sets the range; after that the count only changes through jobFinished
    // and onCancel.
    if (m_progressBar->maximum() != count)
        showCount(m_runner->finishedCount(), count);
    // Keyed by batch index, so the labels list in batch order whatever order the jobs finish in.
    m_running.insert(index, label);
    showRunning();
}

void BatchProgressDialog::onJobFinished(int index, int finishedCount, int count)
{
    m_running.remove(index);
    showCount(finishedCount, count);
    showRunning();
}

void BatchProgressDialog::showCount(int finishedCount, int count)
{
    m_progressBar->setRange(0, count);
    m_progressBar->setValue(finishedCount);
    m_labelProgress->setText(tr("%1 of %2 finished").arg(finishedCount).arg(count));
}

void BatchProgressDialog::showRunning()
{
    QStringList names;
    for (const QString &label : std::as_const(m_running)) {
        if (names.size() == NamedRunningMost)
            break;
        names.append(label);
    }
    QString list = names.join(QStringLiteral(", "));
    // Example: six devices running gives four names followed by "and 2 more".
    if (m_running.size() > names.size())
        list = tr("%1 and %2 more").arg(list).arg(m_running.size() - names.size());
    if (m_running.isEmpty())
        m_labelRunning->clear();
    else if (m_cancelling)
        m_labelRunning->setText(tr("Cancelling: waiting for the devices already contacted: %1").arg(list));
    else
        m_labelRunning->setText(tr("Working on: %1").arg(list));
}

// When the runner is still working, Escape only cancels, and the dialog closes later through
// finished. A runner already idle lets the dialog close now.
void BatchProgressDialog::reject()
{
    onCancel();
    if (!m_runner->isRunning())
        QDialog::reject();
}

void BatchProgressDialog::onCancel()
{
    // Does nothing once the batch has ended, so a late click or Escape changes nothing.
    if (!m_runner->isRunning())
        return;
    m_cancelling = true;
    cancelButton()->setEnabled(false);
    m_runner->cancel();
    // The devices never started count as finished (cancelled) from here on.
    showCount(m_runner->finishedCount(), m_progressBar->maximum());
    showRunning();
}

} // namespace VornTool
