/*
 * Carries out the configuration calls of a lab device's ONVIF device service against the lab's
 * record of the device, and builds the SOAP answer or fault for each. applyOnvifConfiguration
 * takes a copy of the device, refuses calls listed as rejected, then dispatches on the request's
 * element name. Each branch reads its message, checks it, writes the device through
 * Lab::changeDevice and returns a success envelope. A move or a reboot is only flagged in
 * OnvifAftermath, so the caller can carry it out after the answer is sent. A network change made
 * while the device needs a reboot is parked in the pending fields until finishOnvifReboot applies
 * it.
 */
#include "OnvifDeviceSettings.h"

#include "Lab.h"

#include <OnvifConfigMessages.h>
#include <OnvifSoap.h>

#include <QDateTime>
#include <QHostAddress>

namespace vornlab {

namespace {

// The names isOnvifConfigurationCall accepts; applyOnvifConfiguration dispatches on the same
// names, and a name it does not match earlier is handled as SystemReboot.
const QStringList kCalls = {
    QStringLiteral("SetNetworkInterfaces"), QStringLiteral("SetNetworkDefaultGateway"),
    QStringLiteral("SetNetworkProtocols"),  QStringLiteral("SetSystemDateAndTime"),
    QStringLiteral("SetNTP"),               QStringLiteral("SetUser"),
    QStringLiteral("SystemReboot"),         QStringLiteral("SetSystemFactoryDefault"),
};

// Wraps the content in a tds:<operation>Response element inside a 200 SOAP envelope; SetNTP with
// no content gives an empty tds:SetNTPResponse.
HttpResponse done(const QString &operation, const QString &content = QString())
{
    return onvifSoapAnswer(200, onvif::buildResponse(QStringLiteral("<tds:%1Response>%2</tds:%1Response>").arg(operation, content)));
}

// A request the device will not take: the subcode names what is wrong with it.
HttpResponse refused(const QString &subcode, const QString &reason)
{
    // Sender faults go out with HTTP 400 and the subcode in the ter: namespace, for example
    // ter:InvalidArgVal.
    return onvifSoapAnswer(400, onvif::buildFault(QStringLiteral("Sender"), QStringLiteral("ter:") + subcode, reason));
}

QByteArray maskOf(int prefixLength)
{
    const quint32 bits = prefixLength <= 0 ? 0 : ~quint32(0) << (32 - prefixLength);
    return QHostAddress(bits).toString().toLatin1();
}

// Accepts only text that QHostAddress parses as IPv4; an IPv6 address is refused.
bool isIpv4(const QString &text)
{
    QHostAddress address;
    return address.setAddress(text) && address.protocol() == QAbstractSocket::IPv4Protocol;
}

// The address a device may move to: on loopback (the lab serves nothing else) and no other
// device's. Empty when it may.
QString addressProblem(const Lab &lab, const QByteArray &serial, const QString &address)
{
    // The checks run in order, and the first one that fails is the message returned.
    QHostAddress host;
    if (!host.setAddress(address) || host.protocol() != QAbstractSocket::IPv4Protocol)
        return QStringLiteral("%1 is not an IPv4 address").arg(address);
    if (!host.isLoopback())
        return QStringLiteral("the lab's devices take addresses in 127.0.0.0/8 only, not %1").arg(address);
    // The device itself is skipped, so sending its current address again passes.
    for (const VirtualDevice &other : lab.devices())
        if (other.serialNumber != serial && other.ipv4Address == address.toLatin1())
            return QStringLiteral("%1 is in use by another device").arg(address);
    return QString();
}

// The words a rejecting device uses for each call's field.
QString fieldOf(const QString &operation)
{
    // Unknown names come back unchanged, so a rejection of SystemReboot or SetSystemFactoryDefault
    // names the call itself.
    if (operation == QLatin1String("SetNetworkInterfaces"))
        return QStringLiteral("the network interface settings");
    if (operation == QLatin1String("SetNetworkDefaultGateway"))
        return QStringLiteral("the default gateway");
    if (operation == QLatin1String("SetNetworkProtocols"))
        return QStringLiteral("the HTTP port");
    if (operation == QLatin1String("SetSystemDateAndTime"))
        return QStringLiteral("the date and time");
    if (operation == QLatin1String("SetNTP"))
        return QStringLiteral("the NTP server");
    if (operation == QLatin1String("SetUser"))
        return QStringLiteral("the user settings");
    return operation;
}

HttpResponse setInterface(Lab &lab, const QByteArray &serial, const VirtualDevice &d, const onvif::XmlNode &request,
                          OnvifAftermath &aftermath)
{
    const std::optional<onvif::InterfaceSetting> s = onvif::readSetNetworkInterfaces(request);
    if (!s)
        return refused(QStringLiteral("InvalidArgVal"), QStringLiteral("The interface settings cannot be read"));
    // Only the interface token eth0 exists; any other token is refused before the address is
    // looked at.
    if (s->token != QLatin1String("eth0"))
        return refused(QStringLiteral("InvalidNetworkInterface"), QStringLiteral("No interface %1").arg(s->token));
    QByteArray address = d.ipv4Address;
    QByteArray mask = d.ipv4SubnetMask;
    // An address is required whenever DHCP is off. It is also taken when DHCP is on but an address
    // is given. DHCP on with no address keeps the current address and mask.
    if (!s->dhcp || !s->ipv4Address.isEmpty()) {
        if (s->ipv4Address.isEmpty() || s->prefixLength < 1 || s->prefixLength > 32)
            return refused(QStringLiteral("InvalidIPv4Address"), QStringLiteral("An address and prefix length are needed"));
        if (const QString problem = addressProblem(lab, serial, s->ipv4Address); !problem.isEmpty())
            return refused(QStringLiteral("InvalidIPv4Address"), QStringLiteral("The address is refused: %1").arg(problem));
        address = s->ipv4Address.toLatin1();
        mask = maskOf(s->prefixLength);
    }
    // Without a DHCP server in the lab, a device that turns DHCP on keeps its address as its lease.
    const bool rebootNeeded = d.onvif.rebootNeeded;
    // While a reboot is needed, the new settings are only parked and nothing moves now, so
    // aftermath.moved stays false; finishOnvifReboot applies them when the reboot ends.
    lab.changeDevice(serial, [&](VirtualDevice &dev) {
        if (rebootNeeded) {
            dev.onvif.pendingNetwork = true;
            dev.onvif.pendingDhcp = s->dhcp;
            dev.onvif.pendingAddress = address;
            dev.onvif.pendingMask = mask;
            return;
        }
        // Only a new address counts as a move and bumps metadataVersion; a new mask or DHCP flag
        // at the same address does not.
        aftermath.moved = dev.ipv4Address != address;
        dev.ipv4Address = address;
        dev.ipv4SubnetMask = mask;
        dev.dhcpEnabled = s->dhcp;
        if (aftermath.moved)
            ++dev.onvif.metadataVersion;
    });
    // d is the copy taken before the change, so movesSilently is read from the device as it was.
    // Such a device gives a response marked silent instead of the SOAP answer.
    if (aftermath.moved && d.onvif.movesSilently) {
        HttpResponse none;
        none.silent = true;
        return none;
    }
    // The answer reports whether a reboot is needed; that is the device's own flag, not something
    // this call decides.
    return onvifSoapAnswer(200, onvif::buildResponse(onvif::setNetworkInterfacesAnswer(rebootNeeded)));
}

} // namespace

// An exact, case-sensitive match against kCalls.
bool isOnvifConfigurationCall(const QString &operation)
{
    return kCalls.contains(operation);
}

bool finishOnvifReboot(VirtualDevice &d)
{
    // Returns false without touching the device when nothing is pending.
    if (!d.onvif.pendingNetwork)
        return false;
    // Compares addresses only, as setInterface does, so a mask or DHCP change alone does not bump
    // metadataVersion.
    const bool moved = d.ipv4Address != d.onvif.pendingAddress;
    d.ipv4Address = d.onvif.pendingAddress;
    d.ipv4SubnetMask = d.onvif.pendingMask;
    d.dhcpEnabled = d.onvif.pendingDhcp;
    d.onvif.pendingNetwork = false;
    d.onvif.pendingAddress.clear();
    d.onvif.pendingMask.clear();
    if (moved)
        ++d.onvif.metadataVersion;
    return moved;
}

HttpResponse applyOnvifConfiguration(Lab &lab, const QByteArray &serial, const onvif::XmlNode &request,
                                     OnvifAftermath &aftermath)
{
    // A copy of the device as it was. An unknown serial gives a default HttpResponse.
    const std::optional<VirtualDevice> found = lab.device(serial);
    if (!found)
        return HttpResponse{};
    const VirtualDevice &d = *found;
    const QString operation = request.name;
    // rejectedCalls is a comma-separated list matched by exact name with no trimming. For example,
    // "SetNTP, SetUser" rejects SetNTP but not SetUser, because of the leading space.
    if (d.onvif.rejectedCalls.split(',').contains(operation.toLatin1()))
        return refused(QStringLiteral("InvalidArgVal"), QStringLiteral("The device does not accept %1").arg(fieldOf(operation)));

    if (operation == QLatin1String("SetNetworkInterfaces"))
        return setInterface(lab, serial, d, request, aftermath);

    if (operation == QLatin1String("SetNetworkDefaultGateway")) {
        const std::optional<QString> gateway = onvif::readSetNetworkDefaultGateway(request);
        // An empty gateway is accepted and clears the stored one; anything else must be IPv4.
        if (!gateway || (!gateway->isEmpty() && !isIpv4(*gateway)))
            return refused(QStringLiteral("InvalidGatewayAddress"), QStringLiteral("The gateway is not an IPv4 address"));
        lab.changeDevice(serial, [&](VirtualDevice &dev) { dev.ipv4Gateway = gateway->toLatin1(); });
        return done(operation);
    }

    if (operation == QLatin1String("SetNetworkProtocols")) {
        const std::optional<int> port = onvif::readSetNetworkProtocolsHttpPort(request);
        if (!port)
            return refused(QStringLiteral("InvalidArgVal"), QStringLiteral("No HTTP port from 1 to 65535"));
        lab.changeDevice(serial, [&](VirtualDevice &dev) {
            // Only a changed port counts as a move, which the caller acts on through aftermath.
            aftermath.moved = dev.httpPort != *port;
            dev.httpPort = quint16(*port);
        });
        return done(operation);
    }

    if (operation == QLatin1String("SetSystemDateAndTime")) {
        const std::optional<onvif::DateTimeSetting> time = onvif::readSetSystemDateAndTime(request);
        if (!time)
            return refused(QStringLiteral("InvalidDateTime"), QStringLiteral("The date and time cannot be read"));
        // A manual time sets the skew to the seconds from now to the given UTC time; a time 90 s
        // ahead gives 90. Turning NTP on resets the skew to 0 only when an NTP server is set;
        // without one, the old skew is kept.
        lab.changeDevice(serial, [&](VirtualDevice &dev) {
            dev.onvif.clockFromNtp = time->ntp;
            // The lab's NTP server is right; the device's clock runs from the time it was given.
            if (!time->ntp)
                dev.onvif.clockSkewSeconds = int(QDateTime::currentDateTimeUtc().secsTo(time->utc));
            else if (!dev.onvif.ntpServer.isEmpty())
                dev.onvif.clockSkewSeconds = 0;
        });
        return done(operation);
    }

    if (operation == QLatin1String("SetNTP")) {
        const std::optional<QString> server = onvif::readSetNtp(request);
        // A missing server or a name longer than 255 characters is refused.
        if (!server || server->size() > 255)
            return refused(QStringLiteral("InvalidArgVal"), QStringLiteral("No NTP server name or address"));
        // A new server corrects the clock only when the clock already follows NTP.
        lab.changeDevice(serial, [&](VirtualDevice &dev) {
            dev.onvif.ntpServer = server->toUtf8();
            if (dev.onvif.clockFromNtp)
                dev.onvif.clockSkewSeconds = 0;
        });
        return done(operation);
    }

    if (operation == QLatin1String("SetUser")) {
        const std::optional<onvif::UserSetting> user = onvif::readSetUser(request);
        if (!user)
            return refused(QStringLiteral("InvalidArgVal"), QStringLiteral("The user settings cannot be read"));
        // Only the device's one account can be changed, and its name is compared as UTF-8 bytes,
        // case included.
        if (user->username.toUtf8() != onvifUserName(d))
            return refused(QStringLiteral("UsernameMissing"), QStringLiteral("No user %1").arg(user->username));
        const QByteArray password = user->password.toUtf8();
        if (!isPasswordAcceptable(password))
            return refused(QStringLiteral("PasswordTooWeak"), QStringLiteral("The password is too weak: 8 to 16 characters of "
                                                                               "two kinds at least, not \"admin\""));
        // A new password also clears the wrong-password count, so the count starts over.
        lab.changeDevice(serial, [&](VirtualDevice &dev) {
            dev.adminPassword = password;
            dev.failedAttempts = 0;
        });
        return done(operation);
    }

    if (operation == QLatin1String("SetSystemFactoryDefault")) {
        const std::optional<bool> hard = onvif::readSetSystemFactoryDefaultHard(request);
        // A Hard flag that cannot be read is refused, the same as a hard reset.
        if (!hard || *hard)
            return refused(QStringLiteral("InvalidArgVal"), QStringLiteral("Only a soft factory default is offered"));
        // Soft: the network settings and the account stay (the device stays reachable and its
        // owner can still log in); the clock and its NTP server go back to how they came.
        lab.changeDevice(serial, [](VirtualDevice &dev) {
            dev.onvif.clockSkewSeconds = 0;
            dev.onvif.clockFromNtp = false;
            dev.onvif.ntpServer.clear();
            // Also drops a network change that was waiting for a reboot, so the reboot that
            // follows keeps the current address.
            dev.onvif.pendingNetwork = false;
        });
        // The reboot itself is left to the caller.
        aftermath.reboot = true;
        return done(operation);
    }

    // SystemReboot
    aftermath.reboot = true;
    // Rounds the reboot time up to whole seconds: 2500 ms gives 3, 1000 gives 1 and 0 gives 0.
    return done(operation, QStringLiteral("<tds:Message>Rebooting in %1 seconds</tds:Message>").arg((d.onvif.rebootMs + 999) / 1000));
}

} // namespace vornlab
