#pragma once

#include <functional>

class QWidget;

namespace VornTool {

struct DeviceCallResult
{
    bool ok = false;
    int error = 0; // the library's last error, read on the thread that made the call
};

// Runs a blocking device call on a worker thread and waits for it with a local event loop, so
// the window keeps painting. `busy` (the dialog) takes no input meanwhile, so nothing can start a
// second call.
DeviceCallResult runDeviceCall(QWidget *busy, const std::function<bool()> &call);

} // namespace VornTool
