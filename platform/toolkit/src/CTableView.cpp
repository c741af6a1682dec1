/*
 * Flat table on QTreeView with whole-row selection, optional grid lines and a header check box
 * that ticks or clears column 0 of every shown row. The header state follows the rows. Check
 * changes, removals, resets and layout changes queue one delayed recount, while inserts are first
 * judged from the new rows alone. SetAllRowsCheckState raises m_bulkUpdate while writing so its
 * own changes queue no recount, then sets the header state directly. The five model connections
 * are kept in m_modelConnections so a later setModel drops them.
 */
#include "KoraGUIToolkit/CTableView.h"

#include "CTableHeaderView.h"

#include <QAbstractProxyModel>
#include <QPainter>
#include <QStandardItemModel>
#include <QTimer>

namespace KoraGUIToolkit {

namespace {
// Header check states follow the rows lazily, so thousands of row changes cost one scan.
constexpr int kHeaderSyncDelayMs = 30;
} // namespace

CTableView::CTableView(QWidget *parent)
    : QTreeView(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);

    m_header = new CTableHeaderView(Qt::Horizontal, this);
    setHeader(m_header);
    m_header->setSectionsClickable(true);
    // A checked header clears all rows. An unchecked or partial one ticks them all.
    connect(m_header, &CTableHeaderView::checkBoxClicked, this, [this](int section) {
        const Qt::CheckState next =
            m_header->CheckState(section) == Qt::Checked ? Qt::Unchecked : Qt::Checked;
        SetAllRowsCheckState(section, next);
    });
}

void CTableView::ShowGridLine(bool show)
{
    if (m_showGrid == show)
        return;
    m_showGrid = show;
    viewport()->update();
}

void CTableView::setModel(QAbstractItemModel *newModel)
{
    // Old connections go first, so a previous model's signals no longer reach this view.
    for (auto &c : m_modelConnections)
        disconnect(c);
    QTreeView::setModel(newModel);
    if (!newModel)
        return;
    m_modelConnections[0] = connect(newModel, &QAbstractItemModel::dataChanged, this,
                                    [this](const QModelIndex &topLeft, const QModelIndex &, const QList<int> &roles) {
                                        // Only column-0 changes count. An empty role list means
                                        // any role, the check state included, may have changed.
                                        if (topLeft.column() == 0 && !m_bulkUpdate
                                            && (roles.isEmpty() || roles.contains(Qt::CheckStateRole)))
                                            scheduleHeaderSync();
                                    });
    m_modelConnections[1] = connect(newModel, &QAbstractItemModel::rowsInserted, this,
                                    [this](const QModelIndex &parent, int first, int last) {
                                        headerAfterInsert(parent, first, last);
                                    });
    m_modelConnections[2] = connect(newModel, &QAbstractItemModel::rowsRemoved, this, &CTableView::scheduleHeaderSync);
    m_modelConnections[3] = connect(newModel, &QAbstractItemModel::modelReset, this, &CTableView::scheduleHeaderSync);
    m_modelConnections[4] = connect(newModel, &QAbstractItemModel::layoutChanged, this, &CTableView::scheduleHeaderSync);
}

