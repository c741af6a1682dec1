#pragma once

#include "BaseDialog.h"
#include "DeviceInfo.h"

#include <QVector>

class QLabel;
class QListWidget;

namespace VornTool {

// Asked before a call on the ticked devices reaches some that the search or the state filter
// hides: names them, and goes on only through Confirm.
class HiddenDevicesQuestion final : public aptui::BaseDialog
{
    Q_OBJECT

public:
    explicit HiddenDevicesQuestion(QWidget *parent = nullptr);

    // The hidden devices, out of `total` the call would reach.
    void setDevices(const QVector<DeviceInfo> &hidden, int total);
    QStringList deviceLines() const;

private:
    QLabel *m_labelHiddenText = nullptr;
    QListWidget *m_listHiddenDevices = nullptr;
    QLabel *m_labelHiddenQuestion = nullptr;
};

} // namespace VornTool
