/*
 * Keeps logins per device key in a hash guarded by one mutex, inside a single function-local store
 * for the process. Each method holds the lock for its whole body, so a reader on a worker thread
 * never sees a half-changed hash.
 */
#include "DeviceCredentials.h"

#include <QMutexLocker>

namespace VornTool {

DeviceCredentials &DeviceCredentials::session()
{
    // The store is made on the first call, and C++ runs that initialisation once even if threads
    // race.
    static DeviceCredentials store;
    return store;
}

void DeviceCredentials::remember(const QString &key, const DeviceLogin &login)
{
    const QMutexLocker lock(&m_mutex);
    // Inserting a login replaces any login already stored under the same key.
    m_logins.insert(key, login);
}

std::optional<DeviceLogin> DeviceCredentials::find(const QString &key) const
{
    const QMutexLocker lock(&m_mutex);
    const auto found = m_logins.constFind(key);
    if (found == m_logins.cend())
        return std::nullopt;
    return *found;
}

void DeviceCredentials::forget(const QString &key)
{
    const QMutexLocker lock(&m_mutex);
    m_logins.remove(key);
}

void DeviceCredentials::forgetAll()
{
    const QMutexLocker lock(&m_mutex);
    m_logins.clear();
}

} // namespace VornTool
