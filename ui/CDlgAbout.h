#pragma once

#include <QWidgetAction>

class QFrame;
class QLabel;
class QPushButton;

namespace aptui {

// The About panel, shown as a widget inside a menu: program icon, name and version, an
// optional corner button and up to two buttons below a separator.
class CDlgAbout : public QWidgetAction
{
    Q_OBJECT

public:
    explicit CDlgAbout(QObject *parent = nullptr);

    QWidget *panel() const { return m_panel; }

    void setName(const QString &text);
    void setVersion(const QString &text);
    QString versionText() const;
    void setButton1Text(const QString &text);
    void setButton2Text(const QString &text);
    void setCornerButtonText(const QString &text);
    void setCornerButtonVisible(bool visible);
    void setButtonsVisible(bool visible);
    void setButton1Visible(bool show);
    // A button that cannot be used, with the reason as its tool tip (empty when usable).
    void setButton1Enabled(bool enabled, const QString &why = QString());
    void setButton2Visible(bool show);

    // "Jan 11 2019" (the compiler's build date form) as "20190111"; an unknown month gives "00".
    static QString buildDateNumber(const QString &buildDate);

signals:
    void siganlBtn1Clicked();
    void siganlBtn2Clicked();
    void signalConerBtnClicked();

private:
    QWidget *m_panel;
    QPushButton *m_conerBtn;
    QLabel *m_softIcon;
    QLabel *m_labNameValue;
    QLabel *m_labVersionValue;
    QFrame *m_aboutLine1;
    QFrame *m_aboutLine2;
    QPushButton *m_aboutbtn1;
    QPushButton *m_aboutbtn2;
};

} // namespace aptui
