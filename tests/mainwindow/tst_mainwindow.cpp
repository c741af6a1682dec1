/*
 * Drives the main window as a widget test with all dialogs intercepted. For each test function,
 * init builds a fresh VORNToolMainPage, shows it at 1417×768 and exposes it; cleanup destroys it,
 * resets the interaction handlers, clears the device-info manager and reloads an English setup.
 * recordDialogs installs a handler that never blocks: it stores each dialog's object name, title,
 * label text and whether the window was covered at that moment, then returns m_answer as the
 * dialog's result. Settings come from a Setup.xml written into a temporary folder and loaded
 * through ConfigureManager, so a data row can switch language before the window reads it.
 * startFailureIsShownOnce is skipped by init because it must start the library itself before any
 * window exists.
 */
#include "AboutDialog.h"
#include "DeviceDisplayPage.h"
#include "DeviceInfoModel.h"
#include "DeviceModifyPage.h"
#include "LanaguageManager.h"
#include "LanguageChoice.h"
#include "SettingsFiles.h"
#include "VORNToolMainPage.h"

#include "ConfigureManager.h"
#include "CoverWidget.h"
#include "Interaction.h"
#include "Menu.h"
#include "PinButton.h"
#include "RecordText.h"
#include "VornDeviceInfoManager.h"
#include "SettingsFiles.h"
#include "XmlNode.h"

#include <VornSDK.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cstring>
#include <memory>

using VornTool::VORNToolMainPage;

namespace {

// One record per dialog the handler intercepted, filled in at the moment the dialog would have
// appeared.
struct Shown
{
    QString objectName;
    QString title;
    QString text;
    // Taken from the window when the dialog arrives, so it tells whether the window was dimmed
    // during the question rather than after it.
    bool coveredWhileShown = false;
};

// Tries three label object names in order and returns the text of the first label found, so a
// dialog with a tip label reports that one. Returns an empty string when the dialog has none of
// them.
QString dialogText(QDialog *dialog)
{
    for (const char *name : {"m_labelTip", "m_labelNULL", "m_labelWarnText"}) {
        if (auto *label = dialog->findChild<QLabel *>(QLatin1String(name)))
            return label->text();
    }
    return QString();
}

// Builds a device record whose fields are derived from n. For example, n = 3 gives serial SN-3,
// MAC 02-00-00-00-00-03 and address 10.0.0.3. The memset clears every field this function does not
// set.
VornDeviceInfo device(int n, quint8 activationState)
{
    VornDeviceInfo info;
    std::memset(&info, 0, sizeof info);
    copyTextField(info.serialNumber, "SN-" + QByteArray::number(n));
    // rightJustified pads the number to two digits, so n = 3 becomes "03" and n = 12 stays "12".
    copyTextField(info.mac, "02-00-00-00-00-" + QByteArray::number(n).rightJustified(2, '0'));
    copyTextField(info.ipv4Address, "10.0.0." + QByteArray::number(n));
    // Passed through unchanged. In the selection rows, state 0 is the row labelled activated and
    // state 1 the one labelled new.
    info.activationState = activationState;
    info.event = 1;
    return info;
}

} // namespace

// QTest runs the private slots in declaration order. It calls init before each one and cleanup
// after each one, including startFailureIsShownOnce.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs first: discovery can only fail to start before the handler has started it.
    void startFailureIsShownOnce();
    void init();
    void cleanup();

    void pinGeometry();
    void exitQuestion_data();
    void exitQuestion();
    void pagesDimTheWindow();
    void selectionReachesConfigurationPage_data();
    void selectionReachesConfigurationPage();
    void callOnHiddenDeviceAsksUnderCover();
    void helpOpensManual_data();
    void helpOpensManual();
    void licenceFolder();
    void systemMenuShowsAboutPanel();
    void languageChosenFromTheMenu();
    void allFeaturesSettingsShowEveryFeature();

