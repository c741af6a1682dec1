/*
 * Declares the toolkit's radio button, a QRadioButton subclass built with or without text.
 */
#pragma once

#include <QRadioButton>

namespace KoraGUIToolkit {

class CRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit CRadioButton(QWidget *parent = nullptr);
    explicit CRadioButton(const QString &text, QWidget *parent = nullptr);
};

} // namespace KoraGUIToolkit
