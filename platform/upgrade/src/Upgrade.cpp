#include "Upgrade.h"

#include <sodium.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <QDateTime>
#include <QDeadlineTimer>

#include <atomic>
#include <cmath>
#include <functional>
#include <optional>

namespace upgrade {

namespace {

constexpr qint64 kMaxManifestBytes = 64 * 1024;
constexpr qint64 kMaxPackageBytes = qint64(2) * 1024 * 1024 * 1024;

struct Manifest
{
    QString version;
    QString package;
    qint64 size = 0;
    QByteArray sha256; // 32 bytes
};

bool isVersion(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\d{1,9}(\\.\\d{1,9}){0,5}$"));
    return pattern.match(text).hasMatch();
}

// A whole number of bytes in 1..kMaxPackageBytes, judged before any conversion: 1e300, a
// negative or fractional size, or a text, is not a size.
bool readSize(const QJsonValue &value, qint64 *size)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    if (!std::isfinite(number) || number < 1 || number > double(kMaxPackageBytes) || std::floor(number) != number)
        return false;
    *size = qint64(number);
    return true;
}

// Seconds since 1970 UTC, whole and positive; anything else is no issue time.
bool readIssueTime(const QJsonValue &value, qint64 *seconds)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    // 2^53: still exact in a double; far beyond any real date.
    if (!std::isfinite(number) || number < 1 || number > 9007199254740992.0 || std::floor(number) != number)
        return false;
    *seconds = qint64(number);
    return true;
}

bool isPlainFileName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]{0,127}$"));
    return pattern.match(name).hasMatch() && !name.contains(QLatin1String(".."));
}

} // namespace

struct Upgrade::Private
{
    QUrl server;
    Error error = NoError;
    int timeoutMs = 30000;
    int checkDeadlineMs = 60000;
    int downloadDeadlineMs = 20 * 60 * 1000;
    std::atomic<bool> cancelled{false};
    QString downloadDirectory;
    std::optional<Manifest> offered;
    QString packagePath;

