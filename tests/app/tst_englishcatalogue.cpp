/*
 * Checks the English catalogue three ways: chosen source texts must translate at runtime to the
 * expected English, every message in the .ts file named by VORN_ENGLISH_TS must be finished with
 * the right number of forms and the same placeholders as its source, and a CSV whose header row is
 * built from translated column names, in English or Chinese, must read back through AddressPlan
 * into the right fields. readCatalogue turns the .ts XML into CatalogueMessage records, and
 * placeholders yields the marker sets that are compared. Each runtime check builds a
 * LanaguageManager first, because translate only finds the catalogue while such a manager exists.
 */
#include "AddressPlan.h"
#include "LanaguageManager.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

using apt::LanaguageManager;

namespace {

QString translationsDir()
{
    // The catalogues are looked up beside the test executable; the path ends in a slash.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations/");
}

// The %1..%99 and %n markers of a text.
QSet<QString> placeholders(const QString &text)
{
    // Static, so the pattern is compiled once. It matches a percent sign followed by one or two
    // digits or by n: "%1: %n device(s)" gives {"%1", "%n"}, and "%123" gives only "%12".
    static const QRegularExpression marker(QStringLiteral("%(\\d{1,2}|n)"));
    QSet<QString> found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

// One message element of a Qt Linguist .ts file, with the context that encloses it.
struct CatalogueMessage
{
    QString context;
    QString source;
    bool numerus = false;
    // True only when the translation element has no type attribute, so a translation marked
    // unfinished or carrying any other type counts as not done.
    bool finished = false;
    QStringList translations; // one, or one per numerus form
};

// Streams the file and fills the last record as its child elements arrive. If the file cannot be
// opened, the result is an empty list and error is set. If the XML is broken, the result holds the
// messages read so far and error is set. The isEmpty guards skip source and translation elements
// that come before the first message.
QList<CatalogueMessage> readCatalogue(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<CatalogueMessage> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Every name element sets the context for the messages that follow; in a .ts file it is
        // the first child of its context element.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Decides further down whether the forms come from the translation text or from its
            // numerusform children.
            const bool numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            messages.append({context, {}, numerus, false, {}});
        } else if (xml.name() == QLatin1String("source") && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !messages.isEmpty()) {
            const QStringView type = xml.attributes().value(QLatin1String("type"));
            // For a numerus message the translation's text is not read here, so the reader
            // descends into its numerusform children, which the next loop passes append. A plain
            // message's text is read whole by readElementText.
            messages.last().finished = type.isEmpty();
            if (!messages.last().numerus)
                messages.last().translations.append(xml.readElementText());
        } else if (xml.name() == QLatin1String("numerusform") && !messages.isEmpty()) {
            messages.last().translations.append(xml.readElementText());
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

} // namespace

class TestEnglishCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void englishReadsRight_data();
    void englishReadsRight();
    void everyMessageIsFinished();
    void exportedHeadersReadBackAsPlan_data();
    void exportedHeadersReadBackAsPlan();
};

void TestEnglishCatalogue::englishReadsRight_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    // Passing -1 as the count to translate means no number is applied, which is also its default.
    QTest::addColumn<int>("count"); // -1: not a numerus text
    QTest::addColumn<QString>("english");

