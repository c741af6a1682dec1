/*
 * Drives the device list page end to end against a lab of 200 simulated devices on loopback,
 * reached through the real discovery handler singleton. initTestCase starts the lab, points the
 * tool at the lab's port, shows the page and sends one inquiry. Each test slot then checks the
 * page's model, its count label and the shared device manager. QtTest runs private slots in
 * declaration order, and the later slots depend on that order: device 17's address change and
 * device 42's removal carry into the refresh test, which expects 199 rows and the new address.
 */
#include "BuiltInDrivers.h"
#include "DeviceDisplayPage.h"
#include "DeviceFilterModel.h"
#include "DeviceInfoModel.h"
#include "ErrorMessages.h"
#include "Interaction.h"
#include "ToolTargets.h"
#include "UnverifiedDeviceQuestion.h"

#include "DeviceGenerator.h"
#include "Lab.h"
#include "Maker.h"
#include "VornDeviceInfoManager.h"
#include "VornHandler.h"
#include "SettingsFiles.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using VornTool::DeviceDisplayPage;

namespace {

// Tells whether this build trusts the lab's maker key; both certification tests skip when it does
// not, since their expected marks assume the lab's certificates are accepted.
bool labMakerTrusted()
{
    const vornwire::PublicKey maker = vornlab::Maker::makerPublicKey();
    // toHex yields lowercase digits, so the trusted list is lowercased first; a key written there
    // in either case still matches.
    return QByteArray(VORN_TRUSTED_MAKER_KEYS)
        .toLower()
        .contains(QByteArray(reinterpret_cast<const char *>(maker.data()), int(maker.size())).toHex());
}

} // namespace

using VornTool::DeviceInfoModel;

// The list page against 200 simulated devices on loopback, through the real discovery library.
class TestDeviceListLab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void listsEveryDevice();
    void uncertifiedDevicesMarkedUnverified();
    void passwordToUnverifiedDeviceAsksFirst();
    void changedDeviceIsRewrittenInPlace();
    void stoppedDeviceDisappears();
    void refreshEmptiesAndRefills();

private:
    DeviceInfoModel *model() const { return m_page->model(); }
    QString countText() const
    {
        // Text of the page's count label: the total alone, or "N of 200" while a search filters
        // the list.
        return m_page->findChild<QLabel *>(QStringLiteral("m_labelDeviceCountValue"))->text();
    }
    int rowOf(const vornlab::VirtualDevice &device) const
    {
        // Rows are found by serial number and MAC together; -1 means the device is not listed.
        return model()->rowOf(QString::fromLatin1(device.serialNumber), QString::fromLatin1(device.mac));
    }

    std::unique_ptr<vornlab::Lab> m_lab;
    std::unique_ptr<DeviceDisplayPage> m_page;
    // The generated devices, kept as expected values; tests pick some by index (17, 42), so the
    // list's order matters.
    QVector<vornlab::VirtualDevice> m_devices;
};

void TestDeviceListLab::initTestCase()
{
    // Lets VornDeviceInfo be carried by queued signal connections, such as those from the
    // library's thread.
    qRegisterMetaType<VornDeviceInfo>("VornDeviceInfo");
    // The natural column layout is written to the user's column file so the page opens with known
    // columns.
    QVERIFY(DeviceInfoModel::writeColumnFile(aptui::userSettingsPath(QStringLiteral("ColumnConfig.xml")),
                                             DeviceInfoModel::naturalColumnMap()));
    m_devices = vornlab::generateDevices(200, 20261212);
    m_lab = std::make_unique<vornlab::Lab>();
    QString error;
    QVERIFY2(m_lab->start(m_devices, 0, &error), qPrintable(error));
    // The tool is pointed at whatever port the lab reports once it has started.
    vornlab::pointToolAt(m_lab->port());

    m_page = std::make_unique<DeviceDisplayPage>();
    m_page->resize(1200, 700);
    m_page->show();
    VORN::VornHandler *handler = Singleton::CSingleton<VORN::VornHandler>::Instance();
    // As the main window wires it: straight from the library's thread into the page's inbox.
    m_page->listenTo(VornTool::builtInDrivers());
    // start and sendInquiry come after listenTo, so the page is attached before any answer can
    // arrive.
    QVERIFY(handler->start());
    QVERIFY(handler->sendInquiry());
}

void TestDeviceListLab::cleanupTestCase()
{
    // The page is destroyed before the lab it was listening to.
    m_page.reset();
    m_lab.reset();
}

