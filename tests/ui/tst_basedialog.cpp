/*
 * Widget tests for BaseDialog. The tests drive it with real mouse and key clicks and watch its
 * forwarded signals with QSignalSpy. init builds a fresh dialog before each test function, and
 * cleanup deletes it afterwards, so every test starts with the default connections in place. The
 * tests check that toggling the default connections leaves exactly one connection per title
 * button, and that Confirm and Cancel set the result and close as configured. They also check that
 * a fixed size leaves room for the title bar and the bottom bar, and that placeholder text is
 * shown as plain text.
 */
#include "BaseDialog.h"
#include "BaseTitle.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

using aptui::BaseDialog;

namespace {

// The close request is ignored and only counted, so the dialog stays on screen and every close
// request that reaches it shows up in closeRequests.
class RefusingDialog : public BaseDialog
{
public:
    // In the order checked by flagsSetVisibilityAndEnabledState, these flags hide the app, option,
    // min and max buttons and show close, confirm and cancel.
    RefusingDialog() : BaseDialog(false, false, false, false, true, true, true) {}
    // Counts calls to closeEvent; a duplicate connection on the close button would raise it twice
    // for one click.
    int closeRequests = 0;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++closeRequests;
        event->ignore();
    }
};

BaseDialog *makeDialog(QWidget *parent = nullptr)
{
    // This shows the min and max buttons, which the maximise test needs, and hides the app and
    // option buttons.
    return new BaseDialog(false, false, true, true, true, true, true, parent);
}

} // namespace

class TestBaseDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // Only the shared dialog is deleted here; dialogs on the stack inside a test clean up on their
    // own.
    void cleanup() { delete m_dialog; }

    void defaultTextIsPlainUntilContentReplacesIt_data();
    void defaultTextIsPlainUntilContentReplacesIt();
    void flagsSetVisibilityAndEnabledState();
    void closeConnectionToggledLeavesExactlyOne();
    void maximiseConnectionToggledLeavesExactlyOne();
    void confirmAndCancel_data();
    void confirmAndCancel();
    void confirmStaysTheMainButton();
    void fixedSizeLeavesRoomForBothBars();
    void dialogWithParentIsStillAWindow();

private:
    // Replaced by init before each test function and deleted by cleanup after it.
    BaseDialog *m_dialog = nullptr;
};

void TestBaseDialog::init()
{
    m_dialog = makeDialog();
}

void TestBaseDialog::defaultTextIsPlainUntilContentReplacesIt_data()
{
    QTest::addColumn<int>("overload");
    QTest::newRow("plain") << 0;
    QTest::newRow("size") << 1;
    QTest::newRow("size and bold") << 2;
}

void TestBaseDialog::defaultTextIsPlainUntilContentReplacesIt()
{
    QFETCH(int, overload);
    // Each row picks one of the three setDefaultText overloads, so the same checks cover all of
    // them.
    auto setText = [&](const QString &text) {
        switch (overload) {
        case 0: m_dialog->setDefaultText(text); break;
        case 1: m_dialog->setDefaultText(text, 12); break;
        default: m_dialog->setDefaultText(text, 12, true); break;
        }
    };

    // The placeholder label is found by object name and starts out with "null content".
    auto *label = m_dialog->findChild<QLabel *>("m_labelNULL");
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("null content"));
    // Device names and paths end up here; markup in them must not be interpreted.
    const QString shown = QStringLiteral("<b>VORN is already running.</b> & <img src=\"x.png\">");
    setText(shown);
    // The plain overload forces PlainText, so the markup is shown literally. The sized overloads
    // build HTML, and rendering that HTML back to plain text must give the original string, which
    // means the markup is escaped. font-weight:600 appears only for the bold overload.
    if (overload == 0) {
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), shown);
    } else {
        QVERIFY(label->text().contains(QStringLiteral("font-size:12pt;")));
        QCOMPARE(label->text().contains(QStringLiteral("font-weight:600;")), overload == 2);
        QTextDocument rendered;
        rendered.setHtml(label->text());
        QCOMPARE(rendered.toPlainText(), shown);
    }

    // Setting a content widget removes the placeholder label and moves the widget into the content
    // frame. Later setDefaultText calls then leave the content alone.
    auto *content = new QLabel(QStringLiteral("form"));
    m_dialog->setContentWidget(content);
    QVERIFY(!m_dialog->findChild<QLabel *>("m_labelNULL"));
    setText(QStringLiteral("ignored"));
    QCOMPARE(content->text(), QStringLiteral("form"));
    QCOMPARE(content->parentWidget(), m_dialog->contentFrame());
}

