#pragma once

#include <QComboBox>

namespace KoraGUIToolkit {

class CComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CComboBox(QWidget *parent = nullptr);

    // Appends an item carrying data; a non-empty second text becomes the item's tool tip.
    void AddItem(const QString &text, const QString &secondText, const QVariant &data);
};

} // namespace KoraGUIToolkit
