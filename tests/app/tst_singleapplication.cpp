#include "QtSingleApplication.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>

using SharedTools::QtSingleApplication;

namespace {

// Child mode: "--instance ID MESSAGE". Reports whether another instance runs; a second instance
// sends MESSAGE to it and ends, a first one serves until it is told "quit".
int runInstance(int argc, char **argv)
{
    const QString id = QString::fromLocal8Bit(argv[2]);
    const QString message = QString::fromLocal8Bit(argv[3]);
    QtSingleApplication app(id, argc, argv);
    std::printf("running=%d\n", app.isRunning() ? 1 : 0);
    std::fflush(stdout);
    if (app.isRunning()) {
        std::printf("sent=%d\n", app.sendMessage(message) ? 1 : 0);
        return 0;
    }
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
    void cleanup();

private:
    QProcess *start(const QString &id, const QString &message);
    static QByteArray line(QProcess *process);
    static bool tell(const QString &id, const QByteArray &text);
    static bool finished(QProcess *process);

    QList<QProcess *> m_children;
};

QProcess *TestSingleApplication::start(const QString &id, const QString &message)
{
    auto *process = new QProcess(this);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--instance"), id, message});
    m_children.append(process);
    return process;
}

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
    return process->state() == QProcess::NotRunning || process->waitForFinished(20000);
}

bool TestSingleApplication::tell(const QString &id, const QByteArray &text)
{
    QLocalSocket socket;
    socket.connectToServer(QtSingleApplication::instanceKey(id));
    if (!socket.waitForConnected(5000))
        return false;
    socket.write(text + '\n');
    return socket.waitForBytesWritten(5000);
}

void TestSingleApplication::cleanup()
{
    for (QProcess *process : std::as_const(m_children)) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
        delete process;
    }
    m_children.clear();
}

void TestSingleApplication::firstInstanceRuns()
{
    auto *app = qobject_cast<QtSingleApplication *>(QCoreApplication::instance());
    QVERIFY(app);
    QVERIFY(!app->isRunning());
    QVERIFY(!app->sendMessage(QStringLiteral("to nobody")));
}

void TestSingleApplication::secondInstanceSeesTheFirstAndTellsIt()
{
    auto *app = qobject_cast<QtSingleApplication *>(QCoreApplication::instance());
    QSignalSpy received(app, &QtSingleApplication::messageReceived);

    QProcess *second = start(app->id(), QStringLiteral("activate"));
    QCOMPARE(line(second), QByteArray("running=1"));
    QCOMPARE(line(second), QByteArray("sent=1"));
    QVERIFY(received.wait(10000));
    QCOMPARE(received.first().first().toString(), QStringLiteral("activate"));
    QVERIFY(finished(second));
    QCOMPARE(second->exitCode(), 0);
}

void TestSingleApplication::crashedInstanceLockIsTakenOver()
{
    const QString id = QStringLiteral("tst-crash-%1").arg(QCoreApplication::applicationPid());
    const QString lockPath = QDir::temp().filePath(QtSingleApplication::instanceKey(id) + QStringLiteral(".lock"));

    QProcess *crashed = start(id, QString());
    QCOMPARE(line(crashed), QByteArray("running=0"));
    crashed->kill();
    QVERIFY(finished(crashed));
    QVERIFY2(QFile::exists(lockPath), "a killed instance leaves its lock behind");

    QProcess *next = start(id, QString());
    QCOMPARE(line(next), QByteArray("running=0"));

    // The new owner really listens where the crashed one did.
    QProcess *another = start(id, QStringLiteral("hello"));
    QCOMPARE(line(another), QByteArray("running=1"));
    QCOMPARE(line(another), QByteArray("sent=1"));
    QCOMPARE(line(next), QByteArray("message=hello"));

    QVERIFY(tell(id, "quit"));
    QCOMPARE(line(next), QByteArray("message=quit"));
    QVERIFY(finished(next));
    QCOMPARE(next->exitCode(), 0);
    QVERIFY2(!QFile::exists(lockPath), "a clean exit releases the lock");
}

int main(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--instance") == 0)
        return runInstance(argc, argv);
    QtSingleApplication app(QStringLiteral("tst-single-%1").arg(QCoreApplication::applicationPid()), argc, argv);
    TestSingleApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleapplication.moc"
