/*
 * Resets a device's administrator password in one of up to four ways the device offers: a key from
 * the manufacturer (typed in or read from a file), an imported GUID file, answers to the security
 * questions set on the device, or a code sent to the reserved e-mail address. Each way has a page
 * in stackedWidget, chosen through the mode combo, whose items carry the mode as their data.
 * Entering a page clears it; the question and e-mail pages first read what the device holds. The
 * confirm button runs onResetPassword, which checks the chosen page's fields, builds a reset
 * request with RecoveryRecords and hands it to submit.
 */
#include "ResetPasswordDialog.h"

#include "EmailSecurityTipDialog.h"
#include "DeviceCall.h"
#include "ErrorMessages.h"
#include "RecoveryForm.h"
#include "RecoveryRecords.h"
#include "SecurityQuestionRows.h"
#include "SecurityQuestions.h"
#include "VornDeviceInfo.h"
#include "VornHandler.h"

#include <BoundedFile.h>
#include <DisabledReason.h>
#include <FilePathButton.h>
#include <Interaction.h>
#include <MultiStateLineEdit.h>
#include <RecordText.h>
#include <WarningDialog.h>
#include <KoraGUIToolkit/GuiCodec.h>
#include <QtQrEncode.h>
#include <VornSDK.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <limits>

namespace VornTool {

namespace RR = RecoveryRecords;
using MultiStateLineEdit = aptui::MultiStateLineEdit;
using RecoveryForm::fieldLabel;
using RecoveryForm::handler;
using RecoveryForm::hintLabel;
using KoraGUIToolkit::ConvertFromUnicode;

namespace {

// A key file saved by an editor may end in a few line breaks, which are not part of the key.
constexpr qint64 kKeyFileLineBreaks = 16;

// Remembered until the program ends, for every dialog.
QString &lastExportDirectory()
{
    static QString directory;
    return directory;
}

// The key file picker and the GUID file picker each have their own memory, shared across dialogs
// like the export folder. Each is set only when takeChosenPath took the chosen path.
QString &lastKeyFile()
{
    static QString file;
    return file;
}

QString &lastGuidFile()
{
    static QString file;
    return file;
}



// Every new and confirm password field comes from here. The limit of 16 characters matches
// kPasswordWidth only for one-byte characters; checkPasswords ends with fits on the converted
// bytes for the others.
template <class Edit>
Edit *passwordEdit(const QString &name, bool fixedWidth)
{
    auto *edit = new Edit;
    edit->setObjectName(name);
    edit->setEchoMode(QLineEdit::Password);
    edit->setMaxLength(16);
    if (fixedWidth)
        edit->setFixedWidth(220);
    return edit;
}

// Three bars and the word, in one row.
QWidget *meterRow(const QString &bar1, const QString &bar2, const QString &bar3, const QString &word,
                  QLabel **labels)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // labels must have room for four pointers. It receives the three bars, then the word, in the
    // order the names are given, and the caller passes them on to a RecoveryStrengthMeter.
    const QString names[] = {bar1, bar2, bar3, word};
    for (int i = 0; i < 4; ++i) {
        labels[i] = new QLabel;
        labels[i]->setObjectName(names[i]);
        layout->addWidget(labels[i]);
    }
    labels[3]->setMinimumWidth(60);
    layout->addStretch();
    return row;
}

QCheckBox *resetIpcBox(QWidget *parent, const QString &name)
{
    // Each page has its own Reset IPC box; its text is translated in ResetPasswordDialog's
    // context.
    auto *box = new QCheckBox(ResetPasswordDialog::tr("Reset IPC"), parent);
    box->setObjectName(name);
    return box;
}

bool isTypableOnGuidPage(QChar c)
{
    // Allows ASCII digits and letters, the printable ASCII punctuation (codes 33 to 47, 58 to 64,
    // 91 to 96 and 123 to 126), and any character QChar::isSpace accepts, which also covers tab
    // and non-ASCII spaces. So "Ab1!" passes and any accented letter fails.
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= 33 && u <= 47)
        || (u >= 58 && u <= 64) || (u >= 91 && u <= 96) || (u >= 123 && u <= 126) || c.isSpace();
}

} // namespace

ResetPasswordDialog::ResetPasswordDialog(QWidget *parent, const QString &serialNumber, bool newStyleKey,
                                         bool resetIpcShown, bool guidMode, bool questionMode, bool emailMode,
                                         int emailConsentKind, quint8 accountKind, const QString &accountName)
    : aptui::BaseDialog(false, false, false, false, true, true, true, parent)
    , m_serialNumber(serialNumber)
    , m_newStyleKey(newStyleKey)
    , m_resetIpcShown(resetIpcShown)
    , m_guidMode(guidMode)
    , m_questionMode(questionMode)
    , m_emailMode(emailMode)
    , m_emailConsentKind(emailConsentKind)
    , m_namedAccount(accountKind != 0) // kinds above 3 are undefined: the stricter named-account rule
    , m_accountName(accountName)
{
    setTitle(tr("Reset Password"));
    setWindowIcon(QIcon(QStringLiteral(":/CommonSkin/VORNTool/Images/VORNTool/SystemInfo/logo_large.png")));
    setupUi();
    setFixedDialogSize(540, 560);
    setConfirmAccepts(false);
    setEnableDefaultConnections(true, true, true, false, true);

    // One encoder for the key request's code and one for the e-mail payload, each a child of the
    // dialog.
    m_keyQrEncoder = new QtQrEncode(this);
    m_emailQrEncoder = new QtQrEncode(this);

    // The browse button shows only for file input; from here on, onMaualAutoChanged keeps it in
    // step with the radio buttons.
    m_btnFilePath->hide();
    connect(m_cmbSecurityMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ResetPasswordDialog::OnSecurityModeChanged);
    connect(m_radioBtnManualInput, &QRadioButton::toggled, this, &ResetPasswordDialog::onMaualAutoChanged);
    connect(m_radioBtnAutoInput, &QRadioButton::toggled, this, &ResetPasswordDialog::onMaualAutoChanged);
    connect(m_btnExport, &QPushButton::clicked, this, &ResetPasswordDialog::onExportFile);
    connect(m_btnQRcode, &QPushButton::clicked, this, &ResetPasswordDialog::onGenerateQRcode);
    // Both slots hang on the same click and run in connection order. The old error mark goes
    // before the picker opens, so a refused new choice can mark the field again.
    connect(m_btnFilePath, &QToolButton::clicked, this, &ResetPasswordDialog::onClearFilePathError);
    connect(m_btnFilePath, &QToolButton::clicked, this, &ResetPasswordDialog::onImportFile);
    // Direct connection: the reset runs inside the emit of the confirm signal, and on success
    // submit closes the dialog with accept().
    connect(this, &BaseDialog::signalConfirmButtonClicked, this, &ResetPasswordDialog::onResetPassword,
            Qt::DirectConnection);
    connect(m_lineEditNewPassword, &QLineEdit::textChanged, this, &ResetPasswordDialog::onNewPasswordTextChanged);
    connect(m_lineEditNewPassword2, &QLineEdit::textChanged, this,
            &ResetPasswordDialog::onNewPasswordTextChangedPasswordFrame);
    connect(questionPwdEdit, &QLineEdit::textChanged, this, &ResetPasswordDialog::onQuestionResetPasswordTextChanged);
    connect(emailNewPwdEdit, &QLineEdit::textChanged, this, &ResetPasswordDialog::onEmailResetPasswordTextChanged);
    connect(m_btnGuidFilePath, &QToolButton::clicked, this, &ResetPasswordDialog::onClearGUIDFilePathError);
    connect(m_btnGuidFilePath, &QToolButton::clicked, this, &ResetPasswordDialog::onImportGuidFile);
    connect(m_btnSaveEmailQrcode, &QPushButton::clicked, this, &ResetPasswordDialog::exportEmailQR);
    connect(exportEmailCodeBtn, &QPushButton::clicked, this, &ResetPasswordDialog::exportEmailQRCodeFile);

    if (!m_newStyleKey) {
        // An older device takes its key only from a file: no choice to offer and no QR code to show.
        m_radioBtnManualInput->hide();
        m_radioBtnAutoInput->setChecked(true);
        m_radioBtnAutoInput->hide();
        m_labelQcCode->clear();
        m_labelQcCode->hide();
        m_btnQRcode->hide();
    }
    if (!m_resetIpcShown)
        m_checkBoxIPC->hide();

    // The four password fields of the key and GUID pages get no context menu, and eventFilter also
    // swallows their cut, copy and paste keys. The question and e-mail password fields are in
    // neither list.
    for (QLineEdit *edit : {m_lineEditNewPassword, m_lineEditConfirmPassword, m_lineEditNewPassword2,
                            m_lineEditConfirmPassword2})
        edit->setContextMenuPolicy(Qt::NoContextMenu);
    // Every watched field is a MultiStateLineEdit, so eventFilter can clear its error mark and
    // hint when it is clicked.
    for (QObject *watched : std::initializer_list<QObject *>{
             m_lineEditFilePath, m_lineEditNewPassword, m_lineEditConfirmPassword, m_lineEditNewPassword2,
             m_lineEditConfirmPassword2, m_lineEditAnswer[0], m_lineEditAnswer[1], m_lineEditAnswer[2],
             m_lineEditGuidFilePath})
        watched->installEventFilter(this);

    // Question texts by id, looked up when the device's configured questions fill the combos.
    m_questionTexts = SecurityQuestions::all();

    // Each item's data is its mode. The key way is always added first, so index 0 is always
    // KeyMode. The other items follow only for the ways the device offers, so when one is left
    // out, a mode's index differs from its value.
    m_cmbSecurityMode->addItem(tr("Key authentication"), int(KeyMode));
    if (m_guidMode)
        m_cmbSecurityMode->addItem(tr("guid"), int(GuidMode));
    if (m_questionMode)
        m_cmbSecurityMode->addItem(tr("question"), int(QuestionMode));
    if (m_emailMode)
        m_cmbSecurityMode->addItem(tr("email"), int(EmailMode));

    {
        // Blocked so that this selection does not enter a page; OnSecurityModeChanged(0) below
        // enters the key page explicitly.
        const QSignalBlocker blocker(m_cmbSecurityMode);
        m_cmbSecurityMode->setCurrentIndex(0);
    }
    // With the key way alone, the combo is disabled and given its reason. Otherwise the GUID
    // page's password frame is cleared ahead of its first use.
    if (m_cmbSecurityMode->count() == 1)
        aptui::setEnabledWithReason(m_cmbSecurityMode, false,
                                    tr("This device offers only this way to reset its password."));
    else
        resetGuidPasswordFrame();
    OnSecurityModeChanged(0);

    // The user name rows appear only for a named account, and their text is the account name. For
    // the default administrator they stay empty and hidden.
    for (QLabel *label : {keyUSLabel, keyUsernameLabel, guidUSLabel, guidUsernameLabel, qusetionUSLabel,
                          questionUsernameLabel})
        label->setVisible(m_namedAccount);
    emailUsernmaeFrame->setVisible(m_namedAccount);
    for (QLabel *label : {keyUsernameLabel, guidUsernameLabel, questionUsernameLabel, emailUsernameLabel})
        label->setText(m_namedAccount ? m_accountName : QString());

    // All four meters start blank, after the pages were built and the key page was entered.
    m_keyMeter->reset();
    m_guidMeter->reset();
    m_questionMeter->reset();
    m_emailMeter->reset();
}

