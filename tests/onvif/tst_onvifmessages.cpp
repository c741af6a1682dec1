// The ONVIF engine's readers and checkers alone: hostile or malformed XML never gets through (and
// never crashes), the discovery messages and scopes read as devices write them, and both password
// proofs give the values the standards' own examples give.
#include "OnvifAuth.h"
#include "OnvifDiscoveryMessages.h"
#include "OnvifSoap.h"
#include "OnvifXml.h"

#include <QtTest>

using namespace onvif;

namespace {

// Splices header and body unescaped into a SOAP 1.2 envelope that declares the s, a and d
// prefixes, so rows can inject raw or malformed markup into either part.
QByteArray envelope(const QByteArray &header, const QByteArray &body)
{
    return "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\" "
           "xmlns:a=\"http://schemas.xmlsoap.org/ws/2004/08/addressing\" "
           "xmlns:d=\"http://schemas.xmlsoap.org/ws/2005/04/discovery\">"
           "<s:Header>" + header + "</s:Header><s:Body>" + body + "</s:Body></s:Envelope>";
}

// Builds a single ProbeMatch reply with the given endpoint as its Address. The extra markup goes
// after MetadataVersion inside the match, so each row changes exactly one thing against an
// otherwise acceptable reply.
QByteArray probeMatch(const QByteArray &endpoint, const QByteArray &extra = QByteArray())
{
    return envelope("<a:MessageID>urn:uuid:1</a:MessageID><a:RelatesTo>urn:uuid:probe</a:RelatesTo>",
                    "<d:ProbeMatches><d:ProbeMatch><a:EndpointReference><a:Address>" + endpoint
                        + "</a:Address></a:EndpointReference><d:Types>dn:NetworkVideoTransmitter</d:Types>"
                          "<d:XAddrs>http://127.0.0.9/onvif/device_service</d:XAddrs>"
                          "<d:MetadataVersion>3</d:MetadataVersion>" + extra + "</d:ProbeMatch></d:ProbeMatches>");
}

// Produces well-formed markup, depth opening tags followed by the same number of closing tags, so
// nesting depth is the only reason a reader could refuse it.
QByteArray nested(int depth)
{
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

} // namespace

class TestOnvifMessages : public QObject
{
    Q_OBJECT

private slots:
    void hostileDiscoveryDatagrams_data();
    void hostileDiscoveryDatagrams();
    void hostileServiceAnswers_data();
    void hostileServiceAnswers();
    void discoveryMessagesRoundTrip();
    void scopes_data();
    void scopes();
    void faults_data();
    void faults();
    void usernameTokenDigest();
    void httpDigest();
    void digestChallenges_data();
    void digestChallenges();
};

// Each row pairs a raw datagram with whether parseDiscoveryMessage must return a message. Every
// row but the first must be refused.
void TestOnvifMessages::hostileDiscoveryDatagrams_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("a plain match") << probeMatch("urn:uuid:cam") << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("not XML") << QByteArray("\x01\x02hello") << false;
    // Cutting at 200 bytes stops inside the header, leaving elements unclosed.
    QTest::newRow("truncated") << probeMatch("urn:uuid:cam").left(200) << false;
    QTest::newRow("two roots") << probeMatch("urn:uuid:cam") + "<x/>" << false;
    // Each b expands to eight a's and the root holds four b's, so the entity definitions alone
    // make the text grow. The document is refused because it has a DOCTYPE, without expanding
    // anything.
    QTest::newRow("entity expansion") << QByteArray(
        "<?xml version=\"1.0\"?><!DOCTYPE e [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
        "<e>&b;&b;&b;&b;</e>") << false;
    QTest::newRow("external entity") << QByteArray(
        "<?xml version=\"1.0\"?><!DOCTYPE e [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><e>&x;</e>") << false;
    // Since 200 levels are refused, the reader's depth limit is below 200.
    QTest::newRow("deeper than allowed") << nested(200) << false;
    // The padding alone is kMaxDatagramBytes long, so the envelope around it pushes the datagram
    // past the limit.
    QTest::newRow("longer than a datagram may be")
        << probeMatch("urn:uuid:cam", "<d:Scopes>" + QByteArray(kMaxDatagramBytes, 'x') + "</d:Scopes>") << false;
    // An empty Address counts as a missing endpoint reference.
    QTest::newRow("endpoint reference missing") << probeMatch("") << false;
    // Since a 300-byte address is refused, endpoint references are capped below that length.
    QTest::newRow("endpoint reference oversized") << probeMatch(QByteArray(300, 'u')) << false;
    // MetadataVersion must parse as a whole number. The leading letter in "x1" is enough to refuse
    // the message.
    QTest::newRow("metadata version not a number")
        << envelope("<a:RelatesTo>r</a:RelatesTo>", "<d:ProbeMatches><d:ProbeMatch><a:EndpointReference><a:Address>e"
                    "</a:Address></a:EndpointReference><d:MetadataVersion>x1</d:MetadataVersion></d:ProbeMatch></d:ProbeMatches>")
        << false;
    QTest::newRow("no body") << QByteArray("<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Header/></s:Envelope>") << false;
    QTest::newRow("not an envelope") << QByteArray("<html><body>hi</body></html>") << false;
    // A well-formed envelope whose body is a Resolve is refused, so a body alone does not make a
    // datagram acceptable.
    QTest::newRow("another message") << envelope("", "<d:Resolve/>") << false;
    // With no xmlns for s, a namespace-aware read cannot identify the envelope.
    QTest::newRow("undeclared prefix") << QByteArray("<s:Envelope><s:Body/></s:Envelope>") << false;
    // Each empty element is tiny, so this row exercises a cap on how many elements the reader
    // visits.
    QTest::newRow("ten thousand elements") << envelope("", "<d:Probe>" + QByteArray("<x/>").repeated(10000) + "</d:Probe>") << false;
}

