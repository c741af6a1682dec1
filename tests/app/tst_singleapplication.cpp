/*
 * Tests a single-instance guard by running this same executable as child processes, while the test
 * process itself holds an instance under its own identifier. Children print "running=", "sent="
 * and "message=" lines to stdout, and line() reads them back one at a time. tell() connects to a
 * serving instance's local server directly, so a test can send it text, "quit" included, without
 * starting another child. Each child started through start() is kept in m_children, and cleanup()
 * kills any still running and deletes them all after every test, so no child outlives its test.
 */
#include "QtSingleApplication.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using SharedTools::QtSingleApplication;

namespace {

// Child mode: "--instance ID MESSAGE". Reports whether another instance runs; a second instance
// sends MESSAGE to it and ends, a first one serves until it is told "quit".
int runInstance(int argc, char **argv)
{
    // main reaches this only when argc is 4 and argv[1] is "--instance", so both indices exist; an
    // empty MESSAGE still fills argv[3].
    const QString id = QString::fromLocal8Bit(argv[2]);
    const QString message = QString::fromLocal8Bit(argv[3]);
    QtSingleApplication app(id, argc, argv);
    // The flush matters because stdout into a pipe is buffered: the parent blocks in line() on
    // this line, and a child killed later would never flush it.
    std::printf("running=%d\n", app.isRunning() ? 1 : 0);
    std::fflush(stdout);
    if (app.isRunning()) {
        // No explicit flush is needed here, because returning from main flushes stdout as the
        // process exits normally.
        std::printf("sent=%d\n", app.sendMessage(message) ? 1 : 0);
        return 0;
    }
    // Each received text is printed and flushed while the instance keeps serving; only "quit"
    // leaves the event loop, so exec() then returns 0 as the exit code.
    QObject::connect(&app, &QtSingleApplication::messageReceived, &app, [](const QString &text) {
        std::printf("message=%s\n", qPrintable(text));
        std::fflush(stdout);
        if (text == QLatin1String("quit"))
            QCoreApplication::quit();
    });
    return app.exec();
}

} // namespace

class TestSingleApplication : public QObject
{
    Q_OBJECT

private slots:
    void firstInstanceRuns();
    void secondInstanceSeesTheFirstAndTellsIt();
    void crashedInstanceLockIsTakenOver();
    void lockAndServerLiveInAPrivateFolder();
    void foreignLocksAreNotHonoured_data();
    void foreignLocksAreNotHonoured();
    void cleanup();

private:
    // Starts this executable in child mode; the process is parented to the test object and also
    // listed in m_children for cleanup().
    QProcess *start(const QString &id, const QString &message);
    static QByteArray line(QProcess *process);
    static bool tell(const QString &id, const QByteArray &text);
    static bool finished(QProcess *process);

    QList<QProcess *> m_children;
};

QProcess *TestSingleApplication::start(const QString &id, const QString &message)
{
    auto *process = new QProcess(this);
    // Forwarding stderr to the test's own stderr keeps diagnostics out of the stdout lines that
    // line() parses.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--instance"), id, message});
    m_children.append(process);
    return process;
}

// Returns the next whole stdout line without its newline. Each wait is up to 20 s, and a timeout
// yields "<no answer>", so a silent child fails the caller's QCOMPARE with a readable value
// instead of hanging.
QByteArray TestSingleApplication::line(QProcess *process)
{
    while (!process->canReadLine()) {
        if (!process->waitForReadyRead(20000))
            return QByteArray("<no answer>");
    }
    return process->readLine().trimmed();
}

// waitForFinished() is false for a process that already ended while events were processed.
bool TestSingleApplication::finished(QProcess *process)
{
    // A killed or crashed child also counts as finished; callers check exitCode() separately.
    return process->state() == QProcess::NotRunning || process->waitForFinished(20000);
}

// Acts as a bare client of the instance named by id: it writes text ending in a newline and
// returns true once the bytes are written, not once the instance has acted on them. Callers
// therefore wait on line() for the matching "message=" line.
bool TestSingleApplication::tell(const QString &id, const QByteArray &text)
{
    QLocalSocket socket;
    socket.connectToServer(QtSingleApplication::serverName(id));
    if (!socket.waitForConnected(5000))
        return false;
    socket.write(text + '\n');
    return socket.waitForBytesWritten(5000);
}

void TestSingleApplication::cleanup()
{
    // std::as_const keeps the range-for from detaching the list.
    for (QProcess *process : std::as_const(m_children)) {
        if (process->state() != QProcess::NotRunning) {
            // The child is killed and awaited before it is deleted, so the next test starts with
            // none of these processes alive.
            process->kill();
            process->waitForFinished(5000);
        }
        delete process;
    }
    m_children.clear();
}

void TestSingleApplication::firstInstanceRuns()
{
    // main built the host application as the first instance of "tst-single-<pid>", so nothing else
    // holds that id: isRunning() is false and sendMessage() finds no receiver.
    auto *app = qobject_cast<QtSingleApplication *>(QCoreApplication::instance());
    QVERIFY(app);
    QVERIFY(!app->isRunning());
    QVERIFY(!app->sendMessage(QStringLiteral("to nobody")));
}

