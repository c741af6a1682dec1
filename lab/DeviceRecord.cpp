/*
 * Builds a device's fixed-size discovery record by writing its fields into a zero-filled buffer at
 * fixed byte offsets. Integers are written low byte first whatever the host's byte order, and any
 * byte no field covers stays zero.
 */
#include "DeviceRecord.h"

#include "VirtualDevice.h"
#include "VornSDK.h"

#include <cstring>

namespace vornlab {
namespace {

// Writes into a buffer it does not own, so the QByteArray passed in must outlive it and be large
// enough for every offset used.
class RecordWriter
{
public:
    explicit RecordWriter(QByteArray &bytes) : m_bytes(bytes) {}

    // Texts are cut one byte short of their field so every field keeps its terminator.
    void text(int offset, int width, const QByteArray &value)
    {
        // The terminator is the zero the buffer was filled with, not a byte written here, so this
        // relies on a fresh zeroed buffer: a 20-byte MAC field takes at most 19 bytes and keeps
        // byte 20 at zero.
        const int n = qMin(int(value.size()), width - 1);
        std::memcpy(m_bytes.data() + offset, value.constData(), size_t(n));
    }
    void u8(int offset, uint8_t v) { m_bytes[offset] = char(v); }
    // Little-endian: 0x1F90 at offset 436 becomes 0x90 at 436 and 0x1F at 437.
    void u16(int offset, uint16_t v)
    {
        for (int i = 0; i < 2; ++i)
            m_bytes[offset + i] = char((v >> (8 * i)) & 0xff);
    }
    void u32(int offset, uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes[offset + i] = char((v >> (8 * i)) & 0xff);
    }

private:
    QByteArray &m_bytes;
};

} // namespace

QByteArray deviceRecord(const VirtualDevice &d, int32_t event)
{
    // The zero fill terminates every text field and leaves unwritten gaps and reserved bytes at
    // zero.
    QByteArray bytes(VORN_DEVICE_RECORD_SIZE, '\0');
    RecordWriter w(bytes);
    w.text(12, 48, d.serialNumber);
    w.text(60, 20, d.mac);
    w.text(80, 16, d.ipv4Address);
    w.text(96, 16, d.ipv4SubnetMask);
    w.u32(112, d.deviceClass);
    w.u32(116, d.port);
    w.u32(120, d.channelCount);
    w.text(128, 48, d.softwareVersion);
    w.text(176, 48, d.dspVersion);
    w.text(224, 48, d.bootTime);
    // The event is the only field not taken from the device, so two records of one device built
    // with the same event are equal exactly when the device's written fields are.
    w.u32(272, uint32_t(event));
    w.text(276, 24, d.deviceDescription);
    w.text(324, 16, d.ipv4Gateway);
    w.text(340, 46, d.ipv6Address);
    w.text(386, 46, d.ipv6Gateway);
    w.u8(432, d.ipv6PrefixLength);
    w.u8(433, d.capabilityFlags);
    w.u8(434, d.dhcpEnabled ? 1 : 0);
    w.u8(435, d.extNetInfo);
    w.u16(436, d.httpPort);
    // Derived from the device's state by activationState() rather than copied from a stored field.
    w.u8(459, d.activationState());
    w.u8(484, d.capabilityFlags2);
    w.u8(485, d.cloudSupport);
    w.u8(486, d.cloudStatus);
    w.u32(488, d.recordKind);
    w.u8(492, d.verifyCodeRequired);
    w.u8(496, d.wifiRegionFlags);
    w.u8(497, d.wifiEnhancement);
    w.u8(498, d.wifiRegion);
    w.u8(499, d.capabilityFlags3);
    w.u8(500, d.deviceFamily);
    w.u8(VORN_RECORD_EMAIL_RESET_MODE, d.emailResetMode);
    w.u32(VORN_RECORD_SDK_SERVICE_PORT, uint32_t(d.sdkServicePort));
    w.u8(VORN_RECORD_USER_KIND, d.userKind);
    w.text(VORN_RECORD_USER_NAME, 33, d.userName);
    return bytes;
}

} // namespace vornlab