// Takes every choice from the device record: bit 0x01 of capabilityFlags2 for the new-style key,
// bit 0x80 of capabilityFlags for the Reset IPC box, and the same GUID, question and e-mail bits
// that RecoveryOffers reads. The serial number is decoded as Latin-1, the user name in the local
// 8-bit encoding.
ResetPasswordDialog::ResetPasswordDialog(const VornDeviceInfo &device, QWidget *parent)
    : ResetPasswordDialog(parent, QString::fromLatin1(fieldText(device.serialNumber)),
                          device.capabilityFlags2 & 0x01, device.capabilityFlags & 0x80,
                          device.capabilityFlags2 & 0x04, device.capabilityFlags2 & 0x08,
                          device.capabilityFlags3 & 0x02, device.emailResetMode, device.userKind,
                          QString::fromLocal8Bit(fieldText(device.userName)))
{
}

ResetPasswordDialog::~ResetPasswordDialog() = default;

void ResetPasswordDialog::setupUi()
{
    auto *center = new QWidget;
    center->setObjectName(QStringLiteral("ResetPasswordDialog_centerWidget"));
    auto *layout = new QVBoxLayout(center);
    layout->setContentsMargins(24, 14, 24, 6);
    layout->setSpacing(8);

    auto *modeRow = new QHBoxLayout;
    auto *modeLabel = new QLabel(tr("Security Mode:"));
    m_cmbSecurityMode = new QComboBox;
    m_cmbSecurityMode->setObjectName(QStringLiteral("m_cmbSecurityMode"));
    m_cmbSecurityMode->setFixedWidth(220);
    modeRow->addWidget(modeLabel);
    modeRow->addWidget(m_cmbSecurityMode);
    modeRow->addStretch();
    layout->addLayout(modeRow);

    // Pages are added in the order key, GUID, questions, e-mail. OnSecurityModeChanged uses the
    // mode value as the page index, so the Mode values must follow this order.
    stackedWidget = new QStackedWidget;
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->addWidget(buildKeyPage());
    stackedWidget->addWidget(buildGuidPage());
    stackedWidget->addWidget(buildQuestionPage());
    stackedWidget->addWidget(buildEmailPage());
    layout->addWidget(stackedWidget, 1);
    setContentWidget(center);
}

