/*
 * Checks two password rules. passwordStrength scores a password from 0 to 4 by the kinds of bytes
 * in its 8-bit form: lowercase, uppercase, digit and everything else. It gives 0 below eight
 * bytes, to a single kind, and to a password equal to the user name or its reverse.
 * ActivationCheck::run takes the activation form's input and reports one failure, the field to
 * mark, the message and whether the message needs a tall box. The data rows pin which check wins
 * when several apply.
 */
#include "ActivationCheck.h"
#include "PasswordPolicy.h"

#include <QTest>

using VornTool::ActivationCheck;

// The strength rule and the checks made before an activation is sent.
class TestPasswordPolicy : public QObject
{
    Q_OBJECT

private slots:
    void strength_data();
    void strength();
    void strengthOfBytes_data();
    void strengthOfBytes();
    void activationChecks_data();
    void activationChecks();
};

void TestPasswordPolicy::strength_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("level");

    // Empty and seven-byte passwords score 0 whatever their kinds, and eight bytes of a single
    // kind also score 0.
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("seven characters of four kinds") << QStringLiteral("Ab1!xyz") << 0;
    QTest::newRow("eight lowercase") << QStringLiteral("abcdefgh") << 0;
    QTest::newRow("eight digits") << QStringLiteral("12345678") << 0;
    QTest::newRow("eight specials") << QStringLiteral("!@#$%^&*") << 0;
    // Pairs of kinds do not score alike. A letter case with digits scores 1, while lower with
    // upper, or a special with any other kind, scores 2.
    QTest::newRow("lowercase and a digit") << QStringLiteral("abcdefg1") << 1;
    QTest::newRow("uppercase and a digit") << QStringLiteral("ABCDEFG1") << 1;
    // Containing the user name does not lower the score here; that is left to the activation
    // check.
    QTest::newRow("user name and digits") << QStringLiteral("admin123") << 1;
    QTest::newRow("lower and upper") << QStringLiteral("abcdEFGH") << 2;
    QTest::newRow("lower and special") << QStringLiteral("abcdefg!") << 2;
    QTest::newRow("digits and special") << QStringLiteral("1234567!") << 2;
    // A space counts as a special character.
    QTest::newRow("upper and special") << QStringLiteral("ABCDEFG ") << 2;
    QTest::newRow("three kinds") << QStringLiteral("abcDEF12") << 3;
    QTest::newRow("three kinds with special") << QStringLiteral("abc!!!12") << 3;
    QTest::newRow("four kinds") << QStringLiteral("abcDE12!") << 4;
    // Twenty-seven characters still score by kinds only, so lowercase and a digit give 1.
    QTest::newRow("no upper length limit") << QStringLiteral("abcdefghijklmnopqrstuvwxyz1") << 1;
    // Counted in the 8-bit (UTF-8 here) form: "ä" is two special bytes.
    QTest::newRow("seven characters, eight bytes") << QStringLiteral(u"abcdefä") << 2;
    // Four two-byte letters make eight high bytes, all special. The length is met, but one kind
    // scores 0.
    QTest::newRow("four characters, eight bytes, one kind") << QStringLiteral(u"ääää") << 0;
    // Lowercase, digits and the two bytes of the last letter make three kinds, so the score is 3.
    QTest::newRow("non-ASCII makes a third kind") << QStringLiteral(u"abcd1234é") << 3;
}

void TestPasswordPolicy::strength()
{
    QFETCH(QString, password);
    QFETCH(int, level);
    // Uses the QString overload with adminUserName(), so the text is scored after conversion to
    // 8-bit, which is UTF-8 in these rows.
    QCOMPARE(VornTool::passwordStrength(VornTool::adminUserName(), password), level);
}

void TestPasswordPolicy::strengthOfBytes_data()
{
    QTest::addColumn<QByteArray>("userName");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<int>("level");

    // Equality and reversal are compared byte for byte. With a capital O the password is no longer
    // equal, and "Operator1" scores 3 for upper, lower and digit.
    QTest::newRow("equal to the user name") << QByteArray("operator1") << QByteArray("operator1") << 0;
    QTest::newRow("user name reversed") << QByteArray("operator1") << QByteArray("1rotarepo") << 0;
    QTest::newRow("user name differs in case") << QByteArray("operator1") << QByteArray("Operator1") << 3;
    // One high byte is one byte here, so seven letters plus it reach eight bytes and score 2 for
    // lower and special. Eight such bytes are a single kind and score 0.
    QTest::newRow("Latin-1 byte is special") << QByteArray("admin") << QByteArray("abcdefg\xe4") << 2;
    QTest::newRow("eight high bytes are one kind") << QByteArray("admin") << QByteArray("\xe4\xe4\xe4\xe4\xe4\xe4\xe4\xe4")
                                              << 0;
}

