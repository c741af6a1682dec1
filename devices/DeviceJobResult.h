#pragma once

#include <QByteArray>

namespace VornTool {

// What one device's job reports back: the library's verdict and error code (read on the thread
// that made the call, where the library keeps it) and the device's 128-byte result buffer.
struct DeviceJobResult
{
    static constexpr int OutSize = 128;

    // After a time-out: whether the device's record showed the change afterwards. Confirmed
    // counts as success (ok is set, errorCode cleared); NoAnswer keeps the time-out's code.
    enum class Confirmation : quint8 { NotNeeded, Confirmed, NoAnswer };

    bool ok = false;
    bool cancelled = false; // never started
    Confirmation confirmation = Confirmation::NotNeeded;
    int errorCode = 0;
    QByteArray out = QByteArray(OutSize, '\0');

    bool unconfirmed() const { return confirmation == Confirmation::NoAnswer; }
    quint8 attemptsLeft() const { return quint8(out.size() > 0 ? out.at(0) : 0); }
    quint8 lockMinutes() const { return quint8(out.size() > 1 ? out.at(1) : 0); }
};

} // namespace VornTool
