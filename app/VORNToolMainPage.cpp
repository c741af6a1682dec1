/*
 * Builds the tool's frameless main window, wires the device list and the configuration page to
 * each other, and runs the about menu's update check and language choice. The constructor calls
 * setupUi first so every widget pointer exists, then prepareUpdate, then startDiscovery on the
 * built-in drivers. The pages and the about dialog share one full-window cover for modal work; its
 * state lives in m_coverShown, which resizeEvent reads. m_manualCheck marks an update check the
 * operator asked for and ties the busy cursor it sets to one restore, in onUpdateCheckOver, the
 * first showEvent or the destructor.
 */
#include "VORNToolMainPage.h"

#include "AboutDialog.h"
#include "DeviceDisplayPage.h"
#include "DeviceModifyPage.h"

#include "BaseDialog.h"
#include "ConfigureManager.h"
#include "CoverWidget.h"
#include "DeviceInfo.h"
#include "Interaction.h"
#include "LanaguageManager.h"
#include "LanguageChoice.h"
#include "LanguageSwitch.h"
#include "Menu.h"
#include "ModifyPage.h"
#include "PinButton.h"
#include "TipDialog.h"
#include "ToolsApplication.h"
#include "UpgradeTool.h"
#include "VornDeviceInfo.h"
#include "VornHandler.h"

#include "BuiltInDrivers.h"
#include "DeviceDriver.h"
#include "DeviceDrivers.h"
#include "WarningDialog.h"
#include "WindowTitle.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace VornTool {

VORNToolMainPage::VORNToolMainPage(QWidget *parent)
    : QMainWindow(parent)
{
    // Must come first: the title bar, pages, pin button and cover it creates are all used by the
    // connections below.
    setupUi();

    const QString title = tr("VORN Tool");
    m_windowTitle->setTitle(title);
    setWindowTitle(title);
    setWindowIcon(QIcon(QStringLiteral(":/CommonSkin/VORNTool/Images/VORNTool/SystemInfo/logo_large.png")));

    m_aboutMenu = new aptui::Menu(this);
    m_aboutMenu->setObjectName(QStringLiteral("aboutMenu"));
    m_aboutMenu->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    m_aboutMenu->setAttribute(Qt::WA_TranslucentBackground);
    m_aboutMenu->setFocusPolicy(Qt::NoFocus);
    // Owned by the window, so the panel goes with it rather than outliving it.
    m_aboutDialog = new AboutDialog(this);
    m_aboutMenu->addAction(m_aboutDialog);
    // The choice starts on the manager's current language.
    auto *languageChoice = new apt::LanguageChoice(apt::LanaguageManager::Instance()->language(), this);
    m_aboutMenu->addAction(languageChoice);
    connect(languageChoice, &apt::LanguageChoice::languageChosen, this, &VORNToolMainPage::onLanguageChosen);
    // Needs m_aboutDialog, since it reads its version text and sets its first button.
    prepareUpdate();

    // Direct connection: the menu pops up inside the title bar's emit, at the cursor position of
    // that moment.
    connect(m_windowTitle, &aptui::WindowTitle::signalSystemMenu, this, &VORNToolMainPage::OnBtnSystemMenu,
            Qt::DirectConnection);
    connect(m_aboutDialog, &AboutDialog::signalCover, this, &VORNToolMainPage::enableCover);
    connect(m_aboutDialog, &AboutDialog::signalDiscover, this, &VORNToolMainPage::disableCover);
    connect(this, &VORNToolMainPage::signalGetHelp, m_aboutDialog, &AboutDialog::onGetHelp);

    // Registered by these names so the types can travel through queued connections, such as those
    // from worker threads.
    qRegisterMetaType<VornDeviceInfo>("VornDeviceInfo");
    qRegisterMetaType<DeviceInfo>("DeviceInfo");
    qRegisterMetaType<QVector<DeviceInfo>>("QVector<DeviceInfo>");
    qRegisterMetaType<ModifyPage>("ModifyPage");

    qRegisterMetaType<DeviceEntry>("VornTool::DeviceEntry");
    // The list is attached to the drivers here, before startDiscovery at the end of the
    // constructor starts them.
    m_deviceDisplayPage->listenTo(builtInDrivers());
    // Direct connection: the page has the new selection before the list's emit returns.
    connect(m_deviceDisplayPage, &DeviceDisplayPage::signalCurrentSelectionModelChange, m_deviceModifyPage,
            &DeviceModifyPage::onCurrentSelectionChange, Qt::DirectConnection);
    connect(m_deviceModifyPage, &DeviceModifyPage::signalModifyResult, m_deviceDisplayPage,
            &DeviceDisplayPage::onDevicesModifyResult);
    connect(m_deviceModifyPage, &DeviceModifyPage::signalActiveResult, m_deviceDisplayPage,
            &DeviceDisplayPage::onDevicesActiveResult);
    // Before acting on devices, the page asks the list to confirm the hidden ones among them.
    m_deviceModifyPage->setDeviceCallGuard([list = m_deviceDisplayPage](const QVector<DeviceInfo> &devices) {
        return list->confirmHiddenDevices(devices);
    });
    // Every flow that sends a password, code or passphrase passes the handler's gate.
    Singleton::CSingleton<VORN::VornHandler>::Instance()->setUnverifiedQuestion([list = m_deviceDisplayPage](const VornDeviceInfo &device) {
        return list->confirmUnverifiedDevice(device);
    });
    // The cover keeps no count: each enable or disable sets it outright, so the last call wins.
    connect(m_deviceDisplayPage, &DeviceDisplayPage::signalCoverMainPage, this, &VORNToolMainPage::enableCover);
    connect(m_deviceDisplayPage, &DeviceDisplayPage::signalDisCoverMainPage, this, &VORNToolMainPage::disableCover);
    connect(m_deviceModifyPage, &DeviceModifyPage::signalCoverMainPage, this, &VORNToolMainPage::enableCover);
    connect(m_deviceModifyPage, &DeviceModifyPage::signalDisCoverMainPage, this, &VORNToolMainPage::disableCover);
    // A click moves the pin for the page's current visibility and shows the 10-pixel right space
    // only while the page is hidden.
    connect(m_pinButton, &aptui::PinButton::pinButtonClicked, this, &VORNToolMainPage::onMovePinButtion);
    connect(m_pinButton, &aptui::PinButton::pinButtonClicked, this, &VORNToolMainPage::onShowOrHideRightSpace);

    // Runs last: on failure it opens a modal hint box inside the constructor, before main shows
    // the window.
    startDiscovery();
}