    auto row = [](const char *name, const char *context, const char *source, int count, const char *english) {
        QTest::newRow(name) << QString::fromLatin1(context) << QString::fromLatin1(source) << count
                            << QString::fromLatin1(english);
    };
    // Each source must match the catalogue key character for character, spelling included, or
    // translate returns it unchanged.
    row("activation button", "VornTool::DeviceModifyPage", "Active", -1, "Activate");
    row("activation panel title", "VornTool::DeviceModifyPage", "Device active", -1, "Activate Device");
    row("activation notice button", "VornTool::DeviceActivePage", "Active now", -1, "Activate Now");
    row("Wi-Fi network button", "VornTool::DeviceModifyPage", "set wifi sid", -1, "Set Wi-Fi");
    row("Wi-Fi configure button", "VornTool::DeviceModifyPage", "cofigure", -1, "Configure");
    row("Wi-Fi option", "VornTool::DeviceModifyPage", "Wifi", -1, "Wi-Fi");
    row("unbind button", "VornTool::DeviceDisplayPage", "Unbund", -1, "Unbind");
    row("firmware column", "VornTool::DeviceInfoModel", "DSP Vision", -1, "DSP Version");
    row("gateway column", "VornTool::DeviceInfoModel", "IPv4 GateWay", -1, "IPv4 Gateway");
    row("security question", "VornTool::SecurityQuestions", "You father's name.", -1, "Your father's name.");
    row("password mismatch", "VornTool::ResetPasswordDialog", "The password you typed do not match.", -1,
        "The passwords do not match.");
    row("export done", "VornTool::DevicesInfoSavePage", "Saving succeed.", -1, "Saved.");
    row("start address hint", "VornTool::DeviceNetParaPage", "Please set the start Ip address,then add one", -1,
        "Enter the first IP address; each further device gets the next one.");
    row("result window title", "VornTool::DeviceModifyResultPage", "Confirmation List", -1, "Results");
    row("key typed in", "VornTool::ResetPasswordDialog", "ManualInput", -1, "Type In");
    row("key from a file", "VornTool::ResetPasswordDialog", "AutoInput", -1, "From File");
    // The same numerus source is checked with counts 1 and 3 to reach both English forms.
    // translate replaces %n with the count and leaves %1 for the caller.
    row("one device planned", "VornTool::AddressPlanDialog",
        "%1: %n device(s) planned. Nothing is sent until you apply the plan.", 1,
        "%1: 1 device planned. Nothing is sent until you apply the plan.");
    row("devices planned", "VornTool::AddressPlanDialog",
        "%1: %n device(s) planned. Nothing is sent until you apply the plan.", 3,
        "%1: 3 devices planned. Nothing is sent until you apply the plan.");
}

void TestEnglishCatalogue::englishReadsRight()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(int, count);

    // The translators stay installed only while languages exists, so it must outlive the translate
    // call. If the first slot were empty, every row would compare against the untranslated source.
    const LanaguageManager languages(LanaguageManager::English, translationsDir());
    QVERIFY(!languages.translators().constFirst()->isEmpty());
    // Kept in named arrays so the pointers passed to translate point at live UTF-8 data.
    const QByteArray contextUtf8 = context.toUtf8();
    const QByteArray sourceUtf8 = source.toUtf8();
    QTEST(QCoreApplication::translate(contextUtf8.constData(), sourceUtf8.constData(), nullptr, count), "english");
}

