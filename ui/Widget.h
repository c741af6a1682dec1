#pragma once

#include <QWidget>

namespace aptui {

// A plain widget that reports mouse activity and paints its style-sheet background.
class Widget : public QWidget
{
    Q_OBJECT

public:
    explicit Widget(QWidget *parent = nullptr);

signals:
    void signalMouseClicked();
    void signalDoubleClicked();
    void signalMouseEnter();
    void signalMouseLeave();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace aptui
