#pragma once

struct VornDeviceInfo;

namespace VornTool {

// The ways a device offers for recovering its administrator password later, as its record
// announces them; each needs setting up while the password is known.
struct RecoveryOffers
{
    bool guid = false;      // export of the GUID file
    bool questions = false; // three security questions
    bool email = false;     // a reserved e-mail address

    RecoveryOffers() = default;
    explicit RecoveryOffers(const VornDeviceInfo &record);
    bool any() const { return guid || questions || email; }
};

} // namespace VornTool
