#pragma once

#include "DeviceCredentials.h"
#include "DeviceInfo.h"
#include "DeviceJobResult.h"

#include <QHash>
#include <QObject>
#include <QVector>

#include <optional>

namespace VornTool {

class DeviceDrivers;

// Has the drivers read the details their devices tell only to a login, for a selection: each
// device with the login remembered for it, the others with the one the operator gave. A login
// the device refused is forgotten, so that the next reading asks again.
class DeviceDetailsReading final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeviceDetailsReading)

public:
    DeviceDetailsReading(DeviceDrivers &drivers, QObject *parent = nullptr);
    ~DeviceDetailsReading() override;

    // The devices whose details are still to be read.
    static QVector<DeviceInfo> unread(const QVector<DeviceInfo> &devices);
    // Those of them without a remembered login.
    static QVector<DeviceInfo> withoutLogin(const QVector<DeviceInfo> &devices);

    // Reads every device with its remembered login, or `login` (none: devices without a remembered
    // login are left out). False when a reading runs already or there is nothing to read.
    bool start(const QVector<DeviceInfo> &devices, const std::optional<DeviceLogin> &login);
    bool running() const { return !m_waiting.isEmpty(); }
    int total() const { return m_total; }
    int done() const { return m_total - int(m_waiting.size()); }

signals:
    // Once per device started, in the order the devices answer.
    void deviceRead(const DeviceInfo &device, const VornTool::DeviceJobResult &result);
    void finished();

private:
    void onDetailsRead(const QString &key, const DeviceJobResult &result);

    DeviceDrivers &m_drivers;
    // The devices asked for, by key, and whether each went with a remembered login.
    struct Waiting
    {
        DeviceInfo device;
        bool remembered = false;
    };
    QHash<QString, Waiting> m_waiting;
    int m_total = 0;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace VornTool
