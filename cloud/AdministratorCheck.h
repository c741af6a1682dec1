#pragma once

#include <QByteArray>

#include <cstdint>

namespace VornTool {

// Proof that a device user is one of the device's administrators: log in with the device network
// SDK, read the user accounts, and log out again whatever happened.
struct AdministratorCheck
{
    enum Outcome {
        Administrator,
        NotAdministrator,
        LoginFailed,      // error: the SDK's reason (1: wrong user name or password)
        ConfigReadFailed, // error: the SDK's reason
        OtherDevice,      // the login succeeded, but with another device (answeredSerial) than the one meant
    };

    Outcome outcome = LoginFailed;
    uint32_t error = 0;
    QByteArray answeredSerial; // the serial number of the device that took the login

    // Blocks for as long as the SDK takes (bounded by its time-out): call it off the GUI thread.
    // The device at the address must be the one with serialNumber: a login binds the device's
    // serial number, so a device elsewhere that shares the password (a stale address in the list,
    // or someone relaying the login to it) is not taken for the one meant.
    static AdministratorCheck run(const QByteArray &address, quint16 port, const QByteArray &user,
                                  const QByteArray &password, const QByteArray &serialNumber);
    // The level of the first account named exactly user in the device's user configuration, or
    // -1 when there is none.
    static int userLevel(const QByteArray &config, const QByteArray &user);
};

} // namespace VornTool
