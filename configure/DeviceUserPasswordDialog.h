#pragma once

#include "BaseDialog.h"
#include "DeviceCredentials.h"

class QLabel;

namespace aptui {
class MultiStateLineEdit;
}

namespace VornTool {

class PasswordStrengthMeter;

// Changes one user's password on the selected devices: the user, the new password twice (with
// the strength meter and the activation's password rules) and the present one, which logs in.
class DeviceUserPasswordDialog final : public aptui::BaseDialog
{
    Q_OBJECT

public:
    DeviceUserPasswordDialog(const QString &devices, const QString &reach, QWidget *parent = nullptr);

    QString username() const;
    QString newPassword() const;
    // The user's present password, as the login the change is made with.
    DeviceLogin login() const;

private:
    void onConfirm();

    aptui::MultiStateLineEdit *m_lineEditUser = nullptr;
    aptui::MultiStateLineEdit *m_lineEditNewPassword = nullptr;
    aptui::MultiStateLineEdit *m_lineEditConfirmPassword = nullptr;
    aptui::MultiStateLineEdit *m_lineEditPresentPassword = nullptr;
    QLabel *m_labelHintUser = nullptr;
    QLabel *m_labelHintNewPassword = nullptr;
    QLabel *m_labelHintConfirmPassword = nullptr;
    QLabel *m_labelHintPresentPassword = nullptr;
    PasswordStrengthMeter *m_passwordMeter = nullptr;
};

} // namespace VornTool
