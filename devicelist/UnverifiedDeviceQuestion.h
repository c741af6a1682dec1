#pragma once

#include "BaseDialog.h"

class QLabel;
struct VornDeviceInfo;

namespace VornTool {

// Asked before a password, code or passphrase goes to a device no trusted maker certified: shows
// its key's fingerprint for the operator to compare with the device's label, and sends only
// through "Trust and send".
class UnverifiedDeviceQuestion final : public aptui::BaseDialog
{
    Q_OBJECT

public:
    explicit UnverifiedDeviceQuestion(QWidget *parent = nullptr);

    void setDevice(const VornDeviceInfo &device);
    QString fingerprint() const;

private:
    QLabel *m_labelUnverifiedText = nullptr;
    QLabel *m_labelFingerprint = nullptr;
    QLabel *m_labelUnverifiedQuestion = nullptr;
};

} // namespace VornTool
