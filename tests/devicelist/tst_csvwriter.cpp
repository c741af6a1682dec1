/*
 * Tests CsvWriter's cell quoting, its handling of cells that start like formulas, whole-file
 * output through writeCsv, and how errors are reported. formatCell is compared directly against
 * expected strings. Formula handling is checked by writing a real file and reading it back with
 * Python's csv module in a child process, so each expected value is what a standard CSV reader
 * returns, not the raw bytes. FullDevice accepts a fixed number of bytes and then fails, which
 * drives the short-write path.
 */
#include "CsvWriter.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using VornTool::CsvWriter;

namespace {

// Accepts a fixed number of bytes, then refuses, like a full disk.
class FullDevice : public QIODevice
{
public:
    // Opens itself write-only so writers see an open device at once. room is the total number of
    // bytes accepted across all writes, not per call.
    explicit FullDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }
    QByteArray data;

protected:
    // Reading always fails, because this device is only written to.
    qint64 readData(char *, qint64) override { return -1; }
    // Stores up to the room left and returns that count, which gives a partial write when len
    // exceeds it. Once room reaches zero, every later call fails with -1 and an error string.
    // Example: with room 10, a 12-byte write stores 10 and returns 10, and the next write returns
    // -1.
    qint64 writeData(const char *bytes, qint64 len) override
    {
        if (m_room <= 0) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        const qint64 n = qMin(len, m_room);
        data.append(bytes, n);
        m_room -= n;
        return n;
    }

private:
    qint64 m_room;
};

} // namespace

class TestCsvWriter : public QObject
{
    Q_OBJECT

private slots:
    void formatCell_data();
    void formatCell();
    void formulaCellsReadAsText_data();
    void formulaCellsReadAsText();
    void wholeFile();
    void refusesClosedOrReadOnlyDevice();
    void reportsShortWrite();
};

// A cell is quoted only when it holds a comma or a line break, or when it starts with a quote.
// Quotes are doubled only inside a quoted cell, so "12\" rack" stays bare, while a leading quote
// forces quoting and is doubled. Surrounding spaces are kept as they are.
void TestCsvWriter::formatCell_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("written");

    QTest::newRow("plain") << "VC-2120F" << "VC-2120F";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("comma") << "a,b" << "\"a,b\"";
    QTest::newRow("comma and quote") << "say \"hi\", then" << "\"say \"\"hi\"\", then\"";
    QTest::newRow("quote inside, no comma") << "12\" rack" << "12\" rack";
    QTest::newRow("leading quote") << "\"boxed" << "\"\"\"boxed\"";
    QTest::newRow("line feed") << "two\nlines" << "\"two\nlines\"";
    QTest::newRow("carriage return") << "two\r\nlines" << "\"two\r\nlines\"";
    QTest::newRow("spaces kept") << "  padded  " << "  padded  ";
}

void TestCsvWriter::formatCell()
{
    QFETCH(QString, cell);
    QFETCH(QString, written);
    QCOMPARE(CsvWriter::formatCell(cell), written);
}

// Cells starting with =, +, -, @, tab or carriage return come back from the reader with a leading
// apostrophe. An equals sign later in the text, a dash inside the text, or a leading space leaves
// the cell unchanged. The comma row shows that the prefix and the quoting combine.
void TestCsvWriter::formulaCellsReadAsText_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("read");  // what a CSV reader hands to the spreadsheet

    QTest::newRow("hyperlink") << "=HYPERLINK(\"http://x.example/\",\"open\")"
                               << "'=HYPERLINK(\"http://x.example/\",\"open\")";
    QTest::newRow("plus") << "+1+cmd|' /C calc'!A0" << "'+1+cmd|' /C calc'!A0";
    QTest::newRow("minus") << "-2+3" << "'-2+3";
    QTest::newRow("at") << "@SUM(A1:A9)" << "'@SUM(A1:A9)";
    QTest::newRow("tab") << "\t=1+1" << "'\t=1+1";
    QTest::newRow("carriage return") << "\r=1+1" << "'\r=1+1";
    QTest::newRow("formula with comma") << "=IF(1,2,3)" << "'=IF(1,2,3)";
    QTest::newRow("equals later") << "V1.0=beta" << "V1.0=beta";
    QTest::newRow("device type with dash") << "VC-2120F-I" << "VC-2120F-I";
    QTest::newRow("padded port") << " 8000" << " 8000";
    QTest::newRow("quote inside") << "12\" rack" << "12\" rack";
}

