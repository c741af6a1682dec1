/*
 * Converts between the library's packed VornNetParam and the protocol-neutral NetworkSettings.
 * Only the DHCP flag, the three IPv4 texts and the two ports cross over; the IPv6 fields and
 * sdkServicePort stay as the record holds them.
 */
#include "VornNetSettings.h"

#include "RecordText.h"

VornTool::NetworkSettings networkSettingsOf(const VornNetParam &param)
{
    VornTool::NetworkSettings settings;
    // Only a stored 1 counts as DHCP on.
    settings.dhcp = param.dhcpEnabled == 1;
    settings.ipv4Address = QString::fromLatin1(fieldText(param.ipv4Address));
    settings.ipv4Mask = QString::fromLatin1(fieldText(param.ipv4SubnetMask));
    settings.ipv4Gateway = QString::fromLatin1(fieldText(param.ipv4Gateway));
    settings.port = param.port;
    settings.httpPort = param.httpPort;
    return settings;
}

void applyNetworkSettings(VornNetParam &param, const VornTool::NetworkSettings &settings)
{
    param.dhcpEnabled = settings.dhcp ? 1 : 0;
    // Empty text and zero ports keep the record's value, so a caller may fill in only the fields
    // it edits.
    if (!settings.ipv4Address.isEmpty())
        copyTextField(param.ipv4Address, settings.ipv4Address.toLatin1());
    if (!settings.ipv4Mask.isEmpty())
        copyTextField(param.ipv4SubnetMask, settings.ipv4Mask.toLatin1());
    if (!settings.ipv4Gateway.isEmpty())
        copyTextField(param.ipv4Gateway, settings.ipv4Gateway.toLatin1());
    if (settings.port != 0)
        param.port = settings.port;
    if (settings.httpPort != 0)
        param.httpPort = settings.httpPort;
}
