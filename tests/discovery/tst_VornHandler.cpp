/*
 * Tests the discovery handler singleton against a recording library that logs every call with its
 * texts, numbers, buffer, pointer and callback, and returns results the test sets. Device records
 * are built byte by byte and fed to the static callback deviceFound with the handler as context,
 * and the online, offline and update signals are read through QSignalSpy. Each test starts and
 * ends with a reset recording, and cleanup stops discovery so every test begins with a stopped
 * handler. Later tests compare the exact records the handler passes to the library, and the last
 * ones cover the question asked before secrets go to an unverified device.
 */
#include "ErrorMessages.h"
#include "RecordText.h"
#include "RecordingVornLibrary.h"
#include "VornDeviceInfoManager.h"
#include "VornHandler.h"
#include "VornNetParam.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>
#include <thread>

using VORN::VornHandler;

namespace {

// Encodes a 32-bit value as four little-endian bytes, the layout the records here use for numeric
// fields; for example 152 gives 98 00 00 00.
QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A library record of a device: zero-filled, with a key and the given event and kind.
QByteArray libraryRecord(qint32 event, quint32 recordKind = 0, const QByteArray &serial = "VC-1")
{
    // The serial goes at 12, the MAC text at 60 (17 characters, terminated only by the zero fill),
    // the event at 272 and the record kind at 488; every other byte stays zero.
    QByteArray record(VORN_DEVICE_RECORD_SIZE, '\0');
    record.replace(12, serial.size(), serial);
    record.replace(60, 17, "02:56:4f:00:00:01");
    record.replace(272, 4, le32(quint32(event)));
    record.replace(488, 4, le32(recordKind));
    return record;
}

// A record of `size` zero bytes with the given pieces written at their offsets.
QByteArray commandRecord(int size, const QList<QPair<int, QByteArray>> &pieces)
{
    // Later pieces overwrite earlier ones where they overlap, and a piece shorter than its field
    // leaves the rest zero, which is how unset flags and terminators appear in the expected
    // records.
    QByteArray record(size, '\0');
    for (const auto &piece : pieces)
        record.replace(piece.first, piece.second.size(), piece.second);
    return record;
}

} // namespace

// Each private slot is one Qt Test function, and a slot named with _data supplies the rows for the
// slot of the same name without it.
class TestVornHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void callbackDispatchesByEvent_data();
    void callbackDispatchesByEvent();
    void callbackIgnoresNullPointers();
    void callbackBuildsRecord();
    void signalsArriveQueuedInOrder();

    void startAndStopCallTheLibraryOnce();
    void failedStartOrStopKeepsState();
    void stopsDiscoveryAtExit_data();
    void stopsDiscoveryAtExit();

    void successRules_data();
    void successRules();
    void argumentsReachTheLibrary_data();
    void argumentsReachTheLibrary();
    void commandRecords_data();
    void commandRecords();
    void commandWithoutOutBuffer();
    void failuresAreLogged();

    void errorTextIsTheOperatorsMessage();
    void secretsToUnverifiedDeviceAskFirst_data();
    void secretsToUnverifiedDeviceAskFirst();

private:
    // The process-wide handler, fetched once in initTestCase and shared by every test, so whatever
    // one test changes must be undone in cleanup.
    VornHandler *m_handler = nullptr;
};

void TestVornHandler::initTestCase()
{
    // Registration lets QSignalSpy hold VornDeviceInfo arguments and lets queued connections copy
    // them between threads.
    qRegisterMetaType<VornDeviceInfo>("VornDeviceInfo");
    // Reset before the first Instance() so the only recorded call is the one the handler makes
    // while it is constructed.
    RecordingVorn::reset();
    m_handler = Singleton::CSingleton<VornHandler>::Instance();
    QVERIFY(m_handler);
    // A second Instance() returns the same object, and since the count below stays at one, it does
    // not construct again.
    QCOMPARE(Singleton::CSingleton<VornHandler>::Instance(), m_handler);

    const auto calls = RecordingVorn::calls();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.at(0).function, QByteArray("VORN_SetLogToFile"));
    // The log path must arrive as a null text, not merely an empty one, together with the numbers
    // 3 and 1.
    QVERIFY(calls.at(0).texts.at(0).isNull());
    QCOMPARE(calls.at(0).numbers, (QList<qint64>{3, 1}));
}

void TestVornHandler::init()
{
    // Every test starts with an empty call log, so counts such as one call refer only to that
    // test.
    RecordingVorn::reset();
}

void TestVornHandler::cleanup()
{
    // Reset before stop() so a result the test set, such as a failing VORN_Stop, cannot make this
    // stop fail.
    RecordingVorn::reset();
    m_handler->stop();
    // A failed stop would leave the handler started, and this check catches it before the next
    // test.
    QVERIFY(!m_handler->isStarted());
    // Wipes the VORN_Stop call that stop() may have recorded.
    RecordingVorn::reset();
}

