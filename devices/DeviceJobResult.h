#pragma once

#include <QByteArray>
#include <QString>

namespace VornTool {

// What one device's job reports back: the verdict and error code (for VORN the library's, read on
// the thread that made the call, where the library keeps it) and the device's 128-byte result buffer.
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
    // Set by drivers whose errors are not the library's codes: what went wrong, in a sentence the
    // operator can act on (already translated).
    QString message;
    // The change is made but takes effect only after the device restarts.
    bool rebootNeeded = false;
    // The device refused the user name or password it was given (a login remembered for it is
    // wrong now).
    bool loginRefused = false;
    QByteArray out = QByteArray(OutSize, '\0');

    bool unconfirmed() const { return confirmation == Confirmation::NoAnswer; }
    quint8 attemptsLeft() const { return quint8(out.size() > 0 ? out.at(0) : 0); }
    quint8 lockMinutes() const { return quint8(out.size() > 1 ? out.at(1) : 0); }
};

} // namespace VornTool
