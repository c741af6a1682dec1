#pragma once

#include <QWidget>

namespace VornTool {
class DeviceDisplayPage;
class DeviceModifyPage;
}

// Windows the gallery's scenes show the tool's pages in. They carry the main window's name, so that
// the skin styles what is in them as it does there.

// The configuration page alone, at the main window's height.
QWidget *framedPage(VornTool::DeviceModifyPage *page);

// The device list beside the configuration page, wired as in the main window: a tick in the list
// reaches the page at once.
struct ListBesidePage
{
    QWidget *window = nullptr;
    VornTool::DeviceDisplayPage *list = nullptr;
    VornTool::DeviceModifyPage *panel = nullptr;
};
ListBesidePage listBesidePage();
