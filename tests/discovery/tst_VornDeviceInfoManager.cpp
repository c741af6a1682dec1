/*
 * Tests VornDeviceInfoManager, a registry of device records keyed by the pair of serial number and
 * MAC address. Each test starts from a fresh manager made in init(), fills VornDeviceInfo records
 * through makeDevice, and checks lookups, updates and removals by comparing whole records byte for
 * byte. The tests pin down list order, exact key matching, that duplicate keys act on the first
 * entry, how network parameters travel between VornDeviceInfo and VornNetParam, and that misses
 * change nothing. A randomized run compares the registry with a plain list, and threaded runs
 * check the manager's lock and that Instance() is one per process.
 */
#include "RecordText.h"
#include "VornDeviceInfoManager.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cstring>
#include <functional>
#include <future>
#include <thread>

namespace {

// Zeroing first fixes the padding and every unset field, so byte comparisons of whole records are
// meaningful; only the three text fields are then written.
VornDeviceInfo makeDevice(const QByteArray &serial, const QByteArray &mac,
                          const QByteArray &ipv4 = "192.168.1.64")
{
    VornDeviceInfo info;
    std::memset(&info, 0, sizeof info);
    copyTextField(info.serialNumber, serial);
    copyTextField(info.mac, mac);
    copyTextField(info.ipv4Address, ipv4);
    return info;
}

// Raw bytes of the struct, padding included, which is why every record here starts from memset.
QByteArray bytesOf(const VornDeviceInfo &info)
{
    return QByteArray(reinterpret_cast<const char *>(&info), sizeof info);
}

QByteArray bytesOf(const VornNetParam &param)
{
    return QByteArray(reinterpret_cast<const char *>(&param), sizeof param);
}

// All records in list order concatenated, so two snapshots are equal only if order and every byte
// agree.
QByteArray snapshot(VornDeviceInfoManager &registry)
{
    QList<VornDeviceInfo> devices;
    registry.getAllDevices(devices);
    QByteArray bytes;
    for (const VornDeviceInfo &info : devices)
        bytes += bytesOf(info);
    return bytes;
}

// Every byte of the record that is not one of the ten network fields.
QByteArray outsideNetFields(const VornDeviceInfo &info)
{
    QByteArray bytes = bytesOf(info);
    // Each listed field is overwritten with '#', so comparing two results checks only the bytes
    // setNetParam must leave alone; the widths written out here must match the field sizes in
    // VornDeviceInfo.
    const struct { std::size_t offset, width; } fields[] = {
        {offsetof(VornDeviceInfo, ipv4Address), 16}, {offsetof(VornDeviceInfo, ipv4SubnetMask), 16},
        {offsetof(VornDeviceInfo, ipv4Gateway), 16}, {offsetof(VornDeviceInfo, ipv6Address), 46},
        {offsetof(VornDeviceInfo, ipv6Gateway), 46}, {offsetof(VornDeviceInfo, port), 4},
        {offsetof(VornDeviceInfo, ipv6PrefixLength), 1}, {offsetof(VornDeviceInfo, dhcpEnabled), 1},
        {offsetof(VornDeviceInfo, httpPort), 2}, {offsetof(VornDeviceInfo, sdkServicePort), 4}};
    for (const auto &field : fields)
        bytes.replace(qsizetype(field.offset), qsizetype(field.width), QByteArray(qsizetype(field.width), '#'));
    return bytes;
}

} // namespace

class TestVornDeviceInfoManager : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function, so every test gets a new empty manager of its own, separate
    // from the process-wide Instance().
    void init();

    void keepsInsertionOrder();
    void sameSerialDifferentMacAreTwoDevices();
    void keyMatching_data();
    void keyMatching();
    void duplicateKeysActOnFirstEntry();
    void updateReplacesWholeRecord();
    void missChangesNothing_data();
    void missChangesNothing();
    void netParamRoundTrip();
    void setNetParamWidensPortAndKeepsOtherFields();
    void containsMacFollowsRemovals();
    void clearEmptiesEverything();
    void matchesSimpleListUnderRandomOperations();
    void concurrentUse();
    void instanceIsOnePerProcess();

