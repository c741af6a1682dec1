// A program that ends while an update check waits for a server that never answers, for
// tst_upgrade: it starts the check on the global thread pool as the window does, waits for a line
// on standard input (the server has the request), cancels the check as a closing window does, and
// ends. Its end must not wait for the server.
#include <Upgrade.h>

#include <QCoreApplication>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <iostream>
#include <memory>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: upgrade-ends-with-program SERVER\n";
        return 2;
    }
    const auto library = std::make_shared<upgrade::Upgrade>();
    QFuture<void> check;
    {
        QCoreApplication app(argc, argv);
        library->setServerAddr(argv[1]);
        upgrade::tagAppProperty property;
        property.versionType = 0;
        property.appName = "VORNTool";
        property.version = "3.0.0.21";
        check = QtConcurrent::run([library, property] {
            std::string latest;
            library->checkUpdate(latest, property);
        });
        std::string line;
        std::getline(std::cin, line);
        library->cancel();
    } // the application object goes here; its end waits for the thread pool
    return 0;
}
