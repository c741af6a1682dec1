/*
 * Runs a series of device-service SOAP calls over HTTP against one service address, one call at a
 * time, and reports the outcome by signal. Each series starts with an unauthenticated clock read,
 * and the offset it finds dates the UsernameTokens of the later calls. readDetails() then asks the
 * fixed detail calls and fills DeviceDetails, while run() sends the caller's calls and fills a
 * CallsResult. call() posts one request, onReply() sorts the HTTP outcome and retries once on a
 * Digest challenge, finishCall() reads the SOAP answer and decides whether to go on, and runStep()
 * moves to the next call. A generation counter and m_reply make answers from an abandoned series
 * or call be ignored.
 */
#include "OnvifDeviceClient.h"

#include "OnvifSoap.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QTimer>

namespace onvif {

namespace {

const QString kClock = QStringLiteral("GetSystemDateAndTime");

// What readDetails() asks, in order, after the clock.
const QList<Call> kDetailCalls = {
    {QStringLiteral("GetDeviceInformation"), QString()},
    {QStringLiteral("GetNetworkInterfaces"), QString()},
    {QStringLiteral("GetNetworkDefaultGateway"), QString()},
    {QStringLiteral("GetNetworkProtocols"), QString()},
};

Error errorForFault(const SoapFault &f)
{
    const QString sub = f.subcode.toLower();
    const QString reason = f.reason.toLower();
    // The order matters: clock checks come before lock checks, which come before authorization. A
    // fault with subcode NotAuthorized and reason "Message expired" is therefore ClockSkew. The
    // reason text is searched for substrings, in lower case.
    if (sub == QLatin1String("messageexpired") || reason.contains(QLatin1String("expired"))
        || reason.contains(QLatin1String("clock")))
        return Error::ClockSkew;
    if (sub.contains(QLatin1String("locked")) || reason.contains(QLatin1String("locked")))
        return Error::Locked;
    if (sub == QLatin1String("notauthorized") || sub == QLatin1String("failedauthentication")
        || sub == QLatin1String("invalidsecuritytoken") || sub == QLatin1String("operationprohibited")
        || sub == QLatin1String("accessdenied"))
        return Error::NotAuthorized;
    // Any fault not recognised above counts as Refused, which lets readDetails() go on with the
    // other calls.
    return Error::Refused;
}

// Errors after which the other calls would fail the same way.
bool stopsReading(Error e)
{
    // Refused and Malformed are missing here, so in readDetails() those two failures are recorded
    // and the next call still runs.
    return e == Error::NotAuthorized || e == Error::Locked || e == Error::ClockSkew || e == Error::Timeout
           || e == Error::Unreachable;
}

QByteArray clientNonce()
{
    // Gives 64 random bits in hex, up to 16 digits, with no leading zeros.
    return QByteArray::number(QRandomGenerator::system()->generate64(), 16);
}

} // namespace

DeviceClient::DeviceClient(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_deadline(new QTimer(this))
{
    // Straight to the device: a proxy would see the requests and could not reach a local camera.
    m_network->setProxy(QNetworkProxy::NoProxy);
    // Redirects are not followed, so a 3xx answer reaches finishCall() as its status with whatever
    // body it has.
    m_network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    m_deadline->setSingleShot(true);
    // m_reply is cleared before the abort, so the finished handler sees a different pointer and
    // returns. The call then ends only once, as a Timeout.
    connect(m_deadline, &QTimer::timeout, this, [this] {
        if (m_reply) {
            QNetworkReply *r = m_reply;
            m_reply = nullptr;
            r->abort();
            r->deleteLater();
        }
        finishCall(Error::Timeout, QString(), QByteArray());
    });
}

DeviceClient::~DeviceClient()
{
    // Aborts an unfinished request; the network manager is a child and goes with this object.
    if (m_reply)
        m_reply->abort();
}

void DeviceClient::readDetails(const QUrl &serviceAddress, const QString &username, const QString &password)
{
    m_readingDetails = true;
    start(serviceAddress, username, password, kDetailCalls);
}

void DeviceClient::run(const QUrl &serviceAddress, const QString &username, const QString &password,
                       const QList<Call> &calls)
{
    m_readingDetails = false;
    start(serviceAddress, username, password, calls);
}

void DeviceClient::start(const QUrl &serviceAddress, const QString &username, const QString &password,
                         const QList<Call> &calls)
{
    // Handlers of replies from an earlier series compare against this counter and return without
    // acting.
    ++m_generation;
    if (m_reply) {
        QNetworkReply *r = m_reply;
        m_reply = nullptr;
        r->abort();
        r->deleteLater();
    }
    m_url = serviceAddress;
    m_username = username;
    m_password = password;
    m_details = DeviceDetails();
    m_result = CallsResult();
    m_clockChanged = m_clockAgain = false;
    // Step 0 is always the clock read, so m_step > 0 marks the caller's calls. The Digest
    // challenge and nonce count are kept across the calls of one series and reset only here.
    m_steps = QList<Call>{{kClock, QString()}} + calls;
    m_challenge.reset();
    m_nonceCount = 0;
    m_step = 0;
    runStep();
}

void DeviceClient::runStep()
{
    // When SetSystemDateAndTime was the last call, the series ends here, before any clock re-read.
    if (m_step >= m_steps.size()) {
        finish(Error::None, QString());
        return;
    }
    if (m_clockChanged) {
        // The device's clock was just set: the next tokens are dated by its new time.
        m_clockChanged = false;
        m_clockAgain = true;
        // m_step is not advanced for this extra read. finishCall() sees m_clockAgain and returns
        // to the call that follows the clock change.
        call({kClock, QString()}, false);
        return;
    }
    // The clock is read without a password: the token's date depends on it.
    call(m_steps.at(m_step), m_step > 0);
}

void DeviceClient::call(const Call &what, bool authenticate)
{
    m_call = what;
    m_authenticate = authenticate;
    m_digestTried = false;
    // Each call gets the full timeout. A Digest retry later shortens it again to what was left.
    m_deadline->start(m_callTimeoutMs);

    QNetworkRequest request(m_url);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/soap+xml; charset=utf-8; action=\"%1/%2\"")
                          .arg(QLatin1String(kDeviceNamespace), what.operation));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QString security;
    // Without a user name, no proof of any kind is sent.
    if (authenticate && !m_username.isEmpty()) {
        security = usernameTokenHeader(makeUsernameToken(m_username, m_password, m_details.clockOffsetMs));
        // After a challenge has been seen, every later authenticated call in the series sends
        // Digest at once, with a fresh client nonce and the next count (1, 2, 3 …).
        if (m_challenge) {
            QByteArray path = m_url.path(QUrl::FullyEncoded).toUtf8();
            // An empty path is sent as "/", so the Digest uri is never empty.
            if (path.isEmpty())
                path = "/";
            request.setRawHeader("Authorization", digestAuthorization(*m_challenge, m_username, m_password, "POST",
                                                                      path, clientNonce(), ++m_nonceCount));
            m_digestTried = true;
        }
    }
    QNetworkReply *reply = m_network->post(request, buildRequest(what.operation, security, what.parametersXml));
    m_reply = reply;
    const quint64 generation = m_generation;
    // Stops the download as soon as it passes the body limit. The reply then ends with
    // OperationCanceledError, which onReply() reports as Malformed.
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64) {
        if (received > kMaxHttpBodyBytes)
            reply->abort();
    });
    // deleteLater runs even for a stale reply. Only the reply of the current call in the current
    // series is handled.
    connect(reply, &QNetworkReply::finished, this, [this, reply, generation] {
        reply->deleteLater();
        if (generation != m_generation || reply != m_reply)
            return;
        m_reply = nullptr;
        onReply(reply);
    });
}

