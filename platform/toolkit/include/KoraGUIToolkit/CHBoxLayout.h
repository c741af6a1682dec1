/*
 * Declares the toolkit's horizontal box layout, a QHBoxLayout subclass adding capitalised methods
 * for margins, spacing, widgets and items.
 */
#pragma once

#include <QHBoxLayout>

namespace KoraGUIToolkit {

class CHBoxLayout : public QHBoxLayout
{
    Q_OBJECT

public:
    explicit CHBoxLayout(QWidget *parent = nullptr);

    void SetMargins(int left, int top, int right, int bottom);
    void SetSpacing(int spacing);
    void AddWidget(QWidget *widget, int stretch = 0, Qt::Alignment alignment = Qt::Alignment());
    // Takes ownership of item.
    void AddItem(QLayoutItem *item);
};

} // namespace KoraGUIToolkit
