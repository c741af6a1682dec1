/*
 * Checks, through Qt's data-driven tests, how the activation view's Wi-Fi and cloud options are
 * worked out from a set of devices, and which result texts an activation records on a device. Each
 * test has a `_data` method that declares the columns and adds rows, and a test method that
 * fetches one row at a time. The test method builds zero-filled device records through `device()`,
 * sets only the fields the row varies, and compares the computed state with the expected columns.
 * The rows spell out the rules of `WifiControls::forDevices`, `CloudBoxState::forActivation`,
 * `ActivationResults::record` and `wifiMessage` for both single devices and batches.
 */
#include "ActivationResults.h"
#include "CloudBoxState.h"
#include "ErrorMessages.h"
#include "VornDeviceInfo.h"
#include "WifiControls.h"

#include <QTest>

#include <cstring>

using VornTool::ActivationOutcome;
using VornTool::CloudBoxState;
using VornTool::WifiChoice;
using VornTool::WifiControls;
namespace Results = VornTool::ActivationResults;

// Registers `Results::Flow` with Qt's meta-type system, which `QTest::addColumn` and `QFETCH` need
// before a column can hold that enum.
Q_DECLARE_METATYPE(Results::Flow)

// How the activation view's options follow the selection, and the result texts an activation leaves.
class TestActivationOptions : public QObject
{
    Q_OBJECT

private slots:
    void regionControls_data();
    void regionControls();
    void enhancementControls_data();
    void enhancementControls();
    void cloudBox_data();
    void cloudBox();
    void recordedResults_data();
    void recordedResults();
    void wifiMessages_data();
    void wifiMessages();

private:
    // Clears every byte of a fresh record, so each row starts from all-zero fields and changes
    // only what it tests.
    static VornDeviceInfo device()
    {
        VornDeviceInfo info;
        std::memset(&info, 0, sizeof info);
        return info;
    }
};

void TestActivationOptions::regionControls_data()
{
    // `flags` holds one `wifiRegionFlags` mask per device and `current` holds the region each
    // device reports. Bit i of a mask offers region i, so 0b000111 gives regions {0, 1, 2}.
    QTest::addColumn<QList<int>>("flags");
    QTest::addColumn<QList<int>>("current");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QList<int>>("regions");
    QTest::addColumn<int>("selected");

    QTest::newRow("one device") << QList<int>{0b000111} << QList<int>{2} << true << true << QList<int>{0, 1, 2} << 2;
    QTest::newRow("every region") << QList<int>{0b111111} << QList<int>{5} << true << true
                                  << QList<int>{0, 1, 2, 3, 4, 5} << 5;
    // Both masks are 0b10010, which gives {1, 4}. The selection is the first device's current
    // region, 4, and the list stays enabled because the masks agree.
    QTest::newRow("same flags") << QList<int>{0b10010, 0b10010} << QList<int>{4, 1} << true << true
                                << QList<int>{1, 4} << 4;
    QTest::newRow("different flags: the first device's, fixed")
        << QList<int>{0b00011, 0b00110} << QList<int>{1, 2} << true << false << QList<int>{0, 1} << 1;
    // The first device has mask 0, so the list comes from the second device: 0b110000 gives {4,
    // 5}, and its current region 5 is selected. The list is disabled because the masks differ.
    QTest::newRow("some: the first that offers regions")
        << QList<int>{0, 0b110000, 0b000001} << QList<int>{0, 5, 0} << true << false << QList<int>{4, 5} << 5;
    // -1 marks no selected region; with no masks set, the list is hidden and empty.
    QTest::newRow("none") << QList<int>{0, 0} << QList<int>{0, 0} << false << false << QList<int>{} << -1;
    // Current region 4 is not in {0, 1}, so nothing is selected. The list stays enabled because a
    // single device has nothing to disagree with.
    QTest::newRow("present region not offered") << QList<int>{0b11} << QList<int>{4} << true << true
                                                << QList<int>{0, 1} << -1;
}

