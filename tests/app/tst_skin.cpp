/*
 * Checks skin loading on the tool's application object: the result of loadSkin and the single log
 * line it writes, the pictures the skin's resources must supply, every picture the style sheets
 * refer to, and what happens when no style plugin can be found. captureMessages is installed as
 * the message handler only around each call under test, collecting into g_messages. The picture
 * tests depend on m_loaded, which the loading rows set, so they pass only when they run after a
 * successful load, in declared order.
 */
#include "ToolsApplication.h"

#include <QDirIterator>
#include <QFile>
#include <QPixmap>
#include <QRegularExpression>
#include <QTest>

using apt::ToolsApplication;

namespace {

// Filled by captureMessages while it is installed; each test clears it before the call it checks.
QStringList g_messages;

void captureMessages(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages.append(message);
}

} // namespace

class TestSkin : public QObject
{
    Q_OBJECT

private slots:
    void loading_data();
    void loading();
    void namedPictures_data();
    void namedPictures();
    void styleSheetPicturesExist();
    void missingStyleKeepsDefaultButSetsSheet();

private:
    // Becomes true with the first successful loading row and stays true; later tests need the
    // skin's resources registered.
    bool m_loaded = false;
};

void TestSkin::loading_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");

    // Failures first: a skin that is not there must not register the resources of another.
    QTest::newRow("unknown skin") << "DarkSkin" << false;
    QTest::newRow("names are case-sensitive") << "commonskin" << false;
    QTest::newRow("empty name") << "" << false;
    QTest::newRow("the tool's skin") << "CommonSkin" << true;
}

void TestSkin::loading()
{
    QFETCH(QString, name);
    QFETCH(bool, found);

    g_messages.clear();
    // The handler is installed only around the call, so QTest's own output is not captured, and
    // passing nullptr restores the default handler.
    qInstallMessageHandler(captureMessages);
    const bool loaded = ToolsApplication::loadSkin(name);
    qInstallMessageHandler(nullptr);

    QCOMPARE(loaded, found);
    // Exactly one message is expected; for the row "DarkSkin" it must read "[Tool]LoadSkin =
    // DarkSkin failed".
    QCOMPARE(g_messages, QStringList{QStringLiteral("[Tool]LoadSkin = %1 %2").arg(name, found ? "Success" : "failed")});
    // The resource check is made only while no skin has loaded yet: once a row succeeds the tool's
    // sheet stays registered, so later rows could not see its absence.
    if (!m_loaded)
        QCOMPARE(QFile::exists(QStringLiteral(":/Korabase/Qss/Qss/VORNTool/VORNTool.qss")), found);
    m_loaded = m_loaded || loaded;
}

void TestSkin::namedPictures_data()
{
    QTest::addColumn<QString>("path");
    const char *paths[] = {
        ":/CommonSkin/VORNTool/Images/VORNTool/SystemInfo/logo_large.png",
        ":/aptui/complex/Images/System/Complex/calculate.png",
        ":/CommonSkin/VORNTool/Images/VORNTool/TipDialog/icon_alert_ok_large.png",
        ":/CommonSkin/VORNTool/Images/VORNTool/TipDialog/icon_alert_info_large.png",
        ":/CommonSkin/VORNTool/Images/VORNTool/TipDialog/icon_alert_error_large.png",
        ":/CommonSkin/VORNTool/Images/VORNTool/TipDialog/warn.png",
        ":/CommonSkin/VORNTool/Images/VORNTool/BaseControl/Inputs/icon_alert_ok.png",
        ":/CommonSkin/VORNTool/Images/VORNTool/BaseControl/Inputs/icon_alert_info.png",
        ":/CommonSkin/VORNTool/Images/VORNTool/BaseControl/Inputs/icon_alert_error.png",
        ":/CommonSkin/VORNTool/Images/VORNTool/ParamModify/icon_abnormal.png",
        ":/CommonSkin/VORNTool/Images/VORNTool/ParamModify/icon_not_activated.png",
        ":/CommonSkin/Password/Images/Public/Control/Password/grey.png",
        ":/CommonSkin/Password/Images/Public/Control/Password/red.png",
        ":/CommonSkin/Password/Images/Public/Control/Password/yellow.png",
        ":/CommonSkin/Password/Images/Public/Control/Password/green.png",
        ":/aptui/complex/Images/System/Complex/left.png",
        ":/aptui/complex/Images/System/Complex/leftSel.png",
        ":/aptui/complex/Images/System/Complex/right.png",
        ":/aptui/complex/Images/System/Complex/RightSel.png",
        ":/BatchConfigFunc/Public/Image/Public/warn.png",
    };
    // Each path doubles as its own row name, so a failing row names the picture.
    for (const char *path : paths)
        QTest::newRow(path) << QString::fromLatin1(path);
}