void TestVornHandler::callbackDispatchesByEvent_data()
{
    QTest::addColumn<int>("event");
    QTest::addColumn<uint>("recordKind");
    QTest::addColumn<QString>("expected");

    // Events 1 and 4 both mean online, 2 means update and 3 offline; any other event value emits
    // nothing, shown here by an empty expected name.
    QTest::newRow("online") << 1 << 0u << "online";
    QTest::newRow("online again") << 4 << 0u << "online";
    QTest::newRow("changed") << 2 << 0u << "update";
    QTest::newRow("gone") << 3 << 0u << "offline";
    QTest::newRow("event 5") << 5 << 0u << "";
    QTest::newRow("event 0") << 0 << 0u << "";
    QTest::newRow("negative event") << -1 << 0u << "";
    // Record kind 1 is dispatched like 0, while kind 2 and the all-ones value suppress the signal
    // even for events that would otherwise emit.
    QTest::newRow("record kind 1") << 1 << 1u << "online";
    QTest::newRow("record kind 2") << 1 << 2u << "";
    QTest::newRow("record kind all ones") << 3 << 0xffffffffu << "";
}

void TestVornHandler::callbackDispatchesByEvent()
{
    QFETCH(int, event);
    QFETCH(uint, recordKind);
    QFETCH(QString, expected);

    QSignalSpy online(m_handler, &VornHandler::signalDeviceOnline);
    QSignalSpy offline(m_handler, &VornHandler::signalDeviceOffline);
    QSignalSpy update(m_handler, &VornHandler::signalDeviceUpdate);

    const QByteArray record = libraryRecord(event, recordKind);
    // The second argument is the context pointer the library was given at start; the signal is
    // emitted inside this call, so the spies fill at once.
    VornHandler::deviceFound(record.constData(), m_handler);

    QCOMPARE(online.size(), expected == "online" ? 1 : 0);
    QCOMPARE(offline.size(), expected == "offline" ? 1 : 0);
    QCOMPARE(update.size(), expected == "update" ? 1 : 0);
    // Whichever spy fired, its single argument must carry the event number and the serial from the
    // raw record.
    for (QSignalSpy *spy : {&online, &offline, &update}) {
        if (!spy->isEmpty()) {
            const auto info = spy->at(0).at(0).value<VornDeviceInfo>();
            QCOMPARE(info.event, event);
            QCOMPARE(fieldText(info.serialNumber), QByteArray("VC-1"));
        }
    }
}

void TestVornHandler::callbackIgnoresNullPointers()
{
    QSignalSpy online(m_handler, &VornHandler::signalDeviceOnline);
    const QByteArray record = libraryRecord(1);
    // A null record and a null context each suppress the signal; the second call passes a valid
    // record, so the context check alone has to stop it.
    VornHandler::deviceFound(nullptr, m_handler);
    VornHandler::deviceFound(record.constData(), nullptr);
    QCOMPARE(online.size(), 0);
}

void TestVornHandler::callbackBuildsRecord()
{
    QByteArray record = libraryRecord(1);
    // Fills the first 500 bytes with a nonzero pattern (i % 251 + 1 runs from 1 to 251), sparing
    // the event at 272..275 so it stays 1 and the kind at 488..491 so it stays 0.
    for (int i = 0; i < 500; ++i) {
        if ((i < 272 || i > 275) && (i < 488 || i > 491))
            record[i] = char(i % 251 + 1);
    }
    // What lies between the library's fields must not leak into the record; the identity mark
    // becomes a plain 1.
    record.replace(500, 60, QByteArray(60, char(0xee)));
    // The named fields are written after the 0xee fill, so each holds a distinct value and the
    // filler survives only in the gaps between them.
    record[VORN_RECORD_EMAIL_RESET_MODE] = 2;
    record.replace(VORN_RECORD_SDK_SERVICE_PORT, 4, le32(0x12345678));
    record[VORN_RECORD_USER_KIND] = 3;
    const QByteArray userName(33, 'u');  // fills the field: no terminator in the library record
    record.replace(VORN_RECORD_USER_NAME, 33, userName);

    QSignalSpy online(m_handler, &VornHandler::signalDeviceOnline);
    VornHandler::deviceFound(record.constData(), m_handler);
    QCOMPARE(online.size(), 1);
    const auto info = online.at(0).at(0).value<VornDeviceInfo>();
    // Views the delivered struct as raw bytes so its leading part can be compared with the library
    // layout directly.
    const QByteArray bytes(reinterpret_cast<const char *>(&info), sizeof info);

    // The struct's first 500 bytes must mirror the library record exactly.
    QCOMPARE(bytes.left(500), record.left(500));
    QCOMPARE(info.sdkServicePort, 0x12345678);
    QCOMPARE(info.emailResetMode, quint8(2));
    QCOMPARE(info.userKind, quint8(3));
    // In the struct the user name sits at offset 506, and all 33 bytes come through even without a
    // terminator.
    QCOMPARE(bytes.mid(506, 33), userName);
    QCOMPARE(info.identityChanged, quint8(1));
    // Clearing the mark shows that a zero arrives as 0, not as 1.
    record[VORN_RECORD_IDENTITY_CHANGED] = 0;
    VornHandler::deviceFound(record.constData(), m_handler);
    QCOMPARE(online.at(1).at(0).value<VornDeviceInfo>().identityChanged, quint8(0));
}

