#include "ToolsApplication.h"
#include "WindowPlacement.h"

#include <QDir>
#include <QScreen>

#ifdef VORN_HAVE_MAIN_WINDOW
#include "VORNToolMainPage.h"
#else
#include <QMainWindow>
#include <QVBoxLayout>
#include <WindowTitle.h>

namespace {

// Stands in for the main window in builds without it: an empty frameless window with its title bar.
class PlaceholderWindow final : public QMainWindow
{
public:
    PlaceholderWindow()
    {
        setWindowFlags(Qt::FramelessWindowHint);
        auto *central = new QWidget(this);
        central->setObjectName(QStringLiteral("centralWidget"));
        auto *layout = new QVBoxLayout(central);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto *title = new aptui::WindowTitle(central);
        const QString text = QCoreApplication::translate("VornTool::VORNToolMainPage", "VORN Tool");
        title->setTitle(text);
        setWindowTitle(text);
        layout->addWidget(title);
        layout->addStretch(1);
        setCentralWidget(central);
        setObjectName(QStringLiteral("VORNToolMainPage"));
    }
    void onMovePinButtion() {}
};

} // namespace
#endif

int main(int argc, char *argv[])
{
    apt::ToolsApplication app(QStringLiteral("VORNTool"), argc, argv);
    QCoreApplication::addLibraryPath(QDir::toNativeSeparators(QCoreApplication::applicationDirPath())
                                     + QDir::separator() + QStringLiteral("plugins"));
    QCoreApplication::setApplicationName(QCoreApplication::translate("main", "VORNTool"));
    if (!app.init()) {
        QCoreApplication::exit(0);
        return -1;
    }

#ifdef VORN_HAVE_MAIN_WINDOW
    VornTool::VORNToolMainPage window;
#else
    PlaceholderWindow window;
#endif
    apt::placeMainWindow(&window, QGuiApplication::primaryScreen());
    window.show();
    window.onMovePinButtion();
    return app.exec();
}
