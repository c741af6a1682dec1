/*
 * Implements the exported C entry points over one shared Engine. Each call checks its arguments
 * and takes the current engine under g_mutex as a shared_ptr, which keeps the engine alive for the
 * rest of the call. It then does the work and records a per-thread error code for
 * VORN_GetLastError. Every int entry point returns 1 on success and 0 on failure. Device
 * operations are packed into a vornwire::Command and passed to run, which copies the engine's
 * reply into the caller's buffer.
 */
#include "VornSDK.h"

#include "Engine.h"
#include "KnownDevices.h"
#include "Logger.h"
#include "PrivateFiles.h"
#include "VornWire.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>

namespace vornsdk {

namespace {

// Kept per thread, so a call on one thread never overwrites the error code another thread is about
// to read.
thread_local uint32_t t_lastError = VORN_ERR_NONE;
// Atomic, so filterFamily can read it without taking g_mutex.
std::atomic<uint32_t> g_filterFamily{0};
// Guards only g_engine; the work runs on a copied shared_ptr outside the lock.
std::mutex g_mutex;
std::shared_ptr<Engine> g_engine;

// fail and succeed set the thread's last error and produce the return value: 0 with the code, or 1
// with VORN_ERR_NONE.
int fail(uint32_t code)
{
    t_lastError = code;
    return 0;
}

int succeed()
{
    t_lastError = VORN_ERR_NONE;
    return 1;
}

std::shared_ptr<Engine> current()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_engine;
}

/* Reads a caller's text that must fit a field of `width` bytes with its NUL. */
bool textArgument(const char *text, size_t width, bool allowEmpty, std::string &out)
{
    if (!text)
        return false;
    // strnlen stops at width, so a text that fills the whole field without a NUL is refused and
    // never read past. For example, width 16 allows at most 15 characters.
    const size_t length = strnlen(text, width);
    if (length == width)
        return false;
    out.assign(text, length);
    return allowEmpty || !out.empty();
}

// Moves the command into the engine and copies at most outSize bytes of the reply. A longer reply
// is cut off; a shorter one leaves the rest of the buffer untouched. A non-zero status becomes the
// thread's last error.
int run(vornwire::Command &command, void *outBuffer, uint32_t outSize)
{
    std::shared_ptr<Engine> engine = current();
    if (!engine)
        return fail(VORN_ERR_NOT_INITIALIZED);
    vornwire::Bytes out;
    const uint32_t status = engine->execute(std::move(command), out);
    if (outBuffer && outSize)
        std::memcpy(outBuffer, out.data(), std::min<size_t>(out.size(), outSize));
    return status == 0 ? succeed() : fail(status);
}

/* Runs an engine call that names a device by its serial number. */
int withDeviceBySerial(const char *serialNumber, uint32_t (Engine::*call)(const std::string &))
{
    // The serial is checked before the engine is looked up, so a bad serial reports a parameter
    // error even when nothing has been started.
    std::string serial;
    if (!textArgument(serialNumber, vornwire::rec::kSerialNumberSize, false, serial))
        return fail(VORN_ERR_PARAMETER);
    std::shared_ptr<Engine> engine = current();
    if (!engine)
        return fail(VORN_ERR_NOT_INITIALIZED);
    const uint32_t code = ((*engine).*call)(serial);
    return code == 0 ? succeed() : fail(code);
}

} // namespace

// 0 means no filter, as stored by VORN_SetDeviceFilterRule; other values lie in 1..255.
uint32_t filterFamily()
{
    return g_filterFamily.load();
}

} // namespace vornsdk

using namespace vornsdk;
namespace rec = vornwire::rec;

// Ties the public header's sizes and record constants to the wire format's, so any mismatch fails
// the build instead of misreading caller buffers.
static_assert(VORN_DEVICE_RECORD_SIZE == vornwire::kRecordSize);
static_assert(VORN_NET_PARAM_SIZE == vornwire::kNetParamSize);
static_assert(VORN_RESET_REQUEST_SIZE == vornwire::kResetRequestSize);
static_assert(VORN_RECORD_DEVICE_FAMILY == rec::kDeviceFamily);
static_assert(VORN_RECORD_EMAIL_RESET_MODE == rec::kEmailResetMode);
static_assert(VORN_RECORD_SDK_SERVICE_PORT == rec::kSdkServicePort);
static_assert(VORN_RECORD_USER_KIND == rec::kUserKind);
static_assert(VORN_RECORD_USER_NAME == rec::kUserName);