void CTableView::SetAllRowsCheckState(int section, Qt::CheckState state)
{
    QAbstractItemModel *m = model();
    if (!m)
        return;
    const QModelIndex root = rootIndex();
    const int rows = m->rowCount(root);
    // Set for the whole write so the dataChanged handler skips the recount. The header state is
    // set explicitly below.
    m_bulkUpdate = true;
    // A filter in front of the items is looked through: its shown rows are ticked the same way.
    auto *proxy = qobject_cast<QAbstractProxyModel *>(m);
    auto *standard = qobject_cast<QStandardItemModel *>(proxy ? proxy->sourceModel() : m);
    // The batched paths are used only for a top-level table. With a root index set, each row goes
    // through its own setData.
    if (standard && !root.isValid()) {
        // Pages recount the ticked rows on every item change, so one change per row would make
        // this quadratic. The rows are set silently, views are told to refetch everything, and
        // listeners get a single item change (QStandardItemModel turns every cell of a
        // dataChanged range into its own itemChanged, so the range cannot be announced).
        QVector<QStandardItem *> items;
        items.reserve(rows);
        for (int r = 0; r < rows; ++r) {
            const QModelIndex index = m->index(r, 0);
            // Items are collected through the proxy's mapping before anything changes, so only
            // rows the proxy shows are ticked.
            items.append(proxy ? standard->itemFromIndex(proxy->mapToSource(index)) : standard->item(r, 0));
        }
        QStandardItem *last = nullptr;
        // The layout pair around the blocked writes makes attached views refetch, since the
        // blocker also swallows the per-item signals.
        emit standard->layoutAboutToBeChanged();
        {
            const QSignalBlocker blocker(standard);
            for (QStandardItem *item : items) {
                if (item && item->isCheckable() && item->checkState() != state) {
                    item->setCheckState(state);
                    last = item;
                }
            }
        }
        emit standard->layoutChanged();
        // Only the last changed item is announced, so listeners run once. When nothing changed,
        // nothing is emitted.
        if (last) {
            const QModelIndex index = last->index();
            emit standard->dataChanged(index, index, {Qt::CheckStateRole});
        }
    } else if (!root.isValid()) {
        // The same for any other table: the rows are set silently and the source announces one
        // change over the range of rows that changed.
        QAbstractItemModel *source = proxy ? proxy->sourceModel() : m;
        int first = -1;
        int last = -1;
        {
            const QSignalBlocker blocker(source);
            for (int r = 0; r < rows; ++r) {
                const QModelIndex shown = m->index(r, 0);
                // Rows that are not user-checkable or already hold the state are skipped, as are
                // rows whose setData refuses below.
                if (!(m->flags(shown) & Qt::ItemIsUserCheckable) || shown.data(Qt::CheckStateRole).toInt() == state)
                    continue;
                const QModelIndex index = proxy ? proxy->mapToSource(shown) : shown;
                if (!source->setData(index, state, Qt::CheckStateRole))
                    continue;
                // Tracks the source row span of changed rows. E.g. changed rows 7, 3 and 9 give
                // first 3 and last 9, so one dataChanged covers 3 to 9, including unchanged rows 4
                // to 6.
                first = first < 0 ? index.row() : qMin(first, index.row());
                last = qMax(last, index.row());
            }
        }
        if (first >= 0) {
            // The column is the source column behind shown column 0, so the announcement lands
            // where the check boxes are.
            const int column = proxy ? proxy->mapToSource(m->index(0, 0)).column() : 0;
            emit source->dataChanged(source->index(first, column), source->index(last, column), {Qt::CheckStateRole});
        }
    } else {
        for (int r = 0; r < rows; ++r) {
            const QModelIndex index = m->index(r, 0, root);
            if ((m->flags(index) & Qt::ItemIsUserCheckable) && index.data(Qt::CheckStateRole).toInt() != state)
                m->setData(index, state, Qt::CheckStateRole);
        }
    }
    m_bulkUpdate = false;
    // The box tells what the shown rows are: with none shown (or none checkable) it stays clear.
    bool anyCheckable = false;
    // Stops at the first checkable row. An empty table leaves anyCheckable false.
    for (int r = 0; r < rows && !anyCheckable; ++r)
        anyCheckable = m->flags(m->index(r, 0, root)) & Qt::ItemIsUserCheckable;
    const Qt::CheckState shown = anyCheckable ? state : Qt::Unchecked;
    // An absent value converts to 0, which equals Unchecked, so the validity test makes sure a
    // never-set header still gets a state written.
    if (m->headerData(section, Qt::Horizontal, Qt::CheckStateRole).toInt() != shown
        || !m->headerData(section, Qt::Horizontal, Qt::CheckStateRole).isValid())
        m->setHeaderData(section, Qt::Horizontal, shown, Qt::CheckStateRole);
    m_header->viewport()->update();
    emit SignalHeaderCheckStateChanged(section, shown);
}