void TestActivationOptions::regionControls()
{
    QFETCH(QList<int>, flags);
    QFETCH(QList<int>, current);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    QFETCH(QList<int>, regions);
    QFETCH(int, selected);

    QVector<VornDeviceInfo> devices;
    for (int i = 0; i < flags.size(); ++i) {
        VornDeviceInfo info = device();
        info.wifiRegionFlags = quint8(flags.at(i));
        info.wifiRegion = quint8(current.at(i));
        info.capabilityFlags2 = 0x80; // enhancement is not looked at in region mode
        devices.append(info);
    }
    // Passing false asks for region mode, where the enhancement check box must stay hidden and
    // disabled.
    const WifiControls controls = WifiControls::forDevices(false, devices);
    QCOMPARE(controls.regionVisible, visible);
    QCOMPARE(controls.regionEnabled, enabled);
    // The regions are copied into a `QList<int>` so that `QCOMPARE` compares them with the
    // column's own type.
    QCOMPARE(QList<int>(controls.regions.cbegin(), controls.regions.cend()), regions);
    QCOMPARE(controls.currentRegion, selected);
    QVERIFY(!controls.checkBoxVisible);
    QVERIFY(!controls.checkBoxEnabled);
}

void TestActivationOptions::enhancementControls_data()
{
    QTest::addColumn<QList<int>>("supported");
    QTest::addColumn<QList<int>>("on");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("state");

    // The check state is 2 only when every device supports enhancement and has it on. It is 0 when
    // all devices support it but any one is off, and 1 when only some support it, in which case
    // the box is also disabled.
    QTest::newRow("all support, all on") << QList<int>{1, 1} << QList<int>{1, 1} << true << true << 2;
    QTest::newRow("all support, one on") << QList<int>{1, 1} << QList<int>{0, 1} << true << true << 0;
    QTest::newRow("some support") << QList<int>{1, 0} << QList<int>{1, 0} << true << false << 1;
    QTest::newRow("none") << QList<int>{0, 0} << QList<int>{0, 0} << false << false << 0;
}

void TestActivationOptions::enhancementControls()
{
    QFETCH(QList<int>, supported);
    QFETCH(QList<int>, on);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    QFETCH(int, state);

    QVector<VornDeviceInfo> devices;
    for (int i = 0; i < supported.size(); ++i) {
        VornDeviceInfo info = device();
        // Only 0x80 counts as support in these rows; 0x0c stands for a device without it.
        info.capabilityFlags2 = supported.at(i) ? 0x80 : 0x0c;
        info.wifiEnhancement = quint8(on.at(i));
        // A nonzero region mask means that a region list shown by mistake in enhancement mode
        // would fail the checks below.
        info.wifiRegionFlags = 0b11;
        devices.append(info);
    }
    const WifiControls controls = WifiControls::forDevices(true, devices);
    QCOMPARE(controls.checkBoxVisible, visible);
    QCOMPARE(controls.checkBoxEnabled, enabled);
    QCOMPARE(controls.checkState, state);
    QVERIFY(!controls.regionVisible);
    QVERIFY(!controls.regionEnabled);
}