// mode is ignored. vornwire::initialize runs before the lock on every call that has a callback,
// including calls that then fail with ALREADY_STARTED. The engine is stored in g_engine only after
// start succeeds, so no other call can see one that is half started.
int VORN_Start_V40(VORN_DEVICE_FIND_CALLBACK callback, int mode, void *userData)
{
    (void)mode;
    if (!callback)
        return fail(VORN_ERR_PARAMETER);
    if (!vornwire::initialize())
        return fail(VORN_ERR_NO_MEMORY);
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_engine)
        return fail(VORN_ERR_ALREADY_STARTED);
    auto engine = std::make_shared<Engine>(callback, userData);
    const uint32_t code = engine->start();
    if (code != 0)
        return fail(code);
    g_engine = std::move(engine);
    return succeed();
}

// The engine is taken out of g_engine under the lock but stopped outside it, so other calls are
// not held up while it stops. Calls that already hold a copy keep the object alive until they
// return.
int VORN_Stop(void)
{
    std::shared_ptr<Engine> engine;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (!g_engine)
            return fail(VORN_ERR_NOT_INITIALIZED);
        // Stopping joins the callback thread, which cannot wait for itself.
        if (g_engine->isCallbackThread())
            return fail(VORN_ERR_PARAMETER);
        engine.swap(g_engine);
    }
    engine->stop();
    return succeed();
}

int VORN_SendInquiry(void)
{
    std::shared_ptr<Engine> engine = current();
    if (!engine)
        return fail(VORN_ERR_NOT_INITIALIZED);
    const uint32_t code = engine->sendInquiry();
    return code == 0 ? succeed() : fail(code);
}

int VORN_AskDevice(const char *serialNumber)
{
    return withDeviceBySerial(serialNumber, &Engine::askDevice);
}

// Either pointer may be null; that value is then simply not written.
int VORN_GetInquiryProgress(uint32_t *roundsSent, uint32_t *finished)
{
    std::shared_ptr<Engine> engine = current();
    if (!engine)
        return fail(VORN_ERR_NOT_INITIALIZED);
    uint32_t rounds = 0;
    bool over = false;
    engine->inquiryProgress(rounds, over);
    if (roundsSent)
        *roundsSent = rounds;
    if (finished)
        *finished = over ? 1 : 0;
    return succeed();
}

// Applies through a static Engine setting, so it works before any start and never fails.
int VORN_SetRefreshInterval(uint32_t intervalMs)
{
    Engine::setRefreshInterval(intervalMs);
    return succeed();
}

int VORN_Clearup(void)
{
    std::shared_ptr<Engine> engine = current();
    if (!engine)
        return fail(VORN_ERR_NOT_INITIALIZED);
    engine->forgetDevices();
    return succeed();
}

// Negative levels are refused here. A null directory becomes empty text, which Logger takes to
// mean its default folder. The Info line is written after configure, so it goes to the new log if
// the new level allows Info.
int VORN_SetLogToFile(int logLevel, const char *logDirectory, int autoDelete)
{
    if (logLevel < 0)
        return fail(VORN_ERR_PARAMETER);
    std::string error;
    if (!Logger::instance().configure(logLevel, logDirectory ? logDirectory : "", autoDelete != 0, &error))
        return fail(VORN_ERR_PARAMETER);
    VORN_LOG(LogLevel::Info, "log level %d", logLevel);
    return succeed();
}

int VORN_SetDeviceFilterRule(int rule, int reserved1, int reserved2)
{
    (void)reserved1;
    (void)reserved2;
    // The rule names the device family that may answer; 0 lets every device answer.
    if (rule < 0 || rule > 255)
        return fail(VORN_ERR_PARAMETER);
    g_filterFamily = uint32_t(rule);
    VORN_LOG(LogLevel::Info, "device filter %s (family %d)", rule ? "on" : "off", rule);
    return succeed();
}

// Returns only the code left by the calling thread's last call.
uint32_t VORN_GetLastError(void)
{
    return t_lastError;
}