// Rows arrive one by one while devices answer; deciding from the new rows alone keeps that
// linear. New unticked rows leave an unticked header alone and make a ticked one partial.
void CTableView::headerAfterInsert(const QModelIndex &parent, int first, int last)
{
    QAbstractItemModel *m = model();
    // Inserts under another parent, with no model, or while a recount is already queued are left
    // to the recount.
    if (!m || parent != rootIndex() || m_syncPending) {
        scheduleHeaderSync();
        return;
    }
    for (int r = first; r <= last; ++r) {
        const QModelIndex index = m->index(r, 0, parent);
        // One new ticked or partial row can move the header either way, so the full recount
        // decides.
        if ((m->flags(index) & Qt::ItemIsUserCheckable) && index.data(Qt::CheckStateRole).toInt() != Qt::Unchecked) {
            scheduleHeaderSync();
            return;
        }
    }
    const int columns = m->columnCount(parent);
    for (int section = 0; section < columns; ++section) {
        if (m_header->HasCheckBox(section) && m_header->CheckState(section) == Qt::Checked)
            m->setHeaderData(section, Qt::Horizontal, Qt::PartiallyChecked, Qt::CheckStateRole);
    }
}

void CTableView::scheduleHeaderSync()
{
    // Further requests while one recount is queued add nothing. The flag is cleared just before
    // the recount runs, so changes made after that queue another.
    if (m_syncPending)
        return;
    m_syncPending = true;
    // The timer is tied to this view, so its callback does not run once the view is destroyed.
    QTimer::singleShot(kHeaderSyncDelayMs, this, [this] {
        m_syncPending = false;
        syncHeaderCheckState();
    });
}

void CTableView::syncHeaderCheckState()
{
    QAbstractItemModel *m = model();
    if (!m)
        return;
    const int columns = m->columnCount(rootIndex());
    for (int section = 0; section < columns; ++section) {
        if (!m_header->HasCheckBox(section))
            continue;
        bool anyChecked = false;
        bool anyUnchecked = false;
        const int rows = m->rowCount(rootIndex());
        // Stops once both kinds are seen, as the result is then partial whatever follows.
        for (int r = 0; r < rows && !(anyChecked && anyUnchecked); ++r) {
            const QModelIndex index = m->index(r, 0, rootIndex());
            if (!(m->flags(index) & Qt::ItemIsUserCheckable))
                continue;
            // Partially checked rows count as unchecked here.
            if (index.data(Qt::CheckStateRole).toInt() == Qt::Checked)
                anyChecked = true;
            else
                anyUnchecked = true;
        }
        // E.g. rows Checked, Unchecked and one non-checkable give PartiallyChecked. Only
        // non-checkable rows, or none at all, give Unchecked.
        const Qt::CheckState state = !anyChecked ? Qt::Unchecked
                                     : anyUnchecked ? Qt::PartiallyChecked
                                                    : Qt::Checked;
        if (m_header->CheckState(section) != state)
            m->setHeaderData(section, Qt::Horizontal, state, Qt::CheckStateRole);
    }
}

void CTableView::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QTreeView::drawRow(painter, option, index);
    if (!m_showGrid)
        return;
    painter->save();
    painter->setPen(palette().color(QPalette::Mid));
    const QRect row = option.rect;
    painter->drawLine(row.left(), row.bottom(), row.right(), row.bottom());
    const QHeaderView *h = header();
    // Walks in visual order but positions by logical index, so moved sections get their line at
    // their shown right edge. Hidden sections add none.
    for (int visual = 0; visual < h->count(); ++visual) {
        const int logical = h->logicalIndex(visual);
        if (h->isSectionHidden(logical))
            continue;
        // Last pixel column of the section. E.g. position 120 and size 80 give x = 199.
        const int x = h->sectionViewportPosition(logical) + h->sectionSize(logical) - 1;
        painter->drawLine(x, row.top(), x, row.bottom());
    }
    painter->restore();
}

} // namespace KoraGUIToolkit
