/*
 * Lets an operator set up password recovery for the devices in m_devices in one of three ways,
 * chosen by a mode box that lists only the ways the caller says are offered: export a GUID file to
 * a folder, set three security questions with answers, or set a reserved e-mail. Each mode item's
 * data is its page index in the stacked widget, so the enum values must match the order in which
 * setupUi adds the pages; switching the mode shows the page and OK dispatches on the same value.
 * Each device request is a fixed-size byte record built with RecoveryRecords helpers and sent
 * through runDeviceCall, and buffers holding the password are zero-filled once the call returns.
 * Results are kept per device, and closing with nothing set up asks first.
 */
#include "GuidAndQustionDialog.h"

#include "CredentialFile.h"
#include "DeviceCall.h"
#include "ErrorMessages.h"
#include "RecoveryForm.h"
#include "RecoveryOffers.h"
#include "RecoveryRecords.h"
#include "SecurityQuestionRows.h"
#include "SecurityQuestions.h"
#include "VornDeviceInfo.h"
#include "VornDeviceInfoManager.h"
#include "VornHandler.h"

#include <DisabledReason.h>
#include <FilePathButton.h>
#include <Interaction.h>
#include <MultiStateLineEdit.h>
#include <TipDialog.h>
#include <WarningDialog.h>
#include <KoraGUIToolkit/CComboBox.h>
#include <KoraGUIToolkit/GuiCodec.h>

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include <memory>

