/*
 * Builds the question dialog: a fixed 323x150 content area with a centred, wrapping label between
 * two expanding spacers, handed to BaseDialog as its content.
 */
#include "TipDialog.h"

#include <QLabel>
#include <QVBoxLayout>

namespace VornTool {

TipDialog::TipDialog(QWidget *parent)
    : BaseDialog(false, false, false, false, true, true, true, parent)
{
    auto *content = new QWidget(this);
    content->setFixedSize(323, 150);
    auto *layout = new QVBoxLayout(content);
    // Shows "sure" until setTipText replaces it.
    m_labelTip = new QLabel(tr("sure"), content);
    m_labelTip->setObjectName(QStringLiteral("m_labelTip"));
    m_labelTip->setAlignment(Qt::AlignCenter);
    m_labelTip->setWordWrap(true);
    // The spacers above and below share the spare height, which keeps a short question vertically
    // centred.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // The whole width: a wrapped text (a longer question, Chinese) then gets the height it needs.
    layout->addWidget(m_labelTip);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    setContentWidget(content);
    setEnableDefaultConnections(true, true, true, true, true);
}

void TipDialog::setTipText(const QString &text)
{
    m_labelTip->setText(text);
}

QString TipDialog::tipText() const
{
    return m_labelTip->text();
}

} // namespace VornTool