// Column 0 of the grid holds the step markers. Columns 1 to 3 hold the steps, buttons and fields:
// the password fields sit in column 2, the one that stretches, and the hint icons in column 3.
QWidget *ResetPasswordDialog::buildKeyPage()
{
    m_frameExport = new QFrame;
    m_frameExport->setObjectName(QStringLiteral("m_frameExport"));
    auto *grid = new QGridLayout(m_frameExport);
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);

    auto stepMarker = [](const QString &name, const QString &digit) {
        auto *label = new QLabel(digit);
        label->setObjectName(name);
        label->setAlignment(Qt::AlignCenter);
        label->setFixedSize(18, 18);
        QFont font = label->font();
        font.setPointSize(7);
        label->setFont(font);
        return label;
    };
    m_labelPic1 = stepMarker(QStringLiteral("m_labelPic1"), QStringLiteral("1"));
    m_labelStep1 = new QLabel(tr("The first step, please use the two-dimensional code or directly export the key "
                                 "application documents, contact and send to the software manufacturer to obtain "
                                 "the key;"));
    m_labelStep1->setObjectName(QStringLiteral("m_labelStep1"));
    m_labelStep1->setWordWrap(true);
    grid->addWidget(m_labelPic1, 0, 0, Qt::AlignTop | Qt::AlignHCenter);
    grid->addWidget(m_labelStep1, 0, 1, 1, 3);

    auto *buttons = new QVBoxLayout;
    m_btnExport = new QPushButton(tr("Export"));
    m_btnExport->setObjectName(QStringLiteral("m_btnExport"));
    m_btnQRcode = new QPushButton(tr("QR code"));
    m_btnQRcode->setObjectName(QStringLiteral("m_btnQRcode"));
    buttons->addWidget(m_btnExport);
    buttons->addWidget(m_btnQRcode);
    buttons->addStretch();
    m_labelQcCode = new QLabel;
    m_labelQcCode->setObjectName(QStringLiteral("m_labelQcCode"));
    // 108 pixels square, the size showKeyRequestQr draws the code at.
    m_labelQcCode->setFixedSize(108, 108);
    m_labelQcCode->setAlignment(Qt::AlignCenter);
    auto *exportRow = new QHBoxLayout;
    exportRow->addLayout(buttons);
    exportRow->addSpacing(12);
    exportRow->addWidget(m_labelQcCode);
    exportRow->addStretch();
    grid->addLayout(exportRow, 1, 1, 1, 3);

    m_labelPic2 = stepMarker(QStringLiteral("m_labelPic2"), QStringLiteral("2"));
    m_labelStep2 = new QLabel(tr("Second step, import the key information from the manufacturer;"));
    m_labelStep2->setObjectName(QStringLiteral("m_labelStep2"));
    m_labelStep2->setWordWrap(true);
    grid->addWidget(m_labelPic2, 2, 0, Qt::AlignTop | Qt::AlignHCenter);
    grid->addWidget(m_labelStep2, 2, 1, 1, 3);

    auto *radios = new QHBoxLayout;
    radios->setSpacing(24); // each choice's text apart from the next choice's circle
    m_radioBtnManualInput = new QRadioButton(tr("ManualInput"));
    m_radioBtnManualInput->setObjectName(QStringLiteral("m_radioBtnManualInput"));
    m_radioBtnAutoInput = new QRadioButton(tr("AutoInput"));
    m_radioBtnAutoInput->setObjectName(QStringLiteral("m_radioBtnAutoInput"));
    m_radioBtnManualInput->setChecked(true);
    radios->addWidget(m_radioBtnManualInput);
    radios->addWidget(m_radioBtnAutoInput);
    radios->addStretch();
    grid->addLayout(radios, 3, 1, 1, 3);

    auto *keyRow = new QHBoxLayout;
    keyRow->setSpacing(4);
    m_lineEditFilePath = new MultiStateLineEdit;
    m_lineEditFilePath->setObjectName(QStringLiteral("m_lineEditFilePath"));
    // Typed keys are checked against their field at reset time; a chosen key file takes any path.
    m_lineEditFilePath->setMaxLength(aptui::FilePathButton::MaxPathLength);
    m_btnFilePath = new aptui::FilePathButton;
    m_btnFilePath->setObjectName(QStringLiteral("m_btnFilePath"));
    keyRow->addWidget(m_lineEditFilePath);
    keyRow->addWidget(m_btnFilePath);
    m_labelHintFilePath = hintLabel(QStringLiteral("m_labelHintFilePath"));
    grid->addLayout(keyRow, 4, 1, 1, 2);
    grid->addWidget(m_labelHintFilePath, 4, 3);

    keyUSLabel = fieldLabel(tr("User Name:"));
    keyUSLabel->setObjectName(QStringLiteral("keyUSLabel"));
    keyUsernameLabel = new QLabel;
    keyUsernameLabel->setObjectName(QStringLiteral("keyUsernameLabel"));
    keyUsernameLabel->setFixedWidth(220);
    grid->addWidget(keyUSLabel, 5, 0, 1, 2);
    grid->addWidget(keyUsernameLabel, 5, 2);

    m_lineEditNewPassword = passwordEdit<MultiStateLineEdit>(QStringLiteral("m_lineEditNewPassword"), true);
    m_labelHintNewPassword = hintLabel(QStringLiteral("m_labelHintNewPassword"));
    grid->addWidget(fieldLabel(tr("New Password:")), 6, 0, 1, 2);
    grid->addWidget(m_lineEditNewPassword, 6, 2);
    grid->addWidget(m_labelHintNewPassword, 6, 3);

    // meterRow fills these four pointers. The meter keeps them, while the labels themselves live
    // in the page's widget tree.
    QLabel *meter[4];
    grid->addWidget(meterRow(QStringLiteral("m_labelLevel1"), QStringLiteral("m_labelLevel2"),
                             QStringLiteral("m_labelLevel3"), QStringLiteral("m_labelLevel"), meter),
                    7, 2);
    m_keyMeter = std::make_unique<RecoveryStrengthMeter>(meter[0], meter[1], meter[2], meter[3]);

    m_lineEditConfirmPassword = passwordEdit<MultiStateLineEdit>(QStringLiteral("m_lineEditConfirmPassword"), true);
    m_labelHintConfirmPassword = hintLabel(QStringLiteral("m_labelHintConfirmPassword"));
    grid->addWidget(fieldLabel(tr("Confirm Password:")), 8, 0, 1, 2);
    grid->addWidget(m_lineEditConfirmPassword, 8, 2);
    grid->addWidget(m_labelHintConfirmPassword, 8, 3);

    m_checkBoxIPC = resetIpcBox(m_frameExport, QStringLiteral("m_checkBoxIPC"));
    grid->addWidget(m_checkBoxIPC, 9, 2);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(10, 1);
    return m_frameExport;
}

QWidget *ResetPasswordDialog::buildGuidPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(6);

    m_pFrameGUID = new QFrame;
    m_pFrameGUID->setObjectName(QStringLiteral("m_pFrameGUID"));
    auto *guidGrid = new QGridLayout(m_pFrameGUID);
    guidGrid->setContentsMargins(0, 0, 0, 0);
    guidGrid->setHorizontalSpacing(8);
    m_lineEditGuidFilePath = new MultiStateLineEdit;
    m_lineEditGuidFilePath->setObjectName(QStringLiteral("m_lineEditGuidFilePath"));
    m_lineEditGuidFilePath->setMaxLength(aptui::FilePathButton::MaxPathLength);
    m_btnGuidFilePath = new aptui::FilePathButton;
    m_btnGuidFilePath->setObjectName(QStringLiteral("m_btnGuidFilePath"));
    m_labelHintAnswerGuidFilePath = hintLabel(QStringLiteral("m_labelHintAnswerGuidFilePath"));
    // Column 0 of both GUID grids is at least 130 pixels wide, so the captions of the file row and
    // of the password rows line up.
    RecoveryForm::addPathRow(guidGrid, 0, fieldLabel(tr("Import GUID File:")), m_lineEditGuidFilePath,
                             m_btnGuidFilePath, m_labelHintAnswerGuidFilePath);
    guidGrid->setColumnMinimumWidth(0, 130);
    layout->addWidget(m_pFrameGUID);

    m_pFrameResetPassword = new QFrame;
    m_pFrameResetPassword->setObjectName(QStringLiteral("m_pFrameResetPassword"));
    auto *grid = new QGridLayout(m_pFrameResetPassword);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->setColumnMinimumWidth(0, 130);
    guidUSLabel = fieldLabel(tr("User Name:"));
    guidUSLabel->setObjectName(QStringLiteral("guidUSLabel"));
    guidUsernameLabel = new QLabel;
    guidUsernameLabel->setObjectName(QStringLiteral("guidUsernameLabel"));
    grid->addWidget(guidUSLabel, 0, 0);
    grid->addWidget(guidUsernameLabel, 0, 1);
    m_lineEditNewPassword2 = passwordEdit<MultiStateLineEdit>(QStringLiteral("m_lineEditNewPassword2"), true);
    m_labelHintNewPassword2 = hintLabel(QStringLiteral("m_labelHintNewPassword2"));
    grid->addWidget(fieldLabel(tr("New Password:")), 1, 0);
    grid->addWidget(m_lineEditNewPassword2, 1, 1);
    grid->addWidget(m_labelHintNewPassword2, 1, 2);
    QLabel *meter[4];
    grid->addWidget(meterRow(QStringLiteral("m_labelLevel4"), QStringLiteral("m_labelLevel5"),
                             QStringLiteral("m_labelLevel6"), QStringLiteral("m_labelLevel_2"), meter),
                    2, 1);
    m_guidMeter = std::make_unique<RecoveryStrengthMeter>(meter[0], meter[1], meter[2], meter[3]);
    m_lineEditConfirmPassword2 = passwordEdit<MultiStateLineEdit>(QStringLiteral("m_lineEditConfirmPassword2"), true);
    m_labelHintConfirmPassword2 = hintLabel(QStringLiteral("m_labelHintConfirmPassword2"));
    grid->addWidget(fieldLabel(tr("Confirm Password:")), 3, 0);
    grid->addWidget(m_lineEditConfirmPassword2, 3, 1);
    grid->addWidget(m_labelHintConfirmPassword2, 3, 2);
    m_pSynchronizeCheckBox = resetIpcBox(m_pFrameResetPassword, QStringLiteral("m_pSynchronizeCheckBox"));
    grid->addWidget(m_pSynchronizeCheckBox, 4, 1);
    grid->setColumnStretch(3, 1);
    layout->addWidget(m_pFrameResetPassword);
    layout->addStretch();
    return page;
}

