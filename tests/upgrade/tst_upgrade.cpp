// The update library against the lab's update server.
#include "UpdateServer.h"

#include <Upgrade.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonValue>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

using upgrade::Upgrade;
using vornlab::UpdateServer;

namespace {

upgrade::tagAppProperty appProperty(const char *version)
{
    upgrade::tagAppProperty p;
    p.versionType = 0;
    p.appName = "VORNTool";
    p.version = version;
    return p;
}

// Builds the same 200000-byte payload on every call, so a downloaded file can be compared with a
// fresh call. Byte i is the low byte of i * 7 + i / 251: i = 3 gives 21, and i = 252 gives 1764 +
// 1 = 1765, stored as its low byte 229. The bytes vary along the package, so a truncated or
// reordered file compares unequal.
QByteArray package()
{
    QByteArray bytes;
    for (int i = 0; i < 200000; ++i)
        bytes += char(i * 7 + i / 251);
    return bytes;
}

} // namespace

// Qt Test runs each private slot as a test function, feeding it the rows of the slot of the same
// name ending in _data, and calls init before each one.
class TestUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void compareVersions_data();
    void compareVersions();
    void check_data();
    void check();
    void download_data();
    void download();
    void slowServerMeetsTheDeadline_data();
    void slowServerMeetsTheDeadline();
    void cancelEndsARunningCheck();
    void programEndsDuringACheck();
};

void TestUpgrade::init()
{
    // The lab signs with its test key; only a build that names it can check the lab's manifests.
    const bool usesLab = qstrcmp(QTest::currentTestFunction(), "compareVersions") != 0;
    // compareVersions only compares strings and never reaches a server, so it runs in every build;
    // a QSKIP in init skips just the test function about to run, and the key must match the lab's
    // hex text exactly.
    if (usesLab && Upgrade::publicKey().toHex() != QByteArray(VORN_LAB_UPDATE_KEY))
        QSKIP("this build does not name the lab's update key (-DVORN_UPDATE_PUBLIC_KEY, as scripts/build.sh does)");
}

void TestUpgrade::compareVersions_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order");

    // The order column is the expected result of compareVersions(a, b): -1, 0 or 1.
    QTest::newRow("equal") << "3.0.0.21" << "3.0.0.21" << 0;
    // Parts compare as numbers: 100 > 21, although "1" sorts before "2" as text.
    QTest::newRow("numbers, not text") << "3.0.0.100" << "3.0.0.21" << 1;
    QTest::newRow("missing part is 0") << "3.0" << "3.0.0.0" << 0;
    // The first differing part decides: 2 < 3, whatever the later parts hold.
    QTest::newRow("older major") << "2.9.9.99" << "3.0.0.0" << -1;
}

void TestUpgrade::compareVersions()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    QCOMPARE(Upgrade::compareVersions(a, b), order);
    // Swapping the arguments must negate the result; for the equal rows, 0 stays 0.
    QCOMPARE(Upgrade::compareVersions(b, a), -order);
}

