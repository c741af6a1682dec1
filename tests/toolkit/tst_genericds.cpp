/*
 * Tests the CGenericDS XML tree (loading, walking children, editing through handles, saving) and
 * several toolkit helpers. The helpers are CFile::ReadAll for joining style files, the target-path
 * functions for locating program data and plugins, and ConvertFromUnicode with the GUI codec. init
 * gives each test a fresh temporary directory, and path() names files inside it.
 */
#include <KoraGUIToolkit/CFile.h>
#include <KoraGUIToolkit/CGenericDS.h>
#include <KoraGUIToolkit/GuiCodec.h>
#include <KoraGUIToolkit/TargetPath.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <QTextCodec>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using KoraGUIToolkit::CGenericDS;

namespace {

// Three children under Setup, each holding one Value child. Its exact bytes are the baseline that
// a failed save must leave on disk.
const char kSetup[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Setup>\n"
    "  <Translator><Value>1</Value></Translator>\n"
    "  <Skin><Value>CommonSkin</Value></Skin>\n"
    "  <Filter><Value>0</Value></Filter>\n"
    "</Setup>\n";

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // Returns an empty array when the file cannot be opened, so a later comparison fails instead
    // of the test aborting.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // QVERIFY here returns only from this helper, not from the calling test, though the failure is
    // still recorded.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

class TestGenericDS : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Replacing the pointer destroys the previous temporary directory and its files, so no
        // test sees another's files.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void loadFailures_data();
    void loadFailures();
    void walksChildrenByIndexAndName();
    void childChangeIsSavedThroughTheRoot();
    void saveKeepsTheDeclaredEncoding();
    void failedSaveKeepsTheOldFile();
    void readAllConcatenatesInOrder();
    void targetPathIsTheProgramDirectory();
    void installedProgramFindsItsFiles_data();
    void installedProgramFindsItsFiles();
    void convertFromUnicodeUsesTheGuiCodec();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestGenericDS::loadFailures_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("create");
    // With create false, no file is written, so LoadXML meets a missing path.
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("malformed") << QByteArray("<Setup><Skin></Setup>") << true;
    // This document is well-formed but nested 100 levels deep, and it must still be refused.
    QTest::newRow("nested too deep") << QByteArray("<Setup>" + QByteArray("<a>").repeated(100)
                                                   + QByteArray("</a>").repeated(100) + "</Setup>")
                                     << true;
}

void TestGenericDS::loadFailures()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, create);
    if (create)
        writeFile(path("Setup.xml"), content);
    CGenericDS root;
    QString error;
    // After any failed load, root must act as empty: null children, empty values, zero count, and
    // a SaveXML that writes no file.
    QVERIFY(!root.LoadXML(path("Setup.xml"), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(root.IsNull());
    QCOMPARE(root.GetChildrenCount(), 0);
    QVERIFY(root.GetChild(0).IsNull());
    QVERIFY(root.GetChildByName("Skin").GetValue().isEmpty());
    QVERIFY(!root.SaveXML(path("out.xml")));
    QVERIFY(!QFile::exists(path("out.xml")));
}

void TestGenericDS::walksChildrenByIndexAndName()
{
    writeFile(path("Setup.xml"), kSetup);
    CGenericDS root;
    QVERIFY(root.LoadXML(path("Setup.xml")));
    QCOMPARE(root.GetName(), QStringLiteral("Setup"));
    QCOMPARE(root.GetChildrenCount(), 3);
    QCOMPARE(root.GetChild(1).GetName(), QStringLiteral("Skin"));
    QCOMPARE(root.GetChild(1).GetChildByName("Value").GetValue(), QStringLiteral("CommonSkin"));
    // Index 3 is one past the last of three children; out of range gives a null node.
    QVERIFY(root.GetChild(3).IsNull());
    // Only direct children are looked up by name.
    QVERIFY(root.GetChildByName("Value").IsNull());
}

void TestGenericDS::childChangeIsSavedThroughTheRoot()
{
    writeFile(path("Setup.xml"), kSetup);
    CGenericDS root;
    QVERIFY(root.LoadXML(path("Setup.xml")));
    // filter is a handle into root's tree, so SetValue on it changes what root and its assigned
    // copy save.
    CGenericDS filter = root.GetChildByName("Filter").GetChildByName("Value");
    QVERIFY(filter.SetValue(QStringLiteral("1")));
    CGenericDS copy;
    copy = root;
    QVERIFY(copy.SaveXML(path("Setup.xml")));

    CGenericDS again;
    // Reloading from disk checks that the edit persisted and that the untouched children were
    // kept.
    QVERIFY(again.LoadXML(path("Setup.xml")));
    QCOMPARE(again.GetChildrenCount(), 3);
    QCOMPARE(again.GetChildByName("Filter").GetChildByName("Value").GetValue(), QStringLiteral("1"));
    QCOMPARE(again.GetChildByName("Skin").GetChildByName("Value").GetValue(), QStringLiteral("CommonSkin"));
}

void TestGenericDS::saveKeepsTheDeclaredEncoding()
{
    QTextCodec *gb = QTextCodec::codecForName("GB2312");
    const QString chinese = QStringLiteral("\u7b80\u4f53\u4e2d\u6587");
    writeFile(path("gb.xml"),
              "<?xml version=\"1.0\" encoding=\"GB2312\"?><Setup><Name><Value>" + gb->fromUnicode(chinese)
                  + "</Value></Name></Setup>");
    CGenericDS root;
    QVERIFY(root.LoadXML(path("gb.xml")));
    QCOMPARE(root.GetChild(0).GetChildByName("Value").GetValue(), chinese);
    QVERIFY(root.SaveXML(path("gb.xml")));
    const QByteArray bytes = readFile(path("gb.xml"));
    // Saving must keep both the original declaration and the GB2312 encoding of the text.
    QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?>"));
    QVERIFY(bytes.contains(gb->fromUnicode(chinese)));

    // A file with no declaration is saved as UTF-8, so the Chinese value appears as its UTF-8
    // bytes.
    writeFile(path("plain.xml"), "<Setup><Name><Value>x</Value></Name></Setup>");
    QVERIFY(root.LoadXML(path("plain.xml")));
    QVERIFY(root.GetChild(0).GetChild(0).SetValue(chinese));
    QVERIFY(root.SaveXML(path("plain.xml")));
    QVERIFY(readFile(path("plain.xml")).contains(chinese.toUtf8()));
}

void TestGenericDS::failedSaveKeepsTheOldFile()
{
#ifdef Q_OS_UNIX
    writeFile(path("Setup.xml"), kSetup);
    CGenericDS root;
    QVERIFY(root.LoadXML(path("Setup.xml")));
    // A 4096-character value makes the saved document far larger than the 64-byte limit set below.
    QVERIFY(root.GetChild(0).GetChild(0).SetValue(QString(4096, QLatin1Char('x'))));

    struct rlimit old {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; ignoring it
    // makes the write fail with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit is lowered, which an unprivileged process can later raise back to the
    // old value.
    small.rlim_cur = 64;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = root.SaveXML(path("Setup.xml"));
    // The limit and the handler are restored before any check, because a failing QVERIFY returns
    // at once and would leave them in place.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!saved);
    // The old file must be byte-for-byte intact, and no other file may be left in the directory.
    QCOMPARE(readFile(path("Setup.xml")), QByteArray(kSetup));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"Setup.xml"});
#else
    QSKIP("needs a per-process file-size limit");
#endif
}

