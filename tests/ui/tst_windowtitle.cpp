/*
 * Tests a title bar at the top of a frameless window. The maximise button and left double-clicks
 * toggle the window between maximised and normal, switching the button's object name, and
 * double-clicks emit SignalWndSizeStatusChanged, while right and middle double-clicks do nothing.
 * The close button hides the window before signalCloseApp, the minimise button minimises it and
 * the system menu button emits signalSystemMenu. init builds and shows a new window for each test
 * and cleanup deletes it with its title.
 */
#include "WindowTitle.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using aptui::WindowTitle;

class TestWindowTitle : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { delete m_window; }

    void maximiseThenDoubleClickRestores();
    void otherButtonsDoNotToggle();
    void closeClosesThenAnnounces();
    void minimiseAndSystemMenu();

private:
    // Sends the double-click straight to the title at 100, 10 inside it, with the global position
    // mapped from the same point so both agree.
    void doubleClick(Qt::MouseButton button)
    {
        QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(100, 10), QPointF(m_title->mapToGlobal(QPoint(100, 10))),
                          button, button, Qt::NoModifier);
        QApplication::sendEvent(m_title, &event);
    }

    QWidget *m_window = nullptr;
    WindowTitle *m_title = nullptr;
};

void TestWindowTitle::init()
{
    m_window = new QWidget(nullptr, Qt::FramelessWindowHint);
    auto *layout = new QVBoxLayout(m_window);
    m_title = new WindowTitle;
    layout->addWidget(m_title);
    layout->addStretch();
    m_window->resize(640, 480);
    m_window->show();
    // Waits until the window is on screen, so maximising and minimising act on a real window.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestWindowTitle::maximiseThenDoubleClickRestores()
{
    QToolButton *max = m_title->maximizeButton();
    QSignalSpy sizeChanged(m_title, &WindowTitle::SignalWndSizeStatusChanged);
    QTest::mouseClick(max, Qt::LeftButton);
    // The maximise button acts through a queued connection.
    QTRY_VERIFY(m_window->isMaximized());
    // While maximised the button carries the restore name; it returns to the maximise name when
    // restored.
    QCOMPARE(max->objectName(), QStringLiteral("m_btnResore"));

    doubleClick(Qt::LeftButton);
    QVERIFY(!m_window->isMaximized());
    QCOMPARE(max->objectName(), QStringLiteral("m_btnMaximize"));
    // After the button's maximise and one double-click the count is 1, and the next double-click
    // makes 2, so each double-click emits and the button's maximise does not.
    QCOMPARE(sizeChanged.count(), 1);

    doubleClick(Qt::LeftButton);
    QVERIFY(m_window->isMaximized());
    QCOMPARE(max->objectName(), QStringLiteral("m_btnResore"));
    QCOMPARE(sizeChanged.count(), 2);
}

void TestWindowTitle::otherButtonsDoNotToggle()
{
    QSignalSpy sizeChanged(m_title, &WindowTitle::SignalWndSizeStatusChanged);
    doubleClick(Qt::RightButton);
    doubleClick(Qt::MiddleButton);
    QVERIFY(!m_window->isMaximized());
    QCOMPARE(sizeChanged.count(), 0);
}

void TestWindowTitle::closeClosesThenAnnounces()
{
    bool visibleWhenAnnounced = true;
    // Connected before the spy, this records the window's visibility at the moment of emission;
    // false proves the window is closed first.
    connect(m_title, &WindowTitle::signalCloseApp, this, [&] { visibleWhenAnnounced = m_window->isVisible(); });
    QSignalSpy closed(m_title, &WindowTitle::signalCloseApp);
    QTest::mouseClick(m_title->closeButton(), Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!visibleWhenAnnounced);
}

void TestWindowTitle::minimiseAndSystemMenu()
{
    QSignalSpy menu(m_title, &WindowTitle::signalSystemMenu);
    QTest::mouseClick(m_title->systemMenuButton(), Qt::LeftButton);
    QCOMPARE(menu.count(), 1);
    QTest::mouseClick(m_title->minimizeButton(), Qt::LeftButton);
    QVERIFY(m_window->isMinimized());
}

QTEST_MAIN(TestWindowTitle)
#include "tst_windowtitle.moc"
