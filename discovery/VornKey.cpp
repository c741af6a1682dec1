/*
 * Builds VORN device keys from the shared DeviceEntry prefix for the VORN protocol, followed by
 * the serial number, a NUL character and the MAC, and splits such keys back apart.
 */
#include "VornKey.h"

#include "DeviceEntry.h"

QString vornProtocol()
{
    return QStringLiteral("VORN");
}

QString vornKey(const QString &serialNumber, const QString &mac)
{
    return VornTool::DeviceEntry::makeKey(vornProtocol(), serialNumber + QChar(0) + mac);
}

bool splitVornKey(const QString &key, QString &serialNumber, QString &mac)
{
    const QString prefix = VornTool::DeviceEntry::makeKey(vornProtocol(), QString());
    if (!key.startsWith(prefix))
        return false;
    // The first NUL after the prefix separates the serial number from the MAC.
    const int separator = key.indexOf(QChar(0), prefix.size());
    if (separator < 0)
        return false;
    serialNumber = key.mid(prefix.size(), separator - prefix.size());
    mac = key.mid(separator + 1);
    return true;
}