private:
    std::unique_ptr<VornDeviceInfoManager> m_registry;
};

void TestVornDeviceInfoManager::init()
{
    m_registry = std::make_unique<VornDeviceInfoManager>();
}

void TestVornDeviceInfoManager::keepsInsertionOrder()
{
    // Serials inserted out of sorted order, so a registry that sorted its entries would fail.
    const QByteArray serials[] = {"S3", "S1", "S2"};
    for (const QByteArray &serial : serials)
        m_registry->addDevice(makeDevice(serial, "mac-" + serial));

    QList<VornDeviceInfo> devices;
    m_registry->getAllDevices(devices);
    QCOMPARE(devices.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(fieldText(devices.at(i).serialNumber), serials[i]);
        QCOMPARE(m_registry->indexOf(QString::fromLatin1(serials[i]),
                                     QString::fromLatin1("mac-" + serials[i])), i);
    }

    // Removing the first entry shifts the others down by one; adding S3 again puts it at the end,
    // index 2, not back at 0.
    m_registry->removeDevice(makeDevice("S3", "mac-S3"));
    QCOMPARE(m_registry->indexOf("S1", "mac-S1"), 0);
    QCOMPARE(m_registry->indexOf("S2", "mac-S2"), 1);
    m_registry->addDevice(makeDevice("S3", "mac-S3"));
    QCOMPARE(m_registry->indexOf("S3", "mac-S3"), 2);
}

void TestVornDeviceInfoManager::sameSerialDifferentMacAreTwoDevices()
{
    // Same serial with different MACs: the key is the pair, so both entries are kept.
    m_registry->addDevice(makeDevice("VC-1", "aa:aa", "10.0.0.1"));
    m_registry->addDevice(makeDevice("VC-1", "bb:bb", "10.0.0.2"));
    QCOMPARE(m_registry->count(), 2);

    VornDeviceInfo info;
    QVERIFY(m_registry->getDeviceInfo("VC-1", "bb:bb", info));
    QCOMPARE(fieldText(info.ipv4Address), QByteArray("10.0.0.2"));

    // Removing by the aa:aa key leaves the bb:bb entry and its MAC lookup intact.
    m_registry->removeDevice(makeDevice("VC-1", "aa:aa"));
    QCOMPARE(m_registry->indexOf("VC-1", "aa:aa"), -1);
    QCOMPARE(m_registry->indexOf("VC-1", "bb:bb"), 0);
    QVERIFY(!m_registry->containsMac("aa:aa"));
    QVERIFY(m_registry->containsMac("bb:bb"));
}

void TestVornDeviceInfoManager::keyMatching_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("mac");
    QTest::addColumn<bool>("found");

    // 48 characters, which the rows treat as exactly filling the serial field; one character more
    // must not match, so an over-long key is not cut down to fit.
    const QString fullSerial(48, u'S');
    QTest::newRow("exact") << "VC-2CF" << "02:56:4f:00:00:01" << true;
    QTest::newRow("mac in other case") << "VC-2CF" << "02:56:4F:00:00:01" << false;
    QTest::newRow("serial in other case") << "vc-2cf" << "02:56:4f:00:00:01" << false;
    QTest::newRow("serial prefix") << "VC-2C" << "02:56:4f:00:00:01" << false;
    QTest::newRow("trailing space") << "VC-2CF " << "02:56:4f:00:00:01" << false;
    QTest::newRow("empty serial") << "" << "02:56:4f:00:00:01" << false;
    QTest::newRow("serial filling its field") << fullSerial << "00:00:00:00:00:0f" << true;
    QTest::newRow("serial longer than its field") << fullSerial + u'S' << "00:00:00:00:00:0f" << false;
    // Serials compare as Latin-1 bytes: a Latin-1 letter matches, while a character beyond Latin-1
    // must miss rather than be turned into some stored byte.
    QTest::newRow("Latin-1 serial") << QString::fromLatin1("S\xe9rie") << "00:00:00:00:00:e9" << true;
    QTest::newRow("beyond Latin-1") << QString::fromUtf8("S\xc5\x91rie") << "00:00:00:00:00:e9" << false;
    // An embedded NUL must not end the comparison early; the key is longer than the stored serial
    // and misses.
    QTest::newRow("embedded NUL") << QString::fromLatin1("VC-2CF\0X", 8) << "02:56:4f:00:00:01" << false;
}

