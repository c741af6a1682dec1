/*
 * Holds the process-wide lab secret and derives keyed values from it with libsodium. The secret
 * lives in g_secret behind g_mutex: labSecret() makes a random one on first use unless
 * setLabSecret() ran earlier, so a stored secret must be set before the first derivation for the
 * keys to match it. loadOrMakeLabSecret only reads or creates the base64 file and returns the
 * bytes; it does not install them.
 */
#include "LabSecret.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <sodium.h>

#include <mutex>

namespace vornlab {
namespace {

// Guards g_secret, which stays empty until a secret is set or first requested.
std::mutex g_mutex;
QByteArray g_secret;

} // namespace

QByteArray randomLabSecret()
{
    if (sodium_init() < 0)
        qFatal("libsodium cannot be initialised");
    QByteArray secret(kLabSecretSize, '\0');
    randombytes_buf(secret.data(), size_t(secret.size()));
    return secret;
}

QByteArray labSecret()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // The first caller without a set secret fixes a random one for the rest of the run.
    if (g_secret.isEmpty())
        g_secret = randomLabSecret();
    return g_secret;
}

bool setLabSecret(const QByteArray &secret)
{
    if (secret.size() != kLabSecretSize)
        return false;
    std::lock_guard<std::mutex> lock(g_mutex);
    g_secret = secret;
    return true;
}

QByteArray deriveFromLabSecret(const QByteArray &label, int size)
{
    if (sodium_init() < 0)
        qFatal("libsodium cannot be initialised");
    // Copied under the lock, so a concurrent setLabSecret affects only later derivations.
    const QByteArray key = labSecret();
    // The size is clamped to libsodium's generic-hash range: 8 gives 16 bytes, 100 gives 64. The
    // label is hashed with the secret as key.
    QByteArray out(qBound(int(crypto_generichash_BYTES_MIN), size, int(crypto_generichash_BYTES_MAX)), '\0');
    crypto_generichash(reinterpret_cast<unsigned char *>(out.data()), size_t(out.size()),
                       reinterpret_cast<const unsigned char *>(label.constData()),
                       static_cast<unsigned long long>(label.size()),
                       reinterpret_cast<const unsigned char *>(key.constData()), size_t(key.size()));
    return out;
}

QString defaultLabSecretPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/vorn-lab/secret");
}

bool loadOrMakeLabSecret(const QString &path, QByteArray *secret, QString *error)
{
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
            return false;
        }
        // Reads at most 128 bytes; base64 of 32 bytes is 44 characters, so a valid file fits, and
        // trimmed() drops the newline written below.
        const QByteArray text = file.read(4 * kLabSecretSize).trimmed();
        const QByteArray decoded = QByteArray::fromBase64(text);
        // fromBase64 skips characters it does not know, so only the decoded length is checked.
        if (decoded.size() != kLabSecretSize) {
            *error = QStringLiteral("%1: not %2 bytes of base64").arg(path).arg(kLabSecretSize);
            return false;
        }
        *secret = decoded;
        return true;
    }
    *secret = randomLabSecret();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        *error = QStringLiteral("%1: cannot make its folder").arg(path);
        return false;
    }
    // QSaveFile writes to a temporary file and moves it into place on commit, so a failed write
    // leaves no partial file at path.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        *error = QStringLiteral("%1: %2").arg(path, out.errorString());
        return false;
    }
    out.write(secret->toBase64() + '\n');
    if (!out.commit()) {
        *error = QStringLiteral("%1: %2").arg(path, out.errorString());
        return false;
    }
    return true;
}

} // namespace vornlab
