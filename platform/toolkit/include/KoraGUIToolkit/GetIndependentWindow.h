#pragma once

class QWidget;

namespace KoraGUIToolkit {

// The top-level window holding widget, or null for a null widget. With a class name, the
// nearest window among widget and its ancestors that inherits that class, or null.
QWidget *GetIndependentWindow(QWidget *widget, const char *className = nullptr);

} // namespace KoraGUIToolkit
