/*
 * Builds bare host windows for the tool's pages. Each is an unparented QWidget named like the main
 * page, with a horizontal layout that has no margins. framedPage puts one configuration page into
 * it. listBesidePage places the device list and the page side by side and connects the list's
 * selection signal straight to the page.
 */
#include "GalleryWindows.h"

#include "DeviceDisplayPage.h"
#include "DeviceModifyPage.h"

#include <QHBoxLayout>

namespace {

QWidget *mainWindowLike()
{
    auto *window = new QWidget;
    window->setObjectName(QStringLiteral("VORNToolMainPage"));
    auto *layout = new QHBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    return window;
}

} // namespace

QWidget *framedPage(VornTool::DeviceModifyPage *page)
{
    QWidget *window = mainWindowLike();
    window->layout()->addWidget(page);
    window->resize(410, 780);
    return window;
}

ListBesidePage listBesidePage()
{
    ListBesidePage scene;
    scene.window = mainWindowLike();
    scene.list = new VornTool::DeviceDisplayPage(scene.window);
    scene.panel = new VornTool::DeviceModifyPage(scene.window);
    // The cast holds because mainWindowLike always installs a QHBoxLayout.
    auto *layout = static_cast<QHBoxLayout *>(scene.window->layout());
    // Stretch 1 gives the list all the extra width, while the panel keeps its size hint.
    layout->addWidget(scene.list, 1);
    layout->addWidget(scene.panel);
    QObject::connect(scene.list, &VornTool::DeviceDisplayPage::signalCurrentSelectionModelChange, scene.panel,
                     &VornTool::DeviceModifyPage::onCurrentSelectionChange, Qt::DirectConnection);
    return scene;
}
