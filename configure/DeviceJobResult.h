#pragma once

#include <QByteArray>

namespace VornTool {

// What one device's job reports back: the library's verdict and error code (read on the thread
// that made the call, where the library keeps it) and the device's 128-byte result buffer.
struct DeviceJobResult
{
    static constexpr int OutSize = 128;

    bool ok = false;
    bool cancelled = false; // never started
    int errorCode = 0;
    QByteArray out = QByteArray(OutSize, '\0');

    quint8 attemptsLeft() const { return quint8(out.size() > 0 ? out.at(0) : 0); }
    quint8 lockMinutes() const { return quint8(out.size() > 1 ? out.at(1) : 0); }
};

} // namespace VornTool
