#pragma once
/*
 * Device network SDK: logs in to one device over TCP at its address and port (PROTOCOL.md in this
 * folder), reads its configuration and logs out. The password never travels: login is a key
 * exchange on the password, and the device proves it knows the password before the client does.
 * Every call may come from any thread; errors are kept per calling thread.
 */
#include <stdint.h>

#if defined(DEVNETSDK_BUILDING)
#define DEVNET_API __attribute__((visibility("default")))
#else
#define DEVNET_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

enum DevNetError {
    DEVNET_NOERROR = 0,
    DEVNET_PASSWORD_ERROR = 1,       /* no such user, a wrong password, or a device that does not know it */
    DEVNET_NOENOUGHPRI = 2,          /* the user may not read this */
    DEVNET_NOINIT = 3,               /* DEVNET_Init() was not called */
    DEVNET_CHANNEL_ERROR = 4,
    DEVNET_NETWORK_FAIL_CONNECT = 7, /* no connection (refused, unreachable, or not allowed here) */
    DEVNET_NETWORK_SEND_ERROR = 8,
    DEVNET_NETWORK_RECV_ERROR = 9,   /* the connection closed */
    DEVNET_NETWORK_RECV_TIMEOUT = 10,
    DEVNET_NETWORK_ERRORDATA = 11,   /* a malformed answer, or a key share that proves nothing */
    DEVNET_PARAMETER_ERROR = 17,
    DEVNET_ILLEGAL_USER_ID = 47,     /* unknown login handle */
    DEVNET_INSUFFICIENT_BUFFER = 43, /* the buffer is smaller than the answer */
    DEVNET_NOT_SUPPORT = 23,         /* unknown configuration command */
    DEVNET_USER_LOCKED = 153         /* too many wrong passwords for this account; refused for a while */
};

/* Command of DEVNET_GetConfig: the device's user accounts, in the layout below. */
#define DEVNET_GET_USERCFG 6187
#define DEVNET_USERCFG_SIZE 536584
#define DEVNET_MAX_USERS 32
#define DEVNET_USER_ENTRY_OFFSET 4
#define DEVNET_USER_ENTRY_SIZE 16768
#define DEVNET_USER_NAME_OFFSET 4
#define DEVNET_USER_NAME_SIZE 16
#define DEVNET_USER_LEVEL_OFFSET 16650
#define DEVNET_USER_LEVEL_ADMIN 2

/* Filled with what the device tells about itself at login. */
typedef struct {
    uint8_t serialNumber[48];
    uint8_t reserved[32];
} DEVNET_DEVICEINFO;

DEVNET_API int DEVNET_Init(void);
/* Bounds every connect and every wait for an answer (default 5000 ms). */
DEVNET_API void DEVNET_SetTimeout(uint32_t milliseconds);
/* A login handle (>= 0), or -1 with the reason in DEVNET_GetLastError(). */
DEVNET_API int32_t DEVNET_Login(const char *address, uint16_t port, const char *userName, const char *password,
                                DEVNET_DEVICEINFO *deviceInfo);
DEVNET_API uint32_t DEVNET_GetLastError(void);
/* Non-zero on success; *returned gets the size of the answer. */
DEVNET_API int DEVNET_GetConfig(int32_t handle, uint32_t command, int32_t channel, void *buffer, uint32_t size,
                                uint32_t *returned);
DEVNET_API int DEVNET_Logout(int32_t handle);

#ifdef __cplusplus
}
#endif
