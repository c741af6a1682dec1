/*
 * Tests XmlNode, a handle on an element of a parsed XML document: load fills it from a file, child
 * and childByName walk elements, value and setValue read and change text, and save writes the
 * whole document back. A failed or unparsable load leaves a null node on which every call gives
 * empty text, a null node or failure, while copies share one document, so a change through any of
 * them is saved through any. Saving chooses GB2312 unless some content needs UTF-8, writes a
 * matching declaration and must leave the old file as it was when the write fails.
 */
#include "XmlNode.h"

#include <KoraGUIToolkit/XmlEncoding.h>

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

using aptui::XmlNode;

namespace {

// Three Column elements, each with a Name and an IndexValue of 0, 1 and 2; declared GB2312 but
// pure ASCII, so its bytes read the same in either encoding.
const char kColumns[] =
    "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n"
    "<ColumnConfig>\n"
    "  <Column><Name>Check</Name><IndexValue>0</IndexValue></Column>\n"
    "  <Column><Name>Row</Name><IndexValue>1</IndexValue></Column>\n"
    "  <Column><Name>Type</Name><IndexValue>2</IndexValue></Column>\n"
    "</ColumnConfig>\n";

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failing QVERIFY here only returns from this helper; the failure is recorded but the calling
// test goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Elements, texts, comments and instructions of the document in a file, declaration aside.
QString documentOf(const QByteArray &bytes)
{
    QDomDocument doc;
    // Unparsable bytes give one fixed marker, which never matches a real document.
    if (!KoraGUIToolkit::ParseXml(bytes, &doc))
        return QStringLiteral("(not XML)");
    // Dropping the leading xml declaration lets files declaring different encodings compare by
    // content alone.
    if (doc.firstChild().isProcessingInstruction() && doc.firstChild().nodeName() == QLatin1String("xml"))
        doc.removeChild(doc.firstChild());
    // An indent of -1 adds no whitespace, so only the document's own text is compared.
    return doc.toString(-1);
}

} // namespace

class TestXmlNode : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Each test gets its own empty folder, removed when the next test replaces it.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void missingFileGivesNullNodes();
    void failedLoadLeavesNullNode_data();
    void failedLoadLeavesNullNode();
    void saveReadsBackAsTheSameDocument_data();
    void saveReadsBackAsTheSameDocument();
    void unparsableFileLoadsNullAndIsNeverOverwritten();
    void childCountsElementsOnly();
    void childByNameSearchesTheWholeSubtree_data();
    void childByNameSearchesTheWholeSubtree();
    void setValueChangesTextInPlaceAndSaveRoundTrips();
    void setValueAppendsTextWhenThereIsNone();
    void changesThroughCopiesShareTheDocument();
    void saveWritesGb2312WithMatchingDeclaration();
    void saveKeepsTextTheCodecCannotHold();
    void failedSaveKeepsTheOldFile();
    void appFilePathResolvesAgainstProgramDir();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestXmlNode::missingFileGivesNullNodes()
{
    XmlNode root;
    QVERIFY(!root.load(path("absent.xml")));
    // An empty path fails as a missing file does.
    QVERIFY(!root.load(QString()));
    QVERIFY(root.isNull());
    QCOMPARE(root.childCount(), 0);
    QVERIFY(root.child(0).isNull());
    QVERIFY(root.childByName("Value").isNull());
    // Calls on a null node give null nodes again, so a long chain ends in empty text rather than a
    // crash.
    QVERIFY(root.childByName("Value").child(3).childByName("x").value().isEmpty());
    QVERIFY(!root.child(0).setValue(5));
    // A null node saves nothing and creates no file.
    QVERIFY(!root.save(path("absent.xml")));
    QVERIFY(!QFile::exists(path("absent.xml")));
}

void TestXmlNode::failedLoadLeavesNullNode_data()
{
    QTest::addColumn<QString>("name");  // empty: no path at all
    QTest::addColumn<QByteArray>("content");  // empty: no file
    QTest::addColumn<bool>("loads");

    // load returns false only when no file is read; content that fails, including a hundred nested
    // a elements inside R, still returns true but leaves the node null.
    QTest::newRow("missing file") << "absent.xml" << QByteArray() << false;
    QTest::newRow("empty path") << "" << QByteArray() << false;
    QTest::newRow("not XML") << "bad.xml" << QByteArray("<Root><Open></Root>") << true;
    QTest::newRow("nested too deep") << "deep.xml"
                                     << QByteArray("<R>" + QByteArray("<a>").repeated(100) + "x"
                                                   + QByteArray("</a>").repeated(100) + "</R>")
                                     << true;
}

