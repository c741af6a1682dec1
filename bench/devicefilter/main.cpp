// Fills the device list page with COUNT devices, then types into its search field and picks
// activation states as an operator would, and prints how long each filter pass took and the
// longest stall of the event loop meanwhile.
//   bench-devicefilter [COUNT]

#include "DeviceDisplayPage.h"
#include "DeviceFilterModel.h"
#include "DeviceInfoModel.h"
#include "RecordText.h"
#include "VornDeviceInfo.h"
#include "VornDeviceInfoManager.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

// Builds a record from n alone, so the same n always gives the same device. For example, n = 300
// (0x12c) gives MAC 02-00-00-00-01-2c and address 10.0.1.44.
VornDeviceInfo device(int n)
{
    VornDeviceInfo info;
    // Zeroing the record first leaves every field that is not set below empty.
    std::memset(&info, 0, sizeof info);
    copyTextField(info.serialNumber, "BENCH" + QByteArray::number(n).rightJustified(8, '0'));
    copyTextField(info.mac, QStringLiteral("02-00-00-%1-%2-%3")
                                .arg((n >> 16) & 0xff, 2, 16, QLatin1Char('0'))
                                .arg((n >> 8) & 0xff, 2, 16, QLatin1Char('0'))
                                .arg(n & 0xff, 2, 16, QLatin1Char('0'))
                                .toLatin1());
    copyTextField(info.ipv4Address, QStringLiteral("10.%1.%2.%3").arg((n >> 16) & 0xff).arg((n >> 8) & 0xff).arg(n & 0xff).toLatin1());
    copyTextField(info.ipv4SubnetMask, "255.0.0.0");
    // Odd and even n alternate between the two descriptions, and n % 10 picks one of ten software
    // versions, so searches match known shares of the rows.
    copyTextField(info.deviceDescription, n % 2 ? "VC-2120F-I" : "VR-7604NI-Q1");
    copyTextField(info.softwareVersion, "V5.7." + QByteArray::number(n % 10) + " build 240118");
    copyTextField(info.ipv6Address, "fd00::" + QByteArray::number(n, 16));
    info.extNetInfo = 1;
    info.port = 8000;
    info.httpPort = 80;
    // Every third n gets activation state 1 and the rest get 0, which gives the state filter a
    // known split.
    info.activationState = n % 3 == 0 ? 1 : 0;
    return info;
}

// The longest gap between ticks of a timer that asks to run every millisecond.
class StallMeter
{
public:
    // stop reports only gaps that ended in a tick; the time since the last tick is not added.
    StallMeter()
    {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longest = qMax(m_longest, m_clock.restart());
        });
    }
    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_timer.start();
    }
    qint64 stop()
    {
        m_timer.stop();
        return m_longest;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    // Only --help is recognised here; any other first argument is read as the count.
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help")) {
            std::printf("usage: bench-devicefilter [COUNT]\n"
                        "Lists COUNT devices (10000 by default), types into the search field and changes the\n"
                        "activation-state filter; prints each filter pass and the longest event-loop stall.\n");
            return 0;
        }
    }
    QApplication app(argc, argv);
    // The count is at least 1, so a non-number or 0 gives one device.
    const int count = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 10000;

    VornTool::DeviceDisplayPage page;
    page.resize(1200, 700);
    page.show();
    QVector<VornDeviceInfo> devices;
    devices.reserve(count);
    for (int n = 1; n <= count; ++n)
        devices.append(device(n));
    // The same records go to the page's model and to the device manager singleton.
    page.model()->addDevices(devices);
    for (const VornDeviceInfo &info : devices)
        VornDeviceInfoManager::Instance()->addDevice(info);
    // A short wait lets the page lay out and paint its rows before any timing starts.
    QTest::qWait(200);

    auto *search = page.findChild<QLineEdit *>(QStringLiteral("m_editDeviceSearch"));
    auto *state = page.findChild<QComboBox *>(QStringLiteral("m_comboActivationState"));
    StallMeter meter;
    qint64 worstPass = 0;
    // Times only the applyFilter call itself; painting after it falls into the 30 ms wait and
    // shows in the stall meter, not in the pass time.
    auto timedPass = [&](const char *what) {
        QElapsedTimer clock;
        clock.start();
        page.applyFilter();
        const qint64 ms = clock.elapsed();
        // Back to the event loop, so the view lays out and paints the new rows as it would.
        QTest::qWait(30);
        worstPass = qMax(worstPass, ms);
        std::printf("  %-34s %3lld ms, %6d of %d rows shown\n", what, static_cast<long long>(ms),
                    page.filterModel()->rowCount(), count);
    };

    std::printf("%d devices listed\n", count);
    meter.start();
    // The stall of an idle list over 300 ms is the floor that the later figures sit on.
    QTest::qWait(300);
    std::printf("idle list: longest event-loop stall %lld ms\n", static_cast<long long>(meter.stop()));
    search->setText(QStringLiteral("1"));
    timedPass("first search");
    search->setText(QStringLiteral("10"));
    timedPass("second key");
    search->clear();
    timedPass("cleared");
    // A sort reorders the rows: their texts are gathered again on the next search.
    page.onSortTable(page.model()->columnIndex(VornTool::DeviceInfoModel::FieldMac));
    search->setText(QStringLiteral("1"));
    timedPass("first search after a sort");
    search->clear();
    timedPass("cleared");
    // Updates device 5 with the same record it was added with.
    page.onDeviceUpdate(device(5));
    QTest::qWait(50);
    meter.start();
    // Typing at about eight keys a second; the page filters after each pause.
    for (const QChar c : QStringLiteral("10.0.3")) {
        QTest::keyClick(search, c.toLatin1());
        QTest::qWait(120);
    }
    QTest::qWait(VornTool::DeviceDisplayPage::kSearchDelayMs + 50);
    const qint64 typingStall = meter.stop();
    std::printf("typed \"10.0.3\" key by key: %d rows shown, longest event-loop stall %lld ms\n",
                page.filterModel()->rowCount(), static_cast<long long>(typingStall));

    std::printf("single filter passes:\n");
    meter.start();
    search->setText(QStringLiteral("bench0000"));
    timedPass("serial prefix \"bench0000\"");
    search->setText(QStringLiteral("02-00-00-00-1"));
    timedPass("MAC part");
    search->setText(QStringLiteral("fd00::1"));
    timedPass("IPv6 part");
    search->setText(QStringLiteral("no such text"));
    timedPass("nothing matches (every field read)");
    // The search text is cleared first so that the state filter alone decides the rows.
    search->setText(QString());
    state->setCurrentIndex(2);
    timedPass("not activated");
    // Index 0 brings back every row.
    state->setCurrentIndex(0);
    timedPass("back to every row");
    QTest::qWait(50);
    const qint64 passStall = meter.stop();
    std::printf("longest filter pass %lld ms; longest event-loop stall %lld ms (50 ms allowed)\n",
                static_cast<long long>(worstPass), static_cast<long long>(passStall));
    return 0;
}
