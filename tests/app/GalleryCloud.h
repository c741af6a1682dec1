#pragma once

#include <QWidget>

#include <vector>

// The unbind dialog (with a picture from the lab's cloud service, which stays up while the
// gallery runs) and the update dialog, shown side by side.
std::vector<QWidget *> cloudScene();
