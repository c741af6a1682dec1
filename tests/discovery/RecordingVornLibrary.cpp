/*
 * Replaces the VORN discovery library with functions that record each call instead of talking to
 * devices. Each exported VORN_ function except VORN_GetLastError builds a Call from its name,
 * string and integer arguments, an optional copied input buffer and pointers, and passes it to
 * record. record appends the call to one shared, mutex-guarded State, copies any preset output
 * bytes into the caller's buffer and returns the preset result for that name, or 1. Tests call
 * reset, set results, output and the last error, then read the recorded calls afterwards.
 */
#include "RecordingVornLibrary.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace RecordingVorn {

namespace {

// The one shared store; every function below locks mutex before it touches the other fields.
struct State
{
    QMutex mutex;
    QVector<Call> calls;
    QHash<QByteArray, int> results;
    QByteArray output;
    uint32_t lastError = 0;
};

State &state()
{
    // Created on first use and shared by every function in this file.
    static State s;
    return s;
}

// A null pointer becomes an empty QByteArray, so a null argument and an empty string are recorded
// alike.
QByteArray text(const char *value)
{
    return value ? QByteArray(value) : QByteArray();
}

// When the variable is set, the print comes before the lock and is flushed at once, so a process
// reading the output sees each call even if the process exits right after it.
int record(Call call, void *out = nullptr, uint32_t outSize = 0)
{
    // With RECORDING_VORN_TRACE set, calls are also printed, for tests that watch a process exit.
    if (std::getenv("RECORDING_VORN_TRACE")) {
        std::printf("%s\n", call.function.constData());
        std::fflush(stdout);
    }
    State &s = state();
    QMutexLocker locker(&s.mutex);
    // Copies only when the caller passed a buffer and output was preset, and at most min(outSize,
    // output size) bytes: 4 preset bytes in a 16-byte buffer fill the first 4 and leave the rest
    // untouched.
    if (out && !s.output.isEmpty())
        std::memcpy(out, s.output.constData(), qMin<size_t>(outSize, size_t(s.output.size())));
    // A function with no preset result returns 1.
    const int result = s.results.value(call.function, 1);
    s.calls.append(std::move(call));
    return result;
}

} // namespace

// Clears calls, results, output and the last error together, so one test's presets do not reach
// the next.
void reset()
{
    State &s = state();
    QMutexLocker locker(&s.mutex);
    s.calls.clear();
    s.results.clear();
    s.output.clear();
    s.lastError = 0;
}

// Keyed by the exact function name, such as "VORN_Stop"; a later call for the same name replaces
// the earlier result.
void setResult(const QByteArray &function, int result)
{
    QMutexLocker locker(&state().mutex);
    state().results.insert(function, result);
}

void setLastError(uint32_t code)
{
    QMutexLocker locker(&state().mutex);
    state().lastError = code;
}

// The same bytes go into every later call that passes an output buffer, until reset or a new
// setOutput.
void setOutput(const QByteArray &bytes)
{
    QMutexLocker locker(&state().mutex);
    state().output = bytes;
}

// Returns a copy taken under the lock, so the caller can iterate it while other threads keep
// recording.
QVector<Call> calls()
{
    QMutexLocker locker(&state().mutex);
    return state().calls;
}

// Filters that copy, so the lock is taken only once, inside calls().
QVector<Call> calls(const QByteArray &function)
{
    QVector<Call> matching;
    for (const Call &call : calls()) {
        if (call.function == function)
            matching.append(call);
    }
    return matching;
}

} // namespace RecordingVorn

using RecordingVorn::Call;
using RecordingVorn::text;

