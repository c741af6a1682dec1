#pragma once

#include <QString>

class QWidget;

namespace aptui {

// Enables or disables an input and keeps the reason it is disabled with it: while disabled the
// reason is the widget's tool tip, shown on hover and at once on a click (a disabled widget takes
// no click, so nothing else would answer it). Disabling a container gives its disabled children the
// container's reason unless they have their own. Enabling drops the reason and leaves any other
// tool tip the widget has alone.
void setEnabledWithReason(QWidget *widget, bool enabled, const QString &reason);

// The reason the widget was disabled with; empty while it is enabled.
QString disabledReason(const QWidget *widget);

} // namespace aptui