namespace VornTool {

namespace RR = RecoveryRecords;
using MultiStateLineEdit = aptui::MultiStateLineEdit;
using RecoveryForm::fieldLabel;
using RecoveryForm::handler;
using RecoveryForm::hintLabel;
using KoraGUIToolkit::ConvertFromUnicode;

namespace {

// One label column for every page, wide enough for the longest label in either language.
constexpr int kLabelWidth = 140;
// The mark beside an answer field (RecoveryForm::hintLabel).
constexpr int kHintColumnWidth = 24;

// The narrowest width at which a box shows the text of each of its items whole: the widest text and
// whatever the style keeps around its text field (frame, padding, arrow). A box's own size hint
// leaves the skin's padding out.
int widthShowingEveryItem(const QComboBox *combo)
{
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = qMax(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.frame = true;
    // A wide placeholder rect: its width minus the edit field's width is what the style keeps
    // around the text, whatever the box's real width.
    option.rect = QRect(0, 0, 1000, combo->sizeHint().height());
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    // With the widest item 180 pixels and an edit field of 960 in the 1000-pixel rect, the box
    // needs 180 + 1000 − 960 = 220 pixels.
    return widest + option.rect.width() - field.width();
}

// Function-local static: the folder last accepted for a GUID export, shared by every dialog for
// the life of the process and empty until the first accepted choice.
QString &lastGuidDirectory()
{
    static QString directory;
    return directory;
}



} // namespace

// The three flags decide which modes appear, always in the order guid, question, email; with none
// offered, the constructor stops after building the form, leaving the title, size, question boxes,
// limits and connections unset.
GuidAndQustionDialog::GuidAndQustionDialog(QWidget *parent, bool guidOffered, bool questionOffered,
                                           bool emailOffered)
    : aptui::BaseDialog(false, false, false, false, true, true, true, parent)
    , m_guidOffered(guidOffered)
    , m_questionOffered(questionOffered)
    , m_emailOffered(emailOffered)
{
    setupUi();
    if (m_guidOffered)
        m_cmbSecurityMode->AddItem(tr("guid"), QString(), int(GuidExport));
    if (m_questionOffered)
        m_cmbSecurityMode->AddItem(tr("question"), QString(), int(Questions));
    if (m_emailOffered)
        m_cmbSecurityMode->AddItem(tr("email"), QString(), int(ReservedEmail));
    if (m_cmbSecurityMode->count() == 0)
        return;

    // With a single mode there is nothing to choose, so the box is disabled and shows why.
    if (m_cmbSecurityMode->count() == 1)
        aptui::setEnabledWithReason(m_cmbSecurityMode, false,
                                    tr("This device offers only this kind of recovery data."));
    m_cmbSecurityMode->setCurrentIndex(0);
    // Called by hand because the change signal is connected only further down, so
    // setCurrentIndex(0) reaches no slot.
    OnSecurityModeChanged(0);
    setConfirmAccepts(false);
    setTitle(tr("Export Guid File/Set Question/Email"));

    // Each box opens on a question of its own: three alike would only be refused.
    const QMap<int, QString> questions = SecurityQuestions::all();
    for (int box = 0; box < int(std::size(m_cmbQuestion)); ++box) {
        for (auto it = questions.cbegin(); it != questions.cend(); ++it)
            m_cmbQuestion[box]->AddItem(it.value(), QString(), it.key());
        // Box i starts on item i, so the three start on different questions; this needs
        // SecurityQuestions::all() to hold at least three entries.
        m_cmbQuestion[box]->setCurrentIndex(box);
    }
    // Wide enough for the longest question of the language in use: a box shows its question whole.
    // The width is fixed once here; a box adjusting itself to its contents would resize itself on a
    // timer, outside the layout, until the layout gives it its column again.
    int questionWidth = 0;
    for (KoraGUIToolkit::CComboBox *combo : m_cmbQuestion) {
        combo->ensurePolished();
        combo->setMinimumWidth(widthShowingEveryItem(combo));
        questionWidth = qMax(questionWidth, combo->minimumWidth());
    }
    // Label column, widest question box, hint mark, the grid's two 8-pixel gaps and the form's
    // 20-pixel side margins: with a 240-pixel box that is 140 + 240 + 24 + 16 + 40 = 460, the
    // dialog's least width.
    const int questionRowWidth = kLabelWidth + questionWidth + kHintColumnWidth + 2 * 8 + 2 * 20;
    setFixedDialogSize(qMax(460, questionRowWidth), 400);
    // Answers are free text: operators answer in their own language (Chinese included), and the
    // device compares the bytes, so nothing is restricted beyond the field's size.
    m_lineEditFilePath->setMaxLength(aptui::FilePathButton::MaxPathLength);
    emailEdit->setMaxLength(128);
    // Presses on these fields clear their error marks (see eventFilter).
    for (QObject *watched : std::initializer_list<QObject *>{m_lineEditAnswer[0], m_lineEditAnswer[1],
                                                               m_lineEditAnswer[2], m_lineEditFilePath})
        watched->installEventFilter(this);

    connect(m_cmbSecurityMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &GuidAndQustionDialog::OnSecurityModeChanged);
    connect(m_btnFilePath, &QToolButton::clicked, this, &GuidAndQustionDialog::onSelectionFilePath);
    // A direct connection runs onOkClicked within the emit itself, before the emitting code goes
    // on.
    connect(this, &BaseDialog::signalConfirmButtonClicked, this, &GuidAndQustionDialog::onOkClicked,
            Qt::DirectConnection);
    setEnableDefaultConnections(true, true, true, false, true);
}

void GuidAndQustionDialog::setupUi()
{
    auto *form = new QWidget;
    form->setObjectName(QStringLiteral("CSecurityQuestionsDlg"));
    auto *layout = new QVBoxLayout(form);
    layout->setContentsMargins(20, 14, 20, 6);
    layout->setSpacing(10);

    auto *modeRow = new QHBoxLayout;
    m_cmbSecurityMode = new KoraGUIToolkit::CComboBox;
    m_cmbSecurityMode->setObjectName(QStringLiteral("m_cmbSecurityMode"));
    m_cmbSecurityMode->setFixedWidth(220);
    auto *modeLabel = fieldLabel(tr("Mode:"));
    modeLabel->setFixedWidth(kLabelWidth);
    modeRow->addWidget(modeLabel);
    modeRow->addWidget(m_cmbSecurityMode);
    modeRow->addStretch();
    layout->addLayout(modeRow);

    // Pages are added as GUID, questions, email, so they take indexes 0, 1 and 2, the values
    // OnSecurityModeChanged reads from each mode item's data.
    stackedWidget = new QStackedWidget;
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));

