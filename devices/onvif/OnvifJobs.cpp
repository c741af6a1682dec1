/*
 * Runs the asynchronous ONVIF device client to its end on the calling thread, and turns its errors
 * into sentences for the operator. runToEnd is the one place that waits: each public call builds a
 * fresh client, starts it, and spins a local event loop until the client's ending signal hands
 * over its result. onvifAnswersAt repeats a call with no login and no calls in short looks until
 * its deadline. onvifFailureMessage picks a sentence by error, and uses refusedField to name what
 * a refused operation was about.
 */
#include "OnvifJobs.h"

#include "OnvifDriver.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace VornTool {

namespace {

// Runs start(client) and waits for the signal that ends it; returns what it carried.
template <typename Result, typename Signal, typename Start>
Result runToEnd(Signal signal, int callTimeoutMs, Start start)
{
    // A new client per call, on this thread's stack: no state carries from one call to the next,
    // and the client is gone once the result is returned.
    onvif::DeviceClient client;
    client.setCallTimeout(callTimeoutMs);
    QEventLoop loop;
    Result result;
    // The flag catches a signal emitted inside start() itself, before the loop runs: a quit() sent
    // then does not stop a loop started afterwards, so exec() would wait for a signal that has
    // already come.
    bool finished = false;
    // The loop is the context object and lives on this thread, so the lambda runs directly; the
    // result is stored before quit(), so it is set when exec() returns.
    QObject::connect(&client, signal, &loop, [&](const Result &r) {
        result = r;
        finished = true;
        loop.quit();
    });
    start(client);
    if (!finished)
        loop.exec();
    return result;
}

// What the device was asked to change, for a refusal's sentence.
QString refusedField(const QString &operation)
{
    // Exact, case-sensitive match on the operation name; an unknown or empty name gets the general
    // refusal sentence at the end.
    if (operation == QLatin1String("SetNetworkInterfaces"))
        return OnvifDriver::tr("The device refused the new address settings (address, prefix or DHCP).");
    if (operation == QLatin1String("SetNetworkDefaultGateway"))
        return OnvifDriver::tr("The device refused the new default gateway.");
    if (operation == QLatin1String("SetNetworkProtocols"))
        return OnvifDriver::tr("The device refused the new HTTP port.");
    if (operation == QLatin1String("SetSystemDateAndTime"))
        return OnvifDriver::tr("The device refused the new date and time.");
    if (operation == QLatin1String("SetNTP"))
        return OnvifDriver::tr("The device refused the NTP server.");
    // A refusal of GetUsers reads the same as one of SetUser.
    if (operation == QLatin1String("SetUser") || operation == QLatin1String("GetUsers"))
        return OnvifDriver::tr("The device refused the new password. Check that the user exists and that the password meets the device's rules.");
    if (operation == QLatin1String("SystemReboot"))
        return OnvifDriver::tr("The device refused to restart.");
    if (operation == QLatin1String("SetSystemFactoryDefault"))
        return OnvifDriver::tr("The device refused to return to its factory settings.");
    return OnvifDriver::tr("The device refused the request.");
}

} // namespace

onvif::DeviceDetails readOnvifDetails(const QUrl &service, const DeviceLogin &login, int callTimeoutMs)
{
    return runToEnd<onvif::DeviceDetails>(&onvif::DeviceClient::finished, callTimeoutMs, [&](onvif::DeviceClient &c) {
        c.readDetails(service, login.username, login.password);
    });
}

onvif::CallsResult runOnvifCalls(const QUrl &service, const DeviceLogin &login, const QList<onvif::Call> &calls,
                                 int callTimeoutMs)
{
    return runToEnd<onvif::CallsResult>(&onvif::DeviceClient::callsFinished, callTimeoutMs, [&](onvif::DeviceClient &c) {
        c.run(service, login.username, login.password, calls);
    });
}

bool onvifAnswersAt(const QUrl &service, int withinMs)
{
    // With withinMs 9000 the longest look is 3000 ms, so at least three looks fit; with 1500 it is
    // max(1000, 500) = 1000 ms.
    const QDeadlineTimer deadline(withinMs);
    // No one look takes the whole time: a device that is still moving or starting may take a
    // connection and never answer on it, and answers the next one.
    const int longestLookMs = std::max(1000, withinMs / 3);
    for (;;) {
        const int left = int(deadline.remainingTime());
        // Each look gets what is left, clamped to 200..longestLookMs: 2500 ms left under a 3000 ms
        // cap gives 2500; 50 ms left, or none, still gives 200. So a withinMs of zero still makes
        // one look, and the last look can run up to 200 ms past the deadline.
        const onvif::CallsResult r = runOnvifCalls(service, DeviceLogin(), {}, std::clamp(left, 200, longestLookMs));
        // Any answer counts, a refusal of the clock without a password too.
        if (r.error != onvif::Error::Timeout && r.error != onvif::Error::Unreachable)
            return true;
        // The deadline is checked only after a look, so a look that has already started is never
        // cut short or skipped.
        if (deadline.hasExpired())
            return false;
        // Refused at once: it is not there yet (a moving device opens its new address a moment later).
        QThread::msleep(std::min<qint64>(200, deadline.remainingTime()));
    }
}

QString onvifFailureMessage(onvif::Error error, const QString &operation, const QString &deviceWords,
                            const DeviceLogin &login, const QUrl &service)
{
    QString sentence;
    switch (error) {
    // None gives an empty string even when the device sent words of its own.
    case onvif::Error::None:
        return QString();
    case onvif::Error::NotAuthorized:
        sentence = OnvifDriver::tr("The device refused the password of user \"%1\". Check the user name and password.").arg(login.username);
        break;
    case onvif::Error::Locked:
        sentence = OnvifDriver::tr("The device is locked after too many wrong passwords. Wait until it unlocks (often 30 minutes), then try again with the right password.");
        break;
    case onvif::Error::ClockSkew:
        sentence = OnvifDriver::tr("The device refused the login because its clock is far from this computer's and it does not tell its time. Set its clock on the device itself, then try again.");
        break;
    case onvif::Error::Timeout:
        sentence = OnvifDriver::tr("The device did not answer in time. Check that it is powered and connected, then try again.");
        break;
    case onvif::Error::Unreachable:
        sentence = OnvifDriver::tr("The device cannot be reached at %1. Check its cable and that this computer is in its subnet.").arg(service.host());
        break;
    case onvif::Error::Malformed:
        sentence = OnvifDriver::tr("The device's answer could not be read.");
        break;
    case onvif::Error::Refused:
        sentence = refusedField(operation);
        break;
    }
    // The device's own words follow the sentence for every error but a time-out: a refused SetNTP
    // with the words Invalid server reads "The device refused the NTP server. The device says:
    // "Invalid server".".
    if (!deviceWords.isEmpty() && error != onvif::Error::Timeout)
        sentence += QLatin1Char(' ') + OnvifDriver::tr("The device says: \"%1\".").arg(deviceWords);
    return sentence;
}

} // namespace VornTool