void TestVornHandler::signalsArriveQueuedInOrder()
{
    QObject receiver;
    QList<QByteArray> serials;
    QList<QThread *> threads;
    // The receiver lives on the test thread, so emissions from the other thread reach this lambda
    // queued; the captured locals outlive every delivery because the test waits for all of them.
    connect(m_handler, &VornHandler::signalDeviceOnline, &receiver,
            [&](VornDeviceInfo info) {
                serials.append(fieldText(info.serialNumber));
                threads.append(QThread::currentThread());
            });

    constexpr int count = 300;
    // Calls the callback from a separate thread, as the library would, 300 times with serials SN-0
    // to SN-299 in one reused buffer.
    std::thread library([this] {
        QByteArray record = libraryRecord(1);
        for (int i = 0; i < count; ++i) {
            const QByteArray serial = "SN-" + QByteArray::number(i);
            // Zeroes the whole 48-byte serial field first so no tail of the previous serial
            // remains.
            record.replace(12, 48, QByteArray(48, '\0'));
            record.replace(12, serial.size(), serial);
            VornHandler::deviceFound(record.constData(), m_handler);
        }
        // The library reuses its buffer; what was delivered must be the handler's own copy.
        record.fill('\xff');
    });
    // Joining only finishes the emitting; the queued deliveries run while QTRY_COMPARE spins the
    // event loop.
    library.join();
    QTRY_COMPARE(serials.size(), count);
    for (int i = 0; i < count; ++i) {
        QCOMPARE(serials.at(i), "SN-" + QByteArray::number(i));
        // Every delivery must run on the test thread, and in emission order.
        QCOMPARE(threads.at(i), QThread::currentThread());
    }
}

void TestVornHandler::startAndStopCallTheLibraryOnce()
{
    // stop() on a handler that never started succeeds without touching the library.
    QVERIFY(m_handler->stop());
    QVERIFY(RecordingVorn::calls().isEmpty());

    QVERIFY(m_handler->start());
    // A second start() while already started returns true without another library call.
    QVERIFY(m_handler->start());
    const auto starts = RecordingVorn::calls("VORN_Start_V40");
    QCOMPARE(starts.size(), 1);
    // The start call gets the number 1, the handler as context and deviceFound as callback, which
    // is how the callback later gets its handler back.
    QCOMPARE(starts.at(0).numbers, (QList<qint64>{1}));
    QCOMPARE(starts.at(0).pointer, static_cast<const void *>(m_handler));
    QVERIFY(starts.at(0).callback == &VornHandler::deviceFound);

    QVERIFY(m_handler->stop());
    QVERIFY(m_handler->stop());
    QCOMPARE(RecordingVorn::calls("VORN_Stop").size(), 1);
    // Only two calls in the whole sequence: one start and one stop.
    QCOMPARE(RecordingVorn::calls().size(), 2);
}

void TestVornHandler::failedStartOrStopKeepsState()
{
    // A start result of 0 is a failure: the handler stays stopped, so the following stop()
    // succeeds without calling VORN_Stop.
    RecordingVorn::setResult("VORN_Start_V40", 0);
    QVERIFY(!m_handler->start());
    QVERIFY(!m_handler->isStarted());
    QVERIFY(m_handler->stop());
    QVERIFY(RecordingVorn::calls("VORN_Stop").isEmpty());

    RecordingVorn::setResult("VORN_Start_V40", 1);
    QVERIFY(m_handler->start());
    // Two start calls are recorded because the failed start did not mark the handler started.
    QCOMPARE(RecordingVorn::calls("VORN_Start_V40").size(), 2);

    // A stop result of -1 fails and leaves the handler started, and a later successful stop clears
    // it.
    RecordingVorn::setResult("VORN_Stop", -1);
    QVERIFY(!m_handler->stop());
    QVERIFY(m_handler->isStarted());
    RecordingVorn::setResult("VORN_Stop", 1);
    QVERIFY(m_handler->stop());
    QVERIFY(!m_handler->isStarted());
}

void TestVornHandler::stopsDiscoveryAtExit_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("expectedCalls");
    // With the argument start, the helper's trace must end with VORN_Stop, issued by the handler
    // itself when the process exits; without it only the constructor's log call appears.
    QTest::newRow("started") << QStringList{"start"}
                             << QByteArray("VORN_SetLogToFile\nVORN_Start_V40\nVORN_Stop\n");
    QTest::newRow("never started") << QStringList{} << QByteArray("VORN_SetLogToFile\n");
}