private:
    void loadSetup(const QByteArray &xml);
    void recordDialogs();

    // Lives for the whole run and holds Setup.xml, which each loadSetup call overwrites.
    QTemporaryDir m_dir;
    std::unique_ptr<VORNToolMainPage> m_window;
    // Cleared by init and by the start-failure test, so each test counts only its own dialogs.
    QList<Shown> m_shown;
    // The result every intercepted dialog returns. init sets it to Rejected, and cleanup sets it
    // to Accepted before the window is destroyed, so any question raised during teardown is
    // answered yes.
    int m_answer = QDialog::Rejected;
};

// Truncate matters here: a shorter setup must not leave the tail of the previous one behind. A
// failing QVERIFY returns only from this helper, so the calling test keeps running, but the
// failure is still recorded.
void TestMainWindow::loadSetup(const QByteArray &xml)
{
    const QString path = m_dir.filePath(QStringLiteral("Setup.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(xml);
    file.close();
    QVERIFY(apt::ConfigureManager::Instance()->load(path));
}

void TestMainWindow::recordDialogs()
{
    // Captures this, so the handler must be reset before the test object goes away. cleanup does
    // that.
    aptui::Interaction::setDialogHandler([this](QDialog *dialog) {
        Shown shown;
        shown.objectName = dialog->objectName();
        shown.title = dialog->windowTitle();
        shown.text = dialogText(dialog);
        // While the constructor is running, m_window is still empty, so dialogs raised during
        // construction record false here.
        shown.coveredWhileShown = m_window && m_window->isCovered();
        m_shown.append(shown);
        return m_answer;
    });
}

// The environment variable is set before any window exists, because the window starts discovery as
// it is built.
void TestMainWindow::initTestCase()
{
    // The window starts discovery; its inquiry goes to this loopback port only.
    qputenv("VORN_DISCOVERY_TARGETS", "127.0.0.1:9");
    QVERIFY(m_dir.isValid());
    // Writes the natural column map into the user settings, so every window in the run lays out
    // its list the same way.
    QVERIFY(VornTool::DeviceInfoModel::writeColumnFile(aptui::userSettingsPath(QStringLiteral("ColumnConfig.xml")),
                                                       VornTool::DeviceInfoModel::naturalColumnMap()));
    // Translator 0 is the English setup that cleanup also restores.
    loadSetup("<Setup><Translator><Value>0</Value></Translator></Setup>");
}

// Starts the library directly with a no-op callback. The start that the window's constructor
// attempts is then refused, and exactly one warning must result. Afterwards the window must still
// work: an empty, uncovered and enabled list that accepts a device login.
void TestMainWindow::startFailureIsShownOnce()
{
    // The library is already running, so the handler's start is refused.
    QVERIFY(VORN_Start_V40([](const void *, void *) {}, 1, nullptr) >= 1);
    recordDialogs();
    m_window = std::make_unique<VORNToolMainPage>();
    // Stopped only after construction, since the refusal depends on the library already running
    // while the window starts it.
    QVERIFY(VORN_Stop() >= 1);

    QCOMPARE(m_shown.size(), 1);
    QCOMPARE(m_shown.first().objectName, QStringLiteral("APP_WARNINGDLG"));
    QCOMPARE(m_shown.first().title, QStringLiteral("Hint"));
    QCOMPARE(m_shown.first().text, QStringLiteral("Initialization failed."));

    m_window->resize(1417, 768);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCOMPARE(m_window->deviceDisplayPage()->model()->rowCount(), 0);
    QVERIFY(!m_window->isCovered());
    QVERIFY(m_window->deviceDisplayPage()->isEnabled());
    m_window->deviceDisplayPage()->onDeviceLogin(device(1, 0));
    QCOMPARE(m_window->deviceDisplayPage()->model()->rowCount(), 1);

    // Tears down like cleanup, apart from reloading the setup. cleanup still runs after this test
    // and finds no window.
    m_window.reset();
    aptui::Interaction::resetHandlers();
    m_shown.clear();
    VornDeviceInfoManager::Instance()->clear();
}

void TestMainWindow::init()
{
    // The start-failure test builds its own window after starting the library, so the shared setup
    // would be wrong for it.
    if (QTest::currentTestFunction() == QLatin1String("startFailureIsShownOnce"))
        return;
    m_shown.clear();
    m_answer = QDialog::Rejected;
    recordDialogs();
    m_window = std::make_unique<VORNToolMainPage>();
    // No dialog during construction means discovery started; a failed start would have shown the
    // warning checked above.
    QVERIFY2(m_shown.isEmpty(), "discovery should start");
    m_window->resize(1417, 768);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestMainWindow::cleanup()
{
    m_answer = QDialog::Accepted;
    m_window.reset();
    aptui::Interaction::resetHandlers();
    VornDeviceInfoManager::Instance()->clear();
    loadSetup("<Setup><Translator><Value>0</Value></Translator></Setup>");
}

// At 1417×768, the strip is 20 wide at x 988 and runs from y 35 to the bottom (35 + 733 = 768),
// with the 80-high pin at y 210. Folding moves both to x 1387, which leaves 10 pixels to the right
// edge. Shrinking the width by 51 to 1366 moves them left by the same 51, to x 937.
void TestMainWindow::pinGeometry()
{
    QWidget *strip = m_window->pinBorder();
    aptui::PinButton *pin = m_window->pinButton();
    // The button sits beside the list, never over its scroll bar, folded or not.
    auto *table = m_window->deviceDisplayPage()->findChild<QAbstractItemView *>(QStringLiteral("m_tableViewVorn"));
    QVERIFY(table);
    // Maps the table's top-right corner into window coordinates, so it can be compared with the
    // pin's geometry, which is relative to the window.
    const auto clearOfTheList = [&] {
        return pin->geometry().left() > table->mapTo(m_window.get(), table->rect().topRight()).x();
    };
    QVERIFY(clearOfTheList());
    QCOMPARE(strip->objectName(), QStringLiteral("m_PinBorder"));
    QCOMPARE(strip->geometry(), QRect(988, 35, 20, 733));
    QCOMPARE(pin->geometry(), QRect(988, 210, 20, 80));
    QCOMPARE(pin->objectName(), QStringLiteral("m_pUnSpreadButton"));
    QVERIFY(m_window->deviceModifyPage()->isVisible());

    // Folding hides the configuration page, swaps the button's object name to m_pSpreadButton and
    // shows m_rightSpace.
    QTest::mouseClick(pin, Qt::LeftButton);
    QVERIFY(!m_window->deviceModifyPage()->isVisible());
    QCOMPARE(strip->geometry(), QRect(1387, 35, 20, 733));
    QCOMPARE(pin->geometry(), QRect(1387, 210, 20, 80));
    QCOMPARE(pin->objectName(), QStringLiteral("m_pSpreadButton"));
    QVERIFY(m_window->findChild<QWidget *>(QStringLiteral("m_rightSpace"))->isVisible());

    // The list takes the room the configuration page gave up.
    QTRY_VERIFY(m_window->deviceDisplayPage()->geometry().right() > 1300);
    QVERIFY(clearOfTheList());

    QTest::mouseClick(pin, Qt::LeftButton);
    QVERIFY(m_window->deviceModifyPage()->isVisible());
    QCOMPARE(pin->geometry(), QRect(988, 210, 20, 80));
    QVERIFY(!m_window->findChild<QWidget *>(QStringLiteral("m_rightSpace"))->isVisible());

    // The pin follows the window's size.
    m_window->resize(1366, 728);
    // The height follows the window: 728 − 35 = 693.
    QCOMPARE(strip->geometry(), QRect(937, 35, 20, 693));
    QCOMPARE(pin->geometry(), QRect(937, 198, 20, 80));
}

// Pairs the answer the handler gives to the exit question with whether close() should succeed.
void TestMainWindow::exitQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");

    QTest::newRow("confirmed") << int(QDialog::Accepted) << true;
    QTest::newRow("declined") << int(QDialog::Rejected) << false;
}

void TestMainWindow::exitQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);

    m_answer = answer;
    // close() returns whether the window accepted the close, which here depends only on the
    // recorded answer.
    QCOMPARE(m_window->close(), closes);
    QCOMPARE(m_shown.size(), 1);
    QCOMPARE(m_shown.first().title, QStringLiteral("Exit"));
    QCOMPARE(m_shown.first().text, QStringLiteral("Exit the VORN software?"));
    // The question must be asked with the window covered. After a decline, the checks below
    // require the cover to be gone again.
    QVERIFY(m_shown.first().coveredWhileShown);
    QCOMPARE(m_window->isVisible(), !closes);
    if (!closes) {
        QVERIFY(!m_window->isCovered());
        QVERIFY(!m_window->cover()->isVisible());
        // Still usable: the list takes devices and ticks.
        m_window->deviceDisplayPage()->onDeviceLogin(device(1, 0));
        QCOMPARE(m_window->deviceDisplayPage()->model()->rowCount(), 1);
    }
}