    m_frameGUID = new QFrame;
    m_frameGUID->setObjectName(QStringLiteral("m_frameGUID"));
    auto *guidGrid = new QGridLayout(m_frameGUID);
    guidGrid->setContentsMargins(0, 0, 0, 0);
    guidGrid->setHorizontalSpacing(8);
    m_lineEditFilePath = new MultiStateLineEdit;
    m_lineEditFilePath->setObjectName(QStringLiteral("m_lineEditFilePath"));
    m_btnFilePath = new aptui::FilePathButton;
    m_btnFilePath->setObjectName(QStringLiteral("m_btnFilePath"));
    m_labelHintGuidFile = hintLabel(QStringLiteral("m_labelHintGuidFile"));
    auto *guidLabel = fieldLabel(tr("Export GUID File:"));
    guidLabel->setFixedWidth(kLabelWidth);
    RecoveryForm::addPathRow(guidGrid, 0, guidLabel, m_lineEditFilePath, m_btnFilePath, m_labelHintGuidFile);
    guidGrid->setRowStretch(1, 1);
    stackedWidget->addWidget(m_frameGUID);

    m_frameSecurityQuestion = new QFrame;
    m_frameSecurityQuestion->setObjectName(QStringLiteral("m_frameSecurityQuestion"));
    auto *grid = new QGridLayout(m_frameSecurityQuestion);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->setColumnMinimumWidth(0, kLabelWidth);
    // A reference to each array element, so the new boxes are stored in the array itself.
    for (KoraGUIToolkit::CComboBox *&combo : m_cmbQuestion)
        combo = new KoraGUIToolkit::CComboBox;
    // The row add returns takes the stretch below, keeping the question rows at the top of the
    // page.
    const int rowsEnd = SecurityQuestionRows::add(grid, 0, {m_cmbQuestion[0], m_cmbQuestion[1], m_cmbQuestion[2]},
                                                  m_lineEditAnswer, m_labelHintAnswer);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(rowsEnd, 1);
    stackedWidget->addWidget(m_frameSecurityQuestion);

    auto *emailPage = new QWidget;
    auto *emailGrid = new QGridLayout(emailPage);
    emailGrid->setContentsMargins(0, 0, 0, 0);
    emailGrid->setHorizontalSpacing(8);
    emailGrid->setVerticalSpacing(10);
    auto *emailTitle = fieldLabel(tr("Set Reserved Email\uFF1A"));
    emailTitle->setFixedWidth(kLabelWidth);
    emailEdit = new QLineEdit;
    emailEdit->setObjectName(QStringLiteral("emailEdit"));
    emailLabel = new QLabel(tr("Used for resetting password. When resetting password, send the QR code to the server "
                               "and a verification code will be sent to your reserved email address. Use that code "
                               "to reset the admin password."));
    emailLabel->setObjectName(QStringLiteral("emailLabel"));
    emailLabel->setWordWrap(true);
    emailGrid->addWidget(emailTitle, 0, 0);
    emailGrid->addWidget(emailEdit, 0, 1);
    emailGrid->addWidget(emailLabel, 1, 1);
    emailGrid->setRowStretch(2, 1);
    stackedWidget->addWidget(emailPage);

    layout->addWidget(stackedWidget, 1);
    setContentWidget(form);
}

void GuidAndQustionDialog::OnSecurityModeChanged(int index)
{
    // The item's data, not its position, picks the page: with only questions and email offered,
    // position 0 still shows page 1.
    stackedWidget->setCurrentIndex(m_cmbSecurityMode->itemData(index).toInt());
}

