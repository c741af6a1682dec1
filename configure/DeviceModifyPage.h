#pragma once

#include "DeviceInfo.h"
#include "ModifyPage.h"

#include <QVector>
#include <QWidget>

class QLabel;

namespace VornTool {

// The right-hand page that acts on the ticked devices. For now it shows what is selected; the
// forms for modifying and activating devices take its place later.
class DeviceModifyPage : public QWidget
{
    Q_OBJECT

public:
    explicit DeviceModifyPage(QWidget *parent = nullptr);

    ModifyPage currentPage() const { return m_page; }
    QVector<DeviceInfo> currentDevices() const { return m_devices; }
    QString headingText() const;
    QString summaryText() const;

signals:
    void signalModifyResult(QVector<DeviceInfo> devices);
    void signalActiveResult(QVector<DeviceInfo> devices);
    void signalCoverMainPage();
    void signalDisCoverMainPage();

public slots:
    void onCurrentSelectionChange(ModifyPage page, QVector<DeviceInfo> devices);

private:
    QLabel *m_labelHeading = nullptr;
    QLabel *m_labelSummary = nullptr;
    QLabel *m_labelDevices = nullptr;
    ModifyPage m_page = SingleModify;
    QVector<DeviceInfo> m_devices;
};

} // namespace VornTool