    // Runs one GET in a local event loop; sink gets the data as it arrives and may refuse it.
    // It ends at the deadline however the bytes trickle in, after timeoutMs of silence, or soon
    // after cancel().
    Error get(const QUrl &url, qint64 limit, const QDeadlineTimer &deadline,
              const std::function<bool(const QByteArray &)> &sink)
    {
        // Without an application object (the program is ending) no reply would ever be told.
        if (cancelled || !QCoreApplication::instance())
            return Cancelled;
        if (deadline.hasExpired())
            return Timeout;
        QNetworkAccessManager network;
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkReply *reply = network.get(request);
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        bool timedOut = false;
        bool refused = false;
        qint64 received = 0;
        QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
            timedOut = true;
            reply->abort();
        });
        QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
            timer.start(timeoutMs); // a time-out of silence, not of the whole transfer
            const QByteArray chunk = reply->readAll();
            received += chunk.size();
            if (refused)
                return;
            if (received > limit || !sink(chunk)) {
                refused = true;
                reply->abort();
            }
        });
        // Wakes the loop below at least every 50 ms: cancel() may come from any thread, and the
        // deadline passes whatever the server does.
        QTimer watch;
        watch.start(50);
        timer.start(timeoutMs);
        // Not loop.exec(): once the program's application object is gone (the program is ending
        // while a check or a download runs), Qt delivers no event to this thread any more, the
        // reply's or a timer's, and a wait for one would hold the program's end for ever. Each
        // pass of the loop, woken by the watch at least every 50 ms, looks at the reply, the
        // cancel flag and the deadline itself.
        while (!reply->isFinished()) {
            loop.processEvents(QEventLoop::WaitForMoreEvents);
            if (reply->isFinished())
                break;
            if (cancelled) {
                reply->abort();
                break;
            }
            if (deadline.hasExpired()) {
                timedOut = true;
                reply->abort();
                break;
            }
        }
        if (!refused && reply->error() == QNetworkReply::NoError) {
            const QByteArray rest = reply->readAll();
            received += rest.size();
            if (received > limit || (!rest.isEmpty() && !sink(rest)))
                refused = true;
        }
        const QNetworkReply::NetworkError networkError = reply->error();
        delete reply;
        if (cancelled) // sticky: once set, every call ends so
            return Cancelled;
        if (timedOut)
            return Timeout;
        if (refused)
            return SizeMismatch;
        if (networkError != QNetworkReply::NoError)
            return networkError == QNetworkReply::TimeoutError ? Timeout : Network;
        return NoError;
    }

    Error fetchManifest(const tagAppProperty &property, Manifest &manifest)
    {
        QByteArray bytes;
        QByteArray signature;
        auto collect = [](QByteArray &into) { return [&into](const QByteArray &chunk) { into += chunk; return true; }; };
        const QDeadlineTimer deadline(checkDeadlineMs);
        Error e = get(url(QStringLiteral("manifest.json")), kMaxManifestBytes, deadline, collect(bytes));
        if (e == NoError)
            e = get(url(QStringLiteral("manifest.json.sig")), crypto_sign_BYTES, deadline, collect(signature));
        if (e == SizeMismatch)
            return BadManifest;
        if (e != NoError)
            return e;
        const QByteArray key = Upgrade::publicKey();
        if (key.size() != crypto_sign_PUBLICKEYBYTES)
            return Disabled;
        if (signature.size() != crypto_sign_BYTES || key.size() != crypto_sign_PUBLICKEYBYTES
            || crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signature.constData()),
                                           reinterpret_cast<const unsigned char *>(bytes.constData()),
                                           quint64(bytes.size()),
                                           reinterpret_cast<const unsigned char *>(key.constData()))
                != 0)
            return BadSignature;
        const QJsonObject object = QJsonDocument::fromJson(bytes).object();
        manifest.version = object.value(QStringLiteral("version")).toString();
        manifest.package = object.value(QStringLiteral("package")).toString();
        const bool sized = readSize(object.value(QStringLiteral("size")), &manifest.size);
        qint64 issued = 0;
        const bool dated = readIssueTime(object.value(QStringLiteral("issued")), &issued);
        manifest.sha256 = QByteArray::fromHex(object.value(QStringLiteral("sha256")).toString().toLatin1());
        const bool sameApplication =
            object.value(QStringLiteral("application")).toString() == QString::fromStdString(property.appName)
            && object.value(QStringLiteral("versionType")).toInt(-1) == property.versionType;
        if (!sameApplication || !isVersion(manifest.version) || !isPlainFileName(manifest.package) || !sized
            || !dated || manifest.sha256.size() != crypto_hash_sha256_BYTES)
            return BadManifest;
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        if (issued < now - qint64(kMaxManifestAgeDays) * 24 * 3600 || issued > now + kMaxClockAheadSeconds)
            return Stale;
        return NoError;
    }

    QUrl url(const QString &name) const
    {
        QUrl base = server;
        QString path = base.path();
        if (!path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        base.setPath(path + name);
        return base;
    }

    Error download()
    {
        if (!offered)
            return NothingToFetch;
        const Manifest manifest = *offered;
        QDir directory(downloadDirectory);
        if (!directory.mkpath(QStringLiteral(".")))
            return WriteFailed;
        const QString path = directory.filePath(manifest.package);
        // Written aside and put in place only once size and hash are right: a refused package
        // leaves nothing behind, and an older file of the same name is not touched until then.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return WriteFailed;
        crypto_hash_sha256_state hash;
        crypto_hash_sha256_init(&hash);
        qint64 written = 0;
        bool writeFailed = false;
        const Error e = get(url(QStringLiteral("packages/") + manifest.package), manifest.size,
                            QDeadlineTimer(downloadDeadlineMs), [&](const QByteArray &chunk) {
                                crypto_hash_sha256_update(&hash, reinterpret_cast<const unsigned char *>(chunk.constData()),
                                                          quint64(chunk.size()));
                                written += chunk.size();
                                if (file.write(chunk) != chunk.size()) {
                                    writeFailed = true;
                                    return false;
                                }
                                return true;
                            });
        if (writeFailed) {
            file.cancelWriting();
            return WriteFailed;
        }
        if (e != NoError) {
            file.cancelWriting();
            return e;
        }
        QByteArray digest(crypto_hash_sha256_BYTES, '\0');
        crypto_hash_sha256_final(&hash, reinterpret_cast<unsigned char *>(digest.data()));
        if (written != manifest.size) {
            file.cancelWriting();
            return SizeMismatch;
        }
        if (digest != manifest.sha256) {
            file.cancelWriting();
            return HashMismatch;
        }
        if (!file.commit())
            return WriteFailed;
        packagePath = path;
        return NoError;
    }
};