void DeviceClient::onReply(QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A body over the limit is not read, and parsing the resulting empty body then fails as
    // Malformed.
    const QByteArray body = reply->bytesAvailable() > kMaxHttpBodyBytes ? QByteArray() : reply->readAll();
    // Status 0 means no HTTP answer arrived. A cancel can only be the size abort here, because the
    // timeout path clears m_reply first.
    if (status == 0) {
        if (reply->error() == QNetworkReply::OperationCanceledError)
            finishCall(Error::Malformed, QStringLiteral("answer larger than %1 bytes").arg(kMaxHttpBodyBytes), {});
        else if (reply->error() == QNetworkReply::TimeoutError)
            finishCall(Error::Timeout, reply->errorString(), {});
        else
            finishCall(Error::Unreachable, reply->errorString(), {});
        return;
    }
    if (status == 401) {
        // Several challenges may share the header; ours is the Digest one. A device that asks for
        // Basic only would get the password in clear: it gets nothing.
        const QByteArray header = reply->rawHeader("WWW-Authenticate");
        // The header may list several schemes, and the Digest one is found without regard to case,
        // wherever it sits.
        const int at = header.toLower().indexOf("digest ");
        std::optional<DigestChallenge> challenge = at < 0 ? std::nullopt : parseDigestChallenge(header.mid(at));
        // The first Digest challenge gets one retry. After the retry, another 401 is retried again
        // only when the device marks the nonce stale.
        if (challenge && (!m_digestTried || challenge->stale) && !m_username.isEmpty()) {
            m_challenge = challenge;
            // The count restarts with the new nonce, so the retry sends nc 00000001.
            m_nonceCount = 0;
            const int remaining = int(m_deadline->remainingTime());
            call(m_call, true);
            // call() restarted the timer at the full timeout, so the time that was left is put
            // back, with at least 1 ms. With a 5000 ms timeout and a 401 after 1200 ms, the retry
            // gets 3800 ms.
            m_deadline->start(std::max(remaining, 1)); // one deadline for the whole call
            return;
        }
        QString why;
        if (const std::optional<SoapMessage> msg = parseSoap(body); msg && msg->fault)
            why = msg->fault->reason;
        else if (at < 0)
            why = QStringLiteral("the device asks for a password in clear text; none was sent");
        finishCall(Error::NotAuthorized, why, {});
        return;
    }
    // 403 maps to Locked. Any other status, 500 with a SOAP fault included, is passed on with its
    // body so finishCall() can read a fault; "HTTP <status>" is the detail only when nothing
    // better is found.
    finishCall(status == 403 ? Error::Locked : Error::None, QStringLiteral("HTTP %1").arg(status), body);
    Q_UNUSED(reply)
}