void TestUpgrade::check_data()
{
    QTest::addColumn<QString>("published");
    QTest::addColumn<QString>("application");
    QTest::addColumn<int>("fault");
    // "lab" becomes the lab's own base URL, "closed" a loopback port where nothing listens, and
    // any other text is passed as it stands, including the empty string.
    QTest::addColumn<QString>("server"); // "lab", "closed", or an address as given
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("field"); // a field the lab signs with the value below, or empty
    QTest::addColumn<QJsonValue>("value");

    const int none = int(UpdateServer::Fault::None);
    QTest::newRow("newer") << "3.0.1.5" << "VORNTool" << none << "lab" << true << int(Upgrade::NoError)
        << QString() << QJsonValue();
    QTest::newRow("same") << "3.0.0.21" << "VORNTool" << none << "lab" << false << int(Upgrade::NoError)
        << QString() << QJsonValue();
    QTest::newRow("older") << "2.9.0.1" << "VORNTool" << none << "lab" << false << int(Upgrade::NoError)
        << QString() << QJsonValue();
    QTest::newRow("other application") << "9.0.0.0" << "OtherTool" << none << "lab" << false << int(Upgrade::BadManifest)
        << QString() << QJsonValue();
    QTest::newRow("manifest changed after signing")
        << "3.0.1.5" << "VORNTool" << int(UpdateServer::Fault::TamperedManifest) << "lab" << false
        << int(Upgrade::BadSignature)
        << QString() << QJsonValue();
    QTest::newRow("signed with another key") << "3.0.1.5" << "VORNTool" << int(UpdateServer::Fault::ForeignKey) << "lab"
                                             << false << int(Upgrade::BadSignature)
        << QString() << QJsonValue();
    // Silent ends in Timeout because check() gives the library only 500 ms to wait.
    QTest::newRow("silent server") << "3.0.1.5" << "VORNTool" << int(UpdateServer::Fault::Silent) << "lab" << false
                                   << int(Upgrade::Timeout)
        << QString() << QJsonValue();
    // A refused connection is a Network error, unlike the empty and non-web addresses below, which
    // count as no server at all.
    QTest::newRow("nothing listening") << "3.0.1.5" << "VORNTool" << none << "closed" << false << int(Upgrade::Network)
        << QString() << QJsonValue();
    QTest::newRow("no address") << "3.0.1.5" << "VORNTool" << none << "" << false << int(Upgrade::NoServer)
        << QString() << QJsonValue();
    QTest::newRow("not a web address") << "3.0.1.5" << "VORNTool" << none << "ftp://127.0.0.1/" << false
                                       << int(Upgrade::NoServer)
        << QString() << QJsonValue();
    // Signed with the lab's key, so only the library's own checks stand in the way.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 day = 24 * 3600;
    // Every row built here matches the "newer" row except for the single signed field, so that
    // field alone decides the outcome; found is expected exactly when no error is.
    auto signedWith = [&](const char *name, const QString &field, const QJsonValue &value, int error) {
        QTest::newRow(name) << "3.0.1.5" << "VORNTool" << none << "lab" << (error == Upgrade::NoError) << error << field
                            << value;
    };
    // The size must be a whole, non-negative JSON number of sane magnitude. A string is refused
    // even when it holds digits.
    signedWith("size 1e300", "size", 1e300, Upgrade::BadManifest);
    signedWith("negative size", "size", -4096, Upgrade::BadManifest);
    signedWith("fractional size", "size", 4096.5, Upgrade::BadManifest);
    signedWith("size as text", "size", QStringLiteral("4096"), Upgrade::BadManifest);
    // A missing issue time is a malformed manifest, not a stale one.
    signedWith("no issue time", "issued", QJsonValue(QJsonValue::Undefined), Upgrade::BadManifest);
    signedWith("issue time as text", "issued", QStringLiteral("yesterday"), Upgrade::BadManifest);
    signedWith("issued 13 days ago", "issued", double(now - 13 * day), Upgrade::NoError);
    signedWith("issued 15 days ago", "issued", double(now - 15 * day), Upgrade::Stale);
    // A manifest dated ahead of now is Stale too, so the accepted window is bounded on both sides.
    signedWith("issued two days ahead", "issued", double(now + 2 * day), Upgrade::Stale);
}

void TestUpgrade::check()
{
    QFETCH(QString, published);
    QFETCH(QString, application);
    QFETCH(int, fault);
    QFETCH(QString, server);
    QFETCH(bool, found);
    QFETCH(int, error);
    QFETCH(QString, field);
    QFETCH(QJsonValue, value);

    // The lab is fully configured (package, fault, overridden field) before start is called.
    UpdateServer lab;
    lab.publish(published, package(), application);
    lab.setFault(UpdateServer::Fault(fault));
    if (!field.isEmpty())
        lab.setManifestField(field, value);
    QString startError;
    QVERIFY2(lab.start(&startError), qPrintable(startError));
    QString address = server;
    if (server == "lab") {
        address = lab.baseUrl();
    } else if (server == "closed") {
        // Listening on port 0 lets the system pick a free port. The probe is destroyed at the end
        // of this block, so by the time the check connects nothing listens on that port.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        address = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
    }

    Upgrade library;
    // A 500 ms timeout keeps the Silent row short.
    library.setTimeoutMs(500);
    library.setServerAddr(address.toStdString());
    std::string latest;
    QCOMPARE(library.checkUpdate(latest, appProperty("3.0.0.21")), found);
    QCOMPARE(int(library.error()), error);
    // latest carries the published version only when a newer one was found; on every other
    // outcome, errors included, it must stay empty.
    QCOMPARE(QString::fromStdString(latest), found ? published : QString());
}

