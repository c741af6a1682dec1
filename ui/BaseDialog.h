#pragma once

#include <QDialog>

class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace aptui {

class BaseTitle;

// Frame of the system's dialogs: a BaseTitle on top, the content frame, and a bottom bar
// with Confirm and Cancel. Used directly as a simple message box or subclassed with a form
// put in by setContentWidget().
class BaseDialog : public QDialog
{
    Q_OBJECT

public:
    BaseDialog(bool showApp, bool showOption, bool showMin, bool showMax, bool showClose, bool showConfirm,
               bool showCancel, QWidget *parent = nullptr);

    // Replaces the content (the default text label is deleted for good; earlier content
    // widgets stay owned by the dialog but are hidden).
    void setContentWidget(QWidget *widget);
    // Fixes the dialog and gives the content frame what the title and bottom bars leave.
    void setFixedDialogSize(int width, int height);
    void setConfirmAccepts(bool accepts) { m_confirmAccepts = accepts; }

    QPushButton *confirmButton() const { return m_btnConfirm; }
    QPushButton *cancelButton() const { return m_btnCancel; }
    BaseTitle *titleBar() const { return m_title; }
    QWidget *bottomBar() const { return m_bottom; }
    QFrame *contentFrame() const { return m_mainBorder; }
    // Extra bottom-bar buttons go here, left of Confirm and Cancel.
    QHBoxLayout *customButtonLayout() const { return m_layoutMyBtns; }

    bool isMinConnected() const { return m_minConnected; }
    bool isMaxConnected() const { return m_maxConnected; }
    bool isCloseConnected() const { return m_closeConnected; }
    bool confirmAccepts() const { return m_confirmAccepts; }
    bool cancelCloses() const { return m_cancelCloses; }

public slots:
    void setEnableDefaultConnections(bool min, bool max, bool close, bool confirmAccepts, bool cancelCloses);
    void setTitle(const QString &title);
    void setDefaultText(const QString &text);
    void setDefaultText(const QString &text, int pointSize, bool bold);
    void setDefaultText(const QString &text, int pointSize);
    void setConfirmButtonText(const QString &text);
    void setCancelButtonText(const QString &text);
    void setBottomBarHeight(int height);
    void setBottomVisible(bool visible);
    void onConfirmBtnClicked();
    void onCancelBtnClicked();
    void restoreWindow();

signals:
    void signalAppButtonClicked();
    void signalOptionButtonClicked();
    void signalMinButtonClicked();
    void signalMaxButtonClicked();
    void signalCloseButtonClicked();
    void signalConfirmButtonClicked();
    void signalCancelButtonClicked();

private:
    void connectMin(bool on);
    void connectMax(bool on);
    void connectClose(bool on);

    BaseTitle *m_title = nullptr;
    QHBoxLayout *m_titleLayout = nullptr;
    QFrame *m_mainBorder = nullptr;
    QVBoxLayout *m_borderLayout = nullptr;
    QLabel *m_labelNULL = nullptr;
    QWidget *m_bottom = nullptr;
    QHBoxLayout *m_layoutMyBtns = nullptr;
    QPushButton *m_btnConfirm = nullptr;
    QPushButton *m_btnCancel = nullptr;

    QMetaObject::Connection m_minConnection;
    QMetaObject::Connection m_maxConnection;
    QMetaObject::Connection m_closeConnection;
    bool m_minConnected = false;
    bool m_maxConnected = false;
    bool m_closeConnected = false;
    bool m_confirmAccepts = true;
    bool m_cancelCloses = true;
};

} // namespace aptui