void TestVornHandler::stopsDiscoveryAtExit()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, expectedCalls);

    QProcess helper;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Turns on the per-call trace, one function name per line, that expectedCalls is compared
    // with.
    environment.insert("RECORDING_VORN_TRACE", "1");
    helper.setProcessEnvironment(environment);
    helper.start(QStringLiteral(HANDLER_EXIT_HELPER), arguments);
    // Waits up to 60 seconds, so a hang at exit fails here instead of blocking the suite.
    QVERIFY(helper.waitForFinished(60000));
    QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
    QCOMPARE(helper.exitCode(), 0);
    QCOMPARE(helper.readAllStandardOutput(), expectedCalls);
}

void TestVornHandler::successRules_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("expected");

    // Commands 8, 9 and 15 kind 2 accept only 1; everything else any positive result.
    const struct { const char *operation; const char *function; bool exactlyOne; } operations[] = {
        {"sendInquiry", "VORN_SendInquiry", false},
        {"clearUp", "VORN_Clearup", false},
        {"setLogToFile", "VORN_SetLogToFile", false},
        {"setFilterRule", "VORN_SetDeviceFilterRule", false},
        {"modifyNetParam", "VORN_ModifyDeviceNetParam_V40", false},
        {"activateDevice", "VORN_ActivateDevice", false},
        {"resetDefaultPassword", "VORN_ResetDefaultPasswd_V40", false},
        {"resetPassword", "VORN_ResetPasswd_V40", false},
        {"getDeviceConfig", "VORN_GetDeviceConfig", false},
        {"setDeviceConfig", "VORN_SetDeviceConfig", false},
        {"setCloudEnable", "VORN_SetDeviceConfig", true},
        {"setCloudVerifyCode", "VORN_SetDeviceConfig", true},
        {"setWifiRegion", "VORN_SetDeviceConfig", false},
        {"setWifiEnhancement", "VORN_SetDeviceConfig", true},
        {"setChannelDefaultPassword", "VORN_SetDeviceConfig", false},
    };
    // Each operation runs with results 1, 2, 0 and -1; for example setCloudEnable with 2 expects
    // false, while setWifiRegion with 2 expects true.
    for (const auto &op : operations) {
        for (const int result : {1, 2, 0, -1}) {
            const bool expected = op.exactlyOne ? result == 1 : result >= 1;
            QTest::addRow("%s %d", op.operation, result)
                << QString::fromLatin1(op.operation) << QByteArray(op.function) << result << expected;
        }
    }
}

void TestVornHandler::successRules()
{
    QFETCH(QString, operation);
    QFETCH(QByteArray, function);
    QFETCH(int, result);
    QFETCH(bool, expected);

    RecordingVorn::setResult(function, result);
    // One zeroed 128-byte buffer serves as input and output wherever a buffer is needed; only the
    // library result decides ok.
    char out[128] = {};
    VornNetParam param;
    std::memset(&param, 0, sizeof param);
    bool ok = false;
    if (operation == "sendInquiry")
        ok = m_handler->sendInquiry();
    else if (operation == "clearUp")
        ok = m_handler->clearUp();
    else if (operation == "setLogToFile")
        ok = m_handler->setLogToFile(QString(), 3, 1);
    else if (operation == "setFilterRule")
        ok = m_handler->setFilterRule(true);
    else if (operation == "modifyNetParam")
        ok = m_handler->modifyNetParam("m", "p", param, out, sizeof out);
    else if (operation == "activateDevice")
        ok = m_handler->activateDevice("s", "p");
    else if (operation == "resetDefaultPassword")
        ok = m_handler->resetDefaultPassword("s", "c");
    else if (operation == "resetPassword")
        ok = m_handler->resetPassword("s", out, out);
    else if (operation == "getDeviceConfig")
        ok = m_handler->getDeviceConfig("s", 1, out, 4, out, sizeof out);
    else if (operation == "setDeviceConfig")
        ok = m_handler->setDeviceConfig("s", 1, out, 4, out, sizeof out);
    else if (operation == "setCloudEnable")
        ok = m_handler->setCloudEnable("s", true, "p", out);
    else if (operation == "setCloudVerifyCode")
        ok = m_handler->setCloudVerifyCode("s", "c", "p", out);
    else if (operation == "setWifiRegion")
        ok = m_handler->setWifiRegion("s", 1, "p", out);
    else if (operation == "setWifiEnhancement")
        ok = m_handler->setWifiEnhancement("s", true, "p", out);
    else if (operation == "setChannelDefaultPassword")
        ok = m_handler->setChannelDefaultPassword("s", "a", "c");
    else
        QFAIL("unknown operation");
    QCOMPARE(ok, expected);
    // Whatever the result, each operation calls its library function exactly once.
    QCOMPARE(RecordingVorn::calls(function).size(), 1);
}

