#pragma once

#include <QWidget>

#include <memory>
#include <vector>

// What the operator is told about the devices, for looking at it:
//   "disabled": the network form with greyed fields, each saying why (one tip shown as a click shows it);
//   "progress": a batch under way, counted by finished devices, the running ones named;
//   "errors": the result page and the messages of refused devices, and a batch that is not offered DHCP.
std::vector<std::unique_ptr<QWidget>> outcomeScene(const QString &name);
