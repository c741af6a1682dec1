/*
 * Provides device records for the device-list tests. makeDevice zeroes a record, fills its
 * identity and addresses from the number n, and sets the ports, capability and state fields a
 * plausible camera has. summaryOf reads back the serial number, MAC and IPv4 address of such a
 * record into the smaller DeviceInfo form.
 */
#pragma once

#include "DeviceInfo.h"
#include "RecordText.h"
#include "VornDeviceInfo.h"

#include <QByteArray>
#include <QString>

#include <cstring>

// A plausible activated camera; tests change what they look at.
inline VornDeviceInfo makeDevice(int n, const QString &address = QString())
{
    VornDeviceInfo info;
    // Zeroing first means that every field not set below reads as zero.
    std::memset(&info, 0, sizeof info);
    // n = 5 gives "VC-CAM5-SN000005", with the number padded to six digits.
    const QByteArray serial = QStringLiteral("VC-CAM%1-SN%2").arg(n).arg(n, 6, 10, QLatin1Char('0')).toLatin1();
    // The last three groups hold the low 24 bits of n in hex, so n = 258 ends in "00-01-02".
    const QByteArray mac = QStringLiteral("00-1a-2b-%1-%2-%3")
                                   .arg((n >> 16) & 0xff, 2, 16, QLatin1Char('0'))
                                   .arg((n >> 8) & 0xff, 2, 16, QLatin1Char('0'))
                                   .arg(n & 0xff, 2, 16, QLatin1Char('0'))
                                   .toLatin1();
    // Without an address the last two octets come from n's low 16 bits, so n = 258 gives third
    // octet 1 and fourth octet 2, and values of n below 65536 get distinct addresses.
    const QByteArray ip = (address.isEmpty() ? QStringLiteral("192.168.%1.%2").arg((n >> 8) & 0xff).arg(n & 0xff)
                                             : address)
                                  .toLatin1();
    copyTextField(info.serialNumber, serial);
    copyTextField(info.mac, mac);
    copyTextField(info.ipv4Address, ip);
    copyTextField(info.ipv4SubnetMask, "255.255.255.0");
    copyTextField(info.ipv4Gateway, "192.168.1.1");
    copyTextField(info.ipv6Address, "fe80::1");
    copyTextField(info.ipv6Gateway, "fe80::fe");
    copyTextField(info.deviceDescription, "VC-2120F-I");
    copyTextField(info.softwareVersion, "V5.5.0build 180801");
    copyTextField(info.dspVersion, "V7.3 build 180721");
    copyTextField(info.bootTime, "2026-12-12 08:00:00");
    info.port = 8000;
    info.httpPort = 80;
    info.sdkServicePort = 8443;
    info.channelCount = 1;
    info.ipv6PrefixLength = 64;
    info.extNetInfo = 1;
    info.capabilityFlags = 0x07;
    info.dhcpEnabled = 0;
    info.activationState = 0;
    info.cloudSupport = 1;
    info.cloudStatus = 2;
    info.event = 1;
    return info;
}

// What the selection hands the configuration page of a device: its identity.
inline DeviceInfo summaryOf(const VornDeviceInfo &record)
{
    DeviceInfo device;
    device.serialNumber = QString::fromLatin1(fieldText(record.serialNumber));
    device.mac = QString::fromLatin1(fieldText(record.mac));
    device.ipv4Address = QString::fromLatin1(fieldText(record.ipv4Address));
    return device;
}
