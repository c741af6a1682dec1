#pragma once

#include <QLabel>

class QAbstractItemModel;
class QAbstractItemView;
class QTimer;

namespace VornTool {

// What an empty device list says instead of a bare 0: where to look when no device answered. It
// lies over the list's viewport and shows once a search has had its time (restart() at every
// search) and nothing came, or when the last device went; the first row hides it.
class EmptyListHint final : public QLabel
{
    Q_OBJECT

public:
    static constexpr int kSearchMs = 6000; // about as long as a search's inquiry rounds take

    EmptyListHint(QAbstractItemView *view, QAbstractItemModel *model, int searchMs = kSearchMs);

    // A new search began: the hint waits for its time before it speaks.
    void restart();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();
    void place();

    QAbstractItemView *m_view;
    QAbstractItemModel *m_model;
    QTimer *m_searching;
};

} // namespace VornTool
