/*
 * Checks that a tip dialog is accepted only through its confirm button. Each row clicks one named
 * button from inside a handler installed on Interaction, which runs in place of the dialog's own
 * loop and reads the question label first. The handler returns 99, so a matching result shows that
 * the dialog's own accept or reject decided the outcome. cleanup resets the handlers so none leaks
 * into the next row.
 */
#include "BaseTitle.h"
#include "Interaction.h"
#include "TipDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using aptui::Interaction;
using VornTool::TipDialog;

class TestTipDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Interaction::resetHandlers(); }

    void onlyConfirmAccepts_data();
    void onlyConfirmAccepts();
};

void TestTipDialog::onlyConfirmAccepts_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("confirm") << "btnConfirm" << int(QDialog::Accepted);
    QTest::newRow("cancel") << "btnCancel" << int(QDialog::Rejected);
    QTest::newRow("title close") << "btnClose" << int(QDialog::Rejected);
}

void TestTipDialog::onlyConfirmAccepts()
{
    QFETCH(QString, button);
    QFETCH(int, result);

    QWidget window;
    // Though given a parent, the dialog must still be its own window with no minimise button, as
    // the last checks require.
    TipDialog dialog(&window);
    dialog.setTitle(QStringLiteral("Hint"));
    dialog.setTipText(QStringLiteral("Exit the VORN software?"));
    QString question;
    Interaction::setDialogHandler([&](QDialog *d) {
        question = d->findChild<QLabel *>("m_labelTip")->text();
        QTest::mouseClick(d->findChild<QAbstractButton *>(button), Qt::LeftButton);
        // An answer the dialog must not take over: it closed itself.
        return 99;
    });
    QCOMPARE(Interaction::exec(&dialog), result);
    QCOMPARE(question, QStringLiteral("Exit the VORN software?"));
    QVERIFY(!dialog.titleBar()->minButton()->isVisible());
    QVERIFY(dialog.isWindow());
}

QTEST_MAIN(TestTipDialog)
#include "tst_tipdialog.moc"
