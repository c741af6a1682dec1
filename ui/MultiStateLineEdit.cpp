/*
 * Holds a State behind the string property `state` and maps names to states and back.
 * setLineEditState writes the property as a number, and the property writer turns that number back
 * into a State.
 */
#include "MultiStateLineEdit.h"

#include <QStyle>

namespace aptui {

MultiStateLineEdit::MultiStateLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // Registers the enum under its qualified name so that signals and slots carrying it, such as
    // setLineEditState, work across queued connections.
    qRegisterMetaType<aptui::MultiStateLineEdit::State>("aptui::MultiStateLineEdit::State");
}

QString MultiStateLineEdit::nameOf(State state)
{
    switch (state) {
    case TIP: return QStringLiteral("Tip");
    case NORMAL: return QStringLiteral("Normal");
    // ERROR, and any value outside the enum, maps to "Error".
    default: return QStringLiteral("Error");
    }
}

QString MultiStateLineEdit::stateName() const
{
    return nameOf(m_state);
}

void MultiStateLineEdit::setStateName(const QString &name)
{
    const QString key = name.toUpper();
    if (key == QLatin1String("NORMAL") || key == QLatin1String("3"))
        m_state = NORMAL;
    else if (key == QLatin1String("TIP") || key == QLatin1String("2"))
        m_state = TIP;
    else
        m_state = ERROR;
    emit stateChanged(stateName());
}

void MultiStateLineEdit::setLineEditState(aptui::MultiStateLineEdit::State state)
{
    // This goes through setStateName: TIP writes "2", which maps back to TIP and emits
    // stateChanged("Tip").
    setProperty("state", QString::number(int(state)));
    // Unpolishing and then polishing makes the style sheet read the new property value now rather
    // than at the next polish.
    style()->unpolish(this);
    style()->polish(this);
    update();
}

} // namespace aptui
