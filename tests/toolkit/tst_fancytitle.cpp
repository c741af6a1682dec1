/*
 * Tests the CFancyTitle title bar inside a frameless window: a left-button drag moves the
 * top-level window, a left double-click toggles maximised and emits SignalWndSizeStatusChanged,
 * and double-click can be turned off. GetIndependentWindow is checked for finding the enclosing
 * top-level window. init builds a fresh 300x200 window at (100,100) for every test and cleanup
 * deletes it. Mouse events are sent synchronously through sendMouse rather than through the window
 * system.
 */
#include <KoraGUIToolkit/CFancyTitle.h>
#include <KoraGUIToolkit/CWidgetSizeFactory.h>
#include <KoraGUIToolkit/GetIndependentWindow.h>

#include <QDialog>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using KoraGUIToolkit::CFancyTitle;

namespace {

// Builds an event with the local point and its global position mapped from target, then delivers
// it synchronously. As Qt expects, button is the one that changed and buttons are those held after
// the event, so a release passes NoButton as buttons.
void sendMouse(QWidget *target, QEvent::Type type, const QPoint &local, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

class TestFancyTitle : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // Deleting the window also deletes the layout and m_title, which it owns, so both members are
    // rebuilt in the next init.
    void cleanup() { delete m_window; }

    void draggingMovesTheWindow();
    void otherButtonsDoNotDrag();
    void doubleClickTogglesMaximised();
    void doubleClickCanBeSwitchedOff();
    void independentWindowIsTheTopLevel();

private:
    QWidget *m_window = nullptr;
    CFancyTitle *m_title = nullptr;
};

void TestFancyTitle::init()
{
    // Without a system frame, the title bar is the only way the test window can be moved.
    m_window = new QWidget(nullptr, Qt::FramelessWindowHint);
    auto *layout = new QVBoxLayout(m_window);
    m_title = new CFancyTitle;
    // A fixed 32-pixel height keeps the y = 10 points used by the tests inside the title.
    m_title->setFixedHeight(32);
    layout->addWidget(m_title);
    layout->addWidget(new QWidget);
    m_window->setGeometry(100, 100, 300, 200);
    m_window->show();
    // Waiting for exposure makes pos() and mapToGlobal reflect a real shown window before any
    // event is sent.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestFancyTitle::draggingMovesTheWindow()
{
    const QPoint start = m_window->pos();
    sendMouse(m_title, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    sendMouse(m_title, QEvent::MouseMove, QPoint(50, 30), Qt::NoButton, Qt::LeftButton);
    // Pressing at (10,10) and moving to (50,30) is a delta of (40,20), and the window must move by
    // the same amount. QTRY_ allows the move to be applied after the call returns.
    QTRY_COMPARE(m_window->pos(), start + QPoint(40, 20));
    sendMouse(m_title, QEvent::MouseButtonRelease, QPoint(50, 30), Qt::LeftButton, Qt::NoButton);

    // Moving after release does nothing.
    const QPoint after = m_window->pos();
    // With no button held after the release, no drag state may remain.
    sendMouse(m_title, QEvent::MouseMove, QPoint(80, 80), Qt::NoButton, Qt::NoButton);
    QCOMPARE(m_window->pos(), after);
}

void TestFancyTitle::otherButtonsDoNotDrag()
{
    const QPoint start = m_window->pos();
    // A right-button press followed by a move must leave the window where it was.
    sendMouse(m_title, QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton, Qt::RightButton);
    sendMouse(m_title, QEvent::MouseMove, QPoint(60, 60), Qt::NoButton, Qt::RightButton);
    QCOMPARE(m_window->pos(), start);
}

void TestFancyTitle::doubleClickTogglesMaximised()
{
    QSignalSpy changed(m_title, &CFancyTitle::SignalWndSizeStatusChanged);
    KoraGUIToolkit::CWidgetSizeFactory size;
    sendMouse(m_title, QEvent::MouseButtonDblClick, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(size.IsMaximized(m_window));
    QCOMPARE(changed.count(), 1);

    // No dragging a maximised window.
    const QPoint maximisedPos = m_window->pos();
    sendMouse(m_title, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    sendMouse(m_title, QEvent::MouseMove, QPoint(60, 60), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(m_window->pos(), maximisedPos);
    sendMouse(m_title, QEvent::MouseButtonRelease, QPoint(60, 60), Qt::LeftButton, Qt::NoButton);

    sendMouse(m_title, QEvent::MouseButtonDblClick, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(!size.IsMaximized(m_window));
    QCOMPARE(changed.count(), 2);

    // A right-button double-click neither restores nor maximises, and the signal count stays at 2.
    sendMouse(m_title, QEvent::MouseButtonDblClick, QPoint(10, 10), Qt::RightButton, Qt::RightButton);
    QVERIFY(!size.IsMaximized(m_window));
    QCOMPARE(changed.count(), 2);
}

void TestFancyTitle::doubleClickCanBeSwitchedOff()
{
    QSignalSpy changed(m_title, &CFancyTitle::SignalWndSizeStatusChanged);
    m_title->SetOpenDoubleClickEnable(false);
    sendMouse(m_title, QEvent::MouseButtonDblClick, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    // With double-click disabled, the state is checked through QWidget::isMaximized, and no signal
    // may be emitted.
    QVERIFY(!m_window->isMaximized());
    QCOMPARE(changed.count(), 0);
}

void TestFancyTitle::independentWindowIsTheTopLevel()
{
    QCOMPARE(KoraGUIToolkit::GetIndependentWindow(m_title), m_window);
    QCOMPARE(KoraGUIToolkit::GetIndependentWindow(nullptr), nullptr);
    // With a class name given, the walk looks for that class; no QDialog lies above m_title, so
    // the result is null.
    QCOMPARE(KoraGUIToolkit::GetIndependentWindow(m_title, "QDialog"), nullptr);

    // The dialog is a child of m_window but is its own window, so the walk from inner stops at the
    // dialog and not at m_window.
    QDialog dialog(m_window);
    auto *inner = new QWidget(&dialog);
    QCOMPARE(KoraGUIToolkit::GetIndependentWindow(inner), &dialog);
    QCOMPARE(KoraGUIToolkit::GetIndependentWindow(inner, "QDialog"), &dialog);
}

QTEST_MAIN(TestFancyTitle)
#include "tst_fancytitle.moc"
