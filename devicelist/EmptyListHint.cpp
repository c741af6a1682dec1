/*
 * Lays a wrapping label over a list view's viewport and shows it only when the model has no rows
 * and the single-shot search timer is not running. Row insertions, removals, resets and the
 * timer's timeout all go to follow(), which decides whether the label shows or hides. A resize of
 * the viewport goes to place(), which centres the label again. restart() hides the label and
 * starts the timer, so each search gets its full time before the hint can appear.
 */
#include "EmptyListHint.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QEvent>
#include <QTimer>

namespace VornTool {

EmptyListHint::EmptyListHint(QAbstractItemView *view, QAbstractItemModel *model, int searchMs)
    : QLabel(view->viewport())
    , m_view(view)
    , m_model(model)
    , m_searching(new QTimer(this))
{
    setObjectName(QStringLiteral("m_labelEmptyList"));
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    setText(tr("No device has answered yet.\n"
               "Check the network cable, and that this computer is on the devices' network. Devices answer "
               "a search by multicast: a switch or firewall that blocks it hides them, and devices in other "
               "subnets answer only where multicast reaches them.\n"
               "Press Refresh to search again."));
    hide();
    // The timer fires once per search, and follow() then decides. Changes after that arrive
    // through the model's signals.
    m_searching->setSingleShot(true);
    m_searching->setInterval(searchMs);
    connect(m_searching, &QTimer::timeout, this, &EmptyListHint::follow);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &EmptyListHint::follow);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &EmptyListHint::follow);
    connect(m_model, &QAbstractItemModel::modelReset, this, &EmptyListHint::follow);
    // The label filters the viewport's events so that a resize re-centres it.
    view->viewport()->installEventFilter(this);
    // The first search window starts at once, so a list that is empty at start stays quiet for
    // searchMs.
    restart();
}

void EmptyListHint::restart()
{
    hide();
    m_searching->start();
}

bool EmptyListHint::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view->viewport() && event->type() == QEvent::Resize)
        place();
    return QLabel::eventFilter(watched, event);
}

void EmptyListHint::follow()
{
    const bool empty = m_model->rowCount() == 0;
    // If the last row goes while the timer still runs, the label stays hidden until the timeout
    // calls follow() again.
    if (!empty || m_searching->isActive()) {
        hide();
        return;
    }
    place();
    show();
}

void EmptyListHint::place()
{
    const QRect area = m_view->viewport()->rect();
    // Width examples: a 400-pixel viewport gives 360, a 1000-pixel one is capped at 560, and a
    // 100-pixel one gives 60, which is raised to 120 below.
    const int width = qMin(area.width() - 40, 560);
    setFixedWidth(qMax(width, 120));
    // The width is fixed first, so the height adjustSize() picks fits the wrapped text before
    // centring uses it.
    adjustSize();
    move(area.center() - QPoint(this->width() / 2, height() / 2));
}

} // namespace VornTool