void DeviceClient::finishCall(Error error, const QString &detail, const QByteArray &body)
{
    m_deadline->stop();
    QString why = detail;
    // Other errors come without a usable body and keep their own detail.
    if (error == Error::None || error == Error::Locked) {
        QString parseError;
        const std::optional<SoapMessage> msg = parseSoap(body, &parseError);
        if (msg && msg->fault) {
            // Locked stays Locked even when the fault names another reason; only the fault's
            // wording is taken.
            error = error == Error::Locked ? Error::Locked : errorForFault(*msg->fault);
            why = msg->fault->reason;
        } else if (error == Error::None && !msg) {
            error = Error::Malformed;
            why = parseError;
        } else if (error == Error::None) {
            readAnswer(msg->content, error, why);
        }
    }

    if (m_clockAgain) {
        // Read again between calls: when it fails, the old offset is the best there is.
        m_clockAgain = false;
        runStep();
        return;
    }
    if (error != Error::None) {
        const bool clockStep = m_step == 0;
        // A device that wants a password even for its clock is read with ours.
        if (!(clockStep && (error == Error::NotAuthorized || error == Error::Refused || error == Error::Malformed))) {
            // A change stops at its first failure: the later calls may depend on it.
            if (stopsReading(error) || !m_readingDetails) {
                m_result.failedOperation = m_call.operation;
                finish(error, why);
                return;
            }
        }
        // Also reached in run() mode for a skipped clock failure, where the failure is recorded
        // only in m_details.
        m_details.failedCalls.append({m_call.operation, error, why});
    } else if (m_step > 0) {
        ++m_result.completedCalls;
        // Marks the next runStep() to read the clock again, because the device's time has just
        // been set.
        m_clockChanged = m_call.operation == QLatin1String("SetSystemDateAndTime");
    }
    ++m_step;
    runStep();
}

