#include "CsvWriter.h"

#include <QBuffer>
#include <QTest>

using VornTool::CsvWriter;

namespace {

// Accepts a fixed number of bytes, then refuses, like a full disk.
class FullDevice : public QIODevice
{
public:
    explicit FullDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }
    QByteArray data;

protected:
    qint64 readData(char *, qint64) override { return -1; }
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
    void wholeFile();
    void refusesClosedOrReadOnlyDevice();
    void reportsShortWrite();
};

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

void TestCsvWriter::reportsShortWrite()
{
    FullDevice device(10);
    CsvWriter writer(&device);
    QVERIFY(writer.writeRow({"ID"}));
    QVERIFY(!writer.writeRows({{"001", "a long cell that does not fit"}, {"002"}}));
    QVERIFY(!writer.errorString().isEmpty());
}

QTEST_GUILESS_MAIN(TestCsvWriter)
#include "tst_csvwriter.moc"
