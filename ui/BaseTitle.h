#pragma once

#include <KoraGUIToolkit/CFancyTitle.h>
#include <KoraGUIToolkit/CWidgetSizeFactory.h>

class QAbstractButton;
class QHBoxLayout;
class QIcon;
class QLabel;
class QToolButton;

namespace aptui {

// Title bar of the system's frameless dialogs: application button, title, custom buttons,
// option, minimise, maximise and close. Double-clicking it maximises or restores the dialog
// only while its maximise button is shown.
class BaseTitle : public KoraGUIToolkit::CFancyTitle, public KoraGUIToolkit::CWidgetSizeFactory
{
    Q_OBJECT

public:
    BaseTitle(bool showApp, bool showOption, bool showMin, bool showMax, bool showClose, QWidget *parent = nullptr);

    QToolButton *appButton() const { return m_btnApp; }
    QToolButton *optionButton() const { return m_btnOption; }
    QToolButton *minButton() const { return m_btnMin; }
    QToolButton *maxButton() const { return m_btnMax; }
    QToolButton *closeButton() const { return m_btnClose; }
    QLabel *titleLabel() const { return m_labelTitle; }

public slots:
    void setAppButtonShow(bool show);
    void setOptionButtonShow(bool show);
    void setMinButtonShow(bool show);
    void setMaxButtonShow(bool show);
    void setCloseButtonShow(bool show);
    void addCustomButton(QAbstractButton *button);
    void setTitle(const QString &title);
    void setTitleIcon(const QIcon &icon);

signals:
    void signalAppButtonClicked();
    void signalOptionButtonClicked();
    void signalMinButtonClicked();
    void signalMaxButtonClicked();
    void signalCloseButtonClicked();

private:
    QToolButton *m_btnApp;
    QLabel *m_labelTitle;
    QHBoxLayout *m_hlayoutCustomButtons;
    QToolButton *m_btnOption;
    QToolButton *m_btnMin;
    QToolButton *m_btnMax;
    QToolButton *m_btnClose;
};

} // namespace aptui