void TestPasswordPolicy::strengthOfBytes()
{
    QFETCH(QByteArray, userName);
    QFETCH(QByteArray, password);
    QFETCH(int, level);
    // The byte overload takes the user name from the row instead of adminUserName().
    QCOMPARE(VornTool::passwordStrength(userName, password), level);
}

void TestPasswordPolicy::activationChecks_data()
{
    QTest::addColumn<int>("devices");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<bool>("channelShown");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<int>("failure");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("tall");

    // Messages are compared exactly, so a wording change in ActivationCheck must be made here too.
    const QString empty = QStringLiteral("The password can not be empty.");
    const QString differ = QStringLiteral("The password you typed do not match.");
    const QString range = QStringLiteral(
        "Valid password range [8-16]. You can use a combination of numbers,lowercase, uppercase and special "
        "character for your password with at least two kinds of them contained.");
    const QString userName = QStringLiteral("The password can not contain userName.");
    const QString good = QStringLiteral("Good2024pass");
    const QString tooLong = QStringLiteral("The password is too long: a device takes at most 16 characters, and a "
                                           "character that is not an English letter, digit or symbol counts as two "
                                           "or more.");

    // With no device selected, NoDevice wins even though every password is empty.
    QTest::newRow("no device before anything else")
        << 0 << QString() << QString() << true << QString() << int(ActivationCheck::NoDevice)
        << int(ActivationCheck::NoField) << QStringLiteral("Please select a device.") << false;
    // Empty fields are reported in form order: new password, then confirmation, then the shown
    // channel field.
    QTest::newRow("new password empty") << 1 << QString() << QString() << true << QString()
                                        << int(ActivationCheck::NewPasswordEmpty) << int(ActivationCheck::NewPassword)
                                        << empty << false;
    QTest::newRow("confirmation empty") << 1 << good << QString() << true << QString()
                                        << int(ActivationCheck::ConfirmPasswordEmpty)
                                        << int(ActivationCheck::ConfirmPassword) << empty << false;
    // An empty, shown channel field is reported before the mismatch between "Good2024pass" and
    // "other".
    QTest::newRow("channel empty before a mismatch")
        << 1 << good << QStringLiteral("other") << true << QString() << int(ActivationCheck::ChannelPasswordEmpty)
        << int(ActivationCheck::ChannelPassword) << empty << false;
    // When the channel field is hidden, its empty value is not checked.
    QTest::newRow("hidden channel field may be empty")
        << 1 << good << good << false << QString() << int(ActivationCheck::Passed) << int(ActivationCheck::NoField)
        << QString() << false;
    // The mismatch is reported although both passwords are eight lowercase letters, which would
    // fail the strength check.
    QTest::newRow("mismatch before strength")
        << 2 << QStringLiteral("abcdefgh") << QStringLiteral("abcdefgi") << false << QString()
        << int(ActivationCheck::PasswordsDiffer) << int(ActivationCheck::NoField) << differ << false;
    QTest::newRow("comparison is case-sensitive")
        << 1 << good << QStringLiteral("good2024pass") << false << QString() << int(ActivationCheck::PasswordsDiffer)
        << int(ActivationCheck::NoField) << differ << false;
    // Sixteen characters is the most accepted. At seventeen the check fails with the long message,
    // which needs the tall box.
    QTest::newRow("sixteen characters") << 1 << QStringLiteral("Good2024passWord") << QStringLiteral("Good2024passWord")
                                        << false << QString() << int(ActivationCheck::Passed)
                                        << int(ActivationCheck::NoField) << QString() << false;
    QTest::newRow("seventeen characters") << 1 << QStringLiteral("Good2024passWords") << QStringLiteral("Good2024passWords")
                                          << false << QString() << int(ActivationCheck::PasswordTooLong)
                                          << int(ActivationCheck::NewPassword) << tooLong << true;
    // The tests run in a UTF-8 locale: each of these letters is two bytes.
    QTest::newRow("sixteen characters, seventeen bytes")
        << 1 << QString::fromUtf8("Gütegrad2024abcd") << QString::fromUtf8("Gütegrad2024abcd") << false << QString()
        << int(ActivationCheck::PasswordTooLong) << int(ActivationCheck::NewPassword) << tooLong << true;
    // Twenty lowercase letters are both too long and weak; the length check wins.
    QTest::newRow("too long before weak") << 1 << QString(20, QLatin1Char('a')) << QString(20, QLatin1Char('a'))
                                          << false << QString() << int(ActivationCheck::PasswordTooLong)
                                          << int(ActivationCheck::NewPassword) << tooLong << true;
    // The channel password has its own length failure and field, with the same message.
    QTest::newRow("channel seventeen bytes")
        << 1 << good << good << true << QString::fromUtf8("Gütegrad2024abcd") << int(ActivationCheck::ChannelPasswordTooLong)
        << int(ActivationCheck::ChannelPassword) << tooLong << true;
    // "admin" is both weak and the user name; weakness wins and shows the tall range message.
    QTest::newRow("weak before user name") << 1 << QStringLiteral("admin") << QStringLiteral("admin") << false
                                           << QString() << int(ActivationCheck::PasswordTooWeak)
                                           << int(ActivationCheck::NewPassword) << range << true;
    QTest::newRow("eight lowercase letters") << 1 << QStringLiteral("abcdefgh") << QStringLiteral("abcdefgh") << false
                                             << QString() << int(ActivationCheck::PasswordTooWeak)
                                             << int(ActivationCheck::NewPassword) << range << true;
    // "admin123" scores 1, so it passes the strength step and then fails for containing the user
    // name, with a short message.
    QTest::newRow("contains the user name") << 1 << QStringLiteral("admin123") << QStringLiteral("admin123") << false
                                            << QString() << int(ActivationCheck::PasswordContainsUserName)
                                            << int(ActivationCheck::NewPassword) << userName << false;
    // The user-name check is case-sensitive, so a capital A passes.
    QTest::newRow("capital A is not the user name")
        << 1 << QStringLiteral("Admin123") << QStringLiteral("Admin123") << false << QString()
        << int(ActivationCheck::Passed) << int(ActivationCheck::NoField) << QString() << false;
    QTest::newRow("channel contains the user name")
        << 1 << good << good << true << QStringLiteral("xadmin12") << int(ActivationCheck::ChannelPasswordContainsUserName)
        << int(ActivationCheck::ChannelPassword) << userName << false;
    // The channel password is judged by length and number of kinds rather than by strength level.
    // Three characters fail as too short, and eight digits fail as a single kind.
    QTest::newRow("channel too short") << 1 << good << good << true << QStringLiteral("Ab1")
                                       << int(ActivationCheck::ChannelPasswordTooShort)
                                       << int(ActivationCheck::ChannelPassword) << range << true;
    QTest::newRow("channel of eight digits") << 1 << good << good << true << QStringLiteral("12345678")
                                             << int(ActivationCheck::ChannelPasswordOneKind)
                                             << int(ActivationCheck::ChannelPassword) << range << true;
    // Adding one letter to the eight digits gives two kinds and passes.
    QTest::newRow("channel of eight digits and a letter")
        << 1 << good << good << true << QStringLiteral("12345678a") << int(ActivationCheck::Passed)
        << int(ActivationCheck::NoField) << QString() << false;
    // A channel password equal to the new password passes, here with three devices selected.
    QTest::newRow("channel equal to the new password is allowed")
        << 3 << good << good << true << good << int(ActivationCheck::Passed) << int(ActivationCheck::NoField)
        << QString() << false;
}

void TestPasswordPolicy::activationChecks()
{
    QFETCH(int, devices);
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(bool, channelShown);
    QFETCH(QString, channel);
    QFETCH(int, failure);
    QFETCH(int, field);
    QFETCH(QString, message);
    QFETCH(bool, tall);

    ActivationCheck::Input input;
    input.deviceCount = devices;
    input.newPassword = password;
    input.confirmPassword = confirmation;
    input.channelPasswordShown = channelShown;
    input.channelPassword = channel;
    // run is static and builds the whole result from the filled Input.
    const ActivationCheck check = ActivationCheck::run(input);
    QCOMPARE(int(check.failure()), failure);
    // passed() must agree with a failure of Passed in every row.
    QCOMPARE(check.passed(), failure == ActivationCheck::Passed);
    QCOMPARE(int(check.field()), field);
    QCOMPARE(check.message(), message);
    // Only the long messages, for length and range, ask for the tall box.
    QCOMPARE(check.needsTallBox(), tall);
}

QTEST_GUILESS_MAIN(TestPasswordPolicy)
#include "tst_passwordpolicy.moc"
