#pragma once

#include <QWidgetItem>

namespace KoraGUIToolkit {

// A layout item holding a widget with a fixed alignment.
class CWidgetItem : public QWidgetItem
{
public:
    CWidgetItem(QWidget *widget, Qt::Alignment alignment);
};

} // namespace KoraGUIToolkit