VORNToolMainPage::~VORNToolMainPage()
{
    // A manual check still running when the window goes would otherwise leave its busy cursor
    // pushed.
    if (m_manualCheck)
        QApplication::restoreOverrideCursor();
}

void VORNToolMainPage::prepareUpdate()
{
    // Any other version type leaves m_upgradeTool null, which onCheckUpdate tests before doing
    // anything.
    if (setupVersionType() != 0)
        return;
    if (!UpgradeTool::updatesEnabled()) {
        // Nothing to check updates against: the panel says so instead of offering a check.
        m_aboutDialog->setButton1Text(tr("Update check off"));
        m_aboutDialog->setButton1Enabled(false, tr("This build names no update key, so it never looks for updates."));
        m_aboutDialog->setButton1Visible(true);
        return;
    }
    upgrade::tagAppProperty property;
    property.reserved = 0;
    property.versionType = 0;
    property.appName = "VORNTool";
    // The version is taken from the about panel's text, so the check compares against what the
    // panel shows.
    property.version = UpgradeTool::versionFromAboutText(m_aboutDialog->versionText()).toStdString();
    m_upgradeTool = std::make_unique<UpgradeTool>(property);
    connect(m_upgradeTool.get(), &UpgradeTool::signalUpdateCheckOver, this, &VORNToolMainPage::onUpdateCheckOver);
    connect(m_aboutDialog, &aptui::CDlgAbout::siganlBtn1Clicked, this, &VORNToolMainPage::onCheckUpdate);
    m_aboutDialog->setButton1Visible(true);
}

void VORNToolMainPage::onCheckUpdate()
{
    // Clicks during a running check or download are ignored, so one check pushes one busy cursor.
    if (!m_upgradeTool || m_upgradeTool->isChecking() || m_upgradeTool->isDownloading())
        return;
    m_aboutMenu->hide();
    m_manualCheck = true;
    // The check runs on a worker thread; the cursor says one is under way.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    m_upgradeTool->checkUpdate();
}