void TestCsvWriter::formulaCellsReadAsText()
{
    QFETCH(QString, cell);
    QFETCH(QString, read);

    // Without python3 there is no reader, so each row is skipped rather than failed.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("cells.csv")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The cell under test sits between two other cells. The trailing "x" proves that the cell's
    // content did not spill into its neighbour.
    QVERIFY(VornTool::writeCsv(&file, {"Index", "Device Type", "Start Time"}, {{"001", cell, "x"}}));
    file.close();

    QProcess reader;
    reader.start(python, {QStringLiteral("-c"),
                          QStringLiteral("import csv, json, sys\n"
                                         "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                         "    print(json.dumps(list(csv.reader(f))))\n"),
                          file.fileName()});
    // Waits up to 30 seconds for the child to exit. A hang fails the row instead of blocking the
    // run.
    QVERIFY(reader.waitForFinished(30000));
    QCOMPARE(reader.exitCode(), 0);
    const QJsonArray rows = QJsonDocument::fromJson(reader.readAllStandardOutput()).array();
    // Two rows are expected, the header and the data row. A line break that was left unquoted
    // would split the data into extra rows.
    QCOMPARE(rows.size(), 2);
    const QJsonArray cells = rows.at(1).toArray();
    QCOMPARE(cells.size(), 3);
    QCOMPARE(cells.at(1).toString(), read);
    QCOMPARE(cells.at(2).toString(), QStringLiteral("x"));
}

// Rows end in a single line feed. A row of empty cells is written as one comma, and message stays
// empty when writing succeeds.
void TestCsvWriter::wholeFile()
{
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QString message;
    QVERIFY(VornTool::writeCsv(&buffer, {"Index", "IPv4 Address"},
                               {{"001", "192.168.1.64"}, {"002", "a,b"}, {"", ""}}, &message));
    QVERIFY(message.isEmpty());
    QCOMPARE(buffer.data(), QByteArray("Index,IPv4 Address\n001,192.168.1.64\n002,\"a,b\"\n,\n"));
}

// A closed device, a read-only device and a null device all make writeCsv return false. A message
// is given when a pointer is passed, and the read-only buffer's bytes are left unchanged. A null
// message pointer is accepted.
void TestCsvWriter::refusesClosedOrReadOnlyDevice()
{
    QBuffer closed;
    QString message;
    QVERIFY(!VornTool::writeCsv(&closed, {"a"}, {}, &message));
    QVERIFY(!message.isEmpty());

    QByteArray bytes("untouched");
    QBuffer readOnly(&bytes);
    QVERIFY(readOnly.open(QIODevice::ReadOnly));
    message.clear();
    QVERIFY(!VornTool::writeCsv(&readOnly, {"a"}, {{"b"}}, &message));
    QVERIFY(!message.isEmpty());
    QCOMPARE(bytes, QByteArray("untouched"));

    QVERIFY(!VornTool::writeCsv(nullptr, {"a"}, {}, nullptr));
}

// Ten bytes of room hold the "ID" row with its line feed. The next row cannot fit, so writeRows
// returns false and errorString is filled from the device.
void TestCsvWriter::reportsShortWrite()
{
    FullDevice device(10);
    CsvWriter writer(&device);
    QVERIFY(writer.writeRow({"ID"}));
    QVERIFY(!writer.writeRows({{"001", "a long cell that does not fit"}, {"002"}}));
    QVERIFY(!writer.errorString().isEmpty());
}

// Only a core application is created, because nothing here needs widgets.
QTEST_GUILESS_MAIN(TestCsvWriter)
#include "tst_csvwriter.moc"
