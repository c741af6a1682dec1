// The update dialog and the main window's update check, against the lab's update server.
#include "AboutDialog.h"
#include "UpgradeTool.h"
#include "VORNToolMainPage.h"

#include "UpdateServer.h"

#include "ConfigureManager.h"
#include "DeviceInfoModel.h"
#include "Interaction.h"
#include "SettingsFiles.h"
#include "WarningDialog.h"
#include "XmlNode.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QElapsedTimer>
#include <QUrl>

#include <memory>

using VornTool::UpgradeTool;
using VornTool::VORNToolMainPage;
using vornlab::UpdateServer;

namespace {

// Writes into the application's file directory, replacing any earlier content. A failed QVERIFY
// here returns from this helper only, but the failure is still recorded against the running test.
void writeFile(const QString &name, const QByteArray &content)
{
    QFile file(aptui::appFilePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// A null prompt leaves the Prompt element out entirely; a non-null one is written as its Value.
void writeUpgradeXml(const QString &server, const QByteArray &prompt)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Upgrade><ServerAddress><Value>" + server.toUtf8()
        + "</Value></ServerAddress>";
    if (!prompt.isNull())
        xml += "<Prompt><Value>" + prompt + "</Value></Prompt>";
    writeFile(QStringLiteral("Upgrade.xml"), xml + "</Upgrade>");
}

// Returns "unreadable" when the file cannot be loaded, so a missing file never compares equal to
// an empty prompt value.
QString promptInFile(const QString &path)
{
    aptui::XmlNode root;
    if (!root.load(path))
        return QStringLiteral("unreadable");
    return root.childByName(QStringLiteral("Prompt")).childByName(QStringLiteral("Value")).value();
}

// Takes the message from the label named m_labelWarnText, and returns an empty string when the
// dialog has no such label.
QString shownText(QDialog *dialog)
{
    if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("m_labelWarnText")))
        return label->text();
    return QString();
}

} // namespace

class TestUpgradeTool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void versionFromAboutText_data();
    void versionFromAboutText();
    void promptSetting_data();
    void promptSetting();
    void noFacilityUnlessVersionType0();
    void manualCheck_data();
    void manualCheck();
    void upgradeFromDialog_data();
    void upgradeFromDialog();
    void closingDoesNotWaitForTheServer_data();
    void closingDoesNotWaitForTheServer();

private:
    std::unique_ptr<VORNToolMainPage> makeWindow();

    // One directory serves the whole run; cleanup empties it and recreates it after each test.
    QTemporaryDir m_downloads;
    std::unique_ptr<UpdateServer> m_server;
    QStringList m_shown; // object name, or the message text of a message box
    // Holds the URLs the window asked to open; init's URL handler records them here instead of
    // opening them.
    QList<QUrl> m_opened;
};

void TestUpgradeTool::initTestCase()
{
    // Device discovery is aimed at a single loopback address, so the window's search stays on this
    // machine.
    qputenv("VORN_DISCOVERY_TARGETS", "127.0.0.1:9");
    QVERIFY(VornTool::DeviceInfoModel::writeColumnFile(aptui::userSettingsPath(QStringLiteral("ColumnConfig.xml")),
                                                       VornTool::DeviceInfoModel::naturalColumnMap()));
}

void TestUpgradeTool::init()
{
    // Checks against the lab's server need a build that names the lab's update key; a build that
    // names none has no update check in its window at all.
    const QByteArray test = QTest::currentTestFunction();
    // These three test functions start the lab server; the others run in any build.
    const bool usesLab = test == "manualCheck" || test == "upgradeFromDialog" || test == "closingDoesNotWaitForTheServer";
    if (usesLab && upgrade::Upgrade::publicKey().toHex() != QByteArray(VORN_LAB_UPDATE_KEY))
        QSKIP("this build does not name the lab's update key (-DVORN_UPDATE_PUBLIC_KEY, as scripts/build.sh does)");
    // Each test starts from VersionType 0, which gives the window its update facility;
    // noFacilityUnlessVersionType0 rewrites the file with 1.
    writeFile(QStringLiteral("Setup.xml"), "<Setup><VersionType><Value>0</Value></VersionType></Setup>");
    QVERIFY(apt::ConfigureManager::Instance()->load(aptui::appFilePath(QStringLiteral("Setup.xml"))));
    // Each test gets a fresh server, destroyed again in cleanup.
    m_server = std::make_unique<UpdateServer>();
    m_shown.clear();
    m_opened.clear();
    // Returning true reports the URL as opened, although only its address is recorded.
    aptui::Interaction::setUrlHandler([this](const QUrl &url) {
        m_opened.append(url);
        return true;
    });
}

