/*
 * Checks that the tool names a single cloud brand, chosen by Setup.xml. Each row writes a
 * Setup.xml holding only a version type and a type and loads it. The test then builds the
 * configuration page, the result window, the code dialog, the unbinding dialog, the device list
 * model and the e-mail tip one at a time, and collects what each one shows along with both
 * activation messages. Every brand-like name in those texts must equal the row's brand, and every
 * surface except the e-mail tip must name it at least once. The English catalogue is installed
 * once, so the texts are compared in their translated wording.
 */
#include "ActivationResults.h"
#include "ConfiguredCloudBrand.h"
#include "ConfigureManager.h"
#include "DeviceInfoModel.h"
#include "DeviceModifyPage.h"
#include "DeviceModifyResultPage.h"
#include "EmailSecurityTipDialog.h"
#include "TuvConnectWidget.h"
#include "UnbundPollexDialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>

#include <memory>

namespace {

// The names of cloud services and of companies a text could carry.
const QRegularExpression &brandNames()
{
    // Variants written with a space, a hyphen or neither also match. Because the check below
    // compares the whole match with the brand exactly, such a variant fails the test.
    static const QRegularExpression names(QStringLiteral("\\b(Orvane|Quellnet|Tuv[- ]?[Cc]onnect|Tuv ?corp)\\b"));
    return names;
}

QString plain(const QString &text)
{
    // For text that Qt's heuristic does not take as rich, the text is returned unchanged.
    // Otherwise it is rendered so that tags and entities do not split or hide a name.
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// Every text a widget and its children show: labels, buttons, titles and item headers.
QStringList shownTexts(const QWidget *root)
{
    // The window title comes first, the root itself is checked along with its children, and
    // findChildren searches recursively, so nested widgets count too.
    QStringList texts{root->windowTitle()};
    QList<const QObject *> objects{root};
    for (QObject *child : root->findChildren<QObject *>())
        objects.append(child);
    for (const QObject *object : objects) {
        if (const auto *label = qobject_cast<const QLabel *>(object))
            texts << plain(label->text());
        else if (const auto *button = qobject_cast<const QAbstractButton *>(object))
            texts << button->text();
        else if (const auto *view = qobject_cast<const QAbstractItemView *>(object); view && view->model())
            for (int column = 0; column < view->model()->columnCount(); ++column)
                texts << view->model()->headerData(column, Qt::Horizontal).toString();
    }
    return texts;
}

} // namespace

// Whatever Setup.xml says, every text of the tool that names a cloud service names the same one,
// and no text names a company.
class TestCloudBrandTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void oneBrandEverywhere_data();
    void oneBrandEverywhere();

private:
    void configure(const QString &versionType, const QString &type);

    QTemporaryDir m_dir;
    QTranslator m_english;
};

void TestCloudBrandTexts::initTestCase()
{
    // The English catalogue gives the texts their final wording, as the tool shows them.
    QVERIFY(m_english.load(QCoreApplication::applicationDirPath() + QStringLiteral("/translations/vorntool_en.qm")));
    QCoreApplication::installTranslator(&m_english);
}

void TestCloudBrandTexts::cleanup()
{
    apt::ConfigureManager::Instance()->load(QString());
}

void TestCloudBrandTexts::configure(const QString &versionType, const QString &type)
{
    auto entry = [](const char *key, const QString &value) {
        // A null value leaves the element out, so the rows with no type or no version test a
        // Setup.xml that lacks them.
        return value.isNull() ? QString() : QStringLiteral("<%1><Value>%2</Value></%1>").arg(QLatin1String(key), value);
    };
    const QString path = m_dir.filePath(QStringLiteral("Setup.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QStringLiteral("<Setup>%1%2</Setup>").arg(entry("VersionType", versionType), entry("Type", type)).toUtf8());
    file.close();
    QVERIFY(apt::ConfigureManager::Instance()->load(path));
}

void TestCloudBrandTexts::oneBrandEverywhere_data()
{
    QTest::addColumn<QString>("versionType");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("brand");

    // A version type that is missing, non-numeric or zero lets the type decide. The rows show that
    // "abc" behaves like "0", and that a missing type with version 0 gives the same brand as type
    // 1.
    QTest::newRow("nothing set") << QString() << QString() << "Orvane";
    QTest::newRow("version 1") << "1" << "-1" << "Orvane";
    QTest::newRow("version 2, type 0") << "2" << "0" << "Orvane";
    QTest::newRow("version -1, type 0") << "-1" << "0" << "Orvane";
    QTest::newRow("version 0, type 0") << "0" << "0" << "Tuv-Connect";
    QTest::newRow("version 0, type 1") << "0" << "1" << "Quellnet";
    QTest::newRow("version 0, no type") << "0" << QString() << "Quellnet";
    QTest::newRow("version not a number, type 0") << "abc" << "0" << "Tuv-Connect";
}

void TestCloudBrandTexts::oneBrandEverywhere()
{
    QFETCH(QString, versionType);
    QFETCH(QString, type);
    QFETCH(QString, brand);
    configure(versionType, type);

    // Keys name each surface in failure messages, and QMap visits the surfaces in key order.
    QMap<QString, QStringList> surfaces;
    {
        // Each window lives in its own scope and is destroyed before the next one is built.
        VornTool::DeviceModifyPage page;
        surfaces.insert(QStringLiteral("configuration page"), shownTexts(&page));
    }
    {
        VornTool::DeviceModifyResultPage results;
        surfaces.insert(QStringLiteral("result window"), shownTexts(&results));
    }
    {
        VornTool::TuvConnectWidget codeDialog;
        surfaces.insert(QStringLiteral("verification code dialog"), shownTexts(&codeDialog));
    }
    {
        VornTool::UnbundPollexDialog unbind;
        surfaces.insert(QStringLiteral("unbinding dialog"), shownTexts(&unbind));
    }
    {
        VornTool::DeviceInfoModel model;
        QStringList headers;
        for (int column = 0; column < model.columnCount(); ++column)
            headers << model.headerData(column, Qt::Horizontal).toString();
        surfaces.insert(QStringLiteral("device list"), headers);
    }
    // Both activation outcomes, success and failure, are checked for the configured brand.
    const VornTool::CloudBrand current = VornTool::currentCloudBrand();
    surfaces.insert(QStringLiteral("activation messages"),
                    {VornTool::ActivationResults::cloudActivationMessage(current, true),
                     VornTool::ActivationResults::cloudActivationMessage(current, false)});
    {
        VornTool::EmailSecurityTipDialog tip;
        surfaces.insert(QStringLiteral("e-mail privacy tip"), shownTexts(&tip));
    }

    for (auto it = surfaces.cbegin(); it != surfaces.cend(); ++it) {
        bool named = false;
        for (const QString &text : it.value()) {
            // Every match in a text is checked, not only the first, so a text that names two
            // brands fails.
            for (auto match = brandNames().globalMatch(text); match.hasNext();) {
                const QString name = match.next().captured();
                if (name != brand)
                    QFAIL(qPrintable(QStringLiteral("%1 names %2: %3").arg(it.key(), name, text)));
                named = true;
            }
        }
        // The privacy tip is the maker's, not the cloud service's: it names no one.
        if (it.key() != QLatin1String("e-mail privacy tip") && !named)
            QFAIL(qPrintable(QStringLiteral("%1 never names %2").arg(it.key(), brand)));
    }
}

QTEST_MAIN(TestCloudBrandTexts)
#include "tst_cloudbrandtexts.moc"