void TestOnvifMessages::hostileDiscoveryDatagrams()
{
    QFETCH(QByteArray, datagram);
    QFETCH(bool, accepted);
    QString why;
    const std::optional<DiscoveryMessage> msg = parseDiscoveryMessage(datagram, &why);
    QCOMPARE(bool(msg), accepted);
    if (!accepted)
        QVERIFY(!why.isEmpty());
}

// A row counts as readable only if parseSoap succeeds and readDeviceInformation then finds its
// fields. Either step refusing is enough.
void TestOnvifMessages::hostileServiceAnswers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("readable");

    const QByteArray info = "<tds:GetDeviceInformationResponse xmlns:tds=\"http://www.onvif.org/ver10/device/wsdl\">"
                            "<tds:Manufacturer>M</tds:Manufacturer><tds:Model>X</tds:Model></tds:GetDeviceInformationResponse>";
    QTest::newRow("a plain answer") << envelope("", info) << true;
    // The blank padding alone equals kMaxHttpBodyBytes, so the whole body exceeds the limit by the
    // length of its markup.
    QTest::newRow("a body over the limit")
        << envelope("", info + "<pad>" + QByteArray(kMaxHttpBodyBytes, ' ') + "</pad>") << false;
    QTest::newRow("text over the limit")
        << envelope("", "<tds:GetDeviceInformationResponse xmlns:tds=\"x\"><tds:Model>" + QByteArray(20000, 'm')
                            + "</tds:Model></tds:GetDeviceInformationResponse>") << false;
    QTest::newRow("an HTML error page") << QByteArray("<html><body><h1>500</h1></body></html>") << false;
    // The envelope itself is valid, but an empty Body gives readDeviceInformation nothing to read.
    QTest::newRow("an empty body") << envelope("", "") << false;
    // A DOCTYPE ahead of an otherwise good answer makes it unreadable, even though its only entity
    // is harmless.
    QTest::newRow("document type") << "<!DOCTYPE x [<!ENTITY y \"z\">]>" + envelope("", info) << false;
}

void TestOnvifMessages::hostileServiceAnswers()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, readable);
    const std::optional<SoapMessage> msg = parseSoap(body);
    // msg->content is reached only when msg holds a value, because && stops at the first false
    // operand.
    QCOMPARE(bool(msg) && bool(readDeviceInformation(msg->content)), readable);
}

// Builds each discovery message kind, parses it back, and checks that every field survives the
// trip.
void TestOnvifMessages::discoveryMessagesRoundTrip()
{
    DiscoveryMatch m;
    m.endpointReference = QStringLiteral("urn:uuid:0f0e");
    m.types = QStringList{QStringLiteral("NetworkVideoTransmitter"), QStringLiteral("Device")};
    m.scopes = QStringList{makeScope(QStringLiteral("name"), QStringLiteral("Gate <north> & co"))};
    m.xaddrs = QStringList{QStringLiteral("http://127.0.0.5:8080/onvif/device_service")};
    m.metadataVersion = 7;

    QString why;
    const std::optional<DiscoveryMessage> matches =
        parseDiscoveryMessage(buildProbeMatches(QStringLiteral("urn:uuid:a"), QStringLiteral("urn:uuid:p"), m), &why);
    QVERIFY2(matches, qPrintable(why));
    QCOMPARE(matches->kind, DiscoveryMessage::Kind::ProbeMatches);
    QCOMPARE(matches->relatesTo, QStringLiteral("urn:uuid:p"));
    QCOMPARE(matches->matches.size(), size_t(1));
    const DiscoveryMatch &back = matches->matches.front();
    QCOMPARE(back.endpointReference, m.endpointReference);
    QCOMPARE(back.types, m.types);
    QCOMPARE(back.xaddrs, m.xaddrs);
    QCOMPARE(back.metadataVersion, 7u);
    QCOMPARE(parseScopes(back.scopes).name, QStringLiteral("Gate <north> & co"));

    // The reason pointer is left out here, so parseDiscoveryMessage must work without one.
    const std::optional<DiscoveryMessage> probe = parseDiscoveryMessage(buildProbe(QStringLiteral("urn:uuid:p"), QStringLiteral("Device")));
    QVERIFY(probe);
    QCOMPARE(probe->kind, DiscoveryMessage::Kind::Probe);
    QCOMPARE(probe->probeTypes, QStringList{QStringLiteral("Device")});

    const std::optional<DiscoveryMessage> bye = parseDiscoveryMessage(buildBye(QStringLiteral("urn:uuid:b"), m.endpointReference));
    QVERIFY(bye);
    QCOMPARE(bye->kind, DiscoveryMessage::Kind::Bye);
    QCOMPARE(bye->matches.front().endpointReference, m.endpointReference);
}

