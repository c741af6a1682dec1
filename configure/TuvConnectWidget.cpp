/*
 * A dialog that collects a verification code typed twice into masked fields and shows
 * brand-specific texts about the cloud service, with links to its terms and privacy policy. The
 * constructor builds the form, fills the texts from the configuration and connects the confirm
 * button to onSaveVerifyCode. That slot checks the two fields in turn and calls accept() only when
 * every check passes, storing the trimmed code in m_verifyCode. Links in the warning label are not
 * opened by the label itself but go through onOpenUrl.
 */
#include "TuvConnectWidget.h"

#include "ConfigureManager.h"
#include "FieldMarkReset.h"
#include "ConfiguredCloudBrand.h"
#include "Interaction.h"
#include "MultiStateLineEdit.h"
#include "WarningDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QUrl>
#include <QVBoxLayout>

namespace VornTool {

namespace {

// Also the fields' maximum length, so a longer code cannot be typed; the minimum is checked only
// on confirm.
constexpr int kCodeMaxLength = 12;
constexpr int kCodeMinLength = 6;

QString linkHtml(const QString &address, const QString &name)
{
    // Without an address the name is shown as escaped text with no link; both address and name are
    // escaped, so characters such as < and & show as text.
    if (address.isEmpty())
        return name.toHtmlEscaped();
    return QStringLiteral("<a style=\"color: blue;\" href=\"%1\">%2</a>")
        .arg(address.toHtmlEscaped(), name.toHtmlEscaped());
}

} // namespace

TuvConnectWidget::TuvConnectWidget(QWidget *parent)
    : aptui::BaseDialog(false, false, false, false, true, true, true, parent)
{
    setupUi();
    setTitle(tr("Tips"));
    // The confirm button's signal is connected to onSaveVerifyCode below, which calls accept()
    // itself once the code is valid.
    setConfirmAccepts(false);
    setTexts();
    connect(this, &BaseDialog::signalConfirmButtonClicked, this, &TuvConnectWidget::onSaveVerifyCode);
    connect(m_lableTipWarn, &QLabel::linkActivated, this, &TuvConnectWidget::onOpenUrl);
    FieldMarkReset::install(m_lineEditVerCode, m_labelHintVerCode);
    FieldMarkReset::install(m_lineEditConfirmVerCode, m_labelHintConfirmVerCode);
    setFixedDialogSize(560, 320);
}

void TuvConnectWidget::setupUi()
{
    auto *form = new QWidget(this);
    form->setObjectName(QStringLiteral("QTuvConnect"));

    m_labelTiPCode = new QLabel(form);
    m_labelTiPCode->setObjectName(QStringLiteral("m_labelTiPCode"));
    m_labelTiPCode->setWordWrap(true);

    // Builds one masked code field and its 24×24 hint label; the hint is handed back through the
    // reference so the caller's member is set.
    auto makeField = [form](const char *name, const char *hintName, QLabel *&hint) {
        auto *field = new aptui::MultiStateLineEdit(form);
        field->setObjectName(QLatin1String(name));
        field->setEchoMode(QLineEdit::Password);
        field->setMaxLength(kCodeMaxLength);
        // Only ASCII letters and digits can be typed, and together with the 12-character limit no
        // spaces or other characters can be entered.
        field->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[a-zA-Z0-9]+$")), field));
        field->setMinimumHeight(26);
        hint = new QLabel(form);
        hint->setObjectName(QLatin1String(hintName));
        hint->setFixedSize(24, 24);
        hint->setAlignment(Qt::AlignCenter);
        return field;
    };
    m_lineEditVerCode = makeField("m_lineEditVerCode", "m_labelHintVerCode", m_labelHintVerCode);
    m_lineEditConfirmVerCode =
        makeField("m_lineEditConfirmVerCode", "m_labelHintConfirmVerCode", m_labelHintConfirmVerCode);

    auto *labelCode = new QLabel(tr("Verification Code"), form);
    labelCode->setObjectName(QStringLiteral("m_labelVerCode"));
    auto *labelConfirm = new QLabel(tr("Confirm Verification Code"), form);
    labelConfirm->setObjectName(QStringLiteral("m_labelConfirmVerCode"));
    auto *labelRule = new QLabel(tr("6 to 12 letters or numbers,case sensitive.You are recommended to use a "
                                    "combination of no less than 8 letters or numbers."),
                                 form);
    labelRule->setObjectName(QStringLiteral("m_labelVerCodeRule"));
    labelRule->setWordWrap(true);

    m_lableTipWarn = new QLabel(form);
    m_lableTipWarn->setObjectName(QStringLiteral("m_lableTipWarn"));
    m_lableTipWarn->setWordWrap(true);
    m_lableTipWarn->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The label opens no links itself; linkActivated reaches onOpenUrl, which passes the address
    // through webAddress first.
    m_lableTipWarn->setOpenExternalLinks(false);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(1, 1);
    grid->addWidget(labelCode, 0, 0);
    grid->addWidget(m_lineEditVerCode, 0, 1);
    grid->addWidget(m_labelHintVerCode, 0, 2);
    // The rule text sits under the first field in column 1, with no label beside it.
    grid->addWidget(labelRule, 1, 1);
    grid->addWidget(labelConfirm, 2, 0);
    grid->addWidget(m_lineEditConfirmVerCode, 2, 1);
    grid->addWidget(m_labelHintConfirmVerCode, 2, 2);

    auto *layout = new QVBoxLayout(form);
    layout->setContentsMargins(24, 16, 24, 12);
    layout->setSpacing(12);
    layout->addWidget(m_labelTiPCode);
    layout->addLayout(grid);
    layout->addWidget(m_lableTipWarn);
    layout->addStretch();
    setContentWidget(form);
}

void TuvConnectWidget::setTexts()
{
    const apt::ConfigureManager *configuration = apt::ConfigureManager::Instance();
    const CloudBrand brand = currentCloudBrand();

    QString notice;
    QString plainNotice;
    switch (brand) {
    case CloudBrand::Orvane:
        m_labelTiPCode->setText(tr("To enable Orvane service,you need to create a verification code or edit the "
                                   "default verification code."));
        notice = tr("The Orvane service will require internet access.Please read the ");
        plainNotice = tr("The Orvane service will require internet access.Please read the \"Terms of Service\" and "
                         "\"Privacy Policy\" before enabling the service.");
        break;
    case CloudBrand::Quellnet:
        m_labelTiPCode->setText(tr("To enable Quellnet service,you need to create a verification code or edit the "
                                   "default verification code."));
        notice = tr("The Quellnet service will require internet access.Please read the ");
        plainNotice = tr("The Quellnet service will require internet access.Please read the \"Terms of Service\" "
                         "and \"Privacy Policy\" before enabling the service.");
        break;
    case CloudBrand::TuvConnect:
        m_labelTiPCode->setText(tr("To enable Tuv-connect service,you need to create a verification code or edit "
                                   "the default verification code."));
        notice = tr("The Tuv-connect service will require internet access.Please read the ");
        plainNotice = tr("The Tuv-connect service will require internet access.Please read the \"Terms of Service\" "
                         "and \"Privacy Policy\" before enabling the service.");
        break;
    }

    // With translator() equal to 1 the notice is plain text with the link names in quotes, no
    // links are made, and it is shown only for the Orvane brand.
    if (configuration->translator() == 1) {
        m_lableTipWarn->setTextFormat(Qt::PlainText);
        m_lableTipWarn->setText(plainNotice);
        m_lableTipWarn->setVisible(brand == CloudBrand::Orvane);
        return;
    }
    m_lableTipWarn->setTextFormat(Qt::RichText);
    // Built piece by piece: the literal texts are escaped for HTML, while each link's address is
    // passed through webAddress and made into an anchor by linkHtml.
    m_lableTipWarn->setText(notice.toHtmlEscaped()
                            + linkHtml(apt::ConfigureManager::webAddress(configuration->termsOfServiceUrl()),
                                       tr(" \"Terms of Service\""))
                            + tr("and").toHtmlEscaped()
                            + linkHtml(apt::ConfigureManager::webAddress(configuration->privacyPolicyUrl()),
                                       tr(" \"Privacy Policy\""))
                            + tr(" before enabling the service.").toHtmlEscaped());
    m_lableTipWarn->show();
}

void TuvConnectWidget::onSaveVerifyCode()
{
    const QPoint at = WarningDialog::centredOver(this);
    const QString code = m_lineEditVerCode->text();
    const QString confirmation = m_lineEditConfirmVerCode->text();
    // Checks run in order and the first failure stops: empty code, empty confirmation, mismatch,
    // then length. Only the two empty-field warnings are given the field and hint label concerned.
    if (code.isEmpty()) {
        WarningDialog::showWarning(at, WarningDialog::Error, tr("Please input the verification code."), this,
                                   m_lineEditVerCode, m_labelHintVerCode);
        return;
    }
    if (confirmation.isEmpty()) {
        WarningDialog::showWarning(at, WarningDialog::Error, tr("Please input the confirm verification code."), this,
                                   m_lineEditConfirmVerCode, m_labelHintConfirmVerCode);
        return;
    }
    if (code != confirmation) {
        WarningDialog::showWarning(at, WarningDialog::Error, tr("The password you typed do not match."), this);
        return;
    }
    // Length is checked on the trimmed text: with 6 to 12 allowed, "abc12" (5 characters) is
    // rejected and "abc123" accepted.
    const QString trimmed = code.trimmed();
    if (trimmed.size() < kCodeMinLength || trimmed.size() > kCodeMaxLength) {
        WarningDialog::showWarning(at, WarningDialog::Error, tr("Invalid verification code."), this);
        return;
    }
    // Set only here, just before accept(), so verifyCode() stays empty for a dialog that was
    // cancelled.
    m_verifyCode = trimmed;
    accept();
}

void TuvConnectWidget::onOpenUrl(const QString &url)
{
    // The link target is passed through webAddress again; an empty result opens nothing.
    const QString address = apt::ConfigureManager::webAddress(url);
    if (!address.isEmpty())
        aptui::Interaction::openUrl(QUrl(address));
}

void TuvConnectWidget::onClearWarningInfo()
{
    // Puts both fields back to the normal state and empties their hint labels.
    for (aptui::MultiStateLineEdit *field : {m_lineEditVerCode, m_lineEditConfirmVerCode})
        field->setLineEditState(aptui::MultiStateLineEdit::NORMAL);
    m_labelHintVerCode->clear();
    m_labelHintConfirmVerCode->clear();
}

} // namespace VornTool
