#pragma once
/*
 * VORN discovery library: finds devices on the local network and carries
 * configuration commands to them. Plain C interface; every function may be
 * called from any thread. Texts are NUL-terminated 8-bit strings.
 *
 * Every function but VORN_GetLastError returns 1 on success and 0 on failure,
 * leaving the code for VORN_GetLastError on the calling thread (0 after a
 * success). Commands are sent to the endpoints a device was heard from (up to
 * three), retried every 300 ms, and fail with VORN_ERR_TIMEOUT after 3 s; a device not heard
 * since the last VORN_Clearup fails at once with VORN_ERR_DEVICE_NOT_FOUND.
 * The wire protocol is described in platform/vorn/PROTOCOL.md.
 *
 * When the environment variable VORN_DISCOVERY_TARGETS (host:port,...; hosts
 * as dotted IPv4 or "localhost") is set at VORN_Start_V40, inquiries go only to
 * those endpoints and the multicast group is neither joined nor asked.
 */
#include <stdint.h>

#if defined(_WIN32)
#  if defined(VORNSDK_BUILDING)
#    define VORN_API __declspec(dllexport)
#  else
#    define VORN_API __declspec(dllimport)
#  endif
#else
#  define VORN_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The record handed to the discovery callback: VORN_DEVICE_RECORD_SIZE bytes,
 * little-endian. Bytes 0..499 follow the device record layout; the fields
 * below live further out. */
#define VORN_DEVICE_RECORD_SIZE        560
#define VORN_RECORD_EMAIL_RESET_MODE   519 /* uint8 */
#define VORN_RECORD_SDK_SERVICE_PORT   520 /* int32 */
#define VORN_RECORD_USER_KIND          524 /* uint8 */
#define VORN_RECORD_USER_NAME          527 /* char[33] */
/* Family of the device, matched by the filter rule of VORN_SetDeviceFilterRule. */
#define VORN_RECORD_DEVICE_FAMILY      500 /* uint8 */
#define VORN_FILTER_OWN_DEVICES        3
/* uint8, set by the library: 1 when the device answers under another key than the one
 * remembered for its serial number or MAC (a factory reset, or an impostor). Commands to it
 * fail with VORN_ERR_IDENTITY_CHANGED until VORN_AcceptDeviceIdentity. */
#define VORN_RECORD_IDENTITY_CHANGED   501
/* uint8, set by the library: 1 when no maker this build trusts certified the device's key (no
 * certificate, another maker's, or none trusted at all). Ask the operator to compare the key's
 * fingerprint with the device's label before sending it a password. 0 also while a trusted
 * maker's certificate is still to be checked: it is checked before anything is sent to the
 * device, and a device whose certificate does not hold is withdrawn (a gone record, event 3)
 * and the command fails with VORN_ERR_CERTIFICATE_FAILED. */
#define VORN_RECORD_UNVERIFIED         502
/* byte[VORN_KEY_FINGERPRINT_SIZE], set by the library: the fingerprint of the device's key, the
 * first bytes of its BLAKE2b hash; shown as base32 in groups of four, as on the device's label. */
#define VORN_RECORD_KEY_FINGERPRINT    503
#define VORN_KEY_FINGERPRINT_SIZE      10

/* Sizes of the records of VORN_ResetPasswd_V40. */
#define VORN_RESET_REQUEST_SIZE        14256
#define VORN_RESET_RESPONSE_SIZE       256
/* The most bytes a key file named by a reset request (method 2) may hold; the library reads it
 * and sends it whole, or fails with VORN_ERR_PARAMETER. */
#define VORN_RESET_KEY_FILE_MAX_SIZE   1024

/* Size of the network parameter record of VORN_ModifyDeviceNetParam_V40. */
#define VORN_NET_PARAM_SIZE            316

