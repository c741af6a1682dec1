#include "ToolsApplication.h"
#include "VORNToolMainPage.h"
#include "WindowPlacement.h"

#include <QDir>
#include <QScreen>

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

    VornTool::VORNToolMainPage window;
    apt::placeMainWindow(&window, QGuiApplication::primaryScreen());
    window.show();
    window.onMovePinButtion();
    return app.exec();
}