// The cover and uncover signals of both pages drive the same cover. The cover fills the window and
// follows resizes: 1300×700 gives a cover at (0, 0, 1300, 700).
void TestMainWindow::pagesDimTheWindow()
{
    aptui::CoverWidget *cover = m_window->cover();
    QVERIFY(!cover->isVisible());
    emit m_window->deviceDisplayPage()->signalCoverMainPage();
    QVERIFY(cover->isVisible());
    QVERIFY(m_window->isCovered());
    QCOMPARE(cover->geometry(), QRect(QPoint(0, 0), m_window->size()));

    m_window->resize(1300, 700);
    QCOMPARE(cover->geometry(), QRect(0, 0, 1300, 700));

    emit m_window->deviceDisplayPage()->signalDisCoverMainPage();
    QVERIFY(!cover->isVisible());
    emit m_window->deviceModifyPage()->signalCoverMainPage();
    QVERIFY(cover->isVisible());
    emit m_window->deviceModifyPage()->signalDisCoverMainPage();
    QVERIFY(!m_window->isCovered());
}

// states holds one digit per device, used as its activation state. For example, "010" gives three
// devices, two activated and one new, which must lead to MixedSelection on stack page 1 with
// neither frame shown.
void TestMainWindow::selectionReachesConfigurationPage_data()
{
    QTest::addColumn<QString>("states");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("stackPage");
    QTest::addColumn<bool>("modifyShown");
    QTest::addColumn<bool>("activationShown");

    QTest::newRow("one activated") << "0" << int(SingleModify) << 0 << true << false;
    QTest::newRow("one new") << "1" << int(SingleActivate) << 1 << false << true;
    QTest::newRow("mixed") << "010" << int(MixedSelection) << 1 << false << false;
    QTest::newRow("all new") << "11" << int(BatchActivate) << 1 << false << true;
}

