/*
 * Builds a small frameless message box with a picture, wrapped text and a close button, and runs
 * it modally from the static showWarning calls. run() first marks an optional input field and its
 * hint label, then builds the box as a local, places it and executes it, so the box lives only
 * until it closes. A QObject timer whose delay comes from autoCloseMs closes the box on its first
 * tick, unless the close button kills it first; m_timerId of 0 means no timer is pending.
 */
#include "WarningDialog.h"

#include "Interaction.h"
#include "MultiStateLineEdit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimerEvent>
#include <QVBoxLayout>

namespace VornTool {

// m_owner is a QPointer, so owner() turns null if that widget is destroyed while the box is still
// up.
WarningDialog::WarningDialog(int kind, const QString &text, QWidget *owner)
    : QDialog(nullptr)
    , m_owner(owner)
{
    setObjectName(QStringLiteral("WarningDialog"));
    setMinimumSize(310, 120);
    // Tall enough for a batch check that names devices, in Chinese too (it wraps at each serial).
    setMaximumSize(310, 260);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_borderWidget = new QWidget(this);
    m_borderWidget->setObjectName(QStringLiteral("m_borderWidget"));
    m_borderWidget->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(m_borderWidget);

    m_btnClose = new QPushButton(m_borderWidget);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_labelWarnPicture = new QLabel(m_borderWidget);
    m_labelWarnPicture->setObjectName(QStringLiteral("m_labelWarnPicture"));
    m_labelWarnPicture->setFixedSize(32, 32);
    m_labelWarnText = new QLabel(m_borderWidget);
    m_labelWarnText->setObjectName(QStringLiteral("m_labelWarnText"));
    m_labelWarnText->setWordWrap(true);
    m_labelWarnText->setMinimumHeight(60);

    auto *closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(m_btnClose);
    auto *messageRow = new QHBoxLayout;
    messageRow->addWidget(m_labelWarnPicture, 0, Qt::AlignVCenter);
    messageRow->addWidget(m_labelWarnText, 1);
    auto *border = new QVBoxLayout(m_borderWidget);
    border->addLayout(closeRow);
    border->addLayout(messageRow, 1);

    connect(m_btnClose, &QPushButton::clicked, this, &WarningDialog::onBtnClose);

    resize(310, 120);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // setWarnInfo must come before the second resize, because that height is measured from the
    // layout with the text already in it.
    setWarnInfo(kind, text);
    // A longer text gets the height it needs, up to the box's largest.
    resize(310, qBound(minimumHeight(), layout()->totalHeightForWidth(310), maximumHeight()));
    setAttribute(Qt::WA_TranslucentBackground);
    m_timerId = startTimer(autoCloseMs(text));
}

int WarningDialog::autoCloseMs(const QString &text)
{
    // A Chinese or Japanese character says about as much as a short word: it counts three.
    int weight = 0;
    for (const QChar c : text)
        weight += c.unicode() >= 0x2E80 ? 3 : 1;
    // Example: 20 Latin characters give 1400 ms, raised to 2000; 100 give 7000; 100 characters at
    // or above U+2E80 weigh 300 and give 21000, cut to 15000.
    return qBound(AutoCloseMs, weight * ReadingMsPerCharacter, LongestAutoCloseMs);
}

QString WarningDialog::boxPicture(int kind)
{
    switch (kind) {
    case Success: return QStringLiteral(":/CommonSkin/VORNTool/Images/VORNTool/TipDialog/icon_alert_ok_large.png");
    case Info: return QStringLiteral(":/CommonSkin/VORNTool/Images/VORNTool/TipDialog/icon_alert_info_large.png");
    case Error: return QStringLiteral(":/CommonSkin/VORNTool/Images/VORNTool/TipDialog/icon_alert_error_large.png");
    default: return {};
    }
}

// Success has no hint picture, and any kind outside the enum gets an empty path.
QString WarningDialog::hintPicture(int kind)
{
    switch (kind) {
    case Info: return QStringLiteral(":/CommonSkin/VORNTool/Images/VORNTool/BaseControl/Inputs/icon_alert_info.png");
    case Error: return QStringLiteral(":/CommonSkin/VORNTool/Images/VORNTool/BaseControl/Inputs/icon_alert_error.png");
    default: return {};
    }
}

void WarningDialog::setWarnInfo(int kind, const QString &text)
{
    m_kind = kind;
    m_labelWarnText->setText(text);
    const QString picture = boxPicture(kind);
    // An unknown kind clears the label, so a later setWarnInfo call leaves no picture from an
    // earlier one behind.
    if (picture.isEmpty())
        m_labelWarnPicture->clear();
    else
        m_labelWarnPicture->setPixmap(
            QPixmap(picture).scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QPoint WarningDialog::centredOver(const QWidget *widget)
{
    if (!widget)
        return {};
    const QPoint topLeft = widget->isWindow() ? widget->pos() : widget->mapToGlobal(QPoint(0, 0));
    // 155 and 60 are half of the box's starting size of 310 × 120, so the two centres meet; a box
    // that has grown taller reaches further down.
    return topLeft + QPoint(widget->width() / 2 - 155, widget->height() / 2 - 60);
}

int WarningDialog::showWarning(const QPoint &pos, int kind, const QString &text, QWidget *owner, QWidget *field,
                               QLabel *hint)
{
    return run(pos, kind, text, owner, field, hint, false);
}

int WarningDialog::showWarningTall(const QPoint &pos, int kind, const QString &text, QWidget *owner,
                                   QWidget *field, QLabel *hint)
{
    return run(pos, kind, text, owner, field, hint, true);
}

int WarningDialog::run(const QPoint &pos, int kind, const QString &text, QWidget *owner, QWidget *field,
                       QLabel *hint, bool tall)
{
    if (field && hint && (kind == Info || kind == Error)) {
        // A field of any other widget type keeps its look, but the hint label still gets the
        // picture.
        if (auto *edit = qobject_cast<aptui::MultiStateLineEdit *>(field))
            edit->setLineEditState(kind == Info ? aptui::MultiStateLineEdit::TIP : aptui::MultiStateLineEdit::ERROR);
        hint->setPixmap(QPixmap(hintPicture(kind)));
    }
    WarningDialog box(kind, text, owner);
    // The tall box is at least 160 high; a box that its text has already made taller keeps its
    // height.
    if (tall)
        box.resize(310, qMax(160, box.height()));
    box.move(pos);
    // The box is a local, so it is destroyed as soon as this call returns.
    return aptui::Interaction::exec(&box);
}

void WarningDialog::stopTimer()
{
    // A second call, whether from the button after the timer or the reverse, finds zero and does
    // nothing.
    if (m_timerId) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
}

void WarningDialog::onBtnClose()
{
    stopTimer();
    close();
    // Only the close button emits signalWarnClose; a close from timerEvent does not.
    emit signalWarnClose();
}

void WarningDialog::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId || m_timerId == 0) {
        QDialog::timerEvent(event);
        return;
    }
    stopTimer();
    close();
}

} // namespace VornTool
