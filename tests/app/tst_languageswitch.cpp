// Choosing a language in the main menu: kept in the user's settings for the next start, and a
// restart offered only when the language differs from this run's.
#include "ConfigureManager.h"
#include "Interaction.h"
#include "LanaguageManager.h"
#include "LanguageSwitch.h"
#include "SettingsFiles.h"
#include "TipDialog.h"
#include "WarningDialog.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using apt::LanaguageManager;
using apt::LanguageSwitch;

// Runs LanguageSwitch::choose against a temporary settings folder. A handler answers the dialogs,
// and the restart callback only counts its calls.
class TestLanguageSwitch : public QObject
{
    Q_OBJECT

private slots:
    void choose_data();
    void choose();
};

void TestLanguageSwitch::choose_data()
{
    // running is this run's language and chosen is the picked one. asked is whether exactly one
    // restart question is expected.
    QTest::addColumn<unsigned>("running");
    QTest::addColumn<unsigned>("chosen");
    QTest::addColumn<bool>("settingsWritable");
    QTest::addColumn<int>("answer"); // to the restart question
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("asked");

    const unsigned en = LanaguageManager::English;
    const unsigned zh = LanaguageManager::Chinese;
    // The rows cover: same language, saved with no question; a different language answered
    // Rejected, RestartLater; answered Accepted, Restarting with one restart; and an unwritable
    // folder, SaveFailed with one error dialog and no question, even though Accepted was set.
    QTest::newRow("this run's language: saved, nothing asked")
        << en << en << true << int(QDialog::Accepted) << int(LanguageSwitch::Outcome::Saved) << false;
    QTest::newRow("another language, restart later")
        << en << zh << true << int(QDialog::Rejected) << int(LanguageSwitch::Outcome::RestartLater) << true;
    QTest::newRow("another language, restart now")
        << zh << en << true << int(QDialog::Accepted) << int(LanguageSwitch::Outcome::Restarting) << true;
    QTest::newRow("settings folder cannot be written")
        << en << zh << false << int(QDialog::Accepted) << int(LanguageSwitch::Outcome::SaveFailed) << false;
}

void TestLanguageSwitch::choose()
{
    QFETCH(unsigned, running);
    QFETCH(unsigned, chosen);
    QFETCH(bool, settingsWritable);
    QFETCH(int, answer);
    QFETCH(int, outcome);
    QFETCH(bool, asked);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray previousHome = qgetenv("XDG_CONFIG_HOME");
    // A file where the settings folder should be: nothing can be written below it.
    const QString config = settingsWritable ? home.path() : home.filePath(QStringLiteral("blocked"));
    if (!settingsWritable) {
        QFile blocker(config);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));

    QStringList questions, errors;
    // Stands in for showing dialogs. A TipDialog records its text and gets the row's answer. An
    // Error-kind WarningDialog records its object name. Everything else, including warnings of
    // other kinds, is rejected.
    aptui::Interaction::setDialogHandler([&](QDialog *dialog) {
        if (auto *question = qobject_cast<VornTool::TipDialog *>(dialog)) {
            questions << question->tipText();
            return answer;
        }
        if (auto *box = qobject_cast<VornTool::WarningDialog *>(dialog); box && box->kind() == VornTool::WarningDialog::Error)
            errors << box->objectName();
        return int(QDialog::Rejected);
    });
    int restarts = 0;
    // Counts restart requests in place of restarting the process.
    LanguageSwitch languageSwitch(running, [&restarts] { ++restarts; });
    const LanguageSwitch::Outcome result = languageSwitch.choose(chosen, nullptr);
    // Removed before the checks, because a failed QCOMPARE returns from this function while the
    // handler still holds its locals by reference.
    aptui::Interaction::resetHandlers();

    QCOMPARE(int(result), outcome);
    QCOMPARE(questions.size(), asked ? 1 : 0);
    // The restart callback must run exactly once for Restarting and never otherwise.
    QCOMPARE(restarts, result == LanguageSwitch::Outcome::Restarting ? 1 : 0);
    QCOMPARE(errors.size(), settingsWritable ? 0 : 1);
    if (settingsWritable) {
        // What the next start reads.
        apt::ConfigureManager *configuration = apt::ConfigureManager::Instance();
        // Reloads through the same path lookup the next start uses; chosen must be stored even
        // when it equals the running language.
        QVERIFY(configuration->load(aptui::settingsPaths(QStringLiteral("Setup.xml"))));
        QCOMPARE(configuration->translator(), chosen);
    }
    qputenv("XDG_CONFIG_HOME", previousHome);
}

QTEST_MAIN(TestLanguageSwitch)
#include "tst_languageswitch.moc"
