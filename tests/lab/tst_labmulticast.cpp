// Discovery through the multicast group, library and lab both on loopback. Runs only inside a
// private network namespace (the test script's `unshare -n`), where the group cannot reach any
// real network: elsewhere it skips.
#include "DeviceJson.h"
#include "DeviceRecord.h"
#include "Lab.h"
#include "LabTestSupport.h"
#include "VornSDK.h"

#include <QtTest>

using namespace vornlab;
using namespace labtest;

class TestLabMulticast : public QObject
{
    Q_OBJECT

private slots:
    void discoveryThroughTheGroup();
};

void TestLabMulticast::discoveryThroughTheGroup()
{
    if (!privateLoopbackOnly())
        QSKIP("needs a private network namespace with multicast on loopback (scripts/test.sh as root)");
    QVector<VirtualDevice> devices;
    QString error;
    QVERIFY2(loadDevices(QStringLiteral(VORN_LAB_FIXTURE), devices, &error), qPrintable(error));
    Lab lab;
    lab.setMulticast(true);
    QVERIFY2(lab.start(devices, 0, &error), qPrintable(error));

    qunsetenv("VORN_DISCOVERY_TARGETS");
    RecordCollector records;
    QVERIFY(VORN_Start_V40(&RecordCollector::callback, 1, &records) >= 1);
    QVERIFY(VORN_SendInquiry() >= 1);
    // Other tests in the namespace may use the group too: look for our devices, not a count.
    for (const VirtualDevice &d : devices)
        QTRY_VERIFY(!records.of(d.serialNumber, EventOnline).isEmpty());

    const QByteArray serial = devices.first().serialNumber;
    lab.changeDevice(serial, [](VirtualDevice &d) { d.ipv4Address = "127.0.7.7"; });
    QTRY_COMPARE(records.of(serial, EventChanged).size(), 1);
    QCOMPARE(withoutLibraryMarks(records.of(serial, EventChanged).first()), lab.record(serial, EventChanged));
    VORN_Stop();
}

QTEST_GUILESS_MAIN(TestLabMulticast)
#include "tst_labmulticast.moc"