void TestVornDeviceInfoManager::keyMatching()
{
    QFETCH(QString, serial);
    QFETCH(QString, mac);
    QFETCH(bool, found);

    // The three stored keys: an ordinary one, a serial filling its field, and a Latin-1 serial.
    m_registry->addDevice(makeDevice("VC-2CF", "02:56:4f:00:00:01"));
    m_registry->addDevice(makeDevice(QByteArray(48, 'S'), "00:00:00:00:00:0f"));
    m_registry->addDevice(makeDevice("S\xe9rie", "00:00:00:00:00:e9"));

    VornDeviceInfo info;
    // getDeviceInfo and indexOf must agree on every key; on a hit the returned record carries
    // exactly the serial asked for.
    QCOMPARE(m_registry->getDeviceInfo(serial, mac, info), found);
    QCOMPARE(m_registry->indexOf(serial, mac) >= 0, found);
    if (found)
        QCOMPARE(QString::fromLatin1(fieldText(info.serialNumber)), serial);
}

void TestVornDeviceInfoManager::duplicateKeysActOnFirstEntry()
{
    // Two entries with the same key, with another device between them.
    m_registry->addDevice(makeDevice("K", "m", "10.0.0.1"));
    m_registry->addDevice(makeDevice("other", "x"));
    m_registry->addDevice(makeDevice("K", "m", "10.0.0.2"));

    VornDeviceInfo info;
    QVERIFY(m_registry->getDeviceInfo("K", "m", info));
    QCOMPARE(fieldText(info.ipv4Address), QByteArray("10.0.0.1"));
    QCOMPARE(m_registry->indexOf("K", "m"), 0);

    // Update changes only the first match at index 0; the later duplicate keeps 10.0.0.2.
    m_registry->updateDevice(makeDevice("K", "m", "10.0.0.3"));
    QList<VornDeviceInfo> devices;
    m_registry->getAllDevices(devices);
    QCOMPARE(fieldText(devices.at(0).ipv4Address), QByteArray("10.0.0.3"));
    QCOMPARE(fieldText(devices.at(2).ipv4Address), QByteArray("10.0.0.2"));

    // Removal also takes the first match, so the second K entry moves up to index 1 and becomes
    // the one found; the MAC stays known until the last entry holding it is gone.
    m_registry->removeDevice(makeDevice("K", "m"));
    QCOMPARE(m_registry->indexOf("K", "m"), 1);
    QVERIFY(m_registry->getDeviceInfo("K", "m", info));
    QCOMPARE(fieldText(info.ipv4Address), QByteArray("10.0.0.2"));
    QVERIFY(m_registry->containsMac("m"));

    m_registry->removeDevice(makeDevice("K", "m"));
    QCOMPARE(m_registry->indexOf("K", "m"), -1);
    QVERIFY(!m_registry->containsMac("m"));
    QCOMPARE(m_registry->count(), 1);
}