void TestUpgrade::download_data()
{
    QTest::addColumn<QString>("published");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("error");

    QTest::newRow("sound package") << "3.0.1.5" << int(UpdateServer::Fault::None) << int(Upgrade::NoError);
    QTest::newRow("wrong hash") << "3.0.1.5" << int(UpdateServer::Fault::WrongHash) << int(Upgrade::HashMismatch);
    // ShortSize makes the lab serve more bytes than the manifest announces, which must end in
    // SizeMismatch.
    QTest::newRow("longer than announced") << "3.0.1.5" << int(UpdateServer::Fault::ShortSize)
                                           << int(Upgrade::SizeMismatch);
    // When the preceding check found nothing newer, dowmloadPackage reports NothingToFetch and the
    // lab sees no package request.
    QTest::newRow("no newer version") << "3.0.0.21" << int(UpdateServer::Fault::None) << int(Upgrade::NothingToFetch);
}

void TestUpgrade::download()
{
    QFETCH(QString, published);
    QFETCH(int, fault);
    QFETCH(int, error);

    UpdateServer lab;
    lab.publish(published, package());
    lab.setFault(UpdateServer::Fault(fault));
    QVERIFY(lab.start());
    QTemporaryDir downloads;
    Upgrade library;
    library.setServerAddr(lab.baseUrl().toStdString());
    library.setDownloadDirectory(downloads.path());
    std::string latest;
    // dowmloadPackage acts on what the preceding checkUpdate found, so the check runs first. It
    // finds a newer version in every row except the no-newer one.
    QCOMPARE(library.checkUpdate(latest, appProperty("3.0.0.21")), error != Upgrade::NothingToFetch);

    QCOMPARE(library.dowmloadPackage(), error == Upgrade::NoError);
    QCOMPARE(int(library.error()), error);
    // A hash or size failure still counts one fetch: the package is rejected after it arrives, not
    // before.
    QCOMPARE(lab.packageDownloads(), error == Upgrade::NothingToFetch ? 0 : 1);
    // Hidden files are listed too, so a leftover partial or temporary file would fail the checks
    // below.
    const QStringList left = QDir(downloads.path()).entryList(QDir::Files | QDir::Hidden);
    // On any error the downloads directory must end up empty and packagePath must be empty: a
    // rejected package does not stay on disk.
    if (error != Upgrade::NoError) {
        QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
        QVERIFY(library.packagePath().isEmpty());
        return;
    }
    // On success exactly one file is left, under the lab's package name, and its bytes equal
    // package().
    QCOMPARE(left, QStringList{lab.packageName()});
    QCOMPARE(library.packagePath(), QDir(downloads.path()).filePath(lab.packageName()));
    QFile file(library.packagePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), package());
}

void TestUpgrade::slowServerMeetsTheDeadline_data()
{
    QTest::addColumn<bool>("download");

    QTest::newRow("check") << false;
    QTest::newRow("download") << true;
}

