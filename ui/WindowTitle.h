#pragma once

#include <KoraGUIToolkit/CFancyTitle.h>
#include <KoraGUIToolkit/CWidgetSizeFactory.h>

class QLabel;
class QToolButton;

namespace aptui {

// Title bar of the main window: icon, title, system-menu, minimise, maximise/restore and
// close. The maximise button is renamed "m_btnResore" while the window is maximised, so the
// style sheet shows the restore picture.
class WindowTitle : public KoraGUIToolkit::CFancyTitle, public KoraGUIToolkit::CWidgetSizeFactory
{
    Q_OBJECT

public:
    explicit WindowTitle(QWidget *parent = nullptr);

    void setTitle(const QString &title);

    QToolButton *iconButton() const { return m_btnIcon; }
    QToolButton *systemMenuButton() const { return m_btnSystemMenu; }
    QToolButton *minimizeButton() const { return m_btnMinimize; }
    QToolButton *maximizeButton() const { return m_btnMaximize; }
    QToolButton *closeButton() const { return m_btnClose; }

public slots:
    void minimizeWindow();
    void maxOrRestoreWindow();
    void closeWindow();
    void displaySyetemMenu();

signals:
    void signalCloseApp();
    void signalSystemMenu();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QToolButton *m_btnIcon;
    QLabel *m_labelTitle;
    QToolButton *m_btnSystemMenu;
    QToolButton *m_btnMinimize;
    QToolButton *m_btnMaximize;
    QToolButton *m_btnClose;
};

} // namespace aptui
