#pragma once

#include <KoraGUIToolkit/CTableDelegate.h>

namespace aptui {

// Row delegate of the device and result tables: pictures sit on the left and a selected row
// is drawn like a hovered one.
class TreeViewWithLeftPixmapDelegate : public KoraGUIToolkit::CTableDelegate
{
    Q_OBJECT

public:
    explicit TreeViewWithLeftPixmapDelegate(QAbstractItemView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    Qt::Alignment GetPixmapAlignment() const override;
    int GetSelectedDrawState() const override;
};

} // namespace aptui
