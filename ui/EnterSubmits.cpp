/*
 * Connects returnPressed to a checked click. The button is the connection's context and the
 * QPointer guards it, so nothing runs once the button is gone.
 */
#include "EnterSubmits.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>

namespace aptui {

void submitOnEnter(QLineEdit *field, QAbstractButton *button)
{
    QObject::connect(field, &QLineEdit::returnPressed, button, [target = QPointer<QAbstractButton>(button)] {
        if (target && target->isEnabled() && target->isVisible())
            target->click();
    });
}

} // namespace aptui
