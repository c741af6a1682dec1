#pragma once

#include <QWidget>

#include <memory>
#include <vector>

// The messages that refuse what a device would not take, in the boxes the flows show them in:
// a gateway outside the new subnet (one device, a batch), an over-long path, a key file too large
// or empty, an activation password longer than a device takes.
std::vector<std::unique_ptr<QWidget>> checkMessagesScene();
