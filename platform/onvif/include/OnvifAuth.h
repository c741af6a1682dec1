#pragma once
// The two ways a device checks a password without it crossing the wire: the WS-Security
// UsernameToken password digest, and HTTP Digest (MD5, qop "auth" or none). Both sides use these:
// the client to answer, the lab to check.

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>

#include <optional>

namespace onvif {

struct UsernameToken
{
    QString username;
    QByteArray passwordDigest; // base64
    QByteArray nonce;          // base64
    QString created;           // UTC, "yyyy-MM-ddThh:mm:ssZ"
};

// Base64(SHA-1(nonce + created + password)), nonce raw.
QByteArray usernameTokenDigest(const QByteArray &rawNonce, const QString &created, const QString &password);
// A fresh token, dated by the device's clock (now + offset).
UsernameToken makeUsernameToken(const QString &username, const QString &password, qint64 clockOffsetMs);
// The wsse:Security header element carrying it.
QString usernameTokenHeader(const UsernameToken &token);

struct DigestChallenge
{
    QString realm;
    QString nonce;
    QString opaque;
    QString algorithm; // empty or "MD5"
    bool qopAuth = false;
    bool stale = false;
};

// Reads a WWW-Authenticate value; nullopt unless it is a Digest challenge we can answer (MD5).
std::optional<DigestChallenge> parseDigestChallenge(const QByteArray &header);
QByteArray digestChallengeHeader(const DigestChallenge &challenge);

// The Authorization header value for one request.
QByteArray digestAuthorization(const DigestChallenge &challenge, const QString &username, const QString &password,
                               const QByteArray &method, const QByteArray &uri, const QByteArray &clientNonce,
                               quint32 nonceCount);
// Parses an Authorization: Digest header into its fields (names in lower case).
QMap<QByteArray, QByteArray> parseDigestFields(const QByteArray &header);
// The response a device expects for these fields and password.
QByteArray expectedDigestResponse(const QMap<QByteArray, QByteArray> &fields, const QString &password,
                                  const QByteArray &method);

} // namespace onvif
