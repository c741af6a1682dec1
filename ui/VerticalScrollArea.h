#pragma once

#include <QScrollArea>

namespace aptui {

// A scroll area whose content scrolls up and down only. The content always takes the viewport's
// width (in a parent of fixed width it is squeezed as a layout squeezes, never cut at the right
// edge), and the vertical bar, when it shows, takes the place of the content's right margin; the
// area asks for the content's minimum width with room for the bar, and follows it when that
// minimum changes (another language, a section shown or hidden).
class VerticalScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit VerticalScrollArea(QWidget *parent = nullptr);

    // Use this instead of setWidget().
    void setContent(QWidget *content);

    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitMarginToBar();

    int m_contentRightMargin = 0; // the content layout's own, without the bar
};

} // namespace aptui