// Reads exactly VORN_NET_PARAM_SIZE bytes from netParam. A null outBuffer is allowed only with
// outSize 0. The buffer is zeroed before run, so bytes past the reply read as zero. The engine is
// asked for at most min(outSize, kMaxConfigSize) bytes.
int VORN_ModifyDeviceNetParam_V40(const char *mac, const char *password, const void *netParam, void *outBuffer,
                                  uint32_t outSize)
{
    vornwire::Command c;
    c.op = vornwire::Op::ModifyNetParam;
    // The password may be empty here, unlike for Activate. The width kMaxTextSize + 1 leaves room
    // for the NUL, so up to kMaxTextSize characters pass.
    if (!textArgument(mac, rec::kMacSize, false, c.mac) || !textArgument(password, vornwire::kMaxTextSize + 1, true, c.secret)
        || !netParam || (!outBuffer && outSize))
        return fail(VORN_ERR_PARAMETER);
    if (outBuffer)
        std::memset(outBuffer, 0, outSize);
    const auto *p = static_cast<const uint8_t *>(netParam);
    c.data.assign(p, p + VORN_NET_PARAM_SIZE);
    c.outCapacity = std::min<uint32_t>(outSize, vornwire::kMaxConfigSize);
    return run(c, outBuffer, outSize);
}

int VORN_ActivateDevice(const char *serialNumber, const char *password)
{
    vornwire::Command c;
    c.op = vornwire::Op::Activate;
    if (!textArgument(serialNumber, rec::kSerialNumberSize, false, c.serialNumber)
        || !textArgument(password, vornwire::kMaxTextSize + 1, false, c.secret))
        return fail(VORN_ERR_PARAMETER);
    // No reply buffer: only the status comes back.
    return run(c, nullptr, 0);
}

int VORN_ResetDefaultPasswd(const char *serialNumber, const char *securityCode)
{
    // Same as the _V40 form called with no reply buffer.
    return VORN_ResetDefaultPasswd_V40(serialNumber, securityCode, nullptr, 0);
}

int VORN_ResetDefaultPasswd_V40(const char *serialNumber, const char *securityCode, void *outBuffer,
                                uint32_t outSize)
{
    vornwire::Command c;
    c.op = vornwire::Op::ResetDefaultPassword;
    if (!textArgument(serialNumber, rec::kSerialNumberSize, false, c.serialNumber)
        || !textArgument(securityCode, vornwire::kMaxTextSize + 1, false, c.secret) || (!outBuffer && outSize))
        return fail(VORN_ERR_PARAMETER);
    if (outBuffer)
        std::memset(outBuffer, 0, outSize);
    c.outCapacity = std::min<uint32_t>(outSize, vornwire::kMaxConfigSize);
    return run(c, outBuffer, outSize);
}

namespace {

// Offsets into the kResetRequestSize-byte request: the method byte at 4, and a NUL-terminated
// key-file path field of 260 bytes at 280.
constexpr size_t kResetMethodOffset = 4;
constexpr uint8_t kResetByKeyFile = 2;
constexpr size_t kKeyFilePathOffset = 280;
constexpr size_t kKeyFilePathSize = 260;

/* Method 2 names the key file on this machine: the library reads it here and sends its bytes, sealed
 * like every secret. The path itself never leaves the machine. */
bool takeKeyFile(vornwire::Command &c)
{
    // The path field must contain a NUL, so an empty path, or one filling all 260 bytes, is
    // refused. The field is zeroed after the path is copied out. The file must read fully and be
    // non-empty; its bytes then become the command's secret.
    const auto first = c.data.begin() + kKeyFilePathOffset;
    const auto last = first + kKeyFilePathSize;
    const auto end = std::find(first, last, uint8_t(0));
    if (end == first || end == last)
        return false;
    const std::string path(first, end);
    std::fill(first, last, uint8_t(0));
    std::string content;
    static_assert(VORN_RESET_KEY_FILE_MAX_SIZE <= vornwire::kMaxTextSize, "a key file travels as one text");
    if (readChosenFile(path, VORN_RESET_KEY_FILE_MAX_SIZE, content) != ReadVerdict::Read || content.empty())
        return false;
    c.secret = std::move(content);
    return true;
}

} // namespace

// The request is read as kResetRequestSize bytes. With a null outInfo, no reply is copied
// (outCapacity 0). Otherwise exactly VORN_RESET_RESPONSE_SIZE bytes are zeroed, and up to that
// many are filled.
int VORN_ResetPasswd_V40(const char *serialNumber, const void *request, void *outInfo)
{
    constexpr uint32_t kResponseSize = VORN_RESET_RESPONSE_SIZE;
    vornwire::Command c;
    c.op = vornwire::Op::ResetPassword;
    if (!textArgument(serialNumber, rec::kSerialNumberSize, false, c.serialNumber) || !request)
        return fail(VORN_ERR_PARAMETER);
    const auto *p = static_cast<const uint8_t *>(request);
    c.data.assign(p, p + vornwire::kResetRequestSize);
    // Only the key-file method is rewritten here; requests using any other method go out as given.
    if (c.data[kResetMethodOffset] == kResetByKeyFile && !takeKeyFile(c))
        return fail(VORN_ERR_PARAMETER);
    c.outCapacity = outInfo ? kResponseSize : 0;
    if (outInfo)
        std::memset(outInfo, 0, kResponseSize);
    return run(c, outInfo, c.outCapacity);
}

