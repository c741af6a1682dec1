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
    };

    Outcome outcome = LoginFailed;
    uint32_t error = 0;

    // Blocks for as long as the SDK takes (bounded by its time-out): call it off the GUI thread.
    static AdministratorCheck run(const QByteArray &address, quint16 port, const QByteArray &user,
                                  const QByteArray &password);
    // The level of the first account named exactly user in the device's user configuration, or
    // -1 when there is none.
    static int userLevel(const QByteArray &config, const QByteArray &user);
};

} // namespace VornTool
