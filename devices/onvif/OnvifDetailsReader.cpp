/*
 * Runs queued detail readings, at most kParallel at a time. read() appends a job and calls
 * startNext(), which launches one client per job until the limit is reached. Each client's
 * finished signal frees a slot, schedules the client's deletion, reports the result and starts the
 * next waiting job.
 */
#include "OnvifDetailsReader.h"

#include "OnvifDeviceClient.h"

namespace VornTool {

OnvifDetailsReader::OnvifDetailsReader(QObject *parent)
    : QObject(parent)
{
}

OnvifDetailsReader::~OnvifDetailsReader() = default;

void OnvifDetailsReader::read(const QString &key, const QUrl &serviceAddress, const DeviceLogin &login)
{
    m_queue.append({key, serviceAddress, login});
    startNext();
}

void OnvifDetailsReader::startNext()
{
    while (m_running < kParallel && !m_queue.isEmpty()) {
        const Job job = m_queue.takeFirst();
        auto *client = new onvif::DeviceClient(this);
        if (m_callTimeoutMs > 0)
            client->setCallTimeout(m_callTimeoutMs);
        ++m_running;
        connect(client, &onvif::DeviceClient::finished, this,
                [this, client, key = job.key](const onvif::DeviceDetails &details) {
                    --m_running;
                    // The lambda runs inside the client's own signal, so the client is deleted
                    // later by the event loop rather than at once.
                    client->deleteLater();
                    emit finished(key, details);
                    startNext();
                });
        client->readDetails(job.serviceAddress, job.login.username, job.login.password);
    }
}

} // namespace VornTool
