/*
 * Checks the user-facing error texts of ErrorMessages against the library headers and against each
 * other. The data function reads the error codes straight from the discovery and device SDK
 * headers with a regular expression and compares them with the code lists ErrorMessages publishes.
 * It pairs each code's message with the fallback text an unknown code would get, made by putting
 * the code's number into the text for 99999. Further tests feed attempt and lock counters into the
 * discovery texts, keep the security-code wording free of "password", require unknown codes to be
 * quoted back, and route every text through an installed translator.
 */
#include "ErrorMessages.h"

#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

using VORN::ErrorMessages;

namespace {

// The codes a library header defines, read from the header itself, so a code added there without a
// message of its own is caught here.
QList<int> codesIn(const QString &header, const QString &pattern)
{
    // A header that cannot be opened yields an empty list, and the size checks in the data
    // function then fail instead of passing with no rows.
    QFile file(header);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<int> codes;
    const QRegularExpression definition(pattern);
    // Each match of the pattern carries the numeric code in capture group 1.
    for (auto match = definition.globalMatch(QString::fromLatin1(file.readAll())); match.hasNext();) {
        const int code = match.next().captured(1).toInt();
        // A code of 0 is dropped, so a define with that value never becomes a row; toInt also
        // gives 0 for a capture it cannot parse.
        if (code != 0)
            codes.append(code);
    }
    return codes;
}

// Says what happened, then what to do: at least two sentences.
bool saysWhatToDo(const QString &text)
{
    // The pattern counts sentence breaks: a full stop or colon, one space, then a capital or an
    // opening bracket. One break plus a final full stop means at least two sentences, so "Device
    // not found. Check the cable." passes and "Device not found." fails.
    return text.count(QRegularExpression(QStringLiteral("[.:] [A-Z(]"))) >= 1 && text.endsWith(QLatin1Char('.'));
}

// Translator that answers only for the ErrorMessages context and wraps the source text in angle
// brackets, so a test can see which strings were looked up there.
class ContextTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // For any other context it returns a null string, and Qt then uses the untranslated text.
        return QByteArray(context) == "VORN::ErrorMessages" ? QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText))
                                                            : QString();
    }
    // A QTranslator with no file loaded reports itself empty; this one always claims to have
    // translations.
    bool isEmpty() const override { return false; }
};

} // namespace

class TestErrorMessages : public QObject
{
    Q_OBJECT

private slots:
    void everyCodeHasItsOwnMessage_data();
    void everyCodeHasItsOwnMessage();
    void devicesCountersAreTold_data();
    void devicesCountersAreTold();
    void securityCodeIsNotCalledPassword();
    void unknownCodesAreNamed();
    void textsAreTranslated();
};

void TestErrorMessages::everyCodeHasItsOwnMessage_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("fallback"); // what a code without a text of its own would show

    // The discovery codes come from #define lines of the header named by VORN_SDK_HEADER.
    const QList<int> discovery = codesIn(QStringLiteral(VORN_SDK_HEADER),
                                         QStringLiteral(R"(#define\s+VORN_ERR_\w+\s+(\d+))"));
    // The lower bound catches a pattern that matches nothing or too little; the list must also
    // equal discoveryCodes() in both order and content.
    QVERIFY(discovery.size() >= 20);
    QCOMPARE(discovery, ErrorMessages::discoveryCodes());
    // The fallback is the text for 99999, which has no message, with that number replaced by the
    // row's code, so a code that fell through to the default text would equal it exactly.
    for (int code : discovery)
        QTest::addRow("library %d", code) << ErrorMessages::discovery(code)
                                          << ErrorMessages::discovery(99999).replace(QStringLiteral("99999"),
                                                                                     QString::number(code));

    const QList<int> sdk = codesIn(QStringLiteral(DEVNET_SDK_HEADER), QStringLiteral(R"(DEVNET_\w+\s*=\s*(\d+))"));
    QVERIFY(sdk.size() >= 10);
    const QList<int> withTexts = ErrorMessages::deviceSdkCodes();
    // The SDK codes are compared as sets, so their order in the header does not matter here,
    // unlike the discovery codes.
    QCOMPARE(QSet<int>(sdk.cbegin(), sdk.cend()), QSet<int>(withTexts.cbegin(), withTexts.cend()));
    for (int code : sdk)
        QTest::addRow("device SDK %d", code) << ErrorMessages::deviceSdk(code)
                                             << ErrorMessages::deviceSdk(99999).replace(QStringLiteral("99999"),
                                                                                        QString::number(code));

    // Cloud codes are strings taken only from ErrorMessages itself; there is no header to
    // cross-check them against.
    for (const QString &code : ErrorMessages::cloudServiceCodes())
        QTest::addRow("cloud %s", qPrintable(code))
            << ErrorMessages::cloudService(code)
            << ErrorMessages::cloudService(QStringLiteral("99999")).replace(QStringLiteral("99999"), code);
}

