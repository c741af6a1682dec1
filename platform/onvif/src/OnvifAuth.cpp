/*
 * Produces and checks the two password proofs the device service uses: the WS-Security
 * UsernameToken digest carried in the SOAP header, and HTTP Digest with MD5 for the Authorization
 * header. On the client side, makeUsernameToken dates a token by the device's clock offset and
 * usernameTokenHeader writes it, while parseDigestChallenge reads a 401 challenge and
 * digestAuthorization answers it. The checking side writes challenges with digestChallengeHeader
 * and recomputes a received response through parseDigestFields and expectedDigestResponse.
 * digestAuthorization uses that same function, so both sides hash the same fields the same way.
 */
#include "OnvifAuth.h"

#include "OnvifXml.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace onvif {

namespace {

QByteArray md5Hex(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex();
}

// Splits `a="b", c=d` into fields; quoted values may hold commas and escaped quotes.
QMap<QByteArray, QByteArray> parseParameters(const QByteArray &text)
{
    QMap<QByteArray, QByteArray> out;
    int i = 0;
    const int n = int(text.size());
    // At most 32 fields are kept. Text past that is ignored, which bounds the work done on a long
    // header.
    while (i < n && out.size() < 32) {
        while (i < n && (text[i] == ' ' || text[i] == ',' || text[i] == '\t'))
            ++i;
        const int nameStart = i;
        while (i < n && text[i] != '=' && text[i] != ',')
            ++i;
        const QByteArray name = text.mid(nameStart, i - nameStart).trimmed().toLower();
        // A name with no '=' after it, such as a bare token, is dropped. The skip loop at the top
        // then steps over the comma that stopped the scan.
        if (i >= n || text[i] != '=') {
            continue;
        }
        ++i;
        QByteArray value;
        if (i < n && text[i] == '"') {
            ++i;
            while (i < n && text[i] != '"') {
                // A backslash keeps the following byte as it is, so the quoted text a\"b yields
                // a"b. An unclosed quote runs to the end of the text.
                if (text[i] == '\\' && i + 1 < n)
                    ++i;
                value += text[i++];
            }
            // Steps over the closing quote, or past the end when there was none.
            ++i;
        } else {
            const int valueStart = i;
            while (i < n && text[i] != ',')
                ++i;
            value = text.mid(valueStart, i - valueStart).trimmed();
        }
        if (!name.isEmpty())
            out.insert(name, value);
    }
    return out;
}

QByteArray quoted(const QString &s)
{
    QByteArray v = s.toUtf8();
    // Backslashes are doubled before quotes are escaped, so the backslashes added for quotes are
    // not doubled again. parseParameters reverses this.
    v.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + v + '"';
}

} // namespace

QByteArray usernameTokenDigest(const QByteArray &rawNonce, const QString &created, const QString &password)
{
    // The digest is Base64(SHA-1(raw nonce + created + password)), as the UsernameToken profile
    // defines it. The nonce enters the hash as raw bytes, while the header carries it
    // Base64-encoded.
    return QCryptographicHash::hash(rawNonce + created.toUtf8() + password.toUtf8(), QCryptographicHash::Sha1)
        .toBase64();
}

UsernameToken makeUsernameToken(const QString &username, const QString &password, qint64 clockOffsetMs)
{
    QByteArray raw(16, Qt::Uninitialized);
    // The 16 random bytes are filled as four 32-bit words.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(raw.data()), raw.size() / 4);
    UsernameToken t;
    t.username = username;
    t.nonce = raw.toBase64();
    // Created is our UTC time shifted by the device's clock offset, so a device that checks
    // freshness sees its own time. With an offset of 5000 ms and our clock at 12:00:00, it reads
    // 12:00:05.
    t.created = QDateTime::currentDateTimeUtc().addMSecs(clockOffsetMs).toString(Qt::ISODate);
    t.passwordDigest = usernameTokenDigest(raw, t.created, password);
    return t;
}

QString usernameTokenHeader(const UsernameToken &t)
{
    // Only the user name needs escaping. The digest and nonce are Base64 text, and the creation
    // time is ISO text.
    return QStringLiteral(
               "<wsse:Security s:mustUnderstand=\"1\""
               " xmlns:wsse=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd\""
               " xmlns:wsu=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd\">"
               "<wsse:UsernameToken><wsse:Username>%1</wsse:Username>"
               "<wsse:Password Type=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-username-token-profile-1.0#PasswordDigest\">%2</wsse:Password>"
               "<wsse:Nonce EncodingType=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-soap-message-security-1.0#Base64Binary\">%3</wsse:Nonce>"
               "<wsu:Created>%4</wsu:Created></wsse:UsernameToken></wsse:Security>")
        .arg(xmlEscaped(t.username), QString::fromLatin1(t.passwordDigest), QString::fromLatin1(t.nonce), t.created);
}

