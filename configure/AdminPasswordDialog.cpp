/*
 * Asks for one device's administrator password in a small dialog that names the device. Confirm
 * goes through onConfirm instead of accepting at once. An empty field raises an error warning and
 * keeps the dialog open; any other text accepts it, and the caller then reads the text with
 * password().
 */
#include "AdminPasswordDialog.h"

#include "FieldMarkReset.h"
#include "PasswordField.h"

#include <MultiStateLineEdit.h>
#include <WarningDialog.h>

#include <QGridLayout>
#include <QLabel>

namespace VornTool {

AdminPasswordDialog::AdminPasswordDialog(const QString &title, const QString &device, QWidget *parent)
    : aptui::BaseDialog(false, false, false, false, true, true, true, parent)
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("AdminPasswordDialog"));
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(30, 20, 30, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(18);
    auto *deviceLabel = new QLabel(tr("Device:"));
    auto *deviceName = new QLabel(device);
    deviceName->setObjectName(QStringLiteral("m_labelDevice"));
    // Plain text so a device name holding markup characters shows exactly as given; selectable so
    // the operator can copy it.
    deviceName->setTextFormat(Qt::PlainText);
    deviceName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *passwordLabel = new QLabel(tr("Admin Password:"));
    passwordLabel->setObjectName(QStringLiteral("m_labelAdminPassword"));
    m_lineEditAdminPassword = new aptui::MultiStateLineEdit;
    m_lineEditAdminPassword->setObjectName(QStringLiteral("m_lineEditAdminPassword"));
    PasswordField::setUp(m_lineEditAdminPassword);
    m_labelHintAdminPassword = new QLabel;
    m_labelHintAdminPassword->setObjectName(QStringLiteral("m_labelHintAdminPassword"));
    m_labelHintAdminPassword->setFixedSize(20, 20);
    m_labelHintAdminPassword->setAlignment(Qt::AlignCenter);
    FieldMarkReset::install(m_lineEditAdminPassword, m_labelHintAdminPassword);
    grid->addWidget(deviceLabel, 0, 0);
    grid->addWidget(deviceName, 0, 1, 1, 2);
    grid->addWidget(passwordLabel, 1, 0);
    grid->addWidget(m_lineEditAdminPassword, 1, 1);
    grid->addWidget(m_labelHintAdminPassword, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    setContentWidget(content);

    setFixedDialogSize(460, 230);
    setTitle(title);
    // With accept-on-confirm turned off, onConfirm alone decides whether the dialog closes. The
    // direct connection runs it inside the click itself.
    setConfirmAccepts(false);
    connect(this, &BaseDialog::signalConfirmButtonClicked, this, &AdminPasswordDialog::onConfirm,
            Qt::DirectConnection);
    setEnableDefaultConnections(true, true, true, false, true);
    // The password field takes the focus so the operator can type straight away.
    m_lineEditAdminPassword->setFocus();
}

QString AdminPasswordDialog::password() const
{
    return m_lineEditAdminPassword->text();
}

// Only checks that something was typed; whether the password is right is left to the device when
// the work is sent.
void AdminPasswordDialog::onConfirm()
{
    if (m_lineEditAdminPassword->text().isEmpty()) {
        // The warning is centred over this dialog and is also handed the password edit and its
        // hint label.
        WarningDialog::showWarning(WarningDialog::centredOver(this), WarningDialog::Error,
                                   tr("Sorry, please enter the administrator password."), this,
                                   m_lineEditAdminPassword, m_labelHintAdminPassword);
        return;
    }
    accept();
}

} // namespace VornTool
