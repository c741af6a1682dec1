// The lab's saved state end to end: what the library changed survives a restart of the lab, and
// the restarted devices keep their identity (the library still trusts their keys).
#include "DeviceJson.h"
#include "DeviceRecord.h"
#include "Lab.h"
#include "LabTestSupport.h"
#include "ToolTargets.h"
#include "VornSDK.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace vornlab;
using namespace labtest;

namespace {

const QByteArray kNewSerial = "VC2120FI20240312CCWR100000002";
const QByteArray kNewMac = "02-56-4f-10-00-02";

std::optional<VirtualDevice> savedDevice(const QString &path, const QByteArray &serial)
{
    QVector<VirtualDevice> devices;
    if (!loadDevices(path, devices, nullptr))
        return std::nullopt;
    for (const VirtualDevice &d : devices) {
        if (d.serialNumber == serial)
            return d;
    }
    return std::nullopt;
}

} // namespace

class TestLabState : public QObject
{
    Q_OBJECT

private slots:
    void changesSurviveARestart();
};

void TestLabState::changesSurviveARestart()
{
    QTemporaryDir dir;
    const QString state = dir.filePath("lab-state.json");
    QVector<VirtualDevice> devices;
    QString error;
    QVERIFY2(loadDevices(QStringLiteral(VORN_LAB_FIXTURE), devices, &error), qPrintable(error));

    auto lab = std::make_unique<Lab>();
    lab->setStatePath(state);
    QVERIFY2(lab->start(devices, 0, &error), qPrintable(error));
    DiscoverySession session(lab->port());
    VORN_SendInquiry();
    QTRY_COMPARE(session.records().count(), 12);

    QCOMPARE(VORN_ActivateDevice(kNewSerial.constData(), "Saved2024x"), 1);
    QByteArray param(VORN_NET_PARAM_SIZE, '\0');
    param.replace(0, 11, "127.0.33.44");
    param.replace(16, 13, "255.255.255.0");
    param[304] = char(0x40); // port 8000
    param[305] = char(0x1f);
    param[308] = char(80);
    QByteArray out(128, '\0');
    QCOMPARE(VORN_ModifyDeviceNetParam_V40(kNewMac.constData(), "Saved2024x", param.constData(), out.data(), 128), 1);
    // Saved while running, not only at exit.
    QTRY_VERIFY_WITH_TIMEOUT(savedDevice(state, kNewSerial)
                                 && savedDevice(state, kNewSerial)->ipv4Address == "127.0.33.44",
                             5000);
    const QByteArray recordBefore = lab->record(kNewSerial, EventOnline);
    lab.reset();

    QVector<VirtualDevice> saved;
    QVERIFY2(loadDevices(state, saved, &error), qPrintable(error));
    lab = std::make_unique<Lab>();
    QVERIFY2(lab->start(saved, 0, &error), qPrintable(error));
    QCOMPARE(lab->device(kNewSerial)->adminPassword, QByteArray("Saved2024x"));

    // Same library session: it pinned the keys before the restart and accepts only the same ones.
    // The first lab's departures (event 3) may still be on their way to the callback.
    session.records().clear();
    vornlab::pointToolAt(lab->port());
    VORN_SendInquiry();
    QTRY_COMPARE(session.records().count(EventOnline), 12);
    const QByteArray after = session.records().of(kNewSerial, EventOnline).first();
    QCOMPARE(withoutLibraryMarks(after), recordBefore);
    QCOMPARE(recordText(after, 80, 16), QByteArray("127.0.33.44"));
    QCOMPARE(int(after.at(459)), 0);
    QCOMPARE(VORN_ActivateDevice(kNewSerial.constData(), "Other2024x"), 0);
    QCOMPARE(VORN_GetLastError(), uint32_t(VORN_ERR_ALREADY_ACTIVATED));
}

QTEST_GUILESS_MAIN(TestLabState)
#include "tst_labstate.moc"
