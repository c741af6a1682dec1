// The discovery library as a caller sees it, against a small device on loopback: discovery,
// filtering, hostile datagrams, commands and their failures, threads, the log.
#include "LoopbackDevice.h"
#include "VornSDK.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <cstring>
#include <future>
#include <map>
#include <memory>
#include <mutex>

using namespace vornwire;
using Record = std::array<uint8_t, kRecordSize>;

namespace {

// Gathers every record the library hands to its callback, in arrival order. The callback runs on a
// library thread while the test thread polls count() and at() through QTRY, so every access goes
// through the mutex. Each record is copied whole, kRecordSize bytes, so nothing points into the
// library's memory once the callback has returned.
struct Collector {
    std::mutex mutex;
    std::vector<Record> records;

    // Static, so its address can be passed to VORN_Start_V40 as a plain function pointer. The
    // library passes back as `user` the pointer given at start, here always a Collector.
    static void callback(const void *record, void *user)
    {
        auto *c = static_cast<Collector *>(user);
        Record r;
        // Copies before taking the lock, which keeps the lock held only for the push. It reads
        // exactly kRecordSize bytes from the library's pointer.
        std::memcpy(r.data(), record, r.size());
        std::lock_guard<std::mutex> lock(c->mutex);
        c->records.push_back(r);
    }
    // Polled by QTRY_COMPARE while the callback may be appending on another thread, hence the lock
    // even for a read.
    size_t count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return records.size();
    }
    // Returns a copy, not a reference, so a later push that grows the vector cannot leave the
    // caller with a dangling reference. records.at throws std::out_of_range when i is not below
    // count().
    Record at(size_t i)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return records.at(i);
    }
    // What a list keyed by MAC shows after everything delivered so far: the last record of each
    // MAC, unless it was a gone record.
    std::map<std::string, Record> listed();
};

// Event codes as these tests use them: 1 with a first answer, 2 and 4 in later announcements, 3
// for a gone record (see listed()). readU32 decides the byte order.
int32_t eventOf(const Record &r) { return int32_t(readU32(r.data() + rec::kEvent)); }
// The serial and MAC are fixed-width text fields; readText takes the field width, so an
// unterminated field is cut at its end.
std::string serialOf(const Record &r) { return readText(r.data() + rec::kSerialNumber, rec::kSerialNumberSize); }
std::string macOf(const Record &r) { return readText(r.data() + rec::kMac, rec::kMacSize); }

// Replays the delivered records in order, so a later record of a MAC replaces an earlier one. For
// example, [A event 1, B event 2, A event 3] leaves only B, and [A event 3, A event 1] leaves A.
std::map<std::string, Record> Collector::listed()
{
    std::lock_guard<std::mutex> lock(mutex);
    std::map<std::string, Record> rows;
    for (const Record &r : records) {
        // Erasing a MAC that has no row does nothing, so a gone record for a device never listed
        // leaves the map unchanged.
        if (eventOf(r) == 3)
            rows.erase(macOf(r));
        else
            rows[macOf(r)] = r;
    }
    return rows;
}

QString newestLog(const QString &dir)
{
    // QDir::Time sorts by modification time, newest first, so the first entry is the file the
    // library last wrote.
    const QStringList files = QDir(dir).entryList({"vornsdk_*.log"}, QDir::Files, QDir::Time);
    // An empty result makes readAll return an empty array, so a check for a log line fails or
    // keeps polling instead of crashing.
    return files.isEmpty() ? QString() : dir + "/" + files.first();
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // Gives an empty array for a missing or unreadable file; callers that search it then simply
    // find nothing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void setAge(const QString &path, qint64 seconds)
{
    // Access and modification times are both moved back by `seconds`. For example, 120 makes the
    // file look two minutes old to anything sorting by time.
    const time_t t = time(nullptr) - time_t(seconds);
    utimbuf times{t, t};
    // The return value of utime is not checked; a file whose time did not change would only show
    // up later as a wrong pruning order.
    utime(QFile::encodeName(path).constData(), &times);
}

// The lab's test maker, and whether this build trusts it (scripts/build.sh names it).
MakerKeys labMaker()
{
    // The seed comes from a build-time hex string. Its first 32 decoded bytes are the seed, so the
    // same seed always gives the same maker keys. That is how the certificates made here can match
    // a key the build trusts.
    const QByteArray seed = QByteArray::fromHex(VORN_TEST_MAKER_SEED);
    std::array<uint8_t, 32> bytes{};
    std::memcpy(bytes.data(), seed.constData(), bytes.size());
    return MakerKeys::fromSeed(bytes);
}

bool labMakerTrusted()
{
    // Builds the lowercase hex of the maker's signing public key, two digits per byte, and looks
    // for it anywhere in the build's trusted-key string, which is lowercased first.
    const MakerKeys maker = labMaker();
    char hex[2 * kPublicKeySize + 1];
    // Each snprintf with size 3 writes two digits and a NUL, and the next pair overwrites that
    // NUL. The final NUL lands in the extra byte the buffer reserves after 2 * kPublicKeySize
    // digits.
    for (size_t i = 0; i < kPublicKeySize; ++i)
        std::snprintf(hex + 2 * i, 3, "%02x", maker.signPublic[i]);
    // A substring test: the trusted list may hold several keys with any separators, and a key is
    // found as long as its full hex appears.
    return QByteArray(VORN_TRUSTED_MAKER_KEYS).toLower().contains(hex);
}

Fingerprint deliveredFingerprint(const Record &r)
{
    // Reads the fingerprint the library writes into the records it delivers, at the offset
    // VORN_RECORD_KEY_FINGERPRINT.
    Fingerprint f{};
    std::memcpy(f.data(), r.data() + VORN_RECORD_KEY_FINGERPRINT, f.size());
    return f;
}

// What the library delivers of a record a device sent without a certificate: the same bytes, with
// its marks (unverified, the key's fingerprint) in the library record.
Record uncertifiedAsDelivered(Record sent, const PublicKey &key)
{
    // `sent` is a by-value copy, so the device's own record is untouched. Only the unverified byte
    // and the fingerprint bytes are changed, and every other byte must match what the device sent.
    sent[VORN_RECORD_UNVERIFIED] = 1;
    const Fingerprint f = fingerprintOf(key);
    std::memcpy(sent.data() + VORN_RECORD_KEY_FINGERPRINT, f.data(), f.size());
    return sent;
}

// Default identity of the unit most tests add. Commands addressed by serial use kSerial, and those
// addressed by MAC use kMac.
const char kSerial[] = "VC-LAB-0001";
const char kMac[] = "a4-14-37-00-00-01";

} // namespace

// The library's VORN_ functions act on one global state, so each test slot gets a fresh device and
// collector from init(). cleanup() stops the library before either is destroyed, so no callback
// can reach a freed collector.
class TestVornSdk : public QObject
{
    Q_OBJECT

private:
    // One log folder for the whole run, read through newestLog. Tests that point the log elsewhere
    // call restoreLog at their end so that later tests find their lines here again.
    QTemporaryDir m_logDir;
    // Recreated in init() for every slot, so each test starts with a new loopback port, no units,
    // no handler and no recorded inquiries.
    std::unique_ptr<LoopbackDevice> m_device;
    // Replaced in some tests after a restart so that counts begin at zero for the new session; the
    // old one is freed only after VORN_Stop.
    std::unique_ptr<Collector> m_collector;

    // The known-devices file of one test, in a folder of its own (cleanup() lets it go).
    static bool useKnownDevicesFileIn(const QTemporaryDir &folder)
    {
        // The file need not exist yet. It lives in the caller's temporary folder, which is removed
        // when that folder goes out of scope.
        return VORN_SetKnownDevicesFile(QFile::encodeName(folder.filePath("known_devices")).constData());
    }

    // Starts the library, sends one inquiry and waits up to 5 s until exactly `expected` records
    // have been delivered. The QVERIFYs return only from this helper, but a failure still marks
    // the calling test as failed.
    void startAndLearn(size_t expected)
    {
        QVERIFY(VORN_Start_V40(&Collector::callback, 1, m_collector.get()));
        QVERIFY(VORN_SendInquiry());
        QTRY_COMPARE_WITH_TIMEOUT(m_collector->count(), expected, 5000);
    }

    // Level 4 into the shared folder, with the third argument 0, which logFilesPruned shows turns
    // automatic deletion off.
    void restoreLog() { QVERIFY(VORN_SetLogToFile(4, QFile::encodeName(m_logDir.path()).constData(), 0)); }

private slots:
    void initTestCase()
    {
        // Without a usable temporary folder there is nowhere to send the log, and every check on
        // logged lines would fail.
        QVERIFY(m_logDir.isValid());
        restoreLog();
    }

    void init()
    {
        // The device's port is the one its socket got, so tests running at the same time do not
        // collide on a fixed port.
        m_device = std::make_unique<LoopbackDevice>();
        m_collector = std::make_unique<Collector>();
        // Points the library at this device only, so no other host on the network can answer.
        qputenv("VORN_DISCOVERY_TARGETS", QByteArray::fromStdString(m_device->target()));
        // The filter rule is library-wide and filterRule changes it, so it is switched off before
        // every test.
        VORN_SetDeviceFilterRule(0, 0, 0);
    }

    void cleanup()
    {
        // Must come before the collector is reset, since the library's callback thread writes into
        // it until Stop returns.
        VORN_Stop();
        VORN_SetKnownDevicesFile(nullptr); // whatever file a test chose, also one that failed midway
        // Destroyed only after the library stopped, so no command is in flight toward a closed
        // socket.
        m_device.reset();
        m_collector.reset();
    }


    void answerDeliveredAsSent()
    {
        // With no filter set, the device answers the inquiry with its single unit.
        m_device->addUnit(kSerial, kMac);
        startAndLearn(1);
        const Record got = m_collector->at(0);
        // Only the unverified mark and the fingerprint may differ from the sent bytes, since this
        // device sends no certificate.
        QVERIFY(got == uncertifiedAsDelivered(m_device->record(0), m_device->publicKey(0)));
        QCOMPARE(eventOf(got), 1);
        QCOMPARE(m_device->inquiries().size(), size_t(1));
        // The filter family travels in the inquiry; init() turned the rule off, so it is 0.
        QCOMPARE(m_device->inquiries().at(0).filterFamily, 0u);
    }

