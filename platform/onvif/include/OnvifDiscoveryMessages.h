#pragma once
// The WS-Discovery messages: Probe (built by the client, read by the lab), ProbeMatches, Hello and
// Bye (built by the lab, read by the client), and the scopes a device lists about itself.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace onvif {

inline constexpr char kDiscoveryGroupV4[] = "239.255.255.250";
inline constexpr char kDiscoveryGroupV6[] = "FF02::C";
inline constexpr quint16 kDiscoveryPort = 3702;
// Datagrams longer than this are dropped unread.
inline constexpr int kMaxDatagramBytes = 32 * 1024;

// What one device says about itself in a ProbeMatch or a Hello.
struct DiscoveryMatch
{
    QString endpointReference; // stable identity, e.g. "urn:uuid:..."
    QStringList types;         // local names, e.g. "NetworkVideoTransmitter"
    QStringList scopes;        // as sent
    QStringList xaddrs;        // service addresses
    quint32 metadataVersion = 0;
};

struct DiscoveryMessage
{
    enum class Kind { Probe, ProbeMatches, Hello, Bye };
    Kind kind = Kind::Probe;
    QString messageId;
    QString relatesTo;
    QStringList probeTypes;              // Probe: the types asked for (local names)
    std::vector<DiscoveryMatch> matches; // ProbeMatches: one or more; Hello and Bye: one
};

// What the scopes give: the onvif://www.onvif.org/<kind>/<value> entries, values decoded.
struct ScopeFields
{
    QString name;
    QString hardware;
    QString location;   // several location scopes joined by ", "
    QStringList types;  // the "type" scopes
};

ScopeFields parseScopes(const QStringList &scopes);
// Builds a scope URI, encoding the value.
QString makeScope(const QString &kind, const QString &value);

// Reads a datagram; nullopt (and why) when it is not one of the four messages or breaks a bound.
std::optional<DiscoveryMessage> parseDiscoveryMessage(const QByteArray &datagram, QString *error = nullptr);

QString newMessageId(); // "urn:uuid:..."
QByteArray buildProbe(const QString &messageId, const QString &type);
QByteArray buildProbeMatches(const QString &messageId, const QString &relatesTo, const DiscoveryMatch &match);
QByteArray buildHello(const QString &messageId, const DiscoveryMatch &match);
QByteArray buildBye(const QString &messageId, const QString &endpointReference);

} // namespace onvif
