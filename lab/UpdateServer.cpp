/*
 * Serves a signed update release over loopback HTTP. publish, setFault and setManifestField store
 * the release under State's mutex. start checks the lab seed file, then passes each request to
 * State::handle. answer builds the manifest from the stored fields, signs those same bytes for the
 * .sig path, and counts package downloads. Faults change the manifest, the signature or the
 * timing.
 */
#include "UpdateServer.h"

#include "LabHttpServer.h"

#include <sodium.h>

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <mutex>

namespace vornlab {

namespace {

// Derives the Ed25519 key pair from a seed of crypto_sign_SEEDBYTES bytes and returns a detached
// signature of crypto_sign_BYTES. The secret key is wiped from the stack afterwards.
QByteArray sign(const QByteArray &message, const QByteArray &seed)
{
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
    crypto_sign_seed_keypair(publicKey, secretKey, reinterpret_cast<const unsigned char *>(seed.constData()));
    QByteArray signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char *>(message.constData()), quint64(message.size()),
                         secretKey);
    sodium_memzero(secretKey, sizeof secretKey);
    return signature;
}

// Returns the raw 32-byte digest; the manifest stores it hex-encoded.
QByteArray sha256(const QByteArray &data)
{
    QByteArray digest(crypto_hash_sha256_BYTES, '\0');
    crypto_hash_sha256(reinterpret_cast<unsigned char *>(digest.data()),
                       reinterpret_cast<const unsigned char *>(data.constData()), quint64(data.size()));
    return digest;
}

// Reads the seed as hex text with surrounding whitespace trimmed. An unreadable file gives an
// empty array, which start() rejects by its size.
QByteArray labSeed()
{
    QFile file(labDataFile(QStringLiteral("update/test-key.seed")));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QByteArray::fromHex(file.readAll().trimmed());
}

} // namespace

// Holds the published release, the fault and the counters. Every member except server is read and
// written under mutex.
class UpdateServer::State
{
public:
    mutable std::mutex mutex;
    QString version;
    QString application;
    int versionType = 0;
    QByteArray package;
    Fault fault = Fault::None;
    QHash<QString, QJsonValue> fieldOverrides; // an undefined value leaves the field out
    int downloads = 0;
    qint64 issuedAt = 0; // the manifest's issue time, seconds since the epoch
    std::unique_ptr<LabHttpServer> server;

    // For example, application VORNTool and version 1.2.3 give VORNTool-1.2.3.tar.gz, the name
    // used by both the manifest and the package path.
    QString packageName() const { return application + QLatin1Char('-') + version + QStringLiteral(".tar.gz"); }

    // Called with mutex held. Overrides are inserted last, so they replace computed fields of the
    // same key.
    QByteArray manifest() const
    {
        QJsonObject object;
        object.insert(QStringLiteral("application"), application);
        object.insert(QStringLiteral("versionType"), versionType);
        object.insert(QStringLiteral("version"), version);
        object.insert(QStringLiteral("package"), packageName());
        // ShortSize halves the declared size: a 1000-byte package is announced as 500.
        object.insert(QStringLiteral("size"), fault == Fault::ShortSize ? package.size() / 2 : package.size());
        // WrongHash hashes the package with one extra byte appended, so the digest does not match
        // the bytes served.
        const QByteArray digest = fault == Fault::WrongHash ? sha256(package + "x") : sha256(package);
        object.insert(QStringLiteral("sha256"), QString::fromLatin1(digest.toHex()));
        const qint64 thirtyDays = 30 * 24 * 3600;
        // OldManifest backdates issued by 30 days (2,592,000 s) from the shared issue time.
        object.insert(QStringLiteral("issued"), issuedAt - (fault == Fault::OldManifest ? thirtyDays : 0));
        for (auto it = fieldOverrides.constBegin(); it != fieldOverrides.constEnd(); ++it)
            object.insert(it.key(), it.value());
        return QJsonDocument(object).toJson(QJsonDocument::Indented);
    }

