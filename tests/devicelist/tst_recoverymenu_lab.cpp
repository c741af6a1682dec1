// The list's row menu leads back to the password-recovery setup of an activated device: the
// administrator password is asked, then the setup opens for that device with what it offers,
// against lab devices through the real discovery library.
#include "AdminPasswordDialog.h"
#include "BuiltInDrivers.h"
#include "DeviceDisplayPage.h"
#include "DeviceFilterModel.h"
#include "DeviceInfoModel.h"
#include "GuidAndQustionDialog.h"
#include "ToolTargets.h"

#include "DeviceGenerator.h"
#include "Lab.h"
#include "VornHandler.h"
#include "SettingsFiles.h"

#include <BaseTitle.h>
#include <Interaction.h>
#include <KoraGUIToolkit/CTableView.h>
#include <WarningDialog.h>

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using VornTool::DeviceDisplayPage;
using VornTool::DeviceInfoModel;
using VornTool::GuidAndQustionDialog;
using vornlab::VirtualDevice;

namespace {

// Admin password given to every lab device; the NotActivated device has it cleared below.
const QByteArray kPassword = "Menu2026ok";

// These values index m_devices and tag the data rows; DeviceCount is the number of devices to
// generate.
enum Device { Everything, EmailOnly, NoRecovery, NotActivated, DeviceCount };

} // namespace

class TestRecoveryMenuLab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void offeredFor_data();
    void offeredFor();
    void setUpFromMenu_data();
    void setUpFromMenu();

private:
    // Finds the device's source-model row by its serial number and MAC, both taken from the
    // generated device.
    int rowOf(Device d) const
    {
        return m_page->model()->rowOf(QString::fromLatin1(m_devices.at(d).serialNumber),
                                      QString::fromLatin1(m_devices.at(d).mac));
    }
    // Opens the row's context menu as a right click does, returns its entries and chooses the one
    // named `choose` (closes the menu when empty or missing).
    QStringList rowMenu(Device d, const QString &choose = QString());
    // Reads the lab's live copy of the device, which reflects changes made through the tool, not
    // the m_devices copy taken at start; the device must exist in the lab.
    VirtualDevice labDevice(Device d) const { return *m_lab.device(m_devices.at(d).serialNumber); }

    vornlab::Lab m_lab;
    std::unique_ptr<DeviceDisplayPage> m_page;
    QVector<VirtualDevice> m_devices;
};

void TestRecoveryMenuLab::initTestCase()
{
    qRegisterMetaType<VornDeviceInfo>("VornDeviceInfo");
    // The column file is written before the page is created so that it is already present when the
    // page is built.
    QVERIFY(DeviceInfoModel::writeColumnFile(aptui::userSettingsPath(QStringLiteral("ColumnConfig.xml")),
                                             DeviceInfoModel::naturalColumnMap()));
    m_devices = vornlab::generateDevices(DeviceCount, 5150);
    for (VirtualDevice &d : m_devices) {
        d.adminPassword = kPassword;
        d.deviceFamily = vornlab::kOwnFamily;
        d.recordKind = 0;
        // Everything keeps both flag sets; EmailOnly loses capabilityFlags2 and NoRecovery loses
        // both, which the data rows tie to three offered modes, ReservedEmail only, and no menu
        // entry.
        d.capabilityFlags2 = 0x04 | 0x08;
        d.capabilityFlags3 = 0x02;
        d.reservedEmail.clear();
    }
    m_devices[EmailOnly].capabilityFlags2 = 0;
    m_devices[NoRecovery].capabilityFlags2 = 0;
    m_devices[NoRecovery].capabilityFlags3 = 0;
    // An empty admin password makes this device the not-activated case.
    m_devices[NotActivated].adminPassword.clear();
    QString error;
    QVERIFY2(m_lab.start(m_devices, 0, &error), qPrintable(error));
    vornlab::pointToolAt(m_lab.port());

    m_page = std::make_unique<DeviceDisplayPage>();
    m_page->resize(1200, 500);
    m_page->show();
    VORN::VornHandler *handler = Singleton::CSingleton<VORN::VornHandler>::Instance();
    m_page->listenTo(VornTool::builtInDrivers());
    QVERIFY(handler->start());
    QVERIFY(handler->sendInquiry());
    // Every later test looks rows up by serial and MAC, so all devices must be listed first;
    // discovery gets up to ten seconds.
    QTRY_COMPARE_WITH_TIMEOUT(m_page->model()->rowCount(), int(DeviceCount), 10000);
}

