#pragma once

#include "DeviceCredentials.h"
#include "OnvifTypes.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QUrl>

namespace onvif {
class DeviceClient;
}

namespace VornTool {

// Reads the details of many devices, a few at a time, each through its own client on this
// object's thread; nothing waits: finished() reports each device once.
class OnvifDetailsReader final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OnvifDetailsReader)

public:
    // Devices read at once; the others wait their turn.
    static constexpr int kParallel = 4;

    explicit OnvifDetailsReader(QObject *parent = nullptr);
    ~OnvifDetailsReader() override;

    // Per call of a device (the client's default when not set).
    void setCallTimeout(int ms) { m_callTimeoutMs = ms; }

    // Queues a reading; the same device asked twice is read twice.
    void read(const QString &key, const QUrl &serviceAddress, const DeviceLogin &login);
    int pending() const { return int(m_queue.size()) + m_running; }

signals:
    void finished(const QString &key, const onvif::DeviceDetails &details);

private:
    struct Job
    {
        QString key;
        QUrl serviceAddress;
        DeviceLogin login;
    };
    void startNext();

    QList<Job> m_queue;
    int m_running = 0;
    int m_callTimeoutMs = 0;
};

} // namespace VornTool