    // Takes the answer before locking because answer() locks the same non-recursive mutex; holding
    // the lock around both calls would deadlock. Slow then sets a 1000 ms byte interval on every
    // response, errors included.
    HttpResponse handle(const HttpRequest &request)
    {
        HttpResponse response = answer(request);
        std::lock_guard<std::mutex> lock(mutex);
        if (fault == Fault::Slow)
            response.byteIntervalMs = 1000;
        return response;
    }

    HttpResponse answer(const HttpRequest &request)
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Silent is tested first, so it applies to every method and path.
        if (fault == Fault::Silent)
            return HttpResponse{200, "text/plain", {}, true};
        if (request.method != "GET")
            return HttpResponse{405, "text/plain", "GET only", false};
        if (version.isEmpty())
            return HttpResponse{404, "text/plain", "nothing published", false};
        // The manifest and its signature are two requests: both must be made of the same issue time,
        // so it is taken once and renewed only when it grows old (an hour), not at every request.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // Example: issuedAt starts at 0, so the first request sets it to now. A request 3601 s
        // later renews it; one exactly 3600 s later keeps it.
        if (now - issuedAt > 3600)
            issuedAt = now;
        // The served and the signed bytes are this one string, built once per request, with
        // overrides and manifest faults already applied.
        const QByteArray signedManifest = manifest();
        if (request.path == "/manifest.json") {
            QByteArray body = signedManifest;
            // Replaces every occurrence of the version text after signing, including the one
            // inside the package name. A .sig fetched in a separate request no longer matches
            // these bytes.
            if (fault == Fault::TamperedManifest)
                body.replace(version.toLatin1(), "99.0.0.1");
            return HttpResponse{200, "application/json", body, false};
        }
        if (request.path == "/manifest.json.sig") {
            // The seed file is read again on each signature request.
            QByteArray seed = labSeed();
            if (fault == Fault::ForeignKey)
                seed = QByteArray(crypto_sign_SEEDBYTES, '\x5a');
            return HttpResponse{200, "application/octet-stream", sign(signedManifest, seed), false};
        }
        // Only the current package name matches; a request for an earlier published version gets
        // 404.
        if (request.path == "/packages/" + packageName().toLatin1()) {
            ++downloads;
            return HttpResponse{200, "application/octet-stream", package, false};
        }
        return HttpResponse{404, "text/plain", "not found", false};
    }
};

// sodium_init may be called more than once. A failure here is only logged, and the server object
// is still built.
UpdateServer::UpdateServer()
    : d(std::make_unique<State>())
{
    if (sodium_init() < 0)
        qWarning("[UpdateServer]libsodium does not start");
}

UpdateServer::~UpdateServer()
{
    // Stops the server while all of State is still alive, since the server's handler calls into
    // State through a raw pointer.
    d->server.reset();
}

// Replaces the release; downloads, fault and overrides are kept. issuedAt is not reset, so a new
// release keeps the current issue time until it is an hour old.
void UpdateServer::publish(const QString &version, const QByteArray &package, const QString &application,
                           int versionType)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->version = version;
    d->package = package;
    d->application = application;
    d->versionType = versionType;
}

void UpdateServer::setFault(Fault fault)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->fault = fault;
}

// Overrides accumulate by key. A later call for the same key replaces the earlier value.
void UpdateServer::setManifestField(const QString &key, const QJsonValue &value)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->fieldOverrides.insert(key, value);
}

bool UpdateServer::start(QString *error)
{
    // Refuses to start unless the seed file decodes to exactly crypto_sign_SEEDBYTES bytes, so
    // signing does not begin with a missing or malformed key.
    if (labSeed().size() != crypto_sign_SEEDBYTES) {
        if (error)
            *error = QStringLiteral("cannot read the lab's update key");
        return false;
    }
    // The handler captures a raw State pointer; it stays valid for the server's life because that
    // State owns the server.
    d->server = std::make_unique<LabHttpServer>([state = d.get()](const HttpRequest &request) {
        return state->handle(request);
    });
    return d->server->start(0, error);
}

QString UpdateServer::baseUrl() const
{
    return d->server ? d->server->baseUrl() : QString();
}

QString UpdateServer::packageName() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->packageName();
}

int UpdateServer::packageDownloads() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->downloads;
}

} // namespace vornlab
