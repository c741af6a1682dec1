#include "QtSingleApplication.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace SharedTools {

namespace {

QString userTag()
{
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    const QByteArray user = qgetenv("USERDOMAIN") + '\\' + qgetenv("USERNAME");
    return QString::fromLatin1(QCryptographicHash::hash(user, QCryptographicHash::Sha1).toHex().left(12));
#endif
}

#ifdef Q_OS_UNIX
bool statPath(const QString &path, struct stat *st)
{
    return ::lstat(QFile::encodeName(path).constData(), st) == 0;
}

// A real directory of this user that nobody else may enter.
bool isPrivateFolder(const QString &path)
{
    struct stat st {};
    return statPath(path, &st) && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

bool ownedByAnotherUser(const QString &path)
{
    struct stat st {};
    return statPath(path, &st) && st.st_uid != ::getuid();
}
#endif

} // namespace

QString QtSingleApplication::privateFolder()
{
#ifdef Q_OS_UNIX
    // The runtime folder is the user's own (mode 0700) where the system provides one.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && isPrivateFolder(runtime))
        return runtime;
    const QString own = QDir::tempPath() + QStringLiteral("/vorn-") + userTag();
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    return isPrivateFolder(own) ? own : QString();
#else
    const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (local.isEmpty() || !QDir().mkpath(local))
        return {};
    return local;
#endif
}

QString QtSingleApplication::lockFilePath(const QString &id)
{
    const QString folder = privateFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + instanceKey(id) + QStringLiteral(".lock");
}

QString QtSingleApplication::serverName(const QString &id)
{
#ifdef Q_OS_UNIX
    // A full path puts the socket in the private folder instead of the shared temporary one.
    const QString folder = privateFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + instanceKey(id) + QStringLiteral(".socket");
#else
    return instanceKey(id);
#endif
}

QString QtSingleApplication::instanceKey(const QString &id)
{
    QString safe = id;
    safe.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    return QStringLiteral("qtsingleapp-%1-%2").arg(safe, userTag());
}

QtSingleApplication::QtSingleApplication(const QString &id, int &argc, char **argv)
    : QApplication(argc, argv)
    , m_id(id)
    , m_key(instanceKey(id))
    , m_serverName(serverName(id))
{
    const QString lockPath = lockFilePath(id);
    if (lockPath.isEmpty() || m_serverName.isEmpty()) {
        // Without a private folder no lock can be trusted: better to start than to refuse for good.
        qWarning("[QtSingleApplication] no private folder for the lock of %s", qPrintable(m_id));
        return;
    }
#ifdef Q_OS_UNIX
    // Only this user can write here, but root or a careless copy might have: a lock this user
    // does not own is never honoured.
    if (ownedByAnotherUser(lockPath) && !QFile::remove(lockPath)) {
        qWarning("[QtSingleApplication] cannot remove a foreign lock file for %s", qPrintable(m_id));
        return;
    }
#endif
    m_lock = std::make_unique<QLockFile>(lockPath);
    // Only a dead owner makes the lock stale; an instance may run for days.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        listen();
        return;
    }
    if (m_lock->error() == QLockFile::LockFailedError) {
        m_running = true;
    } else {
        qWarning("[QtSingleApplication] cannot use lock file for %s", qPrintable(m_id));
    }
}

QtSingleApplication::~QtSingleApplication()
{
    if (m_server)
        m_server->close();
}

bool QtSingleApplication::isRunning() const
{
    return m_running;
}

QString QtSingleApplication::id() const
{
    return m_id;
}

void QtSingleApplication::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // We own the lock, so a socket file still present is a crashed instance's leftover.
    QLocalServer::removeServer(m_serverName);
    if (!m_server->listen(m_serverName)) {
        qWarning("[QtSingleApplication] cannot listen on %s: %s", qPrintable(m_serverName),
                 qPrintable(m_server->errorString()));
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                while (socket->canReadLine()) {
                    const QByteArray line = socket->readLine(64 * 1024).trimmed();
                    emit messageReceived(QString::fromUtf8(line));
                }
                if (socket->bytesAvailable() > 64 * 1024)
                    socket->abort();
            });
        }
    });
}

bool QtSingleApplication::sendMessage(const QString &message, int timeoutMs)
{
    if (!m_running)
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    QByteArray line = message.toUtf8();
    line.replace('\n', ' ');
    line.append('\n');
    socket.write(line);
    const bool written = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    return written;
}

} // namespace SharedTools