// Logs in and checks every device, then verifies which configuration page results. Unchecking
// everything must return the page to its default: stack page 0, the modify frame shown, the
// activation frame hidden and the Modify button disabled.
void TestMainWindow::selectionReachesConfigurationPage()
{
    QFETCH(QString, states);
    QFETCH(int, page);
    QFETCH(int, stackPage);
    QFETCH(bool, modifyShown);
    QFETCH(bool, activationShown);

    VornTool::DeviceDisplayPage *list = m_window->deviceDisplayPage();
    for (int i = 0; i < states.size(); ++i)
        list->onDeviceLogin(device(i + 1, quint8(states.at(i).digitValue())));
    for (int row = 0; row < states.size(); ++row)
        list->model()->setCheckState(row, Qt::Checked);

    VornTool::DeviceModifyPage *configuration = m_window->deviceModifyPage();
    QCOMPARE(int(configuration->currentPage()), page);
    QCOMPARE(configuration->currentDevices().size(), states.size());
    auto *stack = configuration->findChild<QStackedWidget *>(QStringLiteral("m_stackedWidget"));
    auto *modifyFrame = configuration->findChild<QWidget *>(QStringLiteral("m_frameModifyPara"));
    auto *activationFrame = configuration->findChild<QWidget *>(QStringLiteral("m_frameActive"));
    QCOMPARE(stack->currentIndex(), stackPage);
    // isHidden reflects only an explicit hide, so a frame on a stack page that is not current
    // still counts as shown. isVisible would report false for it.
    QCOMPARE(!modifyFrame->isHidden(), modifyShown);
    QCOMPARE(!activationFrame->isHidden(), activationShown);

    for (int row = 0; row < states.size(); ++row)
        list->model()->setCheckState(row, Qt::Unchecked);
    QVERIFY(configuration->currentDevices().isEmpty());
    QCOMPARE(stack->currentIndex(), 0);
    QVERIFY(!modifyFrame->isHidden());
    QVERIFY(activationFrame->isHidden());
    QVERIFY(!configuration->findChild<QPushButton *>(QStringLiteral("m_btnModify"))->isEnabled());
}