// A text added to the code without English, or English that lost a placeholder, fails here.
void TestEnglishCatalogue::everyMessageIsFinished()
{
    QString error;
    // The catalogue path comes from the VORN_ENGLISH_TS macro.
    const QList<CatalogueMessage> messages = readCatalogue(QStringLiteral(VORN_ENGLISH_TS), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // An empty list would let the loop below pass without checking anything.
    QVERIFY(!messages.isEmpty());
    for (const CatalogueMessage &message : messages) {
        const QString where = message.context + QStringLiteral(": ") + message.source;
        QVERIFY2(message.finished, qPrintable(QStringLiteral("unfinished: ") + where));
        // English has a singular and a plural form.
        QVERIFY2(message.translations.size() == (message.numerus ? 2 : 1),
                 qPrintable(QStringLiteral("wrong number of forms: ") + where));
        for (const QString &english : message.translations) {
            QVERIFY2(!english.isEmpty(), qPrintable(QStringLiteral("no English: ") + where));
            // For example, an English "%1: devices planned" fails against the source "%1: %n
            // device(s) planned", because %n is missing from it.
            QVERIFY2(placeholders(english) == placeholders(message.source),
                     qPrintable(QStringLiteral("placeholders differ: ") + where + QStringLiteral(" -> ") + english));
        }
    }
}

// The list exports its translated column headers: a whole export, every column in the language of
// either catalogue, reads back as an address plan, the columns the plan does not use skipped.
void TestEnglishCatalogue::exportedHeadersReadBackAsPlan_data()
{
    QTest::addColumn<unsigned>("language");
    QTest::newRow("English") << unsigned(LanaguageManager::English);
    QTest::newRow("Chinese") << unsigned(LanaguageManager::Chinese);
}

void TestEnglishCatalogue::exportedHeadersReadBackAsPlan()
{
    QFETCH(unsigned, language);
    // Installs the row's catalogue, so translated() returns headers in that language.
    const LanaguageManager languages(language, translationsDir());
    const char *const model = "VornTool::DeviceInfoModel";
    auto translated = [model](const char *source) { return QCoreApplication::translate(model, source); };
    // Confirms the English translator is active. The Chinese row asserts no header text of its
    // own.
    if (language == LanaguageManager::English)
        QCOMPARE(translated("IPv4 GateWay"), QStringLiteral("IPv4 Gateway"));
    // Every column the export writes, in its order, under each cloud service's name; the used ones
    // come with their value, the others with a filler.
    QStringList header = {QCoreApplication::translate("VornTool::DevicesInfoSavePage", "Index")};
    for (const char *source : {"Device Type", "Activate"})
        header << translated(source);
    header << translated("IPv4 Address") << translated("Port");
    for (const char *source : {"Enhanced SDK Service Port", "Soft Vision"})
        header << translated(source);
    header << translated("IPv4 GateWay") << translated("HttpPort")
           << QCoreApplication::translate("VornTool::DevicesInfoSavePage", "Device Serial Number")
           << translated("IPv4 Mask");
    for (const char *source : {"MAC", "Channel NO", "DSP Vision", "Start Time", "IPv6 Address", "IPv6 GateWay",
                               "IPv6 Prefix Length", "Is Support IPv6", "Is Support Mod IPv6", "Is Support DHCP"})
        header << translated(source);
    header << translated("IPv4 DHCP");
    for (const char *source : {"Support Orvane", "Orvane Status", "Support Quellnet", "Quellnet Status",
                               "Support Tuv-Connect", "Tuv-Connect Status"})
        header << translated(source);

    // The columns run 0 Index, 3 IPv4 Address, 4 Port, 7 Gateway, 8 HttpPort, 9 Serial Number, 10
    // Mask and 21 IPv4 DHCP, with 28 in all. Every other cell keeps the filler x.
    QStringList row(header.size(), QStringLiteral("x"));
    row[3] = QStringLiteral("192.168.1.10");
    row[4] = QStringLiteral("8000");
    row[7] = QStringLiteral("192.168.1.1");
    row[8] = QStringLiteral("80");
    row[9] = QStringLiteral("CAM-A");
    row[10] = QStringLiteral("255.255.255.0");
    // The DHCP cell uses the translated word, so the plan must understand OFF in the headers'
    // language.
    row[21] = translated("OFF");
    QBuffer file;
    // One header line and one data line, comma-separated and newline-terminated. They are encoded
    // as UTF-8 so the Chinese headers survive.
    file.setData((header.join(QLatin1Char(',')) + QLatin1Char('\n') + row.join(QLatin1Char(',')) + QLatin1Char('\n'))
                     .toUtf8());
    QVERIFY(file.open(QIODevice::ReadOnly));
    VornTool::AddressPlan plan;
    // read must match each translated header to a plan field and skip the columns it does not use.
    // errorText explains any failure.
    QVERIFY2(plan.read(file), qPrintable(plan.errorText()));
    const VornTool::AddressPlanEntry &entry = plan.entries().constFirst();
    QCOMPARE(entry.device, QStringLiteral("CAM-A"));
    QCOMPARE(entry.address, QStringLiteral("192.168.1.10"));
    QCOMPARE(entry.mask, QStringLiteral("255.255.255.0"));
    QCOMPARE(entry.gateway, QStringLiteral("192.168.1.1"));
    QCOMPARE(entry.port, QStringLiteral("8000"));
    QCOMPARE(entry.httpPort, QStringLiteral("80"));
    bool ok = false;
    // ok must also be true, so the false result means the value was read as off and not that
    // parsing failed.
    QVERIFY(!VornTool::AddressPlan::dhcpValue(entry.dhcp, &ok));
    QVERIFY(ok);
}

QTEST_GUILESS_MAIN(TestEnglishCatalogue)
#include "tst_englishcatalogue.moc"