Upgrade::Upgrade()
    : d(std::make_unique<Private>())
{
    if (sodium_init() < 0)
        qWarning("[Upgrade]libsodium does not start");
    d->downloadDirectory = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

Upgrade::~Upgrade() = default;

void Upgrade::setServerAddr(const std::string &address)
{
    const QUrl url(QString::fromStdString(address).trimmed());
    const bool usable = url.isValid() && !url.host().isEmpty()
        && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
    d->server = usable ? url : QUrl();
}

bool Upgrade::checkUpdate(std::string &latestVersion, const tagAppProperty &property)
{
    d->offered.reset();
    if (!isEnabled()) {
        d->error = Disabled;
        return false;
    }
    if (!d->server.isValid()) {
        d->error = NoServer;
        return false;
    }
    Manifest manifest;
    d->error = d->fetchManifest(property, manifest);
    if (d->error != NoError)
        return false;
    if (compareVersions(manifest.version, QString::fromStdString(property.version)) <= 0)
        return false;
    d->offered = manifest;
    latestVersion = manifest.version.toStdString();
    return true;
}

bool Upgrade::dowmloadPackage()
{
    d->packagePath.clear();
    d->error = !isEnabled() ? Disabled : d->server.isValid() ? d->download() : NoServer;
    return d->error == NoError;
}

Upgrade::Error Upgrade::error() const
{
    return d->error;
}

QString Upgrade::packagePath() const
{
    return d->packagePath;
}

void Upgrade::setDownloadDirectory(const QString &directory)
{
    d->downloadDirectory = directory;
}

QString Upgrade::downloadDirectory() const
{
    return d->downloadDirectory;
}

void Upgrade::setTimeoutMs(int ms)
{
    d->timeoutMs = qMax(1, ms);
}

void Upgrade::setCheckDeadlineMs(int ms)
{
    d->checkDeadlineMs = qMax(1, ms);
}

void Upgrade::setDownloadDeadlineMs(int ms)
{
    d->downloadDeadlineMs = qMax(1, ms);
}

void Upgrade::cancel()
{
    d->cancelled = true;
}

bool Upgrade::isEnabled()
{
    return publicKey().size() == crypto_sign_PUBLICKEYBYTES;
}

int Upgrade::compareVersions(const QString &a, const QString &b)
{
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    for (int i = 0; i < qMax(left.size(), right.size()); ++i) {
        const qlonglong x = i < left.size() ? left[i].toLongLong() : 0;
        const qlonglong y = i < right.size() ? right[i].toLongLong() : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

QByteArray Upgrade::publicKey()
{
    // Not a key unless it is exactly one: a mistyped -DVORN_UPDATE_PUBLIC_KEY switches updates off.
    static const QByteArray key = [] {
        const QByteArray text = QByteArray(VORN_UPDATE_PUBLIC_KEY).trimmed();
        const QByteArray bytes = QByteArray::fromHex(text);
        return text.size() == 2 * crypto_sign_PUBLICKEYBYTES && bytes.toHex() == text.toLower() ? bytes : QByteArray();
    }();
    return key;
}

} // namespace upgrade