void TestActivationOptions::cloudBox_data()
{
    QTest::addColumn<bool>("hiddenBySettings");
    QTest::addColumn<QList<int>>("support");
    QTest::addColumn<QList<int>>("status");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("state");

    // `cloudSupport` 1 means supported, while 2 and 0 mean not supported. `cloudStatus` 1 means
    // on, while 2 and 0 mean off. A single device whose cloud is already on hides the box, with
    // state 2.
    QTest::newRow("one device, off") << false << QList<int>{1} << QList<int>{2} << true << true << 0;
    QTest::newRow("one device, on") << false << QList<int>{1} << QList<int>{1} << false << false << 2;
    QTest::newRow("one device, no support") << false << QList<int>{2} << QList<int>{0} << false << false << 0;
    QTest::newRow("hidden by the settings") << true << QList<int>{1} << QList<int>{2} << false << false << 0;
    QTest::newRow("batch, all off") << false << QList<int>{1, 1, 1} << QList<int>{2, 0, 2} << true << true << 0;
    // In a batch where some devices are on or unsupported, the box stays visible but is disabled,
    // with the mixed state 1.
    QTest::newRow("batch, one on") << false << QList<int>{1, 1} << QList<int>{2, 1} << true << false << 1;
    QTest::newRow("batch, all on") << false << QList<int>{1, 1} << QList<int>{1, 1} << false << false << 2;
    QTest::newRow("batch, none supports") << false << QList<int>{2, 0} << QList<int>{0, 0} << false << false << 0;
    QTest::newRow("batch, some support") << false << QList<int>{1, 2} << QList<int>{2, 0} << true << false << 1;
}

void TestActivationOptions::cloudBox()
{
    QFETCH(bool, hiddenBySettings);
    QFETCH(QList<int>, support);
    QFETCH(QList<int>, status);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    QFETCH(int, state);

    QVector<VornDeviceInfo> devices;
    for (int i = 0; i < support.size(); ++i) {
        VornDeviceInfo info = device();
        info.cloudSupport = quint8(support.at(i));
        info.cloudStatus = quint8(status.at(i));
        devices.append(info);
    }
    // The settings flag takes precedence: when true, the box is hidden even for a supported device
    // that is off.
    const CloudBoxState box = CloudBoxState::forActivation(hiddenBySettings, devices);
    QCOMPARE(box.visible, visible);
    QCOMPARE(box.enabled, enabled);
    QCOMPARE(box.checkState, state);
}

