/*
 * Installs an event filter, parented to the field so it is destroyed with it. On each mouse press
 * on the field, the filter clears the hint label, when there is one, and puts the field back into
 * its NORMAL state.
 */
#include "FieldMarkReset.h"

#include "MultiStateLineEdit.h"

#include <QEvent>
#include <QLabel>

namespace VornTool {

FieldMarkReset::FieldMarkReset(aptui::MultiStateLineEdit *field, QLabel *hint)
    : QObject(field)
    , m_field(field)
    , m_hint(hint)
{
    field->installEventFilter(this);
}

void FieldMarkReset::install(aptui::MultiStateLineEdit *field, QLabel *hint)
{
    new FieldMarkReset(field, hint);
}

bool FieldMarkReset::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field && event->type() == QEvent::MouseButtonPress) {
        if (m_hint)
            m_hint->clear();
        m_field->setLineEditState(aptui::MultiStateLineEdit::NORMAL);
    }
    // The press is still passed on, so the field keeps its usual click behaviour.
    return QObject::eventFilter(watched, event);
}

} // namespace VornTool