void TestGenericDS::readAllConcatenatesInOrder()
{
    // a.qss starts with a UTF-8 byte order mark, which ReadAll drops.
    writeFile(path("a.qss"), "\xEF\xBB\xBF" "A{}");
    writeFile(path("b.qss"), "B{}\n");
    QCOMPARE(KoraGUIToolkit::CFile::ReadAll(path("a.qss")), QStringLiteral("A{}"));
    // Relative names resolve against the second argument and absolute paths are kept. Order is
    // preserved, a file listed twice is read twice, and a missing file adds nothing, giving
    // "B{}\n" + "A{}" + "B{}\n".
    QCOMPARE(KoraGUIToolkit::CFile::ReadAll({"b.qss", "missing.qss", "a.qss", path("b.qss")}, m_dir->path()),
             QStringLiteral("B{}\nA{}B{}\n"));
    QVERIFY(KoraGUIToolkit::CFile::ReadAll(path("missing.qss")).isEmpty());
}

void TestGenericDS::targetPathIsTheProgramDirectory()
{
    const QString dir = KoraGUIToolkit::GetTargetPath();
    QCOMPARE(dir, QCoreApplication::applicationDirPath() + "/");
    QCOMPARE(KoraGUIToolkit::GetTargetPathFile("Setup.xml"), dir + "Setup.xml");
    // ".." components are normalised away, so both names give the same path.
    QCOMPARE(KoraGUIToolkit::GetTargetPathFile("translations/../Setup.xml"), dir + "Setup.xml");
}

