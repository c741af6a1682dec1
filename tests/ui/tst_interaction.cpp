/*
 * Tests for Interaction, a static layer that runs dialogs, directory and file choosers and URL
 * opening through replaceable handlers. A dialog handler receives the dialog already shown and
 * returns a result code. If the handler accepts or closes the dialog itself, that result wins over
 * the returned answer. After exec the dialog is hidden, and finished has been emitted once with
 * the result. cleanup resets every handler after each test, so a lambda that captures locals by
 * reference never outlives them.
 */
#include "Interaction.h"

#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

using aptui::Interaction;

class TestInteraction : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Interaction::resetHandlers(); }

    void dialogHandlerAnswers_data();
    void dialogHandlerAnswers();
    void nestedRunsUseTheHandlerToo();
    void resetRestoresTheRealModalRun();
    void choosersAndUrlsGoToTheirHandlers();
};

// Each Action names what the dialog handler does to the dialog. Q_DECLARE_METATYPE lets this enum
// serve as a test column type.
enum Action { Nothing, ClickAccept, CloseWindow, DeleteDialog };
Q_DECLARE_METATYPE(Action)

void TestInteraction::dialogHandlerAnswers_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("expected");

    QTest::newRow("answer accepted") << Nothing << int(QDialog::Accepted) << int(QDialog::Accepted);
    QTest::newRow("answer rejected") << Nothing << int(QDialog::Rejected) << int(QDialog::Rejected);
    QTest::newRow("answer custom code") << Nothing << 7 << 7;
    QTest::newRow("clicked accept wins over answer") << ClickAccept << int(QDialog::Rejected) << int(QDialog::Accepted);
    QTest::newRow("closed window wins over answer") << CloseWindow << int(QDialog::Accepted) << int(QDialog::Rejected);
    QTest::newRow("dialog deleted by handler") << DeleteDialog << 3 << 3;
}

void TestInteraction::dialogHandlerAnswers()
{
    QFETCH(Action, action);
    QFETCH(int, answer);
    QFETCH(int, expected);

    auto *dialog = new QDialog;
    auto *ok = new QPushButton(QStringLiteral("OK"), dialog);
    connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QSignalSpy finished(dialog, &QDialog::finished);
    // The QPointer becomes null when the dialog is deleted, so the DeleteDialog row can confirm
    // the deletion without touching freed memory.
    QPointer<QDialog> guard(dialog);

    bool visibleInHandler = false;
    Interaction::setDialogHandler([&](QDialog *d) {
        // Records whether exec has already shown the dialog by the time the handler runs.
        visibleInHandler = d->isVisible();
        switch (action) {
        case ClickAccept: QTest::mouseClick(ok, Qt::LeftButton); break;
        case CloseWindow: d->close(); break;
        case DeleteDialog: delete d; break;
        case Nothing: break;
        }
        // The answer is returned in every case; it becomes exec's result only when the handler did
        // not finish the dialog itself.
        return answer;
    });

    QCOMPARE(Interaction::exec(dialog), expected);
    QVERIFY(visibleInHandler);
    // Once the handler has deleted the dialog, exec still returns the answer 3, and the dialog
    // must not be touched again.
    if (action == DeleteDialog) {
        QVERIFY(!guard);
        return;
    }
    QVERIFY(!dialog->isVisible());
    QCOMPARE(finished.count(), 1);
    // finished carries the same code that exec returns and that result() reports.
    QCOMPARE(finished.at(0).at(0).toInt(), expected);
    QCOMPARE(dialog->result(), expected);
    delete dialog;
}

void TestInteraction::nestedRunsUseTheHandlerToo()
{
    QStringList seen;
    Interaction::setDialogHandler([&](QDialog *d) {
        seen << d->objectName();
        if (d->objectName() == QLatin1String("outer")) {
            QDialog inner;
            inner.setObjectName(QStringLiteral("inner"));
            // The handler calls exec re-entrantly. The inner dialog also goes through the handler,
            // which returns 5 for it, so the outer call returns 1.
            return Interaction::exec(&inner) == 5 ? 1 : 0;
        }
        return 5;
    });
    QDialog outer;
    outer.setObjectName(QStringLiteral("outer"));
    QCOMPARE(Interaction::exec(&outer), 1);
    QCOMPARE(seen, (QStringList{"outer", "inner"}));
}

void TestInteraction::resetRestoresTheRealModalRun()
{
    bool called = false;
    Interaction::setDialogHandler([&](QDialog *) {
        called = true;
        return 0;
    });
    // After a reset, exec runs a real modal loop. The zero-delay timer fires inside that loop,
    // sees the dialog modal and visible, and ends it with done(4).
    Interaction::resetHandlers();

    QDialog dialog;
    bool wasModal = false;
    QTimer::singleShot(0, &dialog, [&] {
        wasModal = dialog.isModal() && dialog.isVisible();
        dialog.done(4);
    });
    QCOMPARE(Interaction::exec(&dialog), 4);
    QVERIFY(wasModal);
    QVERIFY(!called);
}

void TestInteraction::choosersAndUrlsGoToTheirHandlers()
{
    QStringList calls;
    Interaction::setDirectoryHandler([&](const QString &caption, const QString &dir) {
        calls << caption + "|" + dir;
        return QStringLiteral("/chosen/dir");
    });
    Interaction::setFileHandler([&](const QString &caption, const QString &dir, const QString &filter) {
        calls << caption + "|" + dir + "|" + filter;
        return dir + "/file.csv";
    });
    QList<QUrl> opened;
    Interaction::setUrlHandler([&](const QUrl &url) {
        opened << url;
        return false;
    });

    // Each chooser passes its caption, folder and filter to its own handler in call order; the
    // file handler answers with the folder plus "/file.csv".
    QCOMPARE(Interaction::existingDirectory(nullptr, "Pick", "/home"), QStringLiteral("/chosen/dir"));
    QCOMPARE(Interaction::saveFileName(nullptr, "Save", "/tmp", "CSV (*.csv)"), QStringLiteral("/tmp/file.csv"));
    QCOMPARE(Interaction::openFileName(nullptr, "Open", "/var", "XML (*.xml)"), QStringLiteral("/var/file.csv"));
    QCOMPARE(calls, (QStringList{"Pick|/home", "Save|/tmp|CSV (*.csv)", "Open|/var|XML (*.xml)"}));

    const QUrl page(QStringLiteral("http://192.168.1.64:80"));
    // openUrl returns whatever the URL handler returns, here false.
    QVERIFY(!Interaction::openUrl(page));
    QCOMPARE(opened, QList<QUrl>{page});
}

QTEST_MAIN(TestInteraction)
#include "tst_interaction.moc"
