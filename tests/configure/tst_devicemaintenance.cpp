// Device jobs of any protocol through the seam: how an outcome is reported, which devices an
// upkeep action reaches, what each job asks of its driver, and the login it goes with.
#include "BatchModifyPlan.h"
#include "BatchRunner.h"
#include "DeviceDrivers.h"
#include "DeviceMaintenance.h"
#include "FakeDriver.h"
#include "ModifyResultText.h"

#include <VornSDK.h>

#include <QSignalSpy>
#include <QTest>

using namespace VornTool;

namespace {

// Builds a result with only ok and the confirmation set; a confirmation is only given in the
// network-change cases.
DeviceJobResult answer(bool ok, DeviceJobResult::Confirmation confirmation = DeviceJobResult::Confirmation::NotNeeded)
{
    DeviceJobResult result;
    result.ok = ok;
    result.confirmation = confirmation;
    return result;
}

// Runs the jobs with the runner's default in-flight limit. The wait is skipped when the runner has
// already stopped by the time start returns, since that finished signal was sent before the wait
// could see it. Results come back in job order.
QVector<DeviceJobResult> runAll(QVector<BatchRunner::Entry> jobs)
{
    BatchRunner runner;
    QSignalSpy finished(&runner, &BatchRunner::finished);
    runner.start(std::move(jobs));
    if (runner.isRunning())
        finished.wait(10000);
    return runner.results();
}

} // namespace

class TestDeviceMaintenance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void outcomeOfANetworkChange_data();
    void outcomeOfANetworkChange();
    void jobsAskTheDriver_data();
    void jobsAskTheDriver();
    void reachOfAMixedSelection_data();
    void reachOfAMixedSelection();
    void loginForADevice();
    void rebootAfterAChange();

private:
    // Admits an activated entry for the fake driver with serial FK-n and the given capabilities,
    // so device(1) has serial FK-1, and returns the summary that the functions under test take.
    DeviceInfo device(int n, DeviceCapabilities capabilities = kAll)
    {
        DeviceEntry entry = m_fake->entry(n, QStringLiteral("FK-%1").arg(n), QStringLiteral("02-00-00-00-00-0%1").arg(n),
                                          DeviceEntry::Activation::Activated);
        entry.capabilities = capabilities;
        m_fake->admit(entry);
        return summaryOf(entry);
    }

    // All five capabilities the maintenance and network jobs here need; the fake driver is built
    // with the same set.
    static constexpr DeviceCapabilities kAll = DeviceCapabilities(DeviceCapability::ChangeNetwork)
                                               | DeviceCapability::SetTime | DeviceCapability::ChangePassword
                                               | DeviceCapability::Reboot | DeviceCapability::FactoryDefault;
    std::unique_ptr<FakeDriver> m_fake;
    DeviceDrivers m_drivers;
};

void TestDeviceMaintenance::init()
{
    m_fake = std::make_unique<FakeDriver>(kAll);
    // Each test gets a fresh DeviceDrivers holding only the fake driver, so a device with any
    // other protocol has no driver.
    m_drivers = DeviceDrivers();
    m_drivers.add(m_fake.get());
    DeviceCredentials::session().forgetAll();
}

void TestDeviceMaintenance::cleanup()
{
    m_fake.reset();
    DeviceCredentials::session().forgetAll();
}

void TestDeviceMaintenance::outcomeOfANetworkChange_data()
{
    QTest::addColumn<DeviceJobResult>("result");
    QTest::addColumn<DeviceOutcome>("outcome");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("moved"); // the summary shows the new address

    using C = DeviceJobResult::Confirmation;
    DeviceJobResult refusedField = answer(false);
    refusedField.message = QStringLiteral("The device refused the gateway 10.9.0.1: it is outside the subnet.");
    // When the driver gives a sentence, the device's result text is exactly that sentence.
    QTest::newRow("the driver's own sentence") << refusedField << DeviceOutcome::Failed << refusedField.message << false;
    DeviceJobResult wrongPassword = answer(false);
    wrongPassword.errorCode = VORN_ERR_WRONG_PASSWORD;
    // With no sentence, the text is built from the error code and out[0], as
    // ModifyResultText::failure(VORN_ERR_WRONG_PASSWORD, 3, 0) shows.
    wrongPassword.out[0] = 3;
    QTest::newRow("a library code, without a sentence")
            << wrongPassword << DeviceOutcome::Failed << ModifyResultText::failure(VORN_ERR_WRONG_PASSWORD, 3, 0)
            << false;
    QTest::newRow("confirmed at the new address")
            << answer(true, C::Confirmed) << DeviceOutcome::Succeeded << ModifyResultText::confirmedByDevice() << true;
    // The change was made but not confirmed, so the outcome is NotConfirmed even though the
    // summary already shows the new address.
    QTest::newRow("changed, silent at the new address")
            << answer(true, C::NoAnswer) << DeviceOutcome::NotConfirmed << ModifyResultText::changedNotConfirmed()
            << true;
    // Not ok and unanswered: still NotConfirmed, but with advice text and the old address kept.
    DeviceJobResult timedOut = answer(false, C::NoAnswer);
    timedOut.errorCode = VORN_ERR_TIMEOUT;
    QTest::newRow("timed out, no sign of the change")
            << timedOut << DeviceOutcome::NotConfirmed << ModifyResultText::notConfirmedAdvice() << false;
}