void TestErrorMessages::everyCodeHasItsOwnMessage()
{
    QFETCH(QString, message);
    QFETCH(QString, fallback);
    // A message equal to its fallback means the code has no text of its own.
    QVERIFY2(message != fallback, qPrintable(message));
    QVERIFY2(!message.contains(QStringLiteral("others"), Qt::CaseInsensitive), qPrintable(message));
    QVERIFY2(saysWhatToDo(message), qPrintable(message));
}

void TestErrorMessages::devicesCountersAreTold_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("told");

    // Each row gives a code, the attempts byte, the minutes byte and a phrase the message must
    // contain; for the lock code, 25 minutes must be named, and 0 minutes gives the wording for an
    // unknown time.
    QTest::newRow("wrong password") << 2024 << 3 << 0 << "Attempts left before the device locks: 3.";
    QTest::newRow("expired key") << 2023 << 4 << 0 << "Attempts left: 4.";
    QTest::newRow("wrong GUID") << 2026 << 2 << 0 << "Attempts left: 2.";
    QTest::newRow("wrong answer") << 2027 << 5 << 0 << "Attempts left: 5.";
    QTest::newRow("wrong e-mail code") << 2033 << 1 << 0 << "Attempts left: 1.";
    QTest::newRow("locked for minutes") << 2018 << 0 << 25 << "Wait 25 minutes";
    QTest::newRow("locked, time unknown") << 2018 << 0 << 0 << "Wait until it unlocks";
}

void TestErrorMessages::devicesCountersAreTold()
{
    QFETCH(int, code);
    QFETCH(int, attempts);
    QFETCH(int, minutes);
    QFETCH(QString, told);
    // fromBytes takes the attempts byte first, then the minutes byte.
    const QString message = ErrorMessages::discovery(code, ErrorMessages::Counters::fromBytes(quint8(attempts),
                                                                                              quint8(minutes)));
    // For codes other than the lock one, the same message built without counters must not mention
    // attempts, so a count appears only when one was given.
    QVERIFY2(message.contains(told), qPrintable(message));
    // Without the device's answer nothing is made up.
    if (code != 2018)
        QVERIFY(!ErrorMessages::discovery(code).contains(QStringLiteral("Attempts left")));
}

void TestErrorMessages::securityCodeIsNotCalledPassword()
{
    // Six attempts and no minutes, shared by the wrong-password and locked codes.
    const auto counters = ErrorMessages::Counters::fromBytes(6, 0);
    for (int code : {2024, 2018}) {
        const QString text = ErrorMessages::discovery(code, counters, ErrorMessages::Secret::SecurityCode);
        QVERIFY2(text.contains(QStringLiteral("security code")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("password")), qPrintable(text));
    }
    // Without the Secret argument the same code speaks of the administrator password, so only that
    // argument switches the wording.
    QVERIFY(ErrorMessages::discovery(2024, counters).contains(QStringLiteral("Wrong administrator password")));
}

void TestErrorMessages::unknownCodesAreNamed()
{
    // Codes with no message, including 0 and a negative one, must quote their number back.
    for (int code : {1006, 2019, 0, -7})
        QVERIFY(ErrorMessages::discovery(code).contains(QString::number(code)));
    QVERIFY(ErrorMessages::deviceSdk(12345).contains(QStringLiteral("12345")));
    QVERIFY(ErrorMessages::cloudService(QStringLiteral("4711")).contains(QStringLiteral("4711")));
    // Even an empty cloud code must get a full two-sentence text.
    QVERIFY(saysWhatToDo(ErrorMessages::cloudService(QString())));
}

void TestErrorMessages::textsAreTranslated()
{
    // The translator lives on the stack, so it is removed before the function returns; the texts
    // are built while it is installed and checked afterwards.
    ContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QStringList texts;
    for (int code : ErrorMessages::discoveryCodes())
        texts << ErrorMessages::discovery(code) << ErrorMessages::discovery(code, ErrorMessages::Counters::fromBytes(2, 9));
    // Extra calls cover the security-code wording with default counters, single codes outside the
    // published lists, and withReason.
    texts << ErrorMessages::discovery(2024, {}, ErrorMessages::Secret::SecurityCode) << ErrorMessages::discovery(1);
    for (int code : ErrorMessages::deviceSdkCodes())
        texts << ErrorMessages::deviceSdk(code);
    texts << ErrorMessages::deviceSdk(1000);
    for (const QString &code : ErrorMessages::cloudServiceCodes())
        texts << ErrorMessages::cloudService(code);
    texts << ErrorMessages::cloudService(QString()) << ErrorMessages::cloudService(QStringLiteral("7"))
          << ErrorMessages::withReason(QStringLiteral("Failed."), QStringLiteral("Why."));
    QCoreApplication::removeTranslator(&translator);
    // Each text must start with '<' and end with '>', which holds only when its outermost string
    // was looked up in the ErrorMessages context.
    for (const QString &text : std::as_const(texts))
        QVERIFY2(text.startsWith(QLatin1Char('<')) && text.endsWith(QLatin1Char('>')), qPrintable(text));
}

QTEST_GUILESS_MAIN(TestErrorMessages)
#include "tst_ErrorMessages.moc"
