/*
 * Shows the password-recovery dialogs against an in-process lab of two virtual devices on
 * loopback. The first call starts the lab and connects the handler's online signal to a store of
 * records keyed by serial number. It then sends an inquiry and pumps events for up to 5 s until
 * both devices answer. Later calls reuse the running lab and the stored records. passwordScene
 * builds the chosen page's dialogs from those records, fills their fields by object name and
 * places them. It returns no windows when the lab failed or fewer than two records arrived.
 */
#include "PasswordScenes.h"

#include "AdminPasswordDialog.h"
#include "DeviceDisplayPage.h"
#include "DeviceFilterModel.h"
#include "DeviceGenerator.h"
#include "DeviceInfoModel.h"
#include "EmailSecurityTipDialog.h"
#include "GuidAndQustionDialog.h"
#include "Lab.h"
#include "RecordText.h"
#include "ResetPasswordDialog.h"
#include "RestorePasswordDialog.h"
#include "Singleton.h"
#include "ToolTargets.h"
#include "VornDeviceInfoManager.h"
#include "VornHandler.h"

#include <KoraGUIToolkit/CTableView.h>
#include <Interaction.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTimer>

namespace {

// A function-local static map holding the last record heard per serial number. It outlives each
// scene call and is shared by the signal handler in startLab and by passwordScene.
QMap<QString, VornDeviceInfo> &heard()
{
    static QMap<QString, VornDeviceInfo> records;
    return records;
}

// Devices of every kind, on 127.0.0.1 only.
QVector<vornlab::VirtualDevice> startLab(vornlab::Lab &lab)
{
    // Two devices from seed 77. Each gets the same admin password, extra capability bits, the own
    // family, three security answers and a reserved address, so every recovery mode has data.
    QVector<vornlab::VirtualDevice> devices = vornlab::generateDevices(2, 77);
    for (vornlab::VirtualDevice &d : devices) {
        d.adminPassword = "Gallery2026";
        d.capabilityFlags |= 0x40 | 0x80;
        d.capabilityFlags2 |= 0x01 | 0x04 | 0x08;
        d.capabilityFlags3 |= 0x02;
        d.deviceFamily = vornlab::kOwnFamily;
        d.recordKind = 0;
        d.securityAnswers = {{2, "blue"}, {7, "rex"}, {15, "oslo"}};
        d.reservedEmail = "owner@mail.lab";
    }
    // Only the second device gets these user fields. passwordScene calls its record named and
    // opens the question mode on it.
    devices[1].userKind = 1;
    devices[1].userName = "operator";
    // The empty vector makes passwordScene return no windows.
    if (!lab.start(devices))
        return {};
    vornlab::pointToolAt(lab.port());
    VORN::VornHandler *handler = Singleton::CSingleton<VORN::VornHandler>::Instance();
    // Each online record replaces the stored one. Only a serial not heard before is added to the
    // manager, so a repeated answer is not registered twice.
    QObject::connect(handler, &VORN::VornHandler::signalDeviceOnline, handler, [](VornDeviceInfo info) {
        const QString serial = QString::fromLatin1(fieldText(info.serialNumber));
        if (!heard().contains(serial))
            VornDeviceInfoManager::Instance()->addDevice(info);
        heard().insert(serial, info);
    });
    handler->start();
    handler->sendInquiry();
    QElapsedTimer timer;
    timer.start();
    // Runs until each device has answered or 5 s pass, handling events in slices of at most 50 ms
    // so the signal can arrive. A timeout leaves fewer records, and passwordScene then shows
    // nothing.
    while (heard().size() < devices.size() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return devices;
}

// Finds a child of type T by object name, or returns null when none matches.
template <class T>
T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

void type(QWidget *dialog, const char *name, const QString &text)
{
    // A missing edit is skipped, so a name absent from the current mode does no harm.
    if (auto *edit = child<QLineEdit>(dialog, name))
        edit->setText(text);
}

// Selects the entry whose item data equals mode. findData gives -1 for an unknown mode, which
// leaves no entry selected.
void selectMode(QWidget *dialog, int mode)
{
    auto *combo = child<QComboBox>(dialog, "m_cmbSecurityMode");
    combo->setCurrentIndex(combo->findData(mode));
}

} // namespace

std::vector<std::unique_ptr<QWidget>> passwordScene(int page)
{
    // Static, so the lab started on the first call keeps running, and later calls take its devices
    // instead of starting another.
    static vornlab::Lab lab;
    std::vector<std::unique_ptr<QWidget>> windows;
    const QVector<vornlab::VirtualDevice> devices = lab.isRunning() ? lab.devices() : startLab(lab);
    // Both devices and both records are needed, so a failed or timed-out start shows nothing.
    if (devices.size() < 2 || heard().size() < 2)
        return windows;
    const VornDeviceInfo admin = heard().value(QString::fromLatin1(devices.at(0).serialNumber));
    const VornDeviceInfo named = heard().value(QString::fromLatin1(devices.at(1).serialNumber));
    auto place = [&windows](QWidget *widget, int x, int y) {
        windows.emplace_back(widget);
        widget->move(x, y);
        widget->show();
    };
    using VornTool::ResetPasswordDialog;
    if (page == 1) {
        auto *key = new ResetPasswordDialog(admin);
        child<QPushButton>(key, "m_btnQRcode")->click();
        type(key, "m_lineEditFilePath", QStringLiteral("3F6A0C19D2B4E87A5C01F9D3B7E2A460"));
        type(key, "m_lineEditNewPassword", QStringLiteral("Abcd1234"));
        type(key, "m_lineEditConfirmPassword", QStringLiteral("Abcd1234"));
        place(key, 20, 20);
        auto *guid = new ResetPasswordDialog(admin);
        // GuidMode, QuestionMode and EmailMode are matched through the combo's item data by
        // selectMode.
        selectMode(guid, ResetPasswordDialog::GuidMode);
        type(guid, "m_lineEditGuidFilePath", QStringLiteral("/home/operator/VC2120-202612130305.xml"));
        type(guid, "m_lineEditNewPassword2", QStringLiteral("abcd1234"));
        place(guid, 680, 20);
        auto *question = new ResetPasswordDialog(named);
        selectMode(question, ResetPasswordDialog::QuestionMode);
        type(question, "m_lineEditAnswer1", QStringLiteral("blue"));
        type(question, "questionPwdEdit", QStringLiteral("abcdEFGH"));
        place(question, 1340, 20);
    } else if (page == 2) {
        auto *email = new ResetPasswordDialog(admin);
        selectMode(email, ResetPasswordDialog::EmailMode);
        type(email, "emailCodeEdit", QStringLiteral("48213907"));
        type(email, "emailNewPwdEdit", QStringLiteral("Abcd12!x"));
        place(email, 20, 20);
        auto *restore = new VornTool::RestorePasswordDialog(nullptr, QString::fromLatin1(devices.at(0).serialNumber));
        place(restore, 640, 20);
        place(new VornTool::EmailSecurityTipDialog, 640, 400);
    } else if (page == 4) {
        QVector<DeviceInfo> list(1);
        list[0].serialNumber = QString::fromLatin1(devices.at(0).serialNumber);
        list[0].mac = QString::fromLatin1(devices.at(0).mac);
        auto *setup = new VornTool::GuidAndQustionDialog(nullptr, true, true, true);
        setup->setDeviceList(list);
        setup->setPassword(QStringLiteral("Gallery2026"));
        place(setup, 200, 100);
        // As Escape does: the question runs modally over the setup.
        QTimer::singleShot(500, setup, [setup] { setup->reject(); });
    } else if (page == 5) {
        // The list fed with the lab's records (they are the registry's already).
        VornDeviceInfoManager::Instance()->clear();
        auto *list = new VornTool::DeviceDisplayPage;
        // One record per device, fed in serial-number order, since QMap iterates sorted by key.
        for (const VornDeviceInfo &record : std::as_const(heard()))
            list->onDeviceLogin(record);
        list->resize(1100, 420);
        place(list, 20, 20);
        auto *prompt = new VornTool::AdminPasswordDialog(
            QCoreApplication::translate("VornTool::DeviceDisplayPage", "Set up password recovery"),
            QStringLiteral("%1 (%2)").arg(QString::fromLatin1(devices.at(0).serialNumber),
                                         QString::fromLatin1(devices.at(0).ipv4Address)));
        type(prompt, "m_lineEditAdminPassword", QStringLiteral("Gallery2026"));
        place(prompt, 1180, 20);
        // After 500 ms, opens the row menu at the centre of row 0, column 4, as a click there
        // would.
        QTimer::singleShot(500, list, [list] {
            KoraGUIToolkit::CTableView *view = list->tableView();
            const QModelIndex index = view->model()->index(0, 4);
            list->onRowMenu(view->visualRect(index).center());
        });
    } else if (page == 6) {
        // The key page after "QR code" and then "Export": the code shows the request just exported.
        auto *key = new ResetPasswordDialog(admin);
        place(key, 20, 20);
        child<QPushButton>(key, "m_btnQRcode")->click();
        // A fixed folder under the temp directory, created if it is missing.
        const QString directory = QDir::temp().filePath(QStringLiteral("vorn-gallery-export"));
        QDir().mkpath(directory);
        // The handlers answer the folder chooser with that folder and accept any dialog, so the
        // Export click runs without asking. They are reset right after, so nothing later is
        // answered this way.
        aptui::Interaction::setDirectoryHandler([directory](const QString &, const QString &) { return directory; });
        aptui::Interaction::setDialogHandler([](QDialog *) { return int(QDialog::Accepted); });
        child<QPushButton>(key, "m_btnExport")->click();
        aptui::Interaction::resetHandlers();
    } else {
        QVector<DeviceInfo> list(1);
        list[0].serialNumber = QString::fromLatin1(devices.at(0).serialNumber);
        list[0].mac = QString::fromLatin1(devices.at(0).mac);
        int x = 20;
        // Modes 0 to 2 side by side. Each next setup starts 20 px right of the width the previous
        // one has once shown.
        for (int mode = 0; mode < 3; ++mode) {
            auto *setup = new VornTool::GuidAndQustionDialog(nullptr, true, true, true);
            setup->setDeviceList(list);
            setup->setPassword(QStringLiteral("Gallery2026"));
            selectMode(setup, mode);
            if (mode == 0)
                type(setup, "m_lineEditFilePath", QStringLiteral("/home/operator/recovery"));
            if (mode == 1) {
                // Picks questions 2 and 3 by index and answers the first, so the question mode
                // shows filled.
                child<QComboBox>(setup, "m_cmbQuestion2")->setCurrentIndex(6);
                child<QComboBox>(setup, "m_cmbQuestion3")->setCurrentIndex(14);
                type(setup, "m_lineEditAnswer1", QStringLiteral("blue"));
            }
            if (mode == 2)
                type(setup, "emailEdit", QStringLiteral("owner@mail.lab"));
            place(setup, x, 20);
            x += setup->width() + 20;
        }
    }
    return windows;
}