std::optional<DigestChallenge> parseDigestChallenge(const QByteArray &header)
{
    const QByteArray trimmed = header.trimmed();
    if (!trimmed.toLower().startsWith("digest "))
        return std::nullopt;
    // The scheme is matched without regard to case; mid(7) skips "digest ".
    const QMap<QByteArray, QByteArray> f = parseParameters(trimmed.mid(7));
    DigestChallenge c;
    c.realm = QString::fromUtf8(f.value("realm"));
    c.nonce = QString::fromUtf8(f.value("nonce"));
    c.opaque = QString::fromUtf8(f.value("opaque"));
    c.algorithm = QString::fromUtf8(f.value("algorithm"));
    c.stale = f.value("stale").toLower() == "true";
    const QList<QByteArray> qops = f.value("qop").split(',');
    for (const QByteArray &q : qops)
        if (q.trimmed().toLower() == "auth")
            c.qopAuth = true;
    // A challenge without a nonce, or one that names any algorithm but MD5 (MD5-sess, SHA-256), is
    // refused. When no algorithm is named, it is answered as MD5.
    if (c.nonce.isEmpty() || (!c.algorithm.isEmpty() && c.algorithm.compare(QLatin1String("MD5"), Qt::CaseInsensitive) != 0))
        return std::nullopt;
    // When qop is offered, "auth" must be among its listed values, so a challenge offering only
    // auth-int is refused.
    if (!f.value("qop").isEmpty() && !c.qopAuth)
        return std::nullopt;
    return c;
}

QByteArray digestChallengeHeader(const DigestChallenge &c)
{
    // This writes the WWW-Authenticate value that parseDigestChallenge reads back. Quoted values
    // go through quoted(), so quotes inside the realm survive the round trip.
    QByteArray h = "Digest realm=" + quoted(c.realm) + ", nonce=" + quoted(c.nonce);
    if (!c.opaque.isEmpty())
        h += ", opaque=" + quoted(c.opaque);
    h += ", algorithm=MD5";
    if (c.qopAuth)
        h += ", qop=\"auth\"";
    if (c.stale)
        h += ", stale=true";
    return h;
}

QByteArray digestAuthorization(const DigestChallenge &c, const QString &username, const QString &password,
                               const QByteArray &method, const QByteArray &uri, const QByteArray &clientNonce,
                               quint32 nonceCount)
{
    // The nonce count is written as 8 lowercase hex digits: 1 gives 00000001 and 26 gives
    // 0000001a.
    const QByteArray nc = QByteArray::number(nonceCount, 16).rightJustified(8, '0');
    QMap<QByteArray, QByteArray> fields;
    fields.insert("username", username.toUtf8());
    fields.insert("realm", c.realm.toUtf8());
    fields.insert("nonce", c.nonce.toUtf8());
    fields.insert("uri", uri);
    if (c.qopAuth) {
        fields.insert("qop", "auth");
        fields.insert("nc", nc);
        fields.insert("cnonce", clientNonce);
    }
    const QByteArray response = expectedDigestResponse(fields, password, method);
    QByteArray h = "Digest username=" + quoted(username) + ", realm=" + quoted(c.realm) + ", nonce="
                   + quoted(c.nonce) + ", uri=" + quoted(QString::fromUtf8(uri)) + ", algorithm=MD5, response=\""
                   + response + '"';
    if (!c.opaque.isEmpty())
        h += ", opaque=" + quoted(c.opaque);
    // Per the Digest format, qop and nc go unquoted and cnonce goes quoted.
    if (c.qopAuth)
        h += ", qop=auth, nc=" + nc + ", cnonce=\"" + clientNonce + '"';
    return h;
}

QMap<QByteArray, QByteArray> parseDigestFields(const QByteArray &header)
{
    const QByteArray trimmed = header.trimmed();
    if (!trimmed.toLower().startsWith("digest "))
        return {};
    return parseParameters(trimmed.mid(7));
}

QByteArray expectedDigestResponse(const QMap<QByteArray, QByteArray> &f, const QString &password,
                                  const QByteArray &method)
{
    // HA1 = MD5(username:realm:password) and HA2 = MD5(method:uri), each written as lowercase hex.
    const QByteArray ha1 = md5Hex(f.value("username") + ':' + f.value("realm") + ':' + password.toUtf8());
    const QByteArray ha2 = md5Hex(method + ':' + f.value("uri"));
    // With qop=auth, the nonce count and client nonce enter the hash. Without qop, the shorter
    // form MD5(HA1:nonce:HA2) is used.
    if (f.value("qop") == "auth")
        return md5Hex(ha1 + ':' + f.value("nonce") + ':' + f.value("nc") + ':' + f.value("cnonce") + ":auth:" + ha2);
    return md5Hex(ha1 + ':' + f.value("nonce") + ':' + ha2);
}

} // namespace onvif
