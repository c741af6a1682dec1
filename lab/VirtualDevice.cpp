/*
 * Gives simulated devices value comparison over all their fields, the device's own password rule,
 * and Ed25519 key pairs through libsodium. makeKeyPair fills keySeed, either randomly or derived
 * from the lab secret, then calls derivePublicKey to compute publicKey from it. The secret half of
 * the pair is wiped and never stored on the device.
 */
#include "VirtualDevice.h"

#include "LabSecret.h"

#include <sodium.h>

namespace vornlab {

bool VirtualDevice::operator==(const VirtualDevice &o) const
{
    // Compares secrets, counters, the failure mode and the ONVIF settings as well, so even one
    // extra failed attempt makes two copies unequal. A new member must be added here to take part.
    return serialNumber == o.serialNumber && mac == o.mac && ipv4Address == o.ipv4Address
        && ipv4SubnetMask == o.ipv4SubnetMask && ipv4Gateway == o.ipv4Gateway
        && ipv6Address == o.ipv6Address && ipv6Gateway == o.ipv6Gateway
        && ipv6PrefixLength == o.ipv6PrefixLength && deviceClass == o.deviceClass
        && port == o.port && httpPort == o.httpPort && sdkServicePort == o.sdkServicePort
        && channelCount == o.channelCount && softwareVersion == o.softwareVersion
        && dspVersion == o.dspVersion && bootTime == o.bootTime
        && deviceDescription == o.deviceDescription && recordKind == o.recordKind
        && capabilityFlags == o.capabilityFlags && capabilityFlags2 == o.capabilityFlags2
        && capabilityFlags3 == o.capabilityFlags3 && dhcpEnabled == o.dhcpEnabled
        && extNetInfo == o.extNetInfo && cloudSupport == o.cloudSupport
        && cloudStatus == o.cloudStatus && verifyCodeRequired == o.verifyCodeRequired
        && wifiRegionFlags == o.wifiRegionFlags && wifiRegion == o.wifiRegion
        && wifiEnhancement == o.wifiEnhancement && emailResetMode == o.emailResetMode
        && userKind == o.userKind && userName == o.userName && deviceFamily == o.deviceFamily
        && certified == o.certified
        && adminPassword == o.adminPassword && securityCode == o.securityCode
        && cloudVerifyCode == o.cloudVerifyCode
        && channelDefaultPassword == o.channelDefaultPassword
        && wifiNetworkName == o.wifiNetworkName && wifiPassphrase == o.wifiPassphrase
        && keySeed == o.keySeed && publicKey == o.publicKey && guid == o.guid
        && securityAnswers == o.securityAnswers && reservedEmail == o.reservedEmail
        && keyNonce == o.keyNonce && mailNonce == o.mailNonce
        && failedAttempts == o.failedAttempts && lockedUntilMs == o.lockedUntilMs
        && failure == o.failure && online == o.online && speaksVorn == o.speaksVorn && onvif == o.onvif;
}

bool isPasswordAcceptable(const QByteArray &password)
{
    // Examples: Passw0rd passes with upper, lower and digits; password123 passes with lower and
    // digits; abcdefgh fails with only one kind.
    if (password.size() < 8 || password.size() > 16)
        return false;
    const QByteArray lower = password.toLower();
    if (lower == "admin" || lower == "nimda")
        return false;
    int digits = 0, upper = 0, lowerCase = 0, other = 0;
    // Each kind counts once however often it appears, so the sum is at most 4. Any byte that is
    // not an ASCII letter or digit, non-ASCII bytes included, counts as other.
    for (char c : password) {
        if (c >= '0' && c <= '9')
            digits = 1;
        else if (c >= 'A' && c <= 'Z')
            upper = 1;
        else if (c >= 'a' && c <= 'z')
            lowerCase = 1;
        else
            other = 1;
    }
    return digits + upper + lowerCase + other >= 2;
}

void makeKeyPair(VirtualDevice &device, const QByteArray &from)
{
    // sodium_init may run any number of times; if it fails, qFatal aborts, since no key could be
    // made.
    if (sodium_init() < 0)
        qFatal("libsodium cannot be initialised");
    device.keySeed.resize(crypto_sign_SEEDBYTES);
    auto *seed = reinterpret_cast<unsigned char *>(device.keySeed.data());
    // An empty text draws random bytes into the resized seed. Otherwise the seed is derived from
    // the key seed: prefix plus the text, so the same text and lab secret give the same key.
    if (from.isEmpty())
        randombytes_buf(seed, crypto_sign_SEEDBYTES);
    else
        device.keySeed = deriveFromLabSecret("key seed:" + from, crypto_sign_SEEDBYTES);
    derivePublicKey(device);
}

// Regenerates the whole pair from the seed, keeps only the public half, and wipes the secret key
// from the stack. A seed of the wrong size leaves publicKey unchanged.
bool derivePublicKey(VirtualDevice &device)
{
    if (sodium_init() < 0)
        qFatal("libsodium cannot be initialised");
    if (device.keySeed.size() != crypto_sign_SEEDBYTES)
        return false;
    unsigned char pk[crypto_sign_PUBLICKEYBYTES];
    unsigned char sk[crypto_sign_SECRETKEYBYTES];
    crypto_sign_seed_keypair(pk, sk, reinterpret_cast<const unsigned char *>(device.keySeed.constData()));
    sodium_memzero(sk, sizeof sk);
    device.publicKey = QByteArray(reinterpret_cast<const char *>(pk), sizeof pk);
    return true;
}

} // namespace vornlab
