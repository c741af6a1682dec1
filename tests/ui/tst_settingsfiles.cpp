// The settings layers: the user's folder, the system's, the shipped defaults beside the program.
#include "SettingsFiles.h"
#include "XmlNode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// File name shared by every layer in the tests of Setup; the Upgrade test passes its own name
// instead.
const QString kName = QStringLiteral("Setup.xml");

// Creates the parent folders first, because layer folders do not exist yet in a fresh temporary
// folder; returns true only if the file opens and every byte is written.
bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// An unreadable or missing file reads as an empty array, so the caller can compare against empty
// content without checking existence.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Wraps the given entries in a Setup root declared UTF-8; setup({}) gives a root with no children,
// which is enough for a layer to count as present.
QByteArray setup(const QByteArray &entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Setup>" + entries + "</Setup>\n";
}

// Builds one key holding its value in a Value child, e.g. entry("Skin", "SystemSkin") gives
// <Skin><Value>SystemSkin</Value></Skin>, the shape settingValue reads.
QByteArray entry(const char *key, const char *value)
{
    return QByteArray("<") + key + "><Value>" + value + "</Value></" + key + ">";
}

} // namespace

class TestSettingsFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layers_data();
    void layers();
    void valueFromFirstLayerWithKey_data();
    void valueFromFirstLayerWithKey();
    void writeMakesTheUsersFile();
    void writeKeepsTheRestOfTheUsersFile();
    void unreadableUserFileIsNotReplaced();
    void writeFailsWithoutAUserFolder();

private:
    // The user layer's path comes from the code under test, so it follows the XDG_CONFIG_HOME set
    // in init.
    QString userFile() const { return aptui::userSettingsPath(kName); }
    // The system layer is spelt out by hand below the temporary "system" folder that
    // XDG_CONFIG_DIRS points at, in the same program subfolder the user's folder uses.
    QString systemFile() const { return m_dir->filePath(QStringLiteral("system/vorn-tool/") + kName); }
    // The shipped layer sits beside the test program, outside the temporary folder, so nothing
    // removes it but cleanup.
    QString shippedFile() const { return aptui::appFilePath(kName); }

    // Recreated by init for every test, so each test starts with no user or system file.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSettingsFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Pointing both variables into the fresh temporary folder keeps the real configuration out of
    // every test.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_dir->filePath(QStringLiteral("system"))));
    // Confirms the code under test honours XDG_CONFIG_HOME before any test relies on it.
    QCOMPARE(aptui::userSettingsFolder(), m_dir->filePath(QStringLiteral("home/vorn-tool")));
}

void TestSettingsFiles::cleanup()
{
    // Removing the temporary folder does not touch the program's own folder, so a shipped file
    // left here would become a layer in the next test.
    QFile::remove(shippedFile());
    m_dir.reset();
}

void TestSettingsFiles::layers_data()
{
    // Each column says whether that layer has a file.
    QTest::addColumn<bool>("user");
    QTest::addColumn<bool>("system");
    QTest::addColumn<bool>("shipped");

    // Rows cover no layer, each end layer alone and mixes, showing the order never depends on
    // which layers exist.
    QTest::newRow("none") << false << false << false;
    QTest::newRow("shipped only") << false << false << true;
    QTest::newRow("system and shipped") << false << true << true;
    QTest::newRow("all three") << true << true << true;
    QTest::newRow("user only") << true << false << false;
}

void TestSettingsFiles::layers()
{
    QFETCH(bool, user);
    QFETCH(bool, system);
    QFETCH(bool, shipped);

    // Files are appended in the order user, system, shipped, the order settingsPaths must return,
    // holding only files that exist.
    QStringList expected;
    if (user) {
        QVERIFY(writeFile(userFile(), setup({})));
        expected << userFile();
    }
    if (system) {
        QVERIFY(writeFile(systemFile(), setup({})));
        expected << systemFile();
    }
    if (shipped) {
        QVERIFY(writeFile(shippedFile(), setup({})));
        expected << shippedFile();
    }
    QCOMPARE(aptui::settingsPaths(kName), expected);
    // With no file anywhere, a whole-file read is pointed at the shipped default's place.
    QCOMPARE(aptui::settingsPath(kName), expected.isEmpty() ? shippedFile() : expected.first());
}

void TestSettingsFiles::valueFromFirstLayerWithKey_data()
{
    QTest::addColumn<QByteArray>("user"); // null: no file
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("value");

    // The user's file sets only Translator, so every other key has to fall through to a lower
    // layer.
    const QByteArray ownLanguage = setup(entry("Translator", "1"));
    QTest::newRow("the user's value") << ownLanguage << "Translator" << true << "1";
    // VersionType is only in the shipped file, so the search passes both the user and system
    // layers.
    QTest::newRow("a key the user's file lacks") << ownLanguage << "VersionType" << true << "0";
    // Skin is in both the system and shipped files; the system's "SystemSkin" wins over
    // "CommonSkin" as the earlier layer.
    QTest::newRow("a key of the system's file") << ownLanguage << "Skin" << true << "SystemSkin";
    // A key no layer holds gives found false and an empty value.
    QTest::newRow("a key of no file") << ownLanguage << "Filter" << false << "";
    QTest::newRow("no file of the user's") << QByteArray() << "Translator" << true << "0";
    // An unparsable user file is passed over rather than ending the search, so the shipped "0"
    // answers.
    QTest::newRow("the user's file does not parse") << QByteArray("<Setup><Translator>") << "Translator" << true
                                                    << "0";
    // A present but empty Value stops the search: found is true with empty text, not the shipped
    // "0".
    QTest::newRow("an empty value is a value") << setup("<Translator><Value/></Translator>") << "Translator" << true
                                               << "";
    // Not read at all, not even its first bytes: the next layer answers.
    QTest::newRow("the user's file is too large")
        << setup(entry("Translator", "1") + "<!--" + QByteArray(300 * 1024, 'x') + "-->") << "Translator" << true << "0";
}