void TestXmlNode::failedLoadLeavesNullNode()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, loads);

    writeFile(path("ColumnConfig.xml"), kColumns);
    XmlNode root;
    // A good document is loaded first, so the test shows a failed load drops it instead of keeping
    // the old tree.
    QVERIFY(root.load(path("ColumnConfig.xml")));
    QCOMPARE(root.childCount(), 3);
    // Taken before the failing load, to check it still reaches the earlier document.
    XmlNode earlier = root.child(1);

    if (!content.isEmpty())
        writeFile(path(name), content);
    QCOMPARE(root.load(name.isEmpty() ? QString() : path(name)), loads);
    QVERIFY(root.isNull());
    QCOMPARE(root.childCount(), 0);
    QVERIFY(root.childByName("IndexValue").value().isEmpty());
    QVERIFY(!root.save(path("out.xml")));
    QVERIFY(!QFile::exists(path("out.xml")));
    // A node taken before keeps its own document.
    QCOMPARE(earlier.childByName("IndexValue").value(), QStringLiteral("1"));
}

void TestXmlNode::saveReadsBackAsTheSameDocument_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QByteArray>("encoding");

    // Chinese text fits GB2312 and keeps it; a name, comment, attribute or instruction outside it
    // makes the whole file UTF-8.
    QTest::newRow("Chinese text and comment") << QStringLiteral("<R><!-- 设备 --><V>设备</V></R>")
                                              << QByteArray("GB2312");
    QTest::newRow("tag outside GB2312") << QStringLiteral("<R><Straße>1</Straße></R>") << QByteArray("UTF-8");
    QTest::newRow("emoji in a comment") << QStringLiteral("<R><!-- 😀 --><V>1</V></R>") << QByteArray("UTF-8");
    QTest::newRow("attribute outside GB2312") << QStringLiteral("<R a=\"ß\"><V>1</V></R>") << QByteArray("UTF-8");
    QTest::newRow("instruction outside GB2312") << QStringLiteral("<R><?app ß?><V>1</V></R>") << QByteArray("UTF-8");
}

void TestXmlNode::saveReadsBackAsTheSameDocument()
{
    QFETCH(QString, document);
    QFETCH(QByteArray, encoding);

    // The source always declares UTF-8, so the saved declaration shows what save chose, not what
    // was read.
    const QByteArray original = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + document.toUtf8();
    writeFile(path("doc.xml"), original);
    XmlNode root;
    QVERIFY(root.load(path("doc.xml")));
    QVERIFY(!root.isNull());
    QVERIFY(root.save(path("doc.xml")));

    const QByteArray saved = readFile(path("doc.xml"));
    QCOMPARE(KoraGUIToolkit::DeclaredXmlEncoding(saved), encoding);
    // Content is compared through documentOf, apart from the declaration and the byte encoding.
    QCOMPARE(documentOf(saved), documentOf(original));
}

void TestXmlNode::unparsableFileLoadsNullAndIsNeverOverwritten()
{
    const QByteArray garbage = "<Root><Open></Root>";
    writeFile(path("bad.xml"), garbage);
    XmlNode root;
    // The load itself succeeds though the content does not parse.
    QVERIFY(root.load(path("bad.xml")));
    QVERIFY(root.isNull());
    QVERIFY(!root.save(path("bad.xml")));
    // Refusing to save a null node keeps the unparsable file exactly as it was.
    QCOMPARE(readFile(path("bad.xml")), garbage);
}

void TestXmlNode::childCountsElementsOnly()
{
    // The root mixes text, a comment, a processing instruction and elements; only A, B and D are
    // its children, and C inside B is not.
    writeFile(path("mixed.xml"), "<Root>text<!-- note --><A/>more<B><C/></B><?pi x?><D/></Root>");
    XmlNode root;
    QVERIFY(root.load(path("mixed.xml")));
    QCOMPARE(root.childCount(), 3);
    QCOMPARE(root.child(0).name(), QStringLiteral("A"));
    QCOMPARE(root.child(1).name(), QStringLiteral("B"));
    QCOMPARE(root.child(2).name(), QStringLiteral("D"));
    QVERIFY(root.child(3).isNull());
    // An index outside the range on either side gives a null node.
    QVERIFY(root.child(-1).isNull());
}

