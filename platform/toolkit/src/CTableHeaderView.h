#pragma once

#include <QHeaderView>

namespace KoraGUIToolkit {

// Header of CTableView: paints a check box in sections flagged with HeaderCheckBoxRole and
// reports clicks on it.
class CTableHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    explicit CTableHeaderView(Qt::Orientation orientation, QWidget *parent = nullptr);

    bool HasCheckBox(int logicalIndex) const;
    Qt::CheckState CheckState(int logicalIndex) const;
    QRect CheckBoxRect(int logicalIndex) const;

signals:
    void checkBoxClicked(int logicalIndex);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QRect checkBoxRectIn(const QRect &sectionRect) const;
    int checkBoxAt(const QPoint &pos) const;

    int m_pressedSection = -1;
};

} // namespace KoraGUIToolkit
