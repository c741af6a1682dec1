/*
 * Declares the dialog that resets a device's administrator password by one of four proofs, each
 * shown on its own page of a stacked widget chosen through a mode combo box. Each page keeps its
 * own new and confirm password edits, hint labels and strength meter, so one check routine can
 * serve every page when handed that page's widgets. The device's capabilities passed at
 * construction are kept as flags beside the serial number and account name, and device calls go
 * through a single wrapper that records the last error.
 */
#pragma once

#include "BaseDialog.h"
#include "DeviceCall.h"
#include "RecoveryStrengthMeter.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QtQrEncode;
struct VornDeviceInfo;

namespace aptui {
class FilePathButton;
class MultiStateLineEdit;
} // namespace aptui

namespace VornTool {

class EmailSecurityTipDialog;

// Sets a new administrator password on a device whose owner proves ownership in one of the ways
// the device offers: the maker's key (file or typed), the GUID file exported at activation, the
// answers to the security questions, or a code sent to the reserved e-mail address.
class ResetPasswordDialog : public aptui::BaseDialog
{
    Q_OBJECT

public:
    // The explicit values give each mode a fixed number, so a mode can be passed and compared as
    // the plain int that currentMode() returns and OnSecurityModeChanged() takes.
    enum SecurityMode { KeyMode = 0, GuidMode = 1, QuestionMode = 2, EmailMode = 3 };

    ResetPasswordDialog(QWidget *parent, const QString &serialNumber, bool newStyleKey, bool resetIpcShown,
                        bool guidMode, bool questionMode, bool emailMode, int emailConsentKind,
                        quint8 accountKind, const QString &accountName);
    // The same, with every value taken from the device's record.
    explicit ResetPasswordDialog(const VornDeviceInfo &device, QWidget *parent = nullptr);
    ~ResetPasswordDialog() override;

    // The QR payload of the e-mail mode, empty until the device gave one.
    QString emailQrPayload() const { return m_emailQrPayload; }

public slots:
    void OnSecurityModeChanged(int index);
    void onMaualAutoChanged();
    void onExportFile();
    void onGenerateQRcode();
    void onImportFile();
    void onClearFilePathError();
    void onResetPassword();
    void onNewPasswordTextChanged(const QString &text);
    void onNewPasswordTextChangedPasswordFrame(const QString &text);
    void onQuestionResetPasswordTextChanged(const QString &text);
    void onEmailResetPasswordTextChanged(const QString &text);
    void onImportGuidFile();
    void onClearGUIDFilePathError();
    void exportEmailQR();
    void exportEmailQRCodeFile();
    void onClearWarningInfo();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupUi();
    QWidget *buildKeyPage();
    QWidget *buildGuidPage();
    QWidget *buildQuestionPage();
    QWidget *buildEmailPage();
    void resetKeyPage();
    void resetGuidPasswordFrame();
    void enterGuidMode();
    void enterQuestionMode();
    void enterEmailMode();
    void fetchQuestions();

    void resetByKey();
    void resetByGuid();
    void resetByQuestions();
    void resetByEmail();
    // Takes the edits, hints and meter of whichever page is active, so one password check serves
    // all four pages; markRuleField chooses whether a failed rule also marks a field.
    bool checkPasswords(QLineEdit *newPassword, QLineEdit *confirmPassword, QLabel *newHint, QLabel *confirmHint,
                        const RecoveryStrengthMeter &meter, bool markRuleField);
    // field and hint default to null, so a caller can test a length without marking any widget.
    bool fits(const QByteArray &text, int width, QWidget *field = nullptr, QLabel *hint = nullptr);
    // The request is taken by non-const reference, so this call may change the caller's buffer.
    void submit(QByteArray &request);
    void warn(int kind, const QString &text, QWidget *field = nullptr, QLabel *hint = nullptr);
    // Same parameters and defaults as warn(), so a caller can switch between the two without other
    // changes.
    void warnTall(int kind, const QString &text, QWidget *field = nullptr, QLabel *hint = nullptr);
    // The device call comes as a callable that returns only success or failure; its error code is
    // not returned by the callable itself.
    DeviceCallResult call(const std::function<bool()> &deviceCall);
    int currentMode() const;
    QString fileStem(const QString &directory) const;
    // Shows the key request of a command-2 answer as the QR code.
    void showKeyRequestQr(const QByteArray &answer);

    QString m_serialNumber;
    bool m_newStyleKey;
    bool m_resetIpcShown;
    bool m_guidMode;
    bool m_questionMode;
    bool m_emailMode;
    int m_emailConsentKind;
    bool m_namedAccount;
    QString m_accountName;

