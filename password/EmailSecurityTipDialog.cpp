/*
 * Builds a frameless, fixed-width consent dialog: a warning icon beside the tip text, a row with
 * the privacy policy address shortened to fit, and NEXT and CLOSE buttons that accept and reject
 * it. The address is read once from the configuration manager into m_url and shown elided, with
 * the full address as tool tip. A press on the address label, caught by the event filter, opens it
 * only when the configuration manager yields a non-empty web address for it. The height is set
 * last, after every row is in the layout, so the wrapped tip text decides it.
 */
#include "EmailSecurityTipDialog.h"

#include "ConfigureManager.h"

#include <Interaction.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace VornTool {

EmailSecurityTipDialog::EmailSecurityTipDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Email_SecurityTip_Dialog"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Narrower than the reset dialog it opens over; as tall as its text needs (set below).
    setFixedWidth(kWidth);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 28, 28, 20);
    layout->setSpacing(12);

    auto *top = new QHBoxLayout;
    top->setSpacing(16);
    iconLabel = new QLabel;
    iconLabel->setObjectName(QStringLiteral("iconLabel"));
    iconLabel->setPixmap(QPixmap(QStringLiteral(":/CommonSkin/VORNTool/Images/VORNTool/TipDialog/warn.png")));
    iconLabel->setAlignment(Qt::AlignTop);
    tipLabel = new QLabel;
    tipLabel->setObjectName(QStringLiteral("tipLabel"));
    // Plain text, so the angle brackets around Privacy Policy show as written instead of being
    // read as markup.
    tipLabel->setTextFormat(Qt::PlainText);
    tipLabel->setWordWrap(true);
    tipLabel->setText(
        tr("To reset the password by Reserved Email, you should provide your email address and the requesting "
           "information to Tuvcorp. Please click on the link and read our <Privacy Policy> carefully , you will be "
           "deemed to have been fully accepted it by clicking Next. If you have any questions, please close this "
           "page and choose other types."));
    top->addWidget(iconLabel, 0, Qt::AlignTop);
    top->addWidget(tipLabel, 1);
    layout->addLayout(top);

    auto *linkRow = new QHBoxLayout;
    linkRow->addSpacing(48);
    auto *linkName = new QLabel(tr("Privacy policy"));
    linkRow->addWidget(linkName);
    m_url = privacyPolicyUrl();
    urlLabel = new QLabel;
    urlLabel->setObjectName(QStringLiteral("urlLabel"));
    urlLabel->setStyleSheet(QStringLiteral(
        "color: #059af8;\nborder: 1px solid #059af8;\nborder-top: none;\nborder-left: none;\nborder-right: none;"));
    urlLabel->setWordWrap(false);
    urlLabel->setCursor(Qt::PointingHandCursor);
    // The label carries no link of its own; its presses reach eventFilter, which opens the
    // address.
    urlLabel->installEventFilter(this);
    linkRow->addWidget(urlLabel);
    linkRow->addStretch();
    layout->addLayout(linkRow);
    layout->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    nextBtn = new QPushButton(tr("NEXT"));
    nextBtn->setObjectName(QStringLiteral("nextBtn"));
    closeBtn = new QPushButton(tr("CLOSE"));
    closeBtn->setObjectName(QStringLiteral("closeBtn"));
    for (QPushButton *button : {nextBtn, closeBtn})
        button->setMinimumSize(72, 30);
    buttons->addWidget(nextBtn);
    buttons->addWidget(closeBtn);
    layout->addLayout(buttons);

    // The address comes from a settings file and may be long: it is shortened to the row, in full
    // as the tool tip.
    const int urlWidth = kWidth - layout->contentsMargins().left() - layout->contentsMargins().right() - 48
                         - linkName->sizeHint().width() - 2 * linkRow->spacing() - 8;
    // The width left for the address is the dialog width less both side margins, the 48-pixel
    // indent, the caption's width, the row's two gaps and 8 more pixels: with margins of 28 and
    // 28, 520 − 56 − 48 = 416 before the caption and gaps come off.
    urlLabel->setText(urlLabel->fontMetrics().elidedText(m_url, Qt::ElideMiddle, urlWidth));
    urlLabel->setToolTip(m_url);
    // totalHeightForWidth counts the tip text wrapped at the fixed width, so longer translations
    // make the dialog taller; it is never shorter than 260.
    setFixedHeight(qMax(kMinHeight, layout->totalHeightForWidth(kWidth)));

    connect(nextBtn, &QPushButton::clicked, this, &EmailSecurityTipDialog::onNextBtnClicked);
    connect(closeBtn, &QPushButton::clicked, this, &EmailSecurityTipDialog::onCloseBtnClicked);
}

QString EmailSecurityTipDialog::privacyPolicyUrl()
{
    return apt::ConfigureManager::Instance()->makerPrivacyPolicyUrl();
}

void EmailSecurityTipDialog::onNextBtnClicked()
{
    accept();
}

void EmailSecurityTipDialog::onCloseBtnClicked()
{
    reject();
}

bool EmailSecurityTipDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == urlLabel && event->type() == QEvent::MouseButtonPress) {
        // The address comes from a settings file: only a web page is opened.
        const QString address = apt::ConfigureManager::webAddress(m_url);
        if (!address.isEmpty())
            aptui::Interaction::openUrl(QUrl(address));
    }
    // The press is passed on either way, so the label still receives it.
    return QDialog::eventFilter(watched, event);
}

} // namespace VornTool