void TestUpgradeTool::cleanup()
{
    // Removing the shipped Upgrade.xml and the user's copy keeps one test's prompt choice and
    // server address from reaching the next.
    aptui::Interaction::resetHandlers();
    m_server.reset();
    QFile::remove(aptui::appFilePath(QStringLiteral("Upgrade.xml")));
    QFile::remove(UpgradeTool::upgradeXmlPath());
    QDir(m_downloads.path()).removeRecursively();
    QDir().mkpath(m_downloads.path());
}

std::unique_ptr<VORNToolMainPage> TestUpgradeTool::makeWindow()
{
    auto window = std::make_unique<VORNToolMainPage>();
    // upgradeTool is null when the window has no update facility, so the library settings are
    // applied only when it exists.
    if (UpgradeTool *tool = window->upgradeTool()) {
        tool->library()->setDownloadDirectory(m_downloads.path());
        // 600 ms keeps the silent-server rows short.
        tool->library()->setTimeoutMs(600);
    }
    window->resize(1200, 700);
    window->show();
    return window;
}

void TestUpgradeTool::versionFromAboutText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("version");

    // The leading v is dropped and the version runs up to the build mark.
    QTest::newRow("about panel") << "Version: v3.0.0.21build20181222_007" << "3.0.0.21";
    // Spaces are ignored anywhere, and a capitalised "Build" marks the end as well.
    QTest::newRow("spaces anywhere") << "Version:  v 3.0.1 Build 2019" << "3.0.1";
    // A label in another script works too; only the text from the v onwards counts.
    QTest::newRow("translated label") << QString::fromUtf8("\xe7\x89\x88\xe6\x9c\xac\xef\xbc\x9av3.1.0.2build20200101")
                                      << "3.1.0.2";
    // Without a build mark no version is read, even though the digits are there.
    QTest::newRow("no build mark") << "Version: v3.0.0.21" << QString();
    QTest::newRow("no version") << "Version: unknown" << QString();
}

void TestUpgradeTool::versionFromAboutText()
{
    QFETCH(QString, text);
    QFETCH(QString, version);
    QCOMPARE(UpgradeTool::versionFromAboutText(text), version);
}

void TestUpgradeTool::promptSetting_data()
{
    QTest::addColumn<QByteArray>("prompt");
    QTest::addColumn<bool>("noPrompt");

    // Only "1" means the dialog prompts; "0", text that is not a number and an empty value all
    // mean no prompt.
    QTest::newRow("prompt") << QByteArray("1") << false;
    QTest::newRow("no prompt") << QByteArray("0") << true;
    QTest::newRow("not a number") << QByteArray("yes") << true;
    QTest::newRow("missing") << QByteArray() << true;
}

void TestUpgradeTool::promptSetting()
{
    QFETCH(QByteArray, prompt);
    QFETCH(bool, noPrompt);
    // For the empty row the helper writes no Prompt element, and the file is then replaced by one
    // whose Prompt element has no value.
    writeUpgradeXml(QStringLiteral("http://127.0.0.1:9"), prompt.isEmpty() ? QByteArray() : prompt);
    if (prompt.isEmpty()) // the element is there, its value is not
        writeFile(QStringLiteral("Upgrade.xml"),
                  "<Upgrade><ServerAddress><Value>http://127.0.0.1:9</Value></ServerAddress><Prompt/></Upgrade>");

    UpgradeTool tool(upgrade::tagAppProperty{0, 0, "VORNTool", "3.0.0.21"});
    QCOMPARE(tool.isNoPrompt(), noPrompt);
    QCOMPARE(tool.serverAddress(), QStringLiteral("http://127.0.0.1:9"));
    auto *box = tool.findChild<QCheckBox *>(QStringLiteral("checkBox"));
    // The check box is checked exactly when the dialog is set not to prompt.
    QCOMPARE(box->isChecked(), noPrompt);

    // Toggling the box changes isNoPrompt at once, with no other call needed.
    box->setChecked(!noPrompt);
    QCOMPARE(tool.isNoPrompt(), !noPrompt);
    box->setChecked(noPrompt);
    QCOMPARE(tool.isNoPrompt(), noPrompt);
    // Written to the user's own Upgrade.xml; the shipped one is never written.
    const QString user = UpgradeTool::upgradeXmlPath();
    // After the two toggles above the box is back at the file's setting, so the user's file holds
    // "0" when no prompt is set.
    QCOMPARE(promptInFile(user), noPrompt ? QStringLiteral("0") : QStringLiteral("1"));
    box->setChecked(!noPrompt);
    QCOMPARE(promptInFile(user), noPrompt ? QStringLiteral("1") : QStringLiteral("0"));
    // The shipped file still holds the row's own prompt text, untouched by any toggle.
    QCOMPARE(promptInFile(aptui::appFilePath(QStringLiteral("Upgrade.xml"))), QString::fromLatin1(prompt));

    // The next dialog takes the user's choice, and the server address still from the shipped file.
    UpgradeTool next(upgrade::tagAppProperty{0, 0, "VORNTool", "3.0.0.21"});
    // The last toggle left the opposite of the row's setting, and a new dialog reads that from the
    // user's file.
    QCOMPARE(next.isNoPrompt(), !noPrompt);
    QCOMPARE(next.serverAddress(), QStringLiteral("http://127.0.0.1:9"));
}

