/*
 * Toggles the buddy's visibility on each click. The button's picture comes from one of two style
 * sheets: hideStyle while the buddy shows, showStyle while it is hidden.
 */
#include "PinButton.h"

namespace aptui {

const QString &PinButton::hideStyle()
{
    // "aptui--PinButton" is how a style sheet names the namespaced class aptui::PinButton.
    static const QString style = QStringLiteral(
        "aptui--PinButton{     border-image:url(:/aptui/complex/Images/System/Complex/left.png);}"
        "aptui--PinButton:pressed{     border-image:url(:/aptui/complex/Images/System/Complex/leftSel.png);}");
    return style;
}

const QString &PinButton::showStyle()
{
    static const QString style = QStringLiteral(
        "aptui--PinButton{     border-image:url(:/aptui/complex/Images/System/Complex/right.png);}"
        "aptui--PinButton:pressed{     border-image:url(:/aptui/complex/Images/System/Complex/RightSel.png);}");
    return style;
}

PinButton::PinButton(QWidget *parent)
    : QPushButton(parent)
{
    setFixedSize(14, 69);
    setStyleSheet(hideStyle());
    // Connected before pinButtonClicked; slots run in connection order, so listeners see the buddy
    // already changed.
    connect(this, &QPushButton::clicked, this, &PinButton::buddyState);
    connect(this, &QPushButton::clicked, this, &PinButton::pinButtonClicked);
}

void PinButton::setBuddy(QWidget *buddy)
{
    // Held in a QPointer, so a deleted buddy reads as null and clicks then do nothing.
    m_buddy = buddy;
}

void PinButton::buddyState()
{
    // Without a buddy, neither the visibility nor the picture changes.
    if (!m_buddy)
        return;
    if (m_buddy->isVisible()) {
        m_buddy->hide();
        setStyleSheet(showStyle());
    } else {
        m_buddy->show();
        setStyleSheet(hideStyle());
    }
}

} // namespace aptui
