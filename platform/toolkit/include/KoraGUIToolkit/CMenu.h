/*
 * Declares the toolkit's menu, a QMenu subclass built with or without a title.
 */
#pragma once

#include <QMenu>

namespace KoraGUIToolkit {

class CMenu : public QMenu
{
    Q_OBJECT

public:
    explicit CMenu(QWidget *parent = nullptr);
    explicit CMenu(const QString &title, QWidget *parent = nullptr);
};

} // namespace KoraGUIToolkit