void TestSingleApplication::secondInstanceSeesTheFirstAndTellsIt()
{
    auto *app = qobject_cast<QtSingleApplication *>(QCoreApplication::instance());
    // The spy watches the host, because the child uses the host's id and so finds the host
    // running.
    QSignalSpy received(app, &QtSingleApplication::messageReceived);

    QProcess *second = start(app->id(), QStringLiteral("activate"));
    QCOMPARE(line(second), QByteArray("running=1"));
    QCOMPARE(line(second), QByteArray("sent=1"));
    // wait() runs the event loop, which lets the host's server accept the child's message and emit
    // messageReceived.
    QVERIFY(received.wait(10000));
    QCOMPARE(received.first().first().toString(), QStringLiteral("activate"));
    QVERIFY(finished(second));
    QCOMPARE(second->exitCode(), 0);
}

void TestSingleApplication::crashedInstanceLockIsTakenOver()
{
    // The process id in the identifier keeps this lock apart from those of other test runs.
    const QString id = QStringLiteral("tst-crash-%1").arg(QCoreApplication::applicationPid());
    const QString lockPath = QtSingleApplication::lockFilePath(id);

    // With an empty message the first instance only serves; its message is never sent.
    QProcess *crashed = start(id, QString());
    QCOMPARE(line(crashed), QByteArray("running=0"));
    // kill() ends the child with no chance to clean up, which is why its lock file is expected to
    // remain.
    crashed->kill();
    QVERIFY(finished(crashed));
    QVERIFY2(QFile::exists(lockPath), "a killed instance leaves its lock behind");

    // The stale lock must not make the next start report running=1; it has to take the lock over
    // and serve.
    QProcess *next = start(id, QString());
    QCOMPARE(line(next), QByteArray("running=0"));

    // The new owner really listens where the crashed one did.
    QProcess *another = start(id, QStringLiteral("hello"));
    QCOMPARE(line(another), QByteArray("running=1"));
    QCOMPARE(line(another), QByteArray("sent=1"));
    QCOMPARE(line(next), QByteArray("message=hello"));

    // The instance is stopped through tell() rather than killed, so it exits normally and has to
    // remove its lock.
    QVERIFY(tell(id, "quit"));
    QCOMPARE(line(next), QByteArray("message=quit"));
    QVERIFY(finished(next));
    QCOMPARE(next->exitCode(), 0);
    QVERIFY2(!QFile::exists(lockPath), "a clean exit releases the lock");
}

void TestSingleApplication::lockAndServerLiveInAPrivateFolder()
{
    const QString folder = QtSingleApplication::privateFolder();
    QVERIFY(!folder.isEmpty());
    const QFileInfo info(folder);
    QVERIFY(info.isDir() && !info.isSymLink());
    // Nobody but the owner may enter, let alone create a lock there.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Every group and other permission bit must be clear, so the folder is open to its owner
    // alone.
    QCOMPARE(info.permissions() & others, QFileDevice::Permissions());
#ifdef Q_OS_UNIX
    QCOMPARE(info.ownerId(), uint(::getuid()));
#endif
    const QString id = QStringLiteral("tst-where");
    // The lock file lies directly in the private folder; on Unix the server name is a socket path
    // there too, which is why only that platform compares it.
    QCOMPARE(QFileInfo(QtSingleApplication::lockFilePath(id)).absolutePath(), info.absoluteFilePath());
#ifdef Q_OS_UNIX
    QCOMPARE(QFileInfo(QtSingleApplication::serverName(id)).absolutePath(), info.absoluteFilePath());
#endif
}

void TestSingleApplication::foreignLocksAreNotHonoured_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("empty lock in the shared temporary folder") << "shared";
    QTest::newRow("lock of another user in the private folder") << "foreign";
}

void TestSingleApplication::foreignLocksAreNotHonoured()
{
    QFETCH(QString, where);
    const QString id = QStringLiteral("tst-foreign-%1-%2").arg(where).arg(QCoreApplication::applicationPid());
    // "shared" plants the file at the name built from instanceKey in the system temporary folder;
    // "foreign" plants it at the real lock path.
    const QString lockPath = where == QLatin1String("shared")
            ? QDir::temp().filePath(QtSingleApplication::instanceKey(id) + QStringLiteral(".lock"))
            : QtSingleApplication::lockFilePath(id);
    {
        // The inner scope closes the file straight away, leaving it empty.
        QFile planted(lockPath);
        QVERIFY(planted.open(QIODevice::WriteOnly));
    }
    if (where == QLatin1String("foreign")) {
#ifdef Q_OS_UNIX
        // Handing a file to another user needs root, so non-root runs skip this row.
        if (::getuid() != 0)
            QSKIP("only root can give a file to another user");
        QCOMPARE(::chown(QFile::encodeName(lockPath).constData(), 65534, 65534), 0);
#else
        QSKIP("file owners are a POSIX notion here");
#endif
    }

    // In both rows the planted file must be ignored: the instance starts as first and serves until
    // told to quit.
    QProcess *instance = start(id, QString());
    QCOMPARE(line(instance), QByteArray("running=0"));
    QVERIFY(tell(id, "quit"));
    QCOMPARE(line(instance), QByteArray("message=quit"));
    QVERIFY(finished(instance));
    QFile::remove(lockPath);
}

int main(int argc, char **argv)
{
    // Child mode is chosen before any application object exists, so a child never runs the test
    // suite.
    if (argc == 4 && qstrcmp(argv[1], "--instance") == 0)
        return runInstance(argc, argv);
    // The host holds the single-instance id "tst-single-<pid>", which the tests read back through
    // id().
    QtSingleApplication app(QStringLiteral("tst-single-%1").arg(QCoreApplication::applicationPid()), argc, argv);
    TestSingleApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleapplication.moc"
