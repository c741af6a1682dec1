#pragma once
// What a lab device with an ONVIF face says: its WS-Discovery match and the answers of its device
// service (the clock, identity and network calls), with UsernameToken or HTTP Digest logins that
// count wrong passwords and lock like the device's other logins.

#include "LabHttpServer.h"
#include "VirtualDevice.h"

#include <OnvifDiscoveryMessages.h>

#include <QSet>
#include <QStringList>

namespace vornlab {

class Lab;

// A token's creation time may differ from the device's clock by this much.
constexpr int kOnvifTokenWindowSeconds = 300;

QString onvifEndpointReference(const VirtualDevice &device);
// The one account it has: the device's user name, "admin" when it has none.
QByteArray onvifUserName(const VirtualDevice &device);
QString onvifServiceAddress(const VirtualDevice &device); // http://<ipv4>:<httpPort>/onvif/device_service
onvif::DiscoveryMatch onvifMatch(const VirtualDevice &device);
// Whether the device answers a Probe for these types (local names; none: any).
bool onvifMatchesProbe(const VirtualDevice &device, const QStringList &types);

// The HTTP Digest nonces a lab has handed out (bounded; the oldest are forgotten).
class OnvifNonces
{
public:
    QString issue();
    bool known(const QString &nonce) const { return m_nonces.contains(nonce); }

private:
    QSet<QString> m_nonces;
    QStringList m_order;
};

// What an answered request left for the face to carry out.
struct OnvifAftermath
{
    bool moved = false;  // the address or HTTP port changed: serve the device there and say Hello
    bool reboot = false; // Bye, away for onvif.rebootMs, then back with Hello
};

// Answers one request to the device service of the device with this serial number.
HttpResponse answerOnvifRequest(Lab &lab, const QByteArray &serialNumber, const HttpRequest &request,
                                OnvifNonces &nonces, QString *operation = nullptr, OnvifAftermath *aftermath = nullptr);

// A SOAP answer with this status and envelope.
HttpResponse onvifSoapAnswer(int status, const QByteArray &body);

} // namespace vornlab
