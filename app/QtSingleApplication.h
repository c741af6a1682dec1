#pragma once

#include <QApplication>

#include <memory>

class QLocalServer;
class QLockFile;

namespace SharedTools {

// A QApplication of which only one runs per user and identifier. The first instance holds a
// lock file and listens on a local socket, both in the user's private folder; later ones see
// isRunning() and may send it a message. A lock left behind by a crashed instance is recognised
// as stale and taken over; a lock another user owns is never honoured.
class QtSingleApplication : public QApplication
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QtSingleApplication)

public:
    QtSingleApplication(const QString &id, int &argc, char **argv);
    ~QtSingleApplication() override;

    // True when another instance with the same identifier held the lock at construction.
    bool isRunning() const;
    QString id() const;
    // Delivers a text to the running instance; false when there is none or it did not answer.
    bool sendMessage(const QString &message, int timeoutMs = 3000);

    // The per-user key that names the lock file and the local socket.
    static QString instanceKey(const QString &id);
    // The user's own folder that nobody else may write (the runtime folder where there is one),
    // or empty when none can be had.
    static QString privateFolder();
    // Where the lock file and the local server of an identifier live, inside privateFolder().
    static QString lockFilePath(const QString &id);
    static QString serverName(const QString &id);

signals:
    void messageReceived(const QString &message);

private:
    void listen();

    QString m_id;
    QString m_key;
    QString m_serverName;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    bool m_running = false;
};

} // namespace SharedTools
