#pragma once

#include "DeviceInfo.h"
#include "DeviceJobResult.h"

#include <QFrame>
#include <QHash>
#include <QVector>

class QLabel;
class QListWidget;
class QPushButton;

namespace VornTool {

class DeviceDetailsReading;
class DeviceDrivers;

// On the right-hand page, for a selection with devices that tell their identity and network
// settings only to a login: says so, reads them on request (asking one login for the devices
// without a remembered one) and lists, device by device, why a reading failed. Hidden otherwise.
class DeviceDetailsPanel final : public QFrame
{
    Q_OBJECT

public:
    explicit DeviceDetailsPanel(DeviceDrivers &drivers, QWidget *parent = nullptr);

    // The selection, anew whenever it or its devices' records change.
    void setDevices(const QVector<DeviceInfo> &devices);
    bool isReading() const;

public slots:
    void onReadDetails();

private:
    void onDeviceRead(const DeviceInfo &device, const DeviceJobResult &result);
    void updateView();

    DeviceDetailsReading *m_reading;
    QVector<DeviceInfo> m_devices;
    // Why the last reading of a device failed, by key, until it is read.
    QHash<QString, QString> m_failures;
    int m_readOk = 0;

    QLabel *m_labelDetailsState = nullptr;
    QPushButton *m_btnReadDetails = nullptr;
    QLabel *m_labelDetailsProgress = nullptr;
    QListWidget *m_listDetailsFailures = nullptr;
};

} // namespace VornTool
