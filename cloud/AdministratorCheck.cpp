/*
 * Checks whether a device login belongs to an administrator. run logs in through the device
 * network SDK, confirms the answering device's serial number, reads the user configuration block
 * and hands it to userLevel, which scans fixed-size account entries for that user's level. Every
 * path after a successful login logs out before returning.
 */
#include "AdministratorCheck.h"

#include <DevNetSDK.h>

#include <QDebug>

#include <cstring>

namespace VornTool {

int AdministratorCheck::userLevel(const QByteArray &config, const QByteArray &user)
{
    for (int i = 0; i < DEVNET_MAX_USERS; ++i) {
        const qsizetype entry = DEVNET_USER_ENTRY_OFFSET + qsizetype(i) * DEVNET_USER_ENTRY_SIZE;
        // Stops at an entry that would run past the end of a short configuration, so reads stay
        // inside the buffer.
        if (entry + DEVNET_USER_ENTRY_SIZE > config.size())
            break;
        const char *name = config.constData() + entry + DEVNET_USER_NAME_OFFSET;
        // strnlen caps the name at its field size, since a full field holds no terminating zero.
        const QByteArray entryName(name, qsizetype(strnlen(name, DEVNET_USER_NAME_SIZE)));
        if (entryName == user)
            return uint8_t(config.at(entry + DEVNET_USER_LEVEL_OFFSET));
    }
    return -1;
}

AdministratorCheck AdministratorCheck::run(const QByteArray &address, quint16 port, const QByteArray &user,
                                           const QByteArray &password, const QByteArray &serialNumber)
{
    AdministratorCheck check;
    DEVNET_DEVICEINFO info;
    std::memset(&info, 0, sizeof info);
    const int32_t handle = DEVNET_Login(address.constData(), port, user.constData(), password.constData(), &info);
    if (handle < 0) {
        check.outcome = LoginFailed;
        check.error = DEVNET_GetLastError();
        return check;
    }
    const char *answered = reinterpret_cast<const char *>(info.serialNumber);
    check.answeredSerial = QByteArray(answered, qsizetype(strnlen(answered, sizeof info.serialNumber)));
    // A different serial means another device took the login, so its accounts are not read.
    if (check.answeredSerial != serialNumber) {
        check.outcome = OtherDevice;
        DEVNET_Logout(handle);
        return check;
    }

    QByteArray config(DEVNET_USERCFG_SIZE, '\0');
    const uint32_t size = DEVNET_USERCFG_SIZE;
    // The buffer starts with its own size, written before the read.
    std::memcpy(config.data(), &size, sizeof size);
    uint32_t returned = 0;
    if (!DEVNET_GetConfig(handle, DEVNET_GET_USERCFG, 0, config.data(), DEVNET_USERCFG_SIZE, &returned)) {
        check.outcome = ConfigReadFailed;
        check.error = DEVNET_GetLastError();
        qDebug() << "[UnbundPollexDialog]reading the user configuration failed, error" << check.error;
    } else {
        check.outcome = userLevel(config, user) == DEVNET_USER_LEVEL_ADMIN ? Administrator : NotAdministrator;
    }
    DEVNET_Logout(handle);
    return check;
}

} // namespace VornTool
