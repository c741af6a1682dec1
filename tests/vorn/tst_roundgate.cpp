// When the next inquiry round may go: never while answers that arrived are unchecked (their devices
// would be missing from its known-device filter and asked again), and never held up for ever by
// the network or a flood.
#include "RoundGate.h"

#include <QList>
#include <QTest>

using vornsdk::RoundGate;

namespace {

// One look at the gate: the time since the round became due, when a device was last learnt, the
// datagrams received, checked and still in the socket, and whether the round may go. The gate is
// reset after each round that goes, as the library does when it sends one.
struct Step {
    int atMs = 0;
    int learntMs = 0;
    quint64 received = 0;
    quint64 checked = 0;
    quint64 inSocket = 0;
    bool go = false;
};

constexpr int kCapMs = 2500;
constexpr int kGraceMs = 2500;

} // namespace

Q_DECLARE_METATYPE(QList<Step>)

class TestRoundGate : public QObject
{
    Q_OBJECT

private slots:
    void waitsForTheBacklog_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        QTest::newRow("quiet and every answer checked") << QList<Step>{{500, 350, 100, 100, 0, true}};
        QTest::newRow("answers still coming") << QList<Step>{{500, 450, 100, 100, 0, false}, {560, 450, 100, 100, 0, true}};
        QTest::newRow("received, not checked") << QList<Step>{{500, 300, 100, 60, 0, false}, {520, 300, 100, 100, 0, true}};
        QTest::newRow("still in the socket") << QList<Step>{{500, 300, 100, 100, 5, false}, {520, 300, 105, 105, 0, true}};
        // Checking the backlog outlasts the cap: what had arrived by then (socket included) is
        // checked first, and what keeps arriving afterwards (a flood, no new device) does not hold
        // the round.
        QTest::newRow("at the cap the backlog is checked first")
            << QList<Step>{{kCapMs, kCapMs - 500, 1000, 400, 50, false},
                           {kCapMs + 200, kCapMs - 500, 1300, 1049, 20, false},
                           {kCapMs + 300, kCapMs - 500, 1600, 1050, 20, true}};
        // The answers checked last may be followed by more of the same inquiry, still on their way
        // from devices slow to answer: new devices keep it waiting, but only for the grace period.
        QTest::newRow("after the cap new devices hold it for the grace period")
            << QList<Step>{{kCapMs, kCapMs - 10, 1000, 1000, 0, false},
                           {kCapMs + 1000, kCapMs + 990, 2000, 1500, 0, false},
                           {kCapMs + 1500, kCapMs + 1490, 3000, 2000, 0, false},
                           {kCapMs + 1600, kCapMs + 1490, 3000, 2500, 0, true}};
        // Checking is slower than the answers come: after the grace period the round still waits
        // until the client has caught up with what it received.
        QTest::newRow("at the end of the grace period the backlog is checked first")
            << QList<Step>{{kCapMs, kCapMs - 10, 40000, 20000, 0, false},
                           {kCapMs + kGraceMs, kCapMs + kGraceMs - 5, 65000, 40000, 536, false},
                           {kCapMs + kGraceMs + 1000, kCapMs + kGraceMs + 995, 65536, 65535, 0, false},
                           {kCapMs + kGraceMs + 1010, kCapMs + kGraceMs + 1005, 65536, 65536, 0, true}};
        QTest::newRow("a trickle of devices holds it no longer than the grace period")
            << QList<Step>{{kCapMs, kCapMs - 10, 100, 100, 0, false},
                           {kCapMs + kGraceMs - 1, kCapMs + kGraceMs - 50, 150, 150, 0, false},
                           {kCapMs + kGraceMs, kCapMs + kGraceMs - 10, 151, 151, 0, true}};
        QTest::newRow("each round marks its own backlog")
            << QList<Step>{{kCapMs, 0, 1000, 400, 0, false},
                           {kCapMs + 100, 0, 1000, 1000, 0, true},
                           {kCapMs + 200, 0, 2000, 1500, 0, false},
                           {kCapMs + 300, 0, 2100, 2000, 0, true}};
    }

    void waitsForTheBacklog()
    {
        QFETCH(QList<Step>, steps);
        RoundGate gate(std::chrono::milliseconds(100), std::chrono::milliseconds(kGraceMs));
        const RoundGate::Clock::time_point due{std::chrono::hours(1)};
        const auto at = [&due](int ms) { return due + std::chrono::milliseconds(ms); };
        for (const Step &step : steps) {
            RoundGate::Backlog backlog;
            backlog.received = step.received;
            backlog.checked = step.checked;
            backlog.inSocket = step.inSocket;
            const bool go = gate.mayGo(at(step.atMs), at(step.learntMs), at(kCapMs), backlog);
            QVERIFY2(go == step.go, qPrintable(QStringLiteral("at %1 ms").arg(step.atMs)));
            if (go)
                gate.reset();
        }
    }
};

QTEST_APPLESS_MAIN(TestRoundGate)
#include "tst_roundgate.moc"