QWidget *ResetPasswordDialog::buildQuestionPage()
{
    auto *page = new QWidget;
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 4, 0, 0);
    m_pFrameSecurityQuestion = new QFrame;
    m_pFrameSecurityQuestion->setObjectName(QStringLiteral("m_pFrameSecurityQuestion"));
    auto *grid = new QGridLayout(m_pFrameSecurityQuestion);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->setColumnMinimumWidth(0, 130);
    // The three combos are made here. SecurityQuestionRows::add lays them out from row 0 with the
    // answer fields and hints the dialog keeps in m_lineEditAnswer and m_labelHintAnswer. It
    // returns the first free row, where the user name and password rows continue.
    for (QComboBox *&combo : m_cmbQuestion) {
        combo = new QComboBox;
        combo->setMinimumWidth(260);
    }
    int row = SecurityQuestionRows::add(grid, 0, {m_cmbQuestion[0], m_cmbQuestion[1], m_cmbQuestion[2]},
                                        m_lineEditAnswer, m_labelHintAnswer);
    qusetionUSLabel = fieldLabel(tr("User Name:"));
    qusetionUSLabel->setObjectName(QStringLiteral("qusetionUSLabel"));
    questionUsernameLabel = new QLabel;
    questionUsernameLabel->setObjectName(QStringLiteral("questionUsernameLabel"));
    grid->addWidget(qusetionUSLabel, row, 0);
    grid->addWidget(questionUsernameLabel, row++, 1);
    questionPwdEdit = passwordEdit<QLineEdit>(QStringLiteral("questionPwdEdit"), true);
    grid->addWidget(fieldLabel(tr("New Password:")), row, 0);
    grid->addWidget(questionPwdEdit, row++, 1, Qt::AlignLeft);
    QLabel *meter[4];
    grid->addWidget(meterRow(QStringLiteral("m_labelLevel4_question"), QStringLiteral("m_labelLevel5_question"),
                             QStringLiteral("m_labelLevel6_question"), QStringLiteral("m_labelLevel_question"),
                             meter),
                    row++, 1);
    m_questionMeter = std::make_unique<RecoveryStrengthMeter>(meter[0], meter[1], meter[2], meter[3]);
    questionConfirmPasswordEdit = passwordEdit<QLineEdit>(QStringLiteral("questionConfirmPasswordEdit"), true);
    grid->addWidget(fieldLabel(tr("Confirm Password:")), row, 0);
    grid->addWidget(questionConfirmPasswordEdit, row++, 1, Qt::AlignLeft);
    m_pSynchronizeCheckBox_2 = resetIpcBox(m_pFrameSecurityQuestion, QStringLiteral("m_pSynchronizeCheckBox_2"));
    grid->addWidget(m_pSynchronizeCheckBox_2, row++, 1);
    outer->addWidget(m_pFrameSecurityQuestion);
    outer->addStretch();
    return page;
}

QWidget *ResetPasswordDialog::buildEmailPage()
{
    // The e-mail way has its own stack: page 0 holds the steps, the QR code and the form, and page
    // 1 only the message that no reserved address exists. enterEmailMode chooses between them.
    emailStackWidget = new QStackedWidget;
    emailStackWidget->setObjectName(QStringLiteral("emailStackWidget"));

    auto *page0 = new QWidget;
    auto *layout = new QGridLayout(page0);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(4);

    auto *steps = new QVBoxLayout;
    steps->setSpacing(2);
    auto wrapped = [](const QString &text) {
        auto *label = new QLabel(text);
        label->setWordWrap(true);
        return label;
    };
    steps->addWidget(wrapped(tr("1.  Export the QR code, and send it to")));
    // enterEmailMode fills companyEmailLabel and reservedEmailLabel from the device; the company
    // address can be selected with the mouse.
    companyEmailLabel = new QLabel;
    companyEmailLabel->setObjectName(QStringLiteral("companyEmailLabel"));
    companyEmailLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    companyEmailLabel->setIndent(18);
    steps->addWidget(companyEmailLabel);
    auto indented = [&wrapped](const QString &text) {
        QLabel *label = wrapped(text);
        label->setIndent(18);
        return label;
    };
    steps->addWidget(indented(tr("as attachment.")));
    steps->addWidget(wrapped(tr("2.  You will receive a verification code within 5 Min in")));
    auto *reservedRow = new QHBoxLayout;
    reservedRow->addSpacing(18);
    reservedRow->addWidget(new QLabel(tr("your reserved e-mail : ")));
    reservedEmailLabel = new QLabel;
    reservedEmailLabel->setObjectName(QStringLiteral("reservedEmailLabel"));
    reservedRow->addWidget(reservedEmailLabel, 1);
    steps->addLayout(reservedRow);
    steps->addWidget(indented(tr("after the request is sent. ")));
    steps->addWidget(wrapped(tr("3.  Enter verification code into the following text field.")));
    layout->addLayout(steps, 0, 0, 1, 2);

    auto *qrColumn = new QVBoxLayout;
    qrPicLabel = new QLabel;
    qrPicLabel->setObjectName(QStringLiteral("qrPicLabel"));
    // 100 pixels square, the size at which the e-mail code is drawn and saved.
    qrPicLabel->setFixedSize(100, 100);
    qrPicLabel->setAlignment(Qt::AlignCenter);
    m_btnSaveEmailQrcode = new QPushButton(tr("Save"));
    m_btnSaveEmailQrcode->setObjectName(QStringLiteral("m_btnSaveEmailQrcode"));
    exportEmailCodeBtn = new QPushButton(tr("Export XML"));
    exportEmailCodeBtn->setObjectName(QStringLiteral("exportEmailCodeBtn"));
    qrColumn->addWidget(qrPicLabel, 0, Qt::AlignHCenter);
    qrColumn->addWidget(m_btnSaveEmailQrcode);
    qrColumn->addWidget(exportEmailCodeBtn);
    qrColumn->addStretch();
    layout->addLayout(qrColumn, 0, 2, 1, 1);

    auto *form = new QGridLayout;
    form->setHorizontalSpacing(8);
    form->setVerticalSpacing(6);
    form->setColumnMinimumWidth(0, 130);
    emailCodeEdit = new QLineEdit;
    emailCodeEdit->setObjectName(QStringLiteral("emailCodeEdit"));
    emailCodeEdit->setFixedWidth(220);
    form->addWidget(fieldLabel(tr("code")), 0, 0);
    form->addWidget(emailCodeEdit, 0, 1);
    emailUsernmaeFrame = new QFrame;
    emailUsernmaeFrame->setObjectName(QStringLiteral("emailUsernmaeFrame"));
    auto *userRow = new QHBoxLayout(emailUsernmaeFrame);
    userRow->setContentsMargins(0, 0, 0, 0);
    userRow->setSpacing(8);
    auto *userLabel = fieldLabel(tr("User Name:"));
    userLabel->setFixedWidth(130);
    emailUsernameLabel = new QLabel;
    emailUsernameLabel->setObjectName(QStringLiteral("emailUsernameLabel"));
    userRow->addWidget(userLabel);
    userRow->addWidget(emailUsernameLabel, 1);
    form->addWidget(emailUsernmaeFrame, 1, 0, 1, 2);
    emailNewPwdEdit = passwordEdit<QLineEdit>(QStringLiteral("emailNewPwdEdit"), true);
    form->addWidget(fieldLabel(tr("New Password:")), 2, 0);
    form->addWidget(emailNewPwdEdit, 2, 1);
    QLabel *meter[4];
    form->addWidget(meterRow(QStringLiteral("m_labelLevelEmail1"), QStringLiteral("m_labelLevelEmail2"),
                             QStringLiteral("m_labelLevelEmail3"), QStringLiteral("m_labelLevelEmail"), meter),
                    3, 1);
    m_emailMeter = std::make_unique<RecoveryStrengthMeter>(meter[0], meter[1], meter[2], meter[3]);
    emailConfirmPwdEdit = passwordEdit<QLineEdit>(QStringLiteral("emailConfirmPwdEdit"), true);
    form->addWidget(fieldLabel(tr("Confirm Password:")), 4, 0);
    form->addWidget(emailConfirmPwdEdit, 4, 1);
    emailIsSetIPCCheckBox = resetIpcBox(page0, QStringLiteral("emailIsSetIPCCheckBox"));
    form->addWidget(emailIsSetIPCCheckBox, 5, 1);
    layout->addLayout(form, 1, 0, 1, 3);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(2, 1);
    emailStackWidget->addWidget(page0);

    auto *page1 = new QWidget;
    auto *layout1 = new QVBoxLayout(page1);
    noSetEmailLabel = new QLabel(
        tr("No reserved e-mail address exists. You cannot use this way for verification."));
    noSetEmailLabel->setObjectName(QStringLiteral("noSetEmailLabel"));
    noSetEmailLabel->setWordWrap(true);
    noSetEmailLabel->setAlignment(Qt::AlignCenter);
    layout1->addWidget(noSetEmailLabel);
    emailStackWidget->addWidget(page1);
    return emailStackWidget;
}

int ResetPasswordDialog::currentMode() const
{
    // The mode comes from the current item's data, not its index: on a device offering questions
    // but not GUID, index 1 is QuestionMode.
    return m_cmbSecurityMode->currentData().toInt();
}

void ResetPasswordDialog::OnSecurityModeChanged(int index)
{
    // Each entry of a mode starts its page afresh. The key and GUID pages are cleared, and the
    // question and e-mail pages also read from the device. A mode value outside the four changes
    // the page and nothing else.
    const int mode = m_cmbSecurityMode->itemData(index).toInt();
    stackedWidget->setCurrentIndex(mode);
    switch (mode) {
    case KeyMode:
        resetKeyPage();
        m_frameExport->show();
        break;
    case GuidMode:
        enterGuidMode();
        break;
    case QuestionMode:
        enterQuestionMode();
        break;
    case EmailMode:
        enterEmailMode();
        break;
    }
}

