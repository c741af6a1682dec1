#pragma once

#include <QWidget>

#include <memory>
#include <vector>

// The ONVIF devices' screens, for looking at them:
//   "onvif-login": the login asked for one device and for a long selection, remembered;
//   "onvif-details": the list beside the right-hand page, against a lab of ONVIF devices on
//   loopback; page 1 four devices ticked, their details not read; page 2 after reading them with
//   remembered logins, one of them wrong and one device locked.
std::vector<std::unique_ptr<QWidget>> onvifScene(const QString &name, int page);