void DeviceClient::readAnswer(const XmlNode &content, Error &error, QString &why)
{
    const QString &operation = m_call.operation;
    bool readable = true;
    if (operation == kClock) {
        if (const std::optional<QDateTime> t = readSystemDateAndTime(content)) {
            // The offset is device time minus ours. If the device says 12:00:05 when our clock
            // reads 12:00:00, the offset is +5000.
            m_details.clockOffsetMs = QDateTime::currentDateTimeUtc().msecsTo(*t);
            m_details.clockKnown = true;
        } else {
            readable = false;
        }
    } else if (!m_readingDetails) {
        // Any other answer is the caller's to read, but it must be the answer to this call.
        readable = content.name == operation + QLatin1String("Response");
        if (readable && operation == QLatin1String("SetNetworkInterfaces")) {
            const std::optional<bool> rebootNeeded = readRebootNeeded(content);
            // For SetNetworkInterfaces, an unreadable RebootNeeded value also makes the answer
            // unreadable.
            readable = bool(rebootNeeded);
            m_result.rebootNeeded = rebootNeeded.value_or(false);
        }
        if (readable)
            m_result.answers << content;
    } else if (operation == QLatin1String("GetDeviceInformation")) {
        const auto v = readDeviceInformation(content);
        readable = bool(v);
        if (v)
            m_details.information = *v;
    } else if (operation == QLatin1String("GetNetworkInterfaces")) {
        const auto v = readNetworkInterfaces(content);
        readable = bool(v);
        if (v)
            m_details.interfaces = *v;
    } else if (operation == QLatin1String("GetNetworkDefaultGateway")) {
        const auto v = readDefaultGateway(content);
        readable = bool(v);
        if (v)
            m_details.ipv4Gateway = *v;
    } else if (operation == QLatin1String("GetNetworkProtocols")) {
        const auto v = readNetworkProtocols(content);
        readable = bool(v);
        if (v) {
            m_details.protocols = *v;
            // The loop does not stop at the first match. httpPort ends as the first port of the
            // last enabled HTTP entry, matched without regard to case.
            for (const NetworkProtocol &p : *v)
                if (p.name.compare(QLatin1String("HTTP"), Qt::CaseInsensitive) == 0 && p.enabled && !p.ports.isEmpty())
                    m_details.httpPort = p.ports.first();
        }
    }
    if (!readable) {
        error = Error::Malformed;
        why = QStringLiteral("no readable %1 answer").arg(operation);
    }
}

void DeviceClient::finish(Error error, const QString &detail)
{
    m_deadline->stop();
    // In run() mode the clock result is copied into the CallsResult, and no failure count applies.
    if (!m_readingDetails) {
        m_result.error = error;
        m_result.errorDetail = detail;
        m_result.clockOffsetMs = m_details.clockOffsetMs;
        m_result.clockKnown = m_details.clockKnown;
        emit callsFinished(m_result);
        return;
    }
    // Nothing but the clock read: the device as a whole failed, for the first call's reason.
    const int authenticatedCalls = int(kDetailCalls.size());
    int failedAuthenticated = 0;
    for (const DeviceDetails::CallFailure &f : std::as_const(m_details.failedCalls))
        if (f.operation != kClock)
            ++failedAuthenticated;
    QString why = detail;
    // Each detail call fails at most once, so the count reaches the list's size only when all of
    // them failed. The device as a whole then takes the first such failure as its error.
    if (error == Error::None && failedAuthenticated == authenticatedCalls) {
        for (const DeviceDetails::CallFailure &f : std::as_const(m_details.failedCalls))
            if (f.operation != kClock) {
                error = f.error;
                why = f.detail;
                break;
            }
    }
    m_details.error = error;
    m_details.errorDetail = why;
    emit finished(m_details);
}

} // namespace onvif