void ResetPasswordDialog::resetKeyPage()
{
    // Old-style devices take their key only from a file. onMaualAutoChanged is also called
    // directly, because setChecked on a button that is already checked emits no toggled.
    if (m_newStyleKey)
        m_radioBtnManualInput->setChecked(true);
    else
        m_radioBtnAutoInput->setChecked(true);
    onMaualAutoChanged();
    // The Reset IPC box starts unchecked and stays hidden on devices that do not offer it, so the
    // test in resetByKey then reads false.
    m_checkBoxIPC->setVisible(m_resetIpcShown);
    m_checkBoxIPC->setChecked(false);
    m_keyMeter->reset();
    for (MultiStateLineEdit *edit : {m_lineEditFilePath, m_lineEditNewPassword, m_lineEditConfirmPassword}) {
        edit->clear();
        edit->setLineEditState(MultiStateLineEdit::NORMAL);
    }
    for (QLabel *hint : {m_labelHintFilePath, m_labelHintNewPassword, m_labelHintConfirmPassword})
        hint->clear();
}

// Clears only the GUID page's password part; enterGuidMode clears the file row. Where Reset IPC is
// not offered, the synchronize box is hidden and unchecked, so resetByGuid can read its checked
// state alone.
void ResetPasswordDialog::resetGuidPasswordFrame()
{
    m_guidMeter->reset();
    m_pSynchronizeCheckBox->setVisible(m_resetIpcShown);
    m_pSynchronizeCheckBox->setChecked(false);
    for (MultiStateLineEdit *edit : {m_lineEditNewPassword2, m_lineEditConfirmPassword2}) {
        edit->clear();
        edit->setLineEditState(MultiStateLineEdit::NORMAL);
    }
    m_labelHintNewPassword2->clear();
    m_labelHintConfirmPassword2->clear();
    m_pFrameResetPassword->show();
    m_pFrameResetPassword->setEnabled(true);
}

void ResetPasswordDialog::enterGuidMode()
{
    // Entering the GUID way always clears the chosen file and its mark first, then the password
    // frame.
    m_lineEditGuidFilePath->clear();
    m_lineEditGuidFilePath->setLineEditState(MultiStateLineEdit::NORMAL);
    m_labelHintAnswerGuidFilePath->clear();
    m_pFrameGUID->show();
    resetGuidPasswordFrame();
}

void ResetPasswordDialog::fetchQuestions()
{
    // The record goes out zero-filled with its own size in its first four bytes, and the device
    // writes its answer into the same buffer.
    QByteArray record(RR::kQuestionRecordSize, '\0');
    RR::putU32(record, 0, RR::kQuestionRecordSize);
    const QString serial = m_serialNumber;
    QByteArray *out = &record;
    const DeviceCallResult r = call([serial, out] {
        return handler()->getDeviceConfig(serial, RR::CmdReadQuestions, nullptr, 0, out->data(),
                                          RR::kQuestionRecordSize);
    });
    if (!r.ok) {
        m_questionState = 0;
        return;
    }
    m_configuredQuestionIds.clear();
    // Fifteen entries of 392 bytes each, from offset 8. The question id is a 32-bit number at the
    // entry's start, and a byte at 260 is 1 for a question that is set. Entry 2, for example, is
    // read at 792, with its mark at 1052.
    for (int j = 0; j < RR::kQuestionCount; ++j) {
        const int entry = 8 + RR::kQuestionEntrySize * j;
        if (record.at(entry + 260) == 1)
            m_configuredQuestionIds << int(RR::readU32(record, entry));
    }
    // State 2 only for exactly three set questions, 1 for any other count; a failed read left
    // state 0 above.
    m_questionState = m_configuredQuestionIds.size() == 3 ? 2 : 1;
}

void ResetPasswordDialog::enterQuestionMode()
{
    // The questions are read once per dialog, on the first entry of this page, so a failed read
    // stays failed until the dialog is opened again.
    if (m_questionsNotFetched) {
        fetchQuestions();
        m_questionsNotFetched = false;
    }
    for (int i = 0; i < 3; ++i) {
        m_lineEditAnswer[i]->clear();
        m_lineEditAnswer[i]->setLineEditState(MultiStateLineEdit::NORMAL);
        m_labelHintAnswer[i]->clear();
    }
    QString unusable;
    if (m_questionState == 0)
        unusable = tr("The device's security questions could not be read. Choose another way, or close this dialog "
                      "and try again.");
    else if (m_questionState == 1)
        unusable = tr("No security questions are set on this device. Choose another way to reset its password.");
    // Each combo lists every configured id, with combo i preselecting the i-th. All three are
    // disabled with a reason, so the answers pair with the device's questions in the device's own
    // order. An id without a known text shows as "Question" and its number. On an unusable page,
    // each combo holds only question 1 as a placeholder.
    for (int i = 0; i < 3; ++i) {
        m_cmbQuestion[i]->clear();
        if (m_questionState == 2) {
            for (int id : std::as_const(m_configuredQuestionIds))
                m_cmbQuestion[i]->addItem(m_questionTexts.value(id, tr("Question %1").arg(id)), id);
            m_cmbQuestion[i]->setCurrentIndex(i);
        } else {
            m_cmbQuestion[i]->addItem(m_questionTexts.value(1), 1);
        }
        aptui::setEnabledWithReason(m_cmbQuestion[i], false,
                                    unusable.isEmpty()
                                        ? tr("These are the questions set on the device. Answer each as it was set.")
                                        : unusable);
    }
    m_pFrameSecurityQuestion->show();
    // The whole frame is enabled only in state 2. In the other states it is disabled with the same
    // reason, and a warning follows on every entry of the page.
    aptui::setEnabledWithReason(m_pFrameSecurityQuestion, m_questionState == 2, unusable);
    if (m_questionState == 0)
        warn(WarningDialog::Error, tr("Get questions failed."));
    else if (m_questionState == 1)
        warn(WarningDialog::Error, tr("Please set questions first."));
}

void ResetPasswordDialog::enterEmailMode()
{
    // With consent kind 2 the operator must first accept the tip dialog, which is made once and
    // reused. Declining returns to the key way, the combo's first item.
    if (m_emailConsentKind == 2) {
        if (!m_emailTipDialog)
            m_emailTipDialog = new EmailSecurityTipDialog(this);
        if (aptui::Interaction::exec(m_emailTipDialog) != QDialog::Accepted) {
            m_cmbSecurityMode->setCurrentIndex(0);
            stackedWidget->setCurrentIndex(0);
            return;
        }
    }
    // The payload is cleared before the read, so a failed read leaves it empty. resetByEmail then
    // does nothing, and exportEmailQRCodeFile reports the error of the last device call.
    m_emailQrPayload.clear();
    emailStackWidget->setCurrentIndex(0);
    auto info = std::make_shared<QByteArray>(RR::kEmailInfoSize, '\0');
    const QString serial = m_serialNumber;
    const DeviceCallResult r = call([serial, info] {
        return handler()->getDeviceConfig(serial, RR::CmdEmailResetInfo, nullptr, 0, info->data(),
                                          RR::kEmailInfoSize);
    });
    if (!r.ok) {
        warn(WarningDialog::Error,
             VORN::ErrorMessages::withReason(tr("Generate QR code error."), handler()->errorText(r.error)));
        return;
    }
    reservedEmailLabel->clear();
    qrPicLabel->clear();
    // Layout of the answer: the QR payload at 12 (256 bytes), the reserved address at 268 (128
    // bytes), and the company address at 396 (256 bytes), which ends exactly at the record's 652
    // bytes.
    m_emailQrPayload = QString::fromLocal8Bit(RR::readText(*info, 12, 256));
    const QString reserved = QString::fromLocal8Bit(RR::readText(*info, 268, 128));
    m_emailQrEncoder->setString(m_emailQrPayload);
    qrPicLabel->setPixmap(QPixmap::fromImage(m_emailQrEncoder->getQRCode(100)));
    reservedEmailLabel->setText(reserved);
    companyEmailLabel->setText(QString::fromLocal8Bit(RR::readText(*info, 396, 256)));
    // Without a payload or without a reserved address, page 1's message replaces the form.
    if (m_emailQrPayload.isEmpty() || reserved.isEmpty())
        emailStackWidget->setCurrentIndex(1);
}

