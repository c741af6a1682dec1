/*
 * Tests the ConfigureManager singleton against XML setup files that each case writes into a fresh
 * temporary directory. The same instance from Instance() serves every test, so each test starts
 * with its own load() and then checks the typed getters, item() lookup by key number, warnings
 * logged for unusable files and layered loading from a list of paths. Together the rows define the
 * defaults for absent keys, how values are parsed and what a failed load leaves behind.
 */
#include "ConfigureManager.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using apt::ConfigureManager;

namespace {

// Builds one key element, e.g. entry("Skin", "DarkSkin") gives
// "<Skin><Value>DarkSkin</Value></Skin>"; arguments go through QLatin1String, so they must be
// Latin-1 text.
QString entry(const char *key, const char *value)
{
    return QStringLiteral("<%1><Value>%2</Value></%1>").arg(QLatin1String(key), QLatin1String(value));
}

} // namespace

class TestConfigureManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void values_data();
    void values();
    void itemByKeyNumber();
    void reloadForgetsPreviousFile();
    void unusableFileIsLoggedOnce_data();
    void unusableFileIsLoggedOnce();
    void shippedFile();
    void maxDevices_data();
    void maxDevices();
    void layers_data();
    void layers();

private:
    // Returns an empty string if the file cannot be opened or is written short; some callers check
    // this, while others pass the empty path straight to load(), which then fails the test.
    QString write(const QByteArray &content, const QString &name = QStringLiteral("Setup.xml"));

    // Replaced in init() before every test function and every data row, so files from one row
    // never leak into the next.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestConfigureManager::init()
{
    // Assigning destroys the previous QTemporaryDir, which removes it and its files by default.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString TestConfigureManager::write(const QByteArray &content, const QString &name)
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    return path;
}

// Across the rows, an absent key reads as translator 0, versionType 1, type -1, an empty skin and
// filter off; a present but unparsable key reads as 0, so for versionType and type presence alone
// changes the result.
void TestConfigureManager::values_data()
{
    QTest::addColumn<QString>("content"); // null: no file at all
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<unsigned>("translator");
    QTest::addColumn<int>("versionType");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("skin");
    QTest::addColumn<bool>("filter");

    // A missing file makes load() return false and leaves every getter at its default.
    QTest::newRow("no file") << QString() << false << 0u << 1 << -1 << QString() << false;
    QTest::newRow("not well-formed") << QStringLiteral("<Setup><Translator>") << false << 0u << 1 << -1 << QString()
                                     << false;
    QTest::newRow("empty root") << QStringLiteral("<Setup/>") << true << 0u << 1 << -1 << QString() << false;
    QTest::newRow("every key set")
        << QStringLiteral("<Setup>%1%2%3%4%5</Setup>")
               .arg(entry("Translator", "1"), entry("VersionType", "0"), entry("Type", "2"),
                    entry("Skin", "DarkSkin"), entry("Filter", "1"))
        << true << 1u << 0 << 2 << QStringLiteral("DarkSkin") << true;
    // Only the value 1 turns the filter on; 0 and 2 both leave it off.
    QTest::newRow("filter 2 is off") << QStringLiteral("<Setup>%1</Setup>").arg(entry("Filter", "2")) << true << 0u
                                     << 1 << -1 << QString() << false;
    QTest::newRow("filter 0 is off") << QStringLiteral("<Setup>%1</Setup>").arg(entry("Filter", "0")) << true << 0u
                                     << 1 << -1 << QString() << false;
    // With Translator given as 10 and then 1, the getter returns 10: the earlier entry shadows
    // later ones.
    QTest::newRow("first of duplicate keys wins")
        << QStringLiteral("<Setup>%1%2</Setup>").arg(entry("Translator", "10"), entry("Translator", "1")) << true
        << 10u << 1 << -1 << QString() << false;
    // "zh" gives translator 0, the same as absent, but "1x" gives versionType 0 rather than its
    // default 1, and an empty Type gives 0 rather than -1.
    QTest::newRow("non-numbers read as 0")
        << QStringLiteral("<Setup>%1%2%3%4</Setup>")
               .arg(entry("Translator", "zh"), entry("VersionType", "1x"), entry("Type", ""), entry("Filter", "on"))
        << true << 0u << 0 << 0 << QString() << false;
    // Translator is unsigned, so "-1" does not parse and falls back to 0 rather than wrapping.
    QTest::newRow("negative translator is not a number") << QStringLiteral("<Setup>%1</Setup>").arg(entry("Translator", "-1"))
                                                         << true << 0u << 1 << -1 << QString() << false;
    // Only the text of a Value child counts: VersionType with no child reads 0, and Type's bare
    // text 5 is ignored, also giving 0.
    QTest::newRow("present without Value reads as 0")
        << QStringLiteral("<Setup><VersionType/><Type>5</Type></Setup>") << true << 0u << 0 << 0 << QString() << false;
    // Surrounding whitespace, including newlines, is tolerated: " 0 " gives type 0 and "\n 1\n"
    // turns the filter on.
    QTest::newRow("spaces around numbers") << QStringLiteral("<Setup>%1%2</Setup>")
                                                  .arg(entry("Type", " 0 "), entry("Filter", "\n 1\n"))
                                           << true << 0u << 1 << 0 << QString() << true;
    // The XML declaration, comments, root name, attributes, stray text and sibling elements inside
    // a key are all skipped; Type reads 4 from its Value, not 3 from Other.
    QTest::newRow("root name and other content are free")
        << QStringLiteral("<?xml version=\"1.0\"?><!-- c --><Anything x=\"1\">text<Type><Other>3</Other><Value>4</Value></Type></Anything>")
        << true << 0u << 1 << 4 << QString() << false;
    // "Skins" does not match Skin, showing that key names are compared in full.
    QTest::newRow("unknown keys are held but ignored")
        << QStringLiteral("<Setup>%1%2</Setup>").arg(entry("LogLevel", "5"), entry("Skins", "X")) << true << 0u << 1
        << -1 << QString() << false;
}

