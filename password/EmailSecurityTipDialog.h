#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace VornTool {

// Asks for consent to the maker's privacy policy before a reset by reserved e-mail, on devices
// that require it. NEXT accepts, CLOSE rejects; the link opens the policy in the browser.
class EmailSecurityTipDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EmailSecurityTipDialog(QWidget *parent = nullptr);

    // Where the maker publishes its privacy policy ("MakerPrivacyPolicyUrl" of Setup.xml).
    static QString privacyPolicyUrl();

public slots:
    void onNextBtnClicked();
    void onCloseBtnClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static constexpr int kWidth = 520;
    static constexpr int kMinHeight = 260;

    QString m_url;
    QLabel *iconLabel = nullptr;
    QLabel *tipLabel = nullptr;
    QLabel *urlLabel = nullptr;
    QPushButton *nextBtn = nullptr;
    QPushButton *closeBtn = nullptr;
};

} // namespace VornTool
