/*
 * Exercises LanaguageManager: how many translator slots and which locale each language code gives,
 * how a tool text (toolText) and a Qt text (qtText) read while a manager exists and after it is
 * destroyed, saving a language choice to the user's settings without touching the shipped file,
 * and the singleton taking its language from ConfigureManager. The slots run in declaration order.
 * instanceFollowsConfiguration comes last because its singleton keeps its translations installed
 * for the rest of the process.
 */
#include "ConfigureManager.h"
#include "LanaguageManager.h"
#include "SettingsFiles.h"
#include "XmlNode.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using apt::LanaguageManager;

namespace {

// The context and source of a tool message that has a Chinese translation. kText is also the
// English expected whenever no catalogue applies.
const char kContext[] = "apt::ToolsApplication";
const char kText[] = "VORN is already running.";

QString toolText()
{
    return QCoreApplication::translate(kContext, kText);
}

QString qtText()
{
    // A text from Qt's own catalogue; it reads "取消" only while the Chinese Qt translation is
    // installed.
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

QString translationsDir()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations/");
}

} // namespace

class TestLanaguageManager : public QObject
{
    Q_OBJECT

private slots:
    void languages_data();
    void languages();
    void missingFilesStillFillTheSlots();
    void destructionRemovesTranslations();
    void languageChoiceIsTheUsers();
    void instanceFollowsConfiguration();
};

void TestLanaguageManager::languages_data()
{
    QTest::addColumn<unsigned>("code");
    QTest::addColumn<int>("slotCount");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("qt");

    const QString english = QString::fromLatin1(kText);
    // English fills 2 slots and Chinese fills 3. Codes 9, 10 and 77 give 0 slots and keep the
    // system locale, so both texts fall back to their sources.
    QTest::newRow("0 English") << 0u << 2 << QLocale(QLocale::English, QLocale::UnitedStates) << english
                               << QStringLiteral("Cancel");
    QTest::newRow("1 Chinese") << 1u << 3 << QLocale(QLocale::Chinese, QLocale::China)
                               << QStringLiteral("VORN 已在运行。") << QStringLiteral("取消");
    QTest::newRow("9 Batang, no files") << 9u << 0 << QLocale::system() << english << QStringLiteral("Cancel");
    QTest::newRow("10 Tahoma, no files") << 10u << 0 << QLocale::system() << english << QStringLiteral("Cancel");
    QTest::newRow("unknown code") << 77u << 0 << QLocale::system() << english << QStringLiteral("Cancel");
}

void TestLanaguageManager::languages()
{
    QFETCH(unsigned, code);
    QFETCH(int, slotCount);
    QFETCH(QLocale, locale);

    LanaguageManager languages(code, translationsDir());
    QCOMPARE(languages.language(), code);
    QCOMPARE(languages.locale(), locale);
    QCOMPARE(languages.translators().size(), slotCount);
    QTEST(toolText(), "tool");
    QTEST(qtText(), "qt");
}

void TestLanaguageManager::missingFilesStillFillTheSlots()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    // An empty folder still gives Chinese its three slots and its locale, so the slot count does
    // not depend on which files were found.
    LanaguageManager languages(LanaguageManager::Chinese, empty.path());
    QCOMPARE(languages.translators().size(), 3);
    for (const QTranslator *translator : languages.translators())
        QVERIFY(translator->isEmpty());
    QCOMPARE(languages.locale(), QLocale(QLocale::Chinese, QLocale::China));
    QCOMPARE(toolText(), QString::fromLatin1(kText));
}

void TestLanaguageManager::destructionRemovesTranslations()
{
    {
        LanaguageManager languages(LanaguageManager::Chinese, translationsDir());
        QVERIFY(!languages.translators().at(0)->isEmpty());
        QVERIFY(!languages.translators().at(1)->isEmpty());
        QCOMPARE(toolText(), QStringLiteral("VORN 已在运行。"));
    }
    // Once the manager is gone, both texts read as their sources again, so its translators were
    // removed from the application.
    QCOMPARE(toolText(), QString::fromLatin1(kText));
    QCOMPARE(qtText(), QStringLiteral("Cancel"));
}

void TestLanaguageManager::languageChoiceIsTheUsers()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // Points the user's settings at a temporary folder for this test; the old value is restored at
    // the end.
    const QByteArray previousHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    const QString shipped = aptui::appFilePath(QStringLiteral("Setup.xml"));
    // The shipped file sets language 0 and a skin. After Chinese is saved, the user copy must
    // carry Chinese and that skin, and the shipped bytes must be unchanged.
    const QByteArray shippedContent = "<Setup><Translator><Value>0</Value></Translator><Skin><Value>CommonSkin</Value></Skin></Setup>";
    QFile file(shipped);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(shippedContent);
    file.close();

    QVERIFY(LanaguageManager::saveLanguageChoice(LanaguageManager::Chinese));

    apt::ConfigureManager *configuration = apt::ConfigureManager::Instance();
    QVERIFY(configuration->load(aptui::settingsPaths(QStringLiteral("Setup.xml"))));
    // settingsPaths must pick the user copy under vorn-tool in the redirected folder over the
    // shipped one.
    QCOMPARE(configuration->path(), home.filePath(QStringLiteral("vorn-tool/Setup.xml")));
    QCOMPARE(configuration->translator(), unsigned(LanaguageManager::Chinese));
    QCOMPARE(configuration->skin(), QStringLiteral("CommonSkin"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), shippedContent);
    file.close();
    // Deletes the shipped Setup.xml that this test wrote beside the program.
    QVERIFY(file.remove());
    qputenv("XDG_CONFIG_HOME", previousHome);
}

// Last: the singleton stays for the rest of the process.
void TestLanaguageManager::instanceFollowsConfiguration()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile setup(dir.filePath(QStringLiteral("Setup.xml")));
    QVERIFY(setup.open(QIODevice::WriteOnly));
    setup.write("<Setup><Translator><Value>1</Value></Translator></Setup>");
    setup.close();
    // The singleton is expected to read its language, code 1, from this configuration when it is
    // first created.
    QVERIFY(apt::ConfigureManager::Instance()->load(setup.fileName()));

    LanaguageManager *languages = LanaguageManager::Instance();
    // A second call returns the same object.
    QCOMPARE(LanaguageManager::Instance(), languages);
    QCOMPARE(languages->language(), 1u);
    QCOMPARE(languages->locale(), QLocale(QLocale::Chinese, QLocale::China));
    QCOMPARE(toolText(), QStringLiteral("VORN 已在运行。"));
}

QTEST_GUILESS_MAIN(TestLanaguageManager)
#include "tst_lanaguagemanager.moc"