void TestGenericDS::installedProgramFindsItsFiles_data()
{
    QTest::addColumn<QStringList>("folders"); // made below the temporary folder; the program is in usr/bin
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("plugins");

    QTest::newRow("build tree: everything beside the program")
        << QStringList{"usr/bin"} << "usr/bin/" << "usr/bin/plugins/";
    // In the installed layout, data comes from usr/share/vorn-tool and plugins from
    // usr/lib/vorn-tool/plugins, each only when that folder exists.
    QTest::newRow("installed") << QStringList{"usr/bin", "usr/share/vorn-tool", "usr/lib/vorn-tool/plugins"}
                               << "usr/share/vorn-tool/" << "usr/lib/vorn-tool/plugins/";
    QTest::newRow("installed data, plugins beside the program")
        << QStringList{"usr/bin", "usr/share/vorn-tool"} << "usr/share/vorn-tool/" << "usr/bin/plugins/";
    // A share folder with a different name is ignored, so data falls back to the program
    // directory.
    QTest::newRow("another program's share folder is not ours")
        << QStringList{"usr/bin", "usr/share/other-tool"} << "usr/bin/" << "usr/bin/plugins/";
}

void TestGenericDS::installedProgramFindsItsFiles()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, data);
    QFETCH(QString, plugins);
    for (const QString &folder : folders)
        QVERIFY(QDir().mkpath(path(folder)));
    // The program location passed in is the usr/bin directory itself. The expected values are
    // relative to the temporary folder and end with a slash.
    const QString program = path(QStringLiteral("usr/bin"));
    QCOMPARE(KoraGUIToolkit::TargetPathFor(program), path(data));
    QCOMPARE(KoraGUIToolkit::TargetPluginPathFor(program), path(plugins));
}

void TestGenericDS::convertFromUnicodeUsesTheGuiCodec()
{
    const QString text = QStringLiteral("\u4e2d");
    KoraGUIToolkit::InitGuiTextCodec(QTextCodec::codecForName("GB2312"));
    // With GB2312 as the GUI codec, U+4E2D converts to the two bytes shown.
    QCOMPARE(KoraGUIToolkit::ConvertFromUnicode(text), QByteArray("\xD6\xD0"));
    // An explicit codec argument takes precedence over the GUI codec.
    QCOMPARE(KoraGUIToolkit::ConvertFromUnicode(text, QTextCodec::codecForName("UTF-8")), text.toUtf8());
    KoraGUIToolkit::InitGuiTextCodec(QTextCodec::codecForName("UTF-8"));
    QCOMPARE(KoraGUIToolkit::ConvertFromUnicode(text), text.toUtf8());
    // Passing nullptr falls back to the locale codec.
    KoraGUIToolkit::InitGuiTextCodec(nullptr);
    QCOMPARE(KoraGUIToolkit::GuiTextCodec(), QTextCodec::codecForLocale());
}

QTEST_GUILESS_MAIN(TestGenericDS)
#include "tst_genericds.moc"