void TestDeviceMaintenance::outcomeOfANetworkChange()
{
    QFETCH(DeviceJobResult, result);
    QFETCH(DeviceOutcome, outcome);
    QFETCH(QString, text);
    QFETCH(bool, moved);

    const DeviceInfo one = device(1);
    // The fake driver returns this prepared result for the device's key.
    m_fake->answers.insert(one.key, result);
    BatchModifyPlan plan({one}, BatchNetParams{true, QStringLiteral("10.9.0.10"), QStringLiteral("255.255.0.0"),
                                               QStringLiteral("10.9.0.1"), 0, 0});
    // build runs before jobs, and applyResults then writes each outcome, result text and address
    // into plan.devices().
    plan.build(m_drivers);
    plan.applyResults(runAll(plan.jobs(m_drivers, QStringLiteral("Secret2026"))));

    const DeviceInfo after = plan.devices().first();
    QCOMPARE(after.modifyOutcome, outcome);
    QCOMPARE(after.modifyResult, text);
    QCOMPARE(after.ipv4Address, moved ? QStringLiteral("10.9.0.10") : one.ipv4Address);
}

void TestDeviceMaintenance::jobsAskTheDriver_data()
{
    QTest::addColumn<MaintenanceRequest>("request");
    QTest::addColumn<QString>("called");

    MaintenanceRequest clock;
    clock.action = MaintenanceAction::SetTime;
    clock.time.utc = QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC); // asked long ago
    // With followClock set, the job must carry the time at which it ran, not the 2020 value stored
    // in the request.
    clock.followClock = true;
    QTest::newRow("this computer's time") << clock << "time";
    MaintenanceRequest ntp;
    ntp.action = MaintenanceAction::SetTime;
    ntp.time.ntpServer = QStringLiteral("ntp.example.test");
    QTest::newRow("an NTP server") << ntp << "time";
    MaintenanceRequest password;
    password.action = MaintenanceAction::ChangePassword;
    password.username = QStringLiteral("operator");
    password.newPassword = QStringLiteral("Fresh2026pw");
    QTest::newRow("a user's password") << password << "password";
    MaintenanceRequest reboot;
    reboot.action = MaintenanceAction::Reboot;
    QTest::newRow("reboot") << reboot << "reboot";
    MaintenanceRequest factory;
    factory.action = MaintenanceAction::FactoryDefault;
    QTest::newRow("factory default") << factory << "default";
}

void TestDeviceMaintenance::jobsAskTheDriver()
{
    QFETCH(MaintenanceRequest, request);
    QFETCH(QString, called);

    // The second device lacks the capability; the third has no driver at all.
    const DeviceCapability capability = DeviceMaintenance::capabilityOf(request.action);
    // Device 2 is given every capability but the one the action needs, and device 3's protocol
    // "NONE" has no driver in m_drivers.
    const QVector<DeviceInfo> devices{device(1), device(2, kAll & ~DeviceCapabilities(capability)), [this] {
                                          DeviceInfo orphan = device(3);
                                          orphan.protocol = QStringLiteral("NONE");
                                          return orphan;
                                      }()};
    const auto loginOf = [](const DeviceInfo &device) {
        // The password names the device's serial, so a job's login shows which device it was built
        // for: device 1 gets "pw-FK-1".
        return DeviceLogin{QStringLiteral("admin"), QStringLiteral("pw-") + device.serialNumber};
    };
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const QVector<DeviceJobResult> results = runAll(DeviceMaintenance::jobs(devices, request, m_drivers, loginOf));

    const QVector<FakeDriver::Job> jobs = m_fake->jobs();
    // Only device 1 reaches the driver; the other two fail before any driver call.
    QCOMPARE(jobs.size(), 1);
    const FakeDriver::Job &job = jobs.first();
    QCOMPARE(job.action, called);
    QCOMPARE(job.key, devices.first().key);
    QCOMPARE(job.login.password, QStringLiteral("pw-FK-1"));
    QCOMPARE(job.username, request.username);
    QCOMPARE(job.newPassword, request.newPassword);
    QCOMPARE(job.time.ntpServer, request.time.ntpServer);
    if (request.followClock)
        QVERIFY2(job.time.utc >= before, qPrintable(job.time.utc.toString(Qt::ISODate)));
    else
        QCOMPARE(job.time.utc, request.time.utc);

    QVERIFY(results.at(0).ok);
    // The devices left out fail without being marked cancelled.
    for (int i : {1, 2}) {
        QVERIFY(!results.at(i).ok);
        QVERIFY(!results.at(i).cancelled);
    }
    // A device left out is told why, in a sentence that fits its case.
    QCOMPARE(results.at(1).message, QStringLiteral("The device does not offer this action."));
    QCOMPARE(results.at(2).message, QStringLiteral("The device is no longer listed. Refresh the list and try again."));
}

