#pragma once

#include "BaseDialog.h"

class QLabel;

namespace aptui {
class MultiStateLineEdit;
}

namespace VornTool {

// Puts a device back to its default password with the security code the maker gives for it, on
// devices that offer no other way of recovery.
class RestorePasswordDialog : public aptui::BaseDialog
{
    Q_OBJECT

public:
    RestorePasswordDialog(QWidget *parent, const QString &serialNumber);

public slots:
    void onRestorePassword();
    void onClearWarningInfo();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The device's answer buffer for the restore call.
    static constexpr int AnswerSize = 128;

    QString m_serialNumber;
    QWidget *m_contentWidget = nullptr;
    QLabel *m_labelRestorePassword = nullptr;
    QLabel *m_labelSecurityCode = nullptr;
    aptui::MultiStateLineEdit *m_lineEditSecurityCode = nullptr;
    QLabel *m_labelHintSecurityCode = nullptr;
};

} // namespace VornTool