void GuidAndQustionDialog::onSelectionFilePath()
{
    const QString directory = aptui::Interaction::existingDirectory(this, QString(), lastGuidDirectory());
    // An empty result means the folder dialog was cancelled; the folder is remembered only when
    // takeChosenPath accepts it.
    if (!directory.isEmpty() && RecoveryForm::takeChosenPath(this, directory, m_lineEditFilePath, m_labelHintGuidFile))
        lastGuidDirectory() = directory;
}

void GuidAndQustionDialog::onClearFilePathError()
{
    RecoveryForm::clearPathError(m_lineEditFilePath, m_labelHintGuidFile);
}

void GuidAndQustionDialog::onOkClicked()
{
    // Dispatches on the mode item's data; any other value does nothing.
    switch (m_cmbSecurityMode->currentData().toInt()) {
    case GuidExport:
        exportGuids();
        break;
    case Questions:
        setQuestions();
        break;
    case ReservedEmail:
        setReservedEmail();
        break;
    }
}

void GuidAndQustionDialog::exportGuids()
{
    if (m_lineEditFilePath->text().isEmpty()) {
        warn(WarningDialog::Error, tr("File path cannot be empty."), m_lineEditFilePath, m_labelHintGuidFile);
        return;
    }
    // The password is converted once and written into each device's request.
    const QByteArray password = ConvertFromUnicode(m_password);
    // With one device each outcome is shown at once and the dialog stays open; with several,
    // outcomes go only to each device's guidResult and the dialog accepts at the end.
    const bool single = m_devices.size() == 1;
    for (DeviceInfo &device : m_devices) {
        VornDeviceInfo info{};
        // A device whose info cannot be read, or whose offers include no GUID, is marked
        // unsupported and skipped without a call.
        if (!VornDeviceInfoManager::Instance()->getDeviceInfo(device.serialNumber, device.mac, info)
            || !RecoveryOffers(info).guid) {
            device.guidResult = tr("Not Suport");
            continue;
        }
        // Shared pointers, so the lambda, which keeps copies of its captures, and this function
        // work on the same buffers, and the request can be zeroed here after the call.
        auto in = std::make_shared<QByteArray>(RR::kGuidExportInSize, '\0');
        auto out = std::make_shared<QByteArray>(RR::kGuidExportOutSize, '\0');
        RR::putText(*in, 0, RR::kPasswordWidth, password);
        // The reply buffer starts with its own size for the device to read.
        RR::putU32(*out, 0, RR::kGuidExportOutSize);
        const QString serial = QString::fromLatin1(ConvertFromUnicode(device.serialNumber));
        // runDeviceCall returns only when the call has ended, so the buffers are not touched here
        // while the worker uses them.
        const DeviceCallResult r = runDeviceCall(this, [serial, in, out] {
            return handler()->getDeviceConfig(serial, RR::CmdExportGuid, in->constData(), RR::kGuidExportInSize,
                                              out->data(), RR::kGuidExportOutSize);
        });
        in->fill('\0');
        if (!r.ok) {
            if (single)
                warn(WarningDialog::Error,
                     VORN::ErrorMessages::withReason(tr("Get GUID file failed."), handler()->errorText(r.error)));
            device.guidResult = tr("Export Failed");
            continue;
        }
        QString directory = m_lineEditFilePath->text();
        // A slash is added only when missing, so the stem joins the folder with exactly one
        // separator.
        if (!directory.endsWith(QLatin1Char('/')))
            directory += QLatin1Char('/');
        const QString path = RecoveryForm::exportFileStem(directory, device.serialNumber) + QStringLiteral(".xml");
        // The file is the kGuidFileSize bytes after the 4-byte size at the start of the reply,
        // written owner-only and in one step.
        const bool written = writeCredentialFile(path, out->mid(4, RR::kGuidFileSize));
        // The reply is zeroed whether or not the file was written.
        out->fill('\0');
        if (!written) {
            if (single)
                warn(WarningDialog::Error, tr("Export failed."));
            device.guidResult = tr("Export Failed");
            continue;
        }
        if (single)
            warn(WarningDialog::Success, tr("Export completed."));
        device.guidResult = tr("Export completed");
        m_anythingSetUp = true;
    }
    // Only after several devices does the dialog close itself; after one it stays open to retry or
    // choose another mode.
    if (m_devices.size() > 1)
        accept();
}

