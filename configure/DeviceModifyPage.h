#pragma once

#include "DeviceInfo.h"
#include "ModifyPage.h"

#include <QVector>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace aptui {
class MultiStateLineEdit;
}

namespace VornTool {

class DeviceNetParaPage;
class SelectionSummaryView;

// The right-hand panel: acts on the devices ticked in the list. For activated devices it shows
// the network-parameter form and changes one device or a batch with the administrator password;
// every device call runs off the GUI thread.
class DeviceModifyPage : public QWidget
{
    Q_OBJECT

public:
    explicit DeviceModifyPage(QWidget *parent = nullptr);

    ModifyPage currentPage() const { return m_page; }
    QVector<DeviceInfo> currentDevices() const { return m_devices; }
    DeviceNetParaPage *netParaPage() const { return m_netParaPage; }
    // The selection in words, as the page shows it where no form applies.
    QString headingText() const;
    QString summaryText() const;
    // True while a device call of this page runs.
    bool isBusy() const { return m_busy; }

signals:
    void signalModifyResult(QVector<DeviceInfo> devices);
    void signalActiveResult(QVector<DeviceInfo> devices);
    void signalCoverMainPage();
    void signalDisCoverMainPage();

public slots:
    void onCurrentSelectionChange(ModifyPage page, QVector<DeviceInfo> devices);
    void onModifyNetParas();
    void onForgetPassword();
    void onDhcpStateChanged(int state);
    void onBatchDhcpStateChanged(int state);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupUi();
    void showEmptyState();
    void showModifyState(bool batch);
    void setBusy(bool busy);
    void updateButtons();
    QPoint popupPoint() const;
    void warn(int kind, const QString &text, QWidget *field = nullptr, QLabel *hint = nullptr);
    // Hands the flow's selection on and keeps it as the page's own if the operator has not
    // ticked something else meanwhile.
    void publishResult(const QVector<DeviceInfo> &selection);

    void modifySingle(bool withCloud, int cloudRequest);
    void modifyBatch();
    QString cloudMessage(int request, bool succeeded) const;

    QStackedWidget *m_stackedWidget = nullptr;
    DeviceNetParaPage *m_netParaPage = nullptr;
    SelectionSummaryView *m_selectionView = nullptr;
    QFrame *m_frameModifyPara = nullptr;
    QLabel *m_labelAdminPassword = nullptr;
    aptui::MultiStateLineEdit *m_lineEditAdminPassword = nullptr;
    QLabel *m_labelHintAdimaPassword = nullptr;
    QPushButton *m_btnModify = nullptr;
    QPushButton *m_btnLostPassword = nullptr;

    ModifyPage m_page = SingleModify;
    QVector<DeviceInfo> m_devices;
    bool m_busy = false;
};

} // namespace VornTool
