// The configuration page against the lab's ONVIF cameras, as the operator drives it: a batch of
// cameras re-addressed from the form, each failure told in a sentence a person can act on, the
// restart a change may wait for, and the upkeep buttons for a selection of both protocols.
#include "DialogRecorder.h"
#include "ModifyLabFixture.h"
#include "ToolTargets.h"

#include "BuiltInDrivers.h"
#include "DeviceDisplayPage.h"
#include "DeviceDrivers.h"
#include "DeviceGenerator.h"
#include "DeviceInfoModel.h"
#include "DeviceLoginDialog.h"
#include "DeviceModifyPage.h"
#include "Lab.h"
#include "ModifyResultText.h"
#include "OnvifDeviceService.h"
#include "OnvifDriver.h"
#include "OnvifEntry.h"
#include "OnvifFace.h"
#include "SettingsFiles.h"
#include "TipDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace VornTool;
using Change = std::function<void(vornlab::VirtualDevice &)>;
// Registers the change callback type with Qt's meta-type system, so it can be a QTest data column
// and be read back with QFETCH in batchOfCameras.
Q_DECLARE_METATYPE(Change)

namespace {

// Sixteen cameras are enough for the whole run: the six batch rows take two each, singleCamera
// takes one, and mixedSelectionReboot searches the three that are left.
constexpr int kCameras = 16;

} // namespace

// All slots share one lab, one ONVIF face and one pair of pages started in initTestCase. Qt Test
// runs the slots in declaration order, so each slot draws fresh cameras from m_nextCamera, after
// the ones the earlier slots used.
class TestOnvifConfigureLab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void batchOfCameras_data();
    void batchOfCameras();
    void singleCamera();
    void mixedSelectionReboot();

private:
    // Finds the camera's ONVIF row by the key built from its endpoint reference. The waits treat a
    // negative row as one not listed yet.
    int rowOf(const vornlab::VirtualDevice &camera) const
    {
        return m_list->model()->rowOfKey(onvifKey(vornlab::onvifEndpointReference(camera)));
    }
    // Sets the check state of every row, not only the wanted ones, so rows ticked by an earlier
    // slot or row are cleared and the selection is exactly the given rows. The modify page's mode
    // follows that selection.
    void tickOnly(const QList<int> &rows)
    {
        DeviceInfoModel *model = m_list->model();
        for (int row = 0; row < model->rowCount(); ++row)
            model->setCheckState(row, rows.contains(row) ? Qt::Checked : Qt::Unchecked);
    }
    // Finds the form field by object name, clears it and types the text key by key. The page sees
    // the same edits an operator makes, and no earlier value is left in front of the new text.
    void type(const char *name, const QString &text)
    {
        auto *edit = m_modify->findChild<QLineEdit *>(QLatin1String(name));
        QVERIFY2(edit, name);
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    std::unique_ptr<vornlab::Lab> m_lab;
    std::unique_ptr<vornlab::OnvifFace> m_face;
    std::unique_ptr<DeviceDisplayPage> m_list;
    std::unique_ptr<DeviceModifyPage> m_modify;
    // Holds each camera as re-read from the lab after it starts. Slots copy a camera out before
    // changing it, so the copy keeps the starting address to compare against.
    QVector<vornlab::VirtualDevice> m_cameras;
    // Index of the next camera no slot has touched. batchOfCameras advances it twice per row and
    // singleCamera once.
    int m_nextCamera = 0;
};

