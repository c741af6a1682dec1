/*
 * Stores a disabled widget's reason in a dynamic property and also sets it as the tool tip. A
 * ReasonOnClick filter, one per widget, turns clicks into the tool tip at once.
 * setEnabledWithReason writes the property and disabledReason reads it back.
 */
#include "DisabledReason.h"

#include <QEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

namespace aptui {

namespace {

// The one property name shared by the writer, the reader and the filter.
const char kReasonProperty[] = "disabledReason";

// Answers a click on a disabled widget (or on a disabled child without a reason of its own, whose
// click travels up to it) with the widget's reason.
class ReasonOnClick final : public QObject
{
public:
    explicit ReasonOnClick(QWidget *widget)
        : QObject(widget)
    {
        setObjectName(QStringLiteral("aptui_ReasonOnClick"));
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only presses and double clicks are answered; every other event passes on untouched.
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        const QString reason = disabledReason(widget);
        // The filter stays installed after the widget is enabled again; once it is enabled, or has
        // no reason, clicks pass through as usual.
        if (widget->isEnabled() || reason.isEmpty())
            return false;
        QToolTip::showText(static_cast<QMouseEvent *>(event)->globalPosition().toPoint(), reason, widget);
        // Returning true consumes the press once the reason is shown.
        return true;
    }
};

} // namespace

void setEnabledWithReason(QWidget *widget, bool enabled, const QString &reason)
{
    const QString previous = disabledReason(widget);
    // The tool tip is cleared only if it is still the old reason, so a tool tip set elsewhere
    // since then is kept.
    if (!previous.isEmpty() && widget->toolTip() == previous)
        widget->setToolTip(QString());
    widget->setEnabled(enabled);
    const QString kept = enabled ? QString() : reason;
    widget->setProperty(kReasonProperty, kept);
    if (kept.isEmpty())
        return;
    widget->setToolTip(kept);
    // The filter is looked up by its object name among direct children, so disabling the widget
    // again does not stack a second filter.
    if (!widget->findChild<ReasonOnClick *>(QStringLiteral("aptui_ReasonOnClick"), Qt::FindDirectChildrenOnly))
        new ReasonOnClick(widget);
}

QString disabledReason(const QWidget *widget)
{
    return widget->property(kReasonProperty).toString();
}

} // namespace aptui
