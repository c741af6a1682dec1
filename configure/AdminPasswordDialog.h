#pragma once

#include "BaseDialog.h"

class QLabel;

namespace aptui {
class MultiStateLineEdit;
}

namespace VornTool {

// Asks the administrator password of one device before work that needs it. Confirm accepts only
// with a password typed; the device itself judges it when the work is sent.
class AdminPasswordDialog final : public aptui::BaseDialog
{
    Q_OBJECT

public:
    // `device` names the device to the operator (its serial number, its address).
    AdminPasswordDialog(const QString &title, const QString &device, QWidget *parent = nullptr);

    QString password() const;

private:
    void onConfirm();

    aptui::MultiStateLineEdit *m_lineEditAdminPassword = nullptr;
    QLabel *m_labelHintAdminPassword = nullptr;
};

} // namespace VornTool