// Measures the converted bytes, so a character taking several bytes counts several times; exactly
// width bytes still fit. Field and hint, when given, are marked in error.
bool GuidAndQustionDialog::fits(const QByteArray &text, int width, QWidget *field, QLabel *hint)
{
    if (text.size() <= width)
        return true;
    warn(WarningDialog::Error, tr("The text is too long: at most %1 bytes fit.").arg(width), field, hint);
    return false;
}

void GuidAndQustionDialog::setQuestions()
{
    for (int i = 0; i < 3; ++i) {
        // An answer of only spaces counts as empty.
        if (m_lineEditAnswer[i]->text().trimmed().isEmpty()) {
            warn(WarningDialog::Error, tr("Answer cannot be empty."), m_lineEditAnswer[i], m_labelHintAnswer[i]);
            return;
        }
    }
    const int q1 = m_cmbQuestion[0]->currentIndex();
    const int q2 = m_cmbQuestion[1]->currentIndex();
    const int q3 = m_cmbQuestion[2]->currentIndex();
    // Compared by position: every box holds the same list in the same order, so equal positions
    // mean the same question.
    if (q1 == q2 || q1 == q3 || q2 == q3) {
        warn(WarningDialog::Error, tr("The security questions cannot be same."));
        return;
    }
    auto record = std::make_shared<QByteArray>(RR::kQuestionRecordSize, '\0');
    // The record starts with its own size; the password goes at kQuestionPasswordOffset.
    RR::putU32(*record, 0, RR::kQuestionRecordSize);
    RR::putText(*record, RR::kQuestionPasswordOffset, RR::kPasswordWidth, ConvertFromUnicode(m_password));
    for (int i = 0; i < 3; ++i) {
        const QByteArray answer = ConvertFromUnicode(m_lineEditAnswer[i]->text());
        // An answer that is too long stops everything before the device is called.
        if (!fits(answer, RR::kAnswerWidth, m_lineEditAnswer[i], m_labelHintAnswer[i]))
            return;
        const int id = m_cmbQuestion[i]->currentData().toInt();
        // Each entry sits in the slot of its question id, not of its box: the entry for id n
        // starts at 8 + n × kQuestionEntrySize and holds the id, the answer from 4 bytes in, and a
        // byte at 260 set to 1.
        const int entry = 8 + RR::kQuestionEntrySize * id;
        RR::putU32(*record, entry, quint32(id));
        RR::putText(*record, entry + 4, RR::kAnswerWidth, answer);
        (*record)[entry + 260] = 1;
    }
    // The questions go to the first device only; with no device nothing is sent.
    if (m_devices.isEmpty())
        return;
    const QString serial = QString::fromLatin1(ConvertFromUnicode(m_devices.first().serialNumber));
    const DeviceCallResult r = runDeviceCall(this, [serial, record] {
        QByteArray out(RR::kQuestionSetOutSize, '\0');
        return handler()->setDeviceConfig(serial, RR::CmdSetQuestions, record->constData(), RR::kQuestionRecordSize,
                                          out.data(), RR::kQuestionSetOutSize);
    });
    record->fill('\0');
    // A failure here does not clear an earlier success, which still lets the dialog close without
    // the skip question.
    m_anythingSetUp = m_anythingSetUp || r.ok;
    if (r.ok)
        warn(WarningDialog::Success, tr("Set security questions successed."));
    else
        warn(WarningDialog::Error,
             VORN::ErrorMessages::withReason(tr("Set security questions failed."), handler()->errorText(r.error)));
}