void TestUpgradeTool::noFacilityUnlessVersionType0()
{
    writeFile(QStringLiteral("Setup.xml"), "<Setup><VersionType><Value>1</Value></VersionType></Setup>");
    auto window = makeWindow();
    QVERIFY(!window->upgradeTool());
    // isVisibleTo(panel) checks visibility relative to the panel, so the result does not depend on
    // whether the about panel is shown.
    QVERIFY(!window->aboutDialog()->panel()->findChild<QPushButton *>(QStringLiteral("aboutbtn1"))->isVisibleTo(
        window->aboutDialog()->panel()));
}

void TestUpgradeTool::manualCheck_data()
{
    QTest::addColumn<QString>("published");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QByteArray>("prompt");
    // Lists the dialogs in the order shown, each by object name or, for a warning, by its message
    // text.
    QTest::addColumn<QStringList>("shown");

    const int none = int(UpdateServer::Fault::None);
    QTest::newRow("newer version") << "3.0.1.5" << none << QByteArray("1") << QStringList{"UpgradeTool"};
    // A manual check shows the update dialog even when prompting is switched off.
    QTest::newRow("newer, no prompt set") << "3.0.1.5" << none << QByteArray("0") << QStringList{"UpgradeTool"};
    QTest::newRow("latest") << "3.0.0.21" << none << QByteArray("1") << QStringList{"Currently the latest version."};
    QTest::newRow("bad signature") << "3.0.1.5" << int(UpdateServer::Fault::TamperedManifest) << QByteArray("1")
                                   << QStringList{"The update information is not signed by the maker and was ignored."};
    QTest::newRow("silent server") << "3.0.1.5" << int(UpdateServer::Fault::Silent) << QByteArray("1")
                                   << QStringList{"The update server did not answer in time."};
    // The bound is in the message: the operator learns why a signed manifest was refused.
    QTest::newRow("signed 30 days ago") << "3.0.1.5" << int(UpdateServer::Fault::OldManifest) << QByteArray("1")
                                        << QStringList{"The update information was signed more than 14 day(s) ago (or "
                                                       "dated in the future) and was refused: the server may be hiding "
                                                       "newer versions."};
}

void TestUpgradeTool::manualCheck()
{
    QFETCH(QString, published);
    QFETCH(int, fault);
    QFETCH(QByteArray, prompt);
    QFETCH(QStringList, shown);

    m_server->publish(published, QByteArray(4096, 'p'));
    m_server->setFault(UpdateServer::Fault(fault));
    QVERIFY(m_server->start());
    writeUpgradeXml(m_server->baseUrl(), prompt);
    QString version;
    // The handler stands in for showing each dialog: it records the dialog and returns Rejected,
    // so no dialog waits for a user.
    aptui::Interaction::setDialogHandler([this, &version](QDialog *dialog) {
        m_shown.append(dialog->inherits("VornTool::WarningDialog") ? shownText(dialog) : dialog->objectName());
        if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("versionLabel")))
            version = label->text();
        return int(QDialog::Rejected);
    });
    auto window = makeWindow();
    QVERIFY(window->upgradeTool());

    auto *button = window->aboutDialog()->panel()->findChild<QPushButton *>(QStringLiteral("aboutbtn1"));
    QCOMPARE(button->text(), QStringLiteral("Check Update"));
    QVERIFY(button->isVisibleTo(window->aboutDialog()->panel()));
    // The spy is attached before the click so the end-of-check signal cannot be missed.
    QSignalSpy over(window->upgradeTool(), &UpgradeTool::signalUpdateCheckOver);
    emit window->aboutDialog()->siganlBtn1Clicked();
    // Right after the emit the check is still running and the window is in manual mode, so the
    // check runs without blocking the event loop.
    QVERIFY(window->isManualCheck());
    QVERIFY(window->upgradeTool()->isChecking());
    QVERIFY(over.wait(5000));
    // QTRY_COMPARE keeps polling, since a dialog may be shown after the end-of-check signal.
    QTRY_COMPARE(m_shown, shown);
    // After the dialogs the manual flag is cleared and the window is no longer covered.
    QVERIFY(!window->isManualCheck());
    QVERIFY(!window->isCovered());
    if (shown.first() == "UpgradeTool")
        QCOMPARE(version, QStringLiteral("V") + published);
}