void ResetPasswordDialog::onMaualAutoChanged()
{
    // With manual input the field holds the key text itself; only file input needs the browse
    // button.
    m_btnFilePath->setVisible(!m_radioBtnManualInput->isChecked());
}

QString ResetPasswordDialog::fileStem(const QString &directory) const
{
    return RecoveryForm::exportFileStem(directory, m_serialNumber);
}

void ResetPasswordDialog::onGenerateQRcode()
{
    // Asks the device for a fresh key request and shows it as a QR code; as onExportFile notes,
    // each request replaces the device's last one.
    auto buffer = std::make_shared<QByteArray>(RR::kKeyRequestQrSize, '\0');
    const QString serial = m_serialNumber;
    const DeviceCallResult r = call([serial, buffer] {
        return handler()->getDeviceConfig(serial, RR::CmdKeyRequestQr, nullptr, 0, buffer->data(),
                                          RR::kKeyRequestQrSize);
    });
    if (!r.ok) {
        warn(WarningDialog::Error,
             VORN::ErrorMessages::withReason(tr("Generate QR code error."), handler()->errorText(r.error)));
        return;
    }
    showKeyRequestQr(*buffer);
}

void ResetPasswordDialog::showKeyRequestQr(const QByteArray &answer)
{
    // The code holds the request's text after its 4-byte length, up to its first NUL.
    m_keyQrEncoder->setString(QString::fromLocal8Bit(RR::readText(answer, 4, RR::kKeyRequestQrSize - 4)));
    m_labelQcCode->setPixmap(QPixmap::fromImage(m_keyQrEncoder->getQRCode(108)));
}