void TestSettingsFiles::valueFromFirstLayerWithKey()
{
    QFETCH(QByteArray, user);
    QFETCH(QString, key);
    QFETCH(bool, found);

    // A null array means the row has no user file at all, which differs from writing an empty one.
    if (!user.isNull())
        QVERIFY(writeFile(userFile(), user));
    // Every row shares these system and shipped layers, so only the user layer varies.
    QVERIFY(writeFile(systemFile(), setup(entry("Skin", "SystemSkin"))));
    QVERIFY(writeFile(shippedFile(), setup(entry("Translator", "0") + entry("VersionType", "0") + entry("Skin", "CommonSkin"))));

    // Starting with the opposite of the expected answer proves settingValue sets the flag in every
    // case rather than leaving it untouched.
    bool wasFound = !found;
    QTEST(aptui::settingValue(kName, key, &wasFound), "value");
    QCOMPARE(wasFound, found);
}

void TestSettingsFiles::writeMakesTheUsersFile()
{
    const QByteArray shipped = setup(entry("Translator", "0") + entry("VersionType", "1"));
    QVERIFY(writeFile(shippedFile(), shipped));
    // The user's folder must not exist yet, so the write itself has to create it.
    QVERIFY(!QFileInfo::exists(aptui::userSettingsFolder()));

    // Setup names the root element the new user file is given.
    QVERIFY(aptui::setUserSettingValue(kName, QStringLiteral("Setup"), QStringLiteral("Translator"),
                                       QStringLiteral("1")));

    aptui::XmlNode root;
    QVERIFY(root.load(userFile()));
    QCOMPARE(root.name(), QStringLiteral("Setup"));
    // Only the changed key goes into the new user file; the shipped VersionType is not copied in,
    // yet still reads back through the shipped layer.
    QCOMPARE(root.childCount(), 1);
    QCOMPARE(aptui::settingValue(kName, QStringLiteral("Translator")), QStringLiteral("1"));
    QCOMPARE(aptui::settingValue(kName, QStringLiteral("VersionType")), QStringLiteral("1"));
    // The shipped default stays byte for byte as it was.
    QCOMPARE(readFile(shippedFile()), shipped);
}

void TestSettingsFiles::writeKeepsTheRestOfTheUsersFile()
{
    // GB2312, as the tool's own files are, with a comment and a key the tool does not know.
    const QByteArray own = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Upgrade><!-- \xd6\xd0 -->"
                           "<ServerAddress><Value>https://updates.example</Value></ServerAddress>"
                           "<Prompt><Value>1</Value></Prompt></Upgrade>\n";
    QVERIFY(writeFile(aptui::userSettingsPath(QStringLiteral("Upgrade.xml")), own));

    QVERIFY(aptui::setUserSettingValue(QStringLiteral("Upgrade.xml"), QStringLiteral("Upgrade"),
                                       QStringLiteral("Prompt"), QStringLiteral("0")));

    const QByteArray written = readFile(aptui::userSettingsPath(QStringLiteral("Upgrade.xml")));
    // The declared encoding survives the rewrite instead of turning into the UTF-8 of a new file;
    // on failure the written bytes are printed.
    QVERIFY2(written.contains("encoding=\"GB2312\""), written.constData());
    // The comment is kept with its bytes unchanged.
    QVERIFY(written.contains("<!-- \xd6\xd0 -->"));
    // A key the tool does not know keeps its value through the rewrite.
    QCOMPARE(aptui::settingValue(QStringLiteral("Upgrade.xml"), QStringLiteral("ServerAddress")),
             QStringLiteral("https://updates.example"));
    QCOMPARE(aptui::settingValue(QStringLiteral("Upgrade.xml"), QStringLiteral("Prompt")), QStringLiteral("0"));
}

void TestSettingsFiles::unreadableUserFileIsNotReplaced()
{
    // Translator is never closed, so the file does not parse.
    const QByteArray broken = "<Setup><Translator><Value>1</Value></Setup>";
    QVERIFY(writeFile(userFile(), broken));
    // A user file that exists but does not parse is not replaced by a fresh one, so the write
    // fails.
    QVERIFY(!aptui::setUserSettingValue(kName, QStringLiteral("Setup"), QStringLiteral("Translator"),
                                        QStringLiteral("0")));
    // The broken content is left exactly as it was.
    QCOMPARE(readFile(userFile()), broken);
}

void TestSettingsFiles::writeFailsWithoutAUserFolder()
{
    // The configuration home is a file: no folder can be made below it.
    QVERIFY(writeFile(m_dir->filePath(QStringLiteral("home")), "not a folder"));
    // With no user folder possible, the write reports failure.
    QVERIFY(!aptui::setUserSettingValue(kName, QStringLiteral("Setup"), QStringLiteral("Translator"),
                                        QStringLiteral("1")));
    // A failed user write does not fall back to creating the shipped file.
    QVERIFY(!QFileInfo::exists(shippedFile()));
}

// Runs without a widget application, since no test here shows a window.
QTEST_GUILESS_MAIN(TestSettingsFiles)
#include "tst_settingsfiles.moc"
