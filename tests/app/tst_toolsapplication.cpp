/*
 * Tests the tool's application object in a single process. initTestCase writes a Setup.xml that
 * selects language 10, installs a dialog handler that records each dialog and accepts it, and runs
 * init() once while capturing log messages. The tests then check what start-up left behind (the
 * dialog, the language, the skin, the style sheet and the fonts) and how the application handles
 * tool tips, font-change events and an exception thrown during delivery. A second instance is this
 * same executable started with "--second ID", which prints each dialog and init's result to
 * stdout. cleanupTestCase resets the handlers and deletes Setup.xml.
 */
#include "ConfigureManager.h"
#include "LanaguageManager.h"
#include "ToolsApplication.h"

#include <Interaction.h>
#include <KoraGUIToolkit/GuiCodec.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QToolTip>

#include <cstdio>
#include <stdexcept>

using apt::ToolsApplication;

namespace {

// Filled by captureMessages while init runs; skinAndStyleSheet reads it afterwards.
QStringList g_messages;

void captureMessages(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages.append(message);
}

// What a dialog looked like, copied out so it can be compared or printed after the handler
// returns.
struct ShownDialog
{
    QString objectName;
    QString title;
    QString text;
    QSize size;
    bool bottomBar = false;
    bool confirm = false;
};

ShownDialog describe(QDialog *dialog)
{
    ShownDialog shown;
    shown.objectName = dialog->objectName();
    shown.title = dialog->windowTitle();
    // The text comes from the child named m_labelNULL; when that child is missing it stays empty.
    if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("m_labelNULL")))
        shown.text = label->text();
    shown.size = dialog->size();
    if (auto *bottom = dialog->findChild<QWidget *>(QStringLiteral("m_BaseDialogBottom")))
        shown.bottomBar = !bottom->isHidden();
    if (auto *confirm = dialog->findChild<QWidget *>(QStringLiteral("btnConfirm")))
        shown.confirm = !confirm->isHidden();
    return shown;
}

// Child mode "--second ID": a later start of the program with the same identifier.
int runSecondInstance(int argc, char **argv)
{
    ToolsApplication app(QString::fromLocal8Bit(argv[2]), argc, argv);
    // The plugins path is added after the application is built, because applicationDirPath() needs
    // it.
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath() + QStringLiteral("/plugins"));
    // Nothing is shown: each dialog becomes one stdout line with its fields in a fixed order, such
    // as "dialog=NAME|Title|Text|400x256|bottom=0", and is rejected.
    aptui::Interaction::setDialogHandler([](QDialog *dialog) {
        const ShownDialog shown = describe(dialog);
        std::printf("dialog=%s|%s|%s|%dx%d|bottom=%d\n", qPrintable(shown.objectName), qPrintable(shown.title),
                    qPrintable(shown.text), shown.size.width(), shown.size.height(), shown.bottomBar ? 1 : 0);
        return int(QDialog::Rejected);
    });
    std::printf("init=%d\n", app.init() ? 1 : 0);
    // The exit code is 0 whatever init returned; the parent learns init's result from the printed
    // line.
    return 0;
}

class Thrower : public QObject
{
public:
    // Throws for every event it receives; exceptionDuringDelivery expects sendEvent to return
    // false rather than the exception escaping.
    bool event(QEvent *) override { throw std::runtime_error("thrown while handling an event"); }
};

class EventCounter : public QObject
{
public:
    explicit EventCounter(QEvent::Type type)
        : m_type(type)
    {
    }
    int count = 0;

protected:
    // Counts the chosen event type and returns false, so the event still goes on to the widget.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            ++count;
        return false;
    }

private:
    QEvent::Type m_type;
};

} // namespace

class TestToolsApplication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startUp();
    void skinAndStyleSheet();
    void fonts();
    void secondInstanceIsRefused();
    void fontChangeIsSwallowed();
    void toolTips_data();
    void toolTips();
    void exceptionDuringDelivery();
    void cleanupTestCase();

private:
    QList<ShownDialog> m_dialogs;
    bool m_initResult = false;
};