void TestXmlNode::childByNameSearchesTheWholeSubtree_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("found");

    // childByName searches below the node in document order, depth first, so a deep Value in an
    // earlier branch wins over a later direct child, and the node's own name never matches.
    QTest::newRow("direct child") << QByteArray("<R><Value>a</Value></R>") << "a" << true;
    QTest::newRow("later sibling's child")
        << QByteArray("<R><First><Other>x</Other></First><Second><Value>b</Value></Second></R>") << "b" << true;
    QTest::newRow("deep before shallow, document order")
        << QByteArray("<R><A><B><Value>deep</Value></B></A><Value>shallow</Value></R>") << "deep" << true;
    QTest::newRow("root itself not counted") << QByteArray("<Value><X/></Value>") << "" << false;
    QTest::newRow("absent") << QByteArray("<R><A/><B>t</B></R>") << "" << false;
}

void TestXmlNode::childByNameSearchesTheWholeSubtree()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, expected);
    QFETCH(bool, found);
    writeFile(path("tree.xml"), xml);
    XmlNode root;
    QVERIFY(root.load(path("tree.xml")));
    const XmlNode node = root.childByName("Value");
    QCOMPARE(!node.isNull(), found);
    // A null node's value is empty, which is the expected text of the rows that find nothing.
    QCOMPARE(node.value(), expected);
}

void TestXmlNode::setValueChangesTextInPlaceAndSaveRoundTrips()
{
    writeFile(path("ColumnConfig.xml"), kColumns);
    XmlNode root;
    QVERIFY(root.load(path("ColumnConfig.xml")));
    // child(1) is the second column, whose IndexValue starts as 1.
    XmlNode index = root.child(1).childByName("IndexValue");
    QCOMPARE(index.value(), QStringLiteral("1"));
    // A number is stored as its decimal text.
    QVERIFY(index.setValue(17));
    QCOMPARE(index.value(), QStringLiteral("17"));
    QVERIFY(root.save(path("ColumnConfig.xml")));

    const QByteArray saved = readFile(path("ColumnConfig.xml"));
    QVERIFY(saved.contains("<IndexValue>17</IndexValue>"));
    // The old text is replaced, not kept beside the new one.
    QVERIFY(!saved.contains("<IndexValue>1</IndexValue>"));

    XmlNode again;
    QVERIFY(again.load(path("ColumnConfig.xml")));
    QCOMPARE(again.name(), QStringLiteral("ColumnConfig"));
    QCOMPARE(again.childCount(), 3);
    const QStringList expected{"0", "17", "2"};
    for (int i = 0; i < 3; ++i) {
        // Each column still has only its Name and IndexValue, so setValue added no element.
        QCOMPARE(again.child(i).childCount(), 2);
        QCOMPARE(again.child(i).childByName("IndexValue").value(), expected.at(i));
    }
}

void TestXmlNode::setValueAppendsTextWhenThereIsNone()
{
    // Value has no text at all, so setValue must add a text node.
    writeFile(path("empty.xml"), "<R><Value/></R>");
    XmlNode root;
    QVERIFY(root.load(path("empty.xml")));
    QVERIFY(root.childByName("Value").setValue(QStringLiteral("new")));
    QVERIFY(root.save(path("empty.xml")));
    QVERIFY(readFile(path("empty.xml")).contains("<Value>new</Value>"));
}

void TestXmlNode::changesThroughCopiesShareTheDocument()
{
    writeFile(path("shared.xml"), kColumns);
    XmlNode root;
    QVERIFY(root.load(path("shared.xml")));
    // The copy shares the document with root, so the change below shows through root.
    XmlNode copy = root;
    XmlNode first = copy.child(0).childByName("IndexValue");
    QVERIFY(first.setValue(9));
    QCOMPARE(root.child(0).childByName("IndexValue").value(), QStringLiteral("9"));
    // Saving through a deep node writes the whole document, as the three columns read back from it
    // show.
    QVERIFY(first.save(path("copy.xml")));
    XmlNode saved;
    QVERIFY(saved.load(path("copy.xml")));
    QCOMPARE(saved.childCount(), 3);
    QCOMPARE(saved.child(0).childByName("IndexValue").value(), QStringLiteral("9"));
}

