#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

#include <optional>

namespace VornTool {

// A user name and password for logging in to one device.
struct DeviceLogin
{
    QString username;
    QString password;

    bool operator==(const DeviceLogin &other) const
    {
        return username == other.username && password == other.password;
    }
};

// The logins the operator asked the tool to remember until it closes, by device key. Never
// written anywhere: the process's memory is the only place they live. Safe on any thread (the
// batch runner's workers read it).
class DeviceCredentials
{
public:
    // The tool's one store.
    static DeviceCredentials &session();

    void remember(const QString &key, const DeviceLogin &login);
    std::optional<DeviceLogin> find(const QString &key) const;
    void forget(const QString &key);
    void forgetAll();

private:
    mutable QMutex m_mutex;
    QHash<QString, DeviceLogin> m_logins;
};

} // namespace VornTool
