#pragma once
// Reads a device's identity and network settings from its device service: the device's clock
// first (GetSystemDateAndTime, without a password), then GetDeviceInformation,
// GetNetworkInterfaces, GetNetworkDefaultGateway and GetNetworkProtocols, with a UsernameToken
// password digest dated by the device's clock, and HTTP Digest when the device asks for it. The
// password itself never travels. Each call has a total deadline. Runs any other sequence of
// authenticated calls the same way (run()).

#include "OnvifAuth.h"
#include "OnvifConfigMessages.h"
#include "OnvifTypes.h"
#include "OnvifXml.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace onvif {

// What a sequence of calls (run()) came to.
struct CallsResult
{
    Error error = Error::None; // the first error; the calls after it were not sent
    QString errorDetail;       // the device's own words, when it gave any
    QString failedOperation;   // the call that failed ("GetSystemDateAndTime": the device as a whole)
    int completedCalls = 0;    // the caller's calls that succeeded, in order
    qint64 clockOffsetMs = 0;  // device clock minus ours
    bool clockKnown = false;
    bool rebootNeeded = false; // a SetNetworkInterfaces answer asked for a restart
    QList<XmlNode> answers;    // the answer element of each call that succeeded
};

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
    // Reads the device's clock (without a password), then sends these calls in order with it,
    // stopping at the first that fails; emits callsFinished() once. No calls: only the clock is
    // read, which tells whether the device answers at that address.
    void run(const QUrl &serviceAddress, const QString &username, const QString &password, const QList<Call> &calls);

signals:
    void finished(const onvif::DeviceDetails &details);
    void callsFinished(const onvif::CallsResult &result);

private:
    void start(const QUrl &serviceAddress, const QString &username, const QString &password, const QList<Call> &steps);
    void runStep();
    void call(const Call &call, bool authenticate);
    void readAnswer(const XmlNode &content, Error &error, QString &why);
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
    bool m_readingDetails = false;
    QList<Call> m_steps; // the clock first
    DeviceDetails m_details;
    CallsResult m_result;
    int m_step = 0;
    bool m_clockChanged = false; // a call set the device's clock: read it again before the next
    bool m_clockAgain = false;   // that read is in flight
    quint64 m_generation = 0;

    // The call in flight.
    Call m_call;
    bool m_authenticate = false;
    bool m_digestTried = false;
    std::optional<DigestChallenge> m_challenge; // kept for the device's later calls
    quint32 m_nonceCount = 0;
};

} // namespace onvif

Q_DECLARE_METATYPE(onvif::CallsResult)