void TestDeviceMaintenance::reachOfAMixedSelection_data()
{
    QTest::addColumn<int>("unable"); // devices of protocol "VORN" (no reboot) before two that can
    QTest::addColumn<int>("reached");
    QTest::addColumn<QStringList>("named"); // in the text; empty list: no text at all

    QTest::newRow("all reached") << 0 << 2 << QStringList();
    QTest::newRow("one left out") << 1 << 2 << QStringList{QStringLiteral("VORN"), QStringLiteral("10.0.0.11 (FK-11)")};
    // Devices FK-11 to FK-16 cannot reboot; the text names five of them, up to FK-15, and counts
    // FK-16 as "1 more".
    QTest::newRow("six left out, five named")
            << 6 << 2 << QStringList{QStringLiteral("VORN"), QStringLiteral("10.0.0.15 (FK-15)"), QStringLiteral("1 more")};
}

void TestDeviceMaintenance::reachOfAMixedSelection()
{
    QFETCH(int, unable);
    QFETCH(int, reached);
    QFETCH(QStringList, named);

    QVector<DeviceInfo> devices;
    for (int i = 0; i < unable; ++i) {
        DeviceInfo vorn = device(11 + i, kVornCapabilities);
        vorn.protocol = QStringLiteral("VORN");
        devices.append(vorn);
    }
    devices.append(device(1));
    devices.append(device(2));

    // Only the two fake devices that can reboot are reached, however many VORN devices come before
    // them.
    QCOMPARE(DeviceMaintenance::reached(devices, MaintenanceAction::Reboot).size(), reached);
    const QString text = DeviceMaintenance::reachText(devices, MaintenanceAction::Reboot);
    // The text is empty exactly when no device is left out.
    QCOMPARE(text.isEmpty(), named.isEmpty());
    for (const QString &name : named)
        QVERIFY2(text.contains(name), qPrintable(text));
    // The devices that are reached are never listed as left out.
    QVERIFY2(!text.contains(QStringLiteral("(FK-1)")), qPrintable(text));
}

void TestDeviceMaintenance::loginForADevice()
{
    const QString key = device(1).key;
    // With nothing remembered, the user is "admin" and the password is the one typed.
    QCOMPARE(DeviceMaintenance::loginFor(key, QStringLiteral("typed")),
             (DeviceLogin{QStringLiteral("admin"), QStringLiteral("typed")}));
    DeviceCredentials::session().remember(key, {QStringLiteral("installer"), QStringLiteral("kept")});
    // The remembered user goes with the password typed now, or the remembered one when none is.
    QCOMPARE(DeviceMaintenance::loginFor(key, QStringLiteral("typed")),
             (DeviceLogin{QStringLiteral("installer"), QStringLiteral("typed")}));
    QCOMPARE(DeviceMaintenance::loginFor(key, QString()),
             (DeviceLogin{QStringLiteral("installer"), QStringLiteral("kept")}));
}

void TestDeviceMaintenance::rebootAfterAChange()
{
    DeviceJobResult needs = answer(true);
    needs.rebootNeeded = true;
    DeviceJobResult refusedButFlagged = answer(false);
    refusedButFlagged.rebootNeeded = true;
    // Only results that are ok and flagged need a reboot: indices 1 and 3, while index 2 is
    // flagged but refused.
    QCOMPARE(DeviceMaintenance::needingReboot({answer(true), needs, refusedButFlagged, needs}), (QVector<int>{1, 3}));

    DeviceInfo rebooted;
    // A successful reboot, a declined one (a cancelled result) and a failed one each give their
    // own text; the failed one includes the driver's sentence.
    DeviceMaintenance::applyReboot(rebooted, answer(true));
    QCOMPARE(rebooted.modifyResult, ModifyResultText::succeedRebooted());
    DeviceInfo declined;
    DeviceJobResult notAsked;
    notAsked.cancelled = true;
    DeviceMaintenance::applyReboot(declined, notAsked);
    QCOMPARE(declined.modifyResult, ModifyResultText::succeedAfterReboot());
    DeviceInfo failed;
    DeviceJobResult locked = answer(false);
    locked.message = QStringLiteral("The device is locked for 5 minutes.");
    DeviceMaintenance::applyReboot(failed, locked);
    QVERIFY(failed.modifyResult.contains(locked.message));
    // The change was made in every case.
    for (const DeviceInfo &d : {rebooted, declined, failed})
        QCOMPARE(d.modifyOutcome, DeviceOutcome::Succeeded);
}

QTEST_MAIN(TestDeviceMaintenance)
#include "tst_devicemaintenance.moc"