void TestVornHandler::argumentsReachTheLibrary_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<QList<QByteArray>>("texts");
    QTest::addColumn<QList<qint64>>("numbers");

    // Identifiers go as Latin-1, passwords in the GUI encoding (UTF-8 under the test locale).
    QTest::newRow("modifyNetParam") << "modifyNetParam" << QByteArray("VORN_ModifyDeviceNetParam_V40")
                                    << QList<QByteArray>{"02:56:4f:00:00:01", "p\xc3\xa4ss"}
                                    << QList<qint64>{128};
    // The serial SN followed by Latin-1 0xe9 must arrive as that single byte, not as a two-byte
    // UTF-8 sequence.
    QTest::newRow("activateDevice") << "activateDevice" << QByteArray("VORN_ActivateDevice")
                                    << QList<QByteArray>{"SN\xe9", "p\xc3\xa4ss"} << QList<qint64>{};
    QTest::newRow("resetDefaultPassword")
        << "resetDefaultPassword" << QByteArray("VORN_ResetDefaultPasswd_V40")
        << QList<QByteArray>{"SN\xe9", "c0de"} << QList<qint64>{0};
    // The numbers are the command, the input size 6 and the output size 64 the test passes.
    QTest::newRow("getDeviceConfig") << "getDeviceConfig" << QByteArray("VORN_GetDeviceConfig")
                                     << QList<QByteArray>{"SN\xe9"} << QList<qint64>{42, 6, 64};
    QTest::newRow("setDeviceConfig") << "setDeviceConfig" << QByteArray("VORN_SetDeviceConfig")
                                     << QList<QByteArray>{"SN\xe9"} << QList<qint64>{43, 6, 64};
    QTest::newRow("setLogToFile") << "setLogToFile" << QByteArray("VORN_SetLogToFile")
                                  << QList<QByteArray>{"/var/log/vorn"} << QList<qint64>{2, 0};
    // Filter on sends 3 as the first number and filter off sends 0; the other two numbers stay 0.
    QTest::newRow("filter on") << "filter on" << QByteArray("VORN_SetDeviceFilterRule")
                               << QList<QByteArray>{} << QList<qint64>{3, 0, 0};
    QTest::newRow("filter off") << "filter off" << QByteArray("VORN_SetDeviceFilterRule")
                                << QList<QByteArray>{} << QList<qint64>{0, 0, 0};
    // Both Wi-Fi calls send the network name as UTF-8, like the passphrase.
    QTest::newRow("wifiParamCfg") << "wifiParamCfg" << QByteArray("VORN_WifiParamCfg")
                                  << QList<QByteArray>{"02:56:4f:00:00:01", "Caf\xc3\xa9", "p\xc3\xa4ss"}
                                  << QList<qint64>{};
    QTest::newRow("wifiParamCheck") << "wifiParamCheck" << QByteArray("VORN_WifiParamCheck")
                                    << QList<QByteArray>{"02:56:4f:00:00:01", "Caf\xc3\xa9", "p\xc3\xa4ss"}
                                    << QList<qint64>{};
}

void TestVornHandler::argumentsReachTheLibrary()
{
    QFETCH(QString, operation);
    QFETCH(QByteArray, function);
    QFETCH(QList<QByteArray>, texts);
    QFETCH(QList<qint64>, numbers);

    // Built from Latin-1, so the expected bytes above match only a Latin-1 encoding.
    const QString serial = QString::fromLatin1("SN\xe9");
    const QString password = QString::fromUtf8("p\xc3\xa4ss");
    char in[6] = {1, 2, 3, 4, 5, 6};
    char out[128] = {};
    VornNetParam param;
    // Fills param with its own byte offsets (0, 1, 2, ...) so any dropped or reordered byte shows
    // up in the buffer comparison.
    for (std::size_t i = 0; i < sizeof param; ++i)
        reinterpret_cast<unsigned char *>(&param)[i] = static_cast<unsigned char>(i);

    if (operation == "modifyNetParam")
        QVERIFY(m_handler->modifyNetParam("02:56:4f:00:00:01", password, param, out, sizeof out));
    else if (operation == "activateDevice")
        QVERIFY(m_handler->activateDevice(serial, password));
    else if (operation == "resetDefaultPassword")
        QVERIFY(m_handler->resetDefaultPassword(serial, "c0de"));
    else if (operation == "getDeviceConfig")
        QVERIFY(m_handler->getDeviceConfig(serial, 42, in, sizeof in, out, 64));
    else if (operation == "setDeviceConfig")
        QVERIFY(m_handler->setDeviceConfig(serial, 43, in, sizeof in, out, 64));
    else if (operation == "setLogToFile")
        QVERIFY(m_handler->setLogToFile("/var/log/vorn", 2, 0));
    else if (operation == "filter on")
        QVERIFY(m_handler->setFilterRule(true));
    else if (operation == "filter off")
        QVERIFY(m_handler->setFilterRule(false));
    else if (operation == "wifiParamCfg")
        QVERIFY(m_handler->wifiParamCfg("02:56:4f:00:00:01", QString::fromUtf8("Caf\xc3\xa9"), password));
    else if (operation == "wifiParamCheck")
        QVERIFY(m_handler->wifiParamCheck("02:56:4f:00:00:01", QString::fromUtf8("Caf\xc3\xa9"), password));

    const auto calls = RecordingVorn::calls();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.at(0).function, function);
    QCOMPARE(calls.at(0).texts, texts);
    QCOMPARE(calls.at(0).numbers, numbers);
    if (operation == "modifyNetParam") {
        // modifyNetParam passes the library a byte-for-byte copy of param and the caller's out
        // buffer itself.
        QCOMPARE(calls.at(0).buffer, QByteArray(reinterpret_cast<const char *>(&param), sizeof param));
        QCOMPARE(calls.at(0).pointer, static_cast<const void *>(out));
    }
    // Both config calls pass the input bytes through unchanged, along with the caller's output
    // pointer.
    if (operation.endsWith("DeviceConfig")) {
        QCOMPARE(calls.at(0).buffer, QByteArray(in, sizeof in));
        QCOMPARE(calls.at(0).pointer, static_cast<const void *>(out));
    }
}

