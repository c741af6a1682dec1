#include "ToolsApplication.h"
#include "VORNToolMainPage.h"
#include "WindowPlacement.h"

#include <KoraGUIToolkit/TargetPath.h>
#include <VornVersion.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QLoggingCategory>
#include <QScreen>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <unistd.h>

// Start-up diagnostics, silent unless asked for (QT_LOGGING_RULES="vorn.startup.info=true"); the
// package's install test waits for the window's line.
Q_LOGGING_CATEGORY(lcStartup, "vorn.startup", QtWarningMsg)

namespace {

// Started first thing in main(): the start-up line tells how long the window took to show.
QElapsedTimer &sinceMain()
{
    static QElapsedTimer clock;
    return clock;
}

// Writes the start-up line when the window system first exposes the window (some event-loop turns
// after show()), then goes.
class FirstExposeProbe : public QObject
{
public:
    explicit FirstExposeProbe(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            // On a busy machine the wait for a core is part of the time; the thread's own work is not.
            timespec cpu{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
            qCInfo(lcStartup, "main window shown, %dx%d, %lld ms after main (%lld ms of the thread's processor time)",
                   m_window->width(), m_window->height(), sinceMain().elapsed(),
                   qint64(cpu.tv_sec) * 1000 + cpu.tv_nsec / 1000000);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_window;
};

int runTool(int argc, char *argv[])
{
    apt::ToolsApplication app(QStringLiteral("VORNTool"), argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(VORN_VERSION));
    // The desktop entry's name: the desktop matches the window to its entry and icon by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.vorn.vorntool"));
    QCoreApplication::addLibraryPath(QDir::toNativeSeparators(KoraGUIToolkit::GetTargetPluginPath()));
    QCoreApplication::setApplicationName(QCoreApplication::translate("main", "VORNTool"));
    if (!app.init()) {
        QCoreApplication::exit(0);
        return -1;
    }

    VornTool::VORNToolMainPage window;
    apt::placeMainWindow(&window, QGuiApplication::primaryScreen());
    window.show();
    window.onMovePinButtion();
    if (lcStartup().isInfoEnabled() && window.windowHandle())
        new FirstExposeProbe(&window);
    return app.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    sinceMain().start();
    // Answered before the application exists: it needs no display and no running instance.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("VORNTool %s\n", VORN_VERSION);
            return 0;
        }
    }
    // The application takes its own options out of argv; a restart gets them all again.
    std::vector<std::string> arguments(argv, argv + argc);
    const int status = runTool(argc, argv);
    if (!apt::ToolsApplication::restartRequested())
        return status;
    std::vector<char *> again;
    for (std::string &argument : arguments)
        again.push_back(argument.data());
    again.push_back(nullptr);
    ::execv("/proc/self/exe", again.data());
    std::perror("VORNTool: restart");
    return status;
}
