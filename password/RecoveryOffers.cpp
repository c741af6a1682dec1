/*
 * Reads from a device record's capability bit fields which of the three later-recovery ways the
 * device offers, one bit each.
 */
#include "RecoveryOffers.h"

#include "VornDeviceInfo.h"

namespace VornTool {

namespace {

// A set bit turns the matching member true. ResetPasswordDialog's record constructor reads the
// same bits of capabilityFlags2 and capabilityFlags3.
constexpr unsigned kGuidOffered = 0x04;     // capabilityFlags2
constexpr unsigned kQuestionsOffered = 0x08; // capabilityFlags2
constexpr unsigned kEmailOffered = 0x02;     // capabilityFlags3

} // namespace

RecoveryOffers::RecoveryOffers(const VornDeviceInfo &record)
    : guid(record.capabilityFlags2 & kGuidOffered)
    , questions(record.capabilityFlags2 & kQuestionsOffered)
    , email(record.capabilityFlags3 & kEmailOffered)
{
}

} // namespace VornTool