void TestConfigureManager::values()
{
    QFETCH(QString, content);
    QFETCH(bool, loaded);

    // Null content stands for a file that does not exist at the returned path.
    const QString path = content.isNull() ? m_dir->filePath(QStringLiteral("missing.xml")) : write(content.toUtf8());
    QVERIFY(!path.isEmpty());
    ConfigureManager *configuration = ConfigureManager::Instance();
    QCOMPARE(configuration->load(path), loaded);
    // path() names the file only after a successful load and is empty otherwise.
    QCOMPARE(configuration->path(), loaded ? path : QString());

    QTEST(configuration->translator(), "translator");
    QTEST(configuration->versionType(), "versionType");
    QTEST(configuration->type(), "type");
    QTEST(configuration->skin(), "skin");
    QTEST(configuration->filterEnabled(), "filter");
}

// item() returns the first entry stored under a key, and null for a key absent from the file or
// for a number outside the known keys, such as 42 or -1.
void TestConfigureManager::itemByKeyNumber()
{
    const QString path = write(QStringLiteral("<Setup>%1%2%3</Setup>")
                                   .arg(entry("LogSaveDay", "7"), entry("Skin", "CommonSkin"), entry("Skin", "Other"))
                                   .toUtf8());
    ConfigureManager *configuration = ConfigureManager::Instance();
    QVERIFY(configuration->load(path));

    const apt::Configure *skin = configuration->item(ConfigureManager::Skin);
    QVERIFY(skin);
    QCOMPARE(skin->key(), QStringLiteral("Skin"));
    QCOMPARE(skin->value(), QStringLiteral("CommonSkin"));
    QVERIFY(configuration->item(ConfigureManager::LogSaveDay));
    QCOMPARE(configuration->item(ConfigureManager::LogSaveDay)->value(), QStringLiteral("7"));
    QVERIFY(!configuration->item(ConfigureManager::Filter));
    QVERIFY(!configuration->item(42));
    QVERIFY(!configuration->item(-1));
}

