/*
 * Builds a password-change dialog with fields for the user name (prefilled with the
 * administrator's name), the new password, its confirmation and the present password. Each field
 * has a hint label that FieldMarkReset clears on a click. A strength meter below the new password
 * is redrawn whenever the password or the user name changes. Confirm runs onConfirm, which checks
 * in turn for a non-empty user, the activation rules on the new and confirmed passwords, a
 * non-zero strength against the user name, and a non-empty present password. The first failure
 * warns on its field and returns without accepting. After acceptance, callers read username(),
 * newPassword() and login().
 */
#include "DeviceUserPasswordDialog.h"

#include "ActivationCheck.h"
#include "FieldMarkReset.h"
#include "PasswordField.h"
#include "PasswordPolicy.h"
#include "PasswordStrengthMeter.h"
#include "SelectionLines.h"

#include <MultiStateLineEdit.h>
#include <WarningDialog.h>

#include <QGridLayout>
#include <QLabel>

namespace VornTool {

namespace {

// A fixed 20 by 20 centred label beside a field; warnings are handed it together with the field
// they mark.
QLabel *hintLabel(const char *name)
{
    auto *hint = new QLabel;
    hint->setObjectName(QLatin1String(name));
    hint->setFixedSize(20, 20);
    hint->setAlignment(Qt::AlignCenter);
    return hint;
}

// Every password field gets the masking, default length limit and clipboard guard of
// PasswordField::setUp.
aptui::MultiStateLineEdit *passwordEdit(const char *name)
{
    auto *edit = new aptui::MultiStateLineEdit;
    edit->setObjectName(QLatin1String(name));
    PasswordField::setUp(edit);
    return edit;
}

} // namespace

DeviceUserPasswordDialog::DeviceUserPasswordDialog(const QString &devices, const QString &reach, QWidget *parent)
    : aptui::BaseDialog(false, false, false, false, true, true, true, parent)
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("DeviceUserPasswordDialog"));
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(30, 16, 30, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(12);


    m_lineEditUser = new aptui::MultiStateLineEdit;
    m_lineEditUser->setObjectName(QStringLiteral("m_lineEditUser"));
    m_lineEditUser->setMaxLength(32);
    m_lineEditUser->setText(adminUserName());
    m_lineEditNewPassword = passwordEdit("m_lineEditNewPassword");
    m_lineEditConfirmPassword = passwordEdit("m_lineEditConfirmPassword");
    m_lineEditPresentPassword = passwordEdit("m_lineEditPresentPassword");
    m_labelHintUser = hintLabel("m_labelHintUser");
    m_labelHintNewPassword = hintLabel("m_labelHintNewPassword");
    m_labelHintConfirmPassword = hintLabel("m_labelHintConfirmPassword");
    m_labelHintPresentPassword = hintLabel("m_labelHintPresentPassword");
    FieldMarkReset::install(m_lineEditUser, m_labelHintUser);
    FieldMarkReset::install(m_lineEditNewPassword, m_labelHintNewPassword);
    FieldMarkReset::install(m_lineEditConfirmPassword, m_labelHintConfirmPassword);
    FieldMarkReset::install(m_lineEditPresentPassword, m_labelHintPresentPassword);
    m_passwordMeter = new PasswordStrengthMeter;
    m_passwordMeter->setObjectName(QStringLiteral("m_passwordMeter"));
    // The meter gets the trimmed user name, the same one username() returns to onConfirm, so both
    // judge the password against the same name.
    const auto showStrength = [this] {
        m_passwordMeter->showPassword(m_lineEditNewPassword->text(), m_lineEditUser->text().trimmed());
    };
    connect(m_lineEditNewPassword, &QLineEdit::textChanged, this, showStrength);
    // Watching the user field as well keeps the meter current when the name changes, since a
    // password equal to the name or its reverse scores 0.
    connect(m_lineEditUser, &QLineEdit::textChanged, this, showStrength);

    // row starts just below the selection lines; addRow puts each label, field and hint on the
    // current row and then moves row on by one.
    int row = addSelectionLines(grid, 0, 3, tr("Devices: %1").arg(devices), reach);
    const auto addRow = [grid, &row](const QString &label, QWidget *field, QLabel *hint) {
        grid->addWidget(new QLabel(label), row, 0);
        grid->addWidget(field, row, 1);
        if (hint)
            grid->addWidget(hint, row, 2);
        ++row;
    };
    addRow(tr("User Name:"), m_lineEditUser, m_labelHintUser);
    addRow(tr("New Password:"), m_lineEditNewPassword, m_labelHintNewPassword);
    // The meter row has no label and no hint, so columns 0 and 2 stay empty on that row.
    addRow(QString(), m_passwordMeter, nullptr);
    addRow(tr("Confirm Password:"), m_lineEditConfirmPassword, m_labelHintConfirmPassword);
    addRow(tr("Present Password:"), m_lineEditPresentPassword, m_labelHintPresentPassword);
    grid->setColumnMinimumWidth(0, 120);
    grid->setColumnStretch(1, 1);
    // Stretch on the first row after the fields keeps the rows packed at the top of the dialog.
    grid->setRowStretch(row, 1);
    setContentWidget(content);

    // 50 pixels taller when the reach line is shown.
    setFixedDialogSize(500, reach.isEmpty() ? 380 : 430);
    setTitle(tr("Change Password"));
    setConfirmAccepts(false);
    connect(this, &BaseDialog::signalConfirmButtonClicked, this, &DeviceUserPasswordDialog::onConfirm,
            Qt::DirectConnection);
    setEnableDefaultConnections(true, true, true, false, true);
    // Focus starts on the new password because the user field is already filled in.
    m_lineEditNewPassword->setFocus();
}