void TestOnvifConfigureLab::initTestCase()
{
    QVERIFY(DeviceInfoModel::writeColumnFile(aptui::userSettingsPath(QStringLiteral("ColumnConfig.xml")),
                                             DeviceInfoModel::naturalColumnMap()));
    m_cameras = vornlab::generateOnvifDevices(kCameras, 4242);
    // Addresses of this test's own, apart from the 127.1.x.x other lab tests running beside it
    // in the same namespace give their generated cameras.
    for (int i = 0; i < m_cameras.size(); ++i) {
        m_cameras[i].ipv4Address = "127.77.0." + QByteArray::number(i + 1);
        // A 200 ms restart time keeps the rows that restart a camera from holding the test up.
        m_cameras[i].onvif.rebootMs = 200;
    }
    m_lab = std::make_unique<vornlab::Lab>();
    m_face = std::make_unique<vornlab::OnvifFace>(*m_lab);
    QString error;
    // Both servers are started with 0 as the port argument. The port in use is read back through
    // port() when the tool is pointed at them below.
    QVERIFY2(m_lab->start(m_cameras, 0, &error), qPrintable(error));
    QVERIFY2(m_face->start(0, &error), qPrintable(error));
    // Replaces each generated copy with the lab's own device record, so later comparisons start
    // from what the lab holds.
    for (vornlab::VirtualDevice &camera : m_cameras)
        camera = *m_lab->device(camera.serialNumber);
    vornlab::pointToolAt(m_lab->port(), m_face->port());

    auto *onvif = qobject_cast<OnvifDriver *>(builtInDrivers().driverFor(QStringLiteral("ONVIF")));
    QVERIFY(onvif);
    // Call and confirmation timeouts of 1.5 s and 2.5 s bound how long the "silent" row waits
    // before its camera is reported as not answering in time.
    onvif->setCallTimeout(1500);
    onvif->setConfirmTimeout(2500);
    m_list = std::make_unique<DeviceDisplayPage>();
    m_list->setPassBudgetMs(10000);
    m_modify = std::make_unique<DeviceModifyPage>();
    // Connects the list to the modify page before discovery starts, so later selections drive the
    // form.
    modifylab::wire(m_list.get(), m_modify.get());
    m_list->listenTo(builtInDrivers());
    // Each built-in driver must start discovering; a failure names the driver's protocol.
    for (DeviceDriver *driver : builtInDrivers().all())
        QVERIFY2(driver->startDiscovery(), qPrintable(driver->protocol()));
    // Waits up to 20 s for each camera to appear in the list, so no slot ticks a row that is not
    // there yet.
    for (const vornlab::VirtualDevice &camera : std::as_const(m_cameras))
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(camera) >= 0, 20000);
}

void TestOnvifConfigureLab::cleanupTestCase()
{
    // Stops discovery first, then frees the pages, the face and the lab in the reverse of their
    // creation order.
    for (DeviceDriver *driver : builtInDrivers().all())
        driver->stopDiscovery();
    m_modify.reset();
    m_list.reset();
    m_face.reset();
    m_lab.reset();
}

void TestOnvifConfigureLab::cleanup()
{
    // Runs after each slot and after each data row, so a password remembered or a dialog handler
    // set by one row cannot answer for the next.
    DeviceCredentials::session().forgetAll();
    aptui::Interaction::resetHandlers();
}

void TestOnvifConfigureLab::batchOfCameras_data()
{
    QTest::addColumn<Change>("trouble"); // given to the first camera of the batch
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("firstSays");
    QTest::addColumn<bool>("firstMoved");

    // Every row types the generated password. Only the "wrong password" row changes the camera's
    // own password, so the typed one no longer fits.
    const QString right = QString::fromLatin1(vornlab::kGeneratedPassword);
    const Change none = [](vornlab::VirtualDevice &) {};
    QTest::newRow("every camera answers") << none << right << ModifyResultText::confirmedByDevice() << true;
    QTest::newRow("wrong password") << Change([](vornlab::VirtualDevice &d) { d.adminPassword = "Other2026pw"; })
                                    << right << "refused the password of user \"admin\"" << false;
    QTest::newRow("locked") << Change([](vornlab::VirtualDevice &d) {
        // Locks the camera for ten minutes from now (10 × 60 × 1000 = 600000 ms), far longer than
        // the 5 s the slot waits for its address.
        d.lockedUntilMs = QDateTime::currentMSecsSinceEpoch() + 10 * 60 * 1000;
    }) << right << "locked after too many wrong passwords" << false;
    QTest::newRow("silent") << Change([](vornlab::VirtualDevice &d) { d.failure.silent = true; }) << right
                            << "did not answer in time" << false;
    // The camera refuses only the gateway call, and the expected outcome only has to mention
    // "gateway".
    QTest::newRow("refuses the gateway")
            << Change([](vornlab::VirtualDevice &d) { d.onvif.rejectedCalls = "SetNetworkDefaultGateway"; }) << right
            << "gateway" << false;
    // Only this row expects a restart question and the rebooted text.
    QTest::newRow("waits for a restart, restarted")
            << Change([](vornlab::VirtualDevice &d) { d.onvif.rebootNeeded = true; }) << right
            << ModifyResultText::succeedRebooted() << true;
}

