#pragma once

#include <QDialog>
#include <QPointer>
#include <QVariant>

class QLabel;
class QPushButton;

namespace VornTool {

// The system's one message box: small, frameless, modal, closing itself after two seconds.
// With a field and its hint label it also marks them (tip or error look).
class WarningDialog : public QDialog
{
    Q_OBJECT

public:
    enum WarningKind { Success = 0, Info = 1, Error = 2 };
    static constexpr int AutoCloseMs = 2000;
    // A message that says what happened and what to do takes longer to read than two seconds.
    static constexpr int ReadingMsPerCharacter = 70;
    static constexpr int LongestAutoCloseMs = 15000;
    // How long the box stays up for a text: AutoCloseMs, longer for a longer text (a CJK character
    // counts three).
    static int autoCloseMs(const QString &text);

    // No Qt parent: the owner is only remembered.
    WarningDialog(int kind, const QString &text, QWidget *owner);

    // Marks field and hint (both needed; Info and Error only), then shows a box at pos and
    // runs it modally through aptui::Interaction. Returns the box's result.
    static int showWarning(const QPoint &pos, int kind, const QString &text, QWidget *owner,
                           QWidget *field = nullptr, QLabel *hint = nullptr);
    // The same with a taller box (310 x 160) for longer texts.
    static int showWarningTall(const QPoint &pos, int kind, const QString &text, QWidget *owner,
                               QWidget *field = nullptr, QLabel *hint = nullptr);
    // The position that centres a box over widget (mapped to global for child widgets).
    static QPoint centredOver(const QWidget *widget);

    void setWarnInfo(int kind, const QString &text);
    int kind() const { return m_kind; }
    QWidget *owner() const { return m_owner; }
    void setUserValue(const QVariant &value) { m_userValue = value; }
    QVariant userValue() const { return m_userValue; }
    // The self-close timer (QObject timer id), 0 once it has fired or the box was closed.
    int closeTimerId() const { return m_timerId; }

    static QString boxPicture(int kind);
    static QString hintPicture(int kind);

public slots:
    void onBtnClose();

signals:
    void signalWarnClose();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    static int run(const QPoint &pos, int kind, const QString &text, QWidget *owner, QWidget *field,
                   QLabel *hint, bool tall);
    void stopTimer();

    QWidget *m_borderWidget;
    QPushButton *m_btnClose;
    QLabel *m_labelWarnPicture;
    QLabel *m_labelWarnText;
    QPointer<QWidget> m_owner;
    QVariant m_userValue;
    int m_kind = -1;
    int m_timerId = 0;
};

} // namespace VornTool
