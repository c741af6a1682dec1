/*
 * Builds the activation notice in code and switches it between two states. The activation state
 * has a single or batch title, the not-activated picture, the tip box and "Active now". The mixed
 * state has the abnormal picture and a rich-text note, with the tip, the grey lines and "Active
 * now" hidden. Each show method sets every label whose text, format or visibility differs between
 * the two states, so they may be called in any order. The constructor starts in the single-device
 * state.
 */
#include "DeviceActivePage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace VornTool {

namespace {

QString centred(const QString &text)
{
    // Wraps the text in a centred HTML paragraph, which a label in AutoText format renders as rich
    // text.
    return QStringLiteral("<html><head/><body><p align=\"center\">%1</p></body></html>").arg(text);
}

QLabel *makeLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QLabel *makeLine(const char *name, QWidget *parent)
{
    QLabel *line = makeLabel(name, parent);
    // A label one pixel high serves as a horizontal separator line.
    line->setFixedHeight(1);
    return line;
}

} // namespace

DeviceActivePage::DeviceActivePage(QWidget *parent)
    : QWidget(parent)
    , m_labelNetPara(makeLabel("m_labelNetPara", this))
    , m_labelPicture(makeLabel("m_labelPicture", this))
    , m_labelWord1(makeLabel("m_labelWord1", this))
    , m_labelWord2(makeLabel("m_labelWord2", this))
    , m_labelWord3(nullptr)
    , m_tipWidget(new QWidget(this))
    , m_labelActiveNow(makeLabel("m_labelActiveNow", this))
    , m_labelGrayline2(makeLine("m_labelGrayline2", this))
    , m_labelGrayline3(makeLine("m_labelGrayline3", this))
    , m_labelToolTitle(makeLabel("m_labelToolTitle", this))
{
    setObjectName(QStringLiteral("DeviceActivePage"));
    m_tipWidget->setObjectName(QStringLiteral("m_tipWidget"));
    // Lets a style sheet paint the background of this plain QWidget.
    m_tipWidget->setAttribute(Qt::WA_StyledBackground);
    m_labelWord3 = makeLabel("m_labelWord3", m_tipWidget);

    m_labelPicture->setFixedSize(100, 100);
    m_labelPicture->setAlignment(Qt::AlignCenter);
    // m_labelPicture is left out; it keeps its own centre alignment.
    for (QLabel *label : {m_labelNetPara, m_labelWord1, m_labelWord2, m_labelWord3}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    }
    // No text of its own: the notice is titled by m_labelNetPara.
    m_labelToolTitle->hide();

    auto *tipLayout = new QHBoxLayout(m_tipWidget);
    tipLayout->setContentsMargins(12, 8, 12, 8);
    tipLayout->addWidget(m_labelWord3);

    auto *pictureRow = new QHBoxLayout;
    pictureRow->addStretch();
    pictureRow->addWidget(m_labelPicture);
    pictureRow->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 8);
    layout->setSpacing(10);
    layout->addWidget(m_labelToolTitle);
    layout->addWidget(m_labelNetPara);
    layout->addWidget(m_labelGrayline2);
    layout->addSpacing(6);
    layout->addLayout(pictureRow);
    layout->addWidget(m_labelWord1);
    layout->addWidget(m_labelWord2);
    layout->addWidget(m_tipWidget);
    layout->addWidget(m_labelGrayline3);
    layout->addWidget(m_labelActiveNow);
    layout->addStretch();

    // Starts in the single-device state, so every label has text before the page is first shown.
    showSingleNotice();
}

void DeviceActivePage::showSingleNotice()
{
    showActivationNotice(tr("Device active"));
}

void DeviceActivePage::showBatchNotice()
{
    showActivationNotice(tr("Batch devices active"));
}

void DeviceActivePage::showMixedNotice()
{
    m_labelNetPara->setText(tr("Batch devices network parameters"));
    // PlainText because this text is not HTML-wrapped; showActivationNotice sets AutoText back for
    // its centred HTML.
    m_labelWord1->setTextFormat(Qt::PlainText);
    m_labelWord1->setText(tr("Sorry,the devices you have chosen has not activated devices"));
    // The three pieces are translated apart; how they are joined (with spaces or without) is
    // the translation's choice too.
    const QString bold = QStringLiteral("<span style=\"font-weight:600;\">%1</span>").arg(tr("the device"));
    m_labelWord2->setText(QStringLiteral("<html><head/><body><p>%1</p></body></html>")
                              .arg(tr("%1 %2 %3").arg(tr("Note: please activate"), bold, tr("to perform other operations"))));
    // Shown again because showActivationNotice hides it.
    m_labelWord2->show();
    m_tipWidget->hide();
    m_labelGrayline2->hide();
    m_labelGrayline3->hide();
    m_labelActiveNow->hide();
    setPicture(QStringLiteral(":/CommonSkin/VORNTool/Images/VORNTool/ParamModify/icon_abnormal.png"));
}

void DeviceActivePage::showActivationNotice(const QString &title)
{
    m_labelNetPara->setText(centred(title));
    m_labelWord1->setTextFormat(Qt::AutoText);
    m_labelWord1->setText(centred(tr("Device not activated")));
    // Only the mixed notice uses this label.
    m_labelWord2->hide();
    m_labelWord3->setText(centred(tr("The network parameters can be modified after the device is activated")));
    m_tipWidget->show();
    m_labelActiveNow->setText(tr("Active now"));
    m_labelActiveNow->show();
    m_labelGrayline2->show();
    m_labelGrayline3->show();
    setPicture(QStringLiteral(":/CommonSkin/VORNTool/Images/VORNTool/ParamModify/icon_not_activated.png"));
}

void DeviceActivePage::setPicture(const QString &path)
{
    // Scaled to the 100 by 100 label, keeping the aspect ratio.
    m_labelPicture->setPixmap(
        QPixmap(path).scaled(100, 100, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace VornTool
