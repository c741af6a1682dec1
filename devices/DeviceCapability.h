#pragma once

#include <QFlags>
#include <QtGlobal>

namespace VornTool {

// What the tool can do with a device beyond listing it. A flow that a device lacks the capability
// for is offered greyed, with the reason, never tried.
enum class DeviceCapability : quint16
{
    Activate = 0x01,
    RecoverPassword = 0x02,
    Wifi = 0x04,
    ChangeNetwork = 0x08,
    CloudUnbind = 0x10,
    SetTime = 0x20,        // set the clock, or point it at an NTP server
    ChangePassword = 0x40, // change a user's password with the present one
    Reboot = 0x80,
    FactoryDefault = 0x100, // soft: the network settings stay
    // The device tells more of itself (identity, network settings) to a login, and that is not
    // read yet; gone once read.
    ReadDetails = 0x200,
};
Q_DECLARE_FLAGS(DeviceCapabilities, DeviceCapability)
Q_DECLARE_OPERATORS_FOR_FLAGS(DeviceCapabilities)

// What a VORN device can do.
inline constexpr DeviceCapabilities kVornCapabilities =
    DeviceCapabilities(DeviceCapability::Activate) | DeviceCapability::RecoverPassword | DeviceCapability::Wifi
    | DeviceCapability::ChangeNetwork | DeviceCapability::CloudUnbind;

} // namespace VornTool