void TestVornHandler::commandRecords_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("text1");
    QTest::addColumn<QString>("text2");
    QTest::addColumn<int>("value");
    QTest::addColumn<uint>("command");
    QTest::addColumn<QByteArray>("record");

    const QString password = "Abc12345";
    // Command 8 uses a 152-byte record with its own size at 0, the on flag at 4 and the password
    // from 8.
    QTest::newRow("cloud on") << "cloudEnable" << password << "" << 1 << 8u
                              << commandRecord(152, {{0, le32(152)}, {4, "\x01"}, {8, "Abc12345"}});
    QTest::newRow("cloud off") << "cloudEnable" << password << "" << 0 << 8u
                               << commandRecord(152, {{0, le32(152)}, {8, "Abc12345"}});
    // A 200-character password keeps only 144 bytes, 152 minus the 8-byte head, which fill the
    // field with no terminator.
    QTest::newRow("password longer than its field")
        << "cloudEnable" << QString(200, u'x') << "" << 1 << 8u
        << commandRecord(152, {{0, le32(152)}, {4, "\x01"}, {8, QByteArray(144, 'x')}});
    // The 8-byte UTF-8 password fits, so it is copied whole as UTF-8.
    QTest::newRow("multibyte password kept whole")
        << "cloudEnable" << QString::fromUtf8("p\xc3\xa4ss\xe2\x82\xac") << "" << 1 << 8u
        << commandRecord(152, {{0, le32(152)}, {4, "\x01"}, {8, "p\xc3\xa4ss\xe2\x82\xac"}});
    QTest::newRow("verification code") << "verifyCode" << "ABCDEF" << password << 0 << 9u
        << commandRecord(160, {{0, le32(160)}, {4, "ABCDEF"}, {16, "Abc12345"}});
    // The code field holds 12 bytes, so ABCDEFGHIJKLMNOP arrives as ABCDEFGHIJKL, and the password
    // still starts at 16.
    QTest::newRow("verification code cut at its field")
        << "verifyCode" << "ABCDEFGHIJKLMNOP" << password << 0 << 9u
        << commandRecord(160, {{0, le32(160)}, {4, "ABCDEFGHIJKL"}, {16, "Abc12345"}});
    // Command 15 records start with a kind byte, 1 for region with the region value next and 2 for
    // enhancement with its flag at 2; the password starts at 4.
    QTest::newRow("Wi-Fi region") << "wifiRegion" << password << "" << 5 << 15u
        << commandRecord(148, {{0, "\x01\x05"}, {4, "Abc12345"}});
    QTest::newRow("Wi-Fi enhancement on") << "wifiEnhancement" << password << "" << 1 << 15u
        << commandRecord(148, {{0, "\x02"}, {2, "\x01"}, {4, "Abc12345"}});
    QTest::newRow("Wi-Fi enhancement off") << "wifiEnhancement" << password << "" << 0 << 15u
        << commandRecord(148, {{0, "\x02"}, {4, "Abc12345"}});
    // Command 16 has no size head: the admin password sits in a 16-byte field at 0 and the channel
    // password starts at 16.
    QTest::newRow("channel password") << "channelPassword" << password << "Chan12345" << 0 << 16u
        << commandRecord(160, {{0, "Abc12345"}, {16, "Chan12345"}});
    // Sixteen characters fill the admin field exactly, and the next row's nineteen are cut to the
    // same sixteen.
    QTest::newRow("admin password filling its field")
        << "channelPassword" << "Abcdefgh12345678" << "Chan12345" << 0 << 16u
        << commandRecord(160, {{0, "Abcdefgh12345678"}, {16, "Chan12345"}});
    QTest::newRow("admin password cut at its field")
        << "channelPassword" << "Abcdefgh12345678XYZ" << "Chan12345" << 0 << 16u
        << commandRecord(160, {{0, "Abcdefgh12345678"}, {16, "Chan12345"}});
    // 144 characters, 160 minus 16, fill the channel field with no terminator.
    QTest::newRow("channel password filling its field")
        << "channelPassword" << password << QString(144, u'c') << 0 << 16u
        << commandRecord(160, {{0, "Abc12345"}, {16, QByteArray(144, 'c')}});
}