void GuidAndQustionDialog::setReservedEmail()
{
    // Leading and trailing spaces are dropped before the address is checked and sent.
    const QString address = emailEdit->text().trimmed();
    if (address.isEmpty()) {
        warn(WarningDialog::Error, tr("The Email cannot be empty."));
        return;
    }
    const QByteArray addressBytes = ConvertFromUnicode(address);
    if (!fits(addressBytes, RR::kEmailWidth, nullptr, nullptr))
        return;
    // Record layout: its size at 0, the password at 4, the address at 20.
    auto record = std::make_shared<QByteArray>(RR::kEmailRecordSize, '\0');
    RR::putU32(*record, 0, RR::kEmailRecordSize);
    RR::putText(*record, 4, RR::kPasswordWidth, ConvertFromUnicode(m_password));
    RR::putText(*record, 20, RR::kEmailWidth, addressBytes);
    const bool single = m_devices.size() == 1;
    // The same record goes to each device in turn, one call at a time; each device's emailResult
    // keeps either the success text or the library's error text.
    for (DeviceInfo &device : m_devices) {
        const QString serial = QString::fromLatin1(ConvertFromUnicode(device.serialNumber));
        const DeviceCallResult r = runDeviceCall(this, [serial, record] {
            QByteArray out(RR::kEmailOutSize, '\0');
            return handler()->setDeviceConfig(serial, RR::CmdSetReservedEmail, record->constData(),
                                              RR::kEmailRecordSize, out.data(), RR::kEmailOutSize);
        });
        if (r.ok) {
            m_anythingSetUp = true;
            device.emailResult = tr("successed.");
            if (single)
                warn(WarningDialog::Success, tr("Set reserved email successed."));
        } else {
            device.emailResult = handler()->errorText(r.error);
            if (single)
                warn(WarningDialog::Error,
                     VORN::ErrorMessages::withReason(tr("Set reserved email failed."), device.emailResult));
        }
    }
    // Zeroed once, after every device has been called.
    record->fill('\0');
}

void GuidAndQustionDialog::reject()
{
    // While the skip question is open, a second reject is ignored, so the question is never asked
    // twice at once.
    if (m_askingToSkip)
        return;
    // With nothing set up the dialog closes only when the operator chooses Skip; after any success
    // it closes at once.
    if (!m_anythingSetUp && !confirmSkip())
        return;
    aptui::BaseDialog::reject();
}

bool GuidAndQustionDialog::confirmSkip()
{
    m_askingToSkip = true;
    TipDialog question(this);
    question.setObjectName(QStringLiteral("skipRecoverySetupQuestion"));
    question.setTitle(tr("Password recovery"));
    question.setTipText(tr("Skip password recovery setup?\nYou can set it up later from the device's menu "
                           "(right-click the device in the list)."));
    question.setConfirmButtonText(tr("Skip"));
    question.setCancelButtonText(tr("Back"));
    question.resize(350, 220);
    // Runs the question modally; Accepted means the operator chose Skip, Back or closing it keeps
    // the dialog open.
    const bool skip = aptui::Interaction::exec(&question) == QDialog::Accepted;
    m_askingToSkip = false;
    return skip;
}

void GuidAndQustionDialog::warn(int kind, const QString &text, QWidget *field, QLabel *hint)
{
    // The warning is centred over this dialog; field and hint, when given, are handed on so the
    // field in error is marked.
    WarningDialog::showWarning(WarningDialog::centredOver(this), kind, text, this, field, hint);
}

bool GuidAndQustionDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A press on an answer field clears its hint and returns it to the normal state, so an earlier
    // error mark goes as soon as the operator comes back to fix it.
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 3; ++i) {
            if (watched == m_lineEditAnswer[i]) {
                m_labelHintAnswer[i]->clear();
                m_lineEditAnswer[i]->setLineEditState(MultiStateLineEdit::NORMAL);
            }
        }
        if (watched == m_lineEditFilePath)
            onClearFilePathError();
    }
    // The event goes on to the base filter either way, so the field still gets the press.
    return aptui::BaseDialog::eventFilter(watched, event);
}

} // namespace VornTool
