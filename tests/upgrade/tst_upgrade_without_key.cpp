// The update library as a build that names no update key has it: the check is switched off, and
// nothing, not even a manifest the lab signs with its test key, is fetched or trusted.
#include "UpdateServer.h"

#include <Upgrade.h>

#include <QTemporaryDir>
#include <QTest>

using upgrade::Upgrade;
using vornlab::UpdateServer;

class TestUpgradeWithoutKey : public QObject
{
    Q_OBJECT

private slots:
    void updateCheckIsOff();
};

void TestUpgradeWithoutKey::updateCheckIsOff()
{
    QVERIFY(!Upgrade::isEnabled());
    QVERIFY(Upgrade::publicKey().isEmpty());

    UpdateServer lab;
    lab.publish(QStringLiteral("99.0"), QByteArray(4096, 'p'));
    QVERIFY(lab.start());
    QTemporaryDir downloads;
    Upgrade library;
    library.setServerAddr(lab.baseUrl().toStdString());
    library.setDownloadDirectory(downloads.path());
    std::string latest;
    QVERIFY(!library.checkUpdate(latest, upgrade::tagAppProperty{0, 0, "VORNTool", "3.0.0.21"}));
    QCOMPARE(int(library.error()), int(Upgrade::Disabled));
    QVERIFY(latest.empty());
    QVERIFY(!library.dowmloadPackage());
    QCOMPARE(int(library.error()), int(Upgrade::Disabled));
    QCOMPARE(lab.packageDownloads(), 0);
}

QTEST_GUILESS_MAIN(TestUpgradeWithoutKey)
#include "tst_upgrade_without_key.moc"