// A checked device is hidden by a filter that matches nothing. Then the lost-password button on
// the configuration page is clicked.
void TestMainWindow::callOnHiddenDeviceAsksUnderCover()
{
    VornTool::DeviceDisplayPage *list = m_window->deviceDisplayPage();
    list->onDeviceLogin(device(1, 0));
    list->model()->setCheckState(0, Qt::Checked);
    // A search text that no device matches, so the checked row is filtered out of view.
    list->findChild<QLineEdit *>(QStringLiteral("m_editDeviceSearch"))->setText(QStringLiteral("no such device"));
    list->applyFilter();
    recordDialogs();
    m_answer = QDialog::Rejected;
    VornTool::DeviceModifyPage *configuration = m_window->deviceModifyPage();
    QTest::mouseClick(configuration->findChild<QPushButton *>(QStringLiteral("m_btnLostPassword")), Qt::LeftButton);
    // The configuration page's call is put to the operator by the list, which knows what it hides;
    // declined, no recovery dialog opens.
    QCOMPARE(m_shown.size(), 1);
    QCOMPARE(m_shown.first().objectName, QStringLiteral("HiddenDevicesQuestion"));
    QVERIFY(m_shown.first().coveredWhileShown);
    QVERIFY(!m_window->isCovered());
}

// Translator 0 expects the English manual name and 1 the Chinese one. Translator 9 has no manual,
// so no file is placed. Rows with an empty manual place no file at all.
void TestMainWindow::helpOpensManual_data()
{
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<QString>("manual");  // file to place, or empty
    QTest::addColumn<bool>("besideProgram");  // else in the working folder, which is elsewhere
    QTest::addColumn<QString>("pressedIn");  // object name of the widget F1 is pressed in, or the window

    const QByteArray english("<S><Translator><Value>0</Value></Translator></S>");
    QTest::newRow("English manual") << english << "VORN User Manual.pdf" << true << QString();
    QTest::newRow("Chinese manual") << QByteArray("<S><Translator><Value>1</Value></Translator></S>")
                                    << "VORN User Manual (Chinese).pdf" << true << QString();
    QTest::newRow("F1 in the search field") << english << "VORN User Manual.pdf" << true << "m_editDeviceSearch";
    QTest::newRow("F1 in the device list") << english << "VORN User Manual.pdf" << true << "m_tableViewVorn";
    QTest::newRow("English manual missing") << english << "" << true << QString();
    QTest::newRow("manual only in the working folder") << english << "VORN User Manual.pdf" << false << QString();
    QTest::newRow("no manual for the language") << QByteArray("<S><Translator><Value>9</Value></Translator></S>")
                                                 << "" << true << QString();
}

