/*
 * Builds and reads WS-Discovery SOAP datagrams. parseDiscoveryMessage checks size and XML limits
 * and requires an Envelope with Header and Body. It then sorts the first Body child into Probe,
 * ProbeMatches, Hello or Bye, reading each endpoint through readMatch with caps on list lengths
 * and id sizes. The build functions wrap a body with envelope, which adds the addressing header,
 * and matchBody writes a DiscoveryMatch in the element layout readMatch reads. parseScopes and
 * makeScope convert between ONVIF scope URIs and their kind and percent-encoded value.
 */
#include "OnvifDiscoveryMessages.h"

#include "OnvifXml.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

namespace onvif {

namespace {

constexpr int kMaxListEntries = 64;  // scopes, types or addresses in one match
constexpr int kMaxMatches = 64;      // matches in one datagram

const QString kScopePrefix = QStringLiteral("onvif://www.onvif.org/");
const QString kActionBase = QStringLiteral("http://schemas.xmlsoap.org/ws/2005/04/discovery/");

// Splits on any run of whitespace, drops empty parts and keeps at most the first 64 entries: "a
// b\n c" gives three.
QStringList splitList(const QString &text)
{
    QStringList out = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (out.size() > kMaxListEntries)
        out = out.mid(0, kMaxListEntries);
    return out;
}

// Strips a namespace prefix: "dn:NetworkVideoTransmitter" gives "NetworkVideoTransmitter", and a
// name without a colon is returned as it is.
QString localPart(const QString &qname)
{
    const int colon = qname.lastIndexOf(QLatin1Char(':'));
    return colon < 0 ? qname : qname.mid(colon + 1);
}

// Rejects a match with no endpoint address or with one longer than 256 characters. A missing
// MetadataVersion reads as 0, but one that is present and not an unsigned number rejects the whole
// match. Types are stored without prefixes, which matchBody adds back.
std::optional<DiscoveryMatch> readMatch(const XmlNode &node)
{
    DiscoveryMatch m;
    m.endpointReference = node.textAt({u"EndpointReference", u"Address"});
    if (m.endpointReference.isEmpty() || m.endpointReference.size() > 256)
        return std::nullopt;
    for (const QString &t : splitList(node.textAt({u"Types"})))
        m.types << localPart(t);
    m.scopes = splitList(node.textAt({u"Scopes"}));
    m.xaddrs = splitList(node.textAt({u"XAddrs"}));
    const QString version = node.textAt({u"MetadataVersion"});
    bool ok = true;
    m.metadataVersion = version.isEmpty() ? 0 : version.toUInt(&ok);
    if (!ok)
        return std::nullopt;
    return m;
}

// The action name is appended to the discovery action base, and only a Probe asks for replies to
// the anonymous address. Header and body go in with a single arg() call, so place markers inside
// the header text are not filled from the body.
QByteArray envelope(const QString &action, const QString &messageId, const QString &relatesTo,
                    const QString &to, const QString &body)
{
    QString header = QStringLiteral("<a:Action s:mustUnderstand=\"1\">%1</a:Action><a:MessageID>%2</a:MessageID>")
                         .arg(kActionBase + action, xmlEscaped(messageId));
    if (!relatesTo.isEmpty())
        header += QStringLiteral("<a:RelatesTo>%1</a:RelatesTo>").arg(xmlEscaped(relatesTo));
    if (action == QLatin1String("Probe"))
        header += QStringLiteral("<a:ReplyTo><a:Address>http://schemas.xmlsoap.org/ws/2004/08/addressing/role/anonymous</a:Address></a:ReplyTo>");
    header += QStringLiteral("<a:To s:mustUnderstand=\"1\">%1</a:To>").arg(to);
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
               "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\""
               " xmlns:a=\"http://schemas.xmlsoap.org/ws/2004/08/addressing\""
               " xmlns:d=\"http://schemas.xmlsoap.org/ws/2005/04/discovery\""
               " xmlns:dn=\"http://www.onvif.org/ver10/network/wsdl\""
               " xmlns:tds=\"http://www.onvif.org/ver10/device/wsdl\">"
               "<s:Header>%1</s:Header><s:Body>%2</s:Body></s:Envelope>")
        .arg(header, body)
        .toUtf8();
}

// Device gets the device namespace and every other type the network namespace:
// "NetworkVideoTransmitter" becomes "dn:NetworkVideoTransmitter".
QString qualifiedType(const QString &type)
{
    return type == QLatin1String("Device") ? QStringLiteral("tds:Device") : QStringLiteral("dn:") + type;
}

// Writes a match in the layout readMatch reads, with lists joined by single spaces and the
// metadata version as a decimal number.
QString matchBody(const DiscoveryMatch &m)
{
    QStringList types;
    for (const QString &t : m.types)
        types << qualifiedType(t);
    QStringList scopes;
    for (const QString &s : m.scopes)
        scopes << xmlEscaped(s);
    QStringList xaddrs;
    for (const QString &x : m.xaddrs)
        xaddrs << xmlEscaped(x);
    return QStringLiteral("<a:EndpointReference><a:Address>%1</a:Address></a:EndpointReference>"
                          "<d:Types>%2</d:Types><d:Scopes>%3</d:Scopes><d:XAddrs>%4</d:XAddrs>"
                          "<d:MetadataVersion>%5</d:MetadataVersion>")
        // One pass: a second arg() would take the percent signs of encoded scopes for place markers.
        .arg(xmlEscaped(m.endpointReference), types.join(QLatin1Char(' ')), scopes.join(QLatin1Char(' ')),
             xaddrs.join(QLatin1Char(' ')), QString::number(m.metadataVersion));
}

const QString kAnonymous = QStringLiteral("http://schemas.xmlsoap.org/ws/2004/08/addressing/role/anonymous");
const QString kDiscoveryUrn = QStringLiteral("urn:schemas-xmlsoap-org:ws:2005:04:discovery");

} // namespace

