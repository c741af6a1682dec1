/*
 * Answers ONVIF SOAP calls for a lab device, as handler of the lab's HTTP server.
 * answerOnvifRequest looks the device up and stays silent when it is missing, offline, without an
 * ONVIF face or set to fail silently. It then parses the envelope and takes a read call's body
 * from answerBody, or hands a configuration call to applyOnvifConfiguration. Every call except
 * GetSystemDateAndTime needs proof of the device's password, as an HTTP digest against a nonce
 * from OnvifNonces or as a WS-Security UsernameToken. The proof is checked by
 * DeviceCommands::checkPasswordProof inside lab.changeDevice, so wrong attempts count towards the
 * device's lock. The remaining helpers build the address, endpoint reference and discovery match
 * used for WS-Discovery.
 */
#include "OnvifDeviceService.h"

#include "DeviceCommands.h"
#include "Lab.h"
#include "OnvifDeviceSettings.h"

#include <OnvifAuth.h>
#include <OnvifConfigMessages.h>
#include <OnvifSoap.h>

#include <VornSDK.h>

#include <QDateTime>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QUuid>

namespace vornlab {

namespace {

// The number of issued nonces remembered; issue() forgets the oldest beyond this.
constexpr int kMaxNonces = 1024;
HttpResponse soap(int status, const QByteArray &body)
{
    return onvifSoapAnswer(status, body);
}

HttpResponse fault(int status, const QString &code, const QString &subcode, const QString &reason)
{
    return soap(status, onvif::buildFault(code, subcode, reason));
}

QString macWithColons(const QByteArray &mac)
{
    return QString::fromLatin1(mac).replace(QLatin1Char('-'), QLatin1Char(':'));
}

int prefixLength(const QByteArray &mask)
{
    const QHostAddress address(QString::fromLatin1(mask));
    if (address.protocol() != QAbstractSocket::IPv4Protocol)
        return 24;
    quint32 bits = address.toIPv4Address();
    int n = 0;
    while (bits & 0x80000000u) {
        ++n;
        bits <<= 1;
    }
    return n;
}

// The one media profile: its attributes and content, after the element name.
QString profileXml()
{
    return QStringLiteral(
        "token=\"profile_1\" fixed=\"true\"><tt:Name>main</tt:Name>"
        "<tt:VideoSourceConfiguration token=\"vsc_1\"><tt:Name>source</tt:Name><tt:UseCount>1</tt:UseCount>"
        "<tt:SourceToken>vs_1</tt:SourceToken><tt:Bounds x=\"0\" y=\"0\" width=\"1920\" height=\"1080\"/></tt:VideoSourceConfiguration>"
        "<tt:VideoEncoderConfiguration token=\"vec_1\"><tt:Name>main</tt:Name><tt:UseCount>1</tt:UseCount>"
        "<tt:Encoding>H264</tt:Encoding><tt:Resolution><tt:Width>1920</tt:Width><tt:Height>1080</tt:Height></tt:Resolution>"
        "<tt:Quality>4</tt:Quality><tt:RateControl><tt:FrameRateLimit>25</tt:FrameRateLimit><tt:EncodingInterval>1</tt:EncodingInterval>"
        "<tt:BitrateLimit>4096</tt:BitrateLimit></tt:RateControl><tt:H264><tt:GovLength>50</tt:GovLength><tt:H264Profile>Main</tt:H264Profile></tt:H264>"
        "<tt:SessionTimeout>PT60S</tt:SessionTimeout></tt:VideoEncoderConfiguration>");
}

// Returns the response element of a read operation, or an empty string for one it does not serve;
// answerOnvifRequest turns that empty result into ActionNotSupported unless the call is a
// configuration call.
QString answerBody(const VirtualDevice &d, const QString &operation)
{
    if (operation == QLatin1String("GetSystemDateAndTime")) {
        // Shifted by the device's clock skew, so a client sees the same skewed clock that the
        // UsernameToken check below uses.
        const QDateTime now = QDateTime::currentDateTimeUtc().addSecs(d.onvif.clockSkewSeconds);
        const QString time = QStringLiteral("<tt:Time><tt:Hour>%1</tt:Hour><tt:Minute>%2</tt:Minute><tt:Second>%3</tt:Second></tt:Time>"
                                            "<tt:Date><tt:Year>%4</tt:Year><tt:Month>%5</tt:Month><tt:Day>%6</tt:Day></tt:Date>")
                                 .arg(now.time().hour()).arg(now.time().minute()).arg(now.time().second())
                                 .arg(now.date().year()).arg(now.date().month()).arg(now.date().day());
        // %1 fills both the UTC and the local time, matching the UTC0 zone; %2 says whether the
        // clock comes from NTP.
        return QStringLiteral("<tds:GetSystemDateAndTimeResponse><tds:SystemDateAndTime>"
                              "<tt:DateTimeType>%2</tt:DateTimeType><tt:DaylightSavings>false</tt:DaylightSavings>"
                              "<tt:TimeZone><tt:TZ>UTC0</tt:TZ></tt:TimeZone>"
                              "<tt:UTCDateTime>%1</tt:UTCDateTime><tt:LocalDateTime>%1</tt:LocalDateTime>"
                              "</tds:SystemDateAndTime></tds:GetSystemDateAndTimeResponse>")
            .arg(time, d.onvif.clockFromNtp ? QStringLiteral("NTP") : QStringLiteral("Manual"));
    }
    // The hardware id is the device class in hex, e.g. 26 gives "1a".
    if (operation == QLatin1String("GetDeviceInformation"))
        return QStringLiteral("<tds:GetDeviceInformationResponse><tds:Manufacturer>VORN</tds:Manufacturer>"
                              "<tds:Model>%1</tds:Model><tds:FirmwareVersion>%2</tds:FirmwareVersion>"
                              "<tds:SerialNumber>%3</tds:SerialNumber><tds:HardwareId>%4</tds:HardwareId>"
                              "</tds:GetDeviceInformationResponse>")
            .arg(onvif::xmlEscaped(QString::fromLatin1(d.deviceDescription)),
                 onvif::xmlEscaped(QString::fromLatin1(d.softwareVersion)),
                 onvif::xmlEscaped(QString::fromLatin1(d.serialNumber)),
                 QString::number(d.deviceClass, 16));
    if (operation == QLatin1String("GetNetworkInterfaces")) {
        // The same address block goes inside FromDHCP or Manual, depending on dhcpEnabled.
        const QString address = QStringLiteral("<tt:Address>%1</tt:Address><tt:PrefixLength>%2</tt:PrefixLength>")
                                    .arg(QString::fromLatin1(d.ipv4Address), QString::number(prefixLength(d.ipv4SubnetMask)));
        return QStringLiteral("<tds:GetNetworkInterfacesResponse><tds:NetworkInterfaces token=\"eth0\">"
                              "<tt:Enabled>true</tt:Enabled><tt:Info><tt:Name>eth0</tt:Name>"
                              "<tt:HwAddress>%1</tt:HwAddress><tt:MTU>1500</tt:MTU></tt:Info>"
                              "<tt:IPv4><tt:Enabled>true</tt:Enabled><tt:Config>%2<tt:DHCP>%3</tt:DHCP></tt:Config></tt:IPv4>"
                              "</tds:NetworkInterfaces></tds:GetNetworkInterfacesResponse>")
            .arg(macWithColons(d.mac),
                 d.dhcpEnabled ? QStringLiteral("<tt:FromDHCP>%1</tt:FromDHCP>").arg(address)
                               : QStringLiteral("<tt:Manual>%1</tt:Manual>").arg(address),
                 d.dhcpEnabled ? QStringLiteral("true") : QStringLiteral("false"));
    }
    // The host name is "cam-" plus the last six characters of the MAC without dashes:
    // 00-11-22-AA-BB-CC gives "cam-AABBCC".
    if (operation == QLatin1String("GetHostname"))
        return QStringLiteral("<tds:GetHostnameResponse><tds:HostnameInformation><tt:FromDHCP>false</tt:FromDHCP>"
                              "<tt:Name>%1</tt:Name></tds:HostnameInformation></tds:GetHostnameResponse>")
            .arg(QStringLiteral("cam-") + QString::fromLatin1(d.mac).remove(QLatin1Char('-')).right(6));
    if (operation == QLatin1String("GetCapabilities")) {
        // Escaped because it goes into XML text; the media service is given the same address as
        // the device service.
        const QString service = onvif::xmlEscaped(onvifServiceAddress(d));
        return QStringLiteral("<tds:GetCapabilitiesResponse><tds:Capabilities>"
                              "<tt:Device><tt:XAddr>%1</tt:XAddr><tt:Network><tt:IPFilter>false</tt:IPFilter>"
                              "<tt:ZeroConfiguration>false</tt:ZeroConfiguration><tt:IPVersion6>false</tt:IPVersion6>"
                              "<tt:DynDNS>false</tt:DynDNS></tt:Network></tt:Device>"
                              "<tt:Media><tt:XAddr>%1</tt:XAddr><tt:StreamingCapabilities><tt:RTPMulticast>false</tt:RTPMulticast>"
                              "<tt:RTP_TCP>true</tt:RTP_TCP><tt:RTP_RTSP_TCP>true</tt:RTP_RTSP_TCP></tt:StreamingCapabilities></tt:Media>"
                              "</tds:Capabilities></tds:GetCapabilitiesResponse>")
            .arg(service);
    }
    // Enough of the media service for a client that opens a session with the first profile.
    if (operation == QLatin1String("GetProfiles"))
        return QStringLiteral("<trt:GetProfilesResponse><trt:Profiles %1</trt:Profiles></trt:GetProfilesResponse>").arg(profileXml());
    if (operation == QLatin1String("GetProfile"))
        return QStringLiteral("<trt:GetProfileResponse><trt:Profile %1</trt:Profile></trt:GetProfileResponse>").arg(profileXml());
    // The stream is offered at the device's own IPv4 address on port 554, whatever the device's
    // HTTP port is.
    if (operation == QLatin1String("GetStreamUri"))
        return QStringLiteral("<trt:GetStreamUriResponse><trt:MediaUri><tt:Uri>rtsp://%1:554/main</tt:Uri>"
                              "<tt:InvalidAfterConnect>false</tt:InvalidAfterConnect><tt:InvalidAfterReboot>false</tt:InvalidAfterReboot>"
                              "<tt:Timeout>PT0S</tt:Timeout></trt:MediaUri></trt:GetStreamUriResponse>")
            .arg(QString::fromLatin1(d.ipv4Address));
    // The manual DNS server reported is the device's gateway.
    if (operation == QLatin1String("GetDNS"))
        return QStringLiteral("<tds:GetDNSResponse><tds:DNSInformation><tt:FromDHCP>%1</tt:FromDHCP>"
                              "<tt:DNSManual><tt:Type>IPv4</tt:Type><tt:IPv4Address>%2</tt:IPv4Address></tt:DNSManual>"
                              "</tds:DNSInformation></tds:GetDNSResponse>")
            .arg(d.dhcpEnabled ? QStringLiteral("true") : QStringLiteral("false"), QString::fromLatin1(d.ipv4Gateway));
    if (operation == QLatin1String("GetNTP"))
        return onvif::ntpAnswer(QString::fromUtf8(d.onvif.ntpServer));
    // The device's one account is listed with an empty password field and the Administrator level.
    if (operation == QLatin1String("GetUsers"))
        return onvif::usersAnswer({{QString::fromLatin1(onvifUserName(d)), QString(), QStringLiteral("Administrator")}});
    if (operation == QLatin1String("GetNetworkDefaultGateway"))
        return QStringLiteral("<tds:GetNetworkDefaultGatewayResponse><tds:NetworkGateway>"
                              "<tt:IPv4Address>%1</tt:IPv4Address></tds:NetworkGateway></tds:GetNetworkDefaultGatewayResponse>")
            .arg(QString::fromLatin1(d.ipv4Gateway));
    if (operation == QLatin1String("GetNetworkProtocols"))
        return QStringLiteral("<tds:GetNetworkProtocolsResponse>"
                              "<tds:NetworkProtocols><tt:Name>HTTP</tt:Name><tt:Enabled>true</tt:Enabled><tt:Port>%1</tt:Port></tds:NetworkProtocols>"
                              "<tds:NetworkProtocols><tt:Name>RTSP</tt:Name><tt:Enabled>true</tt:Enabled><tt:Port>554</tt:Port></tds:NetworkProtocols>"
                              "</tds:GetNetworkProtocolsResponse>")
            .arg(d.httpPort);
    // Empty marks an operation not served here.
    return QString();
}

// Only a digest password is taken. The digest is recomputed from the base64-decoded Nonce, the
// Created text and the candidate password, then compared with the Password text as sent.
bool tokenProves(const onvif::XmlNode &token, const QByteArray &password)
{
    const onvif::XmlNode *pw = token.child(u"Password");
    if (!pw || !pw->attributes.value(QStringLiteral("Type")).endsWith(QLatin1String("#PasswordDigest")))
        return false; // a password in clear text is never taken
    const QByteArray nonce = QByteArray::fromBase64(token.textAt({u"Nonce"}).toLatin1());
    return onvif::usernameTokenDigest(nonce, token.textAt({u"Created"}), QString::fromUtf8(password))
           == pw->text.toLatin1();
}

// Missing: no usable proof. OtherUser: a proof for a name other than the device's account. Wrong:
// a proof for the device's account, not yet checked. Expired: a token whose creation time lies
// outside the window.
enum class Login { Missing, OtherUser, Wrong, Expired };

} // namespace

QByteArray onvifUserName(const VirtualDevice &d)
{
    // Without a user name the account is "admin".
    return d.userName.isEmpty() ? QByteArray("admin") : d.userName;
}

QString onvifEndpointReference(const VirtualDevice &d)
{
    // A version-5 UUID of the serial under a fixed namespace, so a device keeps its endpoint
    // reference across runs.
    static const QUuid space(QStringLiteral("{6f1c6b52-4f1e-4d59-9a3c-2b6d0f0e7a10}"));
    return QStringLiteral("urn:uuid:") + QUuid::createUuidV5(space, d.serialNumber).toString(QUuid::WithoutBraces);
}

QString onvifServiceAddress(const VirtualDevice &d)
{
    return QStringLiteral("http://%1:%2/onvif/device_service").arg(QString::fromLatin1(d.ipv4Address), QString::number(d.httpPort));
}

onvif::DiscoveryMatch onvifMatch(const VirtualDevice &d)
{
    // The name scope falls back to the device description when no ONVIF name is set.
    onvif::DiscoveryMatch m;
    m.endpointReference = onvifEndpointReference(d);
    m.types = QStringList{QStringLiteral("NetworkVideoTransmitter"), QStringLiteral("Device")};
    m.scopes << onvif::makeScope(QStringLiteral("type"), QStringLiteral("video_encoder"))
             << onvif::makeScope(QStringLiteral("Profile"), QStringLiteral("Streaming"))
             << onvif::makeScope(QStringLiteral("name"),
                                 QString::fromUtf8(d.onvif.name.isEmpty() ? d.deviceDescription : d.onvif.name))
             << onvif::makeScope(QStringLiteral("hardware"), QString::fromLatin1(d.deviceDescription));
    if (!d.onvif.location.isEmpty())
        m.scopes << onvif::makeScope(QStringLiteral("location"), QString::fromUtf8(d.onvif.location));
    m.xaddrs << onvifServiceAddress(d);
    m.metadataVersion = d.onvif.metadataVersion;
    return m;
}

// An empty type list matches; any type other than these two makes the probe miss.
bool onvifMatchesProbe(const VirtualDevice &d, const QStringList &types)
{
    Q_UNUSED(d)
    for (const QString &t : types)
        if (t != QLatin1String("NetworkVideoTransmitter") && t != QLatin1String("Device"))
            return false;
    return true;
}

// Two random 64-bit values in hex, joined without padding, so the length varies. Past 1024 nonces
// the oldest are dropped, and a challenge answered after that is no longer known.
QString OnvifNonces::issue()
{
    const QString nonce = QString::number(QRandomGenerator::system()->generate64(), 16)
                          + QString::number(QRandomGenerator::system()->generate64(), 16);
    m_nonces.insert(nonce);
    m_order << nonce;
    while (m_order.size() > kMaxNonces)
        m_nonces.remove(m_order.takeFirst());
    return nonce;
}

// Every ONVIF answer, fault or not, goes out with the SOAP content type.
HttpResponse onvifSoapAnswer(int status, const QByteArray &body)
{
    HttpResponse r;
    r.status = status;
    r.contentType = "application/soap+xml; charset=utf-8";
    r.body = body;
    return r;
}

HttpResponse answerOnvifRequest(Lab &lab, const QByteArray &serial, const HttpRequest &request, OnvifNonces &nonces,
                                QString *operationOut, OnvifAftermath *aftermath)
{
    // A copy of the device: changes made below through changeDevice are not seen in d.
    const std::optional<VirtualDevice> found = lab.device(serial);
    HttpResponse silent;
    silent.silent = true;
    // The silent answer keeps the connection open and gets no delay, since it returns before
    // delayMs is set.
    if (!found || !found->online || !found->onvif.enabled || found->failure.silent)
        return silent;
    const VirtualDevice &d = *found;

    // A lambda, so the failure delay set after it is applied to every answer, faults included.
    HttpResponse r = [&]() -> HttpResponse {
        if (request.method != "POST")
            return fault(400, QStringLiteral("Sender"), QString(), QStringLiteral("POST a SOAP envelope"));
        QString why;
        const std::optional<onvif::SoapMessage> msg = onvif::parseSoap(request.body, &why);
        if (!msg)
            return fault(400, QStringLiteral("Sender"), QStringLiteral("ter:WellFormed"), why);
        const QString operation = msg->content.name;
        if (operationOut)
            *operationOut = operation;
        const QString body = answerBody(d, operation);
        const bool configures = isOnvifConfigurationCall(operation);
        // refusedCalls is a comma-separated list; a listed operation is refused even when it is
        // served. Configuration calls have no read body but still get through.
        if ((body.isEmpty() && !configures) || d.onvif.refusedCalls.split(',').contains(operation.toLatin1()))
            return fault(500, QStringLiteral("Receiver"), QStringLiteral("ter:ActionNotSupported"),
                         QStringLiteral("%1 is not supported").arg(operation));
        // Answered without any proof, before a nonce is issued or a failed attempt can be counted.
        if (operation == QLatin1String("GetSystemDateAndTime"))
            return soap(200, onvif::buildResponse(body));

        const QByteArray user = onvifUserName(d);
        // In digest mode a nonce is issued for every authenticated call, even one that then
        // succeeds; it goes into the challenge only when the call is refused.
        const QString challengeNonce = d.onvif.httpDigest ? nonces.issue() : QString();
        auto unauthorized = [&](const QString &reason) {
            // Digest mode answers 401 with a WWW-Authenticate challenge; token mode answers 400
            // without one.
            HttpResponse out = fault(d.onvif.httpDigest ? 401 : 400, QStringLiteral("Sender"),
                                     QStringLiteral("ter:NotAuthorized"), reason);
            if (d.onvif.httpDigest) {
                onvif::DigestChallenge c;
                c.realm = QStringLiteral("vorn-lab");
                c.nonce = challengeNonce;
                c.qopAuth = true;
                out.headers.append({"WWW-Authenticate", onvif::digestChallengeHeader(c)});
            }
            return out;
        };

        // What the request offers as proof.
        Login login = Login::Missing;
        std::function<bool(const QByteArray &)> proves;
        if (d.onvif.httpDigest) {
            // The header names in HttpRequest are lower case, hence "authorization".
            const QMap<QByteArray, QByteArray> f = onvif::parseDigestFields(request.headers.value("authorization"));
            // Another account's name is refused without counting towards the administrator's lock.
            if (!f.isEmpty() && f.value("username") != user)
                login = Login::OtherUser;
            else if (!f.isEmpty() && nonces.known(QString::fromUtf8(f.value("nonce")))) {
                login = Login::Wrong;
                proves = [f](const QByteArray &password) {
                    return onvif::expectedDigestResponse(f, QString::fromUtf8(password), "POST") == f.value("response");
                };
            }
        } else if (const onvif::XmlNode *token = msg->header.find({u"Security", u"UsernameToken"})) {
            // A token for another name is OtherUser; the time check then overrides either state
            // with Expired, against the device's skewed clock.
            login = token->textAt({u"Username"}) == QString::fromUtf8(user) ? Login::Wrong : Login::OtherUser;
            const QDateTime created = QDateTime::fromString(token->textAt({u"Created"}), Qt::ISODate);
            const QDateTime deviceNow = QDateTime::currentDateTimeUtc().addSecs(d.onvif.clockSkewSeconds);
            if (!created.isValid() || qAbs(created.secsTo(deviceNow)) > kOnvifTokenWindowSeconds)
                login = Login::Expired;
            const onvif::XmlNode tokenCopy = *token;
            // The lambda holds its own copy of the token.
            proves = [tokenCopy](const QByteArray &password) { return tokenProves(tokenCopy, password); };
        }
        // These two return before checkPasswordProof, so they never touch the attempt count.
        if (login == Login::Missing || login == Login::OtherUser)
            return unauthorized(QStringLiteral("Sender not authorized"));
        if (login == Login::Expired)
            return fault(400, QStringLiteral("Sender"), QStringLiteral("wsse:MessageExpired"),
                         QStringLiteral("The token's creation time is too far from the device clock"));

        uint32_t result = VORN_ERR_NONE;
        QByteArray out;
        const qint64 now = lab.deviceClockMs();
        // The proof is checked inside changeDevice, so the device record's attempt count and lock
        // are updated with the lab's device clock.
        lab.changeDevice(serial, [&](VirtualDevice &dev) {
            result = DeviceCommands::checkPasswordProof(dev, proves, now, out);
        });
        // out[1], when present, gives the lock's minutes; otherwise kLockMinutes is reported.
        if (result == VORN_ERR_DEVICE_LOCKED)
            return fault(403, QStringLiteral("Sender"), QStringLiteral("ter:NotAuthorized"),
                         QStringLiteral("Account locked for %1 minutes after too many wrong passwords")
                             .arg(out.size() > 1 ? int(quint8(out[1])) : kLockMinutes));
        if (result == VORN_ERR_DEVICE_REJECTED)
            return unauthorized(QStringLiteral("The device is not activated"));
        // out[0] gives the attempts left, and 0 is shown when out is empty.
        if (result != VORN_ERR_NONE)
            return unauthorized(QStringLiteral("Sender not authorized (%1 attempts left)")
                                    .arg(out.isEmpty() ? 0 : int(quint8(out[0]))));
        if (configures) {
            OnvifAftermath ignored;
            // When the caller passes no aftermath, a local one takes the result and is dropped.
            return applyOnvifConfiguration(lab, serial, msg->content, aftermath ? *aftermath : ignored);
        }
        return soap(200, onvif::buildResponse(body));
    }();
    // Copied from the device's failure settings, so a slow device delays faults as well as
    // answers.
    r.delayMs = d.failure.delayMs;
    return r;
}

} // namespace vornlab
