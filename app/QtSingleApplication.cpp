#include "QtSingleApplication.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>

#ifdef Q_OS_UNIX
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

} // namespace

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
    , m_lock(std::make_unique<QLockFile>(QDir::temp().filePath(m_key + QStringLiteral(".lock"))))
{
    // Only a dead owner makes the lock stale; an instance may run for days.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        listen();
        return;
    }
    if (m_lock->error() == QLockFile::LockFailedError) {
        m_running = true;
    } else {
        // Cannot tell (unwritable temporary folder): better to start than to refuse for good.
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
    QLocalServer::removeServer(m_key);
    if (!m_server->listen(m_key)) {
        qWarning("[QtSingleApplication] cannot listen on %s: %s", qPrintable(m_key),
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
    socket.connectToServer(m_key);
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
