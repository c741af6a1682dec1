/*
 * Declares the toolkit's check box, a QCheckBox subclass with or without text.
 */
#pragma once

#include <QCheckBox>

namespace KoraGUIToolkit {

class CCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit CCheckBox(QWidget *parent = nullptr);
    explicit CCheckBox(const QString &text, QWidget *parent = nullptr);
};

} // namespace KoraGUIToolkit