void TestDeviceListLab::listsEveryDevice()
{
    // Answers arrive asynchronously, so the row count is polled for up to 30 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(model()->rowCount(), 200, 30000);
    QCOMPARE(countText(), QStringLiteral("200"));
    QCOMPARE(VornDeviceInfoManager::Instance()->count(), 200);
    // Each generated device must have a row showing its own IPv4 address and activation text.
    for (const vornlab::VirtualDevice &device : std::as_const(m_devices)) {
        const int row = rowOf(device);
        QVERIFY(row >= 0);
        QCOMPARE(model()->fieldText(row, DeviceInfoModel::FieldIpv4Address), QString::fromLatin1(device.ipv4Address));
        QCOMPARE(model()->fieldText(row, DeviceInfoModel::FieldActivate),
                 device.activated() ? QStringLiteral("Activated") : QStringLiteral("Not activated"));
    }
}

// The lab certifies its own devices; the others (another maker's) show "Unverified", with an icon
// and the key's fingerprint in the tooltip, and the search lists them by that word.
void TestDeviceListLab::uncertifiedDevicesMarkedUnverified()
{
    if (!labMakerTrusted())
        QSKIP("this build does not trust the lab's maker key (-DVORN_MAKER_PUBLIC_KEYS)");
    int unverified = 0;
    for (const vornlab::VirtualDevice &device : std::as_const(m_devices)) {
        const int row = rowOf(device);
        QVERIFY(row >= 0);
        const QModelIndex cell = model()->fieldIndex(row, DeviceInfoModel::FieldIdentity);
        QCOMPARE(cell.data().toString(), device.certified ? QStringLiteral("Certified") : QStringLiteral("Unverified"));
        QCOMPARE(model()->unverified(row), !device.certified);
        QCOMPARE(cell.data(Qt::DecorationRole).isNull(), device.certified);
        QVERIFY(cell.data(Qt::ToolTipRole).toString().contains(vornlab::Maker::fingerprint(device.publicKey)));
        unverified += device.certified ? 0 : 1;
    }
    // The set must hold both kinds; otherwise the search below could not tell filtering apart from
    // no filtering.
    QVERIFY(unverified > 0 && unverified < m_devices.size());
    auto *search = m_page->findChild<QLineEdit *>(QStringLiteral("m_editDeviceSearch"));
    // Typing "unverified" leaves only the unverified rows, and the count label switches to "N of
    // 200".
    QTest::keyClicks(search, QStringLiteral("unverified"));
    QTRY_COMPARE(m_page->filterModel()->rowCount(), unverified);
    QCOMPARE(countText(), QStringLiteral("%1 of 200").arg(unverified));
    search->selectAll();
    QTest::keyClick(search, Qt::Key_Backspace);
    QTRY_COMPARE(countText(), QStringLiteral("200"));
}

// Every call that carries a password to an unverified device asks first, showing the fingerprint;
// a no sends nothing, a yes is remembered for that device, and a certified device is not asked.
void TestDeviceListLab::passwordToUnverifiedDeviceAsksFirst()
{
    if (!labMakerTrusted())
        QSKIP("this build does not trust the lab's maker key (-DVORN_MAKER_PUBLIC_KEYS)");
    const auto uncertified = std::find_if(m_devices.cbegin(), m_devices.cend(),
                                          [](const vornlab::VirtualDevice &d) { return !d.certified; });
    const auto certified = std::find_if(m_devices.cbegin(), m_devices.cend(),
                                        [](const vornlab::VirtualDevice &d) { return d.certified; });
    QVERIFY(uncertified != m_devices.cend() && certified != m_devices.cend());
    VORN::VornHandler *handler = Singleton::CSingleton<VORN::VornHandler>::Instance();
    // The handler asks through the page's confirmation; the dialog handler below answers in its
    // place and records the fingerprint of each question.
    handler->setUnverifiedQuestion([page = m_page.get()](const VornDeviceInfo &device) {
        return page->confirmUnverifiedDevice(device);
    });
    QStringList shown;
    int answer = QDialog::Rejected;
    aptui::Interaction::setDialogHandler([&](QDialog *dialog) {
        if (auto *question = qobject_cast<VornTool::UnverifiedDeviceQuestion *>(dialog))
            shown << question->fingerprint();
        return answer;
    });
    const QString serial = QString::fromLatin1(uncertified->serialNumber);
    const QString mac = QString::fromLatin1(uncertified->mac);
    // The lab's command count beforehand, so only commands sent by this test are counted.
    const quint64 before = m_lab->stats().commands;

    // With the refusal, activation and the Wi-Fi check both fail and each asks once. That gives
    // two identical fingerprints, and after half a second the lab still has no new command.
    QVERIFY(!handler->activateDevice(serial, QStringLiteral("Abcd1234!")));
    QCOMPARE(handler->lastError(), VORN::kErrorUnverifiedDeclined);
    QVERIFY(!handler->wifiParamCheck(mac, QStringLiteral("net"), QStringLiteral("passphrase")));
    QCOMPARE(shown, QStringList(2, vornlab::Maker::fingerprint(uncertified->publicKey)));
    QTest::qWait(500);
    QCOMPARE(m_lab->stats().commands, before);

    // Accepting gives a third question, and exactly one command reaches the lab.
    answer = QDialog::Accepted;
    handler->wifiParamCheck(mac, QStringLiteral("net"), QStringLiteral("passphrase"));
    QCOMPARE(shown.size(), 3);
    QTRY_COMPARE(m_lab->stats().commands, before + 1);
    // The same device is not asked again, and the certified one is never asked. Both still send,
    // so shown stays at 3 and the total reaches three commands.
    handler->wifiParamCheck(mac, QStringLiteral("net"), QStringLiteral("passphrase"));
    handler->wifiParamCheck(QString::fromLatin1(certified->mac), QStringLiteral("net"), QStringLiteral("passphrase"));
    QCOMPARE(shown.size(), 3);
    QTRY_COMPARE(m_lab->stats().commands, before + 3);

    // Clears both hooks so later tests are not answered by this test's lambdas.
    handler->setUnverifiedQuestion(nullptr);
    aptui::Interaction::resetHandlers();
}