void TestActivationOptions::recordedResults_data()
{
    QTest::addColumn<Results::Flow>("flow");
    QTest::addColumn<int>("activateError");
    QTest::addColumn<int>("cloud");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("channelError");
    QTest::addColumn<int>("wifiError");
    QTest::addColumn<int>("attemptsLeft");
    QTest::addColumn<int>("lockMinutes");
    QTest::addColumn<QString>("modifyResult");
    QTest::addColumn<QString>("channelResult");
    QTest::addColumn<QString>("wifiResult");

    const QString succeed = QStringLiteral("Succeed");
    // The shared table's text; the Wi-Fi call has the device's counters, the others none.
    const auto failure = [](int code, int attempts = -1, int minutes = -1) {
        // -1 in either counter means the device gave no counter. Only the Wi-Fi rows pass real
        // values.
        VORN::ErrorMessages::Counters counters;
        counters.attemptsLeft = attempts;
        counters.lockMinutes = minutes;
        return VORN::ErrorMessages::discovery(code, counters);
    };
    // Outcome steps are kept as ints so they fit the int columns, and `ActivationOutcome::Step()`
    // turns them back below.
    const int ok = ActivationOutcome::Succeeded;
    const int failed = ActivationOutcome::Failed;
    const int notRun = ActivationOutcome::NotRun;

    // In the single flows, codes 2009 and 2011 leave `modifyResult` empty because the failure is
    // reported by message only. Another code such as 2030 keeps the table text, and batch flows
    // always record the text.
    QTest::newRow("one device denied: message only") << Results::Flow::Single << 2009 << notRun << notRun << 0 << 0
                                                     << 0 << 0 << QString() << QString() << QString();
    QTest::newRow("one device timed out: message only") << Results::Flow::SingleCloud << 2011 << notRun << notRun
                                                        << 0 << 0 << 0 << 0 << QString() << QString() << QString();
    QTest::newRow("one device, other code kept") << Results::Flow::Single << 2030 << notRun << notRun << 0 << 0 << 0
                                                 << 0 << failure(2030) << QString() << QString();
    QTest::newRow("batch denied") << Results::Flow::Batch << 2009 << notRun << notRun << 0 << 0 << 0 << 0
                                  << failure(2009) << QString() << QString();
    QTest::newRow("batch reactivated") << Results::Flow::BatchCloud << 2021 << notRun << notRun << 0 << 0 << 0 << 0
                                       << failure(2021) << QString() << QString();
    // A refused cloud step still counts as Succeed for a single device. In batch and
    // channel-password flows the same refusal gives "Part Succeed".
    QTest::newRow("one device, cloud refused, still succeed")
        << Results::Flow::SingleCloud << 0 << failed << notRun << 0 << 0 << 0 << 0 << succeed << QString() << QString();
    QTest::newRow("batch, cloud refused") << Results::Flow::BatchCloud << 0 << failed << notRun << 0 << 0 << 0 << 0
                                          << QStringLiteral("Part Succeed") << QString() << succeed;
    QTest::newRow("batch, cloud on") << Results::Flow::BatchCloud << 0 << ok << notRun << 0 << 0 << 0 << 0 << succeed
                                     << QString() << succeed;
    // `channelPasswordResult` is filled only in the `ChannelPassword` flow. Its failure text is
    // the table entry for `channelError`, with no counters.
    QTest::newRow("channel refused as weak")
        << Results::Flow::ChannelPassword << 0 << notRun << failed << 2030 << 0 << 0 << 0 << succeed
        << failure(2030) << succeed;
    // `Unsupported` records a fixed sentence instead of a table text.
    QTest::newRow("channel not offered")
        << Results::Flow::ChannelPassword << 0 << notRun << int(ActivationOutcome::Unsupported) << 0 << 0 << 0 << 0
        << succeed << QStringLiteral("Set error:device does not support channel default password.") << succeed;
    QTest::newRow("channel set, cloud refused") << Results::Flow::ChannelPassword << 0 << failed << ok << 0 << 0 << 0
                                                << 0 << QStringLiteral("Part Succeed") << succeed << succeed;
    // Wi-Fi failures pass the device's attempts left and lock minutes into the table text. For
    // example, 2024 with 3 attempts left gives `failure(2024, 3, 0)`.
    QTest::newRow("batch Wi-Fi, wrong password") << Results::Flow::Batch << 0 << notRun << notRun << 0 << 2024 << 3
                                                 << 0 << succeed << QString()
                                                 << failure(2024, 3, 0);
    QTest::newRow("batch Wi-Fi, locked") << Results::Flow::Batch << 0 << notRun << notRun << 0 << 2018 << 0 << 0
                                         << succeed << QString() << failure(2018, 0, 0);
    QTest::newRow("batch Wi-Fi, locked for minutes") << Results::Flow::Batch << 0 << notRun << notRun << 0 << 2018
                                                     << 0 << 25 << succeed << QString()
                                                     << failure(2018, 0, 25);
    QTest::newRow("batch Wi-Fi, unlisted code") << Results::Flow::Batch << 0 << notRun << notRun << 0 << 2005 << 0
                                                << 0 << succeed << QString() << failure(2005);
    // The Single flow leaves `wifiResult` empty even when Wi-Fi failed, as it does for the flow's
    // other messages.
    QTest::newRow("one device: Wi-Fi reported by message") << Results::Flow::Single << 0 << notRun << notRun << 0
                                                           << 2009 << 0 << 0 << succeed << QString() << QString();
}

