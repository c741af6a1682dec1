#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace KoraGUIToolkit {

// Item delegate base of the toolkit's tables. Two hooks shape how a cell is painted: where its
// decoration (pixmap) sits, and the style state a selected cell is drawn with.
class CTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CTableDelegate(QAbstractItemView *view);

    QAbstractItemView *View() const { return m_view; }

    // Alignment of the cell's decoration; centred by default.
    virtual Qt::Alignment GetPixmapAlignment() const;
    // QStyle::State flags a selected cell is drawn with instead of State_Selected
    // (State_Selected itself by default).
    virtual int GetSelectedDrawState() const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    QAbstractItemView *m_view;
};

} // namespace KoraGUIToolkit
