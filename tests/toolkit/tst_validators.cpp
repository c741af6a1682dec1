/*
 * Data-driven QtTest cases for two input validators: an integer validator bounded by a minimum and
 * a maximum, and a pattern validator chosen by an integer kind. Each test slot has a matching
 * _data slot that builds a table of named columns and rows. QtTest runs the test slot once per
 * row, and QFETCH reads the columns by name, so the column names and types in the two slots must
 * match. intRange compares the validate result as an int. For rows it accepts, it also checks that
 * QString::toInt converts the text into the range.
 */
#include <KoraGUIToolkit/CIntValidator.h>
#include <KoraGUIToolkit/CRegExpValidator.h>

#include <QTest>

using KoraGUIToolkit::CIntValidator;
using KoraGUIToolkit::CRegExpValidator;

class TestValidators : public QObject
{
    Q_OBJECT

private slots:
    void intRange_data();
    void intRange();
    void patternByKind_data();
    void patternByKind();
};

void TestValidators::intRange_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    // The expected column is declared as int, so the QValidator states are held as plain ints for
    // the rows to stream.
    const int ok = QValidator::Acceptable, mid = QValidator::Intermediate, bad = QValidator::Invalid;
    QTest::newRow("port low") << 0 << 65535 << "0" << ok;
    QTest::newRow("port high") << 0 << 65535 << "65535" << ok;
    QTest::newRow("port over") << 0 << 65535 << "65536" << bad;
    QTest::newRow("empty") << 0 << 65535 << "" << mid;
    // A group separator and a leading plus sign are rejected outright rather than treated as
    // unfinished input.
    QTest::newRow("group separator") << 0 << 65535 << "8,000" << bad;
    QTest::newRow("plus sign") << 0 << 65535 << "+80" << bad;
    QTest::newRow("minus on positive range") << 0 << 65535 << "-1" << bad;
    QTest::newRow("space") << 0 << 65535 << "80 " << bad;
    QTest::newRow("letters") << 0 << 65535 << "8a" << bad;
    QTest::newRow("overflowing digits") << 0 << 65535 << "99999999999999999999999" << bad;
    // With a maximum of 127, "128" is Invalid rather than Intermediate, while "64" in the same
    // range is Acceptable.
    QTest::newRow("prefix 128") << 0 << 127 << "128" << bad;
    QTest::newRow("prefix 64") << 0 << 127 << "64" << ok;
    // "5" is below the minimum of 10 but stays Intermediate, because more typing can still reach
    // the range, for example "50".
    QTest::newRow("below min may grow") << 10 << 100 << "5" << mid;
    QTest::newRow("negative range") << -10 << 10 << "-10" << ok;
    // A lone minus sign is an unfinished number only when the range allows negatives.
    QTest::newRow("lone minus") << -10 << 10 << "-" << mid;
    QTest::newRow("too negative") << -10 << 10 << "-11" << bad;
    // Digits from outside ASCII are rejected even though they are digits.
    QTest::newRow("non-ascii digits") << 0 << 65535 << QString::fromUtf8("\u0668\u0660") << bad;
}

void TestValidators::intRange()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, text);
    QFETCH(int, expected);
    CIntValidator validator(min, max);
    // validate takes the cursor position by reference, so it needs an lvalue; the tests do not
    // check it afterwards.
    int pos = 0;
    QCOMPARE(int(validator.validate(text, pos)), expected);
    // An Acceptable verdict must also mean the text converts with QString::toInt and lands inside
    // min and max, so callers can convert without a second check.
    if (expected == QValidator::Acceptable) {
        bool converted = false;
        const int value = text.toInt(&converted);
        QVERIFY(converted);
        QVERIFY(value >= min && value <= max);
    }
}

void TestValidators::patternByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("acceptable");

    // Rows with kind 128 accept printable ASCII, including quotes and backslashes, and reject
    // spaces, tabs and any non-ASCII letter.
    QTest::newRow("128 password") << 128 << "Abc_123!@#" << true;
    QTest::newRow("128 every printable") << 128 << "!~{}[]<>\"'\\/`" << true;
    QTest::newRow("128 space") << 128 << "my dog" << false;
    QTest::newRow("128 tab") << 128 << "a\tb" << false;
    QTest::newRow("128 accented") << 128 << QString::fromUtf8("caf\u00e9") << false;
    QTest::newRow("128 chinese") << 128 << QString::fromUtf8("\u4e2d\u6587") << false;
    QTest::newRow("digits") << int(CRegExpValidator::Digits) << "0123" << true;
    QTest::newRow("digits with letter") << int(CRegExpValidator::Digits) << "01a" << false;
    QTest::newRow("ipv4 chars") << int(CRegExpValidator::Ipv4Chars) << "192.168.1.64" << true;
    // A kind that matches no pattern accepts any text rather than rejecting it.
    QTest::newRow("unknown kind accepts all") << 9999 << "any text here" << true;
}

void TestValidators::patternByKind()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(bool, acceptable);
    // The kind is passed as a plain int, and GetKind must return it unchanged, even the unknown
    // 9999.
    CRegExpValidator validator(kind);
    QCOMPARE(validator.GetKind(), kind);
    int pos = 0;
    QCOMPARE(validator.validate(text, pos) == QValidator::Acceptable, acceptable);
}

// The GUI-less main runs these cases without a widget application, because the validators are only
// called directly.
QTEST_GUILESS_MAIN(TestValidators)
#include "tst_validators.moc"