void TestDeviceListLab::changedDeviceIsRewrittenInPlace()
{
    const vornlab::VirtualDevice &target = m_devices.at(17);
    const int row = rowOf(target);
    QVERIFY(row >= 0);
    const QString id = model()->fieldText(row, DeviceInfoModel::FieldId);
    // Device 17 gets a new IPv4 address and HTTP port 0, which the list shows as "N/A".
    QVERIFY(m_lab->changeDevice(target.serialNumber, [](vornlab::VirtualDevice &d) {
        d.ipv4Address = "127.0.99.17";
        d.httpPort = 0;
    }));
    QTRY_COMPARE_WITH_TIMEOUT(model()->fieldText(row, DeviceInfoModel::FieldIpv4Address),
                              QStringLiteral("127.0.99.17"), 10000);
    QCOMPARE(model()->fieldText(row, DeviceInfoModel::FieldHttpPort), QStringLiteral("N/A"));
    // Same row, same Id and same count: the changed device is rewritten in place, not added again.
    QCOMPARE(model()->fieldText(row, DeviceInfoModel::FieldId), id);
    QCOMPARE(model()->rowCount(), 200);
    QCOMPARE(countText(), QStringLiteral("200"));
}

void TestDeviceListLab::stoppedDeviceDisappears()
{
    const vornlab::VirtualDevice &target = m_devices.at(42);
    QVERIFY(rowOf(target) >= 0);
    QVERIFY(m_lab->removeDevice(target.serialNumber));
    QTRY_COMPARE_WITH_TIMEOUT(model()->rowCount(), 199, 10000);
    QCOMPARE(countText(), QStringLiteral("199"));
    QCOMPARE(rowOf(target), -1);
    QCOMPARE(VornDeviceInfoManager::Instance()->indexOf(QString::fromLatin1(target.serialNumber),
                                                        QString::fromLatin1(target.mac)),
             -1);
    // The Id column is renumbered after the removal, so every remaining row's Id equals idText of
    // its row.
    for (int row = 0; row < model()->rowCount(); ++row)
        QCOMPARE(model()->fieldText(row, DeviceInfoModel::FieldId), DeviceInfoModel::idText(row));
}

void TestDeviceListLab::refreshEmptiesAndRefills()
{
    // Refresh clears the model, the count label and the shared manager at once; a new inquiry then
    // fills them back.
    auto *refresh = m_page->findChild<QPushButton *>(QStringLiteral("m_btnRefreshDeviceInfo"));
    QTest::mouseClick(refresh, Qt::LeftButton);
    QCOMPARE(model()->rowCount(), 0);
    QCOMPARE(countText(), QStringLiteral("0"));
    QCOMPARE(VornDeviceInfoManager::Instance()->count(), 0);
    // The count is 199 because device 42 stays removed, and device 17 keeps the address set
    // earlier.
    QTRY_COMPARE_WITH_TIMEOUT(model()->rowCount(), 199, 30000);
    QCOMPARE(countText(), QStringLiteral("199"));
    const int row = rowOf(m_devices.at(17));
    QVERIFY(row >= 0);
    QCOMPARE(model()->fieldText(row, DeviceInfoModel::FieldIpv4Address), QStringLiteral("127.0.99.17"));
}

QTEST_MAIN(TestDeviceListLab)
#include "tst_devicelist_lab.moc"
