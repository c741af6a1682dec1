/*
 * Builds the tool's light look on top of Qt's Fusion style. The proxy passes everything to Fusion
 * except the palette, a few fixed pixel sizes, a minimum row height for item views and three style
 * hints. polish(QPalette) throws away the palette it is handed and puts standardPalette() in its
 * place, so any palette set earlier is replaced. polish(QWidget) runs for each widget and marks
 * title bars so that their style-sheet backgrounds get painted.
 */
#include "CommonStyle.h"

#include <QStyleFactory>
#include <QWidget>

// QProxyStyle takes ownership of the Fusion instance it is given, so nothing here deletes it.
CommonStyle::CommonStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
    setObjectName(QStringLiteral("CommonStyle"));
}

QPalette CommonStyle::standardPalette() const
{
    const QColor window(0xf4, 0xf6, 0xf9);
    const QColor base(Qt::white);
    const QColor text(0x26, 0x31, 0x3f);
    const QColor muted(0x9a, 0xa3, 0xaf);
    const QColor accent(0x2f, 0x7d, 0xe1);

    // The one-colour constructor derives every role from the seed. Any role not set below, such as
    // the 3D shades used in the Inactive group, keeps its derived value.
    QPalette p(window);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(0xf7, 0xf9, 0xfc));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Button, QColor(0xfb, 0xfc, 0xfd));
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Highlight, accent);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, accent);
    // darker(120) divides the colour's value by 1.2. For the accent, whose highest component is
    // 0xe1 (225), that gives about 187.
    p.setColor(QPalette::LinkVisited, accent.darker(120));
    p.setColor(QPalette::ToolTipBase, QColor(0x33, 0x3d, 0x4a));
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::PlaceholderText, muted);
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, QColor(0xe9, 0xed, 0xf2));
    p.setColor(QPalette::Mid, QColor(0xcf, 0xd6, 0xdf));
    p.setColor(QPalette::Dark, QColor(0xa9, 0xb3, 0xbf));
    p.setColor(QPalette::Shadow, QColor(0x5d, 0x68, 0x76));
    // setColor without a group writes the Active, Inactive and Disabled groups together. These
    // Disabled overrides must therefore come after the ungrouped calls above, or those calls would
    // overwrite them.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, muted);
    p.setColor(QPalette::Disabled, QPalette::Base, window);
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0xb8, 0xc4, 0xd3));
    return p;
}

void CommonStyle::polish(QPalette &palette)
{
    // The incoming palette is ignored on purpose, so the application palette always ends up as
    // standardPalette().
    palette = standardPalette();
}

void CommonStyle::polish(QWidget *widget)
{
    // Fusion polishes the widget first, and the attribute is added afterwards. inherits() compares
    // the meta-object class name, including the namespace, so renaming that class, or dropping its
    // Q_OBJECT, silently stops the match.
    QProxyStyle::polish(widget);
    // Title bars derive from a plain QWidget subclass, which style sheets only paint when
    // asked to; without this the title backgrounds of the skin would stay invisible.
    if (widget->inherits("KoraGUIToolkit::CFancyTitle"))
        widget->setAttribute(Qt::WA_StyledBackground, true);
}

// These sizes are fixed no matter which option or widget asks. Every other metric comes from
// Fusion.
int CommonStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_SmallIconSize:
    case PM_ListViewIconSize:
        return 16;
    case PM_ButtonIconSize:
        return 16;
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return 16;
    case PM_ScrollBarExtent:
        return 10;
    case PM_LayoutHorizontalSpacing:
    case PM_LayoutVerticalSpacing:
        return 8;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QSize CommonStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                    const QWidget *widget) const
{
    // qMax only raises short rows and never shrinks tall ones. A 22-pixel Fusion row becomes 28,
    // and a 34-pixel row stays 34.
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    // Device tables are read at a glance; rows get some air.
    if (type == CT_ItemViewItem)
        result.setHeight(qMax(result.height(), 28));
    return result;
}

// Tooltips wait 500 ms before showing. Selection highlighting also covers an item's decoration.
// Dialog button boxes draw their buttons without icons.
int CommonStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                           QStyleHintReturn *returnData) const
{
    switch (hint) {
    case SH_ToolTip_WakeUpDelay:
        return 500;
    case SH_ItemView_ShowDecorationSelected:
        return 1;
    case SH_DialogButtonBox_ButtonsHaveIcons:
        return 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}
