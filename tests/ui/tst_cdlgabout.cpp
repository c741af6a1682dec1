/*
 * Tests for the about dialog. They cover how a compiler date string becomes an eight-digit build
 * number, the texts of the version and name labels, the visibility of its two buttons and two
 * separator lines, and which signals button clicks emit. The dialog's widgets are looked up on
 * panel() by object name, so these tests depend on those names. The visibility rows separate two
 * cases: the panel already shown before a button changes, and the panel shown only afterwards.
 */
#include "CDlgAbout.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using aptui::CDlgAbout;

class TestCDlgAbout : public QObject
{
    Q_OBJECT

private slots:
    void buildDateBecomesANumber_data();
    void buildDateBecomesANumber();
    void versionCarriesTheBuildDate();
    void buttonVisibility_data();
    void buttonVisibility();
    void buttonsAreForwarded();
};

void TestCDlgAbout::buildDateBecomesANumber_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("number");
    // A date in the "Mmm dd yyyy" form becomes yyyymmdd. "Jan 11 2019" gives 20190111, and the
    // padded "Feb  1 2026" gives 20260201.
    QTest::newRow("january") << "Jan 11 2019" << "20190111";
    QTest::newRow("single-digit day, compiler padding") << "Feb  1 2026" << "20260201";
    QTest::newRow("december") << "Dec 31 2026" << "20261231";
    // An unknown month gives month 00 but keeps the day and year, while text that is not a date
    // gives an empty string.
    QTest::newRow("unknown month") << "Foo 12 2026" << "20260012";
    QTest::newRow("not a date") << "yesterday" << "";
}

void TestCDlgAbout::buildDateBecomesANumber()
{
    QFETCH(QString, date);
    QFETCH(QString, number);
    QCOMPARE(CDlgAbout::buildDateNumber(date), number);
}

void TestCDlgAbout::versionCarriesTheBuildDate()
{
    CDlgAbout about;
    const QString expected = QStringLiteral(" v2.0.0.3 Build") + CDlgAbout::buildDateNumber(QString::fromLatin1(__DATE__));
    QCOMPARE(about.versionText(), expected);
    QVERIFY(QRegularExpression(QStringLiteral("^ v2\\.0\\.0\\.3 Build\\d{8}$")).match(about.versionText()).hasMatch());
    // setVersion replaces the whole text with a "Version: " prefix and drops the Build suffix.
    about.setVersion(QStringLiteral("v3.0.0.21build20181222_007"));
    QCOMPARE(about.versionText(), QStringLiteral("Version: v3.0.0.21build20181222_007"));
    about.setName(QStringLiteral("VORNTool"));
    // setName writes its value with a "Name: " prefix into the label m_labNameValue.
    QCOMPARE(about.panel()->findChild<QLabel *>("m_labNameValue")->text(), QStringLiteral("Name: VORNTool"));
}

void TestCDlgAbout::buttonVisibility_data()
{
    // Each row says whether the panel is shown before the change, which button (1 or 2) changes,
    // whether it is shown or hidden, and the expected visibility of both lines and both buttons.
    QTest::addColumn<bool>("shownFirst");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("show");
    QTest::addColumn<bool>("line1");
    QTest::addColumn<bool>("line2");
    QTest::addColumn<bool>("btn1");
    QTest::addColumn<bool>("btn2");

    // Before the panel is shown nothing counts as visible.
    QTest::newRow("set-up, show 1") << false << 1 << true << true << false << true << true;
    QTest::newRow("set-up, hide 1") << false << 1 << false << false << false << false << true;
    QTest::newRow("set-up, hide 2") << false << 2 << false << false << false << true << false;
    // Once shown, hiding one button keeps the top line for the other but drops the separator.
    QTest::newRow("shown, hide 1") << true << 1 << false << true << false << false << true;
    QTest::newRow("shown, hide 2") << true << 2 << false << true << false << true << false;
    QTest::newRow("shown, show 1") << true << 1 << true << true << true << true << true;
}

void TestCDlgAbout::buttonVisibility()
{
    QFETCH(bool, shownFirst);
    QFETCH(int, button);
    QFETCH(bool, show);

    CDlgAbout about;
    QWidget *panel = about.panel();
    if (shownFirst) {
        panel->show();
        // The test waits until the panel is really on screen, so the change happens to visible
        // widgets.
        QVERIFY(QTest::qWaitForWindowExposed(panel));
    }
    if (button == 1)
        about.setButton1Visible(show);
    else
        about.setButton2Visible(show);
    // The panel is shown afterwards in every row, so isVisible reports the result of explicit
    // hiding: widgets hidden on purpose stay hidden when their parent appears.
    panel->show();

    // QTEST compares the value against the current row's column with that name.
    QTEST(panel->findChild<QFrame *>("aboutLine1")->isVisible(), "line1");
    QTEST(panel->findChild<QFrame *>("aboutLine2")->isVisible(), "line2");
    QTEST(panel->findChild<QPushButton *>("aboutbtn1")->isVisible(), "btn1");
    QTEST(panel->findChild<QPushButton *>("aboutbtn2")->isVisible(), "btn2");
}

void TestCDlgAbout::buttonsAreForwarded()
{
    CDlgAbout about;
    about.panel()->show();
    QSignalSpy one(&about, &CDlgAbout::siganlBtn1Clicked);
    QSignalSpy two(&about, &CDlgAbout::siganlBtn2Clicked);
    QSignalSpy corner(&about, &CDlgAbout::signalConerBtnClicked);
    // Clicking button 2 and the corner button must emit only their own signals and never button
    // 1's.
    QTest::mouseClick(about.panel()->findChild<QPushButton *>("aboutbtn2"), Qt::LeftButton);
    QTest::mouseClick(about.panel()->findChild<QPushButton *>("m_conerBtn"), Qt::LeftButton);
    QCOMPARE(one.count(), 0);
    QCOMPARE(two.count(), 1);
    QCOMPARE(corner.count(), 1);

    // Hiding the buttons as a group hides both lines as well as both buttons.
    about.setButtonsVisible(false);
    for (const char *name : {"aboutLine1", "aboutLine2", "aboutbtn1", "aboutbtn2"})
        QVERIFY(!about.panel()->findChild<QWidget *>(name)->isVisible());
}

QTEST_MAIN(TestCDlgAbout)
#include "tst_cdlgabout.moc"