void TestRecoveryMenuLab::cleanup()
{
    // Dialog handlers capture a finished test's locals by reference, so they are dropped after
    // each test function.
    aptui::Interaction::resetHandlers();
}

void TestRecoveryMenuLab::cleanupTestCase()
{
    m_page.reset();
}

QStringList TestRecoveryMenuLab::rowMenu(Device d, const QString &choose)
{
    KoraGUIToolkit::CTableView *view = m_page->tableView();
    // The row is found in the source model and then mapped through the filter model, because the
    // view shows filtered indexes.
    const QModelIndex source = m_page->model()->fieldIndex(rowOf(d), DeviceInfoModel::FieldSerialNumber);
    const QModelIndex index = m_page->filterModel()->mapFromSource(source);
    // Scrolling first keeps visualRect meaningful for a row outside the visible area.
    view->scrollTo(index);
    const QPoint position = view->visualRect(index).center();

    QStringList entries;
    // The lambda reads entries and chooses while the menu is open; since entries are returned
    // right after sendEvent, the poll must run inside the event loop that the open menu spins.
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopping at once keeps a later tick from handling the same menu again.
        poll.stop();
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            entries.append(action->text());
            if (action->text() == choose)
                chosen = action;
        }
        // With an empty or unmatched choose, Escape closes the menu without triggering anything.
        if (!chosen) {
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        // The chosen action is made active and Return triggers it, as a keyboard user would.
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    poll.start();
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, view->viewport()->mapToGlobal(position));
    QCoreApplication::sendEvent(view->viewport(), &event);
    // Also stops the poll when no menu ever appeared.
    poll.stop();
    return entries;
}

void TestRecoveryMenuLab::offeredFor_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<bool>("offered");

    QTest::newRow("activated, every way") << int(Everything) << true;
    QTest::newRow("activated, e-mail only") << int(EmailOnly) << true;
    QTest::newRow("activated, no way of recovery") << int(NoRecovery) << false;
    QTest::newRow("not activated") << int(NotActivated) << false;
}

void TestRecoveryMenuLab::offeredFor()
{
    QFETCH(int, device);
    QFETCH(bool, offered);

    const QStringList entries = rowMenu(Device(device));
    QVERIFY(entries.contains(QStringLiteral("Copy serial number")));
    // Copy serial number is offered for every device; the recovery entry only for an activated
    // device that offers at least one way of recovery.
    QCOMPARE(entries.contains(QStringLiteral("Set up password recovery...")), offered);
}

void TestRecoveryMenuLab::setUpFromMenu_data()
{
    QTest::addColumn<int>("device");
    // What the operator types into the prompt, one Confirm each; Cancel after the last one
    // unless the prompt was accepted.
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QList<int>>("modes");

    const QString password = QString::fromLatin1(kPassword);
    // Compared verbatim with the tool's message text.
    const QString emailSet = QStringLiteral("Set reserved email successed.");
    QTest::newRow("every way offered") << int(Everything) << QStringList{password} << QStringList{emailSet}
                                       << QList<int>{GuidAndQustionDialog::GuidExport, GuidAndQustionDialog::Questions,
                                                     GuidAndQustionDialog::ReservedEmail};
    QTest::newRow("e-mail only") << int(EmailOnly) << QStringList{password} << QStringList{emailSet}
                                 << QList<int>{GuidAndQustionDialog::ReservedEmail};
    // The first Confirm with an empty field brings up the warning and leaves the prompt open; the
    // second Confirm with the password is accepted.
    QTest::newRow("empty password asked again")
        << int(EmailOnly) << QStringList{QString(), password}
        << QStringList{QStringLiteral("Sorry, please enter the administrator password."), emailSet}
        << QList<int>{GuidAndQustionDialog::ReservedEmail};
    // With nothing typed, the loop is skipped and Cancel is clicked at once, so no warning, setup
    // or e-mail change is expected.
    QTest::newRow("prompt cancelled") << int(Everything) << QStringList() << QStringList() << QList<int>();
}

