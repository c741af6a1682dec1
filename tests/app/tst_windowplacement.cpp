/*
 * Table-driven QTest cases for apt::mainWindowPlacement and apt::displayLargeEnough, run without
 * an application object because both functions only take plain sizes and points. The placement
 * rows expect an available area at least 768 high to give a window 768 high that keeps the area's
 * aspect ratio, left where it is. A shorter area is filled entirely and moved to its top-left
 * corner. The display rows expect the width and the height to be met separately, possibly by
 * different screens.
 */
#include "WindowPlacement.h"

#include <QTest>

using apt::MainWindowPlacement;

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void displayCheck_data();
    void displayCheck();
};

void TestWindowPlacement::placement_data()
{
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<QPoint>("position");

    // 1920/1040 × 768 = 1417.8, and the expected width 1417 drops the fraction; the row at
    // 7680x4320 gives 1365.33 and expects 1365 the same way.
    QTest::newRow("full hd keeps aspect at 768") << QPoint(0, 0) << QSize(1920, 1040) << QSize(1417, 768) << false << QPoint();
    QTest::newRow("short screen is filled") << QPoint(0, 0) << QSize(1366, 728) << QSize(1366, 728) << true << QPoint(0, 0);
    // Exactly 768 high still counts as tall enough, so the window keeps its size and gets no
    // position; one pixel less in the next row switches to filling.
    QTest::newRow("exactly 768 high") << QPoint(0, 0) << QSize(1024, 768) << QSize(1024, 768) << false << QPoint();
    QTest::newRow("767 high is filled") << QPoint(0, 0) << QSize(1024, 767) << QSize(1024, 767) << true << QPoint(0, 0);
    // The aspect ratio also holds for portrait areas: 800/1024 × 768 = 600.
    QTest::newRow("portrait screen") << QPoint(0, 0) << QSize(800, 1024) << QSize(600, 768) << false << QPoint();
    // The expected position is the area's own origin, so a panel above the area pushes the filled
    // window down by its 32 pixels.
    QTest::newRow("panel on top moves below it") << QPoint(0, 32) << QSize(1280, 688) << QSize(1280, 688) << true << QPoint(0, 32);
    QTest::newRow("very large screen, no overflow") << QPoint(0, 0) << QSize(7680, 4320) << QSize(1365, 768) << false << QPoint();
}

void TestWindowPlacement::placement()
{
    QFETCH(QPoint, topLeft);
    QFETCH(QSize, available);
    QFETCH(QSize, size);
    QFETCH(bool, moved);
    QFETCH(QPoint, position);

    const MainWindowPlacement placement = apt::mainWindowPlacement(topLeft, available);
    QCOMPARE(placement.size, size);
    // A position is present only when the window fills the area, so it is dereferenced only in
    // that case.
    QCOMPARE(placement.position.has_value(), moved);
    if (moved)
        QCOMPARE(*placement.position, position);
}

void TestWindowPlacement::displayCheck_data()
{
    QTest::addColumn<QList<QSize>>("screens");
    QTest::addColumn<bool>("largeEnough");

    QTest::newRow("one full hd screen") << QList<QSize>{{1920, 1080}} << true;
    QTest::newRow("exactly 1024x768") << QList<QSize>{{1024, 768}} << true;
    QTest::newRow("one pixel too narrow") << QList<QSize>{{1023, 768}} << false;
    QTest::newRow("one pixel too short") << QList<QSize>{{1024, 767}} << false;
    // One screen gives the width (1280 ≥ 1024) and the other the height (1024 ≥ 768); no single
    // screen meets both, yet the display counts as large enough.
    QTest::newRow("wide and tall on different screens") << QList<QSize>{{1280, 720}, {800, 1024}} << true;
    QTest::newRow("two small screens") << QList<QSize>{{1280, 720}, {800, 600}} << false;
    // An empty screen list is never large enough.
    QTest::newRow("no screen") << QList<QSize>{} << false;
}

void TestWindowPlacement::displayCheck()
{
    QFETCH(QList<QSize>, screens);
    QFETCH(bool, largeEnough);
    QCOMPARE(apt::displayLargeEnough(screens), largeEnough);
}

QTEST_APPLESS_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