void VORNToolMainPage::onUpdateCheckOver(bool found)
{
    // Read before clearing: everything below depends on whether the operator asked for this check.
    const bool manual = m_manualCheck;
    if (manual)
        QApplication::restoreOverrideCursor();
    m_manualCheck = false;
    if (!found) {
        // An automatic check that finds nothing stays silent.
        if (!manual)
            return;
        const QString failure = m_upgradeTool->lastError();
        // An empty lastError means the check worked and found nothing newer; otherwise the error
        // goes to the tall box.
        if (failure.isEmpty())
            WarningDialog::showWarning(WarningDialog::centredOver(this), WarningDialog::Info,
                                       tr("Currently the latest version."), this);
        else
            WarningDialog::showWarningTall(WarningDialog::centredOver(this), WarningDialog::Error, failure, this);
        return;
    }
    // "No Prompt" silences checks the operator did not ask for, not the one just asked for.
    if (m_upgradeTool->isNoPrompt() && !manual)
        return;
    const QString latest = m_upgradeTool->latestVersion();
    // A latest version of just "V", in either case, or an empty one, is treated as no version and
    // nothing is shown.
    if (latest.compare(QLatin1String("V"), Qt::CaseInsensitive) == 0 || latest.isEmpty())
        return;
    // The cover stays up for as long as the update dialog runs modally.
    setCover(true);
    aptui::Interaction::exec(m_upgradeTool.get());
    setCover(false);
}

void VORNToolMainPage::showEvent(QShowEvent *event)
{
    // On the first show only, a pending busy cursor is restored and the flag cleared, so that
    // check's later result is handled as automatic.
    if (!m_firstShown) {
        m_firstShown = true;
        if (m_manualCheck)
            QApplication::restoreOverrideCursor();
        m_manualCheck = false;
    }
    QMainWindow::showEvent(event);
}

