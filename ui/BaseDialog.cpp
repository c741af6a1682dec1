/*
 * Builds a frameless dialog as three stacked parts: a title row holding a BaseTitle, a content
 * frame that starts with a placeholder label, and a bottom bar with a custom-button layout
 * followed by Confirm and Cancel. Every title-bar click is re-emitted as the dialog's own signal.
 * Minimise, maximise and close can also be wired to default window actions through stored
 * connections that can be switched off and on. Confirm and Cancel may accept or close the dialog
 * before emitting their signals. setContentWidget swaps the placeholder for real content, and
 * setFixedDialogSize splits a fixed height between the bars and the content frame.
 */
#include "BaseDialog.h"

#include "BaseTitle.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace aptui {

namespace {

// The height a bar takes in the dialog's layout, also before the layout has run once.
int barHeight(const QWidget *bar)
{
    // A hidden bar takes no space, so hiding the bottom bar gives its height to the content.
    if (bar->isHidden())
        return 0;
    // The minimum height covers a bar that has not been laid out yet. For example, the bottom bar
    // (minimum 50) counts as 50 even if its current height() is smaller.
    return qMax(bar->height(), bar->minimumHeight());
}

} // namespace

// The Confirm and Cancel flags both hide and disable their button. The title flags are handed to
// BaseTitle.
BaseDialog::BaseDialog(bool showApp, bool showOption, bool showMin, bool showMax, bool showClose, bool showConfirm,
                       bool showCancel, QWidget *parent)
    : QDialog(parent)
{
    resize(400, 475);
    setWindowTitle(QStringLiteral("BaseDialog"));

    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    m_titleLayout = new QHBoxLayout;
    m_titleLayout->setObjectName(QStringLiteral("titleLayout"));
    m_titleLayout->setSpacing(0);
    m_titleLayout->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(m_titleLayout);

    m_mainBorder = new QFrame(this);
    m_mainBorder->setObjectName(QStringLiteral("mainBorder"));
    m_borderLayout = new QVBoxLayout(m_mainBorder);
    m_borderLayout->setObjectName(QStringLiteral("BorderLayout"));
    m_borderLayout->setSpacing(0);
    const QMargins margins = m_borderLayout->contentsMargins();
    // Keeps the style's default top and bottom margins but drops the side ones, so content spans
    // the frame's full width.
    m_borderLayout->setContentsMargins(0, margins.top(), 0, margins.bottom());
    m_labelNULL = new QLabel(tr("null content"), m_mainBorder);
    m_labelNULL->setObjectName(QStringLiteral("m_labelNULL"));
    m_labelNULL->setAlignment(Qt::AlignCenter);
    m_labelNULL->setWordWrap(true);
    m_borderLayout->addWidget(m_labelNULL);
    // Stretch 1 gives the content frame all spare height, while the title and bottom bars keep
    // their own heights.
    outer->addWidget(m_mainBorder, 1);

    m_bottom = new QWidget(this);
    m_bottom->setObjectName(QStringLiteral("m_BaseDialogBottom"));
    m_bottom->setMinimumHeight(50);
    auto *bottomLayout = new QHBoxLayout(m_bottom);
    bottomLayout->setContentsMargins(11, 11, 11, 11);
    bottomLayout->setSpacing(6);
    // The expanding spacer pushes the custom buttons and Confirm/Cancel to the right edge.
    bottomLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_layoutMyBtns = new QHBoxLayout;
    m_layoutMyBtns->setObjectName(QStringLiteral("layoutMyBtns"));
    m_layoutMyBtns->setSpacing(6);
    bottomLayout->addLayout(m_layoutMyBtns);
    auto *btnLayout = new QHBoxLayout;
    btnLayout->setObjectName(QStringLiteral("btnLayout"));
    btnLayout->setSpacing(6);
    m_btnConfirm = new QPushButton(tr("Confirm"), m_bottom);
    m_btnConfirm->setObjectName(QStringLiteral("btnConfirm"));
    m_btnConfirm->setMinimumSize(72, 30);
    m_btnCancel = new QPushButton(tr("Cancel"), m_bottom);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_btnCancel->setMinimumSize(72, 30);
    // Confirm is the dialog's main button however often the dialog opens and wherever the focus
    // was: Enter confirms, and Cancel never takes the main button's look by having had the focus.
    m_btnConfirm->setDefault(true);
    m_btnCancel->setAutoDefault(false);
    btnLayout->addWidget(m_btnConfirm);
    btnLayout->addWidget(m_btnCancel);
    bottomLayout->addLayout(btnLayout);
    outer->addWidget(m_bottom);

    // The title is created last but goes into m_titleLayout, which was added to the outer layout
    // first, so it still sits on top.
    m_title = new BaseTitle(showApp, showOption, showMin, showMax, showClose, this);
    m_titleLayout->addWidget(m_title);

    m_btnConfirm->setVisible(showConfirm);
    m_btnConfirm->setEnabled(showConfirm);
    m_btnCancel->setVisible(showCancel);
    m_btnCancel->setEnabled(showCancel);

    // These forwards are unconditional: listeners get the signals even when the default window
    // actions are switched off.
    connect(m_title, &BaseTitle::signalAppButtonClicked, this, &BaseDialog::signalAppButtonClicked);
    connect(m_title, &BaseTitle::signalOptionButtonClicked, this, &BaseDialog::signalOptionButtonClicked);
    connect(m_title, &BaseTitle::signalMinButtonClicked, this, &BaseDialog::signalMinButtonClicked);
    connect(m_title, &BaseTitle::signalMaxButtonClicked, this, &BaseDialog::signalMaxButtonClicked);
    connect(m_title, &BaseTitle::signalCloseButtonClicked, this, &BaseDialog::signalCloseButtonClicked);
    connect(m_btnConfirm, &QPushButton::clicked, this, &BaseDialog::onConfirmBtnClicked);
    connect(m_btnCancel, &QPushButton::clicked, this, &BaseDialog::onCancelBtnClicked);
    // The handles are still empty here, so each default action is connected exactly once.
    connectMin(true);
    connectMax(true);
    connectClose(true);

    // Keeping the dialog type means a dialog with a parent is still its own window.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

// Switching on while already connected does nothing, so repeated calls never stack duplicate
// connections. Switching off disconnects and clears the handle so a later call can reconnect. The
// flag is true only when the connection really exists.
void BaseDialog::connectMin(bool on)
{
    if (!on) {
        disconnect(m_minConnection);
        m_minConnection = {};
    } else if (!m_minConnection) {
        m_minConnection = connect(m_title, &BaseTitle::signalMinButtonClicked, this, &QWidget::showMinimized);
    }
    m_minConnected = on && bool(m_minConnection);
}

// Same pattern as connectMin; the default action toggles between maximised and normal.
void BaseDialog::connectMax(bool on)
{
    if (!on) {
        disconnect(m_maxConnection);
        m_maxConnection = {};
    } else if (!m_maxConnection) {
        m_maxConnection = connect(m_title, &BaseTitle::signalMaxButtonClicked, this, &BaseDialog::restoreWindow);
    }
    m_maxConnected = on && bool(m_maxConnection);
}

void BaseDialog::connectClose(bool on)
{
    if (!on) {
        disconnect(m_closeConnection);
        m_closeConnection = {};
    } else if (!m_closeConnection) {
        m_closeConnection = connect(m_title, &BaseTitle::signalCloseButtonClicked, this, &QWidget::close);
    }
    m_closeConnected = on && bool(m_closeConnection);
}

// Only the default actions change here; the forwarded title signals stay connected.
void BaseDialog::setEnableDefaultConnections(bool min, bool max, bool close, bool confirmAccepts, bool cancelCloses)
{
    connectMin(min);
    connectMax(max);
    connectClose(close);
    m_confirmAccepts = confirmAccepts;
    m_cancelCloses = cancelCloses;
}

void BaseDialog::setTitle(const QString &title)
{
    m_title->setTitle(title);
    setWindowTitle(title);
}

// Plain text shows any markup in the text literally. After setContentWidget has removed the label,
// this does nothing.
void BaseDialog::setDefaultText(const QString &text)
{
    if (m_labelNULL) {
        m_labelNULL->setTextFormat(Qt::PlainText);
        m_labelNULL->setText(text);
    }
}

void BaseDialog::setDefaultText(const QString &text, int pointSize, bool bold)
{
    if (!m_labelNULL)
        return;
    // %1 receives the escaped text and %2 the size. For example, ("Done", 12, true) yields a
    // centred span with font-size:12pt and font-weight:600 around "Done".
    const QString html = bold
        ? QStringLiteral("<html><head/><body><p align=\"center\"><span style=\" font-size:%2pt; "
                         "font-weight:600;\">%1</span></p></body></html>")
        : QStringLiteral("<html><head/><body><p align=\"center\"><span style=\" font-size:%2pt;\">%1</span></p>"
                         "</body></html>");
    m_labelNULL->setTextFormat(Qt::RichText);
    // The text is shown as it is, whatever markup a device name or path in it holds.
    m_labelNULL->setText(html.arg(text.toHtmlEscaped(), QString::number(pointSize)));
}

// Same as the bold overload with bold off.
void BaseDialog::setDefaultText(const QString &text, int pointSize)
{
    setDefaultText(text, pointSize, false);
}

void BaseDialog::setConfirmButtonText(const QString &text)
{
    m_btnConfirm->setText(text);
}

void BaseDialog::setCancelButtonText(const QString &text)
{
    m_btnCancel->setText(text);
}

void BaseDialog::setBottomBarHeight(int height)
{
    // A fixed height also sets the minimum height that barHeight reads, so call this before
    // setFixedDialogSize.
    m_bottom->setFixedHeight(height);
}

void BaseDialog::setBottomVisible(bool visible)
{
    m_bottom->setVisible(visible);
}

void BaseDialog::onConfirmBtnClicked()
{
    // accept() sets the result and hides the dialog before listeners hear the signal. With
    // accepting off, only the signal is emitted.
    if (m_confirmAccepts)
        accept();
    emit signalConfirmButtonClicked();
}

void BaseDialog::onCancelBtnClicked()
{
    // The dialog closes before the signal is emitted; with closing off, the caller decides what
    // happens.
    if (m_cancelCloses)
        close();
    emit signalCancelButtonClicked();
}

void BaseDialog::restoreWindow()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

void BaseDialog::setContentWidget(QWidget *widget)
{
    // Takes out every item. Earlier content widgets are hidden but keep their parent. Deleting a
    // layout item does not delete its widget. Passing the current widget again keeps it from being
    // hidden.
    while (QLayoutItem *item = m_borderLayout->takeAt(0)) {
        if (QWidget *old = item->widget(); old && old != m_labelNULL && old != widget)
            old->hide();
        delete item;
    }
    // Deleting a null pointer is harmless, so later calls are fine. From here on, setDefaultText
    // does nothing.
    delete m_labelNULL;
    m_labelNULL = nullptr;
    // Passing null leaves the content frame empty.
    if (widget) {
        m_borderLayout->addWidget(widget);
        // Needed when re-adding a widget that an earlier call hid.
        widget->show();
    }
}

void BaseDialog::setFixedDialogSize(int width, int height)
{
    setFixedSize(width, height);
    // For example, 400x300 with the title at its minimum 32 and the bottom bar at its minimum 50
    // gives a 400x218 content frame; with the bottom bar hidden it gives 400x268.
    m_mainBorder->setFixedSize(width, height - barHeight(m_title) - barHeight(m_bottom));
}

} // namespace aptui
