#pragma once

#include "BaseDialog.h"
#include "DeviceCredentials.h"

#include <DeviceInfo.h>

#include <QStringList>
#include <QVector>

#include <optional>

class QCheckBox;
class QLabel;
class QWidget;

namespace aptui {
class MultiStateLineEdit;
}

namespace VornTool {

// Asks one user name and password for the devices of a selection. Ticked, the login is remembered
// for each of them until the tool closes (DeviceCredentials, memory only); unticked, it serves the
// present work and is gone afterwards. The devices judge it when the work is sent.
class DeviceLoginDialog final : public aptui::BaseDialog
{
    Q_OBJECT

public:
    // `devices` are those the login is for; a line names them to the operator.
    DeviceLoginDialog(const QString &title, const QVector<DeviceInfo> &devices, QWidget *parent = nullptr);

    DeviceLogin login() const;
    bool rememberTicked() const;

    // Asks through the interaction seam (tests answer it). Returns the login when confirmed, and
    // remembers it for every device when the operator ticked so; nothing when cancelled.
    static std::optional<DeviceLogin> ask(const QString &title, const QVector<DeviceInfo> &devices,
                                          QWidget *parent = nullptr);

    // The line naming the devices: their addresses, the first few of a long selection.
    static QString devicesLine(const QVector<DeviceInfo> &devices);

private:
    void onConfirm();

    QVector<DeviceInfo> m_devices;
    aptui::MultiStateLineEdit *m_lineEditUser = nullptr;
    aptui::MultiStateLineEdit *m_lineEditPassword = nullptr;
    QLabel *m_labelHintUser = nullptr;
    QLabel *m_labelHintPassword = nullptr;
    QCheckBox *m_checkRemember = nullptr;
};

} // namespace VornTool
