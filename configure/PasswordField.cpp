/*
 * Turns a line edit into a password field: masked echo, a length limit, no context menu and no
 * drops. It also installs an event filter, parented to the field, that swallows the cut, copy and
 * paste key sequences and middle-button releases.
 */
#include "PasswordField.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>

namespace VornTool {

namespace {

bool isClipboardKey(const QKeyEvent *key)
{
    return key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste);
}

} // namespace

PasswordField::PasswordField(QLineEdit *field)
    : QObject(field)
{
    field->installEventFilter(this);
}

void PasswordField::setUp(QLineEdit *field, int maxLength)
{
    field->setEchoMode(QLineEdit::Password);
    field->setMaxLength(maxLength);
    field->setContextMenuPolicy(Qt::NoContextMenu);
    field->setAcceptDrops(false);
    new PasswordField(field);
}

bool PasswordField::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        // An accepted ShortcutOverride that is not filtered reaches the field, so no application
        // shortcut fires; the key press that follows is then stopped here. In the end, neither a
        // shortcut nor the line edit acts on these keys.
        if (isClipboardKey(static_cast<QKeyEvent *>(event))) {
            event->accept();
            return event->type() == QEvent::KeyPress;
        }
        break;
    case QEvent::MouseButtonRelease:
        // X11 pastes the selection on a middle click.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton)
            return true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace VornTool