void TestUpgrade::slowServerMeetsTheDeadline()
{
    QFETCH(bool, download);

    // One byte a second: never silent for long, and a manifest would take minutes.
    UpdateServer lab;
    lab.publish(QStringLiteral("3.0.1.5"), package());
    QVERIFY(lab.start());
    QTemporaryDir downloads;
    Upgrade library;
    library.setServerAddr(lab.baseUrl().toStdString());
    library.setDownloadDirectory(downloads.path());
    // The 2500 ms per-wait timeout is never reached, because a byte arrives each second; only the
    // 3000 ms overall deadlines can end the call. The 4500 ms bound below leaves 1500 ms of slack
    // beyond them.
    library.setTimeoutMs(2500);
    library.setCheckDeadlineMs(3000);
    library.setDownloadDeadlineMs(3000);
    std::string latest;
    // For the download row the check runs before the fault is set, so the manifest arrives at full
    // speed and only the package trickles.
    if (download)
        QVERIFY(library.checkUpdate(latest, appProperty("3.0.0.21")));
    lab.setFault(UpdateServer::Fault::Slow);

    QElapsedTimer clock;
    clock.start();
    const bool ok = download ? library.dowmloadPackage() : library.checkUpdate(latest, appProperty("3.0.0.21"));
    QVERIFY(!ok);
    QCOMPARE(int(library.error()), int(Upgrade::Timeout));
    QVERIFY2(clock.elapsed() < 4500, qPrintable(QString::number(clock.elapsed())));
    // A download cut short by its deadline leaves no partial file behind.
    QVERIFY(QDir(downloads.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TestUpgrade::cancelEndsARunningCheck()
{
    UpdateServer lab;
    lab.publish(QStringLiteral("3.0.1.5"), package());
    lab.setFault(UpdateServer::Fault::Slow);
    QVERIFY(lab.start());
    Upgrade library;
    library.setServerAddr(lab.baseUrl().toStdString());

    // Its owner goes away while the check trickles along: the check ends at once, and so does
    // any call made after.
    bool found = true;
    // found starts as true, so a worker that never stores checkUpdate's result fails the check
    // below.
    std::thread worker([&] {
        std::string latest;
        found = library.checkUpdate(latest, appProperty("3.0.0.21"));
    });
    // The 500 ms wait lets the request reach the slow server before cancel arrives from this
    // thread.
    QTest::qWait(500);
    QElapsedTimer clock;
    clock.start();
    library.cancel();
    worker.join();
    // The trickling manifest would take minutes, so finishing within 5 s shows the cancel ended
    // the check.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!found);
    QCOMPARE(int(library.error()), int(Upgrade::Cancelled));
    // Cancel is lasting: a check started afterwards fails at once with Cancelled.
    std::string latest;
    QVERIFY(!library.checkUpdate(latest, appProperty("3.0.0.21")));
    QCOMPARE(int(library.error()), int(Upgrade::Cancelled));
}

// The window is closed while a check waits for a server that never answers: the check is
// cancelled and the program ends at once. Once its application object is gone Qt delivers no
// event to the check's thread, so a check that waited for its timers to learn of the cancel held
// the program's end for ever.
void TestUpgrade::programEndsDuringACheck()
{
    // A build with no key never connects, so held would stay empty and the wait below could only
    // time out.
    if (!Upgrade::isEnabled())
        QSKIP("this build names no update key: a check never reaches a server");
    // The server accepts connections but never reads or answers them. held keeps each socket, so
    // the request bytes can be seen arriving.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    QList<QTcpSocket *> held;
    connect(&silent, &QTcpServer::newConnection, this, [&] {
        while (QTcpSocket *socket = silent.nextPendingConnection())
            held << socket;
    });
    QProcess program;
    // The helper program is looked up next to this test's executable; its only argument is the
    // silent server's address.
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/upgrade-ends-with-program"),
                  {QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort())});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    // Waiting until the request bytes have arrived (for up to 10 s) makes the cancel land while
    // the check is waiting for a reply, not before it connects.
    QTRY_VERIFY_WITH_TIMEOUT(!held.isEmpty() && held.first()->bytesAvailable() > 0, 10000);
    // The line on standard input tells the helper to cancel and let its application object go;
    // closing the channel also ends its input.
    program.write("end\n");
    program.closeWriteChannel();
    // The helper gets 20 s to end; if it is still running it is killed, so no process outlives the
    // test.
    const bool ended = program.waitForFinished(20000);
    if (!ended)
        program.kill();
    QVERIFY2(ended, "the program did not end while its cancelled check waited for the server");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

// Only a QCoreApplication is created, since nothing here uses widgets.
QTEST_GUILESS_MAIN(TestUpgrade)
#include "tst_upgrade.moc"
