/*
 * Tests a warning box through its static showers and as a plain widget, using Interaction's dialog
 * handler, which is handed the box in place of its event loop and returns a result. A shower takes
 * a position, a kind, the text, an owner and optionally a field and a hint label to mark. The
 * tests cover marking by kind, position and size, the close timer with AutoCloseMs and
 * autoCloseMs, the close button's signal, room for long text and centredOver. cleanup resets the
 * handlers after each test.
 */
#include "Interaction.h"
#include "MultiStateLineEdit.h"
#include "WarningDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimerEvent>

using aptui::Interaction;
using aptui::MultiStateLineEdit;
using VornTool::WarningDialog;

class TestWarningDialog : public QObject
{
    Q_OBJECT

private slots:
    // Registers the compiled hint pictures, so the ":/" paths below load.
    void initTestCase() { Q_INIT_RESOURCE(hintpictures); }
    void cleanup() { Interaction::resetHandlers(); }

    void marksFieldAndHintByKind_data();
    void marksFieldAndHintByKind();
    void boxIsPlacedAndSizedAsAsked_data();
    void boxIsPlacedAndSizedAsAsked();
    void closesItselfOnItsTimer();
    void closeButtonClosesAndAnnounces();
    void longMessageFitsAndStaysToBeRead();
    void centredOverItsReporter();
};

void TestWarningDialog::marksFieldAndHintByKind_data()
{
    // The kind is a plain int, so a value outside the known kinds, such as 7, can be passed.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("withField");
    QTest::addColumn<bool>("withHint");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("hintPicture");

    const QString info = ":/CommonSkin/VORNTool/Images/VORNTool/BaseControl/Inputs/icon_alert_info.png";
    const QString error = ":/CommonSkin/VORNTool/Images/VORNTool/BaseControl/Inputs/icon_alert_error.png";
    // A field or hint is marked only when both are given and the kind is info or error; success
    // and unknown kinds leave them plain.
    QTest::newRow("info marks tip") << 1 << true << true << "Tip" << info;
    QTest::newRow("error marks error") << 2 << true << true << "Error" << error;
    QTest::newRow("success never marks") << 0 << true << true << "Normal" << QString();
    QTest::newRow("unknown kind marks nothing") << 7 << true << true << "Normal" << QString();
    QTest::newRow("field without hint") << 2 << true << false << "Normal" << QString();
    QTest::newRow("hint without field") << 2 << false << true << "Normal" << QString();
}

void TestWarningDialog::marksFieldAndHintByKind()
{
    QFETCH(int, kind);
    QFETCH(bool, withField);
    QFETCH(bool, withHint);
    QFETCH(QString, state);
    QFETCH(QString, hintPicture);

    QWidget owner;
    // Both widgets are children of owner and are deleted with it.
    auto *field = new MultiStateLineEdit(&owner);
    auto *hint = new QLabel(&owner);
    QString shownText;
    int shownKind = -1;
    // The handler records what the box shows and returns 0 without running a loop, so showWarning
    // comes back at once.
    Interaction::setDialogHandler([&](QDialog *d) {
        auto *box = qobject_cast<WarningDialog *>(d);
        shownKind = box->kind();
        shownText = box->findChild<QLabel *>("m_labelWarnText")->text();
        return 0;
    });

    WarningDialog::showWarning(QPoint(10, 10), kind, QStringLiteral("The gateway is invalid."), &owner,
                               withField ? field : nullptr, withHint ? hint : nullptr);

    QCOMPARE(shownKind, kind);
    QCOMPARE(shownText, QStringLiteral("The gateway is invalid."));
    QCOMPARE(field->stateName(), state);
    if (hintPicture.isEmpty()) {
        QVERIFY(hint->pixmap().isNull());
    } else {
        QVERIFY(!hint->pixmap().isNull());
        // Compared as images in one pixel format, since the label's pixmap and the picture loaded
        // from the resource need not share a format.
        QCOMPARE(hint->pixmap().toImage(), QImage(hintPicture).convertToFormat(hint->pixmap().toImage().format()));
    }
}

void TestWarningDialog::boxIsPlacedAndSizedAsAsked_data()
{
    QTest::addColumn<bool>("tall");
    QTest::addColumn<QSize>("size");
    // Both sizes share the width; only the tall shower adds height.
    QTest::newRow("normal") << false << QSize(310, 120);
    QTest::newRow("tall") << true << QSize(310, 160);
}

void TestWarningDialog::boxIsPlacedAndSizedAsAsked()
{
    QFETCH(bool, tall);
    QFETCH(QSize, size);
    QPoint pos;
    QSize shownSize;
    bool frameless = false;
    Interaction::setDialogHandler([&](QDialog *d) {
        pos = d->pos();
        shownSize = d->size();
        frameless = d->windowFlags() & Qt::FramelessWindowHint;
        return 0;
    });
    // The point given is where the box's top-left corner must land.
    const QPoint where(345, 170);
    if (tall)
        WarningDialog::showWarningTall(where, WarningDialog::Info, QStringLiteral("long text"), nullptr);
    else
        WarningDialog::showWarning(where, WarningDialog::Info, QStringLiteral("text"), nullptr);
    QCOMPARE(pos, where);
    QCOMPARE(shownSize, size);
    QVERIFY(frameless);
}