    // Separate encoders for the key page and the e-mail page, so showing one QR code leaves the
    // other in place.
    QtQrEncode *m_keyQrEncoder = nullptr;
    QtQrEncode *m_emailQrEncoder = nullptr;
    EmailSecurityTipDialog *m_emailTipDialog = nullptr;
    QString m_emailQrPayload;
    int m_lastError = 0; // of the last device call (the library keeps it per thread)

    // Same shape as SecurityQuestions::all(): question id mapped to its translated text.
    QMap<int, QString> m_questionTexts;
    // The questions the device has answers for, in its order; read once.
    QList<int> m_configuredQuestionIds;
    int m_questionState = 0;
    bool m_questionsNotFetched = true;

    QComboBox *m_cmbSecurityMode = nullptr;
    QStackedWidget *stackedWidget = nullptr;

    // Key page.
    QFrame *m_frameExport = nullptr;
    QLabel *m_labelPic1 = nullptr;
    QLabel *m_labelPic2 = nullptr;
    QLabel *m_labelStep1 = nullptr;
    QLabel *m_labelStep2 = nullptr;
    QPushButton *m_btnExport = nullptr;
    QPushButton *m_btnQRcode = nullptr;
    QLabel *m_labelQcCode = nullptr;
    QRadioButton *m_radioBtnManualInput = nullptr;
    QRadioButton *m_radioBtnAutoInput = nullptr;
    aptui::MultiStateLineEdit *m_lineEditFilePath = nullptr;
    aptui::FilePathButton *m_btnFilePath = nullptr;
    QLabel *m_labelHintFilePath = nullptr;
    aptui::MultiStateLineEdit *m_lineEditNewPassword = nullptr;
    aptui::MultiStateLineEdit *m_lineEditConfirmPassword = nullptr;
    QLabel *m_labelHintNewPassword = nullptr;
    QLabel *m_labelHintConfirmPassword = nullptr;
    QLabel *keyUSLabel = nullptr;
    QLabel *keyUsernameLabel = nullptr;
    QCheckBox *m_checkBoxIPC = nullptr;
    // Each page owns its own meter, and checkPasswords() takes it by const reference, so the
    // meters never share state across pages.
    std::unique_ptr<RecoveryStrengthMeter> m_keyMeter;

    // GUID page.
    QFrame *m_pFrameGUID = nullptr;
    QFrame *m_pFrameResetPassword = nullptr;
    aptui::MultiStateLineEdit *m_lineEditGuidFilePath = nullptr;
    aptui::FilePathButton *m_btnGuidFilePath = nullptr;
    QLabel *m_labelHintAnswerGuidFilePath = nullptr;
    aptui::MultiStateLineEdit *m_lineEditNewPassword2 = nullptr;
    aptui::MultiStateLineEdit *m_lineEditConfirmPassword2 = nullptr;
    QLabel *m_labelHintNewPassword2 = nullptr;
    QLabel *m_labelHintConfirmPassword2 = nullptr;
    QLabel *guidUSLabel = nullptr;
    QLabel *guidUsernameLabel = nullptr;
    QCheckBox *m_pSynchronizeCheckBox = nullptr;
    std::unique_ptr<RecoveryStrengthMeter> m_guidMeter;

    // Question page.
    QFrame *m_pFrameSecurityQuestion = nullptr;
    // The three question boxes must exist before SecurityQuestionRows::add() runs, because it
    // takes them as given; it creates the answer edits and hint labels and writes them into the
    // two arrays below through their reference-to-array parameters.
    QComboBox *m_cmbQuestion[3] = {};
    aptui::MultiStateLineEdit *m_lineEditAnswer[3] = {};
    QLabel *m_labelHintAnswer[3] = {};
    QLineEdit *questionPwdEdit = nullptr;
    QLineEdit *questionConfirmPasswordEdit = nullptr;
    QLabel *qusetionUSLabel = nullptr;
    QLabel *questionUsernameLabel = nullptr;
    QCheckBox *m_pSynchronizeCheckBox_2 = nullptr;
    std::unique_ptr<RecoveryStrengthMeter> m_questionMeter;

    // E-mail page.
    QStackedWidget *emailStackWidget = nullptr;
    QLabel *companyEmailLabel = nullptr;
    QLabel *reservedEmailLabel = nullptr;
    QLineEdit *emailCodeEdit = nullptr;
    QFrame *emailUsernmaeFrame = nullptr;
    QLabel *emailUsernameLabel = nullptr;
    QLineEdit *emailNewPwdEdit = nullptr;
    QLineEdit *emailConfirmPwdEdit = nullptr;
    QCheckBox *emailIsSetIPCCheckBox = nullptr;
    QLabel *qrPicLabel = nullptr;
    QPushButton *m_btnSaveEmailQrcode = nullptr;
    QPushButton *exportEmailCodeBtn = nullptr;
    QLabel *noSetEmailLabel = nullptr;
    std::unique_ptr<RecoveryStrengthMeter> m_emailMeter;
};

} // namespace VornTool
