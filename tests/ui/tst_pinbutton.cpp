/*
 * Tests for PinButton, which folds a buddy widget. Each click toggles the buddy's visibility,
 * switches between the hide and show style sheets, and then emits pinButtonClicked. Without a
 * buddy, or after the buddy has been deleted, a click only emits the signal.
 */
#include "PinButton.h"

#include <QSignalSpy>
#include <QTest>

using aptui::PinButton;

class TestPinButton : public QObject
{
    Q_OBJECT

private slots:
    void foldsItsBuddy();
    void withoutBuddyOnlyAnnounces();
};

void TestPinButton::foldsItsBuddy()
{
    QWidget window;
    auto *buddy = new QWidget(&window);
    auto *pin = new PinButton(&window);
    pin->setBuddy(buddy);
    window.show();
    // The button has a fixed size of 14 by 69 and starts with the hide style.
    QCOMPARE(pin->size(), QSize(14, 69));
    QCOMPARE(pin->styleSheet(), PinButton::hideStyle());

    QList<bool> buddyVisibleAtSignal;
    // Recording the buddy's visibility inside the signal shows that the toggle happens before the
    // signal is emitted.
    connect(pin, &PinButton::pinButtonClicked, this, [&] { buddyVisibleAtSignal << buddy->isVisible(); });

    QTest::mouseClick(pin, Qt::LeftButton);
    QVERIFY(!buddy->isVisible());
    QCOMPARE(pin->styleSheet(), PinButton::showStyle());

    QTest::mouseClick(pin, Qt::LeftButton);
    QVERIFY(buddy->isVisible());
    QCOMPARE(pin->styleSheet(), PinButton::hideStyle());

    // The first click hides the buddy, so the signal sees false; the second click shows it again,
    // so the signal sees true.
    QCOMPARE(buddyVisibleAtSignal, (QList<bool>{false, true}));
}

void TestPinButton::withoutBuddyOnlyAnnounces()
{
    PinButton pin;
    pin.show();
    QSignalSpy clicked(&pin, &PinButton::pinButtonClicked);
    QTest::mouseClick(&pin, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(pin.styleSheet(), PinButton::hideStyle());

    // A buddy that has gone away counts as none.
    auto *buddy = new QWidget;
    pin.setBuddy(buddy);
    delete buddy;
    // Deleting the buddy leaves the button with no buddy: the click still emits, and the style
    // stays hide.
    QTest::mouseClick(&pin, Qt::LeftButton);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(pin.styleSheet(), PinButton::hideStyle());
}

QTEST_MAIN(TestPinButton)
#include "tst_pinbutton.moc"