void TestActivationOptions::recordedResults()
{
    QFETCH(Results::Flow, flow);
    QFETCH(int, activateError);
    QFETCH(int, cloud);
    QFETCH(int, channel);
    QFETCH(int, channelError);
    QFETCH(int, wifiError);
    QFETCH(int, attemptsLeft);
    QFETCH(int, lockMinutes);
    QFETCH(QString, modifyResult);
    QFETCH(QString, channelResult);
    QFETCH(QString, wifiResult);

    ActivationOutcome outcome;
    // A zero activation error is what makes a row count as activated.
    outcome.activated = activateError == 0;
    outcome.activateError = activateError;
    outcome.cloud = ActivationOutcome::Step(cloud);
    outcome.channelPassword = ActivationOutcome::Step(channel);
    outcome.channelPasswordError = channelError;
    // The Wi-Fi step is set only after a successful activation; otherwise it keeps whatever value
    // `ActivationOutcome` starts with.
    if (outcome.activated)
        outcome.wifi = wifiError ? ActivationOutcome::Failed : ActivationOutcome::Succeeded;
    outcome.wifiError = wifiError;
    outcome.wifiAttemptsLeft = attemptsLeft;
    outcome.wifiLockMinutes = lockMinutes;

    DeviceInfo device;
    Results::record(flow, outcome, device);
    QCOMPARE(device.modifyResult, modifyResult);
    // The expected outcome follows the recorded text. Any other text, including the empty text of
    // the message-only rows, counts as `Failed`.
    const DeviceOutcome expected = modifyResult == QLatin1String("Succeed")        ? DeviceOutcome::Succeeded
                                   : modifyResult == QLatin1String("Part Succeed") ? DeviceOutcome::PartSucceeded
                                                                                   : DeviceOutcome::Failed;
    QCOMPARE(device.modifyOutcome, expected);
    QCOMPARE(device.channelPasswordResult, channelResult);
    QCOMPARE(device.wifiResult, wifiResult);
    // No flow in these rows writes the GUID or email results.
    QVERIFY(device.guidResult.isEmpty());
    QVERIFY(device.emailResult.isEmpty());
}

void TestActivationOptions::wifiMessages_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("succeeded");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("makesCall");

    // `WifiChoice::None` gives no message and makes no call.
    QTest::newRow("nothing chosen") << int(WifiChoice::None) << 0 << true << QString() << false;
    QTest::newRow("region set") << int(WifiChoice::Region) << 0 << true << QStringLiteral("Set wifi region succeed.")
                                << true;
    QTest::newRow("region refused") << int(WifiChoice::Region) << 0 << false
                                    << QStringLiteral("Set wifi region failed.") << true;
    // Enhancement state 2 turns the feature on ("Set …"), while state 0 turns it off ("Close …").
    QTest::newRow("enhancement on") << int(WifiChoice::Enhancement) << 2 << true
                                    << QStringLiteral("Set wifi enhancement succeed.") << true;
    QTest::newRow("enhancement on refused") << int(WifiChoice::Enhancement) << 2 << false
                                            << QStringLiteral("Set wifi enhancement failed.") << true;
    QTest::newRow("enhancement off") << int(WifiChoice::Enhancement) << 0 << true
                                     << QStringLiteral("Close wifi enhancement succeed.") << true;
    QTest::newRow("enhancement off refused") << int(WifiChoice::Enhancement) << 0 << false
                                             << QStringLiteral("Close wifi enhancement failed.") << true;
    // State 1, the mixed state, makes no call, so no message is produced either.
    QTest::newRow("enhancement partly: no call") << int(WifiChoice::Enhancement) << 1 << true << QString() << false;
}

void TestActivationOptions::wifiMessages()
{
    QFETCH(int, mode);
    QFETCH(int, state);
    QFETCH(bool, succeeded);
    QFETCH(QString, message);
    QFETCH(bool, makesCall);

    WifiChoice choice;
    choice.mode = mode;
    choice.enhancementState = state;
    // `wifiMessage` depends only on the choice and the success flag, and `makesCall()` only on the
    // choice.
    QCOMPARE(Results::wifiMessage(choice, succeeded), message);
    QCOMPARE(choice.makesCall(), makesCall);
}

// Runs the tests without creating a GUI application object, since none of them shows a widget.
QTEST_GUILESS_MAIN(TestActivationOptions)
#include "tst_activationoptions.moc"
