/*
 * Builds the main window's 35-pixel title bar and turns button clicks and double-clicks into
 * actions on the window that holds it. Each action first looks that window up through
 * KoraGUIToolkit::GetIndependentWindow and does nothing when there is none. The system-menu,
 * minimise, maximise and close buttons sit in a panel pushed to the right; the system-menu button
 * only emits signalSystemMenu for some other code to act on.
 */
#include "WindowTitle.h"

#include <KoraGUIToolkit/CHBoxLayout.h>
#include <KoraGUIToolkit/CWidgetItem.h>
#include <KoraGUIToolkit/GetIndependentWindow.h>

#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>

namespace aptui {

namespace {

// Each title button is 24 × 24 and takes focus only from a click, so Tab never stops on it; style
// sheets find it by the object name given here.
QToolButton *makeButton(const char *name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(24, 24);
    button->setFocusPolicy(Qt::ClickFocus);
    return button;
}

} // namespace

WindowTitle::WindowTitle(QWidget *parent)
    : CFancyTitle(parent)
{
    setFixedHeight(35);

    m_btnIcon = makeButton("m_btnIcon", this);
    m_labelTitle = new QLabel(this);
    m_labelTitle->setObjectName(QStringLiteral("m_labelTitle"));

    auto *panel = new QWidget(this);
    auto *panelLayout = new QHBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    m_btnSystemMenu = makeButton("m_btnSystemMenu", panel);
    m_btnMinimize = makeButton("m_btnMinimize", panel);
    m_btnMaximize = makeButton("m_btnMaximize", panel);
    m_btnClose = makeButton("m_btnClose", panel);
    // The shortcut clicks the button, so Alt+F4 also goes through closeWindow and emits
    // signalCloseApp.
    m_btnClose->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    // The stretch pushes the buttons to the right; the panel gets stretch factor 1 below, so it
    // fills whatever width the icon and the title leave over.
    panelLayout->addStretch();
    panelLayout->addWidget(m_btnSystemMenu);
    panelLayout->addItem(new QSpacerItem(12, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    panelLayout->addWidget(m_btnMinimize);
    panelLayout->addWidget(m_btnMaximize);
    panelLayout->addWidget(m_btnClose);

    auto *layout = new KoraGUIToolkit::CHBoxLayout(this);
    layout->SetMargins(4, 0, 4, 0);
    layout->SetSpacing(10);
    layout->AddWidget(m_btnIcon);
    layout->AddItem(new KoraGUIToolkit::CWidgetItem(m_labelTitle, Qt::AlignLeft));
    layout->AddItem(new QSpacerItem(5, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    layout->AddWidget(panel, 1);

    connect(m_btnClose, &QToolButton::clicked, this, &WindowTitle::closeWindow, Qt::DirectConnection);
    connect(m_btnMinimize, &QToolButton::clicked, this, &WindowTitle::minimizeWindow, Qt::DirectConnection);
    connect(m_btnSystemMenu, &QToolButton::clicked, this, &WindowTitle::displaySyetemMenu, Qt::DirectConnection);
    // Queued: maximising or restoring runs later from the event loop, after the button's clicked
    // emission has returned, not inside it.
    connect(m_btnMaximize, &QToolButton::clicked, this, &WindowTitle::maxOrRestoreWindow, Qt::QueuedConnection);

    SetOpenDoubleClickEnable(false);
}

void WindowTitle::setTitle(const QString &title)
{
    m_labelTitle->setText(title);
}

void WindowTitle::minimizeWindow()
{
    if (QWidget *window = KoraGUIToolkit::GetIndependentWindow(this))
        window->showMinimized();
}

void WindowTitle::closeWindow()
{
    QWidget *window = KoraGUIToolkit::GetIndependentWindow(this);
    if (!window)
        return;
    // signalCloseApp is emitted after close() whatever close() returns.
    window->close();
    emit signalCloseApp();
}

void WindowTitle::maxOrRestoreWindow()
{
    QWidget *window = KoraGUIToolkit::GetIndependentWindow(this);
    if (!window)
        return;
    if (IsMaximized(window)) {
        ShowNormal(window, QSize());
        m_btnMaximize->setObjectName(QStringLiteral("m_btnMaximize"));
    } else {
        ShowMaximized(window);
        m_btnMaximize->setObjectName(QStringLiteral("m_btnResore"));
    }
    // Style-sheet rules that select by object name are matched when a widget is polished, so the
    // renamed button has to be unpolished and polished again to pick up its new picture.
    m_btnMaximize->style()->unpolish(m_btnMaximize);
    m_btnMaximize->style()->polish(m_btnMaximize);
    m_btnMaximize->update();
}

void WindowTitle::displaySyetemMenu()
{
    emit signalSystemMenu();
}

void WindowTitle::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Ignored events pass on to the parent widget, so only a left double-click toggles the window.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    maxOrRestoreWindow();
    event->accept();
    // Emitted after a left double-click only; a click on the maximise button toggles the window
    // without this signal.
    emit SignalWndSizeStatusChanged();
}

} // namespace aptui