void TestMainWindow::helpOpensManual()
{
    QFETCH(QByteArray, setup);
    QFETCH(QString, manual);
    QFETCH(bool, besideProgram);
    QFETCH(QString, pressedIn);

    loadSetup(setup);
    QList<QUrl> opened;
    aptui::Interaction::setUrlHandler([&opened](const QUrl &url) {
        opened.append(url);
        return true;
    });
    // Started from another folder, as from a desktop shortcut or a terminal.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    // With an empty manual name this yields the folder itself, but nothing is written or removed
    // in that case.
    const QString path = besideProgram ? QDir(QCoreApplication::applicationDirPath()).filePath(manual)
                                       : QDir(elsewhere.path()).filePath(manual);
    if (!manual.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A header line is enough; only the file's existence at the expected path is at stake.
        file.write("%PDF-1.4\n");
    }
    QSignalSpy cover(m_window->aboutDialog(), &VornTool::AboutDialog::signalCover);

    QWidget *target = m_window.get();
    if (!pressedIn.isEmpty())
        target = m_window->findChild<QWidget *>(pressedIn);
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key_F1);
    // Restored, and the file removed, before any check. A failing QCOMPARE returns at once and
    // would otherwise leave the process in a folder that is deleted when elsewhere goes out of
    // scope.
    QDir::setCurrent(previous);
    if (!manual.isEmpty())
        QFile::remove(path);
    if (!manual.isEmpty() && besideProgram) {
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first(), QUrl::fromLocalFile(path));
        QVERIFY(opened.first().isLocalFile());
        QVERIFY(m_shown.isEmpty());
    } else {
        QVERIFY(opened.isEmpty());
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.first().text, QStringLiteral("No user manual found."));
        QVERIFY(m_shown.first().coveredWhileShown);
        QCOMPARE(cover.count(), 1);
    }
    QVERIFY(!m_window->isCovered());
}

// The About panel's licence button opens the folder beside the program, or says it is missing.
void TestMainWindow::licenceFolder()
{
    QList<QUrl> opened;
    aptui::Interaction::setUrlHandler([&opened](const QUrl &url) {
        opened.append(url);
        return true;
    });
    aptui::Menu *menu = m_window->aboutMenu();
    auto *button = menu->findChild<QPushButton *>(QStringLiteral("aboutbtn2"));
    QVERIFY(button);
    // Opens the system menu, waits until it is shown, clicks aboutbtn2, then hides the menu so the
    // next call opens it afresh.
    const auto clickLicences = [&] {
        QTest::mouseClick(m_window->findChild<QAbstractButton *>(QStringLiteral("m_btnSystemMenu")), Qt::LeftButton);
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        menu->hide();
    };
    const QString folder = aptui::appFilePath(QStringLiteral("Open Source Software Licenses"));
    // Removed first, so the first click finds no folder and must report the failure instead of
    // opening a URL.
    QDir(folder).removeRecursively();
    clickLicences();
    QCOMPARE(m_shown.size(), 1);
    QCOMPARE(m_shown.first().text, QStringLiteral("Open Open Source Software Licenses file directory failed."));
    QVERIFY(opened.isEmpty());

    QVERIFY(QDir().mkpath(folder));
    clickLicences();
    QDir(folder).removeRecursively();
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(folder)});
    // Still exactly one dialog: the successful open adds none.
    QCOMPARE(m_shown.size(), 1);
}

