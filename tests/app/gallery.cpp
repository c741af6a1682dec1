// Shows the tool's widgets with the skin and style loaded, for looking at them:
//   vorn-gallery [controls|dialogs|about [update-off]|modify|activation|cloud|find|plan|check-messages|disabled|progress|errors|all] [--zh]
//   vorn-gallery selection 1|2 [--zh]   (the list and the panel: hidden ticks; a ticked device's new record)
//   vorn-gallery password 1|2|3|4|5|6 [--zh]   (the password-recovery dialogs, against a lab on loopback)
#include "AddressPlan.h"
#include "AddressPlanCheck.h"
#include "AddressPlanDialog.h"
#include "BatchProgressDialog.h"
#include "BatchRunner.h"
#include "CheckMessages.h"
#include "DeviceDisplayPage.h"
#include "DeviceInfoModel.h"
#include "DeviceModifyPage.h"
#include "DeviceModifyResultPage.h"
#include "GalleryCloud.h"
#include "GalleryWindows.h"
#include "HiddenDevicesQuestion.h"
#include "LanaguageManager.h"
#include "LanguageChoice.h"
#include "ModifyResultText.h"
#include "MaintenanceScenes.h"
#include "OnvifScenes.h"
#include "OutcomeScenes.h"
#include "PasswordScenes.h"
#include "RecordText.h"
#include "../devicelist/DeviceFixtures.h"
#include "TuvConnectWidget.h"
#include "UnverifiedDeviceQuestion.h"
#include "ToolsApplication.h"
#include "VornDeviceInfoManager.h"

#include <BaseDialog.h>
#include <CDlgAbout.h>
#include <CoverWidget.h>
#include <FilePathButton.h>
#include <KoraGUIToolkit/CTableView.h>
#include <KoraGUIToolkit/GuiCodec.h>
#include <Menu.h>
#include <MultiStateLineEdit.h>
#include <TipDialog.h>
#include <WarningDialog.h>
#include <WindowTitle.h>
#include <KoraGUIToolkit/TargetPath.h>

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstring>
#include <memory>

