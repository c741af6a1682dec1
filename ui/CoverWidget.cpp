/*
 * Builds the veil: a translucent widget whose only child, m_cover, fills it with no margins and is
 * painted by the style sheet.
 */
#include "CoverWidget.h"

#include <QHBoxLayout>

namespace aptui {

CoverWidget::CoverWidget(QWidget *parent)
    : Widget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_cover = new Widget(this);
    m_cover->setObjectName(QStringLiteral("m_cover"));
    layout->addWidget(m_cover);
    setAttribute(Qt::WA_TranslucentBackground);
}

} // namespace aptui
