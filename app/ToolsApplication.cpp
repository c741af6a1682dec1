/*
 * Sets up the tool's application object on top of the single-instance base: configuration, fonts,
 * skin, style sheet and language, then the checks that may stop start-up. init must run after
 * construction and before any window. It loads the Setup.xml layers first because font
 * substitution, the skin and the language manager all read from ConfigureManager. notify filters
 * events for the whole program. restart records a request and quits the event loop, so the caller
 * can check restartRequested afterwards.
 */
#include "ToolsApplication.h"

#include "BoundedFile.h"
#include "ConfigureManager.h"
#include "ISkinPlugin.h"
#include "LanaguageManager.h"
#include "WindowPlacement.h"

#include <BaseDialog.h>
#include <Interaction.h>
#include <SettingsFiles.h>
#include <KoraGUIToolkit/GuiCodec.h>
#include <KoraGUIToolkit/TargetPath.h>

#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QIcon>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTextCodec>
#include <QToolTip>
#include <QWidget>

#include <exception>

namespace apt {

namespace {

// A resource folder of toolkit style sheets, which skinStyleSheet joins in name order.
const char kToolkitQssDir[] = ":/Korabase/Qss/Qss/KoraGUIToolkit/";
const char kToolQss[] = ":/Korabase/Qss/Qss/VORNTool/VORNTool.qss";

QFont toolFont(const QString &family)
{
    // Every tool font uses point size 9.
    QFont font(family, 9);
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    return font;
}

// The fonts the tool asks for are Windows fonts; elsewhere text falls to families that exist
// here, a CJK one among them so that Chinese never shows as boxes.
void registerFontSubstitutes(bool chineseFirst)
{
    const QStringList latin{QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans"),
                            QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
    const QStringList cjk{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"),
                          QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Droid Sans Fallback")};
    // For a Chinese run, the CJK families are tried before the Latin ones for each substituted
    // name.
    const QStringList sans = chineseFirst ? cjk + latin : latin + cjk;
    for (const char *family : {"Microsoft YaHei", "Tahoma"})
        QFont::insertSubstitutions(QString::fromLatin1(family), sans);
    // Batang tries two Korean CJK families first, then the same list as the other names.
    QFont::insertSubstitutions(QStringLiteral("Batang"),
                               QStringList{QStringLiteral("Noto Serif CJK KR"), QStringLiteral("Noto Sans CJK KR")}
                                   + sans);
}

bool hasText(const QVariant &value)
{
    // Invalid values, null values and values with empty text all count as having no text.
    return value.isValid() && !value.isNull() && !value.toString().isEmpty();
}

QString readText(const QString &path)
{
    // Style sheets are a few kilobytes each.
    constexpr qint64 maxStyleSheetSize = 1024 * 1024;
    QByteArray bytes;
    // The result of read is not examined, so the returned text is whatever bytes holds afterwards,
    // which is empty if nothing was put there.
    aptui::BoundedFile::read(path, maxStyleSheetSize, &bytes);
    return QString::fromUtf8(bytes);
}

} // namespace

ToolsApplication::ToolsApplication(const QString &id, int &argc, char **argv)
    : SharedTools::QtSingleApplication(id, argc, argv)
{
    // A second start asks the running instance to come to the front.
    connect(this, &SharedTools::QtSingleApplication::messageReceived, this, [](const QString &message) {
        // Only the exact text "activate" has an effect; any other message is ignored.
        if (message != QLatin1String("activate"))
            return;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && !widget->parentWidget() && widget->isWindow()
                && widget->inherits("QMainWindow")) {
                // Clears the minimized flag while keeping the other state flags, then raises and
                // activates each visible top-level main window.
                widget->setWindowState((widget->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
                widget->raise();
                widget->activateWindow();
            }
        }
    });
}

ToolsApplication::~ToolsApplication() = default;

bool ToolsApplication::init()
{
    ConfigureManager *configuration = ConfigureManager::Instance();
    // This must come first because every later step reads settings.
    configuration->load(aptui::settingsPaths(QStringLiteral("Setup.xml")));

    registerFontSubstitutes(configuration->translator() == LanaguageManager::Chinese);
    setFont(toolFont(QStringLiteral("Microsoft YaHei")));

    const QString skin = configuration->skin();
    // A missing or empty Skin falls back to CommonSkin.
    loadSkin(skin.isEmpty() ? QStringLiteral("CommonSkin") : skin);
    loadStyle();

    KoraGUIToolkit::InitGuiTextCodec(QTextCodec::codecForLocale());
    // The language manager is created here on first use, after load, so it sees the configured
    // Translator.
    LanaguageManager *languages = LanaguageManager::Instance();
    setLanguageFont(languages->language());
    KoraGUIToolkit::InitGuiLocale(languages->locale());

    // The second-instance check runs after styling, so the refusal box looks like the tool. The
    // running instance is asked to come to the front before the box is shown.
    if (isRunning()) {
        sendMessage(QStringLiteral("activate"));
        refuseSecondInstance();
        return false;
    }

    QList<QSize> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append(screen->geometry().size());
    // Start-up stops only when displayLargeEnough rejects the screen sizes and the operator then
    // declines.
    if (!displayLargeEnough(screens) && !askSmallDisplay())
        return false;
    setWindowIcon(QIcon(QStringLiteral(":/aptui/complex/Images/System/Complex/calculate.png")));
    return true;
}

void ToolsApplication::setLanguageFont(unsigned languageCode)
{
    // Codes other than Tahoma and Batang keep the font set in init.
    if (languageCode == LanaguageManager::Tahoma)
        setFont(toolFont(QStringLiteral("Tahoma")));
    else if (languageCode == LanaguageManager::Batang)
        setFont(toolFont(QStringLiteral("Batang")));
}

bool ToolsApplication::loadSkin(const QString &name)
{
    const QString dir = KoraGUIToolkit::GetTargetPluginPath() + QStringLiteral("skins/");
    bool found = false;
    // Files are listed in name order, so the first matching plugin in that order is the one used.
    const QStringList entries = QDir(dir).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries) {
        const QString path = QDir::cleanPath(dir + QLatin1Char('/') + entry);
        if (!QLibrary::isLibrary(path))
            continue;
        QPluginLoader loader(path);
        // Loading a skin registers its resources for good (such libraries are not really
        // unloaded on every platform), so another skin's pictures could shadow the chosen
        // one's: look at the plugin's declared keys before loading it.
        const QJsonObject metaData = loader.metaData();
        if (metaData.value(QLatin1String("IID")).toString() != QLatin1String(ISkinPlugin_iid)
            || !metaData.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray().contains(name))
            continue;
        // A plugin that fails to load is skipped, and the next file is tried.
        if (!loader.isLoaded() && !loader.load())
            continue;
        auto *plugin = qobject_cast<ISkinPlugin *>(loader.instance());
        // The loaded instance is asked again for its keys, and only a match there ends the search.
        if (plugin && plugin->keys().contains(name)) {
            found = true;
            break;
        }
    }
    if (found)
        qWarning("[Tool]LoadSkin = %s Success", qPrintable(name));
    else
        qWarning("[Tool]LoadSkin = %s failed", qPrintable(name));
    return found;
}

QString ToolsApplication::skinStyleSheet()
{
    QString sheet;
    const QDir toolkit(QString::fromLatin1(kToolkitQssDir));
    for (const QString &entry : toolkit.entryList(QDir::Files, QDir::Name)) {
        // MacSpecial.qss is left out of the combined sheet.
        if (entry == QLatin1String("MacSpecial.qss"))
            continue;
        sheet += readText(toolkit.filePath(entry));
        sheet += QLatin1Char('\n');
    }
    // The tool's own sheet comes last, so its rules follow the toolkit's in the combined text.
    sheet += readText(QString::fromLatin1(kToolQss));
    return sheet;
}

void ToolsApplication::loadStyle()
{
    if (QStyle *style = QStyleFactory::create(QStringLiteral("CommonStyle")))
        setStyle(style);
    else
        qDebug("[ToolsApplication::loadStyle]The CommonStyle does not exist.");
    setStyleSheet(skinStyleSheet());
}

void ToolsApplication::refuseSecondInstance()
{
    aptui::BaseDialog dialog(false, false, false, false, true, false, false, nullptr);
    dialog.setObjectName(QStringLiteral("APP_WARNINGDLG"));
    dialog.setTitle(tr("Hint"));
    dialog.setDefaultText(tr("VORN is already running."));
    dialog.setBottomVisible(false);
    dialog.setFixedSize(400, 256);
    aptui::Interaction::exec(&dialog);
}

bool ToolsApplication::askSmallDisplay()
{
    aptui::BaseDialog dialog(false, false, false, false, true, true, true, nullptr);
    dialog.setObjectName(QStringLiteral("APP_WARNINGDLG"));
    dialog.setTitle(tr("Hint"));
    dialog.setDefaultText(tr("Display resolution less than 1024*768,are you sure to start the program?"));
    dialog.setBottomVisible(true);
    dialog.setFixedSize(400, 256);
    // Only Accepted lets start-up continue.
    return aptui::Interaction::exec(&dialog) == QDialog::Accepted;
}

bool ToolsApplication::notify(QObject *receiver, QEvent *event)
{
    // Application font change events are consumed here and never delivered to any receiver.
    if (event->type() == QEvent::ApplicationFontChange)
        return true;

    // Only tooltip events sent to widgets are considered.
    QWidget *tipWidget = event->type() == QEvent::ToolTip ? qobject_cast<QWidget *>(receiver) : nullptr;
    // A disabled control's tip says why it is disabled; it must not be replaced by the control's text.
    if (tipWidget && tipWidget->isEnabled() && !receiver->inherits("QLineEdit")
        && hasText(receiver->property("toolTip"))) {
        // Elided labels and combo boxes show their whole text instead of a separate tip.
        const auto *help = static_cast<QHelpEvent *>(event);
        // The text property is tried first; for example, a label whose text is "Port 8080" and
        // whose toolTip is not empty shows "Port 8080" as its tip.
        const QVariant text = receiver->property("text");
        if (hasText(text)) {
            QToolTip::showText(help->globalPos(), text.toString(), tipWidget);
            return true;
        }
        // currentText is tried next, for combo boxes. When neither property has text, the event
        // goes on to normal delivery.
        const QVariant current = receiver->property("currentText");
        if (hasText(current)) {
            QToolTip::showText(help->globalPos(), current.toString(), tipWidget);
            return true;
        }
    }

    // An exception from a handler is logged and the event is reported as not handled, so the
    // exception does not leave notify.
    try {
        return QtSingleApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        qWarning("[ToolsApplication::notify] exception during delivery: %s", e.what());
    } catch (...) {
        qWarning("[ToolsApplication::notify] unknown exception during delivery");
    }
    return false;
}

namespace {
// A process-wide flag, read after the event loop ends.
bool g_restartRequested = false;
}

void ToolsApplication::restart()
{
    // The flag is set before quit, so it is already true once exec returns.
    g_restartRequested = true;
    QCoreApplication::quit();
}

bool ToolsApplication::restartRequested()
{
    return g_restartRequested;
}

} // namespace apt