    void eventsDeliveredInOrder()
    {
        m_device->addUnit(kSerial, kMac);
        startAndLearn(1);
        // Each datagram gets the next sequence number, so all four are newer than the first answer
        // and none is refused as a replay.
        for (int event : {2, 3, 4, 1})
            m_device->sendToClient(m_device->recordDatagram(0, MessageType::Announce, event));
        // Five records in all: the first answer plus the four announcements. The gone event 3 is
        // delivered too, and events 4 and 1 still follow it.
        QTRY_COMPARE_WITH_TIMEOUT(m_collector->count(), size_t(5), 5000);
        QCOMPARE(eventOf(m_collector->at(1)), 2);
        QCOMPARE(eventOf(m_collector->at(2)), 3);
        QCOMPARE(eventOf(m_collector->at(3)), 4);
        QCOMPARE(eventOf(m_collector->at(4)), 1);
    }

    // Each hostile datagram is followed by a genuine announcement; loopback keeps their order, so
    // once the announcement is in, the hostile one has been judged.
    void hostileRecordsDropped_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("logged");
        // `logged` is a substring that the newest "dropped " line of the log must contain.
        QTest::newRow("replayed announcement") << "replay" << QByteArray("dropped replayed");
        // The cheap check comes first: an old sequence is refused before its signature is checked.
        QTest::newRow("replayed with a bad signature") << "replay, bad signature" << QByteArray("dropped replayed");
        QTest::newRow("tampered record") << "tampered" << QByteArray("dropped forged");
        QTest::newRow("gone, for a device never seen") << "gone stranger" << QByteArray("dropped unexpected");
        QTest::newRow("empty MAC") << "no MAC" << QByteArray("dropped malformed");
        QTest::newRow("random bytes") << "garbage" << QByteArray("dropped malformed");
        QTest::newRow("record cut short") << "short" << QByteArray("dropped malformed");
        QTest::newRow("serial without NUL") << "unterminated" << QByteArray("dropped malformed");
        QTest::newRow("neither serial nor MAC") << "anonymous" << QByteArray("dropped malformed");
    }

    // Each case builds one datagram and sends it followed by a genuine event-4 announcement. If
    // only the announcement is delivered, the record at index `before` is event 4.
    void hostileRecordsDropped()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, logged);
        m_device->addUnit(kSerial, kMac);
        startAndLearn(1);

        Bytes hostile;
        // A replay needs a sequence number the library has already accepted, so the genuine
        // event-2 datagram is sent and delivered first (count 2). The identical bytes sent again
        // then carry an old sequence.
        if (kind.startsWith("replay")) {
            hostile = m_device->recordDatagram(0, MessageType::Announce, 2);
            m_device->sendToClient(hostile);
            QTRY_COMPARE_WITH_TIMEOUT(m_collector->count(), size_t(2), 5000);
            // Flipping a bit of the last byte breaks the signature, since the signature ends the
            // datagram (forgedFirstRecordRefused overwrites its last kSignatureSize bytes).
            if (kind.endsWith("bad signature"))
                hostile.back() ^= 1;
        } else if (kind == "gone stranger" || kind == "no MAC") {
            // A record copied from unit 0 but given a new serial and MAC and signed with a fresh
            // key, so it is a device the library has never seen.
            DeviceRecordMessage m;
            m.type = MessageType::Announce;
            m.record = m_device->record(0);
            writeText(m.record.data() + rec::kSerialNumber, rec::kSerialNumberSize, "VC-STRANGER");
            writeText(m.record.data() + rec::kMac, rec::kMacSize, kind == "no MAC" ? "" : "02-00-00-00-00-99");
            // Gone stranger: event 3 for an unknown MAC, logged as unexpected. No MAC: event 1
            // with an empty MAC, logged as malformed.
            writeU32(m.record.data() + rec::kEvent, kind == "no MAC" ? 1 : 3);
            hostile = encodeDeviceRecord(m, DeviceKeys::generate());
        } else if (kind == "tampered") {
            // One bit of the IPv4 address field is flipped after signing. The datagram stays
            // well-formed but no longer matches its signature, so it is logged as forged.
            hostile = m_device->recordDatagram(0, MessageType::Announce, 2);
            hostile[kHeaderSize + 40 + rec::kIpv4Address] ^= 1;
        } else if (kind == "garbage") {
            // 300 copies of one byte value, with no valid header.
            hostile.assign(300, 0xa5);
        } else if (kind == "short") {
            hostile = m_device->recordDatagram(0, MessageType::Announce, 2);
            // One byte short of a genuine datagram, so the size check fails before anything else.
            hostile.resize(hostile.size() - 1);
        } else {
            // Unterminated: the serial field is 'S' from end to end, with no NUL. Anonymous:
            // serial and MAC both zero. Both records are signed with a fresh key, so only their
            // shape is judged.
            DeviceRecordMessage m;
            m.record = m_device->record(0);
            std::memset(m.record.data() + rec::kSerialNumber, kind == "unterminated" ? 'S' : 0,
                        rec::kSerialNumberSize);
            std::memset(m.record.data() + rec::kMac, 0, rec::kMacSize);
            hostile = encodeDeviceRecord(m, DeviceKeys::generate());
        }
        // Taken after any setup delivery, so in the replay cases it is already 2.
        const size_t before = m_collector->count();
        m_device->sendToClient(hostile);
        m_device->sendToClient(m_device->recordDatagram(0, MessageType::Announce, 4));
        QTRY_COMPARE_WITH_TIMEOUT(m_collector->count(), before + 1, 5000);
        QCOMPARE(eventOf(m_collector->at(before)), 4);
        // The newest drop in the log is this one's, for the reason expected.
        QByteArray lastDrop;
        // The whole log is scanned and the last matching line is kept. If no line matches,
        // lastDrop stays empty and the failure message prints nothing.
        for (const QByteArray &line : readAll(newestLog(m_logDir.path())).split('\n'))
            if (line.contains("dropped "))
                lastDrop = line;
        QVERIFY2(lastDrop.contains(logged), lastDrop.constData());
    }

    // The filter travels in the inquiry, and what arrives is filtered too, so a device that ignores
    // the inquiry's filter (as this one does) is still not reported.
    void filterRule()
    {
        // This device answers for both units whatever filter the inquiry carries, so only the
        // library's own filtering can keep SN-OTHER out.
        m_device->addUnit("SN-OTHER", "00-00-00-00-00-0a", 0);
        m_device->addUnit("SN-OWN", "00-00-00-00-00-0b", 3);
        QVERIFY(VORN_SetDeviceFilterRule(3, 0, 0));
        // Exactly one record is expected: the family-0 unit's answer reaches the library but is
        // not delivered.
        startAndLearn(1);
        QCOMPARE(serialOf(m_collector->at(0)), std::string("SN-OWN"));
        QCOMPARE(m_device->inquiries().back().filterFamily, 3u);

        QVERIFY(VORN_SetDeviceFilterRule(0, 0, 0));
        // Clearup forgets the learnt devices, so SN-OWN's next answer counts as new again. That is
        // why three records arrive in all: the earlier SN-OWN, then SN-OTHER and SN-OWN again.
        QVERIFY(VORN_Clearup());
        QVERIFY(VORN_SendInquiry());
        QTRY_COMPARE_WITH_TIMEOUT(m_collector->count(), size_t(3), 5000);
        QCOMPARE(m_device->inquiries().back().filterFamily, 0u);
        // Index 1 being SN-OTHER relies on the device answering its units in the order they were
        // added, and on the library delivering in arrival order.
        QCOMPARE(serialOf(m_collector->at(1)), std::string("SN-OTHER"));

        // A negative family is rejected with a parameter error.
        QVERIFY(!VORN_SetDeviceFilterRule(-1, 0, 0));
        QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_PARAMETER));
    }

    void inquiryGoesToEveryTarget()
    {
        // It has no units and only counts inquiries. It lives on the stack, so it closes when the
        // test returns, after cleanup has stopped the library.
        LoopbackDevice second;
        // The list is comma-separated, with a space after the comma and a host name for the second
        // entry. Here localhost is accepted, unlike lab.example in unusableTargetsSendNothing.
        qputenv("VORN_DISCOVERY_TARGETS",
                QByteArray::fromStdString(m_device->target() + ", localhost:" + std::to_string(second.port())));
        QVERIFY(VORN_Start_V40(&Collector::callback, 1, m_collector.get()));
        QVERIFY(VORN_SendInquiry());
        // Exactly one inquiry each: the list is sent to every entry, not only the first.
        QTRY_VERIFY_WITH_TIMEOUT(m_device->inquiries().size() == 1 && second.inquiries().size() == 1, 5000);
    }

    void unusableTargetsSendNothing_data()
    {
        QTest::addColumn<QByteArray>("targets");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("no port") << QByteArray("127.0.0.1");
        QTest::newRow("port 0") << QByteArray("127.0.0.1:0");
        QTest::newRow("port too large") << QByteArray("127.0.0.1:70000");
        // Per the row's name, no name lookup takes place, so the host is refused without any
        // network traffic.
        QTest::newRow("name, never resolved") << QByteArray("lab.example:37020");
        QTest::newRow("no host") << QByteArray(":37020");
    }

    void unusableTargetsSendNothing()
    {
        QFETCH(QByteArray, targets);
        qputenv("VORN_DISCOVERY_TARGETS", targets);
        // Start still succeeds; the unusable list only shows when an inquiry is sent.
        QVERIFY(VORN_Start_V40(&Collector::callback, 1, m_collector.get()));
        QVERIFY(!VORN_SendInquiry());
        QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_PARAMETER));
    }

    // `status` is the device's verdict, and it comes back unchanged as the last error. `result` is
    // 1 only for status 0. For example, "modify, locked" returns 0 with last error 2018, and out
    // starts with the two bytes 0x00 0x19.
    void commands_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<uint>("status");
        QTest::addColumn<QByteArray>("deviceOut");
        QTest::addColumn<int>("result");

        QTest::newRow("activate") << "activate" << 0u << QByteArray() << 1;
        QTest::newRow("activate, already active") << "activate" << 2021u << QByteArray() << 0;
        QTest::newRow("modify, wrong password") << "modify" << 2024u << QByteArray("\x03", 1) << 0;
        QTest::newRow("modify, locked") << "modify" << 2018u << QByteArray("\x00\x19", 2) << 0;
        QTest::newRow("modify") << "modify" << 0u << QByteArray() << 1;
        QTest::newRow("reset password, invalid GUID") << "reset" << 2026u << QByteArray("\x02", 1) << 0;
        QTest::newRow("reset default password") << "default" << 0u << QByteArray() << 1;
        QTest::newRow("get config") << "get" << 0u << QByteArray(388, 'k') << 1;
        QTest::newRow("set config, wrong password") << "set" << 2024u << QByteArray("\x04", 1) << 0;
        QTest::newRow("wifi configure, refused") << "wifi" << 2009u << QByteArray() << 0;
        QTest::newRow("wifi check") << "check" << 0u << QByteArray() << 1;
    }

    // What the caller passes reaches the device intact, and the device's verdict and out bytes
    // come back to the caller.
    void commands()
    {
        QFETCH(QString, call);
        QFETCH(uint, status);
        QFETCH(QByteArray, deviceOut);
        QFETCH(int, result);
        m_device->addUnit(kSerial, kMac);
        // Captures by reference the fetched status and out bytes, which live until the test
        // returns. The handler runs on the device's thread while the test thread waits inside the
        // library call.
        m_device->setHandler([&](const Command &) {
            Reply r;
            r.status = status;
            r.out.assign(deviceOut.begin(), deviceOut.end());
            return std::optional<Reply>(r);
        });
        startAndLearn(1);

        // Each call gets an out buffer of its own size: 388 bytes for get, 256 for reset, 128 for
        // the rest. All are filled with 0xff so the checks below can tell which bytes the library
        // wrote or zeroed.
        QByteArray out(call == "get" ? 388 : call == "reset" ? 256 : 128, '\xff');
        QByteArray in;
        int got = -1;
        Op op = Op::Activate;
        if (call == "activate") {
            got = VORN_ActivateDevice(kSerial, "Abcd1234!");
        } else if (call == "modify") {
            in = QByteArray(VORN_NET_PARAM_SIZE, 0);
            // The address text fills the first 10 bytes and the rest of the buffer stays zero, so
            // the bytes received can be compared whole.
            in.replace(0, 10, "127.0.0.99");
            op = Op::ModifyNetParam;
            got = VORN_ModifyDeviceNetParam_V40(kMac, "Abcd1234!", in.constData(), out.data(), 128);
        } else if (call == "reset") {
            in = QByteArray(int(kResetRequestSize), 0);
            // Byte 4 is 4 here, not the 2 that keyFileSentAsItsBytes uses with a file path, so no
            // file is read and the request travels byte for byte.
            in[4] = 4;
            in.replace(540, 5, "GUID!");
            op = Op::ResetPassword;
            got = VORN_ResetPasswd_V40(kSerial, in.constData(), out.data());
        } else if (call == "default") {
            op = Op::ResetDefaultPassword;
            got = VORN_ResetDefaultPasswd(kSerial, "code-42");
        } else if (call == "get") {
            op = Op::GetConfig;
            got = VORN_GetDeviceConfig(kSerial, 2, nullptr, 0, out.data(), 388);
        } else if (call == "set") {
            in = QByteArray(152, 0);
            // The first byte carries the buffer's own length, 152, which also goes as the size
            // argument.
            in[0] = char(152);
            op = Op::SetConfig;
            got = VORN_SetDeviceConfig(kSerial, 8, in.constData(), 152, out.data(), 128);
        } else {
            op = call == "wifi" ? Op::WifiConfigure : Op::WifiCheck;
            got = call == "wifi" ? VORN_WifiParamCfg(kMac, "lab net", "wifi-pass")
                                 : VORN_WifiParamCheck(kMac, "lab net", "wifi-pass");
        }
        QCOMPARE(got, result);
        // The device's status becomes this thread's last error, success included, so status 0 must
        // read back as 0.
        QCOMPARE(VORN_GetLastError(), uint32_t(status));

        const std::vector<Command> seen = m_device->commands();
        // Exactly one command: the handler answers at once, so no retransmission reaches the
        // device.
        QCOMPARE(seen.size(), size_t(1));
        const Command &c = seen.front();
        QCOMPARE(c.op, op);
        // The commands the library sends by MAC must carry the MAC, and the others the serial. The
        // other identifier is not checked.
        if (isAddressedByMac(op))
            QCOMPARE(c.mac, std::string(kMac));
        else
            QCOMPARE(c.serialNumber, std::string(kSerial));
        if (op == Op::Activate || op == Op::ModifyNetParam)
            QCOMPARE(c.secret, std::string("Abcd1234!"));
        if (op == Op::ResetDefaultPassword)
            QCOMPARE(c.secret, std::string("code-42"));
        if (op == Op::WifiConfigure || op == Op::WifiCheck) {
            QCOMPARE(c.networkName, std::string("lab net"));
            QCOMPARE(c.secret, std::string("wifi-pass"));
        }
        // For calls that take no input, `in` is empty, so the command's data must be empty too.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(c.data.data()), int(c.data.size())), in);
        if (op == Op::GetConfig || op == Op::SetConfig)
            QCOMPARE(c.configCommand, op == Op::GetConfig ? 2u : 8u);

        // Out bytes arrive on success and failure alike; the library zeroes the fixed-size answers
        // first, and leaves the rest of a config buffer as the caller prepared it.
        if (op == Op::ModifyNetParam || op == Op::ResetPassword || op == Op::GetConfig || op == Op::SetConfig) {
            // For example, modify with a wrong password: out[0] is 3 and bytes 1 to 127 are 0. Set
            // config: out[0] is 4 and bytes 1 to 127 stay 0xff. Get config: all 388 bytes are 'k'
            // and nothing is left to check.
            QCOMPARE(out.left(deviceOut.size()), deviceOut);
            if (op == Op::ModifyNetParam || op == Op::ResetPassword)
                QCOMPARE(out.mid(deviceOut.size()), QByteArray(out.size() - deviceOut.size(), 0));
            else
                QCOMPARE(out.mid(deviceOut.size()), QByteArray(out.size() - deviceOut.size(), '\xff'));
        }
    }

    // A key-file reset names a file on this machine: its bytes travel (sealed), its path never does.
    void keyFileSentAsItsBytes_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("sent");
        // Text shaped like a key file; its bytes, not its path, must come out as the command's
        // secret.
        const QByteArray key = "<?xml version=\"1.0\"?>\n<Key>0123</Key>\n";
        QTest::newRow("readable file") << key << "key.xml" << true;
        QTest::newRow("binary bytes") << QByteArray("a\0b\r\n", 5) << "key.bin" << true;
        // A null QByteArray means that no file is written at all, while the empty-file row uses a
        // non-null empty array, so a file of length 0 is created.
        QTest::newRow("missing file") << QByteArray() << "absent.xml" << false;
        QTest::newRow("empty file") << QByteArray("") << "empty.xml" << false;
        // One byte past the size the library accepts for a key file; refused before anything is
        // sent.
        QTest::newRow("larger than a key file can be") << QByteArray(1025, 'k') << "big.xml" << false;
        QTest::newRow("no path") << key << "" << false;
    }

    void keyFileSentAsItsBytes()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, path);
        QFETCH(bool, sent);
        m_device->addUnit(kSerial, kMac);
        // Answers every command with a default Reply, so a command that is sent succeeds.
        m_device->setHandler([](const Command &) { return std::optional<Reply>(Reply{}); });
        startAndLearn(1);
        QTemporaryDir dir;
        QString filePath;
        // With no path, filePath stays empty and the path field of the request stays all zero.
        if (!path.isEmpty()) {
            filePath = dir.filePath(path);
            // Keeps apart a missing file (null content, nothing written) and an empty one (created
            // with no bytes).
            if (!content.isNull()) {
                QFile file(filePath);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(content);
            }
        }
        QByteArray request(int(kResetRequestSize), 0);
        // Bytes 0 and 1 hold kResetRequestSize, low byte first.
        request[0] = char(kResetRequestSize & 0xff);
        request[1] = char(kResetRequestSize >> 8);
        request[4] = 2;
        // 10 bytes of text at offset 8, with byte 4 set to 2 above, the value this test pairs with
        // a file path.
        request.replace(8, 10, "Reset2024x");
        const QByteArray encodedPath = QFile::encodeName(filePath);
        // Replaces exactly as many bytes as the path has, so the request keeps its size, and the
        // path stays NUL-terminated by the zeros after it.
        request.replace(280, encodedPath.size(), encodedPath);
        QByteArray out(256, 0);
        // The call reports success only when the file's bytes could be read and sent.
        QCOMPARE(VORN_ResetPasswd_V40(kSerial, request.constData(), out.data()), sent ? 1 : 0);
        const std::vector<Command> seen = m_device->commands();
        if (!sent) {
            QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_PARAMETER));
            // Refused before anything is sent, so the device saw no command at all.
            QVERIFY(seen.empty());
            return;
        }
        QCOMPARE(seen.size(), size_t(1));
        // The secret holds the file's bytes exactly, including the NUL and CR LF of the binary
        // row.
        QCOMPARE(QByteArray::fromStdString(seen.front().secret), content);
        QByteArray expected = request;
        // The request must arrive with its 260 bytes from offset 280 zeroed, so the local path
        // never leaves this machine while every other byte travels as given.
        expected.replace(280, 260, QByteArray(260, 0));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(seen.front().data.data()), int(seen.front().data.size())),
                 expected);
    }

    void silentDeviceTimesOut()
    {
        // No handler is set, so the device records commands but never replies.
        m_device->addUnit(kSerial, kMac);
        startAndLearn(1);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!VORN_ActivateDevice(kSerial, "Abcd1234!"));
        QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_TIMEOUT));
        // Bounded on both sides: at least the 2.5 s the library waits, and under 6 s, so a slow
        // test machine still passes.
        QVERIFY2(timer.elapsed() >= 2500 && timer.elapsed() < 6000, qPrintable(QString::number(timer.elapsed())));

        // Retransmitted, always as the same request.
        const std::vector<Command> seen = m_device->commands();
        // At least five copies within that wait, all with the same id, so a device that keeps
        // replies by request id (as cachedReply does) can answer any copy with one reply.
        QVERIFY(seen.size() >= 5);
        for (const Command &c : seen)
            QCOMPARE(c.requestId, seen.front().requestId);
    }

    // Before the genuine reply (wrong password) a false success arrives: boxed by another key, or
    // an earlier genuine success replayed under the new request id.
    void falseSuccessNotBelieved_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("reply boxed by another key") << "other key";
        QTest::newRow("earlier reply replayed") << "replayed";
    }

    // The handler answers "right" with a genuine success. Anything else first gets a hostile
    // datagram and then the genuine wrong-password reply with out byte 1, so a library that
    // believed the first thing to arrive would report success.
    void falseSuccessNotBelieved()
    {
        QFETCH(QString, kind);
        m_device->addUnit(kSerial, kMac);
        m_device->setHandler([&](const Command &c) {
            if (c.secret == "right")
                return std::optional<Reply>(Reply());
            Bytes hostile;
            // Encoded with fresh device keys and boxed for another client's key. The device's real
            // public key is then copied into the header, so the reply claims the device as its
            // sender but cannot be checked against that key.
            if (kind == "other key") {
                Reply fake;
                fake.requestId = c.requestId;
                fake.op = c.op;
                encodeReply(fake, DeviceKeys::generate(), ClientKeys::generate().boxPublic, hostile);
                std::memcpy(hostile.data() + kHeaderSize, m_device->publicKey(0).data(), kPublicKeySize);
            } else {
                // Takes the genuine success cached for the previous request id and writes the
                // current id at byte 8. This relies on the second call's id being exactly one
                // above the first's.
                hostile = m_device->cachedReply(c.requestId - 1);
                writeU64(hostile.data() + 8, c.requestId);
            }
            m_device->sendToClient(hostile);
            Reply real;
            real.status = VORN_ERR_WRONG_PASSWORD;
            real.out = {1};
            return std::optional<Reply>(real);
        });
        startAndLearn(1);
        QByteArray net(VORN_NET_PARAM_SIZE, 0);
        unsigned char out[128];
        // The first call, with "right", succeeds and leaves a genuine success in the cache for the
        // replay case to reuse.
        QVERIFY(VORN_ModifyDeviceNetParam_V40(kMac, "right", net.constData(), out, sizeof out));
        QVERIFY(!VORN_ModifyDeviceNetParam_V40(kMac, "guess", net.constData(), out, sizeof out));
        QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_WRONG_PASSWORD));
        // Out byte 1 shows that the genuine reply's out bytes reached the caller, not the hostile
        // datagram's.
        QCOMPARE(int(out[0]), 1);
        // The library drops the hostile datagram as forged, so its log line appears, polled for up
        // to 10 s.
        QTRY_VERIFY_WITH_TIMEOUT(readAll(newestLog(m_logDir.path())).contains("dropped forged"), 10000);
    }

    // A device that comes back from another address, with a new MAC, is reached there under the
    // new MAC and its serial number; its old MAC names nobody any more.
    void commandsFollowTheLatestRecord()
    {
        m_device->addUnit(kSerial, kMac);
        startAndLearn(1);
        LoopbackDevice moved;
        // Same keys, record and sequence, so its next datagram continues the device's sequence and
        // is accepted as newer.
        moved.adoptUnit(*m_device, 0);
        moved.setText(0, rec::kMac, rec::kMacSize, "a4-14-37-00-00-02");
        // The moved unit sends to the client the first device knew, so its announcement reaches
        // the library from another port.
        moved.adoptClient(*m_device);
        moved.setHandler([](const Command &) { return std::optional<Reply>(Reply()); });
        // m_device has no handler, so any command that still went to the old address would time
        // out instead of being counted by `moved`.
        moved.sendToClient(moved.recordDatagram(0, MessageType::Announce, 2));
        QTRY_COMPARE_WITH_TIMEOUT(m_collector->count(), size_t(2), 5000);

        QVERIFY(VORN_WifiParamCheck("a4-14-37-00-00-02", "net", "passphrase"));
        QVERIFY(VORN_ActivateDevice(kSerial, "Abcd1234!"));
        // Both commands, one by the new MAC and one by the serial, reach `moved`.
        QCOMPARE(moved.commands().size(), size_t(2));
        QVERIFY(!VORN_WifiParamCheck(kMac, "net", "passphrase"));
        QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_DEVICE_NOT_FOUND));
    }

    // Each command for a device not listed fails with not found, with no retransmissions. So all
    // of them, including the one after Clearup, finish within one second and the device sees no
    // command.
    void unknownDeviceFailsAtOnce()
    {
        m_device->addUnit(kSerial, kMac);
        startAndLearn(1);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!VORN_ActivateDevice("VC-NOBODY", "Abcd1234!"));
        QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_DEVICE_NOT_FOUND));
        QVERIFY(!VORN_WifiParamCheck("ff-ff-ff-ff-ff-ff", "net", "pass"));
        QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_DEVICE_NOT_FOUND));

        // Clearup forgets the learnt device, so even kSerial is unknown afterwards.
        QVERIFY(VORN_Clearup());
        QVERIFY(!VORN_ActivateDevice(kSerial, "Abcd1234!"));
        QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_DEVICE_NOT_FOUND));
        QVERIFY(timer.elapsed() < 1000);
        QVERIFY(m_device->commands().empty());
    }

    void badArguments_data()
    {
        QTest::addColumn<QString>("call");
        QTest::newRow("null serial") << "null serial";
        QTest::newRow("serial longer than its field") << "long serial";
        QTest::newRow("empty password") << "empty password";
        QTest::newRow("null net params") << "null params";
        QTest::newRow("out size without buffer") << "null out";
        QTest::newRow("config input too large") << "huge input";
        QTest::newRow("null network name") << "null ssid";
        QTest::newRow("null reset request") << "null request";
    }

    void badArguments()
    {
        QFETCH(QString, call);
        m_device->addUnit(kSerial, kMac);
        startAndLearn(1);
        // 48 bytes, longer than the serial field per the row's name, with no terminator.
        const QByteArray longSerial(48, 'S');
        const QByteArray net(VORN_NET_PARAM_SIZE, 0);
        // 40000 bytes of config input, more than the library accepts.
        const QByteArray huge(40000, 0);
        char out[128];
        int got = -1;
        if (call == "null serial")
            got = VORN_ActivateDevice(nullptr, "Abcd1234!");
        else if (call == "long serial")
            got = VORN_GetDeviceConfig(longSerial.constData(), 2, nullptr, 0, out, sizeof out);
        else if (call == "empty password")
            got = VORN_ActivateDevice(kSerial, "");
        else if (call == "null params")
            got = VORN_ModifyDeviceNetParam_V40(kMac, "pw", nullptr, out, sizeof out);
        else if (call == "null out")
            got = VORN_ModifyDeviceNetParam_V40(kMac, "pw", net.constData(), nullptr, 128);
        else if (call == "huge input")
            got = VORN_SetDeviceConfig(kSerial, 7, huge.constData(), uint32_t(huge.size()), out, sizeof out);
        else if (call == "null ssid")
            got = VORN_WifiParamCfg(kMac, nullptr, "pass");
        else
            got = VORN_ResetPasswd_V40(kSerial, nullptr, out);
        // Every case fails before sending, with a parameter error, and the device's command list
        // stays empty.
        QCOMPARE(got, 0);
        QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_PARAMETER));
        QVERIFY(m_device->commands().empty());
    }

    void lifecycleErrors()
    {
        // Nothing has started the library yet, so each call fails with not initialized.
        QVERIFY(!VORN_SendInquiry());
        QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_NOT_INITIALIZED));
        QVERIFY(!VORN_Clearup());
        QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_NOT_INITIALIZED));
        QVERIFY(!VORN_ActivateDevice(kSerial, "Abcd1234!"));
        QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_NOT_INITIALIZED));
        QVERIFY(!VORN_Stop());
        QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_NOT_INITIALIZED));
        // The null callback is refused as a bad parameter, even though the library is not running.
        QVERIFY(!VORN_Start_V40(nullptr, 1, nullptr));
        QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_PARAMETER));

        QVERIFY(VORN_Start_V40(&Collector::callback, 1, m_collector.get()));
        QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_NONE));
        // A second start fails, and the library is still the one started just before.
        QVERIFY(!VORN_Start_V40(&Collector::callback, 1, m_collector.get()));
        QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_ALREADY_STARTED));
        QVERIFY(VORN_Stop());
        // Stopping twice: the second call fails, as the library is no longer running.
        QVERIFY(!VORN_Stop());
    }

    // Stopping joins the callback thread, so the callback itself may not stop the library.
    void stopFromCallbackRefused()
    {
        m_device->addUnit(kSerial, kMac);
        struct Inside {
            // Atomics, since the callback writes them on the library's thread while the test
            // thread polls them. -1 means that the callback has not run yet.
            std::atomic<int> result{-1};
            std::atomic<uint32_t> error{0};
            static void callback(const void *, void *user)
            {
                auto *i = static_cast<Inside *>(user);
                // Called on the library's own callback thread, which Stop would have to join.
                i->result = VORN_Stop();
                i->error = VORN_GetLastError();
            }
        } inside;
        QVERIFY(VORN_Start_V40(&Inside::callback, 1, &inside));
        QVERIFY(VORN_SendInquiry());
        QTRY_VERIFY_WITH_TIMEOUT(inside.result != -1, 5000);
        QCOMPARE(inside.result.load(), 0);
        QCOMPARE(inside.error.load(), uint32_t(VORN_ERR_PARAMETER));
        // The refused Stop left the library running, so an inquiry still goes out, and the next
        // Stop succeeds.
        QVERIFY(VORN_SendInquiry()); // still running
        QVERIFY(VORN_Stop());
    }

    void lastErrorIsPerThread()
    {
        // The promises force this order: the other thread fails, then the main thread fails, then
        // the other thread reads its error. A shared last error would then read not initialized on
        // both threads.
        std::promise<void> otherFailed, mainFailed;
        std::future<void> mainDone = mainFailed.get_future();
        uint32_t otherSees = 0;
        std::thread other([&] {
            // Null serial and password: refused as a bad parameter.
            VORN_ActivateDevice(nullptr, nullptr); // 2005 on this thread
            otherFailed.set_value();
            mainDone.wait();
            otherSees = VORN_GetLastError();
        });
        otherFailed.get_future().wait();
        // Fails with not initialized, since nothing was started in this test.
        VORN_SendInquiry(); // 2001 on this thread, after the other thread's failure
        mainFailed.set_value();
        other.join();
        QCOMPARE(otherSees, uint32_t(VORN_ERR_PARAMETER));
        QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_NOT_INITIALIZED));
    }

    // The device never replies, so the caller thread blocks inside the call until Stop releases
    // it.
    void stopReleasesWaitingCommand()
    {
        m_device->addUnit(kSerial, kMac);
        startAndLearn(1);
        QElapsedTimer timer;
        timer.start();
        uint32_t error = 0;
        int result = -1;
        std::thread caller([&] {
            result = VORN_ActivateDevice(kSerial, "Abcd1234!");
            error = VORN_GetLastError();
        });
        // Waits until a command datagram has reached the device, so Stop interrupts a call already
        // waiting for its reply, not one that has not sent yet.
        QTRY_VERIFY_WITH_TIMEOUT(m_device->commandDatagrams() > 0, 10000);
        QVERIFY(VORN_Stop());
        caller.join();
        // The released call fails with not initialized, the library having stopped under it.
        QCOMPARE(result, 0);
        QCOMPARE(error, uint32_t(VORN_ERR_NOT_INITIALIZED));
        // Well under the 2.5 s the library waits on a silent device (silentDeviceTimesOut), so the
        // call came back because of Stop and not by timing out.
        QVERIFY(timer.elapsed() < 2500);
    }

    // Start and stop while a device keeps announcing and the callback is busy: no crash, no
    // callback after Stop returns.
    void restartUnderTraffic()
    {
        m_device->addUnit(kSerial, kMac);
        struct Slow {
            std::atomic<bool> stopped{false};
            std::atomic<int> late{0};
            // Atomic because the callback writes on the library's thread; `late` counts calls
            // after `stopped` was set.
            std::atomic<int> calls{0};
            static void callback(const void *, void *user)
            {
                auto *s = static_cast<Slow *>(user);
                if (s->stopped)
                    ++s->late;
                ++s->calls;
                std::this_thread::yield();
            }
        } slow;
        std::atomic<bool> flooding{true};
        std::thread flood;
        // Fifteen start/stop cycles. The flood thread keeps sending from the first round on, so
        // every start and stop happens with datagrams arriving.
        for (int round = 0; round < 15; ++round) {
            slow.stopped = false;
            QVERIFY(VORN_Start_V40(&Slow::callback, 1, &slow));
            QVERIFY(VORN_SendInquiry());
            // The flood starts only once the device knows the client, since sendToClient has
            // nowhere to send before then.
            if (round == 0) {
                QTRY_VERIFY_WITH_TIMEOUT(m_device->hasClient(), 10000);
                flood = std::thread([&] {
                    while (flooding)
                        m_device->sendToClient(m_device->recordDatagram(0, MessageType::Announce, 2));
                });
            }
            // At least one callback per round, so each Stop happens while callbacks are running.
            QTRY_VERIFY_WITH_TIMEOUT(slow.calls > 0, 10000);
            QVERIFY(VORN_Stop());
            // Set only after Stop returned, so any callback counted in `late` ran after Stop.
            slow.stopped = true;
            QCOMPARE(slow.late.load(), 0);
            slow.calls = 0;
        }
        // The flood thread captures `flooding` and the device by reference, so it is stopped and
        // joined before they go away.
        flooding = false;
        flood.join();
    }

    // A forgery that copies a new device's key, with a garbage signature and the highest sequence,
    // arrives before the device's own record: it must not take the device's place.
    void forgedFirstRecordRefused()
    {
        // Started before the device has any unit, so the inquiry is recorded but nothing answers.
        // The device learns the client without the library learning any device.
        QVERIFY(VORN_Start_V40(&Collector::callback, 1, m_collector.get()));
        QVERIFY(VORN_SendInquiry());
        QTRY_VERIFY_WITH_TIMEOUT(m_device->hasClient(), 5000);
        m_device->addUnit(kSerial, kMac);
        m_device->setHandler([](const Command &) { return std::optional<Reply>(Reply()); });
        Bytes forged = m_device->recordDatagram(0, MessageType::Announce, 1);
        // The layout here puts the 8-byte sequence right after the header, followed by the public
        // key and then the record. ~0ull is the largest sequence, so a library that accepted it
        // would refuse the genuine record that follows as not newer.
        writeU64(forged.data() + kHeaderSize, ~0ull);
        // Writes 9 bytes, the address text and its NUL, into the record's IPv4 field.
        std::memcpy(forged.data() + kHeaderSize + 8 + kPublicKeySize + rec::kIpv4Address, "10.6.6.6", 9);
        // Overwrites the whole signature with one repeated byte, so only the signature check can
        // refuse it.
        std::memset(forged.data() + forged.size() - kSignatureSize, 0x5a, kSignatureSize);
        m_device->sendToClient(forged);
        // The next sequence after the forged datagram's original one, lower than ~0, and genuinely
        // signed.
        const Bytes genuine = m_device->recordDatagram(0, MessageType::Announce, 1);
        m_device->sendToClient(genuine);
        QTRY_COMPARE_WITH_TIMEOUT(m_collector->count(), size_t(1), 5000);
        // Exactly one delivery, and it is the genuine record, unchanged apart from the marks the
        // library adds.
        QVERIFY(m_collector->at(0) == uncertifiedAsDelivered(m_device->record(0), m_device->publicKey(0)));
        // The handler answers, so the command succeeding shows the device's listing points to the
        // real sender.
        QVERIFY(VORN_ActivateDevice(kSerial, "Abcd1234!"));
        QTRY_VERIFY_WITH_TIMEOUT(readAll(newestLog(m_logDir.path())).contains("bad record signature"), 10000);
    }

    // What a record's certificate makes of it: listed verified, listed unverified, or withdrawn. A
    // trusted maker's certificate is checked after the record is listed, but always before anything
    // is sent to the device: a command sent at once is refused and reaches nothing.
    void certificates_data()
    {
        QTest::addColumn<QString>("certificate");
        // -1 marks the rows whose certificate names another serial, MAC or key, and whose device
        // must be withdrawn after listing.
        QTest::addColumn<int>("unverified"); // -1: withdrawn
        QTest::newRow("none (old firmware)") << "none" << 1;
        QTest::newRow("lab maker, this device") << "valid" << 0;
        QTest::newRow("lab maker, another serial") << "otherSerial" << -1;
        QTest::newRow("lab maker, another MAC") << "otherMac" << -1;
        QTest::newRow("lab maker, another key") << "otherKey" << -1;
        QTest::newRow("a maker this build does not trust") << "untrusted" << 1;
    }
    void certificates()
    {
        QFETCH(QString, certificate);
        QFETCH(int, unverified);
        // Every row certifies with the lab maker or compares against it, so none can run unless
        // the build trusts that key.
        if (!labMakerTrusted())
            QSKIP("this build does not trust the lab's maker key (-DVORN_MAKER_PUBLIC_KEYS)");
        QTemporaryDir data;
        QVERIFY(useKnownDevicesFileIn(data));
        const size_t unit = m_device->addUnit(kSerial, kMac);
        const PublicKey key = m_device->publicKey(unit);
        if (certificate == "valid")
            m_device->setCertificate(unit, certifyDevice(labMaker(), kSerial, kMac, "VC-LAB-1", key));
        else if (certificate == "otherSerial")
            m_device->setCertificate(unit, certifyDevice(labMaker(), "VC-LAB-0002", kMac, "VC-LAB-1", key));
        else if (certificate == "otherMac")
            m_device->setCertificate(unit, certifyDevice(labMaker(), kSerial, "a4-14-37-00-00-02", "VC-LAB-1", key));
        else if (certificate == "otherKey")
            m_device->setCertificate(unit, certifyDevice(labMaker(), kSerial, kMac, "VC-LAB-1", DeviceKeys::generate().signPublic));
        else if (certificate == "untrusted")
            m_device->setCertificate(unit, certifyDevice(MakerKeys::fromSeed({7}), kSerial, kMac, "VC-LAB-1", key));
        m_device->setHandler([](const Command &) { return std::optional<Reply>(Reply()); });
        QVERIFY(VORN_Start_V40(&Collector::callback, 1, m_collector.get()));
        QVERIFY(VORN_SendInquiry());
        // In the withdrawn rows the record is first delivered verified (mark 0), since the
        // certificate is checked after listing. The command is refused without reaching the
        // device, and a gone record then empties listed().
        if (unverified < 0) {
            QTRY_VERIFY_WITH_TIMEOUT(m_collector->count() >= 1, 5000);
            QCOMPARE(int(m_collector->at(0)[VORN_RECORD_UNVERIFIED]), 0);
            QVERIFY(!VORN_ActivateDevice(kSerial, "Abcd1234!"));
            // Refused for its certificate, or, once it was withdrawn in the quiet, as not listed.
            QVERIFY(VORN_GetLastError() == VORN_ERR_CERTIFICATE_FAILED || VORN_GetLastError() == VORN_ERR_DEVICE_NOT_FOUND);
            QVERIFY(m_device->commands().empty());
            QTRY_VERIFY_WITH_TIMEOUT(m_collector->listed().empty(), 5000);
            // What its certificate proved is remembered: heard again, it is refused at once, not
            // listed again for a while.
            const auto refusals = [this] { return int(readAll(newestLog(m_logDir.path())).count("certificate does not hold")); };
            // A baseline, since the shared log keeps refusals from earlier tests.
            const int refusedBefore = refusals();
            const size_t heard = m_collector->count();
            // Sent with the next sequence, so it is new, and only the remembered certificate
            // verdict can refuse it.
            m_device->sendToClient(m_device->recordDatagram(unit, MessageType::Announce, 1));
            QTRY_COMPARE_WITH_TIMEOUT(refusals(), refusedBefore + 1, 5000);
            // Refused, so nothing new is delivered.
            QCOMPARE(m_collector->count(), heard);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(m_collector->count(), size_t(1), 5000);
            // Exactly one record, marked 0 for a valid certificate and 1 with none or an untrusted
            // maker, and carrying the device's key fingerprint in every case.
            QCOMPARE(int(m_collector->at(0)[VORN_RECORD_UNVERIFIED]), unverified);
            QVERIFY(deliveredFingerprint(m_collector->at(0)) == fingerprintOf(key));
        }
        if (unverified == 0) {
            // Its maker's word holds: commands go to it, and its key is remembered by itself.
            QVERIFY(VORN_ActivateDevice(kSerial, "Abcd1234!"));
            QCOMPARE(m_device->commands().size(), size_t(1));
            QVERIFY(VORN_Stop());
            // Read only after Stop. The file holds the serial as hex, as in the entry format
            // knownDevicesAgeOut writes.
            QVERIFY(readAll(data.filePath("known_devices")).contains(QByteArray(kSerial).toHex()));
        }
    }

    // What a certificate proved is remembered across a refresh, for exactly what it proved: the
    // device heard again is listed verified, a record that carries the same certificate for another
    // serial number or MAC under the same key is refused as before.
    void certificateVerdictOutlivesARefresh_data()
    {
        QTest::addColumn<size_t>("offset");
        QTest::addColumn<size_t>("width");
        QTest::addColumn<QString>("text");
        QTest::newRow("another serial number") << rec::kSerialNumber << rec::kSerialNumberSize << "VC-LAB-0002";
        QTest::newRow("another MAC") << rec::kMac << rec::kMacSize << "a4-14-37-00-00-02";
    }
    void certificateVerdictOutlivesARefresh()
    {
        QFETCH(size_t, offset);
        QFETCH(size_t, width);
        QFETCH(QString, text);
        if (!labMakerTrusted())
            QSKIP("this build does not trust the lab's maker key (-DVORN_MAKER_PUBLIC_KEYS)");
        QTemporaryDir data;
        QVERIFY(useKnownDevicesFileIn(data));
        const size_t unit = m_device->addUnit(kSerial, kMac);
        m_device->setCertificate(unit, certifyDevice(labMaker(), kSerial, kMac, "VC-LAB-1", m_device->publicKey(unit)));
        startAndLearn(1);
        QCOMPARE(int(m_collector->at(0)[VORN_RECORD_UNVERIFIED]), 0);
        // From here the device answers no inquiry, so only the datagrams this test sends
        // explicitly arrive.
        m_device->setAnswering(false);
        QVERIFY(VORN_Clearup());

        // The copy signs with the device's own key and sends under the sequence the device sends
        // next: each datagram is checked for itself.
        // Refused as a forgery, or as a repeat when the device's own record came first.
        const auto refusals = [this] {
            const QByteArray log = readAll(newestLog(m_logDir.path()));
            return int(log.count("certificate does not hold") + log.count("sequence not above"));
        };
        // A baseline, since the shared log keeps refusals from earlier tests.
        const int refusedBefore = refusals();
        LoopbackDevice copy;
        // Per the test's own comment the copy carries the same certificate under the same key.
        // Only the one text field set next differs from the device.
        const size_t copied = copy.adoptUnit(*m_device, unit);
        copy.setText(copied, offset, width, text.toStdString());
        copy.adoptClient(*m_device);
        copy.sendToClient(copy.recordDatagram(copied, MessageType::Announce, 1));
        // Both datagrams carry the same sequence, since the copy adopted the device's sequence
        // before either was sent. Whichever arrives second is a repeat, or the copy is refused as
        // a forgery, and either way exactly one refusal is logged.
        m_device->sendToClient(m_device->recordDatagram(unit, MessageType::Announce, 1));
        QTRY_COMPARE_WITH_TIMEOUT(refusals(), refusedBefore + 1, 5000);
        // The copy, if it was listed for a moment, is withdrawn; the device is listed verified.
        QTRY_COMPARE_WITH_TIMEOUT(m_collector->listed().size(), size_t(1), 5000);
        // listed() is keyed by MAC, so one row means that the copy's row, if it ever had one, is
        // gone.
        const Record shown = m_collector->listed().begin()->second;
        QCOMPARE(serialOf(shown), std::string(kSerial));
        QCOMPARE(macOf(shown), std::string(kMac));
        QCOMPARE(int(shown[VORN_RECORD_UNVERIFIED]), 0);
    }

    // An impostor that answers first for a device the maker certified, under a key of its own:
    // listed unverified only until the device answers; then the certified key is the device's,
    // commands go to it, and the impostor's further records are refused.
    void certifiedDeviceWinsTheFirstAnswerRace()
    {
        if (!labMakerTrusted())
            QSKIP("this build does not trust the lab's maker key (-DVORN_MAKER_PUBLIC_KEYS)");
        QTemporaryDir data;
        QVERIFY(useKnownDevicesFileIn(data));
        const size_t unit = m_device->addUnit(kSerial, kMac);
        m_device->setCertificate(unit, certifyDevice(labMaker(), kSerial, kMac, "VC-LAB-1", m_device->publicKey(unit)));
        m_device->setHandler([](const Command &) { return std::optional<Reply>(Reply()); });
        // The device stays silent on inquiries, so the impostor's answer is the first record the
        // library hears for this serial.
        m_device->setAnswering(false);
        QVERIFY(VORN_Start_V40(&Collector::callback, 1, m_collector.get()));
        QVERIFY(VORN_SendInquiry());
        QTRY_VERIFY_WITH_TIMEOUT(m_device->hasClient(), 5000);

        LoopbackDevice impostor;
        impostor.addUnit(kSerial, kMac);
        impostor.setHandler([](const Command &) { return std::optional<Reply>(Reply()); });
        impostor.adoptClient(*m_device);
        // The impostor has a key of its own and no certificate, so its answer is listed with the
        // unverified mark.
        impostor.sendToClient(impostor.recordDatagram(0, MessageType::Answer, 1));
        QTRY_COMPARE_WITH_TIMEOUT(m_collector->count(), size_t(1), 5000);
        QCOMPARE(int(m_collector->at(0)[VORN_RECORD_UNVERIFIED]), 1);

        // The certified record with the real key replaces the impostor's. Its changed-identity
        // mark is 0, because the maker's certificate outranks the key heard first.
        m_device->sendToClient(m_device->recordDatagram(unit, MessageType::Announce, 1));
        QTRY_COMPARE_WITH_TIMEOUT(m_collector->count(), size_t(2), 5000);
        QCOMPARE(int(m_collector->at(1)[VORN_RECORD_UNVERIFIED]), 0);
        QCOMPARE(int(m_collector->at(1)[VORN_RECORD_IDENTITY_CHANGED]), 0);
        QVERIFY(deliveredFingerprint(m_collector->at(1)) == fingerprintOf(m_device->publicKey(unit)));

        // The impostor's later record is refused for not carrying the certified key, and is never
        // delivered, as the count of 2 below shows.
        impostor.sendToClient(impostor.recordDatagram(0, MessageType::Announce, 2));
        QTRY_VERIFY_WITH_TIMEOUT(readAll(newestLog(m_logDir.path())).contains("maker certified another key"), 5000);
        QVERIFY(VORN_ActivateDevice(kSerial, "Abcd1234!"));
        QCOMPARE(m_device->commands().size(), size_t(1));
        // All commands go to the certified device; the impostor receives none.
        QVERIFY(impostor.commands().empty());
        QCOMPARE(m_collector->count(), size_t(2));
    }

    // Someone forwards fresh genuine records of the device from endpoints of their own (more of
    // them than the library keeps) and then keeps quiet: commands still reach the device.
    void relayedRecordDoesNotCaptureCommands()
    {
        m_device->addUnit(kSerial, kMac);
        m_device->setHandler([](const Command &) { return std::optional<Reply>(Reply()); });
        startAndLearn(1);
        // Without this the device's own answers would keep arriving, and the test could not show
        // that the relays' endpoints are not used.
        m_device->setAnswering(false); // its later answers would put its endpoint back in front
        std::vector<std::unique_ptr<LoopbackDevice>> relays;
        // Four relays, more than the number of endpoints the library keeps per the test's comment.
        // Each relay has no handler, so a command sent to one would time out.
        for (int i = 0; i < 4; ++i) {
            relays.push_back(std::make_unique<LoopbackDevice>());
            LoopbackDevice &relay = *relays.back();
            relay.adoptUnit(*m_device, 0);
            relay.adoptClient(*m_device);
            // The datagram is made by m_device, genuinely signed and with its next sequence, but
            // sent from the relay's socket, so it arrives from the relay's port.
            relay.sendToClient(m_device->recordDatagram(0, MessageType::Announce, 2));
            // One at a time: the library checks sources in turn, not in order of arrival.
            QTRY_COMPARE_WITH_TIMEOUT(m_collector->count(), size_t(i + 2), 5000);
        }
        QVERIFY(VORN_ActivateDevice(kSerial, "Abcd1234!"));
        // The single command reaches the device itself, not any relay.
        QCOMPARE(m_device->commands().size(), size_t(1));
    }

    // A device the library has learnt and then heard again under another key (a factory reset,
    // or an impostor): shown, refused, accepted on the operator's word, and remembered.
    void identityChangeNeedsAcceptance()
    {
        QTemporaryDir data;
        const QByteArray file = QFile::encodeName(data.filePath("known_devices"));
        QVERIFY(VORN_SetKnownDevicesFile(file.constData()));
        m_device->addUnit(kSerial, kMac);
        startAndLearn(1);
        QCOMPARE(int(m_collector->at(0)[VORN_RECORD_IDENTITY_CHANGED]), 0);
        // Pins the first key by the operator's word, so that key is kept across the Clearup below.
        QVERIFY(VORN_AcceptDeviceIdentity(kSerial)); // no maker vouches for it: the operator's word pins it
        QVERIFY(VORN_Clearup()); // Refresh: the learnt devices go, the remembered key stays
        // The inquiry's later rounds must not bring the first key back in between: only the other
        // device speaks until the restart.
        m_device->setAnswering(false);

        LoopbackDevice other;
        const size_t unit = other.addUnit(kSerial, kMac);
        other.setHandler([](const Command &) { return std::optional<Reply>(Reply()); });
        other.adoptClient(*m_device);
        // Same serial and MAC as the device, but a key of its own, so the record is delivered with
        // the changed-identity mark.
        other.sendToClient(other.recordDatagram(unit, MessageType::Announce, 1));
        QTRY_COMPARE_WITH_TIMEOUT(m_collector->count(), size_t(2), 5000);
        QCOMPARE(int(m_collector->at(1)[VORN_RECORD_IDENTITY_CHANGED]), 1);
        QVERIFY(!VORN_ActivateDevice(kSerial, "Abcd1234!"));
        QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_IDENTITY_CHANGED));
        QVERIFY(!VORN_WifiParamCheck(kMac, "net", "pass"));
        QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_IDENTITY_CHANGED));
        // Both MAC and serial commands are refused, so nothing reaches the new key until it is
        // accepted.
        QVERIFY(other.commands().empty());

        // Acceptance alone brings a third delivery: marked 0 and with event 2, although `other`
        // sent event 1.
        QVERIFY(VORN_AcceptDeviceIdentity(kSerial));
        QTRY_COMPARE_WITH_TIMEOUT(m_collector->count(), size_t(3), 5000);
        QCOMPARE(int(m_collector->at(2)[VORN_RECORD_IDENTITY_CHANGED]), 0);
        QCOMPARE(eventOf(m_collector->at(2)), 2);
        QVERIFY(VORN_ActivateDevice(kSerial, "Abcd1234!"));
        // The command now reaches `other`, the device behind the newly accepted key.
        QCOMPARE(other.commands().size(), size_t(1));

        // After a restart the accepted key is the device's, and the first one is the stranger now.
        QVERIFY(VORN_Stop());
        m_device->setAnswering(true);
        QVERIFY(QFile::exists(data.filePath("known_devices")));
        // The file the library wrote is readable by its owner only.
        QVERIFY((QFile::permissions(data.filePath("known_devices")) & (QFile::ReadOther | QFile::ReadGroup)) == 0);
        m_collector = std::make_unique<Collector>();
        // Both devices answer after the restart. The first device still holds the old key, which
        // now counts as the changed one.
        qputenv("VORN_DISCOVERY_TARGETS", QByteArray::fromStdString(other.target() + "," + m_device->target()));
        QVERIFY(VORN_Start_V40(&Collector::callback, 1, m_collector.get()));
        QVERIFY(VORN_SendInquiry());
        QTRY_VERIFY_WITH_TIMEOUT(m_collector->count() >= 2, 5000);
        int marked = 0;
        for (size_t i = 0; i < m_collector->count(); ++i)
            marked += m_collector->at(i)[VORN_RECORD_IDENTITY_CHANGED];
        // At least one delivered record carries the mark; which one depends on arrival order, so
        // only the count is checked.
        QVERIFY(marked >= 1);
    }

    // A key no maker vouches for is remembered across sessions only once the operator accepted
    // it, so made-up devices pin nothing; within a session it holds all the same, and another
    // uncertified key for the device is a changed identity.
    void uncertifiedKeyPinnedOnceAccepted_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("restart");
        QTest::addColumn<int>("changed"); // the mark on the other key's record
        QTest::newRow("another key in the same session") << false << false << 1;
        // An uncertified key that was never accepted is not written to the file, so after a
        // restart the other key is simply new.
        QTest::newRow("another key after a restart, never accepted") << false << true << 0;
        QTest::newRow("another key after a restart, accepted") << true << true << 1;
    }

    void uncertifiedKeyPinnedOnceAccepted()
    {
        QFETCH(bool, accepted);
        QFETCH(bool, restart);
        QFETCH(int, changed);
        QTemporaryDir data;
        QVERIFY(useKnownDevicesFileIn(data));
        m_device->addUnit(kSerial, kMac);
        startAndLearn(1);
        QCOMPARE(int(m_collector->at(0)[VORN_RECORD_UNVERIFIED]), 1);
        if (accepted)
            QVERIFY(VORN_AcceptDeviceIdentity(kSerial));

        LoopbackDevice other;
        const size_t unit = other.addUnit(kSerial, kMac);
        // A restart asks only `other`, so the one record learnt after it is the other key's
        // record.
        if (restart) {
            QVERIFY(VORN_Stop());
            m_collector = std::make_unique<Collector>();
            qputenv("VORN_DISCOVERY_TARGETS", QByteArray::fromStdString(other.target()));
            startAndLearn(1);
        } else {
            // Within the session, the other key's record reaches the library while the first key
            // is still the one it knows.
            other.adoptClient(*m_device);
            other.sendToClient(other.recordDatagram(unit, MessageType::Announce, 1));
            QTRY_COMPARE_WITH_TIMEOUT(m_collector->count(), size_t(2), 5000);
        }
        // at() returns a copy, and binding it to a const reference keeps that copy alive for the
        // checks below.
        const auto &last = m_collector->at(m_collector->count() - 1);
        QVERIFY(deliveredFingerprint(last) == fingerprintOf(other.publicKey(unit)));
        QCOMPARE(int(last[VORN_RECORD_IDENTITY_CHANGED]), changed);
    }

    // A known-devices file filled to the brim (by a flood of made-up devices, say) still takes new
    // devices: the entry not seen for the longest time goes. Files written before entries had a
    // time still load; their entries count as older than any with a time.
    void knownDevicesAgeOut_data()
    {
        QTest::addColumn<bool>("withTimes");
        QTest::addColumn<bool>("deviceIsOldest"); // the file's oldest entry is the first device's, seen again
        QTest::addColumn<QStringList>("forgotten");
        // Entries without times are all equally old, so they go in file order: the two new devices
        // push out FLOOD-0 and FLOOD-1, and FLOOD-2 stays.
        QTest::newRow("file without times") << false << false << QStringList{"FLOOD-0", "FLOOD-1"};
        // Entry 30000 has the oldest time and goes first, then FLOOD-0, the oldest of the rest.
        QTest::newRow("oldest entry mid-file") << true << false << QStringList{"FLOOD-30000", "FLOOD-0"};
        // Entry 30000 is kSerial's with its real key and is refreshed on being seen again, so only
        // VC-LAB-0002 needs room and only FLOOD-0 goes.
        QTest::newRow("oldest device seen again") << true << true << QStringList{"FLOOD-0"};
    }

    void knownDevicesAgeOut()
    {
        QFETCH(bool, withTimes);
        QFETCH(bool, deviceIsOldest);
        QFETCH(QStringList, forgotten);
        m_device->addUnit(kSerial, kMac);
        m_device->addUnit("VC-LAB-0002", "a4-14-37-00-00-02");
        auto hex = [](const QByteArray &bytes) { return bytes.toHex(); };
        const PublicKey key = m_device->publicKey(0);
        const QByteArray deviceKey = hex(QByteArray(reinterpret_cast<const char *>(key.data()), int(key.size())));

        QTemporaryDir data;
        const QString path = data.filePath("known_devices");
        QByteArray text;
        // 65536 entries, the count the file is expected to hold, so every new device pushes an
        // entry out.
        for (int i = 0; i < 65536; ++i) {
            QByteArray line;
            if (deviceIsOldest && i == 30000)
                line = hex(kSerial) + ' ' + hex(kMac) + ' ' + deviceKey;
            else
                line = hex("FLOOD-" + QByteArray::number(i)) + ' ' + hex("02-ff-" + QByteArray::number(i)) + ' '
                    + hex(QByteArray(32, char(i % 251 + 1)));
            if (withTimes)
                line += ' ' + QByteArray::number(i == 30000 ? 1'600'000'000 : 1'700'000'000 + i);
            text += line + '\n';
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        // Owner-only permissions, since the library reads the file only when others cannot write
        // to it (see knownDevicesFileChecked).
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));

        QVERIFY(VORN_SetKnownDevicesFile(QFile::encodeName(path).constData()));
        startAndLearn(2);
        for (size_t i = 0; i < 2; ++i)
            QCOMPARE(int(m_collector->at(i)[VORN_RECORD_IDENTITY_CHANGED]), 0);
        QVERIFY(VORN_AcceptDeviceIdentity(kSerial)); // uncertified: remembered on the operator's word
        QVERIFY(VORN_AcceptDeviceIdentity("VC-LAB-0002"));
        QVERIFY(VORN_Stop());
        VORN_SetKnownDevicesFile(nullptr);

        QSet<QByteArray> serials;
        const QList<QByteArray> lines = readAll(path).split('\n');
        for (const QByteArray &line : lines) {
            const QList<QByteArray> words = line.split(' ');
            // Only four-word lines are counted, so the check needs the rewritten file to carry a
            // time on every entry, even when it was loaded from lines with three words.
            if (words.size() == 4)
                serials << QByteArray::fromHex(words[0]);
        }
        // The file still holds exactly 65536 distinct serials after the additions, so each new
        // entry cost exactly one old one.
        QCOMPARE(serials.size(), 65536);
        QVERIFY(serials.contains(kSerial));
        QVERIFY(serials.contains("VC-LAB-0002"));
        for (const QString &serial : forgotten)
            QVERIFY2(!serials.contains(serial.toLatin1()), qPrintable(serial));
        // The entry right after the forgotten ones is still there, so no more were removed than
        // needed.
        QVERIFY(serials.contains(deviceIsOldest ? "FLOOD-1" : "FLOOD-2"));
    }

    // The known-devices file is read only when it is a regular file of this user's, closed to
    // others' writing and of a bounded size; anything else is not read (nor waited on, as a FIFO
    // would be). The file pins the device to another key, so whether it was read shows in the mark.
    void knownDevicesFileChecked_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("read");
        QTest::newRow("private regular file") << "regular" << true;
        QTest::newRow("link to a private file") << "link" << false;
        QTest::newRow("FIFO") << "fifo" << false;
        QTest::newRow("writable by others") << "open" << false;
        QTest::newRow("over 16 MiB") << "large" << false;
        QTest::newRow("owned by another user") << "foreign" << false;
    }

    void knownDevicesFileChecked()
    {
        QFETCH(QString, kind);
        QFETCH(bool, read);
        if (kind == "foreign" && ::geteuid() != 0)
            QSKIP("giving a file to another user takes root");
        m_device->addUnit(kSerial, kMac);
        QTemporaryDir data;
        const QString path = data.filePath("known_devices");
        // For the link case the content is written to another file and `path` becomes a symbolic
        // link to it.
        const QString pinned = kind == "link" ? data.filePath("elsewhere") : path;
        if (kind == "fifo") {
            // Opening a FIFO to read would block without a writer, which is why the library must
            // reject it by type rather than open it.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QFile file(pinned);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Pins kSerial to a key of 32 'k' bytes, not the device's. If the file is read, the
            // device's record is marked as a changed identity.
            file.write(QByteArray(kSerial).toHex() + ' ' + QByteArray(kMac).toHex() + ' ' + QByteArray(32, 'k').toHex()
                       + '\n');
            if (kind == "large")
                QVERIFY(file.resize((16 << 20) + 1));
            file.close();
            // 0x6666 sets read and write for owner, user, group and others in QFile's permission
            // flags, so others can write to the file.
            QVERIFY(file.setPermissions(kind == "open" ? QFile::Permissions(0x6666) : QFile::ReadOwner | QFile::WriteOwner));
            if (kind == "link")
                QVERIFY(QFile::link(pinned, path));
            if (kind == "foreign")
                QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        }
        QVERIFY(VORN_SetKnownDevicesFile(QFile::encodeName(path).constData()));
        startAndLearn(1);
        VORN_SetKnownDevicesFile(nullptr);
        // The mark is 1 exactly when the file was read.
        QCOMPARE(int(m_collector->at(0)[VORN_RECORD_IDENTITY_CHANGED]), read ? 1 : 0);
        if (!read)
            QVERIFY(readAll(newestLog(m_logDir.path())).contains("known devices file " + QFile::encodeName(path) + " not read"));
    }

    // The library learns no more than its limit, at most three quarters of it from one source,
    // and says so in its log.
    void deviceLimit()
    {
        // A limit of 0 is refused.
        QVERIFY(!VORN_SetDeviceLimit(0));
        QVERIFY(VORN_SetDeviceLimit(8));
        // Ten units on the first device and one on the second. With a limit of 8 and at most three
        // quarters from one source, the first device gets 6 listed and the second 1, 7 in all.
        for (int i = 0; i < 10; ++i)
            m_device->addUnit("VC-MANY-" + std::to_string(i), "02-00-00-00-01-" + std::to_string(10 + i));
        LoopbackDevice second;
        second.addUnit("VC-SECOND", "02-00-00-00-02-01");
        qputenv("VORN_DISCOVERY_TARGETS", QByteArray::fromStdString(m_device->target() + "," + second.target()));
        QVERIFY(VORN_Start_V40(&Collector::callback, 1, m_collector.get()));
        QVERIFY(VORN_SendInquiry());
        QTRY_COMPARE_WITH_TIMEOUT(m_collector->count(), size_t(7), 5000);
        // Waits a little longer to see that the count does not climb past 7.
        QTest::qWait(300);
        QCOMPARE(m_collector->count(), size_t(7));
        bool second_found = false;
        for (size_t i = 0; i < m_collector->count(); ++i)
            second_found = second_found || serialOf(m_collector->at(i)) == "VC-SECOND";
        // The second source's device still got in, so one loud source cannot take every slot.
        QVERIFY(second_found);
        QVERIFY(readAll(newestLog(m_logDir.path())).contains("device limit reached"));
        // The limit is library-wide, so it is set back to 65536 for later tests.
        VORN_SetDeviceLimit(65536);
    }

    // Control characters a device sends never start a line of their own in the log.
    void deviceTextsEscapedInLog()
    {
        // The serial holds a newline followed by text shaped like a whole log line with a
        // timestamp.
        m_device->addUnit("VC-1\n2026-01-01 00:00:00.000 [INFO] forged", kMac);
        startAndLearn(1);
        // The newline shows up in the log written as \x0a, not as a line break.
        QTRY_VERIFY_WITH_TIMEOUT(readAll(newestLog(m_logDir.path())).contains("VC-1\\x0a2026"), 10000);
        for (const QByteArray &line : readAll(newestLog(m_logDir.path())).split('\n'))
            QVERIFY(!line.startsWith("2026-01-01 00:00:00.000"));
    }

    // A log folder planted as a link to someone else's folder is refused, not followed.
    void logFolderLinkRefused()
    {
        QTemporaryDir base;
        QTemporaryDir elsewhere;
        const QString link = base.filePath("log");
        // A symbolic link inside a private folder pointing to another folder.
        QVERIFY(QFile::link(elsewhere.path(), link));
        QVERIFY(!VORN_SetLogToFile(3, QFile::encodeName(link).constData(), 0));
        // Nothing was created in the link's target.
        QVERIFY(QDir(elsewhere.path()).entryList(QDir::Files).isEmpty());
        // A refused call may leave the log pointing elsewhere, so the shared folder is set again.
        restoreLog();
    }

    void logFilesPruned_data()
    {
        QTest::addColumn<bool>("autoDelete");
        QTest::newRow("auto delete") << true;
        QTest::newRow("keep everything") << false;
    }

    void logFilesPruned()
    {
        QFETCH(bool, autoDelete);
        QTemporaryDir dir;
        for (int i = 0; i < 12; ++i) {
            // Names with two-digit indexes 00 to 11, so the names sort in the same order as the
            // ages below.
            const QString path = dir.filePath(QStringLiteral("vornsdk_202612%1_1.log").arg(i, 2, 10, QChar('0')));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.close();
            // Ages of 60 s for index 0 up to 720 s for index 11, so index 0 is the newest.
            setAge(path, 60 * (i + 1));
        }
        // Two logs and a non-log file 30 days old. notes.txt does not match vornsdk_*.log and must
        // survive whatever its age.
        for (const char *name : {"vornsdk_20200101_1.log", "vornsdk_20200102_1.log", "notes.txt"}) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.close();
            setAge(dir.filePath(name), 30 * 24 * 3600);
        }

        // Opening the folder also creates the library's own new log file, the fifteenth matching
        // one.
        QVERIFY(VORN_SetLogToFile(3, QFile::encodeName(dir.path()).constData(), autoDelete));
        VORN_SetDeviceFilterRule(0, 0, 0); // writes an info line
        VORN_SetLogToFile(3, QFile::encodeName(m_logDir.path()).constData(), 0); // closes this one
        const QStringList logs = QDir(dir.path()).entryList({"vornsdk_*.log"}, QDir::Files, QDir::Time);
        QVERIFY(QFile::exists(dir.filePath("notes.txt")));
        if (autoDelete) {
            // Ten stay: the new file plus indexes 00 to 08, the newest recent ones. Indexes 09 to
            // 11 and both 30-day logs are removed.
            QCOMPARE(logs.size(), 10);
            QVERIFY(!logs.contains("vornsdk_20200101_1.log"));
            QVERIFY(logs.contains("vornsdk_20261200_1.log"));  // the newest old ones stay
            QVERIFY(!logs.contains("vornsdk_20261209_1.log")); // the oldest recent ones go
        } else {
            QCOMPARE(logs.size(), 15);
        }
        // The first entry is the newest by time, the file just written. At level 3 no DEBUG lines
        // are written to it.
        const QByteArray content = readAll(dir.filePath(logs.first()));
        QVERIFY(content.contains("[INFO] device filter off"));
        QVERIFY(!content.contains("[DEBUG]"));
        restoreLog();
    }

    void logDefaultDirectory()
    {
        QTemporaryDir cache;
        const QByteArray saved = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
        // A null folder means the default under XDG_CACHE_HOME, at vornsdk/log. The variable is
        // restored before any check, so a failing check cannot leave it changed.
        const bool ok = VORN_SetLogToFile(3, nullptr, 1);
        qputenv("XDG_CACHE_HOME", saved);
        QVERIFY(ok);
        QVERIFY(!newestLog(cache.filePath("vornsdk/log")).isEmpty());
        restoreLog();

        // A folder that cannot be created under /proc is refused as a bad parameter.
        QVERIFY(!VORN_SetLogToFile(3, "/proc/no-such-place", 1));
        QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_PARAMETER));
        restoreLog();

        // Without HOME the user's folder comes from the password database, never a shared one.
        const QString shared = QStringLiteral("/tmp/vornsdk-%1").arg(getuid());
        QDir(shared).removeRecursively();
        const QByteArray home = qgetenv("HOME");
        qunsetenv("HOME");
        qunsetenv("XDG_CACHE_HOME");
        // The call's own result is not checked; only where the log did not go matters.
        VORN_SetLogToFile(3, nullptr, 0);
        qputenv("HOME", home);
        qputenv("XDG_CACHE_HOME", saved);
        QVERIFY(!QFileInfo::exists(shared));
        restoreLog();
    }

    // Only inside a private network namespace (loopback the only interface) may the library use
    // the real multicast group.
    void multicastInquiry()
    {
        ifaddrs *list = nullptr;
        QVERIFY(getifaddrs(&list) == 0);
        bool onlyLoopback = true;
        // Every interface must be named lo; anything else means a real network the group could
        // reach.
        for (ifaddrs *i = list; i; i = i->ifa_next)
            onlyLoopback = onlyLoopback && std::strcmp(i->ifa_name, "lo") == 0;
        freeifaddrs(list);
        if (!onlyLoopback)
            QSKIP("needs a private network namespace with loopback only");

        const int s = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
        int on = 1;
        // SO_REUSEADDR lets this socket share the group port with the library's socket on the same
        // host.
        setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in group{};
        group.sin_family = AF_INET;
        group.sin_port = htons(kDefaultPort);
        inet_pton(AF_INET, kMulticastGroup, &group.sin_addr);
        // Binding to the group address itself means that only datagrams sent to the group arrive
        // on this socket.
        QVERIFY(bind(s, reinterpret_cast<sockaddr *>(&group), sizeof group) == 0);
        ip_mreq membership{};
        membership.imr_multiaddr = group.sin_addr;
        // Joins the group on the loopback interface, the only one in this namespace.
        membership.imr_interface.s_addr = htonl(INADDR_LOOPBACK);
        if (setsockopt(s, IPPROTO_IP, IP_ADD_MEMBERSHIP, &membership, sizeof membership) != 0) {
            close(s);
            QSKIP("loopback does not carry multicast here");
        }

        // With no targets set, the library falls back to the multicast group.
        qunsetenv("VORN_DISCOVERY_TARGETS");
        QVERIFY(VORN_Start_V40(&Collector::callback, 1, m_collector.get()));
        QVERIFY(VORN_SendInquiry());
        uint8_t buffer[2048];
        sockaddr_in from{};
        socklen_t len = sizeof from;
        ssize_t n = -1;
        auto received = [&] {
            // Once something is received, n stays above 0, so later polls do not read again and
            // overwrite the buffer.
            if (n <= 0)
                n = recvfrom(s, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr *>(&from), &len);
            return n > 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(received(), 10000);
        Inquiry inquiry;
        QCOMPARE(decodeInquiry(buffer, size_t(n), inquiry), Error::None);

        DeviceRecordMessage m;
        writeText(m.record.data() + rec::kSerialNumber, rec::kSerialNumberSize, "SN-GROUP");
        writeText(m.record.data() + rec::kMac, rec::kMacSize, "02-00-00-00-00-42");
        writeU32(m.record.data() + rec::kEvent, 1);
        // Carries the inquiry's own request id, tying the answer to the inquiry that was received.
        m.requestId = inquiry.requestId;
        const Bytes answer = encodeDeviceRecord(m, DeviceKeys::generate());
        close(s);
        // A fresh unbound socket, so the answer comes from a new local port on loopback, sent by
        // unicast to the address the inquiry came from.
        const int unicast = socket(AF_INET, SOCK_DGRAM, 0);
        sendto(unicast, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr *>(&from), len);
        close(unicast);
        QTRY_COMPARE_WITH_TIMEOUT(m_collector->count(), size_t(1), 10000);
        QCOMPARE(serialOf(m_collector->at(0)), std::string("SN-GROUP"));
    }
};

// Creates a QCoreApplication, unlike the app-less mains of the other test files, so QTRY polling
// and qWait have an event loop to run.
QTEST_GUILESS_MAIN(TestVornSdk)
#include "tst_vornsdk.moc"
