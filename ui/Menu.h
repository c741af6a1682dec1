#pragma once

#include <QMenu>

namespace aptui {

// Popup menu whose whole look (rounded frame, shadow picture) comes from the style sheet.
class Menu : public QMenu
{
    Q_OBJECT

public:
    explicit Menu(QWidget *parent = nullptr);
    explicit Menu(const QString &title, QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;

private:
    void setUp();
};

} // namespace aptui
