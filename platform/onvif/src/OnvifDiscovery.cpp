/*
 * Finds ONVIF devices on the local network with WS-Discovery. start opens UDP sockets and sends
 * bursts of Probe rounds: by default as multicast on every interface that is up and can multicast,
 * or in targets mode as unicast to a fixed list of addresses. Every socket feeds readPending,
 * which passes each datagram to handleDatagram. handleDatagram parses it, drops other clients'
 * Probes and answers whose RelatesTo is not among our remembered probe ids, and keeps m_devices
 * keyed by endpoint reference, emitting deviceFound, deviceChanged and deviceGone. m_round and
 * m_roundTimer pace the rounds, and roundsFinished follows the last one; stop, also run by start
 * and the destructor, deletes all sockets.
 */
#include "OnvifDiscovery.h"

#include "OnvifDiscoveryMessages.h"
#include "Targets.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>

#include <arpa/inet.h>

namespace onvif {

namespace {

// Twice the usual announcement window of a device; later answers belong to no round of ours.
constexpr int kFinalWaitMs = 1000;
// Each round stores two probe ids, so 64 ids cover the last 32 rounds; answers to older probes are
// then treated as strays.
constexpr int kMaxRememberedProbes = 64;
// A flood of made-up devices stops being recorded here.
constexpr int kMaxDevices = 20000;
// One probe per type goes out in each round, each with its own message id.
const QStringList kProbeTypes = {QStringLiteral("NetworkVideoTransmitter"), QStringLiteral("Device")};

// Copies the match and adds the name, hardware and location read from its ONVIF scopes, plus the
// sender address as text.
DiscoveredDevice fromMatch(const DiscoveryMatch &m, const QHostAddress &from)
{
    DiscoveredDevice d;
    d.endpointReference = m.endpointReference;
    d.xaddrs = m.xaddrs;
    d.types = m.types;
    d.scopes = m.scopes;
    d.metadataVersion = m.metadataVersion;
    const ScopeFields f = parseScopes(m.scopes);
    d.name = f.name;
    d.hardware = f.hardware;
    d.location = f.location;
    d.fromAddress = from.toString();
    return d;
}

// Printers and computers say Hello on the same group, and some answer any Probe: an ONVIF device
// declares the video transmitter type or ONVIF scopes.
bool isOnvifDevice(const DiscoveryMatch &m)
{
    if (m.types.contains(QStringLiteral("NetworkVideoTransmitter")))
        return true;
    for (const QString &scope : m.scopes)
        if (scope.startsWith(QLatin1String("onvif://www.onvif.org/"), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

// Hands the text to vornsdk::parseTargets and turns each sockaddr_in it fills into an address and
// port in host byte order. Because the results are sockaddr_in, every target is IPv4. The rejected
// text is passed back only when the caller gives a place for it.
QList<ProbeTarget> parseProbeTargets(const QString &text, QString *rejected)
{
    std::vector<sockaddr_in> parsed;
    std::string rejectedText;
    vornsdk::parseTargets(text.toStdString(), parsed, rejectedText);
    QList<ProbeTarget> out;
    for (const sockaddr_in &a : parsed)
        out << ProbeTarget{QHostAddress(ntohl(a.sin_addr.s_addr)), ntohs(a.sin_port)};
    if (rejected)
        *rejected = QString::fromStdString(rejectedText);
    return out;
}

// The wait after rounds one to four. Since probe() resets m_round to 0, round 1 waits 150 ms and
// round 4 waits 1200 ms; round 5 is past the list and waits kFinalWaitMs.
const QList<int> &Discovery::roundGaps()
{
    static const QList<int> gaps = {150, 300, 600, 1200};
    return gaps;
}

Discovery::Discovery(QObject *parent)
    : QObject(parent)
{
    m_roundTimer.setSingleShot(true);
    connect(&m_roundTimer, &QTimer::timeout, this, [this] {
        // After round n (1 to 4) this sends round n+1; after round 5 the final wait has passed and
        // roundsFinished is emitted. One probe() thus gives five rounds over about
        // 150+300+600+1200+1000 = 3250 ms.
        if (m_round < roundGaps().size() + 1)
            sendRound();
        else
            emit roundsFinished();
    });
}

Discovery::~Discovery()
{
    stop();
}

void Discovery::setTargets(const QList<ProbeTarget> &targets)
{
    m_targets = targets;
    m_targetsSet = true;
}

// Returns nullptr when bind fails, so callers test each socket. shared lets several sockets on the
// host bind the same discovery port. Each socket is kept in m_sockets for stop to delete, and its
// datagrams are read through readPending.
QUdpSocket *Discovery::openSocket(const QHostAddress &bindAddress, quint16 port, bool shared)
{
    auto *socket = new QUdpSocket(this);
    const auto mode = shared ? QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint : QUdpSocket::DefaultForPlatform;
    if (!socket->bind(bindAddress, port, mode)) {
        delete socket;
        return nullptr;
    }
    // Hundreds of answers may arrive within a few ms; the kernel may grant less than this.
    socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4 * 1024 * 1024);
    connect(socket, &QUdpSocket::readyRead, this, [this, socket] { readPending(socket); });
    m_sockets << socket;
    return socket;
}

bool Discovery::start(QString *error)
{
    // Drops the sockets of an earlier start, so a restart does not leave old readers running.
    stop();
    // Targets from setTargets win. Otherwise the VORN_ONVIF_TARGETS variable, when it is set,
    // switches to targets mode and supplies them.
    if (!m_targetsSet) {
        const QByteArray env = qgetenv("VORN_ONVIF_TARGETS");
        m_targetsMode = !env.isNull();
        if (m_targetsMode) {
            QString rejected;
            m_targets = parseProbeTargets(QString::fromLocal8Bit(env), &rejected);
            if (!rejected.isEmpty())
                qWarning("VORN_ONVIF_TARGETS: ignored '%s'", qPrintable(rejected));
        }
    } else {
        m_targetsMode = true;
    }
    if (m_targetsMode) {
        // Only the probe socket: answers, Hello and Bye come back to it, nothing goes to a group.
        m_v4 = openSocket(QHostAddress::AnyIPv4, 0, false);
        if (!m_v4) {
            if (error)
                *error = QStringLiteral("no UDP socket");
            return false;
        }
    } else {
        m_v4 = openSocket(QHostAddress::AnyIPv4, 0, false);
        m_v6 = openSocket(QHostAddress::AnyIPv6, 0, false);
        if (!m_v4 && !m_v6) {
            if (error)
                *error = QStringLiteral("no UDP socket");
            return false;
        }
        // A TTL of 1 keeps multicast probes on the local link.
        for (QUdpSocket *s : {m_v4, m_v6})
            if (s)
                s->setSocketOption(QAbstractSocket::MulticastTtlOption, 1);
        // Hello and Bye arrive on the discovery port of the groups.
        QUdpSocket *group4 = openSocket(QHostAddress::AnyIPv4, kDiscoveryPort, true);
        QUdpSocket *group6 = openSocket(QHostAddress::AnyIPv6, kDiscoveryPort, true);
        // A group socket that failed to open is skipped. start still succeeds with only the probe
        // sockets, but then no Hello or Bye reaches it.
        const auto interfaces = QNetworkInterface::allInterfaces();
        for (const QNetworkInterface &i : interfaces) {
            if (!(i.flags() & QNetworkInterface::IsUp) || !(i.flags() & QNetworkInterface::CanMulticast))
                continue;
            if (group4)
                group4->joinMulticastGroup(QHostAddress(QString::fromLatin1(kDiscoveryGroupV4)), i);
            if (group6)
                group6->joinMulticastGroup(QHostAddress(QString::fromLatin1(kDiscoveryGroupV6)), i);
        }
    }
    // The first round goes out at once; the timer sends the rest.
    probe();
    return true;
}

void Discovery::probe()
{
    // Restarting the count gives a repeated probe a full five rounds again.
    m_round = 0;
    m_roundTimer.stop();
    sendRound();
}

void Discovery::stop()
{
    m_roundTimer.stop();
    qDeleteAll(m_sockets);
    m_sockets.clear();
    m_v4 = m_v6 = nullptr;
}

void Discovery::sendTo(const QByteArray &datagram, const QHostAddress &to, quint16 port)
{
    // In targets mode m_v6 is null, so only IPv4 destinations are sent.
    QUdpSocket *socket = to.protocol() == QAbstractSocket::IPv6Protocol ? m_v6 : m_v4;
    if (socket)
        socket->writeDatagram(datagram, to, port);
}

void Discovery::sendRound()
{
    ++m_round;
    ++m_roundsSent;
    for (const QString &type : kProbeTypes) {
        const QString id = newMessageId();
        // Once more than kMaxRememberedProbes ids are stored, the oldest are dropped first.
        m_probeIds << id;
        while (m_probeIds.size() > kMaxRememberedProbes)
            m_probeIds.removeFirst();
        const QByteArray probe = buildProbe(id, type);
        if (m_targetsMode) {
            for (const ProbeTarget &t : std::as_const(m_targets))
                sendTo(probe, t.address, t.port);
            continue;
        }
        // Every interface that can: a camera on the second network card is found too.
        const auto interfaces = QNetworkInterface::allInterfaces();
        for (const QNetworkInterface &i : interfaces) {
            if (!(i.flags() & QNetworkInterface::IsUp) || !(i.flags() & QNetworkInterface::CanMulticast))
                continue;
            if (m_v4) {
                m_v4->setMulticastInterface(i);
                m_v4->writeDatagram(probe, QHostAddress(QString::fromLatin1(kDiscoveryGroupV4)), kDiscoveryPort);
            }
            if (m_v6) {
                // An IPv6 multicast group needs the interface as its scope id, so the datagram
                // leaves through that interface.
                QHostAddress group(QString::fromLatin1(kDiscoveryGroupV6));
                group.setScopeId(i.name());
                m_v6->setMulticastInterface(i);
                m_v6->writeDatagram(probe, group, kDiscoveryPort);
            }
        }
    }
    const QList<int> &gaps = roundGaps();
    // m_round is at least 1 here; roundGaps gives the wait after each round.
    m_roundTimer.start(m_round <= gaps.size() ? gaps.at(m_round - 1) : kFinalWaitMs);
}

void Discovery::readPending(QUdpSocket *socket)
{
    while (socket->hasPendingDatagrams()) {
        // Asking for one byte more than kMaxDatagramBytes lets handleDatagram tell an oversized
        // datagram from one that fits exactly, so oversized ones are dropped instead of parsed cut
        // short.
        const QNetworkDatagram datagram = socket->receiveDatagram(kMaxDatagramBytes + 1);
        if (datagram.isValid())
            handleDatagram(datagram.data(), datagram.senderAddress());
    }
}

void Discovery::handleDatagram(const QByteArray &data, const QHostAddress &from)
{
    if (data.size() > kMaxDatagramBytes)
        return;
    const std::optional<DiscoveryMessage> msg = parseDiscoveryMessage(data);
    if (!msg)
        return;
    switch (msg->kind) {
    case DiscoveryMessage::Kind::Probe:
        return; // another client's
    case DiscoveryMessage::Kind::ProbeMatches:
        // Only answers to our own probes: a stray datagram does not add devices.
        if (!m_probeIds.contains(msg->relatesTo))
            return;
        [[fallthrough]];
    case DiscoveryMessage::Kind::Hello:
        for (const DiscoveryMatch &m : msg->matches) {
            if (!isOnvifDevice(m))
                continue;
            // Devices are keyed by endpoint reference, so a camera that answers on several
            // interfaces or in several rounds is recorded once.
            auto known = m_devices.find(m.endpointReference);
            DiscoveredDevice device = fromMatch(m, from);
            // A known device is replaced only by a higher metadata version, or by the same version
            // with other addresses. With version 3 known, a Hello with version 2 is ignored, and
            // version 3 with new XAddrs updates it.
            if (known == m_devices.end()) {
                // At the cap the rest of this message is dropped too, not only this match.
                if (m_devices.size() >= kMaxDevices)
                    return;
                m_devices.insert(device.endpointReference, device);
                emit deviceFound(device);
            } else if (device.metadataVersion > known->metadataVersion
                       || (device.metadataVersion == known->metadataVersion && device.xaddrs != known->xaddrs)) {
                *known = device;
                emit deviceChanged(device);
            }
        }
        return;
    case DiscoveryMessage::Kind::Bye:
        // Bye needs no ONVIF check; deviceGone fires only for a device that was recorded.
        for (const DiscoveryMatch &m : msg->matches)
            if (m_devices.remove(m.endpointReference))
                emit deviceGone(m.endpointReference);
        return;
    }
}

} // namespace onvif
