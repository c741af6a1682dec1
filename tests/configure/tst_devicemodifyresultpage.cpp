/*
 * Tests DeviceModifyResultPage by building DeviceInfo rows from fixture devices with resultOf and
 * filling the page through setResults or setSimpleResults. Each test then checks the page's model,
 * its two count labels, its column sizing, its CSV export or its retry button. The export tests
 * answer the page's dialogs and file chooser with ExportAnswers, which installs handlers on
 * aptui::Interaction for as long as it lives and resets them when destroyed. The
 * VornDeviceInfoManager singleton is shared by all tests, and cleanup empties it after each one.
 */
#include "../devicelist/DeviceFixtures.h"

#include "DeviceModifyResultPage.h"
#include "Interaction.h"
#include "VornDeviceInfoManager.h"
#include "WarningDialog.h"

#include <KoraGUIToolkit/CTableView.h>

#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using VornTool::DeviceModifyResultPage;

namespace {

// Builds a result row for fixture device n without registering it. The id is n padded to three
// digits (7 gives "007"), the type is fixed, and the address, serial and MAC are copied from
// makeDevice(n) through fieldText, so tests can compare cells with the same fixture values.
DeviceInfo resultOf(int n, DeviceOutcome outcome, const QString &text)
{
    const VornDeviceInfo info = makeDevice(n);
    DeviceInfo device;
    device.id = QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
    device.deviceType = QStringLiteral("VC-2120F-I");
    device.ipv4Address = QString::fromLatin1(fieldText(info.ipv4Address));
    device.serialNumber = QString::fromLatin1(fieldText(info.serialNumber));
    device.mac = QString::fromLatin1(fieldText(info.mac));
    device.modifyResult = text;
    device.modifyOutcome = outcome;
    return device;
}

} // namespace

class TestDeviceModifyResultPage : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function, so devices registered for cloud status in one test cannot
    // give a Cloud value to rows in the next.
    void cleanup() { VornDeviceInfoManager::Instance()->clear(); }
    void showsOutcomeOfEachDevice_data();
    void showsOutcomeOfEachDevice();
    void simpleResultsShowIdAndResultOnly();
    void noColumnIsCutAtDefaultSize_data();
    void noColumnIsCutAtDefaultSize();
    void devicesWithoutIdAreNumbered();
    void exportWritesWhatThePageShows_data();
    void exportWritesWhatThePageShows();
    void exportFailureKeepsTheOldFile();
    void retryRunsFailedRowsOnly();
};

// Each row gives the first device's outcome and result text, the icon path expected in
// IconPathRole, the text the Modification cell shows, and whether the row adds to the failed
// count. Succeeded and part-succeeded rows show an empty cell with only an icon, whatever the
// language of the text. Failed and cancelled rows show their text. With DeviceOutcome::None the
// icon follows the text alone: "Succeed" gives the ok icon, and any other text gives the error
// icon and is counted.
void TestDeviceModifyResultPage::showsOutcomeOfEachDevice_data()
{
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("shownText");
    QTest::addColumn<bool>("counted");

    QTest::newRow("succeeded") << int(DeviceOutcome::Succeeded) << "Succeed" << DeviceModifyResultPage::okIcon()
                               << "" << false;
    QTest::newRow("succeeded, any language") << int(DeviceOutcome::Succeeded) << QString::fromUtf8("\u6210\u529f")
                                             << DeviceModifyResultPage::okIcon() << "" << false;
    QTest::newRow("part succeeded") << int(DeviceOutcome::PartSucceeded) << "Part Succeed"
                                    << DeviceModifyResultPage::partIcon() << "" << false;
    QTest::newRow("failed") << int(DeviceOutcome::Failed) << "Error2011:time out"
                            << DeviceModifyResultPage::errorIcon() << "Error2011:time out" << true;
    QTest::newRow("cancelled") << int(DeviceOutcome::Cancelled) << "Cancelled" << DeviceModifyResultPage::errorIcon()
                               << "Cancelled" << true;
    QTest::newRow("text only, succeed") << int(DeviceOutcome::None) << "Succeed" << DeviceModifyResultPage::okIcon()
                                        << "" << false;
    QTest::newRow("text only, other") << int(DeviceOutcome::None) << "Error2005:others"
                                      << DeviceModifyResultPage::errorIcon() << "Error2005:others" << true;
}

