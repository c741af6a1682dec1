#pragma once

#include "BaseDialog.h"
#include "DeviceDriver.h"

class QLabel;
class QRadioButton;

namespace aptui {
class MultiStateLineEdit;
}

namespace VornTool {

// How the selected devices get their clock: this computer's time, or an NTP server they ask
// themselves. `reach` (when not empty) says which devices of the selection the change reaches.
class DeviceTimeDialog final : public aptui::BaseDialog
{
    Q_OBJECT

public:
    DeviceTimeDialog(const QString &devices, const QString &reach, QWidget *parent = nullptr);

    // The computer's clock as Confirm was clicked, or the server typed.
    TimeSetting timeSetting() const { return m_setting; }

private:
    void onConfirm();
    void updateFields();

    QRadioButton *m_radioComputerClock = nullptr;
    QRadioButton *m_radioNtp = nullptr;
    QLabel *m_labelComputerTime = nullptr;
    aptui::MultiStateLineEdit *m_lineEditNtpServer = nullptr;
    QLabel *m_labelHintNtpServer = nullptr;
    TimeSetting m_setting;
};

} // namespace VornTool