// Each row gives the scopes a device announces and the name, hardware and location expected from
// parseScopes. Fields not announced stay empty.
void TestOnvifMessages::scopes_data()
{
    QTest::addColumn<QStringList>("scopes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hardware");
    QTest::addColumn<QString>("location");

    QTest::newRow("usual") << QStringList{QStringLiteral("onvif://www.onvif.org/type/video_encoder"),
                                          QStringLiteral("onvif://www.onvif.org/name/IPC"),
                                          QStringLiteral("onvif://www.onvif.org/hardware/DS-2CD"),
                                          QStringLiteral("onvif://www.onvif.org/location/city/Lyon")}
                           << "IPC" << "DS-2CD" << "city/Lyon";
    // Decoding happens after the name is taken from the scope, so %2F becomes a slash inside the
    // name instead of splitting the path.
    QTest::newRow("percent-encoded") << QStringList{QStringLiteral("onvif://www.onvif.org/name/Front%20door%2Fwest")}
                                     << "Front door/west" << "" << "";
    // Several location scopes are joined with ", " in the order given, each keeping its path after
    // location/.
    QTest::newRow("several locations") << QStringList{QStringLiteral("onvif://www.onvif.org/location/country/fr"),
                                                      QStringLiteral("onvif://www.onvif.org/location/floor/2")}
                                       << "" << "" << "country/fr, floor/2";
    // A name path under another scheme is ignored. An onvif name scope with nothing after it
    // yields an empty name.
    QTest::newRow("other schemes ignored") << QStringList{QStringLiteral("http://example/name/x"),
                                                          QStringLiteral("onvif://www.onvif.org/name")}
                                           << "" << "" << "";
}

void TestOnvifMessages::scopes()
{
    QFETCH(QStringList, scopes);
    const ScopeFields f = parseScopes(scopes);
    QTEST(f.name, "name");
    QTEST(f.hardware, "hardware");
    QTEST(f.location, "location");
}

void TestOnvifMessages::faults_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("subcode");
    QTest::addColumn<QString>("reason");

    // The subcode is given with its ter: prefix and must read back without it.
    QTest::newRow("built here") << buildFault(QStringLiteral("Sender"), QStringLiteral("ter:NotAuthorized"), QStringLiteral("no"))
                                << "NotAuthorized" << "no";
    // Subcodes nest here; the reader reports the innermost value and drops its prefix.
    QTest::newRow("nested subcodes: the innermost")
        << envelope("", "<s:Fault><s:Code><s:Value>s:Sender</s:Value><s:Subcode><s:Value>ter:InvalidArgVal</s:Value>"
                        "<s:Subcode><s:Value>ter:NoProfile</s:Value></s:Subcode></s:Subcode></s:Code>"
                        "<s:Reason><s:Text>missing</s:Text></s:Reason></s:Fault>")
        << "NoProfile" << "missing";
    // The SOAP 1.1 layout has no Subcode element, so subcode is empty and the reason comes from
    // faultstring.
    QTest::newRow("SOAP 1.1 style") << envelope("", "<s:Fault><faultcode>s:Client</faultcode><faultstring>bad</faultstring></s:Fault>")
                                    << "" << "bad";
}

void TestOnvifMessages::faults()
{
    QFETCH(QByteArray, body);
    const std::optional<SoapMessage> msg = parseSoap(body);
    // Both the message and its fault are checked first, so the QTEST lines below can dereference
    // them.
    QVERIFY(msg && msg->fault);
    QTEST(msg->fault->subcode, "subcode");
    QTEST(msg->fault->reason, "reason");
}

