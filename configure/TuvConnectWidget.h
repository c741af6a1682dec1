#pragma once

#include "BaseDialog.h"

class QLabel;

namespace aptui {
class MultiStateLineEdit;
}

namespace VornTool {

// Asks for the verification code that switching a device's cloud service on needs: typed twice,
// 6 to 12 letters or digits. Accepted only with a valid code.
class TuvConnectWidget final : public aptui::BaseDialog
{
    Q_OBJECT

public:
    // Texts and links follow this deployment's settings (Setup.xml).
    explicit TuvConnectWidget(QWidget *parent = nullptr);

    // The accepted code, trimmed; empty until accepted.
    QString verifyCode() const { return m_verifyCode; }

public slots:
    void onSaveVerifyCode();
    void onOpenUrl(const QString &url);
    void onClearWarningInfo();

private:
    void setupUi();
    void setTexts();

    QLabel *m_labelTiPCode = nullptr;
    aptui::MultiStateLineEdit *m_lineEditVerCode = nullptr;
    QLabel *m_labelHintVerCode = nullptr;
    aptui::MultiStateLineEdit *m_lineEditConfirmVerCode = nullptr;
    QLabel *m_labelHintConfirmVerCode = nullptr;
    QLabel *m_lableTipWarn = nullptr;
    QString m_verifyCode;
};

} // namespace VornTool
