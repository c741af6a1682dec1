// The update library against the lab's update server.
#include "UpdateServer.h"

#include <Upgrade.h>

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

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

QByteArray package()
{
    QByteArray bytes;
    for (int i = 0; i < 200000; ++i)
        bytes += char(i * 7 + i / 251);
    return bytes;
}

} // namespace

class TestUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void compareVersions_data();
    void compareVersions();
    void check_data();
    void check();
    void download_data();
    void download();
};

void TestUpgrade::compareVersions_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order");

    QTest::newRow("equal") << "3.0.0.21" << "3.0.0.21" << 0;
    QTest::newRow("numbers, not text") << "3.0.0.100" << "3.0.0.21" << 1;
    QTest::newRow("missing part is 0") << "3.0" << "3.0.0.0" << 0;
    QTest::newRow("older major") << "2.9.9.99" << "3.0.0.0" << -1;
}

void TestUpgrade::compareVersions()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    QCOMPARE(Upgrade::compareVersions(a, b), order);
    QCOMPARE(Upgrade::compareVersions(b, a), -order);
}

void TestUpgrade::check_data()
{
    QTest::addColumn<QString>("published");
    QTest::addColumn<QString>("application");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("server"); // "lab", "closed", or an address as given
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("error");

    const int none = int(UpdateServer::Fault::None);
    QTest::newRow("newer") << "3.0.1.5" << "VORNTool" << none << "lab" << true << int(Upgrade::NoError);
    QTest::newRow("same") << "3.0.0.21" << "VORNTool" << none << "lab" << false << int(Upgrade::NoError);
    QTest::newRow("older") << "2.9.0.1" << "VORNTool" << none << "lab" << false << int(Upgrade::NoError);
    QTest::newRow("other application") << "9.0.0.0" << "OtherTool" << none << "lab" << false << int(Upgrade::BadManifest);
    QTest::newRow("manifest changed after signing")
        << "3.0.1.5" << "VORNTool" << int(UpdateServer::Fault::TamperedManifest) << "lab" << false
        << int(Upgrade::BadSignature);
    QTest::newRow("signed with another key") << "3.0.1.5" << "VORNTool" << int(UpdateServer::Fault::ForeignKey) << "lab"
                                             << false << int(Upgrade::BadSignature);
    QTest::newRow("silent server") << "3.0.1.5" << "VORNTool" << int(UpdateServer::Fault::Silent) << "lab" << false
                                   << int(Upgrade::Timeout);
    QTest::newRow("nothing listening") << "3.0.1.5" << "VORNTool" << none << "closed" << false << int(Upgrade::Network);
    QTest::newRow("no address") << "3.0.1.5" << "VORNTool" << none << "" << false << int(Upgrade::NoServer);
    QTest::newRow("not a web address") << "3.0.1.5" << "VORNTool" << none << "ftp://127.0.0.1/" << false
                                       << int(Upgrade::NoServer);
}

void TestUpgrade::check()
{
    QFETCH(QString, published);
    QFETCH(QString, application);
    QFETCH(int, fault);
    QFETCH(QString, server);
    QFETCH(bool, found);
    QFETCH(int, error);

    UpdateServer lab;
    lab.publish(published, package(), application);
    lab.setFault(UpdateServer::Fault(fault));
    QString startError;
    QVERIFY2(lab.start(&startError), qPrintable(startError));
    QString address = server;
    if (server == "lab") {
        address = lab.baseUrl();
    } else if (server == "closed") {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        address = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
    }

    Upgrade library;
    library.setTimeoutMs(500);
    library.setServerAddr(address.toStdString());
    std::string latest;
    QCOMPARE(library.checkUpdate(latest, appProperty("3.0.0.21")), found);
    QCOMPARE(int(library.error()), error);
    QCOMPARE(QString::fromStdString(latest), found ? published : QString());
}

void TestUpgrade::download_data()
{
    QTest::addColumn<QString>("published");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("error");

    QTest::newRow("sound package") << "3.0.1.5" << int(UpdateServer::Fault::None) << int(Upgrade::NoError);
    QTest::newRow("wrong hash") << "3.0.1.5" << int(UpdateServer::Fault::WrongHash) << int(Upgrade::HashMismatch);
    QTest::newRow("longer than announced") << "3.0.1.5" << int(UpdateServer::Fault::ShortSize)
                                           << int(Upgrade::SizeMismatch);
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
    QCOMPARE(library.checkUpdate(latest, appProperty("3.0.0.21")), error != Upgrade::NothingToFetch);

    QCOMPARE(library.dowmloadPackage(), error == Upgrade::NoError);
    QCOMPARE(int(library.error()), error);
    QCOMPARE(lab.packageDownloads(), error == Upgrade::NothingToFetch ? 0 : 1);
    const QStringList left = QDir(downloads.path()).entryList(QDir::Files | QDir::Hidden);
    if (error != Upgrade::NoError) {
        QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
        QVERIFY(library.packagePath().isEmpty());
        return;
    }
    QCOMPARE(left, QStringList{lab.packageName()});
    QCOMPARE(library.packagePath(), QDir(downloads.path()).filePath(lab.packageName()));
    QFile file(library.packagePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), package());
}

QTEST_GUILESS_MAIN(TestUpgrade)
#include "tst_upgrade.moc"