ScopeFields parseScopes(const QStringList &scopes)
{
    ScopeFields f;
    QStringList locations;
    for (const QString &scope : scopes) {
        if (!scope.startsWith(kScopePrefix, Qt::CaseInsensitive))
            continue;
        const QString rest = scope.mid(kScopePrefix.size());
        const int slash = rest.indexOf(QLatin1Char('/'));
        if (slash <= 0)
            continue;
        // Kinds match in any case.
        const QString kind = rest.left(slash).toLower();
        const QString value = QUrl::fromPercentEncoding(rest.mid(slash + 1).toUtf8());
        if (kind == QLatin1String("name"))
            f.name = value;
        else if (kind == QLatin1String("hardware"))
            f.hardware = value;
        else if (kind == QLatin1String("location"))
            locations << value;
        else if (kind == QLatin1String("type"))
            f.types << value;
    }
    f.location = locations.join(QStringLiteral(", "));
    return f;
}

QString makeScope(const QString &kind, const QString &value)
{
    return kScopePrefix + kind + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(value, "/"));
}

std::optional<DiscoveryMessage> parseDiscoveryMessage(const QByteArray &datagram, QString *error)
{
    auto fail = [error](const QString &why) -> std::optional<DiscoveryMessage> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // The size check runs before parsing, so a long datagram costs no XML work; the element cap
    // bounds the tree built from one datagram.
    if (datagram.size() > kMaxDatagramBytes)
        return fail(QStringLiteral("datagram too long"));
    XmlLimits limits;
    limits.maxBytes = kMaxDatagramBytes;
    limits.maxElements = 1024;
    const std::optional<XmlNode> root = parseXml(datagram, limits, error);
    if (!root)
        return std::nullopt;
    if (root->name != QLatin1String("Envelope"))
        return fail(QStringLiteral("not a SOAP envelope"));
    const XmlNode *header = root->child(u"Header");
    const XmlNode *body = root->child(u"Body");
    // A body with no child has nothing to classify.
    if (!header || !body || body->children.empty())
        return fail(QStringLiteral("no header or body"));

    DiscoveryMessage msg;
    msg.messageId = header->textAt({u"MessageID"});
    msg.relatesTo = header->textAt({u"RelatesTo"});
    if (msg.messageId.size() > 256 || msg.relatesTo.size() > 256)
        return fail(QStringLiteral("message id too long"));
    // Only the first Body child decides the kind; any later children are ignored.
    const XmlNode &content = body->children.front();
    if (content.name == QLatin1String("Probe")) {
        msg.kind = DiscoveryMessage::Kind::Probe;
        for (const QString &t : splitList(content.textAt({u"Types"})))
            msg.probeTypes << localPart(t);
    } else if (content.name == QLatin1String("ProbeMatches")) {
        msg.kind = DiscoveryMessage::Kind::ProbeMatches;
        // Unreadable ProbeMatch entries are skipped without being counted, and reading stops once
        // 64 good ones are kept. A ProbeMatches with none usable fails as a whole.
        for (const XmlNode *m : content.childrenNamed(u"ProbeMatch")) {
            if (int(msg.matches.size()) >= kMaxMatches)
                break;
            if (std::optional<DiscoveryMatch> match = readMatch(*m))
                msg.matches.push_back(*match);
        }
        if (msg.matches.empty())
            return fail(QStringLiteral("no usable match"));
    } else if (content.name == QLatin1String("Hello") || content.name == QLatin1String("Bye")) {
        // Hello and Bye carry their endpoint in the content element itself, so it is read as one
        // match; a Bye too needs a valid address and version.
        msg.kind = content.name == QLatin1String("Hello") ? DiscoveryMessage::Kind::Hello : DiscoveryMessage::Kind::Bye;
        std::optional<DiscoveryMatch> match = readMatch(content);
        if (!match)
            return fail(QStringLiteral("no endpoint reference"));
        msg.matches.push_back(*match);
    } else {
        return fail(QStringLiteral("not a discovery message"));
    }
    return msg;
}

