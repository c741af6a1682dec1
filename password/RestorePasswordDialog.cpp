/*
 * Builds a one-field dialog in which the owner enters the security code for a device. Confirm does
 * not close the dialog; it runs the device's restore call and accepts only on success. A failure
 * shows a reason built from the error code and the counters the device writes into its answer. A
 * click on the code field clears the error marks left by an earlier warning.
 */
#include "RestorePasswordDialog.h"

#include "DeviceCall.h"
#include "ErrorMessages.h"
#include "RecoveryForm.h"
#include "VornHandler.h"

#include <MultiStateLineEdit.h>
#include <WarningDialog.h>

#include <QEvent>
#include <QGridLayout>
#include <QLabel>

#include <memory>

namespace VornTool {

RestorePasswordDialog::RestorePasswordDialog(QWidget *parent, const QString &serialNumber)
    : aptui::BaseDialog(false, false, false, false, true, true, true, parent)
    , m_serialNumber(serialNumber)
{
    m_contentWidget = new QWidget;
    m_contentWidget->setObjectName(QStringLiteral("ResrotePasswordDialog"));
    auto *grid = new QGridLayout(m_contentWidget);
    grid->setContentsMargins(30, 20, 30, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(18);
    m_labelRestorePassword = new QLabel(tr("Reset Default Password"));
    m_labelRestorePassword->setObjectName(QStringLiteral("m_labelRestorePassword"));
    m_labelSecurityCode = new QLabel(tr("Security Code:"));
    m_labelSecurityCode->setObjectName(QStringLiteral("m_labelSecurityCode"));
    m_lineEditSecurityCode = new aptui::MultiStateLineEdit;
    m_lineEditSecurityCode->setObjectName(QStringLiteral("m_lineEditSecurityCode"));
    // The hint label sits in column 2, beside the edit, where warnings put their text.
    m_labelHintSecurityCode = RecoveryForm::hintLabel(QStringLiteral("m_labelHintSecurityCode"));
    grid->addWidget(m_labelRestorePassword, 0, 0, 1, 3);
    grid->addWidget(m_labelSecurityCode, 1, 0);
    grid->addWidget(m_lineEditSecurityCode, 1, 1);
    grid->addWidget(m_labelHintSecurityCode, 1, 2);
    // Column 1 takes all extra width so the edit stretches, and the empty row 2 takes the extra
    // height so the rows stay at the top.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    setContentWidget(m_contentWidget);

    resize(500, 280);
    setTitle(tr("Reset Default Password"));
    // Confirm alone must not close the dialog, because the code is checked by the device first;
    // onRestorePassword() calls accept() only after the device reports success.
    setConfirmAccepts(false);
    // A direct connection runs the check within the click itself, before anything else happens to
    // the dialog.
    connect(this, &BaseDialog::signalConfirmButtonClicked, this, &RestorePasswordDialog::onRestorePassword,
            Qt::DirectConnection);
    setEnableDefaultConnections(true, true, true, false, true);

    // The filter lets a click on the field clear the red state and hint left by an earlier
    // warning.
    m_lineEditSecurityCode->installEventFilter(this);
    m_lineEditSecurityCode->setContextMenuPolicy(Qt::NoContextMenu);
    m_lineEditSecurityCode->setMaxLength(32);
    m_lineEditSecurityCode->setFocus();
}

void RestorePasswordDialog::onRestorePassword()
{
    const QString code = m_lineEditSecurityCode->text();
    // An empty code never reaches the device; the warning marks the edit and its hint label
    // instead.
    if (code.isEmpty()) {
        WarningDialog::showWarning(WarningDialog::centredOver(this), WarningDialog::Error,
                                   tr("Please input security code."), this, m_lineEditSecurityCode,
                                   m_labelHintSecurityCode);
        return;
    }
    // The serial and code are copied into the lambda, so the callable does not depend on this
    // dialog or its widgets.
    const QString serial = m_serialNumber;
    // The device tells in its answer how many codes it still takes, or how long it stays locked.
    auto answer = std::make_shared<QByteArray>(AnswerSize, '\0');
    const DeviceCallResult r = runDeviceCall(this, [serial, code, answer] {
        return RecoveryForm::handler()->resetDefaultPassword(serial, code, answer->data(), AnswerSize);
    });
    if (r.ok) {
        WarningDialog::showWarning(WarningDialog::centredOver(this), WarningDialog::Success,
                                   tr("Restore password succeed."), this);
        accept();
        return;
    }
    // The reason combines the error code, the counters read from the answer buffer and the kind of
    // secret, so the message can speak of a security code.
    const QString reason = VORN::ErrorMessages::discovery(r.error, VORN::ErrorMessages::Counters::fromAnswer(*answer),
                                                          VORN::ErrorMessages::Secret::SecurityCode);
    WarningDialog::showWarning(WarningDialog::centredOver(this), WarningDialog::Error,
                               VORN::ErrorMessages::withReason(tr("Restore password failed."), reason), this);
}

void RestorePasswordDialog::onClearWarningInfo()
{
    m_lineEditSecurityCode->setLineEditState(aptui::MultiStateLineEdit::NORMAL);
    m_labelHintSecurityCode->clear();
}

bool RestorePasswordDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Only a mouse press on the code field clears the marks, and every event still goes on to the
    // base filter, so nothing is swallowed here.
    if (watched == m_lineEditSecurityCode && event->type() == QEvent::MouseButtonPress)
        onClearWarningInfo();
    return aptui::BaseDialog::eventFilter(watched, event);
}

} // namespace VornTool