void TestXmlNode::saveWritesGb2312WithMatchingDeclaration()
{
    // A UTF-8 file must not come back as GB2312 bytes under a UTF-8 declaration.
    const QString chinese = QStringLiteral("\u8bbe\u5907\u5217\u8868");
    writeFile(path("names.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><R><Name>" + chinese.toUtf8() + "</Name></R>");
    XmlNode root;
    QVERIFY(root.load(path("names.xml")));
    QCOMPARE(root.childByName("Name").value(), chinese);
    QVERIFY(root.save(path("names.xml")));

    const QByteArray bytes = readFile(path("names.xml"));
    QVERIFY2(bytes.startsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?>"), bytes.constData());
    QTextCodec *gb = QTextCodec::codecForName("GB2312");
    // The text is stored as GB2312 bytes, and no UTF-8 form of it remains.
    QVERIFY(bytes.contains(gb->fromUnicode(chinese)));
    QVERIFY(!bytes.contains(chinese.toUtf8()));

    XmlNode again;
    QVERIFY(again.load(path("names.xml")));
    QCOMPARE(again.childByName("Name").value(), chinese);

    // Without any declaration one is added.
    writeFile(path("bare.xml"), "<R><A>1</A></R>");
    // Loading again replaces the document this node held.
    QVERIFY(again.load(path("bare.xml")));
    QVERIFY(again.save(path("bare.xml")));
    QVERIFY(readFile(path("bare.xml")).startsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?>"));
}

void TestXmlNode::saveKeepsTextTheCodecCannotHold()
{
    // Latin, Cyrillic, an emoji outside the basic plane and XML's special characters must survive
    // escaping and whichever encoding save picks.
    const QString text = QStringLiteral("caf\u00e9 \u0416 \U0001F600 <&>");
    writeFile(path("wide.xml"), "<R><V>x</V></R>");
    XmlNode root;
    QVERIFY(root.load(path("wide.xml")));
    QVERIFY(root.childByName("V").setValue(text));
    QVERIFY(root.save(path("wide.xml")));
    XmlNode again;
    QVERIFY(again.load(path("wide.xml")));
    QCOMPARE(again.childByName("V").value(), text);
}

void TestXmlNode::failedSaveKeepsTheOldFile()
{
#ifdef Q_OS_UNIX
    writeFile(path("ColumnConfig.xml"), kColumns);
    const QByteArray before = readFile(path("ColumnConfig.xml"));
    XmlNode root;
    QVERIFY(root.load(path("ColumnConfig.xml")));
    // A 4096-character value makes the saved file far longer than the limit set below.
    QVERIFY(root.child(2).childByName("IndexValue").setValue(QString(4096, QLatin1Char('9'))));

    // A file-size limit makes every write past 64 bytes fail, as a full disk would.
    struct rlimit old {};
    // The old limit is kept so it can be put back.
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    // With SIGXFSZ ignored, a write past the limit fails as a call instead of ending the process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 64;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = root.save(path("ColumnConfig.xml"));
    // The limit and the signal handler are restored before any check, so a failing check cannot
    // leave the process limited.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!saved);
    QCOMPARE(readFile(path("ColumnConfig.xml")), before);
    // Besides the unchanged bytes, no leftover file sits beside the original.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"ColumnConfig.xml"});
#else
    QSKIP("needs a per-process file-size limit");
#endif
}

void TestXmlNode::appFilePathResolvesAgainstProgramDir()
{
    // A relative name is joined to the program's folder, while an absolute path comes back
    // unchanged.
    QCOMPARE(aptui::appFilePath("ColumnConfig.xml"),
             QCoreApplication::applicationDirPath() + "/ColumnConfig.xml");
    const QString absolute = path("elsewhere.xml");
    QCOMPARE(aptui::appFilePath(absolute), absolute);
}

// Runs without a widget application, since no test here needs one.
QTEST_GUILESS_MAIN(TestXmlNode)
#include "tst_xmlnode.moc"
