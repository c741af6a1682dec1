/*
 * Tests for MultiStateLineEdit, a line edit with an error, tip or normal state exposed as the Qt
 * property "state". Writing the property accepts names or numbers, and reading it back gives the
 * capitalised name. Every change emits stateChanged with that name, even when the state is the
 * same. Style-sheet rules that select on the property must take effect as the state changes.
 */
#include "MultiStateLineEdit.h"

#include <QSignalSpy>
#include <QTest>

using aptui::MultiStateLineEdit;

class TestMultiStateLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void writtenNamesSelectAState_data();
    void writtenNamesSelectAState();
    void settingTheCurrentStateStillNotifies();
    void styleSheetRulesFollowTheState();
};

void TestMultiStateLineEdit::writtenNamesSelectAState_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("readBack");

    // Names match case-insensitively and the numbers 1 to 3 work too. Any other text, including an
    // empty string, "0" and "warning", falls back to the error state.
    QTest::newRow("error") << "error" << 1 << "Error";
    QTest::newRow("Error") << "Error" << 1 << "Error";
    QTest::newRow("1") << "1" << 1 << "Error";
    QTest::newRow("tip") << "tip" << 2 << "Tip";
    QTest::newRow("2") << "2" << 2 << "Tip";
    QTest::newRow("NORMAL") << "NORMAL" << 3 << "Normal";
    QTest::newRow("normal") << "normal" << 3 << "Normal";
    QTest::newRow("3") << "3" << 3 << "Normal";
    QTest::newRow("warning is an error") << "warning" << 1 << "Error";
    QTest::newRow("empty is an error") << "" << 1 << "Error";
    QTest::newRow("0 is an error") << "0" << 1 << "Error";
}

void TestMultiStateLineEdit::writtenNamesSelectAState()
{
    QFETCH(QString, written);
    QFETCH(int, state);
    QFETCH(QString, readBack);

    MultiStateLineEdit edit;
    QCOMPARE(edit.lineEditState(), MultiStateLineEdit::NORMAL);
    QSignalSpy changed(&edit, &MultiStateLineEdit::stateChanged);
    // setProperty returns true for every one of these strings, so the property is writable from
    // any QString.
    QVERIFY(edit.setProperty("state", written));
    QCOMPARE(int(edit.lineEditState()), state);
    QCOMPARE(edit.property("state").toString(), readBack);
    // One write emits exactly one stateChanged, carrying the name that is read back.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), readBack);
}

void TestMultiStateLineEdit::settingTheCurrentStateStillNotifies()
{
    MultiStateLineEdit edit;
    QSignalSpy changed(&edit, &MultiStateLineEdit::stateChanged);
    // Setting the state it already has still emits each time: two calls give two signals.
    edit.setLineEditState(MultiStateLineEdit::NORMAL);
    edit.setLineEditState(MultiStateLineEdit::NORMAL);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toString(), QStringLiteral("Normal"));
}

void TestMultiStateLineEdit::styleSheetRulesFollowTheState()
{
    MultiStateLineEdit edit;
    // The selectors write the namespace separator as "--", because Qt style sheets cannot use "::"
    // in a type selector.
    edit.setStyleSheet(QStringLiteral("aptui--MultiStateLineEdit[state=\"Error\"] { color: #ff0000; }"
                                      "aptui--MultiStateLineEdit[state=\"Tip\"] { color: #0000ff; }"));
    // The widget is shown so that the style sheet is applied before the first palette is read.
    edit.show();
    const QColor normal = edit.palette().color(QPalette::Text);
    edit.setLineEditState(MultiStateLineEdit::ERROR);
    // The palette changes as soon as the state is set, so the property selectors are evaluated
    // again on each change. Normal returns to the colour it had before any rule applied.
    QCOMPARE(edit.palette().color(QPalette::Text), QColor(0xff, 0, 0));
    edit.setLineEditState(MultiStateLineEdit::TIP);
    QCOMPARE(edit.palette().color(QPalette::Text), QColor(0, 0, 0xff));
    edit.setLineEditState(MultiStateLineEdit::NORMAL);
    QCOMPARE(edit.palette().color(QPalette::Text), normal);
}

QTEST_MAIN(TestMultiStateLineEdit)
#include "tst_multistatelineedit.moc"
