#pragma once

#include <QTreeView>

namespace KoraGUIToolkit {

// A header section whose model header data holds true in this role (and a check-state value
// in Qt::CheckStateRole) shows a check box; clicking it ticks or unticks every row's column 0.
constexpr int HeaderCheckBoxRole = 162;

class CTableHeaderView;

// A flat table on QTreeView: no root decoration, uniform row heights (so it stays fast with
// many thousands of rows), whole-row selection, optional grid lines.
class CTableView : public QTreeView
{
    Q_OBJECT

public:
    explicit CTableView(QWidget *parent = nullptr);

    void ShowGridLine(bool show);
    bool IsGridLineShown() const { return m_showGrid; }

    void setModel(QAbstractItemModel *model) override;

    // What a click on the header check box of section does: sets every row's column-0 check
    // state and the section's header check state.
    void SetAllRowsCheckState(int section, Qt::CheckState state);

signals:
    void SignalHeaderCheckStateChanged(int section, Qt::CheckState state);

protected:
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    void headerAfterInsert(const QModelIndex &parent, int first, int last);
    void scheduleHeaderSync();
    void syncHeaderCheckState();

    CTableHeaderView *m_header = nullptr;
    bool m_showGrid = true;
    bool m_bulkUpdate = false;
    bool m_syncPending = false;
    QMetaObject::Connection m_modelConnections[5];
};

} // namespace KoraGUIToolkit
