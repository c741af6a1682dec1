/*
 * Builds a list of virtual devices that depends only on the seed, apart from each security code,
 * which also mixes in the lab secret. One mt19937_64 feeds, in a fixed order, each device's model,
 * date-stamped serial, MAC, IPv4 and IPv6 addresses, capability bits, ports, versions, user and
 * password. generateOnvifDevices reruns that list for the same seed, moves each entry onto
 * 127.1.x.y and gives it an ONVIF face. All fields come from one shared generator in sequence, so
 * adding, removing or reordering a draw changes every device after it.
 */
#include "DeviceGenerator.h"

#include "LabSecret.h"

#include <random>

namespace vornlab {
namespace {

// Fixed traits that every device drawn from this model copies; recorder and wireless also set some
// capability bits without any draw.
struct Model
{
    const char *description;
    const char *serialPrefix;
    uint32_t deviceClass;
    uint32_t channels;
    bool recorder;
    bool wireless;
    uint8_t deviceFamily;
};

// Recorders sit in the class range 0x9D00-0x9FFF, which the batch network form treats apart.
const Model kModels[] = {
    {"VC-2120F-I", "VC2120FI", 0x2031, 1, false, false, 3},
    {"VC-2346G2-IS", "VC2346G2IS", 0x2112, 1, false, false, 3},
    {"VC-2T47G-LU", "VC2T47GLU", 0x21a4, 1, false, false, 3},
    {"VC-1W24-IW", "VC1W24IW", 0x2404, 1, false, true, 3},
    {"VC-2D41-WD", "VC2D41WD", 0x2406, 1, false, true, 3},
    {"VD-4F22-PTZ", "VD4F22PTZ", 0x2bc2, 1, false, false, 3},
    {"VR-7604NI-Q1", "VR7604NIQ1", 0x9d12, 4, true, false, 3},
    {"VR-7608NI-K2", "VR7608NIK2", 0x9e40, 8, true, false, 3},
    {"VR-7716NI-I4", "VR7716NII4", 0x9f21, 16, true, false, 3},
    {"VR-9632NI-M8", "VR9632NIM8", 0x9ff1, 32, true, false, 3},
    {"LT-C12-2MP", "LTC122MP", 0x0311, 1, false, false, 1},
    {"LT-N08-4K", "LTN084K", 0x9d80, 8, true, false, 1},
};

const char *const kFirmware[] = {"V5.5.82", "V5.6.5", "V5.7.3", "V5.7.12", "V4.1.66", "V4.30.0"};
const char *const kDsp[] = {"V7.3", "V7.4", "V1.0", "V2.1", "V5.0"};

class Rng
{
public:
    explicit Rng(quint64 seed) : m_engine(seed) {}
    // mt19937_64's sequence is fixed by the standard; distributions are not, so none is used.
    quint64 next() { return m_engine(); }
    // below(n) turns a raw draw into 0 to n-1 by remainder, so n must be above zero; chance(70) is
    // true for remainders 0 to 69.
    int below(int n) { return int(next() % quint64(n)); }
    bool chance(int percent) { return below(100) < percent; }

private:
    std::mt19937_64 m_engine;
};

// Decimal, padded with zeros up to width but never cut: number(7, 2) gives "07", number(2024, 2)
// stays "2024".
QByteArray number(quint64 v, int width)
{
    return QByteArray::number(v).rightJustified(width, '0');
}

// Keeps only the lowest byte, as two lowercase hex digits: hex2(0x10a) gives "0a".
QByteArray hex2(int v)
{
    return QByteArray::number(v & 0xff, 16).rightJustified(2, '0');
}

// The draws keep the generator's sequence (and so every device after this one) as it was; the lab's
// secret makes the code one that the seed alone does not give.
QByteArray securityCodeFrom(Rng &rng, const QByteArray &secretPart)
{
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    constexpr int kLetters = int(sizeof alphabet) - 1;
    // Each of the 16 letters adds a draw below 32 to the secret byte at the same position and
    // wraps: a draw of 5 with byte 200 gives (5 + 200) % 32 = 13. secretPart must hold at least 16
    // bytes.
    QByteArray code;
    for (int i = 0; i < 16; ++i)
        code += alphabet[(rng.below(kLetters) + uint8_t(secretPart[i])) % kLetters];
    return code;
}

} // namespace

// A count of zero or below returns an empty list without drawing; branches that draw only
// sometimes still repeat exactly for a given seed.
QVector<VirtualDevice> generateDevices(int count, quint64 seed)
{
    QVector<VirtualDevice> devices;
    if (count <= 0)
        return devices;
    devices.reserve(count);
    Rng rng(seed);
    // MACs walk the 24-bit space with an odd stride from a seeded start, so they never repeat.
    const quint64 macStart = rng.next() & 0xffffff;
    // ORing with 1 makes the stride odd, and an odd stride shares no factor with 2^24, so the
    // first 2^24 indices get different MACs; start 0x000010 with stride 3 gives device 2 the value
    // 0x000016.
    const quint64 macStride = (rng.next() & 0xffff) | 1;

    for (int i = 0; i < count; ++i) {
        const Model &m = kModels[rng.below(int(std::size(kModels)))];
        VirtualDevice d;
        d.deviceDescription = m.description;
        d.deviceClass = m.deviceClass;
        d.channelCount = m.channels;
        d.deviceFamily = m.deviceFamily;
        // The lab certifies its own devices only; other makers' devices come without a certificate.
        d.certified = m.deviceFamily == kOwnFamily;
        const int year = 2019 + rng.below(7);
        const int month = 1 + rng.below(12);
        const int day = 1 + rng.below(28);
        // The 9-digit index i + 1 makes serials unique within one call, whatever the model and
        // date draws: device 0 ends in 000000001.
        d.serialNumber = QByteArray(m.serialPrefix) + number(year, 4) + number(month, 2)
            + number(day, 2) + "CCWR" + number(quint64(i) + 1, 9);

        const quint64 mac = (macStart + quint64(i) * macStride) & 0xffffff;
        d.mac = "02-56-4f-" + hex2(int(mac >> 16)) + '-' + hex2(int(mac >> 8)) + '-' + hex2(int(mac));

        const int net = rng.below(3);
        // Hosts run from 2 to 251 in each group of 250 devices, and the third octet counts the
        // groups: device 251 gets x.y.1.3 in whichever network was drawn.
        const int hostHigh = (i / 250) % 256, hostLow = i % 250 + 2;
        if (net == 0) {
            d.ipv4Address = "192.168." + QByteArray::number(hostHigh) + '.' + QByteArray::number(hostLow);
            d.ipv4Gateway = "192.168." + QByteArray::number(hostHigh) + ".1";
            d.ipv4SubnetMask = "255.255.255.0";
        } else if (net == 1) {
            d.ipv4Address = "10.20." + QByteArray::number(hostHigh) + '.' + QByteArray::number(hostLow);
            d.ipv4Gateway = "10.20.0.1";
            d.ipv4SubnetMask = "255.255.0.0";
        } else {
            d.ipv4Address = "172.16." + QByteArray::number(hostHigh) + '.' + QByteArray::number(hostLow);
            d.ipv4Gateway = "172.16.0.1";
            d.ipv4SubnetMask = "255.240.0.0";
        }

        d.capabilityFlags = 0;
        if (rng.chance(55)) {
            d.capabilityFlags |= 0x01;
            if (rng.chance(70))
                d.capabilityFlags |= 0x02;
            // The IPv6 host part is i + 2 in hex, so device 10 ends in ::c; devices without bit
            // 0x01 keep the default IPv6 fields.
            d.ipv6Address = "fd00:5a1b:" + QByteArray::number(net + 1) + "::"
                + QByteArray::number(i + 2, 16);
            d.ipv6Gateway = "fd00:5a1b:" + QByteArray::number(net + 1) + "::1";
            d.ipv6PrefixLength = 64;
        }
        if (rng.chance(70)) {
            d.capabilityFlags |= 0x04;
            d.dhcpEnabled = rng.chance(30);
        }
        if (rng.chance(70))
            d.capabilityFlags |= 0x40;
        if (m.recorder)
            d.capabilityFlags |= 0x80;
        d.extNetInfo = rng.chance(90) ? 1 : 0;

        d.port = rng.chance(80) ? 8000 : uint16_t(8000 + rng.below(100));
        d.httpPort = rng.chance(75) ? 80 : (rng.chance(50) ? 8080 : 0);
        d.sdkServicePort = rng.chance(80) ? 8443 : 443;

        const char *fw = kFirmware[rng.below(int(std::size(kFirmware)))];
        d.softwareVersion = QByteArray(fw) + " build " + number(year % 100, 2) + number(month, 2)
            + number(day, 2);
        d.dspVersion = QByteArray(kDsp[rng.below(int(std::size(kDsp)))]) + ", build "
            + number(year % 100, 2) + number(1 + rng.below(12), 2) + number(1 + rng.below(28), 2);
        d.bootTime = "2026," + number(1 + rng.below(12), 2) + ',' + number(1 + rng.below(28), 2)
            + ',' + number(rng.below(24), 2) + ':' + number(rng.below(60), 2) + ':'
            + number(rng.below(60), 2);

        d.capabilityFlags2 = 0;
        if (rng.chance(50))
            d.capabilityFlags2 |= 0x01;
        if (rng.chance(60))
            d.capabilityFlags2 |= 0x04;
        if (rng.chance(60))
            d.capabilityFlags2 |= 0x08;
        d.capabilityFlags3 = 0;
        // || stops at the first true operand, so recorders (and, below, wireless models) skip this
        // chance draw.
        if (m.recorder || rng.chance(10))
            d.capabilityFlags3 |= 0x01;
        if (rng.chance(40)) {
            d.capabilityFlags3 |= 0x02;
            d.emailResetMode = rng.chance(50) ? 2 : 1;
        }
        if (m.wireless || rng.chance(8)) {
            static const uint8_t regionSets[] = {0x3f, 0x11, 0x05, 0x21, 0x1f};
            d.wifiRegionFlags = regionSets[rng.below(int(std::size(regionSets)))];
            QVector<uint8_t> offered;
            for (uint8_t bit = 0; bit < 8; ++bit) {
                if (d.wifiRegionFlags & (1u << bit))
                    offered.append(bit);
            }
            // Every region set has at least one bit, so offered is never empty and below gets a
            // positive count; with 0x05 the region is 0 or 2.
            d.wifiRegion = offered[rng.below(int(offered.size()))];
            d.capabilityFlags3 |= 0x04;
            if (rng.chance(60)) {
                d.capabilityFlags2 |= 0x80;
                d.wifiEnhancement = rng.chance(50) ? 1 : 0;
            }
        }

        const int cloud = rng.below(10);
        // Draws 0 to 5 give support 1, 6 to 8 give 2 and 9 gives 0; only support 1 draws a status
        // and a verify-code setting.
        d.cloudSupport = cloud < 6 ? 1 : (cloud < 9 ? 2 : 0);
        if (d.cloudSupport == 1) {
            d.cloudStatus = rng.chance(40) ? 1 : 2;
            d.verifyCodeRequired = rng.chance(70) ? 1 : 0;
        }

        if (rng.chance(85)) {
            d.userKind = 0;
            d.userName = "admin";
        } else {
            d.userKind = uint8_t(1 + rng.below(3));
            d.userName = "operator" + QByteArray::number(d.userKind);
        }

        // The secret part is keyed by seed and index, so no two devices in a list share its input.
        d.securityCode = securityCodeFrom(
            rng, deriveFromLabSecret("security code:" + QByteArray::number(seed) + ':' + QByteArray::number(i), 16));
        if (rng.chance(70))
            d.adminPassword = kGeneratedPassword;
        else if (d.cloudStatus == 1)
            d.cloudStatus = 2; // nothing is switched on before the first password
        // The label repeats for the same seed and index, so a regenerated list hands each device
        // the same label again.
        makeKeyPair(d, QByteArray::number(seed) + ':' + QByteArray::number(i));
        devices.append(d);
    }
    return devices;
}

QVector<VirtualDevice> generateOnvifDevices(int count, quint64 seed)
{
    // Starts from the list generateDevices gives for this seed and reshapes each entry in place
    // without further draws, so both lists line up by index.
    QVector<VirtualDevice> devices = generateDevices(count, seed);
    for (int i = 0; i < devices.size(); ++i) {
        VirtualDevice &d = devices[i];
        // Six prefix characters plus at most 40 keep the serial within the 47 characters a saved
        // device may hold.
        d.serialNumber = "ONVIF-" + d.serialNumber.left(40);
        d.mac.replace(3, 5, "4f-56");
        d.ipv4Address = "127.1." + QByteArray::number(i / 250) + '.' + QByteArray::number(i % 250 + 1);
        d.ipv4SubnetMask = "255.0.0.0";
        d.ipv4Gateway = "127.0.0.1";
        if (!d.activated())
            d.adminPassword = kGeneratedPassword;
        d.userName = "admin";
        d.speaksVorn = i % 2 == 1;
        d.onvif.enabled = true;
        d.onvif.name = "Lab camera " + QByteArray::number(i + 1);
        d.onvif.location = "lab/bench-" + QByteArray::number(i / 50 + 1);
        // The label is rebuilt from the new serial, so it differs from the one generateDevices
        // used at the same position.
        makeKeyPair(d, "onvif:" + d.serialNumber);
    }
    return devices;
}

} // namespace vornlab
