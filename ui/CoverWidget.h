#pragma once

#include "Widget.h"

namespace aptui {

// Translucent veil laid over the main window while a modal dialog runs; the style sheet
// paints its child "m_cover".
class CoverWidget : public Widget
{
    Q_OBJECT

public:
    explicit CoverWidget(QWidget *parent = nullptr);

    QWidget *cover() const { return m_cover; }

private:
    QWidget *m_cover;
};

} // namespace aptui