void TestToolsApplication::initTestCase()
{
    // Tahoma language, everything else default.
    QFile setup(QCoreApplication::applicationDirPath() + QStringLiteral("/Setup.xml"));
    QVERIFY(setup.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Written before init() runs, because init reads the language from it.
    setup.write("<Setup><Translator><Value>10</Value></Translator></Setup>");
    setup.close();

    aptui::Interaction::setDialogHandler([this](QDialog *dialog) {
        m_dialogs.append(describe(dialog));
        // Accepting the small-display question lets init continue.
        return int(QDialog::Accepted);
    });
    qInstallMessageHandler(captureMessages);
    // Log messages are captured only during init.
    m_initResult = qobject_cast<ToolsApplication *>(qApp)->init();
    qInstallMessageHandler(nullptr);
}

void TestToolsApplication::startUp()
{
    QVERIFY(m_initResult);
    // The translator value 10 from Setup.xml has been read.
    QCOMPARE(apt::ConfigureManager::Instance()->translator(), 10u);

    // The offscreen screen is 800 x 600: the small-display question was asked and accepted.
    QCOMPARE(m_dialogs.size(), 1);
    const ShownDialog question = m_dialogs.first();
    QCOMPARE(question.objectName, QStringLiteral("APP_WARNINGDLG"));
    QCOMPARE(question.title, QStringLiteral("Hint"));
    QCOMPARE(question.text,
             QStringLiteral("Display resolution less than 1024*768,are you sure to start the program?"));
    // The recorded question has no text for its checks beyond these fields, so its size is pinned
    // exactly.
    QCOMPARE(question.size, QSize(400, 256));
    QVERIFY(question.bottomBar);
    QVERIFY(question.confirm);

    QVERIFY(!QApplication::windowIcon().isNull());
    QCOMPARE(apt::LanaguageManager::Instance()->language(), 10u);
    // Language 10 loads no translators.
    QVERIFY(apt::LanaguageManager::Instance()->translators().isEmpty());
    QCOMPARE(KoraGUIToolkit::GuiLocale(), apt::LanaguageManager::Instance()->locale());
}

void TestToolsApplication::skinAndStyleSheet()
{
    QVERIFY2(g_messages.contains(QStringLiteral("[Tool]LoadSkin = CommonSkin Success")),
             qPrintable(g_messages.join(QLatin1Char('\n'))));
    QVERIFY(!QPixmap(QStringLiteral(":/CommonSkin/VORNTool/Images/VORNTool/TipDialog/icon_alert_error_large.png")).isNull());
    QVERIFY(!g_messages.contains(QStringLiteral("[ToolsApplication::loadStyle]The CommonStyle does not exist.")));
    // The application runs on the CommonStyle (under the style sheet): its palette is in force.
    QCOMPARE(QApplication::palette().color(QPalette::Highlight), QColor(0x2f, 0x7d, 0xe1));

    QFile toolSheet(QStringLiteral(":/Korabase/Qss/Qss/VORNTool/VORNTool.qss"));
    QVERIFY(toolSheet.open(QIODevice::ReadOnly));
    QFile buttons(QStringLiteral(":/Korabase/Qss/Qss/KoraGUIToolkit/Buttons.qss"));
    QVERIFY(buttons.open(QIODevice::ReadOnly));
    QFile mac(QStringLiteral(":/Korabase/Qss/Qss/KoraGUIToolkit/MacSpecial.qss"));
    QVERIFY(mac.open(QIODevice::ReadOnly));
    const QString sheet = qApp->styleSheet();
    // The tool's sheet ends the application sheet, the buttons sheet is part of it, and the
    // Mac-specific sheet is not.
    QVERIFY(sheet.endsWith(QString::fromUtf8(toolSheet.readAll())));
    QVERIFY(sheet.contains(QString::fromUtf8(buttons.readAll())));
    QVERIFY(!sheet.contains(QString::fromUtf8(mac.readAll())));

    // The sheet really reaches the widgets: the primary button wears the accent colour.
    QPushButton confirm(QStringLiteral("Confirm"));
    confirm.setObjectName(QStringLiteral("btnConfirm"));
    confirm.resize(90, 32);
    const QImage image = confirm.grab().toImage();
    // For 90 x 32 the sample is at (15, 16), left of the centred text, where only the button's
    // background is drawn.
    QCOMPARE(image.pixelColor(image.width() / 6, image.height() / 2), QColor(0x2f, 0x7d, 0xe1));
}

void TestToolsApplication::fonts()
{
    const QFont font = QApplication::font();
    QCOMPARE(font.family(), QStringLiteral("Tahoma"));
    QCOMPARE(font.pointSize(), 9);
    QCOMPARE(font.styleHint(), QFont::SansSerif);

    // Windows families resolve to fonts this machine really has.
    for (const char *family : {"Tahoma", "Microsoft YaHei"}) {
        // QFontInfo gives the family that was actually matched; it must be installed, and the
        // requested name must have substitutes registered.
        const QString used = QFontInfo(QFont(QString::fromLatin1(family), 9)).family();
        QVERIFY2(QFontDatabase::hasFamily(used), qPrintable(used));
        QVERIFY(!QFont::substitutes(QString::fromLatin1(family)).isEmpty());
    }
}

void TestToolsApplication::secondInstanceIsRefused()
{
    auto *app = qobject_cast<ToolsApplication *>(qApp);
    QSignalSpy told(app, &SharedTools::QtSingleApplication::messageReceived);

    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    second.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--second"), app->id()});
    // The child finds this process running and sends "activate"; wait() runs the event loop so the
    // host's server can receive it.
    QVERIFY(told.wait(20000));
    QCOMPARE(told.first().first().toString(), QStringLiteral("activate"));
    // Already ended while the spy waited, or ending now.
    QVERIFY(second.state() == QProcess::NotRunning || second.waitForFinished(20000));
    QCOMPARE(second.exitCode(), 0);

    // Empty lines are dropped, leaving exactly the refusal dialog (without a bottom bar) and the
    // failed init.
    const QStringList lines = QString::fromUtf8(second.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines, (QStringList{QStringLiteral("dialog=APP_WARNINGDLG|Hint|VORN is already running.|400x256|bottom=0"),
                                 QStringLiteral("init=0")}));
}

void TestToolsApplication::fontChangeIsSwallowed()
{
    QWidget widget;
    EventCounter applicationFont(QEvent::ApplicationFontChange);
    EventCounter font(QEvent::FontChange);
    widget.installEventFilter(&applicationFont);
    widget.installEventFilter(&font);

    QEvent applicationFontChange(QEvent::ApplicationFontChange);
    // sendEvent reports the event as handled, yet the widget's filter never sees it, so the
    // application consumes it before delivery.
    QVERIFY(QCoreApplication::sendEvent(&widget, &applicationFontChange));
    QCOMPARE(applicationFont.count, 0);

    QEvent fontChange(QEvent::FontChange);
    // An ordinary FontChange still reaches the widget.
    QCoreApplication::sendEvent(&widget, &fontChange);
    QCOMPARE(font.count, 1);
}

void TestToolsApplication::toolTips_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("enabled");

    // The label text is wider than the 120 px the widget gets, so its tip is replaced by the whole
    // text.
    QTest::newRow("elided label shows its whole text")
        << "label" << "short" << "Camera on the north gate, second floor" << true;
    QTest::newRow("combo box shows its current text") << "combo" << "choose" << "Second choice" << true;
    QTest::newRow("line edit shows its own tip") << "lineedit" << "Up to 32 characters" << "Up to 32 characters"
                                                 << true;
    QTest::newRow("widget without text shows its own tip") << "widget" << "Drag to move" << "Drag to move" << true;
    // A disabled control's tip tells why it is disabled.
    QTest::newRow("disabled check box shows its reason")
        << "checkbox" << "Not every device supports it" << "Not every device supports it" << false;
    QTest::newRow("disabled combo box shows its reason")
        << "combo" << "The devices differ" << "The devices differ" << false;
}