void TestRecoveryMenuLab::setUpFromMenu()
{
    QFETCH(int, device);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, messages);
    QFETCH(QList<int>, modes);

    const Device target = Device(device);
    // The same device serves several rows, so its reserved e-mail is cleared first to keep rows
    // independent of each other.
    QVERIFY(m_lab.changeDevice(m_devices.at(target).serialNumber, [](VirtualDevice &d) { d.reservedEmail.clear(); }));
    QStringList shown;
    QStringList prompts;
    QList<QList<int>> setups;
    const QString address = QStringLiteral("menu%1@mail.lab").arg(device);
    // Each dialog the tool opens is routed to this handler, whose return value stands in for the
    // dialog's result.
    aptui::Interaction::setDialogHandler([&](QDialog *dialog) {
        if (auto *box = qobject_cast<VornTool::WarningDialog *>(dialog)) {
            shown.append(box->findChild<QLabel *>(QStringLiteral("m_labelWarnText"))->text());
            return int(QDialog::Accepted);
        }
        // The prompt's title and device label are recorded for the check against the listed serial
        // number and address.
        if (auto *prompt = qobject_cast<VornTool::AdminPasswordDialog *>(dialog)) {
            prompts.append(prompt->windowTitle() + QLatin1Char('|')
                           + prompt->findChild<QLabel *>(QStringLiteral("m_labelDevice"))->text());
            auto *field = prompt->findChild<QLineEdit *>(QStringLiteral("m_lineEditAdminPassword"));
            for (const QString &text : typed) {
                field->clear();
                QTest::keyClicks(field, text);
                prompt->confirmButton()->click();
                // A hidden prompt has been accepted; one that stays visible is tried with the next
                // text.
                if (!prompt->isVisible())
                    return prompt->result();
            }
            QTest::mouseClick(prompt->cancelButton(), Qt::LeftButton);
            return prompt->result();
        }
        // Records the modes offered, in combo order, then sets up a reserved e-mail with the row's
        // address and confirms.
        if (auto *setup = qobject_cast<GuidAndQustionDialog *>(dialog)) {
            auto *mode = setup->findChild<QComboBox *>(QStringLiteral("m_cmbSecurityMode"));
            QList<int> offered;
            for (int i = 0; i < mode->count(); ++i)
                offered.append(mode->itemData(i).toInt());
            setups.append(offered);
            mode->setCurrentIndex(mode->findData(int(GuidAndQustionDialog::ReservedEmail)));
            setup->findChild<QLineEdit *>(QStringLiteral("emailEdit"))->setText(address);
            setup->confirmButton()->click();
            return int(QDialog::Rejected);
        }
        qWarning("unexpected dialog %s", dialog->metaObject()->className());
        return int(QDialog::Rejected);
    });

    const QStringList entries = rowMenu(target, QStringLiteral("Set up password recovery..."));
    QVERIFY(entries.contains(QStringLiteral("Set up password recovery...")));
    const VirtualDevice &listed = m_devices.at(target);
    QCOMPARE(prompts, QStringList{QStringLiteral("Set up password recovery|%1 (%2)")
                                      .arg(QString::fromLatin1(listed.serialNumber),
                                           QString::fromLatin1(listed.ipv4Address))});
    QCOMPARE(shown, messages);
    // Exactly one setup dialog is expected when the prompt is accepted, and none when it is
    // cancelled.
    QCOMPARE(setups, modes.isEmpty() ? QList<QList<int>>() : QList<QList<int>>{modes});
    const VirtualDevice now = labDevice(target);
    // The lab device holds the address only if the setup was confirmed; a cancelled prompt leaves
    // it empty.
    QCOMPARE(now.reservedEmail, modes.isEmpty() ? QByteArray() : address.toLatin1());
    // Neither the empty entry nor the accepted password may count as a failed login on the device.
    QCOMPARE(now.failedAttempts, 0);
}

QTEST_MAIN(TestRecoveryMenuLab)
#include "tst_recoverymenu_lab.moc"