namespace {

// Looks the text up in the named context, so a gallery text takes the same translation as that
// class. With no translator loaded it returns the text unchanged.
QString tr(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

// Translation contexts of the list page, its model, the export page and the application.
const char kList[] = "VornTool::DeviceDisplayPage";
const char kModel[] = "VornTool::DeviceInfoModel";
const char kExport[] = "VornTool::DevicesInfoSavePage";
const char kApp[] = "apt::ToolsApplication";

// Builds by hand a window of the common controls: the count bar and its buttons, a six-row table,
// and a form of inputs in their states. Object names are set as on the tool's pages, so style
// rules keyed on those names apply here too.
QWidget *controlsWindow()
{
    auto *window = new QWidget;
    window->setObjectName(QStringLiteral("DeviceDisplayPage"));
    window->setWindowTitle(QStringLiteral("Controls"));
    auto *layout = new QVBoxLayout(window);

    auto *top = new QHBoxLayout;
    auto *countLabel = new QLabel(tr(kList, "Total number of online devices:"));
    countLabel->setObjectName(QStringLiteral("m_labelDeiceCount"));
    auto *count = new QLabel(QStringLiteral("6"));
    count->setObjectName(QStringLiteral("m_labelDeviceCountValue"));
    top->addWidget(countLabel);
    top->addWidget(count);
    top->addStretch();
    // Three buttons from name and text pairs, with the text translated in the list page's context.
    for (const auto &[name, text] : {std::pair{"m_btnUnbundPollex", "Unbund"}, {"m_btnExportDeviceInfo", "Export"},
                                     {"m_btnRefreshDeviceInfo", "Refresh"}}) {
        auto *button = new QPushButton(tr(kList, text));
        button->setObjectName(QString::fromLatin1(name));
        top->addWidget(button);
    }
    layout->addLayout(top);
    auto *line = new QFrame;
    line->setObjectName(QStringLiteral("m_countLine"));
    line->setFrameShape(QFrame::HLine);
    layout->addWidget(line);

    auto *model = new QStandardItemModel(0, 6, window);
    // Column 0 has no header and holds the tick boxes.
    model->setHorizontalHeaderLabels({QString(), tr(kModel, "ID"), tr(kModel, "Device Type"), tr(kModel, "Activate"),
                                      tr(kModel, "IPv4 Address"), tr(kModel, "Serial Number")});
    const char *types[] = {"VC-2120F-I", "VR-7608NI-K2", "VD-4F22-PTZ", "VC-2D41-WD", "VR-7604NI-Q1",
                           "VC-2T47G-LU"};
    for (int row = 0; row < 6; ++row) {
        QList<QStandardItem *> items;
        auto *check = new QStandardItem;
        check->setCheckable(true);
        // Rows 1 and 2 are ticked. Rows 0 and 3 show Not activated, since row % 3 == 0.
        check->setCheckState(row == 1 || row == 2 ? Qt::Checked : Qt::Unchecked);
        items << check << new QStandardItem(QString::number(row + 1))
              << new QStandardItem(QString::fromLatin1(types[row]))
              << new QStandardItem(row % 3 == 0 ? tr(kModel, "Not activated") : tr(kModel, "Activated"))
              << new QStandardItem(QStringLiteral("192.168.1.%1").arg(64 + row))
              << new QStandardItem(QStringLiteral("%1202301%2AAWRG%3").arg(QLatin1String(types[row])).arg(row).arg(4242 + row));
        model->appendRow(items);
    }
    auto *table = new KoraGUIToolkit::CTableView;
    table->setObjectName(QStringLiteral("m_tableViewVorn"));
    table->setModel(model);
    table->ShowGridLine(false);
    table->setAlternatingRowColors(true);
    table->setSortingEnabled(true);
    // Sorted by the ID column's text. With the six one-digit IDs the order stays 1 to 6.
    table->sortByColumn(1, Qt::AscendingOrder);
    table->setColumnWidth(0, 30);
    table->setColumnWidth(1, 50);
    table->setColumnWidth(2, 140);
    table->setColumnWidth(3, 110);
    table->setColumnWidth(4, 130);
    table->setMinimumHeight(240);
    // Selects all of row 2, so one row is shown both ticked and selected.
    table->selectionModel()->select(model->index(2, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    layout->addWidget(table);

    auto *form = new QGridLayout;
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(10);
    form->addWidget(new QLabel(QStringLiteral("IPv4 Address:")), 0, 0);
    auto *ip = new QLineEdit(QStringLiteral("192.168.1.64"));
    form->addWidget(ip, 0, 1);
    form->addWidget(new QLabel(QStringLiteral("Port:")), 1, 0);
    auto *port = new QLineEdit(QStringLiteral("8000"));
    // Disabled to show the greyed edit.
    port->setEnabled(false);
    form->addWidget(port, 1, 1);
    form->addWidget(new QLabel(QStringLiteral("Wi-Fi:")), 2, 0);
    auto *combo = new QComboBox;
    combo->addItems({QStringLiteral("Enable"), QStringLiteral("Disable")});
    form->addWidget(combo, 2, 1);
    auto *checks = new QHBoxLayout;
    auto *dhcp = new QCheckBox(QStringLiteral("DHCP"));
    dhcp->setChecked(true);
    checks->addWidget(dhcp);
    checks->addWidget(new QCheckBox(QStringLiteral("IPv6")));
    auto *partial = new QCheckBox(QStringLiteral("Partly"));
    // Tristate, so the partly checked look can be shown.
    partial->setTristate(true);
    partial->setCheckState(Qt::PartiallyChecked);
    checks->addWidget(partial);
    auto *radio1 = new QRadioButton(QStringLiteral("Key file"));
    radio1->setChecked(true);
    checks->addWidget(radio1);
    checks->addWidget(new QRadioButton(QStringLiteral("GUID file")));
    checks->addStretch();
    form->addLayout(checks, 3, 1);
    auto *states = new QHBoxLayout;
    // Each state with its icon beside it. NORMAL has an empty path, which the *hint test skips,
    // leaving a blank label.
    for (const auto &[state, hint] :
         {std::pair{aptui::MultiStateLineEdit::NORMAL, ""},
          {aptui::MultiStateLineEdit::TIP, ":/CommonSkin/VORNTool/Images/VORNTool/BaseControl/Inputs/icon_alert_info.png"},
          {aptui::MultiStateLineEdit::ERROR, ":/CommonSkin/VORNTool/Images/VORNTool/BaseControl/Inputs/icon_alert_error.png"}}) {
        auto *edit = new aptui::MultiStateLineEdit;
        edit->setText(aptui::MultiStateLineEdit::nameOf(state));
        edit->setLineEditState(state);
        states->addWidget(edit);
        auto *mark = new QLabel;
        mark->setFixedSize(24, 24);
        mark->setAlignment(Qt::AlignCenter);
        if (*hint)
            mark->setPixmap(QPixmap(QString::fromLatin1(hint)));
        states->addWidget(mark);
    }
    form->addWidget(new QLabel(QStringLiteral("States:")), 4, 0);
    form->addLayout(states, 4, 1);
    auto *meter = new QHBoxLayout;
    meter->setSpacing(4);
    // Three bar images followed by a word, drawn as the password strength meter.
    for (const char *bar : {"red", "yellow", "grey"}) {
        auto *label = new QLabel;
        label->setPixmap(QPixmap(QStringLiteral(":/CommonSkin/Password/Images/Public/Control/Password/%1.png")
                                     .arg(QLatin1String(bar))));
        meter->addWidget(label);
    }
    meter->addWidget(new QLabel(QStringLiteral("Medium")));
    meter->addStretch();
    form->addWidget(new QLabel(QStringLiteral("Strength:")), 5, 0);
    form->addLayout(meter, 5, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *modify = new QPushButton(QStringLiteral("Modify"));
    modify->setObjectName(QStringLiteral("btnConfirm"));
    buttons->addWidget(modify);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(cancel);
    auto *disabled = new QPushButton(QStringLiteral("Disabled"));
    disabled->setEnabled(false);
    buttons->addWidget(disabled);
    form->addLayout(buttons, 6, 1);
    layout->addLayout(form);
    window->resize(720, 640);
    return window;
}

// A fixed 400 by 256 hint box. question is passed as the last two constructor arguments and also
// decides whether the bottom bar shows.
aptui::BaseDialog *messageBox(const QString &text, bool question)
{
    auto *dialog = new aptui::BaseDialog(false, false, false, false, true, question, question);
    dialog->setObjectName(QStringLiteral("APP_WARNINGDLG"));
    dialog->setTitle(tr(kApp, "Hint"));
    dialog->setDefaultText(text);
    dialog->setBottomVisible(question);
    dialog->setFixedSize(400, 256);
    return dialog;
}

// The export dialog's content, rebuilt: a file name edit in its error state with the error icon,
// and a path edit with a browse button.
aptui::BaseDialog *exportDialog()
{
    auto *dialog = new aptui::BaseDialog(false, false, false, false, true, true, true);
    dialog->setTitle(tr(kExport, "Export"));
    auto *content = new QWidget;
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(88, 70, 88, 70);
    grid->setVerticalSpacing(20);
    auto *nameLabel = new QLabel(tr(kExport, "File name:"));
    nameLabel->setObjectName(QStringLiteral("m_labelFileName"));
    auto *name = new aptui::MultiStateLineEdit;
    name->setObjectName(QStringLiteral("m_lineEditFilename"));
    name->setMinimumHeight(30);
    name->setLineEditState(aptui::MultiStateLineEdit::ERROR);
    auto *nameHint = new QLabel;
    nameHint->setObjectName(QStringLiteral("m_labelHintFileName"));
    nameHint->setFixedSize(24, 24);
    nameHint->setAlignment(Qt::AlignCenter);
    nameHint->setPixmap(QPixmap(QStringLiteral(":/CommonSkin/VORNTool/Images/VORNTool/BaseControl/Inputs/icon_alert_error.png")));
    auto *pathLabel = new QLabel(tr(kExport, "File path:"));
    pathLabel->setObjectName(QStringLiteral("m_labelFilepath"));
    auto *path = new aptui::MultiStateLineEdit;
    path->setObjectName(QStringLiteral("m_lineEditFilepath"));
    path->setMinimumHeight(30);
    path->setText(QStringLiteral("/home/operator/exports"));
    auto *browse = new aptui::FilePathButton;
    browse->setObjectName(QStringLiteral("m_btnFilepath"));
    browse->setMinimumSize(30, 30);
    auto *pathHint = new QLabel;
    pathHint->setObjectName(QStringLiteral("m_labelHintFilePath"));
    pathHint->setFixedSize(24, 24);
    grid->addWidget(nameLabel, 0, 0);
    // The name edit spans columns 1 and 2, lining up with the path edit plus its button below.
    grid->addWidget(name, 0, 1, 1, 2);
    grid->addWidget(nameHint, 0, 3);
    grid->addWidget(pathLabel, 1, 0);
    grid->addWidget(path, 1, 1);
    grid->addWidget(browse, 1, 2);
    grid->addWidget(pathHint, 1, 3);
    dialog->setContentWidget(content);
    dialog->resize(510, 362);
    return dialog;
}

// The about panel and a language choice as actions of one menu. With updateCheckOff the first
// button shows greyed with its reason; otherwise it is hidden.
aptui::Menu *aboutMenu(QWidget *parent, bool updateCheckOff)
{
    auto *menu = new aptui::Menu(parent);
    menu->setObjectName(QStringLiteral("aboutMenu"));
    auto *about = new aptui::CDlgAbout(menu);
    about->setName(tr("VornTool::AboutDialog", "VORN"));
    about->setVersion(QStringLiteral("v3.0.0.21build20181222_007"));
    about->setButton1Visible(updateCheckOff);
    if (updateCheckOff) { // as the window shows it in a build that names no update key
        about->setButton1Text(tr("VornTool::VORNToolMainPage", "Update check off"));
        about->setButton1Enabled(false, tr("VornTool::VORNToolMainPage",
                                           "This build names no update key, so it never looks for updates."));
    }
    about->setButton2Text(tr("VornTool::AboutDialog", "Open Source License"));
    about->setButton2Visible(true);
    about->setCornerButtonText(QStringLiteral("User Help"));
    about->setCornerButtonVisible(false);
    menu->addAction(about);
    menu->addAction(new apt::LanguageChoice(apt::LanaguageManager::Instance()->language(), menu));
    return menu;
}

// The main window's title bar, normal and as it looks while the window is maximised.
QWidget *titleBars()
{
    auto *window = new QWidget;
    window->setWindowFlags(Qt::FramelessWindowHint);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    // Two title bars. The second's maximise button gets the restore object name, and the style is
    // unpolished and polished again so rules matching the new name take effect.
    for (bool maximised : {false, true}) {
        auto *title = new aptui::WindowTitle(window);
        title->setTitle(tr("VornTool::VORNToolMainPage", "VORN Tool"));
        if (maximised) {
            title->maximizeButton()->setObjectName(QStringLiteral("m_btnResore"));
            title->style()->unpolish(title->maximizeButton());
            title->style()->polish(title->maximizeButton());
        }
        layout->addWidget(title);
    }
    window->resize(560, 82);
    return window;
}

// A window with a cover raised over its whole 320 by 200 area, as when a modal dialog is open over
// it.
QWidget *coveredWindow()
{
    auto *window = new QWidget;
    window->setObjectName(QStringLiteral("DeviceDisplayPage"));
    auto *layout = new QVBoxLayout(window);
    layout->addWidget(new QLabel(QStringLiteral("Window behind a modal dialog")));
    layout->addWidget(new QPushButton(QStringLiteral("Refresh")));
    auto *cover = new aptui::CoverWidget(window);
    cover->setGeometry(0, 0, 320, 200);
    window->resize(320, 200);
    cover->raise();
    cover->show();
    return window;
}

// Registry records for the configuration pages: cameras on 192.168.1.x.
QVector<DeviceInfo> galleryDevices(int count)
{
    QVector<DeviceInfo> devices;
    const char *types[] = {"VC-2120F-I", "VC-2T47G-LU", "VD-4F22-PTZ", "VC-2D41-WD"};
    for (int n = 0; n < count; ++n) {
        VornDeviceInfo info;
        std::memset(&info, 0, sizeof info);
        const QByteArray serial = QStringLiteral("VC2120FI20240312CCWR%1").arg(100000001 + n).toLatin1();
        // The MAC's last byte is n in two hex digits: n = 10 gives 0a.
        const QByteArray mac = QStringLiteral("02-1a-2b-3c-4d-%1").arg(n, 2, 16, QLatin1Char('0')).toLatin1();
        copyTextField(info.serialNumber, serial);
        copyTextField(info.mac, mac);
        copyTextField(info.ipv4Address, QStringLiteral("192.168.1.%1").arg(64 + n).toLatin1());
        copyTextField(info.ipv4SubnetMask, "255.255.255.0");
        copyTextField(info.ipv4Gateway, "192.168.1.1");
        copyTextField(info.ipv6Address, "fe80::1a2b:3cff:fe4d:5e6f");
        copyTextField(info.ipv6Gateway, "fe80::1");
        copyTextField(info.deviceDescription, types[n % 4]);
        info.deviceClass = 0x2031;
        info.port = 8000;
        info.httpPort = 80;
        info.sdkServicePort = 8443;
        info.ipv6PrefixLength = 64;
        info.extNetInfo = 1;
        info.capabilityFlags = 0x47;
        info.cloudSupport = 1;
        info.cloudStatus = n % 3 == 0 ? 1 : 2;
        VornDeviceInfoManager::Instance()->addDevice(info);
        DeviceInfo device;
        device.id = QStringLiteral("%1").arg(n + 1, 3, 10, QLatin1Char('0'));
        device.deviceType = QString::fromLatin1(types[n % 4]);
        device.ipv4Address = QString::fromLatin1(fieldText(info.ipv4Address));
        device.serialNumber = QString::fromLatin1(serial);
        device.mac = QString::fromLatin1(mac);
        devices.append(device);
    }
    return devices;
}


VornDeviceInfo newDevice(int n, quint8 flags2, quint8 flags3, quint8 regionFlags)
{
    VornDeviceInfo info;
    std::memset(&info, 0, sizeof info);
    copyTextField(info.serialNumber, "VC2120FI20240312CCWR10000000" + QByteArray::number(n));
    copyTextField(info.mac, "02-56-4f-00-00-0" + QByteArray::number(n));
    copyTextField(info.ipv4Address, "192.168.1." + QByteArray::number(63 + n));
    info.activationState = n == 9 ? 0 : 1;
    info.capabilityFlags2 = flags2;
    info.capabilityFlags3 = flags3;
    info.cloudSupport = 1;
    info.cloudStatus = 2;
    info.wifiRegionFlags = regionFlags;
    info.wifiRegion = 1;
    return info;
}


// The configuration page for a selection: one new device, a batch, a mixed selection, and the
// Wi-Fi network form.
QWidget *activationPage(ModifyPage kind, const QVector<VornDeviceInfo> &records, const QString &password, bool ssid)
{
    auto *page = new VornTool::DeviceModifyPage;
    QVector<DeviceInfo> devices;
    for (const VornDeviceInfo &record : records) {
        VornDeviceInfoManager::Instance()->addDevice(record);
        devices.append(summaryOf(record));
    }
    page->onCurrentSelectionChange(kind, devices);
    if (auto *edit = page->findChild<QLineEdit *>(QStringLiteral("m_lineEditNewPassword")))
        edit->setText(password);
    if (ssid) {
        page->transferToSetSsidWidget();
        page->findChild<QLineEdit *>(QStringLiteral("ssidLineEdit"))->setText(QStringLiteral("Site-7 cameras"));
        page->findChild<QLineEdit *>(QStringLiteral("wifiPasswordLineEdit"))->setText(QStringLiteral("long-passphrase-1234"));
    }
    return framedPage(page);
}

} // namespace

// Builds and shows the windows of the scene named by the first argument, then runs the event loop.
// all is used when there is no argument or it starts with --. Each scene is chosen by its own name
// test, and all covers only controls, dialogs and about.
int main(int argc, char *argv[])
{
    // Scenes start labs of their own, whose keys no earlier run remembers: nothing is pinned.
    if (qEnvironmentVariableIsEmpty("VORN_KNOWN_DEVICES_FILE"))
        qputenv("VORN_KNOWN_DEVICES_FILE", "-");
    apt::ToolsApplication app(QStringLiteral("VORNToolGallery"), argc, argv);
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath() + QStringLiteral("/plugins"));
    const QStringList args = app.arguments();
    // vorn-gallery --zh gives all; vorn-gallery password 3 gives password.
    const QString scene = args.size() > 1 && !args.at(1).startsWith(QLatin1String("--")) ? args.at(1)
                                                                                          : QStringLiteral("all");
    app.setFont(QFont(QStringLiteral("Microsoft YaHei"), 9));
    // Runs before any widget is made; on failure main returns 1 with nothing shown.
    if (!app.init())
        return 1;
    // Kept alive to the end of main, so the Chinese language stays set while the windows live.
    std::unique_ptr<apt::LanaguageManager> chinese;
    if (args.contains(QStringLiteral("--zh"))) {
        // Loads from the translations folder under the toolkit's target path, and sets the GUI
        // locale to the manager's.
        chinese = std::make_unique<apt::LanaguageManager>(apt::LanaguageManager::Chinese,
                                                          KoraGUIToolkit::GetTargetPath() + QStringLiteral("translations/"));
        KoraGUIToolkit::InitGuiLocale(chinese->locale());
    }

    // Owns every top-level window. They are destroyed when main returns after exec.
    std::vector<std::unique_ptr<QWidget>> windows;
    if (scene == QLatin1String("controls") || scene == QLatin1String("all")) {
        windows.emplace_back(controlsWindow());
        windows.back()->move(20, 20);
        windows.back()->show();
    }
    if (scene == QLatin1String("dialogs") || scene == QLatin1String("all")) {
        auto place = [&windows](QWidget *widget, int x, int y) {
            windows.emplace_back(widget);
            widget->move(x, y);
            widget->show();
        };
        place(exportDialog(), 760, 20);
        place(messageBox(tr(kApp, "VORN is already running."), false), 1290, 20);
        place(messageBox(tr(kApp, "Display resolution less than 1024*768,are you sure to start the program?"), true),
              1290, 300);
        auto *tip = new VornTool::TipDialog;
        tip->setTitle(tr("VornTool::VORNToolMainPage", "Exit"));
        tip->setTipText(tr("VornTool::VORNToolMainPage", "Exit the VORN software?"));
        tip->setFixedSize(350, 220);
        place(tip, 1290, 580);
        // Texts and kinds go in step: success, info, error, stacked 140 px apart from y 420.
        const QString texts[] = {tr(kExport, "Saving succeed."), tr(kExport, "Please input file name."),
                                 tr(kExport, "The file name has been used, please change it")};
        const int kinds[] = {VornTool::WarningDialog::Success, VornTool::WarningDialog::Info,
                             VornTool::WarningDialog::Error};
        for (int i = 0; i < 3; ++i)
            place(new VornTool::WarningDialog(kinds[i], texts[i], nullptr), 760, 420 + i * 140);
        place(coveredWindow(), 1100, 840);
        place(titleBars(), 300, 960);
    }
    // Tested only by its own name, so all does not show it.
    if (scene == QLatin1String("export-messages")) {
        // The system's reason on a second line, in the taller box; the refused file name.
        auto *failed = new VornTool::WarningDialog(
                VornTool::WarningDialog::Error,
                tr(kExport, "Saving failed.") + QStringLiteral("\nPermission denied"), nullptr);
        failed->resize(310, 160);
        windows.emplace_back(failed);
        failed->move(20, 20);
        failed->show();
        auto *refused = new VornTool::WarningDialog(
                VornTool::WarningDialog::Error, tr(kExport, "The file name cannot contain \"/\" or \"\\\"."), nullptr);
        windows.emplace_back(refused);
        refused->move(20, 220);
        refused->show();
    }
    // Declared in main's scope so the runner outlives the modify branch; the progress dialog below
    // gets only its pointer.
    std::unique_ptr<VornTool::BatchRunner> runner;
    if (scene == QLatin1String("modify")) {
        auto place = [&windows](QWidget *widget, int x, int y) {
            windows.emplace_back(widget);
            widget->move(x, y);
            widget->show();
        };
        // Twelve registered devices: the first alone on the single page, all twelve on the batch
        // page.
        const QVector<DeviceInfo> devices = galleryDevices(12);
        auto *single = new VornTool::DeviceModifyPage;
        single->onCurrentSelectionChange(SingleModify, {devices.first()});
        place(framedPage(single), 10, 10);
        auto *batch = new VornTool::DeviceModifyPage;
        batch->onCurrentSelectionChange(BatchModify, devices);
        for (const auto &[name, text] : {std::pair{"m_lineEditStartIp", "192.168.1.100"},
                                         {"m_lineEditSubnetMask", "255.255.255.0"},
                                         {"m_lineEditGateway", "192.168.1.1"}, {"m_lineEditPort", "8000"},
                                         {"m_lineEditHttpPort", "80"}})
            batch->findChild<QLineEdit *>(QString::fromLatin1(name))->setText(QString::fromLatin1(text));
        place(framedPage(batch), 430, 10);

        runner = std::make_unique<VornTool::BatchRunner>();
        // At most 2 jobs at once, each sleeping 1.5 s, so the twelve finish after about 9 s and
        // the dialog counts up in pairs.
        runner->setMaxInFlight(2);
        QVector<VornTool::BatchRunner::Entry> jobs;
        for (int i = 0; i < 12; ++i)
            jobs.append({QStringLiteral("192.168.1.%1").arg(100 + i), [] {
                             QThread::msleep(1500);
                             VornTool::DeviceJobResult result;
                             result.ok = true;
                             return result;
                         }});
        auto *progress = new VornTool::BatchProgressDialog(runner.get(), tr("VornTool::DeviceModifyPage",
                                                                            "Batch Modify Network parameters"));
        runner->start(jobs);
        place(progress, 860, 10);

        // Every device succeeds with its planned address 192.168.1.(100+i). The exceptions are 3
        // and 7, which failed, and 10 and 11, which were cancelled; these keep their old address.
        QVector<DeviceInfo> outcomes = devices;
        for (int i = 0; i < outcomes.size(); ++i) {
            outcomes[i].ipv4Address = QStringLiteral("192.168.1.%1").arg(100 + i);
            outcomes[i].modifyOutcome = DeviceOutcome::Succeeded;
            outcomes[i].modifyResult = tr("VornTool::ModifyResultText", "Succeed");
        }
        outcomes[3].modifyOutcome = DeviceOutcome::Failed;
        outcomes[3].modifyResult = VornTool::ModifyResultText::failure(2011);
        outcomes[3].ipv4Address = devices.at(3).ipv4Address;
        outcomes[7].modifyOutcome = DeviceOutcome::Failed;
        outcomes[7].modifyResult = VornTool::ModifyResultText::failure(2024, 4, 0);
        outcomes[7].ipv4Address = devices.at(7).ipv4Address;
        for (int i = 10; i < 12; ++i) {
            outcomes[i].modifyOutcome = DeviceOutcome::Cancelled;
            outcomes[i].modifyResult = tr("VornTool::ModifyResultText", "Cancelled");
            outcomes[i].ipv4Address = devices.at(i).ipv4Address;
        }
        auto *results = new VornTool::DeviceModifyResultPage;
        results->setResults(outcomes);
        results->hideColumn(VornTool::DeviceModifyResultPage::ColumnExportGuid);
        results->hideColumn(VornTool::DeviceModifyResultPage::ColumnCloud);
        results->hideColumn(VornTool::DeviceModifyResultPage::ColumnWifi);
        place(results, 860, 260);
    }
    if (scene == QLatin1String("find")) {
        // Forty devices, a search and a state filter applied; a ticked device is hidden by them.
        galleryDevices(40);
        QList<VornDeviceInfo> records;
        VornDeviceInfoManager::Instance()->getAllDevices(records);
        VornDeviceInfoManager::Instance()->clear();
        auto *list = new VornTool::DeviceDisplayPage;
        for (int i = 0; i < records.size(); ++i) {
            // Every fifth device from index 2 (2, 7, 12 ...) is activated, the rest not.
            records[i].activationState = i % 5 == 2 ? 1 : 0;
            list->onDeviceLogin(records.at(i));
        }
        // Rows 0 and 2 are ticked before the search and filter, so a ticked row can end up hidden.
        list->model()->setCheckState(0, Qt::Checked);
        list->model()->setCheckState(2, Qt::Checked);
        list->findChild<QLineEdit *>(QStringLiteral("m_editDeviceSearch"))->setText(QStringLiteral("vd-4f"));
        list->findChild<QComboBox *>(QStringLiteral("m_comboActivationState"))->setCurrentIndex(1);
        list->applyFilter();
        list->resize(1000, 560);
        windows.emplace_back(list);
        list->move(10, 10);
        list->show();
    }
    if (scene == QLatin1String("selection")) {
        // The list beside the panel, wired as in the main window. 1: three devices ticked, one of
        // them hidden by the search, and the question a call on them asks; 2: the one ticked
        // device was restored to its default elsewhere, and its new record arrived.
        const int page = args.size() > 2 ? args.at(2).toInt() : 1;
        galleryDevices(40);
        QList<VornDeviceInfo> records;
        VornDeviceInfoManager::Instance()->getAllDevices(records);
        VornDeviceInfoManager::Instance()->clear();
        const ListBesidePage scene = listBesidePage();
        QWidget *window = scene.window;
        VornTool::DeviceDisplayPage *list = scene.list;
        for (int i = 0; i < records.size(); ++i) {
            records[i].activationState = i % 5 == 2 ? 1 : 0;
            list->onDeviceLogin(records.at(i));
        }
        const auto tick = [list](int row) {
            list->model()->setCheckState(row, Qt::Checked);
        };
        window->resize(1400, 780);
        window->move(10, 10);
        window->show();
        windows.emplace_back(window);
        if (page == 1) {
            // Rows 1, 6 and 10 are ticked before the search and filter below hide some of them.
            for (int row : {1, 6, 10})
                tick(row);
            list->findChild<QLineEdit *>(QStringLiteral("m_editDeviceSearch"))->setText(QStringLiteral("vd-4f"));
            list->findChild<QComboBox *>(QStringLiteral("m_comboActivationState"))->setCurrentIndex(1);
            list->applyFilter();
            QVector<DeviceInfo> ticked;
            // Each ticked row becomes a DeviceInfo whose first three fields are empty and whose
            // next two are the row's serial number and MAC.
            for (int row : list->checkedRows())
                ticked.append(DeviceInfo{QString(), QString(), QString(),
                                         list->model()->fieldText(row, VornTool::DeviceInfoModel::FieldSerialNumber),
                                         list->model()->fieldText(row, VornTool::DeviceInfoModel::FieldMac)});
            auto *question = new VornTool::HiddenDevicesQuestion;
            // Passes the hidden ones and the total number ticked.
            question->setDevices(list->hiddenDevices(ticked), int(ticked.size()));
            question->move(450, 220);
            question->show();
            windows.emplace_back(question);
        } else {
            tick(3);
            // Record 3's row is ticked, then the same record comes back as activated with event 2,
            // through the update path.
            VornDeviceInfo restored = records.at(3);
            restored.activationState = 1;
            restored.event = 2;
            list->onDeviceUpdate(restored);
        }
    }
    if (scene == QLatin1String("plan")) {
        galleryDevices(6);
        QList<VornDeviceInfo> listed;
        VornDeviceInfoManager::Instance()->getAllDevices(listed);
        // A plan matched to the six registered devices. One row names its device by MAC, one gives
        // an HTTP port and one asks for DHCP.
        const QByteArray text = "device,address,mask,gateway,http port,dhcp\n"
                                "VC2120FI20240312CCWR100000001,10.20.0.11,255.255.255.0,10.20.0.1,,\n"
                                "VC2120FI20240312CCWR100000002,10.20.0.12,255.255.255.0,10.20.0.1,8080,\n"
                                "02:1A:2B:3C:4D:02,10.20.0.13,255.255.255.0,10.20.0.1,,\n"
                                "VC2120FI20240312CCWR100000004,,,,,yes\n";
        const QByteArray faulty = "device,address,mask,gateway\n"
                                  "VC2120FI20240312CCWR100000001,10.20.0.11,255.255.255.0,10.20.0.1\n"
                                  "VC2120FI20240312CCWR100000002,10.20.0.11,255.255.255.0,10.20.0.1\n"
                                  "VC2120FI20240312CCWR100000003,192.168.1.68,255.255.255.0,192.168.1.1\n"
                                  "VC2120FI20240312CCWR100000005,10.20.0.255,255.255.255.0,10.20.0.1\n"
                                  "VC2120FI20240312CCWR100000004,10.20.0.14,255.255.255.0,10.21.0.1\n"
                                  "VC2120FI20240312CCWR100000099,10.20.0.19,255.255.255.0,10.20.0.1\n";
        int y = 10;
        // Each plan is read from a memory buffer, checked against the registered records and
        // previewed. y places the dialogs 540 px apart and also numbers the shown file name:
        // plan-10, then plan-550.
        for (const QByteArray &content : {text, faulty}) {
            QBuffer buffer;
            buffer.setData(content);
            buffer.open(QIODevice::ReadOnly);
            VornTool::AddressPlan plan;
            plan.read(buffer);
            const VornTool::AddressPlanCheck check(plan.entries(), listed);
            auto *preview = new VornTool::AddressPlanDialog(QStringLiteral("/home/site/plan-%1.csv").arg(y), check);
            windows.emplace_back(preview);
            preview->move(10, y);
            preview->show();
            y += 540;
        }
    }
    if (scene == QLatin1String("check-messages")) {
        for (auto &window : checkMessagesScene())
            windows.push_back(std::move(window));
    }
    // The scene helpers get every name and return nothing for names they do not own, so no name
    // test is needed here.
    for (auto &window : outcomeScene(scene))
        windows.push_back(std::move(window));
    for (auto &window : maintenanceScene(scene))
        windows.push_back(std::move(window));
    for (auto &window : onvifScene(scene, args.size() > 2 ? args.at(2).toInt() : 1))
        windows.push_back(std::move(window));
    if (scene == QLatin1String("password")) {
        const int page = args.size() > 2 ? args.at(2).toInt() : 1;
        for (auto &window : passwordScene(page))
            windows.push_back(std::move(window));
    }
    if (scene == QLatin1String("about") || scene == QLatin1String("all")) {
        auto *host = new QWidget;
        windows.emplace_back(host);
        // update-off as the second argument shows the update button greyed with its reason.
        aptui::Menu *menu = aboutMenu(host, args.size() > 2 && args.at(2) == QLatin1String("update-off"));
        // Pops up after 300 ms, once the event loop runs. The host is never shown and only owns
        // the menu.
        QTimer::singleShot(300, menu, [menu] { menu->popup(QPoint(40, 700)); });
    }
    if (scene == QLatin1String("unverified")) {
        // Value-initialised, so each field not set here is zero. qstrncpy bounds each copy by the
        // field size and ends it with a zero.
        VornDeviceInfo device{};
        qstrncpy(device.serialNumber, "VC2120FI20240312CCWR100000007", sizeof device.serialNumber);
        qstrncpy(device.ipv4Address, "192.168.1.64", sizeof device.ipv4Address);
        qstrncpy(device.deviceDescription, "VC-2120FI", sizeof device.deviceDescription);
        device.unverified = 1;
        const quint8 fingerprint[] = {0x3c, 0x91, 0x5e, 0x07, 0xa2, 0x44, 0xd8, 0x19, 0x6b, 0xf0};
        // Copies the ten bytes into the start of keyFingerprint; the rest stays zero.
        std::memcpy(device.keyFingerprint, fingerprint, sizeof fingerprint);
        auto *question = new VornTool::UnverifiedDeviceQuestion;
        question->setDevice(device);
        windows.emplace_back(question);
        question->show();
    }
    if (scene == QLatin1String("cloud")) {
        for (QWidget *widget : cloudScene()) {
            windows.emplace_back(widget);
            widget->show();
        }
    }
    if (scene == QLatin1String("activation")) {
        // Four pages side by side at x 10, 430, 850 and 1270: one new device, a batch of two, a
        // mixed selection holding the not-activated device 9, and the Wi-Fi form.
        const struct
        {
            ModifyPage kind;
            QVector<VornDeviceInfo> records;
            const char *password;
            bool ssid;
            int x;
        } pages[] = {
            {SingleActivate, {newDevice(1, 0x0c, 0x07, 0b000111)}, "Abcd1234", false, 10},
            {BatchActivate, {newDevice(2, 0, 0x04, 0b11), newDevice(3, 0, 0, 0b110)}, "abcdefg1", false, 430},
            {MixedSelection, {newDevice(9, 0, 0, 0), newDevice(4, 0, 0, 0)}, "", false, 850},
            {SingleActivate, {newDevice(5, 0, 0x04, 0)}, "", true, 1270},
        };
        for (const auto &entry : pages) {
            windows.emplace_back(activationPage(entry.kind, entry.records, QString::fromLatin1(entry.password),
                                                entry.ssid));
            windows.back()->move(entry.x, 10);
            windows.back()->show();
        }
        // The connect widget is shown on its own below the pages.
        auto *code = new VornTool::TuvConnectWidget;
        windows.emplace_back(code);
        code->move(1100, 820);
        code->show();
    }
    // Returns the event loop's exit code. The owned windows are destroyed afterwards, as main
    // returns.
    return app.exec();
}
