#pragma once

#include <QSortFilterProxyModel>
#include <QString>
#include <QStringMatcher>
#include <QPair>
#include <QVector>

namespace VornTool {

class DeviceInfoModel;

// What the device table shows of the list: the rows whose serial number, MAC, addresses, model,
// firmware, identity ("Certified", "Unverified") or protocol contain the search text (ignoring case) and whose activation state is the one
// asked for. The rows keep the list's own order; the list sorts itself.
class DeviceFilterModel final : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    enum class State { Any, Activated, NotActivated };

    explicit DeviceFilterModel(DeviceInfoModel *devices, QObject *parent = nullptr);

    void setSearchText(const QString &text);
    QString searchText() const { return m_search; }
    void setState(State state);
    State state() const { return m_state; }
    bool isFiltering() const { return !m_search.isEmpty() || m_state != State::Any; }

    // The list sorts its own rows (address columns by their numeric key); a sort asked of the
    // view must not impose a second, textual order on top.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    // The searched texts of every row, case-folded and joined, so that a keystroke costs one
    // search per row; rebuilt when the search changes after the list did.
    void rebuildHaystacks();
    void forgetHaystacks()
    {
        m_haystacks.clear();
        m_haystacksValid = false;
    }
    QString haystackOf(int sourceRow) const;
    // Keep the texts in step with the list while it changes, so a keystroke seldom gathers them all.
    void onRowsInserted(const QModelIndex &parent, int first, int last);
    void onRowsRemoved(const QModelIndex &parent, int first, int last);
    void onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    // A sort moves rows: each text follows its row.
    void onLayoutAboutToBeChanged();
    void onLayoutChanged();

    DeviceInfoModel *m_devices;
    QString m_search;
    QStringMatcher m_matcher; // the case-folded search text
    QVector<QString> m_haystacks; // by source row
    bool m_haystacksValid = true;  // false when the rows could not be followed, until the next search
    QVector<QPair<const void *, QString>> m_movingHaystacks; // by row identity, during a layout change
    State m_state = State::Any;
    QString m_activatedText; // the Activate cell's text of an activated device, in the current language
};

} // namespace VornTool