void TestMainWindow::systemMenuShowsAboutPanel()
{
    aptui::Menu *menu = m_window->aboutMenu();
    QCOMPARE(menu->objectName(), QStringLiteral("aboutMenu"));
    // The About panel, then the language choice.
    QCOMPARE(menu->actions().size(), 2);
    // The About dialog is itself the menu's first action, so the pointers are compared directly.
    QCOMPARE(menu->actions().first(), m_window->aboutDialog());
    QVERIFY(qobject_cast<apt::LanguageChoice *>(menu->actions().last()));
    QVERIFY(!menu->isVisible());

    auto *button = m_window->findChild<QAbstractButton *>(QStringLiteral("m_btnSystemMenu"));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(menu->isVisible());
    menu->hide();
}

// Another language than this run's: kept for the next start and a restart offered (declined here),
// with the window covered while the question is up.
void TestMainWindow::languageChosenFromTheMenu()
{
    recordDialogs();
    m_shown.clear();
    m_answer = QDialog::Rejected;
    // Picks whichever of the two languages is not the one this run uses, so the choice is always a
    // change.
    const unsigned other = apt::LanaguageManager::Instance()->language() == apt::LanaguageManager::Chinese
        ? apt::LanaguageManager::English
        : apt::LanaguageManager::Chinese;
    aptui::Menu *menu = m_window->aboutMenu();
    QTest::mouseClick(m_window->findChild<QAbstractButton *>(QStringLiteral("m_btnSystemMenu")), Qt::LeftButton);
    QTRY_VERIFY(menu->isVisible());
    auto *button = menu->findChild<QPushButton *>(
        other == apt::LanaguageManager::Chinese ? QStringLiteral("languageChinese") : QStringLiteral("languageEnglish"));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE(m_shown.size(), 1);
    QVERIFY(m_shown.first().coveredWhileShown);
    QVERIFY(!m_window->isCovered());
    QVERIFY(!menu->isVisible());
    apt::ConfigureManager *configuration = apt::ConfigureManager::Instance();
    // Reloads from the settings files on disk, which shows the choice was written for the next
    // start and not only held in memory.
    QVERIFY(configuration->load(aptui::settingsPaths(QStringLiteral("Setup.xml"))));
    QCOMPARE(configuration->translator(), other);
}

// The settings file shipped for showing everything: the update check and unbinding are offered.
void TestMainWindow::allFeaturesSettingsShowEveryFeature()
{
    // The path comes from the build through VORN_ALL_FEATURES_SETUP_XML.
    QFile shipped(QStringLiteral(VORN_ALL_FEATURES_SETUP_XML));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QByteArray setup = shipped.readAll();
    // The About panel reads the settings files themselves; the rest of the window the loaded ones.
    const QString userFile = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("vorn-tool/Setup.xml"));
    QVERIFY(QDir().mkpath(QFileInfo(userFile).path()));
    QFile user(userFile);
    QVERIFY(user.open(QIODevice::WriteOnly | QIODevice::Truncate));
    user.write(setup);
    user.close();
    loadSetup(setup);
    // Replaces the window made by init. The new window is built before the assignment destroys the
    // old one.
    m_window = std::make_unique<VORNToolMainPage>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Removed as soon as the window is up. The checks that follow rely on what the window read
    // while it was being built.
    QFile::remove(userFile);

    auto *unbind = m_window->findChild<QPushButton *>(QStringLiteral("m_btnUnbundPollex"));
    QVERIFY(unbind);
    // isVisibleTo ignores whether the top-level window is on screen and checks only the hides
    // between the button and the window.
    QVERIFY(unbind->isVisibleTo(m_window.get()));
    aptui::Menu *menu = m_window->aboutMenu();
    QTest::mouseClick(m_window->findChild<QAbstractButton *>(QStringLiteral("m_btnSystemMenu")), Qt::LeftButton);
    QTRY_VERIFY(menu->isVisible());
    auto *updateButton = menu->findChild<QPushButton *>(QStringLiteral("aboutbtn1"));
    QVERIFY(updateButton);
    QVERIFY(updateButton->isVisible());
    menu->hide();
}

// QTEST_MAIN creates a full application object, which the widgets need.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
