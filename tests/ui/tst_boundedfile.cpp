// Bounded reads: only a regular file within the limit is read, judged before reading, and nothing
// that could hold the reader (a FIFO without a writer, an endless device) is waited on.
#include "BoundedFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using aptui::BoundedFile;

class TestBoundedFile : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
};

// Every row uses the 1024-byte limit set in read(). Row sources are "file", "fifo" and "missing",
// which the test turns into a path; any other value is used directly as the path.
void TestBoundedFile::read_data()
{
    QTest::addColumn<QString>("source"); // "file" (written with content), "fifo", "missing", or a path
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("verdict");

    QTest::newRow("small file") << "file" << QByteArray("<Setup/>") << int(BoundedFile::Read);
    QTest::newRow("empty file") << "file" << QByteArray() << int(BoundedFile::Read);
    // The limit is inclusive: 1024 bytes is still Read, and 1025 is TooLarge.
    QTest::newRow("exactly the limit") << "file" << QByteArray(1024, 'a') << int(BoundedFile::Read);
    QTest::newRow("one byte over") << "file" << QByteArray(1025, 'a') << int(BoundedFile::TooLarge);
    QTest::newRow("far over") << "file" << QByteArray(4 * 1024 * 1024, 'a') << int(BoundedFile::TooLarge);
    QTest::newRow("FIFO without a writer") << "fifo" << QByteArray() << int(BoundedFile::NotRegular);
    QTest::newRow("endless device") << "/dev/zero" << QByteArray() << int(BoundedFile::NotRegular);
    // A directory also counts as NotRegular, not as Missing.
    QTest::newRow("folder") << "/tmp" << QByteArray() << int(BoundedFile::NotRegular);
    QTest::newRow("missing") << "missing" << QByteArray() << int(BoundedFile::Missing);
    // An empty name is treated as a missing file.
    QTest::newRow("no name") << "" << QByteArray() << int(BoundedFile::Missing);
}

void TestBoundedFile::read()
{
    QFETCH(QString, source);
    QFETCH(QByteArray, content);
    QFETCH(int, verdict);

    // Each row gets a fresh temporary folder that is removed at scope end, so one row's file or
    // FIFO never shows up in another row.
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("settings.xml"));
    if (source == "file") {
        // The QFile closes when this block ends, which flushes the content to disk before the
        // bounded reader looks at it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    } else if (source == "fifo") {
        // The FIFO is created with mode 0600 and no writer is ever opened; mkfifo returns 0 on
        // success.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (source != "missing") {
        path = source;
    }

    const qint64 limit = 1024;
    // check and read must return the same verdict for the same path.
    QCOMPARE(int(BoundedFile::check(path, limit)), verdict);
    // The buffer is prefilled, so the test proves that read clears it for every verdict other than
    // Read instead of leaving stale bytes.
    QByteArray bytes = "left from before";
    QCOMPARE(int(BoundedFile::read(path, limit, &bytes)), verdict);
    QCOMPARE(bytes, verdict == BoundedFile::Read ? content : QByteArray());
    // verdictText is empty only for Read, so every failure comes with a message.
    QCOMPARE(BoundedFile::verdictText(BoundedFile::Verdict(verdict), limit).isEmpty(), verdict == BoundedFile::Read);
}

QTEST_GUILESS_MAIN(TestBoundedFile)
#include "tst_boundedfile.moc"