void TestWarningDialog::closesItselfOnItsTimer()
{
    int timerId = 0;
    bool closedByTimer = false;
    Interaction::setDialogHandler([&](QDialog *d) {
        auto *box = qobject_cast<WarningDialog *>(d);
        // closeTimerId is the timer started when the box is shown; sending a QTimerEvent with that
        // id stands in for the timer firing, without waiting.
        timerId = box->closeTimerId();
        // What the event loop delivers two seconds after the box appears.
        QTimerEvent elapsed(timerId);
        QCoreApplication::sendEvent(box, &elapsed);
        closedByTimer = !box->isVisible();
        // The handler answers Accepted, yet the box's own close on its timer decides the result,
        // which comes back Rejected.
        return QDialog::Accepted;
    });
    const int result = WarningDialog::showWarning(QPoint(), WarningDialog::Error, QStringLiteral("x"), nullptr);
    QVERIFY(timerId != 0);
    QVERIFY(closedByTimer);
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(WarningDialog::AutoCloseMs, 2000);
}

void TestWarningDialog::closeButtonClosesAndAnnounces()
{
    WarningDialog box(WarningDialog::Success, QStringLiteral("Saved."), nullptr);
    QSignalSpy closed(&box, &WarningDialog::signalWarnClose);
    box.show();
    // Showing the box starts its close timer.
    QVERIFY(box.closeTimerId() != 0);
    QTest::mouseClick(box.findChild<QPushButton *>("m_btnClose"), Qt::LeftButton);
    QVERIFY(!box.isVisible());
    QCOMPARE(closed.count(), 1);
    // After closing, the timer id is back to 0, so no timer event reaches a closed box.
    QCOMPARE(box.closeTimerId(), 0);
}

// A message that says what happened and what to do is longer than "Saved.": it must fit in the box
// and stay up long enough to be read.
void TestWarningDialog::longMessageFitsAndStaysToBeRead()
{
    const QString text = QStringLiteral("Wrong administrator password. Attempts left before the device locks: 3. "
                                        "Check the password and retry.");
    WarningDialog box(WarningDialog::Error, text, nullptr);
    box.show();
    auto *label = box.findChild<QLabel *>(QStringLiteral("m_labelWarnText"));
    // The label must be at least as tall as heightForWidth says its text needs at its width, so no
    // line is cut off.
    QVERIFY(label->height() >= label->heightForWidth(label->width()));
    // Room for the text must not grow the box beyond 180 pixels.
    QVERIFY(box.height() <= 180);
    // The time up grows with the text: this message stays more than twice the base, "Saved." gets
    // exactly the base and twenty repeats hit the LongestAutoCloseMs cap.
    QVERIFY(WarningDialog::autoCloseMs(text) > 2 * WarningDialog::AutoCloseMs);
    QCOMPARE(WarningDialog::autoCloseMs(QStringLiteral("Saved.")), WarningDialog::AutoCloseMs);
    QCOMPARE(WarningDialog::autoCloseMs(text.repeated(20)), WarningDialog::LongestAutoCloseMs);
    // The same message in Chinese has fewer characters, and needs as long.
    const QString chinese = QStringLiteral("管理员密码错误。设备锁定前剩余尝试次数：3。请核对密码后重试。");
    QVERIFY(WarningDialog::autoCloseMs(chinese) > 2 * WarningDialog::AutoCloseMs);

    // The longest kind: a batch check naming devices, in Chinese, where every serial number takes
    // a line of its own.
    const QString batch = QStringLiteral(
        "未发送任何设置：5 台设备的网关将不在其新子网内：VC2120FI20240312CCWR100000001（10.40.0.10，网关 "
        "192.168.1.1），VC2120FI20240312CCWR100000002（10.40.0.11，网关 192.168.1.1）及另外 3 台设备。"
        "请修改地址、子网掩码或网关（0.0.0.0：无）。");
    // Shown for real, so layout runs and the label's width is final before heights are compared.
    WarningDialog batchBox(WarningDialog::Error, batch, nullptr);
    batchBox.show();
    auto *batchLabel = batchBox.findChild<QLabel *>(QStringLiteral("m_labelWarnText"));
    const int needed = batchLabel->heightForWidth(batchLabel->width());
    // On failure the message gives the label's height against the height it needs.
    QVERIFY2(batchLabel->height() >= needed,
             qPrintable(QStringLiteral("%1 of %2 px").arg(batchLabel->height()).arg(needed)));
}

void TestWarningDialog::centredOverItsReporter()
{
    QWidget page;
    page.setGeometry(200, 100, 410, 600);
    // The box's centre sits over the widget's centre: with a 310 by 120 box, a page at 200, 100
    // sized 410 by 600 gives 200 + 205 - 155 = 250 and 100 + 300 - 60 = 340.
    QCOMPARE(WarningDialog::centredOver(&page), QPoint(200 + 205 - 155, 100 + 300 - 60));
}

QTEST_MAIN(TestWarningDialog)
#include "tst_warningdialog.moc"