void TestSkin::namedPictures()
{
    QVERIFY(m_loaded);
    QFETCH(QString, path);
    // A null pixmap means the resource is missing or cannot be decoded.
    const QPixmap picture(path);
    QVERIFY(!picture.isNull());
    // Drawn, not blank.
    const QImage image = picture.toImage();
    bool painted = false;
    // The scan stops at the first pixel with any alpha; an image with every pixel fully
    // transparent fails.
    for (int y = 0; y < image.height() && !painted; ++y)
        for (int x = 0; x < image.width() && !painted; ++x)
            painted = qAlpha(image.pixel(x, y)) > 0;
    QVERIFY(painted);
}

void TestSkin::styleSheetPicturesExist()
{
    QVERIFY(m_loaded);
    // Captures the argument of url(...) without the surrounding spaces; "url( :/a/b.png )" gives
    // ":/a/b.png".
    const QRegularExpression url(QStringLiteral(R"(url\(\s*([^)\s]+)\s*\))"));
    int checked = 0;
    // Walks every .qss file under the prefix, subfolders included.
    QDirIterator it(QStringLiteral(":/Korabase/Qss/Qss"), {QStringLiteral("*.qss")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString sheet = it.next();
        QFile file(sheet);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = url.globalMatch(text); match.hasNext();) {
            const QString picture = match.next().captured(1);
            QVERIFY2(!QPixmap(picture).isNull(), qPrintable(sheet + QStringLiteral(": ") + picture));
            ++checked;
        }
    }
    // Guards against passing with nothing checked, for example when no sheet is found or the
    // pattern matches none.
    QVERIFY(checked > 0);
}

void TestSkin::missingStyleKeepsDefaultButSetsSheet()
{
    // This program's library path has no plugins/ folder, so there is no CommonStyle to find.
    auto *app = qobject_cast<ToolsApplication *>(qApp);
    QVERIFY(app);
    g_messages.clear();
    qInstallMessageHandler(captureMessages);
    // Log messages are captured around loadStyle so the missing-style message can be checked.
    app->loadStyle();
    qInstallMessageHandler(nullptr);

    QVERIFY(g_messages.contains(QStringLiteral("[ToolsApplication::loadStyle]The CommonStyle does not exist.")));
    // Even without the style the sheet is applied: it contains the MultiStateLineEdit error-state
    // rule.
    QVERIFY(qApp->styleSheet().contains(QStringLiteral("aptui--MultiStateLineEdit[state=\"Error\"]")));
    // The highlight is not the accent colour that tst_toolsapplication expects once the style is
    // in force, so the default palette stayed.
    QVERIFY(QApplication::palette().color(QPalette::Highlight) != QColor(0x2f, 0x7d, 0xe1));
}

int main(int argc, char **argv)
{
    // The id includes the process id, keeping concurrent runs apart.
    ToolsApplication app(QStringLiteral("tst-skin-%1").arg(QCoreApplication::applicationPid()), argc, argv);
    TestSkin test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_skin.moc"
