#pragma once
// Reads a device's identity and network settings from its device service: the device's clock
// first (GetSystemDateAndTime, without a password), then GetDeviceInformation,
// GetNetworkInterfaces, GetNetworkDefaultGateway and GetNetworkProtocols, with a UsernameToken
// password digest dated by the device's clock, and HTTP Digest when the device asks for it. The
// password itself never travels. Each call has a total deadline.

#include "OnvifAuth.h"
#include "OnvifTypes.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace onvif {

class DeviceClient final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeviceClient)

public:
    explicit DeviceClient(QObject *parent = nullptr);
    ~DeviceClient() override;

    // Total time for one call, retries for HTTP Digest included (default 5 s).
    void setCallTimeout(int ms) { m_callTimeoutMs = ms; }

    // Reads everything; emits finished() once. A call still running is abandoned.
    void readDetails(const QUrl &serviceAddress, const QString &username, const QString &password);

signals:
    void finished(const onvif::DeviceDetails &details);

private:
    void runStep();
    void call(const QString &operation, bool authenticate);
    void onReply(QNetworkReply *reply);
    void finishCall(Error error, const QString &detail, const QByteArray &body);
    void finish(Error error, const QString &detail);

    QNetworkAccessManager *m_network;
    QPointer<QNetworkReply> m_reply;
    QTimer *m_deadline;
    int m_callTimeoutMs = 5000;

    QUrl m_url;
    QString m_username;
    QString m_password;
    DeviceDetails m_details;
    int m_step = 0;
    quint64 m_generation = 0;

    // The call in flight.
    QString m_operation;
    bool m_authenticate = false;
    bool m_digestTried = false;
    std::optional<DigestChallenge> m_challenge; // kept for the device's later calls
    quint32 m_nonceCount = 0;
};

} // namespace onvif