// A failed load must clear what an earlier load read, not keep serving the old values.
void TestConfigureManager::reloadForgetsPreviousFile()
{
    ConfigureManager *configuration = ConfigureManager::Instance();
    QVERIFY(configuration->load(write(
        QStringLiteral("<Setup>%1%2</Setup>").arg(entry("Filter", "1"), entry("Translator", "1")).toUtf8())));
    QVERIFY(configuration->filterEnabled());

    QVERIFY(!configuration->load(m_dir->filePath(QStringLiteral("gone.xml"))));
    QVERIFY(!configuration->filterEnabled());
    QCOMPARE(configuration->translator(), 0u);
    QVERIFY(!configuration->item(ConfigureManager::Filter));
}

namespace {

// Global because a Qt message handler is a plain function pointer and cannot capture test state.
QStringList g_warnings;

// Keeps warnings only; debug, info and critical messages are dropped.
void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        g_warnings.append(message);
}

} // namespace

void TestConfigureManager::unusableFileIsLoggedOnce_data()
{
    QTest::addColumn<QByteArray>("content");  // empty: no file; "FIFO": a FIFO nobody writes to
    QTest::addColumn<QString>("reason");  // empty: nothing to log

    const QByteArray pad = entry("Pad", "x").toUtf8();
    // A missing file is an expected case and must fail without any warning.
    QTest::newRow("missing") << QByteArray() << QString();
    QTest::newRow("not well-formed") << QByteArray("<Setup><Skin></Setup>") << "line 1";
    // A thousand nested elements must be refused with a reason mentioning depth.
    QTest::newRow("nested too deep") << QByteArray("<Setup>" + QByteArray("<a>").repeated(1000)
                                                   + QByteArray("</a>").repeated(1000) + "</Setup>")
                                     << "nested deeper";
    // Each pad entry is 27 bytes, so 20000 of them make about 540 KB, which must be refused as too
    // large.
    QTest::newRow("too large") << QByteArray("<Setup>" + pad.repeated(20000) + "</Setup>") << "larger than";
    // Never opened, so never waited on.
    QTest::newRow("a FIFO") << QByteArray("FIFO") << "not a regular file";
}

void TestConfigureManager::unusableFileIsLoggedOnce()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);

    // For the FIFO row, the written text file is only a placeholder that is deleted and replaced
    // by a FIFO at the same path.
    QString path = content.isEmpty() ? m_dir->filePath(QStringLiteral("Setup.xml")) : write(content);
    if (content == "FIFO") {
        QVERIFY(QFile::remove(path));
        // Opening this FIFO for reading would block with no writer, so load() must reject it as
        // not a regular file before opening it.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    }
    QVERIFY(!path.isEmpty());
    g_warnings.clear();
    // The handler is installed only around load() and restored right after, so QTest's own output
    // during the checks is not collected.
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    const bool loaded = ConfigureManager::Instance()->load(path);
    qInstallMessageHandler(previous);

    QVERIFY(!loaded);
    // After any failure the getters must fall back to defaults, here versionType 1.
    QCOMPARE(ConfigureManager::Instance()->versionType(), 1);
    if (reason.isEmpty()) {
        QCOMPARE(g_warnings, QStringList());
        return;
    }
    // Exactly one warning, and it must name both the file and the reason.
    QCOMPARE(g_warnings.size(), 1);
    QVERIFY2(g_warnings.first().contains(path), qPrintable(g_warnings.first()));
    QVERIFY2(g_warnings.first().contains(reason), qPrintable(g_warnings.first()));
}