void TestBaseDialog::flagsSetVisibilityAndEnabledState()
{
    // The seven flags map in order to app, option, min, max, close, confirm and cancel.
    BaseDialog dialog(false, true, false, false, true, false, true);
    // The dialog is shown first, because isVisible is false for every child of a hidden window.
    dialog.show();
    const auto *title = dialog.titleBar();
    const QList<QPair<QAbstractButton *, bool>> expected{
        {title->appButton(), false},    {title->optionButton(), true}, {title->minButton(), false},
        {title->maxButton(), false},    {title->closeButton(), true},  {dialog.confirmButton(), false},
        {dialog.cancelButton(), true}};
    // Each button must be visible and enabled exactly when its flag is set.
    for (const auto &[button, shown] : expected) {
        QCOMPARE(button->isVisible(), shown);
        QCOMPARE(button->isEnabled(), shown);
    }
}

void TestBaseDialog::closeConnectionToggledLeavesExactlyOne()
{
    // A dialog that refuses to close stays visible, so a second connection would show as a
    // second close request from the same click.
    RefusingDialog dialog;
    dialog.show();
    QVERIFY(dialog.isCloseConnected());

    // The third argument governs the close connection. With it false, clicking close reaches
    // neither closeEvent nor the forwarded signal.
    dialog.setEnableDefaultConnections(true, true, false, true, true);
    QVERIFY(!dialog.isCloseConnected());
    QTest::mouseClick(dialog.titleBar()->closeButton(), Qt::LeftButton);
    QCOMPARE(dialog.closeRequests, 0);

    dialog.setEnableDefaultConnections(true, true, true, true, true);
    // Enabling twice must not connect twice: one click gives one close request and one forwarded
    // signal.
    dialog.setEnableDefaultConnections(true, true, true, true, true);
    QVERIFY(dialog.isCloseConnected());
    QSignalSpy forwarded(&dialog, &BaseDialog::signalCloseButtonClicked);
    QTest::mouseClick(dialog.titleBar()->closeButton(), Qt::LeftButton);
    QCOMPARE(dialog.closeRequests, 1);
    QCOMPARE(forwarded.count(), 1);

    // With the default connections, a dialog that does not refuse hides when its close button is
    // clicked.
    m_dialog->show();
    QTest::mouseClick(m_dialog->titleBar()->closeButton(), Qt::LeftButton);
    QVERIFY(!m_dialog->isVisible());
}

void TestBaseDialog::maximiseConnectionToggledLeavesExactlyOne()
{
    // Two connections would maximise and restore on one click.
    m_dialog->show();
    // The second argument governs the maximise connection. Turning it off and then on twice must
    // leave one connection, so the first click maximises and the second restores.
    m_dialog->setEnableDefaultConnections(true, false, true, true, true);
    m_dialog->setEnableDefaultConnections(true, true, true, true, true);
    m_dialog->setEnableDefaultConnections(true, true, true, true, true);
    QTest::mouseClick(m_dialog->titleBar()->maxButton(), Qt::LeftButton);
    QVERIFY(m_dialog->isMaximized());
    QTest::mouseClick(m_dialog->titleBar()->maxButton(), Qt::LeftButton);
    QVERIFY(!m_dialog->isMaximized());
}

void TestBaseDialog::confirmAndCancel_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("defaultAction");
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<int>("result");

    QTest::newRow("confirm accepts") << true << true << false << int(QDialog::Accepted);
    QTest::newRow("confirm accepting off") << true << false << true << int(QDialog::Rejected);
    QTest::newRow("cancel closes") << false << true << false << int(QDialog::Rejected);
    QTest::newRow("cancel closing off") << false << false << true << int(QDialog::Rejected);
}