void TestToolsApplication::toolTips()
{
    QFETCH(QString, kind);
    QFETCH(QString, toolTip);
    QFETCH(QString, shown);
    QFETCH(bool, enabled);

    QWidget window;
    window.resize(400, 100);
    QWidget *widget = nullptr;
    if (kind == QLatin1String("label")) {
        widget = new QLabel(QStringLiteral("Camera on the north gate, second floor"), &window);
    } else if (kind == QLatin1String("combo")) {
        auto *combo = new QComboBox(&window);
        combo->addItems({QStringLiteral("First choice"), QStringLiteral("Second choice")});
        combo->setCurrentIndex(1);
        widget = combo;
    } else if (kind == QLatin1String("lineedit")) {
        widget = new QLineEdit(QStringLiteral("typed text"), &window);
    } else if (kind == QLatin1String("checkbox")) {
        widget = new QCheckBox(QStringLiteral("Enable DHCP"), &window);
    } else {
        widget = new QWidget(&window);
    }
    widget->setToolTip(toolTip);
    widget->setEnabled(enabled);
    // A narrow fixed geometry, so the long label cannot show its whole text.
    widget->setGeometry(10, 10, 120, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QPoint local(5, 5);
    // A tool-tip help event at (5, 5) inside the widget, with the matching global position.
    QHelpEvent help(QEvent::ToolTip, local, widget->mapToGlobal(local));
    QCoreApplication::sendEvent(widget, &help);
    // QTRY_COMPARE polls, because the tip may appear only after events are processed.
    QTRY_COMPARE(QToolTip::text(), shown);
    // Hiding the tip lets the next row start with none shown.
    QToolTip::hideText();
}

void TestToolsApplication::exceptionDuringDelivery()
{
    Thrower thrower;
    QEvent event(QEvent::User);
    // A false result shows the exception was caught during delivery.
    QVERIFY(!QCoreApplication::sendEvent(&thrower, &event));
}

void TestToolsApplication::cleanupTestCase()
{
    aptui::Interaction::resetHandlers();
    QFile::remove(QCoreApplication::applicationDirPath() + QStringLiteral("/Setup.xml"));
}

int main(int argc, char **argv)
{
    // Child mode is chosen before any application object exists.
    if (argc == 3 && qstrcmp(argv[1], "--second") == 0)
        return runSecondInstance(argc, argv);
    ToolsApplication app(QStringLiteral("tst-tools-%1").arg(QCoreApplication::applicationPid()), argc, argv);
    // Added before the tests run, so loading the style during init can find the plugin.
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath() + QStringLiteral("/plugins"));
    TestToolsApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_toolsapplication.moc"