/* Error codes left for VORN_GetLastError. */
#define VORN_ERR_NONE                  0
#define VORN_ERR_NOT_INITIALIZED       2001
#define VORN_ERR_ALREADY_STARTED       2002
#define VORN_ERR_SOCKET                2003
#define VORN_ERR_DEVICE_NOT_FOUND      2004
#define VORN_ERR_PARAMETER             2005
#define VORN_ERR_NO_MEMORY             2006
#define VORN_ERR_SEND_DATA             2007
#define VORN_ERR_DEVICE_REJECTED       2009
#define VORN_ERR_TIMEOUT               2011
#define VORN_ERR_SEND                  2015
#define VORN_ERR_RECEIVE               2016
#define VORN_ERR_DEVICE_LOCKED         2018
#define VORN_ERR_ALREADY_ACTIVATED     2021
#define VORN_ERR_ENCRYPT_REQUIRED      2022
#define VORN_ERR_FILE_EXPIRED          2023
#define VORN_ERR_WRONG_PASSWORD        2024
#define VORN_ERR_INVALID_GUID          2026
#define VORN_ERR_WRONG_ANSWER          2027
#define VORN_ERR_SECURITY_QUESTIONS    2028
#define VORN_ERR_WEAK_PASSWORD         2030
#define VORN_ERR_INVALID_VERIFY_CODE   2033
/* The device refused a command as outdated (its counter was not above the device's); the
 * library seals it again by itself, so a caller sees this only if that keeps failing. */
#define VORN_ERR_STALE_COMMAND         2040
/* The device answers under another key than the one remembered for it; commands are refused
 * until VORN_AcceptDeviceIdentity. */
#define VORN_ERR_IDENTITY_CHANGED      2041
/* The device's record carries a trusted maker's certificate that does not hold for it (another
 * serial number, MAC, model or key): nothing was sent, and the device is withdrawn from the list. */
#define VORN_ERR_CERTIFICATE_FAILED    2043

/* Called on a thread of the library's with a VORN_DEVICE_RECORD_SIZE-byte
 * record; the record is valid only during the call. */
typedef void (*VORN_DEVICE_FIND_CALLBACK)(const void *record, void *userData);

/* mode is accepted for compatibility and not used. */
VORN_API int VORN_Start_V40(VORN_DEVICE_FIND_CALLBACK callback, int mode, void *userData);
/* Waits for a callback in progress; no callback comes after it returns. Refused
 * (VORN_ERR_PARAMETER) from inside the callback. */
VORN_API int VORN_Stop(void);
VORN_API int VORN_SendInquiry(void);
/* Asks one learnt device (by serial number) for its present record, say after a command to it
 * timed out: within VORN_ASK_GAP_MS an inquiry goes to its endpoints and to where inquiries go,
 * whose known-device filter holds every other present device, so in the main only the devices
 * asked (and those not heard since they left) answer. Returns at once; the answer arrives through
 * the callback like any other. VORN_ERR_DEVICE_NOT_FOUND for a device not learnt. */
VORN_API int VORN_AskDevice(const char *serialNumber);
#define VORN_ASK_GAP_MS                250
/* While discovery runs, every intervalMs after the rounds of the last VORN_SendInquiry a single
 * light inquiry goes out whose known-device filter holds every present device (one whose last
 * record was not a goodbye), so only devices that came back unheard, or were never heard, answer.
 * 0 turns it off; the default is VORN_DEFAULT_REFRESH_MS. */
VORN_API int VORN_SetRefreshInterval(uint32_t intervalMs);
/* How far the rounds of the last VORN_SendInquiry are: *roundsSent (or null) and *finished (or
 * null), 1 once they are over (two rounds in a row found no device, three when answers were seen
 * lost, or all eight were sent) and every maker's certificate still to check was checked, 0 while
 * they run or before any inquiry. */
