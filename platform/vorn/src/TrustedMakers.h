#pragma once
#include "VornWire.h"

namespace vornsdk {

/*
 * The maker keys whose device certificates this build trusts, named when it is built
 * (-DVORN_MAKER_PUBLIC_KEYS). A build that names none trusts no certificate: every device is then
 * unverified, and only the operator's word stands for its key.
 */
namespace TrustedMakers {

bool trusts(const vornwire::PublicKey &makerKey);

} // namespace TrustedMakers
} // namespace vornsdk