void TestConfigureManager::shippedFile()
{
    ConfigureManager *configuration = ConfigureManager::Instance();
    // The shipped file differs from the absent-key defaults only in skin and maxDevices.
    QVERIFY(configuration->load(QStringLiteral(VORN_SHIPPED_SETUP_XML)));
    QCOMPARE(configuration->translator(), 0u);
    QCOMPARE(configuration->versionType(), 1);
    QCOMPARE(configuration->type(), -1);
    QCOMPARE(configuration->skin(), QStringLiteral("CommonSkin"));
    QVERIFY(!configuration->filterEnabled());
    QCOMPARE(configuration->maxDevices(), 65536);
}

void TestConfigureManager::maxDevices_data()
{
    QTest::addColumn<QString>("value"); // null: no such key
    QTest::addColumn<int>("expected");
    // Absent, negative and non-numeric values all read as 0; only a non-negative number is passed
    // through.
    QTest::newRow("absent: the library's own") << QString() << 0;
    QTest::newRow("a number") << QStringLiteral("5000") << 5000;
    QTest::newRow("negative") << QStringLiteral("-3") << 0;
    QTest::newRow("not a number") << QStringLiteral("lots") << 0;
}

void TestConfigureManager::maxDevices()
{
    QFETCH(QString, value);
    const QString content = value.isNull() ? QStringLiteral("<Setup/>")
                                           : QStringLiteral("<Setup>%1</Setup>").arg(entry("MaxDevices", value.toLatin1().constData()));
    ConfigureManager *configuration = ConfigureManager::Instance();
    QVERIFY(configuration->load(write(content.toUtf8())));
    QTEST(configuration->maxDevices(), "expected");
}

void TestConfigureManager::layers_data()
{
    QTest::addColumn<QString>("user"); // null: the user has no file
    QTest::addColumn<bool>("userRead");
    QTest::addColumn<unsigned>("translator");
    QTest::addColumn<int>("versionType");

    // Shipped values serve as the base layer here, so versionType is 0 in every row, not the
    // absent-key default 1.
    QTest::newRow("the user's language, the rest shipped")
        << QStringLiteral("<Setup>%1</Setup>").arg(entry("Translator", "1")) << true << 1u << 0;
    QTest::newRow("the user overrides a shipped key")
        << QStringLiteral("<Setup>%1</Setup>").arg(entry("VersionType", "2")) << true << 0u << 2;
    QTest::newRow("no file of the user's") << QString() << false << 0u << 0;
    QTest::newRow("an empty file of the user's") << QStringLiteral("<Setup/>") << true << 0u << 0;
    QTest::newRow("the user's file is skipped when it does not parse")
        << QStringLiteral("<Setup><Translator>") << false << 0u << 0;
}

// The list is read in order: keys from an earlier file override those of later ones, and a missing
// or unparsable file is skipped. path() reports the first file actually read, so an empty but
// valid user file still counts as read.
void TestConfigureManager::layers()
{
    QFETCH(QString, user);
    QFETCH(bool, userRead);

    const QString shipped = write(QStringLiteral("<Setup>%1%2%3</Setup>")
                                      .arg(entry("Translator", "0"), entry("VersionType", "0"), entry("Skin", "CommonSkin"))
                                      .toUtf8(),
                                  QStringLiteral("shipped.xml"));
    const QString userPath = user.isNull() ? m_dir->filePath(QStringLiteral("none.xml")) : write(user.toUtf8());
    ConfigureManager *configuration = ConfigureManager::Instance();
    // The user's file comes first so that its keys take precedence over the shipped ones.
    QVERIFY(configuration->load(QStringList{userPath, shipped}));

    QCOMPARE(configuration->path(), userRead ? userPath : shipped);
    QTEST(configuration->translator(), "translator");
    QTEST(configuration->versionType(), "versionType");
    QCOMPARE(configuration->skin(), QStringLiteral("CommonSkin"));
}

// No QApplication is created; these tests need no event loop.
QTEST_APPLESS_MAIN(TestConfigureManager)
#include "tst_configuremanager.moc"