QString DeviceUserPasswordDialog::username() const
{
    return m_lineEditUser->text().trimmed();
}

QString DeviceUserPasswordDialog::newPassword() const
{
    return m_lineEditNewPassword->text();
}

DeviceLogin DeviceUserPasswordDialog::login() const
{
    return {username(), m_lineEditPresentPassword->text()};
}

void DeviceUserPasswordDialog::onConfirm()
{
    // Worked out once and used by every warning below.
    const QPoint where = WarningDialog::centredOver(this);
    if (username().isEmpty()) {
        WarningDialog::showWarning(where, WarningDialog::Error, tr("Enter the user whose password changes."), this,
                                   m_lineEditUser, m_labelHintUser);
        return;
    }
    // The activation's rules, with the user's own name kept out of the password.
    ActivationCheck::Input input;
    input.deviceCount = 1;
    input.newPassword = m_lineEditNewPassword->text();
    input.confirmPassword = m_lineEditConfirmPassword->text();
    const ActivationCheck check = ActivationCheck::run(input);
    if (!check.passed()) {
        // A failure on any field other than the confirmation is marked on the new password field.
        const bool confirmField = check.field() == ActivationCheck::ConfirmPassword;
        aptui::MultiStateLineEdit *field = confirmField ? m_lineEditConfirmPassword : m_lineEditNewPassword;
        QLabel *hint = confirmField ? m_labelHintConfirmPassword : m_labelHintNewPassword;
        if (check.needsTallBox())
            WarningDialog::showWarningTall(where, WarningDialog::Error, check.message(), this, field, hint);
        else
            WarningDialog::showWarning(where, WarningDialog::Error, check.message(), this, field, hint);
        return;
    }
    // The activation check is not given the user name, so this check catches a password equal to
    // it forwards or backwards; for user "operator1", the password "1rotarepo" is the name
    // reversed and scores 0.
    if (passwordStrength(username(), input.newPassword) == 0) {
        WarningDialog::showWarning(where, WarningDialog::Error, tr("The password can not contain the user name."),
                                   this, m_lineEditNewPassword, m_labelHintNewPassword);
        return;
    }
    // The present password is checked here only for being non-empty; login() passes it on with the
    // user name.
    if (m_lineEditPresentPassword->text().isEmpty()) {
        WarningDialog::showWarning(where, WarningDialog::Error, tr("Enter the user's present password."), this,
                                   m_lineEditPresentPassword, m_labelHintPresentPassword);
        return;
    }
    accept();
}

} // namespace VornTool