void ResetPasswordDialog::onExportFile()
{
    // The folder is remembered before its trailing "/" is added.
    QString directory = aptui::Interaction::existingDirectory(this, QString(), lastExportDirectory());
    if (directory.isEmpty())
        return;
    lastExportDirectory() = directory;
    if (!directory.endsWith(QLatin1Char('/')))
        directory += QLatin1Char('/');

    // New-style devices answer the QR request (388 bytes), older ones the plain key request (260
    // bytes). Both answers begin with the length of the text that follows.
    const int size = m_newStyleKey ? RR::kKeyRequestQrSize : RR::kKeyRequestSize;
    const quint32 command = m_newStyleKey ? RR::CmdKeyRequestQr : RR::CmdKeyRequest;
    auto buffer = std::make_shared<QByteArray>(size, '\0');
    const QString serial = m_serialNumber;
    const DeviceCallResult r = call([serial, buffer, command, size] {
        return handler()->getDeviceConfig(serial, command, nullptr, 0, buffer->data(), quint32(size));
    });
    // Every request the device hands out replaces its last one, and only the key for the last
    // one is taken: a code still showing an earlier request would get a key the device refuses.
    const bool codeShown = !m_labelQcCode->pixmap().isNull();
    if (!r.ok) {
        // Unanswered, the device may still have made a new request.
        if (r.error == VORN_ERR_TIMEOUT)
            m_labelQcCode->clear();
        warn(WarningDialog::Error, VORN::ErrorMessages::withReason(tr("Get key error."), handler()->errorText(r.error)));
        return;
    }
    // A code on screen is redrawn from this request, so it matches the exported file.
    if (codeShown && m_newStyleKey)
        showKeyRequestQr(*buffer);
    // The length comes from the device: never trust it past the buffer.
    const int length = int(qMin<quint32>(RR::readU32(*buffer, 0), quint32(size - 4)));
    // Example of the limit above: a new-style answer claiming 1000 bytes writes 384, the 388-byte
    // buffer less its length field. The file is named by fileStem with ".xml", and a file of the
    // same name, from the same minute, is overwritten.
    QFile file(fileStem(directory) + QStringLiteral(".xml"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        warn(WarningDialog::Error, tr("Create device key file error."));
        return;
    }
    // A short write counts as a failure, just like a failed open.
    const bool written = file.write(buffer->constData() + 4, length) == length;
    file.close();
    if (!written) {
        warn(WarningDialog::Error, tr("Create device key file error."));
        return;
    }
    warn(WarningDialog::Success, tr("Exported."));
}

void ResetPasswordDialog::onImportFile()
{
    // The picker starts at the last key file taken. A path that takeChosenPath refuses leaves both
    // the field and that memory unchanged.
    const QString file = aptui::Interaction::openFileName(this, QString(), lastKeyFile(), QString());
    if (!file.isEmpty() && RecoveryForm::takeChosenPath(this, file, m_lineEditFilePath, m_labelHintFilePath))
        lastKeyFile() = file;
}

void ResetPasswordDialog::onClearFilePathError()
{
    RecoveryForm::clearPathError(m_lineEditFilePath, m_labelHintFilePath);
}

void ResetPasswordDialog::onImportGuidFile()
{
    const QString file = aptui::Interaction::openFileName(this, QString(), lastGuidFile(), QString());
    if (!file.isEmpty() && RecoveryForm::takeChosenPath(this, file, m_lineEditGuidFilePath, m_labelHintAnswerGuidFilePath))
        lastGuidFile() = file;
}

void ResetPasswordDialog::onClearGUIDFilePathError()
{
    RecoveryForm::clearPathError(m_lineEditGuidFilePath, m_labelHintAnswerGuidFilePath);
}

void ResetPasswordDialog::onNewPasswordTextChanged(const QString &text)
{
    // Each page's new-password field drives its own meter on every change, and checkPasswords
    // later tests that meter's accepted(). The confirm fields have no meter.
    m_keyMeter->update(m_accountName, m_namedAccount, text);
}

void ResetPasswordDialog::onNewPasswordTextChangedPasswordFrame(const QString &text)
{
    m_guidMeter->update(m_accountName, m_namedAccount, text);
}

void ResetPasswordDialog::onQuestionResetPasswordTextChanged(const QString &text)
{
    m_questionMeter->update(m_accountName, m_namedAccount, text);
}

void ResetPasswordDialog::onEmailResetPasswordTextChanged(const QString &text)
{
    m_emailMeter->update(m_accountName, m_namedAccount, text);
}

void ResetPasswordDialog::exportEmailQR()
{
    const QString directory = aptui::Interaction::existingDirectory(this, QString(), lastExportDirectory());
    if (directory.isEmpty())
        return;
    // The code is rendered again from the e-mail encoder at 100 pixels and saved as BMP; a failed
    // save shows no message. This export reads the remembered folder but never changes it, and
    // always adds a "/" to the chosen one.
    const QImage image = m_emailQrEncoder->getQRCode(100);
    const QString path = fileStem(directory + QLatin1Char('/')) + QStringLiteral(".BMP");
    if (image.save(path, "BMP", 100))
        warn(WarningDialog::Success, tr("Saved."));
}

void ResetPasswordDialog::exportEmailQRCodeFile()
{
    const QString directory = aptui::Interaction::existingDirectory(this, QString(), lastExportDirectory());
    if (directory.isEmpty())
        return;
    // An empty payload means enterEmailMode's read failed or gave none. The message names
    // m_lastError, the error of the most recent call through call().
    if (m_emailQrPayload.isEmpty()) {
        warn(WarningDialog::Error,
             VORN::ErrorMessages::withReason(tr("Get key error."), handler()->errorText(m_lastError)));
        return;
    }
    QFile file(fileStem(directory + QLatin1Char('/')) + QStringLiteral(".xml"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        warn(WarningDialog::Error, tr("Create device key file error."));
        return;
    }
    // The payload is written in Latin-1, although it was read in the local 8-bit encoding.
    file.write(m_emailQrPayload.toLatin1());
    file.close();
    warn(WarningDialog::Success, tr("Exported."));
}

void ResetPasswordDialog::onClearWarningInfo()
{
    // Clears only the key page's marks and hints.
    for (MultiStateLineEdit *edit : {m_lineEditFilePath, m_lineEditNewPassword, m_lineEditConfirmPassword})
        edit->setLineEditState(MultiStateLineEdit::NORMAL);
    for (QLabel *hint : {m_labelHintFilePath, m_labelHintNewPassword, m_labelHintConfirmPassword})
        hint->clear();
}

void ResetPasswordDialog::onResetPassword()
{
    // Dispatches on the mode of the current combo item, the same page OnSecurityModeChanged shows.
    switch (currentMode()) {
    case KeyMode:
        resetByKey();
        break;
    case GuidMode:
        resetByGuid();
        break;
    case QuestionMode:
        resetByQuestions();
        break;
    case EmailMode:
        resetByEmail();
        break;
    }
}

bool ResetPasswordDialog::checkPasswords(QLineEdit *newPassword, QLineEdit *confirmPassword, QLabel *newHint,
                                         QLabel *confirmHint, const RecoveryStrengthMeter &meter,
                                         bool markRuleField)
{
    // The checks run in order and stop at the first failure with one message: empty new field,
    // empty confirm field, mismatch, user name inside the password, the meter's verdict, then the
    // byte length.
    if (newPassword->text().isEmpty()) {
        newPassword->setFocus();
        warn(WarningDialog::Error, tr("The password can not be empty."), newPassword, newHint);
        return false;
    }
    if (confirmPassword->text().isEmpty()) {
        confirmPassword->setFocus();
        warn(WarningDialog::Error, tr("The password can not be empty."), confirmPassword, confirmHint);
        return false;
    }
    if (newPassword->text() != confirmPassword->text()) {
        warn(WarningDialog::Error, tr("The password you typed do not match."));
        return false;
    }
    // A case-insensitive substring test. For a named account it looks for the account's own name,
    // and is skipped when that name is empty; for the default account it looks for "admin", so
    // "xAdmin#99" is refused there.
    const QString lower = newPassword->text().toLower();
    const bool containsName = m_namedAccount
        ? !m_accountName.isEmpty() && lower.contains(m_accountName.toLower())
        : lower.contains(QLatin1String("admin"));
    if (containsName) {
        newPassword->setFocus();
        warn(WarningDialog::Error, tr("The password can not contain userName."), newPassword, newHint);
        return false;
    }
    // accepted() reflects the meter's last update from its field's textChanged, so the meter
    // passed in must be the one that field drives. markRuleField decides whether the message also
    // marks the field; only the key page passes true.
    if (!meter.accepted()) {
        const QString rule = m_namedAccount
            ? tr("Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and "
                 "special character for your password with at least three kinds of them contained.")
            : tr("Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and "
                 "special character for your password with at least two kinds of them contained.");
        if (markRuleField)
            warnTall(WarningDialog::Error, rule, newPassword, newHint);
        else
            warnTall(WarningDialog::Error, rule);
        return false;
    }
    // 16 bytes after conversion, so a password within 16 characters can still be refused here.
    return fits(ConvertFromUnicode(newPassword->text()), RR::kPasswordWidth, newPassword, newHint);
}

bool ResetPasswordDialog::fits(const QByteArray &text, int width, QWidget *field, QLabel *hint)
{
    // Compared in bytes. field and hint may be null: the message then marks nothing and no field
    // gets the focus.
    if (text.size() <= width)
        return true;
    if (field)
        field->setFocus();
    warn(WarningDialog::Error, tr("The text is too long: at most %1 bytes fit.").arg(width), field, hint);
    return false;
}

void ResetPasswordDialog::resetByKey()
{
    // An empty key field is refused first, before the passwords, for both manual and file input.
    if (m_lineEditFilePath->text().isEmpty()) {
        warn(WarningDialog::Error, tr("Please input the secret key."), m_lineEditFilePath, m_labelHintFilePath);
        return;
    }
    if (!checkPasswords(m_lineEditNewPassword, m_lineEditConfirmPassword, m_labelHintNewPassword,
                        m_labelHintConfirmPassword, *m_keyMeter, true))
        return;
    // The box counts only while shown, so a device without Reset IPC never gets the flag.
    const bool resetIpc = !m_checkBoxIPC->isHidden() && m_checkBoxIPC->isChecked();
    const QByteArray password = ConvertFromUnicode(m_lineEditNewPassword->text());
    if (!m_radioBtnAutoInput->isChecked()) {
        // Manual input: the typed key, as at most 256 bytes, goes at offset 24, where the 16-byte
        // password field ends.
        const QByteArray key = ConvertFromUnicode(m_lineEditFilePath->text());
        if (!fits(key, RR::kKeyTextWidth, m_lineEditFilePath, m_labelHintFilePath))
            return;
        QByteArray request = RR::resetRequest(RR::MethodKeyText, resetIpc, password);
        RR::putText(request, 24, RR::kKeyTextWidth, key);
        submit(request);
        return;
    }

    const QString keyPath = m_lineEditFilePath->text();
    auto tooLarge = [this](qint64 size) {
        warnTall(WarningDialog::Error,
                 tr("The key file is too large: %1 bytes, and a key file holds at most %2. Check that you chose the "
                    "key file you received for this device.")
                     .arg(size)
                     .arg(RR::kKeyFileMaxSize),
                 m_lineEditFilePath, m_labelHintFilePath);
    };
    // Judged before a byte is read: only a regular file that can hold a key file is read (a
    // FIFO, a device or a huge file never reaches the read), and the read runs on a worker thread.
    const qint64 readAtMost = RR::kKeyFileMaxSize + kKeyFileLineBreaks;
    // readAtMost allows the key file's maximum plus 16 bytes for trailing line breaks; these are
    // stripped below, and only then is the real limit applied.
    const aptui::BoundedFile::Verdict checked = aptui::BoundedFile::check(keyPath, readAtMost);
    if (checked == aptui::BoundedFile::TooLarge) {
        tooLarge(QFileInfo(keyPath).size());
        return;
    }
    if (checked == aptui::BoundedFile::NotRegular) {
        warnTall(WarningDialog::Error,
                 tr("The chosen key file is not a regular file (it may be a folder, a pipe or a device). Choose the "
                    "key file you received for this device."),
                 m_lineEditFilePath, m_labelHintFilePath);
        return;
    }
    QByteArray content;
    aptui::BoundedFile::Verdict verdict = checked;
    // Only a Read verdict leads to reading. Any verdict not handled above skips the read and ends
    // in "Open file failed". This read goes through runDeviceCall directly, not call(), so
    // m_lastError stays as it was.
    if (checked == aptui::BoundedFile::Read)
        runDeviceCall(this, [&verdict, &content, keyPath, readAtMost] {
            verdict = aptui::BoundedFile::read(keyPath, readAtMost, &content);
            return verdict == aptui::BoundedFile::Read;
        });
    if (verdict == aptui::BoundedFile::TooLarge) { // it grew after the check
        tooLarge(QFileInfo(keyPath).size());
        return;
    }
    if (verdict != aptui::BoundedFile::Read) {
        warn(WarningDialog::Error, tr("Open file failed."), m_lineEditFilePath, m_labelHintFilePath);
        return;
    }
    const qint64 readSize = content.size();
    // Every trailing CR and LF goes, however many, and the limit is then checked on what is left.
    // Example: a file of the maximum size plus "\r\n" passes; a file one byte over with no line
    // break is refused, and its read size is reported.
    while (content.endsWith('\r') || content.endsWith('\n'))
        content.chop(1);
    if (content.size() > RR::kKeyFileMaxSize) {
        tooLarge(readSize);
        return;
    }
    if (content.isEmpty()) {
        warn(WarningDialog::Error,
             tr("The key file is empty. Check that you chose the key file you received for this device."),
             m_lineEditFilePath, m_labelHintFilePath);
        return;
    }
    // The copy holds secret material: it lives in a folder only this user can read (QTemporaryDir
    // makes it 0700) and goes away with the folder as soon as the reset call has returned.
    QTemporaryDir folder;
    // The copy is always named copy.xml inside the fresh folder.
    QFile copy(folder.filePath(QStringLiteral("copy.xml")));
    if (!folder.isValid() || !copy.open(QIODevice::WriteOnly) || copy.write(content) != content.size()) {
        warn(WarningDialog::Error, tr("Create device key file error."));
        return;
    }
    copy.close();
    const QByteArray copyPath = ConvertFromUnicode(copy.fileName());
    // The copy's path must fit the 259-byte path field. fits gets no field here, so only the
    // message shows.
    if (!fits(copyPath, RR::kKeyFilePathWidth))
        return;
    // The copy's path goes at 280, right after the 256-byte key text field that starts at 24.
    QByteArray request = RR::resetRequest(RR::MethodKeyFile, resetIpc, password);
    RR::putText(request, 280, RR::kKeyFilePathWidth, copyPath);
    submit(request);
}

void ResetPasswordDialog::resetByGuid()
{
    if (m_lineEditGuidFilePath->text().isEmpty()) {
        warn(WarningDialog::Error, tr("Please import file."), m_lineEditGuidFilePath, m_labelHintAnswerGuidFilePath);
        return;
    }
    if (!checkPasswords(m_lineEditNewPassword2, m_lineEditConfirmPassword2, m_labelHintNewPassword2,
                        m_labelHintConfirmPassword2, *m_guidMeter, false))
        return;
    const QString password = m_lineEditNewPassword2->text();
    // Checked after checkPasswords, so this message appears only for a password that otherwise
    // passed; any character isTypableOnGuidPage rejects refuses it.
    if (!std::all_of(password.cbegin(), password.cend(), isTypableOnGuidPage)) {
        m_lineEditNewPassword2->setFocus();
        warn(WarningDialog::Error,
             tr("8 to 16 digits. The combination should contain at least two of the following types: numbers, "
                "upper case letters, lower case letters, special characters (!\"#$%&'()*+,-./:;<=>?@[]^_`{|}~ and "
                "space."),
             m_lineEditNewPassword2, m_labelHintNewPassword2);
        return;
    }
    // Only the first bytes are read, and only of a regular file: a FIFO or a device is refused unopened.
    QFile file(m_lineEditGuidFilePath->text().trimmed());
    // The check with the largest size only tests that the path is a regular file; the trimmed path
    // is what gets opened.
    if (aptui::BoundedFile::check(file.fileName(), std::numeric_limits<qint64>::max()) != aptui::BoundedFile::Read
        || !file.open(QIODevice::ReadOnly)) {
        warn(WarningDialog::Error, tr("Open file failed."), m_lineEditGuidFilePath, m_labelHintAnswerGuidFilePath);
        return;
    }
    // One byte more than the 136-byte field is read, so an overlong GUID is noticed: a 200-byte
    // file without a NUL gives 137 bytes and is refused, while a shorter text is taken up to its
    // first NUL.
    QByteArray guid = file.read(RR::kGuidWidth + 1);
    const int nul = guid.indexOf('\0');
    if (nul >= 0)
        guid.truncate(nul);
    if (!fits(guid, RR::kGuidWidth, m_lineEditGuidFilePath, m_labelHintAnswerGuidFilePath))
        return;
    // The password is sent trimmed, after checkPasswords judged the untrimmed text. The GUID goes
    // at 540, and its field ends at 676, the base offset of the answer entries.
    QByteArray request = RR::resetRequest(RR::MethodGuidFile, m_pSynchronizeCheckBox->isChecked(),
                                          ConvertFromUnicode(password.trimmed()));
    RR::putText(request, 540, RR::kGuidWidth, guid);
    submit(request);
}

void ResetPasswordDialog::resetByQuestions()
{
    // All three answers must be non-empty before the passwords are checked.
    for (int i = 0; i < 3; ++i) {
        if (m_lineEditAnswer[i]->text().isEmpty()) {
            warn(WarningDialog::Error, tr("Answer cannot be empty."), m_lineEditAnswer[i], m_labelHintAnswer[i]);
            return;
        }
    }
    if (!checkPasswords(questionPwdEdit, questionConfirmPasswordEdit, nullptr, nullptr, *m_questionMeter, false))
        return;
    QByteArray request = RR::resetRequest(RR::MethodAnswers, m_pSynchronizeCheckBox_2->isChecked(),
                                          ConvertFromUnicode(questionPwdEdit->text().trimmed()));
    // Each answer is converted and checked against 256 bytes, and the first one too long ends the
    // reset unsent. Each is written to the entry of the id its combo holds, the device's question
    // for that row.
    for (int i = 0; i < 3; ++i) {
        const QByteArray answer = ConvertFromUnicode(m_lineEditAnswer[i]->text());
        if (!fits(answer, RR::kAnswerWidth, m_lineEditAnswer[i], m_labelHintAnswer[i]))
            return;
        RR::putResetAnswer(request, m_cmbQuestion[i]->currentData().toInt(), answer);
    }
    submit(request);
}

void ResetPasswordDialog::resetByEmail()
{
    // Without a payload the page already shows why, or enterEmailMode warned, so confirming does
    // nothing.
    if (m_emailQrPayload.isEmpty())
        return;
    const QString code = emailCodeEdit->text().trimmed();
    if (code.isEmpty()) {
        emailCodeEdit->setFocus();
        warn(WarningDialog::Error, tr("The email code can not be empty."));
        return;
    }
    if (!checkPasswords(emailNewPwdEdit, emailConfirmPwdEdit, nullptr, nullptr, *m_emailMeter, false))
        return;
    const QByteArray codeBytes = ConvertFromUnicode(code);
    // The code shares the key text's place: at most 256 bytes at offset 24. The password is sent
    // untrimmed here, unlike in the GUID and question ways.
    if (!fits(codeBytes, RR::kKeyTextWidth, emailCodeEdit))
        return;
    QByteArray request = RR::resetRequest(RR::MethodEmailCode, emailIsSetIPCCheckBox->isChecked(),
                                          ConvertFromUnicode(emailNewPwdEdit->text()));
    RR::putText(request, 24, RR::kKeyTextWidth, codeBytes);
    submit(request);
}

void ResetPasswordDialog::submit(QByteArray &request)
{
    // A 256-byte buffer for the device's answer; it feeds the failure message's counters.
    auto response = std::make_shared<QByteArray>(RR::kResetResponseSize, '\0');
    const QString serial = m_serialNumber;
    const QByteArray *sent = &request;
    const DeviceCallResult r = call([serial, sent, response] {
        return handler()->resetPassword(serial, sent->constData(), response->data());
    });
    // The request holds the new password and the key, answers or code. It is zeroed right after
    // the call, whether the call succeeded or not.
    request.fill('\0');
    if (r.ok) {
        warn(WarningDialog::Success, tr("Reset password Succeed."));
        accept();
        return;
    }
    // What the device refused, with the attempts it still allows or the minutes it stays locked.
    const QString reason =
        VORN::ErrorMessages::discovery(r.error, VORN::ErrorMessages::Counters::fromAnswer(*response));
    warn(WarningDialog::Error, VORN::ErrorMessages::withReason(tr("Reset password failed."), reason));
}

DeviceCallResult ResetPasswordDialog::call(const std::function<bool()> &deviceCall)
{
    // Every device call of the dialog except the key file read comes through here, so m_lastError
    // holds the error of the latest one, which exportEmailQRCodeFile reports.
    const DeviceCallResult r = runDeviceCall(this, deviceCall);
    m_lastError = r.error;
    return r;
}

void ResetPasswordDialog::warn(int kind, const QString &text, QWidget *field, QLabel *hint)
{
    // Messages are centred over the dialog, and the field and hint, when given, are marked along
    // with the message.
    WarningDialog::showWarning(WarningDialog::centredOver(this), kind, text, this, field, hint);
}

void ResetPasswordDialog::warnTall(int kind, const QString &text, QWidget *field, QLabel *hint)
{
    // The same as warn, in WarningDialog's tall form, used for the longer rule and key-file
    // messages.
    WarningDialog::showWarningTall(WarningDialog::centredOver(this), kind, text, this, field, hint);
}

bool ResetPasswordDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A click in any watched field clears its error mark and, where the map knows one, its hint.
    // The map is built on each press.
    auto *edit = qobject_cast<MultiStateLineEdit *>(watched);
    if (edit && event->type() == QEvent::MouseButtonPress) {
        const QMap<QObject *, QLabel *> hints{
            {m_lineEditFilePath, m_labelHintFilePath},
            {m_lineEditNewPassword, m_labelHintNewPassword},
            {m_lineEditConfirmPassword, m_labelHintConfirmPassword},
            {m_lineEditNewPassword2, m_labelHintNewPassword2},
            {m_lineEditConfirmPassword2, m_labelHintConfirmPassword2},
            {m_lineEditAnswer[0], m_labelHintAnswer[0]},
            {m_lineEditAnswer[1], m_labelHintAnswer[1]},
            {m_lineEditAnswer[2], m_labelHintAnswer[2]},
            {m_lineEditGuidFilePath, m_labelHintAnswerGuidFilePath},
        };
        if (QLabel *hint = hints.value(watched))
            hint->clear();
        edit->setLineEditState(MultiStateLineEdit::NORMAL);
    }
    const bool passwordField = watched == m_lineEditNewPassword || watched == m_lineEditConfirmPassword
        || watched == m_lineEditNewPassword2 || watched == m_lineEditConfirmPassword2;
    // In the key and GUID pages' password fields, key presses and shortcut overrides that match
    // cut, copy or paste are swallowed by returning true. Everything else goes on to BaseDialog's
    // filter.
    if (passwordField && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste))
            return true;
    }
    return aptui::BaseDialog::eventFilter(watched, event);
}

} // namespace VornTool
