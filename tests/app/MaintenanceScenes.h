#pragma once

#include <QWidget>

#include <memory>
#include <vector>

// The device upkeep screens, for looking at them:
//   "maintenance": the configuration page for a mixed selection with its Maintenance buttons,
//   the clock and password dialogs, the reboot question and a result page.
std::vector<std::unique_ptr<QWidget>> maintenanceScene(const QString &name);