VORN_API int VORN_GetInquiryProgress(uint32_t *roundsSent, uint32_t *finished);
#define VORN_DEFAULT_REFRESH_MS        30000
VORN_API int VORN_Clearup(void);
/* Levels: 0 off, 1 errors, 2 warnings, 3 information, 4 every datagram. A null
 * directory means $XDG_CACHE_HOME/vornsdk/log (or ~/.cache/vornsdk/log).
 * autoDelete removes this library's log files older than 7 days and all but
 * the 10 newest. */
VORN_API int VORN_SetLogToFile(int logLevel, const char *logDirectory, int autoDelete);
/* rule 0: every device answers; rule 1..255: only devices whose record byte
 * VORN_RECORD_DEVICE_FAMILY equals rule (VORN_FILTER_OWN_DEVICES: the maker's
 * own devices). Takes effect with the next inquiry and on every later record. */
VORN_API int VORN_SetDeviceFilterRule(int rule, int reserved1, int reserved2);
VORN_API uint32_t VORN_GetLastError(void);
/* The most devices a session learns (default 65536, at most three quarters of them from one
 * source); records of further devices are dropped, and the log says so. 0 is refused. */
VORN_API int VORN_SetDeviceLimit(uint32_t maxDevices);
/* The file that remembers each device's key across sessions, read at the next VORN_Start_V40.
 * Null or empty: the environment variable VORN_KNOWN_DEVICES_FILE if set, else
 * $XDG_DATA_HOME/vornsdk/known_devices (or ~/.local/share/...); "-": no file, memory only.
 * A key a trusted maker certified is remembered when first heard; any other only once
 * VORN_AcceptDeviceIdentity took it. */
VORN_API int VORN_SetKnownDevicesFile(const char *path);
/* Takes the key the device (by serial number) now answers under as its identity, after the
 * operator's word, and remembers it: a changed identity's record is delivered again (event 2)
 * without the mark; an unverified device's key is pinned from now on. */
VORN_API int VORN_AcceptDeviceIdentity(const char *serialNumber);

VORN_API int VORN_ModifyDeviceNetParam_V40(const char *mac, const char *password,
                                           const void *netParam, void *outBuffer,
                                           uint32_t outSize);
VORN_API int VORN_ActivateDevice(const char *serialNumber, const char *password);
VORN_API int VORN_ResetDefaultPasswd(const char *serialNumber, const char *securityCode);
/* The same, keeping the device's answer: outBuffer (outSize bytes, or null with 0) is zeroed
 * first; after a refusal byte 0 holds the attempts left, byte 1 the lock minutes. */
VORN_API int VORN_ResetDefaultPasswd_V40(const char *serialNumber, const char *securityCode,
                                         void *outBuffer, uint32_t outSize);
/* request: VORN_RESET_REQUEST_SIZE bytes; outInfo: VORN_RESET_RESPONSE_SIZE
 * bytes (or null), zeroed first, byte 0 attempts left, byte 1 lock minutes. */
VORN_API int VORN_ResetPasswd_V40(const char *serialNumber, const void *request, void *outInfo);
VORN_API int VORN_GetDeviceConfig(const char *serialNumber, uint32_t command,
                                  const void *inBuffer, uint32_t inSize,
                                  void *outBuffer, uint32_t outSize);
VORN_API int VORN_SetDeviceConfig(const char *serialNumber, uint32_t command,
                                  const void *inBuffer, uint32_t inSize,
                                  void *outBuffer, uint32_t outSize);
/* An activated device refuses this without its administrator password: see VORN_WifiParamCfg_V40. */
VORN_API int VORN_WifiParamCfg(const char *mac, const char *networkName, const char *wifiPassword);
/* adminPassword: the device's administrator password (null or empty on a device not activated). */
VORN_API int VORN_WifiParamCfg_V40(const char *mac, const char *networkName, const char *wifiPassword,
                                   const char *adminPassword);
VORN_API int VORN_WifiParamCheck(const char *mac, const char *networkName, const char *wifiPassword);

#ifdef __cplusplus
}
#endif