// Only row 0 varies. Row 1 is a fixed success and row 2 a fixed failure, so the failed count is 1
// plus the row under test: a failed row gives "Failed Number: 2", a succeeded row "Failed Number:
// 1".
void TestDeviceModifyResultPage::showsOutcomeOfEachDevice()
{
    QFETCH(int, outcome);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    QFETCH(QString, shownText);
    QFETCH(bool, counted);

    // The Cloud column takes its value from the registry by device. cloudStatus 1 is expected to
    // show "ON" and 2 "OFF". Device 3 is never registered, and its row must still be built,
    // showing "N/A" next to its own failure text.
    VornDeviceInfo on = makeDevice(1);
    on.cloudStatus = 1;
    VornDeviceInfo off = makeDevice(2);
    off.cloudStatus = 2;
    VornDeviceInfoManager::Instance()->addDevice(on);
    VornDeviceInfoManager::Instance()->addDevice(off);
    // Device 3 left the registry before the page was filled.
    const QVector<DeviceInfo> devices = {resultOf(1, DeviceOutcome(outcome), text),
                                         resultOf(2, DeviceOutcome::Succeeded, QStringLiteral("Succeed")),
                                         resultOf(3, DeviceOutcome::Failed, QStringLiteral("Error2009:device deny"))};

    DeviceModifyResultPage page;
    page.setResults(devices);
    QCOMPARE(page.deviceCountText(), QStringLiteral("Devices Number: 3"));
    QCOMPARE(page.failCountText(), QStringLiteral("Failed Number: %1").arg(counted ? 2 : 1));

    // The model keeps one row per result in the order given; row 0's id "001" is resultOf's padded
    // number.
    QStandardItemModel *model = page.model();
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->item(0, DeviceModifyResultPage::ColumnId)->text(), QStringLiteral("001"));
    QCOMPARE(model->item(0, DeviceModifyResultPage::ColumnIpv4Address)->text(), devices.at(0).ipv4Address);
    QStandardItem *modification = model->item(0, DeviceModifyResultPage::ColumnModification);
    QCOMPARE(modification->text(), shownText);
    QCOMPARE(modification->data(DeviceModifyResultPage::IconPathRole).toString(), icon);

    QCOMPARE(model->item(0, DeviceModifyResultPage::ColumnCloud)->text(), QStringLiteral("ON"));
    QCOMPARE(model->item(1, DeviceModifyResultPage::ColumnCloud)->text(), QStringLiteral("OFF"));
    QCOMPARE(model->item(2, DeviceModifyResultPage::ColumnCloud)->text(), QStringLiteral("N/A"));
    QCOMPARE(model->item(2, DeviceModifyResultPage::ColumnModification)->text(), QStringLiteral("Error2009:device deny"));
    QCOMPARE(model->headerData(DeviceModifyResultPage::ColumnModification, Qt::Horizontal).toString(),
             QStringLiteral("Modification"));
}