void TestOnvifConfigureLab::batchOfCameras()
{
    QFETCH(Change, trouble);
    QFETCH(QString, password);
    QFETCH(QString, firstSays);
    QFETCH(bool, firstMoved);

    // Two cameras of their own per row, so each row starts from cameras nothing changed yet.
    QVERIFY(m_nextCamera + 2 <= m_cameras.size());
    const vornlab::VirtualDevice first = m_cameras.at(m_nextCamera++);
    const vornlab::VirtualDevice second = m_cameras.at(m_nextCamera++);
    // Only the first camera gets the row's trouble; the second stays as generated.
    QVERIFY(m_lab->changeDevice(first.serialNumber, trouble));
    tickOnly({rowOf(first), rowOf(second)});
    // Two ticked rows put the modify page in batch mode.
    QCOMPARE(m_modify->currentPage(), BatchModify);

    // m_nextCamera has already moved past both cameras, so it is even. The first row gives 2/2 = 1
    // and subnet "127.61.0."; the sixth gives "127.66.0.". Each row gets its own subnet, apart
    // from the 127.77.0.x starting addresses.
    const QString subnet = QStringLiteral("127.%1.0.").arg(60 + m_nextCamera / 2);
    type("m_lineEditStartIp", subnet + QStringLiteral("10"));
    type("m_lineEditSubnetMask", QStringLiteral("255.255.0.0"));
    type("m_lineEditGateway", subnet + QStringLiteral("1"));
    // The first camera's current HTTP port is typed back, so only the addresses change.
    type("m_lineEditHttpPort", QString::number(first.httpPort));
    type("m_lineEditAdminPassword", password);

    DialogRecorder recorder;
    QStringList questions;
    // Accepts each restart question and keeps its text; every other dialog is rejected.
    recorder.onOtherDialog = [&questions](QDialog *dialog) {
        if (auto *question = qobject_cast<TipDialog *>(dialog)) {
            questions.append(question->tipText());
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    };
    QTest::mouseClick(m_modify->findChild<QPushButton *>(QStringLiteral("m_btnModify")), Qt::LeftButton);

    // No message box may open. A failing camera is reported only inside the one results view.
    QVERIFY2(recorder.messages.isEmpty(), qPrintable(recorder.lastMessage()));
    QCOMPARE(recorder.results.size(), 1);
    const ShownResults &shown = recorder.results.first();
    QCOMPARE(shown.outcomes.size(), 2);
    // The first outcome only has to contain the row's phrase, not equal it.
    QVERIFY2(shown.outcomes.at(0).contains(firstSays), qPrintable(shown.outcomes.at(0)));
    // The second camera is changed whatever the first one did.
    QCOMPARE(shown.outcomes.at(1), ModifyResultText::confirmedByDevice());
    // The batch gives start address .10 to the first camera and .11 to the second, so the second
    // camera must reach .11 in the lab.
    QTRY_COMPARE(m_lab->device(second.serialNumber)->ipv4Address, (subnet + QStringLiteral("11")).toLatin1());
    // A camera is asked about a restart only when its change waits for one.
    QCOMPARE(questions.size(), firstSays == ModifyResultText::succeedRebooted() ? 1 : 0);
    // A camera that failed keeps its starting address. The longer 5 s wait covers the row whose
    // change lands only with the restart.
    QTRY_COMPARE_WITH_TIMEOUT(m_lab->device(first.serialNumber)->ipv4Address,
                              firstMoved ? (subnet + QStringLiteral("10")).toLatin1() : first.ipv4Address, 5000);
}

void TestOnvifConfigureLab::singleCamera()
{
    // Takes the thirteenth camera, after the twelve used by the six batch rows.
    const vornlab::VirtualDevice camera = m_cameras.at(m_nextCamera++);
    tickOnly({rowOf(camera)});
    // One ticked row switches the page to single-camera mode.
    QCOMPARE(m_modify->currentPage(), SingleModify);
    // The form shows what the camera has; it has no device port to change.
    auto *address = m_modify->findChild<QLineEdit *>(QStringLiteral("m_lineEditIpAddress"));
    QCOMPARE(address->text(), QString::fromLatin1(camera.ipv4Address));
    // The port field stays disabled for an ONVIF camera.
    QVERIFY(!m_modify->findChild<QLineEdit *>(QStringLiteral("m_lineEditPort"))->isEnabled());

    type("m_lineEditIpAddress", QStringLiteral("127.80.0.20"));
    type("m_lineEditSubnetMask", QStringLiteral("255.255.0.0"));
    type("m_lineEditGateway", QStringLiteral("127.80.0.1"));
    type("m_lineEditAdminPassword", QString::fromLatin1(vornlab::kGeneratedPassword));
    DialogRecorder recorder;
    QTest::mouseClick(m_modify->findChild<QPushButton *>(QStringLiteral("m_btnModify")), Qt::LeftButton);

    // A single camera reports through one message box of kind Success.
    QCOMPARE(recorder.messages.size(), 1);
    QCOMPARE(recorder.messages.first().kind, int(WarningDialog::Success));
    // Compared at once, with no retry, right after the click returns.
    QCOMPARE(m_lab->device(camera.serialNumber)->ipv4Address, QByteArray("127.80.0.20"));
    QCOMPARE(m_lab->device(camera.serialNumber)->ipv4Gateway, QByteArray("127.80.0.1"));
}

void TestOnvifConfigureLab::mixedSelectionReboot()
{
    // A camera that speaks both protocols is two rows: its VORN row cannot be restarted here.
    const auto both = std::find_if(m_cameras.cbegin() + m_nextCamera, m_cameras.cend(),
                                   [](const vornlab::VirtualDevice &d) { return d.speaksVorn; });
    QVERIFY(both != m_cameras.cend());
    const int vornRow = modifylab::rowOf(m_list.get(), *both);
    // modifylab::rowOf finds the camera's VORN row. It is waited for here because initTestCase
    // waited only for the ONVIF rows.
    QTRY_VERIFY_WITH_TIMEOUT(modifylab::rowOf(m_list.get(), *both) >= 0, 20000);
    // Ticks both rows of the same camera.
    tickOnly({modifylab::rowOf(m_list.get(), *both), rowOf(*both)});
    Q_UNUSED(vornRow);

    auto *reboot = m_modify->findChild<QPushButton *>(QStringLiteral("m_btnReboot"));
    QVERIFY(reboot->isEnabled());
    // The reboot button stays enabled for this selection, and its tooltip says only 1 of the 2
    // ticked rows will be restarted.
    QVERIFY2(reboot->toolTip().contains(QStringLiteral("1 of the 2")), qPrintable(reboot->toolTip()));
    auto *lost = m_modify->findChild<QPushButton *>(QStringLiteral("m_btnLostPassword"));
    // Lost-password is disabled for this mixed selection, and its tooltip mentions ONVIF.
    QVERIFY(!lost->isEnabled());
    QVERIFY2(lost->toolTip().contains(QStringLiteral("ONVIF")), qPrintable(lost->toolTip()));

    DialogRecorder recorder;
    int logins = 0;
    // Accepts tip dialogs. For a login dialog it counts the login, types the generated password,
    // calls the confirm slot by name and returns whatever result the dialog then holds. Every
    // other dialog is rejected.
    recorder.onOtherDialog = [&logins](QDialog *dialog) {
        if (qobject_cast<TipDialog *>(dialog))
            return int(QDialog::Accepted);
        if (qobject_cast<DeviceLoginDialog *>(dialog)) {
            ++logins;
            auto *password = dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditPassword"));
            QTest::keyClicks(password, QString::fromLatin1(vornlab::kGeneratedPassword));
            QMetaObject::invokeMethod(dialog, "onConfirmBtnClicked");
            return dialog->result();
        }
        return int(QDialog::Rejected);
    };
    // Counts the reboot requests the face has already seen, so the check below does not depend on
    // restarts made by earlier rows.
    const int before = m_face->operationsSeen().count(QStringLiteral("SystemReboot"));
    QTest::mouseClick(reboot, Qt::LeftButton);

    // Only the ONVIF row asks for a login, and it asks once.
    QCOMPARE(logins, 1);
    QCOMPARE(recorder.results.size(), 1);
    // Expects one outcome, an empty string, for the one camera restarted.
    QCOMPARE(recorder.results.first().outcomes, QStringList{QString()});
    QCOMPARE(m_face->operationsSeen().count(QStringLiteral("SystemReboot")), before + 1);
}

QTEST_MAIN(TestOnvifConfigureLab)
#include "tst_onvifconfigure_lab.moc"
