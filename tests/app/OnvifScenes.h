#pragma once

#include <QWidget>

#include <memory>
#include <vector>

// The ONVIF devices' screens, for looking at them:
//   "onvif-login": the login asked for one device and for a long selection, remembered.
std::vector<std::unique_ptr<QWidget>> onvifScene(const QString &name);