extern "C" {

int VORN_Start_V40(VORN_DEVICE_FIND_CALLBACK callback, int mode, void *userData)
{
    Call call{"VORN_Start_V40", {}, {mode}, {}, userData, callback};
    return RecordingVorn::record(call);
}

int VORN_Stop(void)
{
    return RecordingVorn::record(Call{"VORN_Stop"});
}

int VORN_SendInquiry(void)
{
    return RecordingVorn::record(Call{"VORN_SendInquiry"});
}

int VORN_AskDevice(const char *serialNumber)
{
    return RecordingVorn::record(Call{"VORN_AskDevice", {text(serialNumber)}});
}

// Always reports 8 rounds sent and finished before recording, whatever result was preset.
int VORN_GetInquiryProgress(uint32_t *roundsSent, uint32_t *finished)
{
    if (roundsSent)
        *roundsSent = 8;
    if (finished)
        *finished = 1;
    return RecordingVorn::record(Call{"VORN_GetInquiryProgress"});
}

int VORN_SetRefreshInterval(uint32_t intervalMs)
{
    return RecordingVorn::record(Call{"VORN_SetRefreshInterval", {}, {qint64(intervalMs)}});
}

int VORN_Clearup(void)
{
    return RecordingVorn::record(Call{"VORN_Clearup"});
}

int VORN_SetLogToFile(int logLevel, const char *logDirectory, int autoDelete)
{
    return RecordingVorn::record(
        Call{"VORN_SetLogToFile", {text(logDirectory)}, {logLevel, autoDelete}});
}

int VORN_SetDeviceFilterRule(int rule, int reserved1, int reserved2)
{
    return RecordingVorn::record(
        Call{"VORN_SetDeviceFilterRule", {}, {rule, reserved1, reserved2}});
}

// Not recorded as a call; returns only the code given to setLastError, or 0 after reset.
uint32_t VORN_GetLastError(void)
{
    QMutexLocker locker(&RecordingVorn::state().mutex);
    return RecordingVorn::state().lastError;
}

int VORN_ModifyDeviceNetParam_V40(const char *mac, const char *password, const void *netParam,
                                  void *outBuffer, uint32_t outSize)
{
    // netParam is copied for VORN_NET_PARAM_SIZE bytes, so it must point to at least that many.
    Call call{"VORN_ModifyDeviceNetParam_V40", {text(mac), text(password)}, {outSize},
              QByteArray(static_cast<const char *>(netParam), VORN_NET_PARAM_SIZE), outBuffer};
    return RecordingVorn::record(call, outBuffer, outSize);
}

int VORN_ActivateDevice(const char *serialNumber, const char *password)
{
    return RecordingVorn::record(
        Call{"VORN_ActivateDevice", {text(serialNumber), text(password)}});
}

int VORN_ResetDefaultPasswd(const char *serialNumber, const char *securityCode)
{
    return RecordingVorn::record(
        Call{"VORN_ResetDefaultPasswd", {text(serialNumber), text(securityCode)}});
}

int VORN_ResetDefaultPasswd_V40(const char *serialNumber, const char *securityCode, void *outBuffer,
                                uint32_t outSize)
{
    Call call{"VORN_ResetDefaultPasswd_V40", {text(serialNumber), text(securityCode)}, {outSize}, {}, outBuffer};
    return RecordingVorn::record(call, outBuffer, outSize);
}

int VORN_ResetPasswd_V40(const char *serialNumber, const void *request, void *outInfo)
{
    Call call{"VORN_ResetPasswd_V40", {text(serialNumber)}, {}, {}, outInfo};
    // The request is recorded as its numeric address, not its contents, so a test can only check
    // which object was passed.
    call.buffer = QByteArray::number(quintptr(request));
    return RecordingVorn::record(call);
}

// Shared by Get/SetDeviceConfig: the integers are command, inSize and outSize in that order, and
// the input is copied for inSize bytes only when it is non-null.
static int configCall(const char *function, const char *serialNumber, uint32_t command,
                      const void *inBuffer, uint32_t inSize, void *outBuffer, uint32_t outSize)
{
    Call call{function, {text(serialNumber)}, {command, inSize, outSize},
              inBuffer ? QByteArray(static_cast<const char *>(inBuffer), inSize) : QByteArray(),
              outBuffer};
    return RecordingVorn::record(call, outBuffer, outSize);
}

int VORN_GetDeviceConfig(const char *serialNumber, uint32_t command, const void *inBuffer,
                         uint32_t inSize, void *outBuffer, uint32_t outSize)
{
    return configCall("VORN_GetDeviceConfig", serialNumber, command, inBuffer, inSize, outBuffer,
                      outSize);
}

int VORN_SetDeviceConfig(const char *serialNumber, uint32_t command, const void *inBuffer,
                         uint32_t inSize, void *outBuffer, uint32_t outSize)
{
    return configCall("VORN_SetDeviceConfig", serialNumber, command, inBuffer, inSize, outBuffer,
                      outSize);
}

int VORN_WifiParamCfg(const char *mac, const char *networkName, const char *wifiPassword)
{
    return RecordingVorn::record(
        Call{"VORN_WifiParamCfg", {text(mac), text(networkName), text(wifiPassword)}});
}

int VORN_WifiParamCheck(const char *mac, const char *networkName, const char *wifiPassword)
{
    return RecordingVorn::record(
        Call{"VORN_WifiParamCheck", {text(mac), text(networkName), text(wifiPassword)}});
}

int VORN_WifiParamCfg_V40(const char *mac, const char *networkName, const char *wifiPassword,
                          const char *adminPassword)
{
    return RecordingVorn::record(Call{"VORN_WifiParamCfg_V40",
                                      {text(mac), text(networkName), text(wifiPassword), text(adminPassword)}});
}

int VORN_SetDeviceLimit(uint32_t maxDevices)
{
    return RecordingVorn::record(Call{"VORN_SetDeviceLimit", {}, {qint64(maxDevices)}});
}

int VORN_AcceptDeviceIdentity(const char *serialNumber)
{
    return RecordingVorn::record(Call{"VORN_AcceptDeviceIdentity", {text(serialNumber)}});
}

} // extern "C"