// Shared by get and set. The input may be at most kMaxConfigSize bytes and may be null only with
// size 0; the same null rule holds for the output. c.data stays empty when inSize is 0. The output
// buffer is not cleared here, so bytes past the reply keep their old contents.
static int configCall(vornwire::Op op, const char *serialNumber, uint32_t command, const void *inBuffer,
                      uint32_t inSize, void *outBuffer, uint32_t outSize)
{
    vornwire::Command c;
    c.op = op;
    if (!textArgument(serialNumber, rec::kSerialNumberSize, false, c.serialNumber) || (!inBuffer && inSize)
        || inSize > vornwire::kMaxConfigSize || (!outBuffer && outSize))
        return fail(VORN_ERR_PARAMETER);
    c.configCommand = command;
    if (inSize) {
        const auto *p = static_cast<const uint8_t *>(inBuffer);
        c.data.assign(p, p + inSize);
    }
    c.outCapacity = std::min<uint32_t>(outSize, vornwire::kMaxConfigSize);
    return run(c, outBuffer, outSize);
}

int VORN_GetDeviceConfig(const char *serialNumber, uint32_t command, const void *inBuffer, uint32_t inSize,
                         void *outBuffer, uint32_t outSize)
{
    return configCall(vornwire::Op::GetConfig, serialNumber, command, inBuffer, inSize, outBuffer, outSize);
}

int VORN_SetDeviceConfig(const char *serialNumber, uint32_t command, const void *inBuffer, uint32_t inSize,
                         void *outBuffer, uint32_t outSize)
{
    return configCall(vornwire::Op::SetConfig, serialNumber, command, inBuffer, inSize, outBuffer, outSize);
}

static int wifiCall(vornwire::Op op, const char *mac, const char *networkName, const char *wifiPassword,
                    const char *adminPassword)
{
    vornwire::Command c;
    c.op = op;
    // The network name must be non-empty. A null Wi-Fi or admin password becomes empty text, which
    // is accepted, so the plain variants send an empty admin password.
    if (!textArgument(mac, rec::kMacSize, false, c.mac)
        || !textArgument(networkName, vornwire::kMaxTextSize + 1, false, c.networkName)
        || !textArgument(wifiPassword ? wifiPassword : "", vornwire::kMaxTextSize + 1, true, c.secret)
        || !textArgument(adminPassword ? adminPassword : "", vornwire::kMaxTextSize + 1, true, c.adminPassword))
        return fail(VORN_ERR_PARAMETER);
    return run(c, nullptr, 0);
}

int VORN_WifiParamCfg(const char *mac, const char *networkName, const char *wifiPassword)
{
    return wifiCall(vornwire::Op::WifiConfigure, mac, networkName, wifiPassword, nullptr);
}

int VORN_WifiParamCfg_V40(const char *mac, const char *networkName, const char *wifiPassword,
                          const char *adminPassword)
{
    return wifiCall(vornwire::Op::WifiConfigure, mac, networkName, wifiPassword, adminPassword);
}

int VORN_SetDeviceLimit(uint32_t maxDevices)
{
    // Zero is refused. The limit is a static Engine setting, so it applies even before any start.
    if (maxDevices == 0)
        return fail(VORN_ERR_PARAMETER);
    Engine::setDeviceLimit(maxDevices);
    return succeed();
}

int VORN_SetKnownDevicesFile(const char *path)
{
    // A null path becomes empty text. Whatever setPath makes of the path, this call always reports
    // success.
    KnownDevices::setPath(path ? path : "");
    return succeed();
}

int VORN_AcceptDeviceIdentity(const char *serialNumber)
{
    return withDeviceBySerial(serialNumber, &Engine::acceptIdentity);
}

int VORN_WifiParamCheck(const char *mac, const char *networkName, const char *wifiPassword)
{
    // Takes the same arguments as VORN_WifiParamCfg but is sent as WifiCheck instead of
    // WifiConfigure.
    return wifiCall(vornwire::Op::WifiCheck, mac, networkName, wifiPassword, nullptr);
}
