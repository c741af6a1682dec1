#pragma once

class QAbstractButton;
class QLineEdit;

namespace aptui {

// Enter (or Return) in the field runs button, as a click would, while the button is enabled and
// shown: the page's main button, so a password typed last needs no reach for the mouse.
void submitOnEnter(QLineEdit *field, QAbstractButton *button);

} // namespace aptui
