/*
 * Builds the About panel once in the constructor and hands it to the QWidgetAction, so a menu
 * shows it as an entry. The setters write straight into the child labels and buttons. The three
 * button clicks come out as the action's own signals. setButton1Visible and setButton2Visible
 * decide the separators from the visibility each widget has at the time of the call, so the order
 * of these calls matters.
 */
#include "CDlgAbout.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace aptui {

namespace {

// Sunken separator line; the panel uses one horizontal line above the buttons and one vertical
// line between them.
QFrame *makeLine(const char *name, QFrame::Shape shape, QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

CDlgAbout::CDlgAbout(QObject *parent)
    : QWidgetAction(parent)
{
    // Made without a parent: setDefaultWidget at the end hands it to the action, which then owns
    // it.
    m_panel = new QWidget;
    m_panel->setObjectName(QStringLiteral("AboutDialog_ID_FX_CANNOT_BE_MULTI"));
    m_panel->setWindowTitle(tr("About"));
    m_panel->setFixedSize(288, 134);

    m_conerBtn = new QPushButton(m_panel);
    m_conerBtn->setObjectName(QStringLiteral("m_conerBtn"));
    m_softIcon = new QLabel(m_panel);
    m_softIcon->setObjectName(QStringLiteral("SoftIcon"));
    m_softIcon->setFixedSize(40, 40);
    m_labNameValue = new QLabel(m_panel);
    m_labNameValue->setObjectName(QStringLiteral("m_labNameValue"));
    m_labVersionValue = new QLabel(m_panel);
    m_labVersionValue->setObjectName(QStringLiteral("m_labVersionValue"));
    m_aboutLine1 = makeLine("aboutLine1", QFrame::HLine, m_panel);
    m_aboutLine2 = makeLine("aboutLine2", QFrame::VLine, m_panel);
    m_aboutbtn1 = new QPushButton(m_panel);
    m_aboutbtn1->setObjectName(QStringLiteral("aboutbtn1"));
    m_aboutbtn2 = new QPushButton(m_panel);
    m_aboutbtn2->setObjectName(QStringLiteral("aboutbtn2"));

    // Top row: icon, then the name and version column taking the spare width, then the corner
    // button. Below it, the separator and then the button row.
    auto *texts = new QVBoxLayout;
    texts->addWidget(m_labNameValue);
    texts->addWidget(m_labVersionValue);
    auto *top = new QHBoxLayout;
    top->addWidget(m_softIcon, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    top->addWidget(m_conerBtn, 0, Qt::AlignTop | Qt::AlignRight);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_aboutbtn1);
    buttons->addWidget(m_aboutLine2);
    buttons->addWidget(m_aboutbtn2);
    auto *layout = new QVBoxLayout(m_panel);
    layout->addLayout(top);
    layout->addWidget(m_aboutLine1);
    layout->addLayout(buttons);

    // Until setVersion replaces it, the label shows a fixed version text plus the build date as a
    // number, e.g. " Build20190111".
    m_labVersionValue->setText(QStringLiteral(" v2.0.0.3") + QStringLiteral(" Build")
                               + buildDateNumber(QString::fromLatin1(__DATE__)));

    // Clicks are passed on as the action's signals, so a menu's owner can connect without reaching
    // into the panel.
    connect(m_aboutbtn1, &QPushButton::clicked, this, &CDlgAbout::siganlBtn1Clicked);
    connect(m_aboutbtn2, &QPushButton::clicked, this, &CDlgAbout::siganlBtn2Clicked);
    connect(m_conerBtn, &QPushButton::clicked, this, &CDlgAbout::signalConerBtnClicked);

    setDefaultWidget(m_panel);
}

QString CDlgAbout::buildDateNumber(const QString &buildDate)
{
    static const QStringList months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // simplified() collapses the double space that __DATE__ puts before a one-digit day, e.g. "Jan
    // 1 2019" gives "Jan", "1", "2019", which comes out as "20190101".
    const QStringList parts = buildDate.simplified().split(QLatin1Char(' '));
    // Any text that is not three words gives an empty string.
    if (parts.size() != 3)
        return {};
    // indexOf gives -1 for an unknown month, so the month becomes 0 and prints as "00".
    const int month = int(months.indexOf(parts.at(0))) + 1;
    // The order is year, then month and day, each padded to two digits with zeros.
    return QStringLiteral("%1%2%3")
        .arg(parts.at(2))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(parts.at(1).toInt(), 2, 10, QLatin1Char('0'));
}

void CDlgAbout::setName(const QString &text)
{
    m_labNameValue->setText(tr("Name: ") + text);
}

void CDlgAbout::setVersion(const QString &text)
{
    m_labVersionValue->setText(tr("Version: ") + text);
}

QString CDlgAbout::versionText() const
{
    return m_labVersionValue->text();
}

void CDlgAbout::setButton1Text(const QString &text)
{
    m_aboutbtn1->setText(text);
}

void CDlgAbout::setButton2Text(const QString &text)
{
    m_aboutbtn2->setText(text);
}

void CDlgAbout::setCornerButtonText(const QString &text)
{
    m_conerBtn->setText(text);
}

void CDlgAbout::setCornerButtonVisible(bool visible)
{
    m_conerBtn->setVisible(visible);
}

// Both separators go with the buttons, so hiding everything leaves no stray line.
void CDlgAbout::setButtonsVisible(bool visible)
{
    m_aboutLine1->setVisible(visible);
    m_aboutLine2->setVisible(visible);
    m_aboutbtn1->setVisible(visible);
    m_aboutbtn2->setVisible(visible);
}

// Visibility is read as it currently is: before the panel is first shown nothing counts as
// visible, so during set-up these give line 1 = show and line 2 hidden. Hiding either button
// hides the separator between the two; showing one leaves it as it is.
void CDlgAbout::setButton1Enabled(bool enabled, const QString &why)
{
    m_aboutbtn1->setEnabled(enabled);
    // The reason shows as a tool tip only while the button is disabled, and enabling clears it.
    m_aboutbtn1->setToolTip(enabled ? QString() : why);
}

void CDlgAbout::setButton1Visible(bool show)
{
    m_aboutLine1->setVisible(m_aboutbtn1->isVisible() || show);
    m_aboutLine2->setVisible(m_aboutLine2->isVisible() && show);
    // The button changes last, so the line checks above read its visibility from before this call.
    m_aboutbtn1->setVisible(show);
}

void CDlgAbout::setButton2Visible(bool show)
{
    m_aboutLine1->setVisible(m_aboutbtn2->isVisible() || show);
    m_aboutLine2->setVisible(m_aboutLine2->isVisible() && show);
    // As for button 1: the separators are settled before this button's own visibility changes.
    m_aboutbtn2->setVisible(show);
}

} // namespace aptui
