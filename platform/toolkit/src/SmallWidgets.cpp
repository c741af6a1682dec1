/*
 * Thin wrappers over Qt widgets and layouts with capitalised methods that forward to the Qt calls.
 * Three add something: CComboBox can give each item a tooltip, CHBoxLayout::AddItem reparents a
 * wrapped widget, and CWidgetItem takes its alignment at construction.
 */
#include "KoraGUIToolkit/CCheckBox.h"
#include "KoraGUIToolkit/CComboBox.h"
#include "KoraGUIToolkit/CHBoxLayout.h"
#include "KoraGUIToolkit/CMenu.h"
#include "KoraGUIToolkit/CRadioButton.h"
#include "KoraGUIToolkit/CWidgetItem.h"

namespace KoraGUIToolkit {

CComboBox::CComboBox(QWidget *parent)
    : QComboBox(parent)
{
}

void CComboBox::AddItem(const QString &text, const QString &secondText, const QVariant &data)
{
    addItem(text, data);
    // The tooltip goes on the item just added, at index count() - 1. An empty second text adds
    // none.
    if (!secondText.isEmpty())
        setItemData(count() - 1, secondText, Qt::ToolTipRole);
}

CCheckBox::CCheckBox(QWidget *parent)
    : QCheckBox(parent)
{
}

CCheckBox::CCheckBox(const QString &text, QWidget *parent)
    : QCheckBox(text, parent)
{
}

CRadioButton::CRadioButton(QWidget *parent)
    : QRadioButton(parent)
{
}

CRadioButton::CRadioButton(const QString &text, QWidget *parent)
    : QRadioButton(text, parent)
{
}

CHBoxLayout::CHBoxLayout(QWidget *parent)
    : QHBoxLayout(parent)
{
}

void CHBoxLayout::SetMargins(int left, int top, int right, int bottom)
{
    // The four margins map in order to setContentsMargins.
    setContentsMargins(left, top, right, bottom);
}

void CHBoxLayout::SetSpacing(int spacing)
{
    setSpacing(spacing);
}

void CHBoxLayout::AddWidget(QWidget *widget, int stretch, Qt::Alignment alignment)
{
    addWidget(widget, stretch, alignment);
}

void CHBoxLayout::AddItem(QLayoutItem *item)
{
    if (!item)
        return;
    // A widget arriving inside an item must still become a child of the layout's widget.
    if (QWidget *w = item->widget())
        addChildWidget(w);
    // The layout takes ownership of the item from here on.
    addItem(item);
}

CWidgetItem::CWidgetItem(QWidget *widget, Qt::Alignment alignment)
    : QWidgetItem(widget)
{
    // Alignment of the widget inside the space the layout gives the item.
    setAlignment(alignment);
}

CMenu::CMenu(QWidget *parent)
    : QMenu(parent)
{
}

CMenu::CMenu(const QString &title, QWidget *parent)
    : QMenu(title, parent)
{
}

} // namespace KoraGUIToolkit