void TestBaseDialog::confirmAndCancel()
{
    QFETCH(bool, confirm);
    QFETCH(bool, defaultAction);
    QFETCH(bool, staysOpen);
    QFETCH(int, result);

    // The fourth argument governs accepting on Confirm and the fifth governs closing on Cancel.
    // Each row turns off only the one under test and leaves the other true.
    m_dialog->setEnableDefaultConnections(true, true, true, confirm ? defaultAction : true,
                                          confirm ? true : defaultAction);
    m_dialog->show();
    // The result is preset to Rejected, so rows where nothing accepts read Rejected and not a
    // value left over from earlier.
    m_dialog->setResult(QDialog::Rejected);
    QSignalSpy confirmed(m_dialog, &BaseDialog::signalConfirmButtonClicked);
    QSignalSpy cancelled(m_dialog, &BaseDialog::signalCancelButtonClicked);
    QTest::mouseClick(confirm ? m_dialog->confirmButton() : m_dialog->cancelButton(), Qt::LeftButton);

    QCOMPARE(confirmed.count(), confirm ? 1 : 0);
    QCOMPARE(cancelled.count(), confirm ? 0 : 1);
    QCOMPARE(m_dialog->isVisible(), staysOpen);
    QCOMPARE(m_dialog->result(), result);
}

// Opened again after Cancel had the focus, the dialog still draws Confirm as its main button, and
// Enter in a field confirms.
void TestBaseDialog::confirmStaysTheMainButton()
{
    auto *field = new QLineEdit;
    m_dialog->setContentWidget(field);
    m_dialog->setEnableDefaultConnections(true, true, true, true, true);
    // The loop runs twice, so focus left on Cancel during the first opening must not make Cancel
    // the default button in the second.
    for (int opening = 0; opening < 2; ++opening) {
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
        m_dialog->cancelButton()->setFocus();
        QVERIFY(m_dialog->confirmButton()->isDefault());
        QVERIFY(!m_dialog->cancelButton()->isDefault());
        m_dialog->hide();
    }
    m_dialog->show();
    QSignalSpy confirmed(m_dialog, &BaseDialog::signalConfirmButtonClicked);
    field->setFocus();
    // Return in a line edit triggers the dialog's default button, which must be Confirm, and emits
    // its signal once.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(confirmed.count(), 1);
}

void TestBaseDialog::fixedSizeLeavesRoomForBothBars()
{
    m_dialog->setFixedDialogSize(420, 198);
    QCOMPARE(m_dialog->size(), QSize(420, 198));
    // The content frame gets what is left after 32 pixels for the title bar and 50 for the bottom
    // bar: 198 - 32 - 50 = 116.
    QCOMPARE(m_dialog->contentFrame()->height(), 198 - 32 - 50);
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
    // QRect::bottom is top + height - 1, so 197 means the bottom bar reaches the last pixel row of
    // the 198-high dialog.
    QCOMPARE(m_dialog->bottomBar()->geometry().bottom(), 197);
    QVERIFY(m_dialog->bottomBar()->height() >= 50);

    BaseDialog noBar(false, false, false, false, true, false, false);
    noBar.setBottomVisible(false);
    noBar.setFixedDialogSize(400, 256);
    // With the bottom bar hidden, only the title bar is subtracted: 256 - 32 = 224.
    QCOMPARE(noBar.contentFrame()->height(), 256 - 32);
}

void TestBaseDialog::dialogWithParentIsStillAWindow()
{
    QWidget owner;
    owner.resize(800, 600);
    owner.show();
    BaseDialog *child = makeDialog(&owner);
    // Even with a parent widget, the dialog stays a separate frameless top-level window rather
    // than becoming embedded in the owner.
    QVERIFY(child->isWindow());
    QVERIFY(child->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(m_dialog->isWindow());
}

QTEST_MAIN(TestBaseDialog)
#include "tst_basedialog.moc"