void TestVornHandler::commandRecords()
{
    QFETCH(QString, operation);
    QFETCH(QString, text1);
    QFETCH(QString, text2);
    QFETCH(int, value);
    QFETCH(uint, command);
    QFETCH(QByteArray, record);

    const QString serial = QString::fromLatin1("SN\xe9");
    char out[128];
    std::memset(out, 0, sizeof out);
    if (operation == "cloudEnable")
        QVERIFY(m_handler->setCloudEnable(serial, value != 0, text1, out));
    else if (operation == "verifyCode")
        QVERIFY(m_handler->setCloudVerifyCode(serial, text1, text2, out));
    else if (operation == "wifiRegion")
        QVERIFY(m_handler->setWifiRegion(serial, quint8(value), text1, out));
    else if (operation == "wifiEnhancement")
        QVERIFY(m_handler->setWifiEnhancement(serial, value != 0, text1, out));
    else if (operation == "channelPassword")
        QVERIFY(m_handler->setChannelDefaultPassword(serial, text1, text2));

    const auto calls = RecordingVorn::calls();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.at(0).function, QByteArray("VORN_SetDeviceConfig"));
    QCOMPARE(calls.at(0).texts, QList<QByteArray>{"SN\xe9"});
    // The three numbers are the command, the record size and an output size that is 128 in every
    // row.
    QCOMPARE(calls.at(0).numbers, (QList<qint64>{command, record.size(), 128}));
    // Comparing hex dumps makes a mismatch readable byte by byte in the failure message.
    QCOMPARE(calls.at(0).buffer.toHex(' '), record.toHex(' '));
    // setChannelDefaultPassword takes no out buffer from the caller, yet the library still gets a
    // non-null pointer, so the handler supplies its own.
    QVERIFY(calls.at(0).pointer);
    if (operation != "channelPassword")
        QCOMPARE(calls.at(0).pointer, static_cast<const void *>(out));
}

void TestVornHandler::commandWithoutOutBuffer()
{
    // The library writes 128 bytes to the output pointer, so with a null out the handler must
    // still pass a buffer of its own.
    RecordingVorn::setOutput(QByteArray(128, '\x7f'));
    QVERIFY(m_handler->setCloudEnable("SN", true, "pw", nullptr));
    QVERIFY(RecordingVorn::calls().at(0).pointer);
}

void TestVornHandler::failuresAreLogged()
{
    RecordingVorn::setLastError(2011);
    // lastError() reports the library's last error code.
    QCOMPARE(m_handler->lastError(), 2011);

    RecordingVorn::setResult("VORN_SetDeviceFilterRule", 0);
    // A failed library call logs the function name and the last error at debug level;
    // ignoreMessage fails the test if that exact text never appears.
    QTest::ignoreMessage(QtDebugMsg, "VORN_SetDeviceFilterRule error 2011");
    QVERIFY(!m_handler->setFilterRule(false));

    RecordingVorn::setLastError(2024);
    RecordingVorn::setResult("VORN_SetDeviceConfig", 0);
    // Composite commands log under their own name and the last error, not under the library
    // function's name.
    QTest::ignoreMessage(QtDebugMsg, "setChannelDefaultPassword failed, lastError = 2024");
    QVERIFY(!m_handler->setChannelDefaultPassword("SN", "admin", "channel"));
}

// The handler's texts are the shared table's, so every screen that asks it says the same.
// Every call that carries a password, code, answer or passphrase to a device no trusted maker
// certified asks first: a no sends nothing, a yes is remembered for the device's key. A read that
// sends nothing, and a certified device, pass without a question.
void TestVornHandler::secretsToUnverifiedDeviceAskFirst_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("unverified");
    QTest::addColumn<bool>("asks");
    // All twelve rows send a secret to an unverified device and must ask; getDeviceConfig with
    // input counts because its input is sent.
    const char *const gated[] = {"modifyNetParam", "activateDevice", "resetDefaultPassword", "resetPassword",
                                 "getDeviceConfig with input", "setDeviceConfig", "cloudEnable", "wifiRegion",
                                 "channelPassword", "wifiParamCfg", "wifiParamCfg with admin", "wifiParamCheck"};
    for (const char *operation : gated)
        QTest::newRow(operation) << operation << true << true;
    // Without input nothing is sent, so even an unverified device is not asked, and a certified
    // device is not asked either.
    QTest::newRow("getDeviceConfig, nothing sent") << "getDeviceConfig" << true << false;
    QTest::newRow("certified device") << "activateDevice" << false << false;
}