void TestVornDeviceInfoManager::updateReplacesWholeRecord()
{
    m_registry->addDevice(makeDevice("S", "M"));
    VornDeviceInfo changed = makeDevice("S", "M");
    // Every byte after the first 80 is set to 0x5a, so the stored record matches only if the
    // update copies the whole record.
    std::memset(reinterpret_cast<char *>(&changed) + 80, 0x5a, sizeof changed - 80);
    m_registry->updateDevice(changed);

    VornDeviceInfo info;
    QVERIFY(m_registry->getDeviceInfo("S", "M", info));
    QCOMPARE(bytesOf(info), bytesOf(changed));
}

void TestVornDeviceInfoManager::missChangesNothing_data()
{
    QTest::addColumn<QString>("operation");
    // Each row runs one operation with a key that matches no entry.
    for (const char *operation : {"removeDevice", "updateDevice", "getDeviceInfo", "getNetParam",
                                  "setNetParam", "setActivationState", "setCloudStatus",
                                  "cloudStatus", "indexOf"})
        QTest::newRow(operation) << QString::fromLatin1(operation);
}

void TestVornDeviceInfoManager::missChangesNothing()
{
    QFETCH(QString, operation);

    // Non-zero cloud status and activation state on the stored device, so a write to the wrong
    // entry or a zeroed read would show.
    VornDeviceInfo known = makeDevice("SN-1", "MAC-1");
    known.cloudStatus = 2;
    known.activationState = 1;
    m_registry->addDevice(known);
    m_registry->addDevice(makeDevice("SN-2", "MAC-2"));
    const QByteArray before = snapshot(*m_registry);

    // The serial of one device with the MAC of another: a miss that a half-checked key would hit.
    const QString serial = "SN-1";
    const QString mac = "MAC-2";
    VornDeviceInfo info;
    // The out-parameters are filled with 0x77 and 0x66 so that any write on a miss, even of zeros,
    // is detected.
    std::memset(&info, 0x77, sizeof info);
    const QByteArray infoBefore = bytesOf(info);
    VornNetParam param;
    std::memset(&param, 0x66, sizeof param);
    const QByteArray paramBefore = bytesOf(param);
    // The record to remove or update has a changed address, so a wrongly hit update would alter
    // the snapshot.
    VornDeviceInfo missing = makeDevice("SN-1", "MAC-2", "1.2.3.4");

    if (operation == "removeDevice") {
        m_registry->removeDevice(missing);
    } else if (operation == "updateDevice") {
        m_registry->updateDevice(missing);
    } else if (operation == "getDeviceInfo") {
        QVERIFY(!m_registry->getDeviceInfo(serial, mac, info));
    } else if (operation == "getNetParam") {
        QVERIFY(!m_registry->getNetParam(serial, mac, param));
    } else if (operation == "setNetParam") {
        QVERIFY(!m_registry->setNetParam(serial, mac, param));
    } else if (operation == "setActivationState") {
        QVERIFY(!m_registry->setActivationState(serial, mac, 0));
    } else if (operation == "setCloudStatus") {
        QVERIFY(!m_registry->setCloudStatus(serial, mac, 1));
    } else if (operation == "cloudStatus") {
        // A miss reads as cloud status 0.
        QCOMPARE(m_registry->cloudStatus(serial, mac), quint8(0));
    } else if (operation == "indexOf") {
        QCOMPARE(m_registry->indexOf(serial, mac), -1);
    }

    // After any miss the stored list and both out-parameters must be byte-identical to before.
    QCOMPARE(snapshot(*m_registry), before);
    QCOMPARE(bytesOf(info), infoBefore);
    QCOMPARE(bytesOf(param), paramBefore);

    // The lock was released: another thread gets through at once.
    VornDeviceInfoManager *registry = m_registry.get();
    // Another thread asks for SN-1's status, which must be 2; if the missed call had kept the
    // manager locked, the 20 second wait would time out.
    auto other = std::async(std::launch::async, [registry] {
        return registry->cloudStatus("SN-1", "MAC-1");
    });
    QCOMPARE(other.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    QCOMPARE(other.get(), quint8(2));
}

void TestVornDeviceInfoManager::netParamRoundTrip()
{
    VornDeviceInfo device = makeDevice("S", "M", "10.1.2.3");
    copyTextField(device.ipv4SubnetMask, "255.255.0.0");
    copyTextField(device.ipv4Gateway, "10.1.0.1");
    copyTextField(device.ipv6Address, QByteArray(46, '6'));  // fills the field, no terminator
    copyTextField(device.ipv6Gateway, "fe80::1");
    device.port = 0x00018000;  // only the low 16 bits travel
    device.ipv6PrefixLength = 64;
    device.dhcpEnabled = 1;
    device.httpPort = 8080;
    // A negative SDK port must come back unchanged, so it travels as a signed value.
    device.sdkServicePort = -5;
    m_registry->addDevice(device);

    VornNetParam param;
    // Zeroed first, so the reserved check below fails only if getNetParam writes non-zero bytes
    // there.
    std::memset(&param, 0, sizeof param);
    QVERIFY(m_registry->getNetParam("S", "M", param));
    QCOMPARE(fieldText(param.ipv4Address), QByteArray("10.1.2.3"));
    QCOMPARE(fieldText(param.ipv4SubnetMask), QByteArray("255.255.0.0"));
    QCOMPARE(fieldText(param.ipv4Gateway), QByteArray("10.1.0.1"));
    QCOMPARE(fieldText(param.ipv6Address), QByteArray(46, '6'));
    QCOMPARE(fieldText(param.ipv6Gateway), QByteArray("fe80::1"));
    // 0x00018000 keeps only its low 16 bits, 0x8000.
    QCOMPARE(param.port, quint16(0x8000));
    QCOMPARE(param.ipv6PrefixLength, quint8(64));
    QCOMPARE(param.dhcpEnabled, quint8(1));
    QCOMPARE(param.httpPort, quint16(8080));
    QCOMPARE(param.sdkServicePort, -5);
    QCOMPARE(param.reserved[0] | param.reserved[1], 0);

    copyTextField(param.ipv4Address, "10.1.2.4");
    // After changing one field and writing it back, the next read must give the same VornNetParam
    // bytes.
    QVERIFY(m_registry->setNetParam("S", "M", param));
    VornNetParam again;
    std::memset(&again, 0, sizeof again);
    QVERIFY(m_registry->getNetParam("S", "M", again));
    QCOMPARE(bytesOf(again), bytesOf(param));
}

void TestVornDeviceInfoManager::setNetParamWidensPortAndKeepsOtherFields()
{
    VornDeviceInfo device = makeDevice("S", "M");
    // Everything but the key is a pattern, so any stray write shows.
    for (std::size_t i = offsetof(VornDeviceInfo, ipv4Address); i < sizeof device; ++i)
        reinterpret_cast<unsigned char *>(&device)[i] = static_cast<unsigned char>(i * 7 + 1);
    // The old port has its upper 16 bits set, so the result shows whether setNetParam replaces all
    // 32 bits.
    device.port = 0xabcd1234;
    m_registry->addDevice(device);

    VornNetParam param;
    std::memset(&param, 0, sizeof param);
    copyTextField(param.ipv4Address, "172.16.0.9");
    copyTextField(param.ipv6Address, QByteArray(100, 'a'));  // only the record's 46 bytes fit
    param.port = 0x8001;
    param.ipv6PrefixLength = 48;
    param.dhcpEnabled = 0;
    param.httpPort = 81;
    param.sdkServicePort = 8443;
    QVERIFY(m_registry->setNetParam("S", "M", param));

    VornDeviceInfo info;
    QVERIFY(m_registry->getDeviceInfo("S", "M", info));
    // The 16-bit port is widened with zero upper bits, clearing the 0xabcd that was there before.
    QCOMPARE(info.port, quint32(0x00008001));
    QCOMPARE(fieldText(info.ipv4Address), QByteArray("172.16.0.9"));
    // The 100-byte input is cut to the record's 46-byte field, with no terminator.
    QCOMPARE(fieldText(info.ipv6Address), QByteArray(46, 'a'));
    QCOMPARE(info.ipv6PrefixLength, quint8(48));
    QCOMPARE(info.httpPort, quint16(81));
    QCOMPARE(info.sdkServicePort, 8443);
    // All bytes outside the ten network fields, the key included, must keep the pattern.
    QCOMPARE(outsideNetFields(info), outsideNetFields(device));
}

void TestVornDeviceInfoManager::containsMacFollowsRemovals()
{
    m_registry->addDevice(makeDevice("A", "shared"));
    m_registry->addDevice(makeDevice("B", "shared"));
    QVERIFY(m_registry->containsMac("shared"));
    // containsMac is exact: a different letter case or a prefix does not match.
    QVERIFY(!m_registry->containsMac("SHARED"));
    QVERIFY(!m_registry->containsMac("share"));

    m_registry->removeDevice(makeDevice("A", "shared"));
    // The MAC stays known while any entry still holds it.
    QVERIFY(m_registry->containsMac("shared"));
    m_registry->removeDevice(makeDevice("B", "shared"));
    QVERIFY(!m_registry->containsMac("shared"));
}

void TestVornDeviceInfoManager::clearEmptiesEverything()
{
    m_registry->addDevice(makeDevice("A", "1"));
    m_registry->addDevice(makeDevice("B", "2"));
    // After clear the lookups must be empty too, and a new entry starts again at index 0.
    m_registry->clear();
    QCOMPARE(m_registry->count(), 0);
    QCOMPARE(m_registry->indexOf("A", "1"), -1);
    QVERIFY(!m_registry->containsMac("2"));

    m_registry->addDevice(makeDevice("B", "2"));
    QCOMPARE(m_registry->indexOf("B", "2"), 0);
}

// The registry's indexes must never disagree with a plain walk through the list.
void TestVornDeviceInfoManager::matchesSimpleListUnderRandomOperations()
{
    // A fixed seed, so a failing run repeats step for step.
    QRandomGenerator random(20261212);
    QList<VornDeviceInfo> model;
    auto keyOf = [](const VornDeviceInfo &info) {
        return qMakePair(fieldText(info.serialNumber), fieldText(info.mac));
    };
    // The model's lookup is a linear scan returning the first entry with the key, which is what
    // the registry must match when keys repeat.
    auto modelIndexOf = [&](const QByteArray &serial, const QByteArray &mac) {
        for (int i = 0; i < model.size(); ++i) {
            if (keyOf(model.at(i)) == qMakePair(serial, mac))
                return i;
        }
        return -1;
    };

    for (int step = 0; step < 4000; ++step) {
        // A small key space, so duplicates and shared MACs are common.
        const QByteArray serial = "S" + QByteArray::number(random.bounded(6));
        const QByteArray mac = "M" + QByteArray::number(random.bounded(5));
        const QByteArray ip = QByteArray::number(step);
        const int modelIndex = modelIndexOf(serial, mac);
        // Cases 0 and 1 both add, so adds are twice as likely as removals or updates and the list
        // grows with many duplicates.
        switch (random.bounded(4)) {
        case 0:
        case 1:
            m_registry->addDevice(makeDevice(serial, mac, ip));
            model.append(makeDevice(serial, mac, ip));
            break;
        case 2:
            m_registry->removeDevice(makeDevice(serial, mac));
            // Remove and update touch only the first matching entry; on a miss the model, like the
            // registry, stays as it was.
            if (modelIndex >= 0)
                model.removeAt(modelIndex);
            break;
        case 3:
            m_registry->updateDevice(makeDevice(serial, mac, ip));
            if (modelIndex >= 0)
                model[modelIndex] = makeDevice(serial, mac, ip);
            break;
        }

        // After every step all 30 keys and all 5 MACs are probed, so an index out of step with the
        // list shows at the step that caused it.
        for (int s = 0; s < 6; ++s) {
            const QByteArray probeSerial = "S" + QByteArray::number(s);
            for (int m = 0; m < 5; ++m) {
                const QByteArray probeMac = "M" + QByteArray::number(m);
                QCOMPARE(m_registry->indexOf(QString::fromLatin1(probeSerial),
                                             QString::fromLatin1(probeMac)),
                         modelIndexOf(probeSerial, probeMac));
            }
        }
        for (int m = 0; m < 5; ++m) {
            const QByteArray probeMac = "M" + QByteArray::number(m);
            const bool inModel = std::any_of(model.cbegin(), model.cend(), [&](const VornDeviceInfo &i) {
                return fieldText(i.mac) == probeMac;
            });
            QCOMPARE(m_registry->containsMac(QString::fromLatin1(probeMac)), inModel);
        }
    }
    // At the end the whole list must equal the model byte for byte and in the same order.
    QList<VornDeviceInfo> devices;
    m_registry->getAllDevices(devices);
    QCOMPARE(devices.size(), model.size());
    for (int i = 0; i < model.size(); ++i)
        QCOMPARE(bytesOf(devices.at(i)), bytesOf(model.at(i)));
}

void TestVornDeviceInfoManager::concurrentUse()
{
    constexpr int threads = 4;
    constexpr int perThread = 500;
    VornDeviceInfoManager *registry = m_registry.get();
    std::vector<std::thread> workers;
    std::atomic<int> misses{0};
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([registry, t, &misses] {
            for (int i = 0; i < perThread; ++i) {
                const QByteArray serial = "T" + QByteArray::number(t) + "-" + QByteArray::number(i);
                const QByteArray mac = "M" + QByteArray::number(t) + "-" + QByteArray::number(i);
                // Holding the manager's lock keeps the containsMac check and the add together as
                // one step for other threads.
                registry->lock();
                if (!registry->containsMac(QString::fromLatin1(mac)))
                    registry->addDevice(makeDevice(serial, mac));
                registry->unlock();
                // Called after unlocking; it must still find the entry, since only this thread
                // ever removes it.
                if (!registry->setCloudStatus(QString::fromLatin1(serial), QString::fromLatin1(mac), 1))
                    ++misses;
                // Odd i removes the entry again, so half of each thread's 500 devices remain: 4 ×
                // 500 / 2 = 1000.
                if (i % 2)
                    registry->removeDevice(makeDevice(serial, mac));
            }
        });
    }
    for (std::thread &worker : workers)
        worker.join();

    QCOMPARE(misses.load(), 0);
    QCOMPARE(registry->count(), threads * perThread / 2);
    QList<VornDeviceInfo> devices;
    registry->getAllDevices(devices);
    // Every survivor has cloud status 1, and its indexOf still equals its list position after all
    // the concurrent removals.
    for (int i = 0; i < devices.size(); ++i) {
        QCOMPARE(devices.at(i).cloudStatus, quint8(1));
        QCOMPARE(registry->indexOf(QString::fromLatin1(fieldText(devices.at(i).serialNumber)),
                                   QString::fromLatin1(fieldText(devices.at(i).mac))), i);
    }
}

void TestVornDeviceInfoManager::instanceIsOnePerProcess()
{
    // Eight threads ask for Instance() while the main thread does too; all must get the same
    // non-null pointer.
    std::vector<std::future<VornDeviceInfoManager *>> results;
    for (int i = 0; i < 8; ++i)
        results.push_back(std::async(std::launch::async, [] { return VornDeviceInfoManager::Instance(); }));
    VornDeviceInfoManager *first = VornDeviceInfoManager::Instance();
    QVERIFY(first);
    for (auto &result : results)
        QCOMPARE(result.get(), first);
}

QTEST_GUILESS_MAIN(TestVornDeviceInfoManager)
#include "tst_VornDeviceInfoManager.moc"
