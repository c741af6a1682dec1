// Exported GUID files prove ownership of a device: written in one step, for their owner's eyes only.
#include "CredentialFile.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr QFileDevice::Permissions OwnerBits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions OthersBits = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
    | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

// The file's mode as the file system keeps it (the "user" bits are the owner's again).
int modeOf(const QString &path)
{
    // Only the owner, group and other bits are kept; the User flags are masked out before the mode
    // is built.
    const QFileDevice::Permissions p = QFileInfo(path).permissions() & (OwnerBits | OthersBits);
    int mode = 0;
    const std::pair<QFileDevice::Permission, int> bits[] = {
        {QFileDevice::ReadOwner, 0400}, {QFileDevice::WriteOwner, 0200}, {QFileDevice::ExeOwner, 0100},
        {QFileDevice::ReadGroup, 040},  {QFileDevice::WriteGroup, 020},  {QFileDevice::ExeGroup, 010},
        {QFileDevice::ReadOther, 04},   {QFileDevice::WriteOther, 02},   {QFileDevice::ExeOther, 01}};
    // Each set flag adds its octal value, e.g. ReadOwner, WriteOwner, ReadGroup and ReadOther give
    // 0400 + 0200 + 040 + 04 = 0644.
    for (const auto &[bit, value] : bits)
        mode |= (p & bit) ? value : 0;
    return mode;
}

// Maps the rows' modes back to Qt flags; execute bits are left out because no row uses them, so
// 0644 gives owner read/write plus group and other read.
QFileDevice::Permissions permissionsOf(int mode)
{
    QFileDevice::Permissions p;
    p.setFlag(QFileDevice::ReadOwner, mode & 0400);
    p.setFlag(QFileDevice::WriteOwner, mode & 0200);
    p.setFlag(QFileDevice::ReadGroup, mode & 040);
    p.setFlag(QFileDevice::WriteGroup, mode & 020);
    p.setFlag(QFileDevice::ReadOther, mode & 04);
    p.setFlag(QFileDevice::WriteOther, mode & 02);
    return p;
}

} // namespace

class TestCredentialFile : public QObject
{
    Q_OBJECT

private slots:
    void writtenForTheOwnerOnly_data();
    void writtenForTheOwnerOnly();
    void missingFolderIsAFailure();
};

void TestCredentialFile::writtenForTheOwnerOnly_data()
{
    QTest::addColumn<int>("existingMode"); // -1: no file there yet
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("mode");

    QTest::newRow("new file") << -1 << true << 0600;
    QTest::newRow("one that everybody could read") << 0644 << true << 0600;
    QTest::newRow("one that everybody could write") << 0666 << true << 0600;
    QTest::newRow("a private one") << 0600 << true << 0600;
    // The row expects a write-only file to be replaced but to keep 0200: the owner-only mode is
    // kept without adding a read bit the old file lacked.
    QTest::newRow("one even its owner may not read") << 0200 << true << 0200;
    // With no owner write bit the call is expected to fail and leave both the old contents and the
    // 0400 mode.
    QTest::newRow("a read-only one is left alone") << 0400 << false << 0400;
}

void TestCredentialFile::writtenForTheOwnerOnly()
{
    QFETCH(int, existingMode);
    QFETCH(bool, written);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("VC1-202612130800.xml"));
    if (existingMode >= 0) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        QVERIFY(QFile::setPermissions(path, permissionsOf(existingMode)));
    }

    // 128 bytes, the same GUID length the lab tests read back from exported files.
    const QByteArray guid = QByteArray("G").repeated(128);
    QCOMPARE(VornTool::writeCredentialFile(path, guid), written);
    QTEST(modeOf(path), "mode");
    // Gives the owner read/write again so the 0200 and 0400 rows can be opened for the content
    // check.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), written ? guid : QByteArray("old"));
    // Hidden is included so a leftover dot-named temporary file would also be counted.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporary file left
}

void TestCredentialFile::missingFolderIsAFailure()
{
    QTemporaryDir folder;
    // The parent folder does not exist; the write must fail and must not create it.
    QVERIFY(!VornTool::writeCredentialFile(folder.filePath(QStringLiteral("gone/VC1.xml")), "G"));
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("gone"))));
}

QTEST_GUILESS_MAIN(TestCredentialFile)
#include "tst_credentialfile.moc"