// In the simple view, columns 0 and 1 (id and "Result") are the only ones visible. Unlike
// setResults, it counts PartSucceeded as a failure: one failure plus one partial success gives
// "Failed Number: 2".
void TestDeviceModifyResultPage::simpleResultsShowIdAndResultOnly()
{
    DeviceModifyResultPage page;
    page.setSimpleResults({resultOf(1, DeviceOutcome::Succeeded, QStringLiteral("Succeed")),
                           resultOf(2, DeviceOutcome::Failed, QStringLiteral("Error2024:others")),
                           resultOf(3, DeviceOutcome::PartSucceeded, QStringLiteral("Part Succeed"))});
    QCOMPARE(page.deviceCountText(), QStringLiteral("Devices Number: 3"));
    QCOMPARE(page.failCountText(), QStringLiteral("Failed Number: 2"));
    QCOMPARE(page.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Result"));
    QCOMPARE(page.model()->item(1, 1)->text(), QStringLiteral("Error2024:others"));
    for (int column = 0; column < DeviceModifyResultPage::ColumnCount; ++column)
        QCOMPARE(page.view()->isColumnHidden(column), column > 1);
}

namespace {

// Hides what the network batch hides.
void hideLikeNetworkBatch(DeviceModifyResultPage &page)
{
    // The export test expects none of these three columns in the CSV header, so columns hidden on
    // the page are left out of the file.
    page.hideColumn(DeviceModifyResultPage::ColumnExportGuid);
    page.hideColumn(DeviceModifyResultPage::ColumnCloud);
    page.hideColumn(DeviceModifyResultPage::ColumnWifi);
}

// Answers message boxes (keeping their texts) and the file chooser (with `path`).
struct ExportAnswers
{
    // Every dialog routed through the handler is accepted, and the label text of each
    // WarningDialog is appended to messages. The file handler ignores the caption and filter,
    // records the folder the page suggests, and returns the fixed path. Both lambdas capture this,
    // so the object must outlive every click it answers.
    explicit ExportAnswers(const QString &path)
    {
        aptui::Interaction::setDialogHandler([this](QDialog *dialog) {
            if (auto *box = qobject_cast<VornTool::WarningDialog *>(dialog))
                messages.append(box->findChild<QLabel *>(QStringLiteral("m_labelWarnText"))->text());
            return int(QDialog::Accepted);
        });
        aptui::Interaction::setFileHandler([this, path](const QString &, const QString &dir, const QString &) {
            suggested = dir;
            return path;
        });
    }
    // Resets the handlers so that later tests, or a second ExportAnswers, start without these
    // answers.
    ~ExportAnswers() { aptui::Interaction::resetHandlers(); }

    QStringList messages;
    QString suggested;
};

// Returns "<missing>" when the file cannot be opened, so a failed comparison shows that word
// rather than an empty byte array.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

// Device 2 of four carries the failure text, and networkBatch hides the network batch's columns.
// The row of 300 'W's has no space, so its text can only wrap by breaking inside the word.
void TestDeviceModifyResultPage::noColumnIsCutAtDefaultSize_data()
{
    QTest::addColumn<QString>("deviceType");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<bool>("networkBatch");

    const QString advice = QStringLiteral("No answer: the device may or may not have changed. Check it before retrying.");
    QTest::newRow("network batch") << QStringLiteral("VC-2120F-I") << advice << true;
    QTest::newRow("activation, every column") << QStringLiteral("VC-2120F-I") << advice << false;
    QTest::newRow("long device type") << QStringLiteral("VC-2120F-I(2.8mm)(C)(O-STD)(BLUE)") << advice << true;
    QTest::newRow("hostile text without spaces") << QStringLiteral("X") << QString(300, QLatin1Char('W')) << true;
    QTest::newRow("chinese") << QString::fromUtf8("\u7f51\u7edc\u6444\u50cf\u673a")
                             << QString::fromUtf8("\u8bbe\u5907\u672a\u5e94\u7b54\uff1a\u8bbe\u5907\u53ef\u80fd"
                                                  "\u5df2\u7ecf\u66f4\u6539\uff0c\u91cd\u8bd5\u524d\u8bf7\u5148"
                                                  "\u68c0\u67e5\u8bbe\u5907\u3002")
                             << true;
}

// Each visible column must be at least as wide as its header's size hint, and wider than the
// advance of every cell's text. The Modification column is the exception: it may be narrower than
// its text, but each row must be tall enough for the wrapped text.
void TestDeviceModifyResultPage::noColumnIsCutAtDefaultSize()
{
    QFETCH(QString, deviceType);
    QFETCH(QString, failure);
    QFETCH(bool, networkBatch);

    QVector<DeviceInfo> devices;
    for (int n = 1; n <= 4; ++n) {
        DeviceInfo device = resultOf(n, n == 2 ? DeviceOutcome::Failed : DeviceOutcome::Succeeded,
                                     n == 2 ? failure : QStringLiteral("Succeed"));
        device.deviceType = deviceType;
        device.channelPasswordResult = QStringLiteral("Not Suport");
        device.emailResult = QStringLiteral("Not Set");
        devices.append(device);
    }
    DeviceModifyResultPage page;
    page.setResults(devices);
    if (networkBatch)
        hideLikeNetworkBatch(page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    // Resizable, not fixed.
    QVERIFY(page.minimumWidth() < page.maximumWidth());
    QVERIFY(page.minimumHeight() < page.maximumHeight());

    KoraGUIToolkit::CTableView *view = page.view();
    const QFontMetrics metrics(view->font());
    int total = 0;
    for (int column = 0; column < DeviceModifyResultPage::ColumnCount; ++column) {
        if (view->isColumnHidden(column))
            continue;
        total += view->columnWidth(column);
        // The failure message names the column that is too narrow.
        QVERIFY2(view->columnWidth(column) >= view->header()->sectionSizeHint(column), qPrintable(QString::number(column)));
        for (int row = 0; row < page.model()->rowCount(); ++row) {
            const QModelIndex index = page.model()->index(row, column);
            const QString text = index.data().toString();
            if (column != DeviceModifyResultPage::ColumnModification) {
                QVERIFY2(view->columnWidth(column) > metrics.horizontalAdvance(text),
                         qPrintable(QStringLiteral("column %1 cuts \"%2\"").arg(column).arg(text)));
                continue;
            }
            // The outcome wraps: its row is as tall as the wrapped text.
            const int textWidth = view->columnWidth(column) - 16 - 3 * 6;
            // The rectangle is 100000 pixels high so the measured height is never clipped.
            // TextWrapAnywhere lets the unbroken 'W' row wrap mid-word, as the cell must.
            const QRect wrapped = metrics.boundingRect(QRect(0, 0, textWidth, 100000),
                                                       Qt::TextWordWrap | Qt::TextWrapAnywhere, text);
            QVERIFY2(view->visualRect(index).height() >= wrapped.height(),
                     qPrintable(QStringLiteral("row %1: %2 < %3").arg(row).arg(view->visualRect(index).height())
                                    .arg(wrapped.height())));
        }
    }
    // The outcome column is capped at OutcomeColumnMaxWidth, so long failures grow the row's
    // height, not the window's width.
    QVERIFY(view->columnWidth(DeviceModifyResultPage::ColumnModification)
            <= DeviceModifyResultPage::OutcomeColumnMaxWidth);
    // The window is as wide as its columns, unless the screen is narrower.
    const int screenCap = QGuiApplication::primaryScreen()->availableGeometry().width() * 9 / 10;
    if (page.width() < screenCap) {
        QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
        QVERIFY(view->viewport()->width() >= total);
    }
}

// Ids given on the results are shown as they are ("008" on the second row). Once the ids are
// cleared, the rows are numbered 1, 2, 3 by position, without padding.
void TestDeviceModifyResultPage::devicesWithoutIdAreNumbered()
{
    QVector<DeviceInfo> devices = {resultOf(7, DeviceOutcome::Succeeded, QStringLiteral("Succeed")),
                                   resultOf(8, DeviceOutcome::Failed, QStringLiteral("Error2009:device deny")),
                                   resultOf(9, DeviceOutcome::Succeeded, QStringLiteral("Succeed"))};
    DeviceModifyResultPage listed;
    listed.setResults(devices);
    QCOMPARE(listed.model()->item(1, DeviceModifyResultPage::ColumnId)->text(), QStringLiteral("008"));

    // A plan run: the devices come from the plan, without the list's numbers.
    for (DeviceInfo &device : devices)
        device.id.clear();
    DeviceModifyResultPage planned;
    planned.setResults(devices);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(planned.model()->item(row, DeviceModifyResultPage::ColumnId)->text(), QString::number(row + 1));
}

// Each line is the device's CSV row after "001,". %1 and %2 take its address and serial, and the
// two trailing empty fields are the Channel Password and Reserved Email columns. A field holding a
// comma or quote is wrapped in quotes with its quotes doubled. Text starting with '=' or '@' is
// expected with an apostrophe in front and in quotes. The newline in the result stays inside the
// quoted field.
void TestDeviceModifyResultPage::exportWritesWhatThePageShows_data()
{
    QTest::addColumn<QString>("deviceType");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QByteArray>("line"); // the device's line in the file, after "001,"

    QTest::newRow("success shown by its icon")
        << "VC-2120F-I" << int(DeviceOutcome::Succeeded) << "Succeed" << QByteArray("VC-2120F-I,%1,%2,Succeed,,");
    QTest::newRow("part success") << "VC-2120F-I" << int(DeviceOutcome::PartSucceeded) << "Part Succeed"
                                  << QByteArray("VC-2120F-I,%1,%2,Part Succeed,,");
    QTest::newRow("failure with comma and quote")
        << "VC-2120F-I" << int(DeviceOutcome::Failed) << "Wrong password, 6 \"attempts\" left"
        << QByteArray("VC-2120F-I,%1,%2,\"Wrong password, 6 \"\"attempts\"\" left\",,");
    QTest::newRow("hostile device type")
        << "=HYPERLINK(\"http://x.test\",\"y\")" << int(DeviceOutcome::Succeeded) << "Succeed"
        << QByteArray("\"'=HYPERLINK(\"\"http://x.test\"\",\"\"y\"\")\",%1,%2,Succeed,,");
    QTest::newRow("hostile result text") << "VC-2120F-I" << int(DeviceOutcome::Failed) << "@SUM(1+1)\n-2"
                                         << QByteArray("VC-2120F-I,%1,%2,\"'@SUM(1+1)\n-2\",,");
}

// One click runs the whole export: the chooser answers with path, the file is written, and exactly
// one "Saved." message is shown. The expected file is the header without the three hidden columns,
// then the single row, encoded through toLocal8Bit, with a trailing newline.
void TestDeviceModifyResultPage::exportWritesWhatThePageShows()
{
    QFETCH(QString, deviceType);
    QFETCH(int, outcome);
    QFETCH(QString, result);
    QFETCH(QByteArray, line);

    DeviceInfo device = resultOf(1, DeviceOutcome(outcome), result);
    device.deviceType = deviceType;
    DeviceModifyResultPage page;
    page.setResults({device});
    hideLikeNetworkBatch(page);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("site.csv"));
    ExportAnswers answers(path);
    QTest::mouseClick(page.exportButton(), Qt::LeftButton);

    QCOMPARE(answers.messages, QStringList{QStringLiteral("Saved.")});
    const QByteArray expected = "ID,Device Type,IPv4 Address,Serial Number,Modification,Channel Password,Reserved Email\n"
                                "001,"
                                + QString::fromLatin1(line).arg(device.ipv4Address, device.serialNumber).toLocal8Bit()
                                + "\n";
    QCOMPARE(readAll(path), expected);
    // The first export is offered in the documents folder, named by date and time.
    QVERIFY2(QRegularExpression(QStringLiteral("/results-\\d{8}-\\d{6}\\.csv$")).match(answers.suggested).hasMatch(),
             qPrintable(answers.suggested));
}

// A write that fails must leave no file behind and report one message. A write over a longer
// existing file must replace it entirely, and the next export must be suggested in the folder last
// used.
void TestDeviceModifyResultPage::exportFailureKeepsTheOldFile()
{
    DeviceModifyResultPage page;
    page.setResults({resultOf(1, DeviceOutcome::Succeeded, QStringLiteral("Succeed"))});
    QTemporaryDir dir;

    // Into a folder that is not there: an error, and nothing written.
    const QString missing = dir.filePath(QStringLiteral("gone/results.csv"));
    {
        ExportAnswers answers(missing);
        QTest::mouseClick(page.exportButton(), Qt::LeftButton);
        QCOMPARE(answers.messages.size(), 1);
        QVERIFY2(answers.messages.first().startsWith(QStringLiteral("The results could not be saved")),
                 qPrintable(answers.messages.first()));
    }
    QVERIFY(!QFile::exists(missing));

    // Over a file the operator chose to replace: replaced as a whole; the next offer is that folder.
    const QString existing = dir.filePath(QStringLiteral("old.csv"));
    QFile old(existing);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // The old content is far longer than the new export, so any tail left by a write that does not
    // truncate would still contain "old,content" and fail the check.
    old.write("old,content,that,is,longer,than,the,new,one,by,far,far,far,far,far,far,far,far,far,far,far,far\n"
              "more\nmore\nmore\nmore\nmore\nmore\nmore\nmore\nmore\nmore\nmore\nmore\nmore\nmore\n");
    old.close();
    ExportAnswers answers(existing);
    QTest::mouseClick(page.exportButton(), Qt::LeftButton);
    QVERIFY(readAll(existing).startsWith("ID,Device Type,"));
    QVERIFY(!readAll(existing).contains("old,content"));
    // The second click only shows that the page now suggests the folder of the file just written,
    // not the default folder.
    QTest::mouseClick(page.exportButton(), Qt::LeftButton);
    QVERIFY2(answers.suggested.startsWith(dir.path() + QLatin1Char('/')), qPrintable(answers.suggested));
}

// The retry handler gets the page's results by reference and the row indices to retry. If it
// returns false, nothing is updated. The Failed and Cancelled rows (1 and 3) are offered, while
// the NotConfirmed row is left out and reported in m_labelRetryNote. All three count as failed
// until a retry succeeds.
void TestDeviceModifyResultPage::retryRunsFailedRowsOnly()
{
    const QVector<DeviceInfo> devices = {resultOf(1, DeviceOutcome::Succeeded, QStringLiteral("Succeed")),
                                         resultOf(2, DeviceOutcome::Failed, QStringLiteral("Error2024:wrong")),
                                         resultOf(3, DeviceOutcome::NotConfirmed, QStringLiteral("No answer")),
                                         resultOf(4, DeviceOutcome::Cancelled, QStringLiteral("Cancelled"))};
    DeviceModifyResultPage page;
    page.setResults(devices);
    // Without a handler there is nothing to retry with.
    QVERIFY(page.retryButton()->isHidden());

    QList<QVector<int>> asked;
    bool runs = false;
    // The lambda captures asked and runs by reference, so flipping runs later changes how the same
    // handler answers.
    page.setRetryHandler([&](QVector<DeviceInfo> &shown, const QVector<int> &rows) {
        asked.append(rows);
        if (!runs)
            return false;
        for (int row : rows) {
            shown[row].modifyOutcome = DeviceOutcome::Succeeded;
            shown[row].modifyResult = QStringLiteral("Succeed");
        }
        return true;
    });
    QVERIFY(!page.retryButton()->isHidden());
    QVERIFY(page.findChild<QLabel *>(QStringLiteral("m_labelRetryNote"))->text().startsWith(QStringLiteral("Devices without an answer: 1.")));
    QVERIFY(!page.findChild<QLabel *>(QStringLiteral("m_labelRetryNote"))->isHidden());
    QCOMPARE(page.failCountText(), QStringLiteral("Failed Number: 3"));

    // Cancelled at the password: nothing changes and the retry stays offered.
    QTest::mouseClick(page.retryButton(), Qt::LeftButton);
    QCOMPARE(page.failCountText(), QStringLiteral("Failed Number: 3"));
    QVERIFY(page.retryButton()->isEnabled());

    runs = true;
    QTest::mouseClick(page.retryButton(), Qt::LeftButton);
    // Both clicks asked for rows 1 and 3: the refused first run changed no result, so the same
    // rows were offered again.
    QCOMPARE(asked, (QList<QVector<int>>{{1, 3}, {1, 3}}));
    QCOMPARE(page.deviceCountText(), QStringLiteral("Devices Number: 4"));
    // After the retry only the NotConfirmed row still counts as failed, and it keeps its own text.
    QCOMPARE(page.failCountText(), QStringLiteral("Failed Number: 1"));
    QCOMPARE(page.model()->rowCount(), 4);
    QCOMPARE(page.model()->item(1, DeviceModifyResultPage::ColumnModification)->data(DeviceModifyResultPage::IconPathRole)
                 .toString(),
             DeviceModifyResultPage::okIcon());
    QCOMPARE(page.model()->item(2, DeviceModifyResultPage::ColumnModification)->text(), QStringLiteral("No answer"));
    // Only the unanswered device is left, and it is not retried.
    QVERIFY(!page.retryButton()->isEnabled());
}

QTEST_MAIN(TestDeviceModifyResultPage)
#include "tst_devicemodifyresultpage.moc"