void TestOnvifMessages::usernameTokenDigest()
{
    // Base64(SHA-1(nonce + created + password)), worked out independently.
    QByteArray nonce;
    // The nonce is sixteen raw bytes, 0x00 through 0x0f, passed unencoded.
    for (int i = 0; i < 16; ++i)
        nonce += char(i);
    QCOMPARE(onvif::usernameTokenDigest(nonce, QStringLiteral("2026-12-13T10:00:00Z"), QStringLiteral("Vorn12345")),
             QByteArray("cI1tirYxsmuV4B4sLrfI8x4vXfU="));
    const UsernameToken t = makeUsernameToken(QStringLiteral("admin"), QStringLiteral("Vorn12345"), 3600 * 1000);
    const QDateTime created = QDateTime::fromString(t.created, Qt::ISODate);
    QVERIFY(qAbs(QDateTime::currentDateTimeUtc().addSecs(3600).secsTo(created)) < 5);
    // The header carries only the digest, never the password itself.
    QVERIFY(!usernameTokenHeader(t).contains(QLatin1String("Vorn12345")));
}

void TestOnvifMessages::httpDigest()
{
    // The worked example of the HTTP Digest standard.
    DigestChallenge c;
    c.realm = QStringLiteral("testrealm@host.com");
    c.nonce = QStringLiteral("dcd98b7102dd2f0e8b11d0f600bfb0c093");
    c.opaque = QStringLiteral("5ccc069c403ebaf9f0171e9517f40e41");
    // With qop=auth the response also hashes the nonce count and client nonce, which are the last
    // two arguments below.
    c.qopAuth = true;
    const QByteArray header = digestAuthorization(c, QStringLiteral("Mufasa"), QStringLiteral("Circle Of Life"), "GET",
                                                  "/dir/index.html", "0a4f113b", 1);
    const QMap<QByteArray, QByteArray> fields = parseDigestFields(header);
    QCOMPARE(fields.value("response"), QByteArray("6629fae49393a05397450978507c4ef1"));
    // A count of 1 is written as eight zero-padded hex digits.
    QCOMPARE(fields.value("nc"), QByteArray("00000001"));
    QCOMPARE(fields.value("opaque"), c.opaque.toUtf8());
    QCOMPARE(expectedDigestResponse(fields, QStringLiteral("Circle Of Life"), "GET"), fields.value("response"));
    QVERIFY(expectedDigestResponse(fields, QStringLiteral("circle of life"), "GET") != fields.value("response"));
    QVERIFY(!header.contains("Circle"));
}

// Each row gives a WWW-Authenticate value, whether parseDigestChallenge yields a usable challenge,
// and whether it selects qop=auth.
void TestOnvifMessages::digestChallenges_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<bool>("qopAuth");

    // Offering auth alongside auth-int is enough to select auth.
    QTest::newRow("qop auth") << QByteArray("Digest realm=\"r\", nonce=\"n\", qop=\"auth,auth-int\"") << true << true;
    QTest::newRow("no qop") << QByteArray("Digest realm=\"r\", nonce=\"n\"") << true << false;
    // A comma inside quotes belongs to the realm and does not separate fields. Naming MD5
    // explicitly is accepted.
    QTest::newRow("quoted comma") << QByteArray("Digest realm=\"a, b\", nonce=\"n\", algorithm=MD5") << true << false;
    QTest::newRow("Basic") << QByteArray("Basic realm=\"r\"") << false << false;
    QTest::newRow("no nonce") << QByteArray("Digest realm=\"r\"") << false << false;
    // Only the digest algorithm that digestAuthorization computes is usable, so another algorithm
    // makes the challenge unusable.
    QTest::newRow("another algorithm") << QByteArray("Digest realm=\"r\", nonce=\"n\", algorithm=SHA-512-256") << false << false;
    // When the server offers only auth-int, the challenge is refused rather than answered.
    QTest::newRow("auth-int only") << QByteArray("Digest realm=\"r\", nonce=\"n\", qop=\"auth-int\"") << false << false;
    // An unterminated quote swallows the rest of the header, so no nonce is found and the
    // challenge is refused.
    QTest::newRow("unterminated quote") << QByteArray("Digest realm=\"r, nonce=\"n") << false << false;
}

void TestOnvifMessages::digestChallenges()
{
    QFETCH(QByteArray, header);
    QFETCH(bool, usable);
    const std::optional<DigestChallenge> c = parseDigestChallenge(header);
    QCOMPARE(bool(c), usable);
    // qopAuth is compared only for parsed challenges. For the refused rows the column's false is
    // just filler.
    if (c)
        QTEST(c->qopAuth, "qopAuth");
}

QTEST_GUILESS_MAIN(TestOnvifMessages)
#include "tst_onvifmessages.moc"