QString newMessageId()
{
    // A new random UUID URN on each call; Discovery stores these to recognise answers through
    // RelatesTo.
    return QStringLiteral("urn:uuid:") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Probes go to the discovery URN, with the type qualified by qualifiedType.
QByteArray buildProbe(const QString &messageId, const QString &type)
{
    return envelope(QStringLiteral("Probe"), messageId, QString(), kDiscoveryUrn,
                    QStringLiteral("<d:Probe><d:Types>%1</d:Types></d:Probe>").arg(qualifiedType(type)));
}

// Answers go to the anonymous address and carry the probe id in RelatesTo.
QByteArray buildProbeMatches(const QString &messageId, const QString &relatesTo, const DiscoveryMatch &match)
{
    return envelope(QStringLiteral("ProbeMatches"), messageId, relatesTo, kAnonymous,
                    QStringLiteral("<d:ProbeMatches><d:ProbeMatch>%1</d:ProbeMatch></d:ProbeMatches>").arg(matchBody(match)));
}

QByteArray buildHello(const QString &messageId, const DiscoveryMatch &match)
{
    return envelope(QStringLiteral("Hello"), messageId, QString(), kDiscoveryUrn,
                    QStringLiteral("<d:Hello>%1</d:Hello>").arg(matchBody(match)));
}

// A Bye carries only the escaped endpoint address.
QByteArray buildBye(const QString &messageId, const QString &endpointReference)
{
    return envelope(QStringLiteral("Bye"), messageId, QString(), kDiscoveryUrn,
                    QStringLiteral("<d:Bye><a:EndpointReference><a:Address>%1</a:Address></a:EndpointReference></d:Bye>")
                        .arg(xmlEscaped(endpointReference)));
}

} // namespace onvif