void VORNToolMainPage::setupUi()
{
    setObjectName(QStringLiteral("VORNToolMainPage"));
    // No system frame; the WindowTitle widget stands in for it.
    setWindowFlags(Qt::FramelessWindowHint);

    centralWidget = new QWidget(this);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    gridLayout = new QGridLayout(centralWidget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setSpacing(0);
    verticalLayout = new QVBoxLayout;
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout->setSpacing(0);
    gridLayout->addLayout(verticalLayout, 0, 0);
    setCentralWidget(centralWidget);

    m_windowTitle = new aptui::WindowTitle(centralWidget);
    m_deviceDisplayPage = new DeviceDisplayPage(centralWidget);
    m_deviceModifyPage = new DeviceModifyPage(centralWidget);
    m_rightSpace = new QWidget(centralWidget);
    m_rightSpace->setObjectName(QStringLiteral("m_rightSpace"));
    m_rightSpace->setFixedWidth(10);
    m_rightSpace->hide();

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Stretch 1 gives the list all spare width; the page and right space keep their own widths.
    row->addWidget(m_deviceDisplayPage, 1);
    // The fold button's lane: with the list's own margin it keeps the button off the list's
    // scroll bar, whether the panel is shown or folded.
    row->addSpacing(10);
    row->addWidget(m_deviceModifyPage);
    row->addWidget(m_rightSpace);
    verticalLayout->addWidget(m_windowTitle);
    verticalLayout->addLayout(row, 1);

    // Border and pin are children of the window, not of a layout, so onMovePinButtion places them
    // by hand; raising them keeps them above the central widget.
    m_pinBorder = new QWidget(this);
    m_pinBorder->setObjectName(QStringLiteral("m_PinBorder"));
    // Clicks pass through the border strip to whatever lies beneath.
    m_pinBorder->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pinButton = new aptui::PinButton(this);
    m_pinButton->setObjectName(QStringLiteral("m_pSpreadButton"));
    m_pinButton->setFixedSize(20, 80);
    m_pinButton->setBuddy(m_deviceModifyPage);
    m_pinBorder->raise();
    m_pinButton->raise();

    // Hidden and lowered until setCover(true) sizes and raises it.
    m_cover = new aptui::CoverWidget(this);
    m_cover->hide();
    m_cover->lower();
}

void VORNToolMainPage::startDiscovery()
{
    VORN::VornHandler *handler = Singleton::CSingleton<VORN::VornHandler>::Instance();
    // Filter rule and device limit are applied before any driver starts; a configured limit of 0
    // leaves the handler's own limit.
    handler->setFilterRule(apt::ConfigureManager::Instance()->filterEnabled());
    if (const int maxDevices = apt::ConfigureManager::Instance()->maxDevices())
        handler->setDeviceLimit(maxDevices);
    bool started = true;
    // The call comes before the && so every driver is started even after one has failed.
    for (DeviceDriver *driver : builtInDrivers().all())
        started = driver->startDiscovery() && started;
    if (started)
        return;
    // One hint box, however many drivers failed.
    aptui::BaseDialog box(false, false, false, false, true, false, false);
    box.setTitle(tr("Hint"));
    box.setObjectName(QStringLiteral("APP_WARNINGDLG"));
    box.setBottomVisible(false);
    box.setFixedDialogSize(400, 256);
    box.setDefaultText(tr("Initialization failed."));
    aptui::Interaction::exec(&box);
}

void VORNToolMainPage::onMovePinButtion()
{
    if (!m_pinButton || !m_deviceModifyPage)
        return;
    const int w = width();
    const int h = height();
    const int t = m_windowTitle->height();
    // The pin sits 20 pixels above 30 % of the height: with h = 760, y = 228 - 20 = 208.
    const int y = static_cast<int>(h * 0.3 - 20);
    int x;
    // isVisibleTo answers by the page's own hidden state, even before the window is on screen
    // (main calls this right after show).
    if (m_deviceModifyPage->isVisibleTo(this)) {
        // With w = 1400 and a 410-wide page, x = 1400 - 20 - 410 + 1 = 971; folded, x = 1400 - 20
        // - 10 = 1370.
        x = w - 20 - m_deviceModifyPage->width() + 1;
        m_pinButton->setObjectName(QStringLiteral("m_pUnSpreadButton"));
    } else {
        x = w - 20 - m_rightSpace->width();
        m_pinButton->setObjectName(QStringLiteral("m_pSpreadButton"));
    }
    // qMax keeps the height at 0 when the window is shorter than the title bar.
    m_pinBorder->setFixedSize(20, qMax(0, h - t));
    m_pinBorder->move(x, t);
    m_pinButton->move(x, y);
    // The object name picks the arrow picture in the style sheet.
    m_pinButton->style()->unpolish(m_pinButton);
    m_pinButton->style()->polish(m_pinButton);
    m_pinButton->update();
}

void VORNToolMainPage::onShowOrHideRightSpace()
{
    // The right space is shown exactly when the configuration page is hidden.
    m_rightSpace->setVisible(!m_deviceModifyPage->isVisibleTo(this));
}

void VORNToolMainPage::setCover(bool on)
{
    if (on) {
        // Sized to the whole window and raised above every child, the pin button included.
        m_cover->resize(size());
        m_cover->show();
        m_cover->move(0, 0);
        m_cover->raise();
    } else {
        m_cover->hide();
        m_cover->lower();
    }
    // resizeEvent reads this to decide whether to reposition the cover.
    m_coverShown = on;
}

void VORNToolMainPage::enableCover()
{
    setCover(true);
}

void VORNToolMainPage::disableCover()
{
    setCover(false);
}

void VORNToolMainPage::OnBtnSystemMenu()
{
    // The menu opens 190 pixels to the left of the cursor.
    m_aboutMenu->popup(QCursor::pos() - QPoint(190, 0));
}

void VORNToolMainPage::keyPressEvent(QKeyEvent *event)
{
    // F1 asks the about dialog for help; the base class still receives the key.
    if (event->key() == Qt::Key_F1)
        emit signalGetHelp();
    QMainWindow::keyPressEvent(event);
}

void VORNToolMainPage::resizeEvent(QResizeEvent *event)
{
    // Resized even while hidden, so it fits when next shown.
    m_cover->resize(event->size());
    if (m_coverShown)
        m_cover->move(0, 0);
    // The layout has not placed the pages for the new size yet; the pin uses the window's size
    // and the page's fixed width only.
    onMovePinButtion();
    QMainWindow::resizeEvent(event);
}

void VORNToolMainPage::onLanguageChosen(unsigned code)
{
    m_aboutMenu->hide();
    setCover(true);
    // The restart function is handed over so the switch can end the event loop when the operator
    // accepts.
    apt::LanguageSwitch(apt::LanaguageManager::Instance()->language(), &apt::ToolsApplication::restart).choose(code, this);
    setCover(false);
}

void VORNToolMainPage::closeEvent(QCloseEvent *event)
{
    // The cover goes up for the question; on accept it stays while the window closes, and on
    // cancel it is removed.
    TipDialog question;
    question.resize(350, 220);
    question.setTitle(tr("Exit"));
    question.setTipText(tr("Exit the VORN software?"));
    setCover(true);
    if (aptui::Interaction::exec(&question) == QDialog::Accepted) {
        event->accept();
        return;
    }
    setCover(false);
    event->ignore();
}

} // namespace VornTool