void TestUpgradeTool::upgradeFromDialog_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("message");

    // %1 is replaced by the package path in native separators before comparing.
    QTest::newRow("sound package") << int(UpdateServer::Fault::None) << "The package was downloaded and checked:\n%1";
    QTest::newRow("wrong hash") << int(UpdateServer::Fault::WrongHash)
                                << "The downloaded package is damaged or altered (checksum mismatch) and was deleted.";
}

void TestUpgradeTool::upgradeFromDialog()
{
    QFETCH(int, fault);
    QFETCH(QString, message);

    const QByteArray package(300000, 'v');
    m_server->publish(QStringLiteral("3.0.1.5"), package);
    m_server->setFault(UpdateServer::Fault(fault));
    QVERIFY(m_server->start());
    writeUpgradeXml(m_server->baseUrl(), "1");
    int toolResult = -1;
    // Warning dialogs are recorded and rejected; the UpgradeTool dialog is driven like a user
    // would drive it, by clicking its confirm button and waiting for the upgrade to end.
    aptui::Interaction::setDialogHandler([this, &toolResult](QDialog *dialog) {
        if (dialog->inherits("VornTool::WarningDialog")) {
            m_shown.append(shownText(dialog));
            return int(QDialog::Rejected);
        }
        m_shown.append(dialog->objectName());
        auto *tool = qobject_cast<UpgradeTool *>(dialog);
        QSignalSpy done(tool, &UpgradeTool::signalUpgradeOver);
        QTest::mouseClick(tool->confirmButton(), Qt::LeftButton);
        // Downloading leaves the dialog alive, with its busy bar and Upgrade held back.
        if (tool->isDownloading())
            [&] { QVERIFY(!tool->confirmButton()->isEnabled()); }();
        done.wait(10000);
        // -1 stands for a dialog still open after the wait; otherwise its result is taken.
        toolResult = tool->isVisible() ? -1 : tool->result();
        return int(QDialog::Rejected);
    });
    auto window = makeWindow();
    emit window->aboutDialog()->siganlBtn1Clicked();
    const QString path = QDir(m_downloads.path()).filePath(m_server->packageName());
    // Two entries are expected: the update dialog first, then the message about the download.
    QTRY_COMPARE_WITH_TIMEOUT(m_shown.size(), 2, 10000);
    QCOMPARE(m_shown.first(), QStringLiteral("UpgradeTool"));
    const bool sound = fault == int(UpdateServer::Fault::None);
    QCOMPARE(m_shown.last(), sound ? message.arg(QDir::toNativeSeparators(path)) : message);
    // Both rows fetch the package exactly once; a bad hash is found only after the download.
    QCOMPARE(m_server->packageDownloads(), 1);
    const QStringList left = QDir(m_downloads.path()).entryList(QDir::Files | QDir::Hidden);
    // A damaged package is deleted, no folder is opened, and the dialog stays open for another
    // try.
    if (!sound) {
        QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
        QVERIFY(m_opened.isEmpty());
        QCOMPARE(toolResult, -1); // still open for another try
        return;
    }
    QCOMPARE(left, QStringList{m_server->packageName()});
    QCOMPARE(toolResult, int(QDialog::Accepted));
    // On success the downloads folder itself, not the package file, is handed to the URL handler.
    QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(m_downloads.path())});
}

void TestUpgradeTool::closingDoesNotWaitForTheServer_data()
{
    QTest::addColumn<int>("fault");

    QTest::newRow("slow server") << int(UpdateServer::Fault::Slow);
    QTest::newRow("silent server") << int(UpdateServer::Fault::Silent);
}

void TestUpgradeTool::closingDoesNotWaitForTheServer()
{
    QFETCH(int, fault);

    // The window's own settings: a server that never gives up within a minute.
    m_server->publish(QStringLiteral("3.0.1.5"), QByteArray(4096, 'p'));
    m_server->setFault(UpdateServer::Fault(fault));
    QVERIFY(m_server->start());
    writeUpgradeXml(m_server->baseUrl(), "1");
    // The window is built directly rather than through makeWindow, so the library keeps the
    // window's own long timeouts.
    auto window = std::make_unique<VORNToolMainPage>();
    QVERIFY(window->upgradeTool());
    emit window->aboutDialog()->siganlBtn1Clicked();
    QVERIFY(window->upgradeTool()->isChecking());
    // The 300 ms wait lets the request reach the server before the window goes.
    QTest::qWait(300);

    QElapsedTimer clock;
    clock.start();
    // Destroying the window must return within 5 s, although the server would hold the check far
    // longer.
    window.reset();
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
}

// QTEST_MAIN creates a full application object, which the windows and dialogs here need.
QTEST_MAIN(TestUpgradeTool)
#include "tst_upgradetool.moc"
