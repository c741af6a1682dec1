/*
 * Builds a single title row: application button, title label, an expanding spacer, a layout for
 * caller-added buttons, then option, minimise, maximise and close. Each fixed button's clicked
 * signal is re-emitted as a named signal, and the show setters hide and disable a button together.
 * The title text goes on the label, and the icon goes on the application button.
 */
#include "BaseTitle.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

namespace aptui {

namespace {

QToolButton *makeButton(const char *name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(24, 24);
    return button;
}

// A hidden button is also disabled, so it cannot emit clicked, even from click().
void showButton(QAbstractButton *button, bool show)
{
    button->setVisible(show);
    button->setEnabled(show);
}

} // namespace

BaseTitle::BaseTitle(bool showApp, bool showOption, bool showMin, bool showMax, bool showClose, QWidget *parent)
    : CFancyTitle(parent)
{
    setMinimumHeight(32);
    resize(428, 32);

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(3);
    // The wider left margin sets the application button in from the edge; the other sides stay
    // tight.
    layout->setContentsMargins(12, 3, 3, 3);

    m_btnApp = makeButton("btnApp", this);
    m_labelTitle = new QLabel(this);
    m_labelTitle->setObjectName(QStringLiteral("labelTitle"));
    m_hlayoutCustomButtons = new QHBoxLayout;
    m_hlayoutCustomButtons->setObjectName(QStringLiteral("m_hlayoutCustomButtons"));
    m_hlayoutCustomButtons->setSpacing(6);
    m_btnOption = makeButton("btnOption", this);
    m_btnMin = makeButton("btnMin", this);
    m_btnMax = makeButton("btnMax", this);
    m_btnClose = makeButton("btnClose", this);

    layout->addWidget(m_btnApp);
    layout->addWidget(m_labelTitle);
    // The spacer keeps the icon and title on the left and pushes every button after it to the
    // right.
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(m_hlayoutCustomButtons);
    layout->addWidget(m_btnOption);
    layout->addWidget(m_btnMin);
    layout->addWidget(m_btnMax);
    layout->addWidget(m_btnClose);

    // These run after the layout is built, so setMaxButtonShow also applies the double-click rule
    // from construction onward.
    setAppButtonShow(showApp);
    setOptionButtonShow(showOption);
    setMinButtonShow(showMin);
    setMaxButtonShow(showMax);
    setCloseButtonShow(showClose);

    connect(m_btnApp, &QToolButton::clicked, this, &BaseTitle::signalAppButtonClicked);
    connect(m_btnOption, &QToolButton::clicked, this, &BaseTitle::signalOptionButtonClicked);
    connect(m_btnMin, &QToolButton::clicked, this, &BaseTitle::signalMinButtonClicked);
    connect(m_btnMax, &QToolButton::clicked, this, &BaseTitle::signalMaxButtonClicked);
    connect(m_btnClose, &QToolButton::clicked, this, &BaseTitle::signalCloseButtonClicked);
}

void BaseTitle::setAppButtonShow(bool show)
{
    showButton(m_btnApp, show);
}

void BaseTitle::setOptionButtonShow(bool show)
{
    showButton(m_btnOption, show);
}

void BaseTitle::setMinButtonShow(bool show)
{
    showButton(m_btnMin, show);
}

void BaseTitle::setMaxButtonShow(bool show)
{
    showButton(m_btnMax, show);
    // A dialog that offers no maximise button must not maximise on a double-click either.
    SetOpenDoubleClickEnable(show);
}

void BaseTitle::setCloseButtonShow(bool show)
{
    showButton(m_btnClose, show);
}

void BaseTitle::addCustomButton(QAbstractButton *button)
{
    // Null is ignored. A custom button lands between the spacer and the option button, and no
    // signal of it is connected here, so the caller connects its own.
    if (button)
        m_hlayoutCustomButtons->addWidget(button);
}

void BaseTitle::setTitle(const QString &title)
{
    m_labelTitle->setText(title);
}

void BaseTitle::setTitleIcon(const QIcon &icon)
{
    // The title icon is shown on the application button, not beside the label.
    m_btnApp->setIcon(icon);
}

} // namespace aptui