void TestVornHandler::secretsToUnverifiedDeviceAskFirst()
{
    QFETCH(QString, operation);
    QFETCH(bool, unverified);
    QFETCH(bool, asks);
    static quint8 rowKey = 0; // each row's device has a key of its own, so no earlier yes applies
    VornDeviceInfo device;
    std::memset(&device, 0, sizeof device);
    copyTextField(device.serialNumber, "SN-UNVERIFIED");
    copyTextField(device.mac, "02:56:4f:00:00:09");
    device.unverified = unverified ? 1 : 0;
    device.keyFingerprint[0] = ++rowKey;
    // The device is added to the shared manager before any call, since the handler has to learn
    // there that it is unverified.
    VornDeviceInfoManager::Instance()->addDevice(device);
    int asked = 0;
    bool yes = false;
    // The question counts how often it runs and says yes only when yes is set and the device
    // passed is this one.
    m_handler->setUnverifiedQuestion([&](const VornDeviceInfo &d) {
        ++asked;
        return fieldText(d.serialNumber) == "SN-UNVERIFIED" && yes;
    });
    const QString serial = QStringLiteral("SN-UNVERIFIED");
    const QString mac = QStringLiteral("02:56:4f:00:00:09");
    auto call = [&] {
        char in[6] = {1, 2, 3, 4, 5, 6};
        char out[256] = {};
        VornNetParam param{};
        if (operation == "modifyNetParam")
            return m_handler->modifyNetParam(mac, "pw", param, out, 128);
        if (operation == "activateDevice")
            return m_handler->activateDevice(serial, "pw");
        if (operation == "resetDefaultPassword")
            return m_handler->resetDefaultPassword(serial, "c0de");
        if (operation == "resetPassword") {
            const QByteArray request(VORN_RESET_REQUEST_SIZE, '\0');
            return m_handler->resetPassword(serial, request.constData(), out);
        }
        if (operation == "getDeviceConfig with input")
            return m_handler->getDeviceConfig(serial, 5, in, sizeof in, out, 64);
        if (operation == "getDeviceConfig")
            return m_handler->getDeviceConfig(serial, 6, nullptr, 0, out, 64);
        if (operation == "setDeviceConfig")
            return m_handler->setDeviceConfig(serial, 7, in, sizeof in, out, 64);
        if (operation == "cloudEnable")
            return m_handler->setCloudEnable(serial, true, "pw", out);
        if (operation == "wifiRegion")
            return m_handler->setWifiRegion(serial, 2, "pw", out);
        if (operation == "channelPassword")
            return m_handler->setChannelDefaultPassword(serial, "pw", "channel");
        if (operation == "wifiParamCfg")
            return m_handler->wifiParamCfg(mac, "net", "passphrase");
        if (operation == "wifiParamCfg with admin")
            return m_handler->wifiParamCfg(mac, "net", "passphrase", "pw");
        return m_handler->wifiParamCheck(mac, "net", "passphrase");
    };

    // With yes still false, the first call asks once, returns false and reaches no library
    // function.
    const bool first = call();
    QCOMPARE(asked, asks ? 1 : 0);
    QCOMPARE(first, !asks);
    QCOMPARE(RecordingVorn::calls().size(), asks ? 0 : 1);
    if (asks) {
        // A declined question sets lastError to the handler's own code rather than a library one.
        QCOMPARE(m_handler->lastError(), VORN::kErrorUnverifiedDeclined);
        yes = true;
        // Once yes is set, the first call asks and succeeds, and the second succeeds without
        // asking, so asked ends at 2.
        QVERIFY(call());
        QVERIFY(call());
        QCOMPARE(asked, 2);
        // The yes pins the key in the library before the secret goes; the second call is not asked.
        const auto calls = RecordingVorn::calls();
        // Three calls in all: the identity acceptance carrying the serial, then the operation
        // twice.
        QCOMPARE(calls.size(), 3);
        QCOMPARE(calls.at(0).function, QByteArray("VORN_AcceptDeviceIdentity"));
        QCOMPARE(calls.at(0).texts.value(0), QByteArray("SN-UNVERIFIED"));
    }
    // Removes the question and the device so later rows and tests start with neither.
    m_handler->setUnverifiedQuestion(nullptr);
    VornDeviceInfoManager::Instance()->clear();
}

void TestVornHandler::errorTextIsTheOperatorsMessage()
{
    // Code 0 is included so the no-error text also has to come from the shared table.
    for (int code : {2005, 2024, 2041, 2006, 0})
        QCOMPARE(m_handler->errorText(code), VORN::ErrorMessages::discovery(code));
}

// Runs the tests without a GUI application; the moc include supplies the Q_OBJECT code for this
// file's class.
QTEST_GUILESS_MAIN(TestVornHandler)
#include "tst_VornHandler.moc"
