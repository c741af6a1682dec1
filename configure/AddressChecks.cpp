/*
 * Judges network fields the operator types, all as text: IPv4 and IPv6 addresses, masks, gateways,
 * ports, prefix lengths and time-server names. The dotted checks split on '.' and pass each part
 * to readPart, which admits only plain decimal digits up to 255, so signs, blanks and empty parts
 * fail. isGatewayInSubnet works on 32-bit values from ipv4Value and masks the address and the
 * gateway alike. The port checks share inRange, which goes through decimalValue, so a text that is
 * no number reads as 0 and falls below every lowest port.
 */
#include "AddressChecks.h"

#include "BatchAddress.h"

#include <QRegularExpression>
#include <QStringList>

namespace VornTool {

namespace {

// Reads one dotted part; false when it is not an unsigned decimal number of at most 255.
bool allOf(const QString &text, bool (*test)(QChar))
{
    // An empty text gives true, since no character fails the test. Callers reject the empty case
    // themselves: readPart through toUInt's ok flag, isHexGroup through its size check.
    for (const QChar c : text) {
        if (!test(c))
            return false;
    }
    return true;
}

bool isDecimalDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isHexDigit(QChar c)
{
    // Hex letters count in both cases, so "FFFF" and "ffff" are both one group.
    return isDecimalDigit(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// Digits only: toUInt alone would also take a sign or surrounding blanks.
bool readPart(const QString &part, uint &value)
{
    if (!allOf(part, isDecimalDigit))
        return false;
    bool ok = false;
    value = part.toUInt(&ok, 10);
    // Leading zeros pass, since only the digits and the value are checked: "010" reads as 10.
    return ok && value <= 255;
}

bool isHexGroup(const QString &part)
{
    // One to four hex digits, the width of one IPv6 group.
    return !part.isEmpty() && part.size() <= 4 && allOf(part, isHexDigit);
}

bool inRange(const QString &text, quint32 low, quint32 high)
{
    const quint32 value = decimalValue(text);
    return value >= low && value <= high;
}

} // namespace

bool isValidIpv4Address(const QString &text)
{
    // KeepEmptyParts keeps "1..2.3" at four parts, one of them empty, which readPart then refuses;
    // the text does not shrink to three parts.
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return false;
    uint value = 0;
    for (const QString &part : parts) {
        if (!readPart(part, value))
            return false;
    }
    return value != 0;
}

bool isValidSubnetMask(const QString &text)
{
    // Each alternative sets every octet left of the partial one to 255 and every octet right of it
    // to 0, so only contiguous masks match. \A and \z anchor the whole text, so trailing text,
    // even a newline, fails.
    static const QRegularExpression pattern(QStringLiteral(
        "\\A(?:(254|252|248|240|224|192|128|0)\\.0\\.0\\.0"
        "|255\\.(254|252|248|240|224|192|128|0)\\.0\\.0"
        "|255\\.255\\.(254|252|248|240|224|192|128|0)\\.0"
        "|255\\.255\\.255\\.(254|252|248|240|224|192|128|0))\\z"));
    return pattern.match(text).hasMatch();
}

bool isValidGateway(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return false;
    // This is checked before the parts, since the last-part rule below would refuse its 0.
    if (text == QLatin1String("0.0.0.0"))
        return true;
    uint value = 0;
    for (const QString &part : parts) {
        if (!readPart(part, value))
            return false;
    }
    return value != 0 && value != 255;
}

bool isGatewayInSubnet(const QString &gateway, const QString &address, const QString &mask)
{
    const QString trimmed = gateway.trimmed();
    if (trimmed.isEmpty() || trimmed == QLatin1String("0.0.0.0"))
        return true;
    const std::optional<quint32> host = ipv4Value(address);
    const std::optional<quint32> bits = ipv4Value(mask);
    const std::optional<quint32> router = ipv4Value(trimmed);
    if (!host || !bits || !router)
        return false;
    const quint32 network = *host & *bits;
    if ((*router & *bits) != network)
        return false;
    // A /31 has two hosts and neither is a network or broadcast address.
    const quint32 broadcast = network | ~*bits;
    // broadcast - network is 1 for a /31 and 0 for a /32, and in those cases any address in range
    // is accepted.
    return broadcast - network < 2 || (*router != network && *router != broadcast);
}

bool isValidIpv6Address(const QString &input)
{
    // Only this form is trimmed; every other text is judged exactly as given.
    if (input.trimmed() == QLatin1String("::"))
        return true;
    QString text = input;
    // Everything from the last '%' on is dropped without a check, so any zone text is accepted.
    const int zone = text.lastIndexOf(QLatin1Char('%'));
    if (zone >= 0)
        text.truncate(zone);

    const QStringList parts = text.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    const int count = parts.size();
    // Three parts is the fewest any form yields ("1::2") and eight the most ("1:2:3:4:5:6:7:8").
    if (count < 3 || count > 8)
        return false;
    const int compressions = text.count(QLatin1String("::"));
    if (count == 8 && compressions > 1)
        return false;
    const bool hasIpv4Tail = text.contains(QLatin1Char('.'));
    // Without exactly one "::", every group must be written out. That means eight parts, or seven
    // when the last part is a dotted IPv4 tail worth two groups.
    if (compressions != 1 && count < (hasIpv4Tail ? 7 : 8))
        return false;

    // The parts are walked from the end. An empty inner part is the "::" and stands for 9 - count
    // groups. Example "1::2": the parts are "1", "" and "2", compressed is 6, and used becomes 1 +
    // 6 + 1 = 8.
    int compressed = 9 - count;
    int used = 0;
    for (int i = count - 1; i >= 0; --i) {
        if (used >= 8)
            return false;
        const QString &part = parts.at(i);
        if (!part.isEmpty()) {
            if (isHexGroup(part)) {
                ++used;
            } else if (i == count - 1 && isValidIpv4Address(part)) {
                used += 2;
                // The tail fills two groups but was counted as one part, so the gap shrinks by
                // one.
                --compressed;
            } else {
                return false;
            }
        } else if (i == count - 1) {
            // A trailing empty part is allowed only as the end of a closing "::", and counts as
            // one zero group. Example "1::": 1 + 6 + 1 = 8.
            if (i == 0 || !parts.at(i - 1).isEmpty())
                return false;
            ++used;
        } else if (i == 0) {
            // In the same way, a leading empty part must open a "::".
            if (!parts.at(1).isEmpty())
                return false;
            ++used;
        } else {
            for (int group = 0; group < compressed; ++group) {
                if (used >= 8)
                    return false;
                ++used;
            }
        }
    }
    return used <= 8;
}

quint32 decimalValue(const QString &text)
{
    bool ok = false;
    const quint32 value = text.trimmed().toUInt(&ok, 10);
    // Unlike readPart, this trims first. Anything toUInt refuses, including values beyond quint32,
    // yields 0.
    return ok ? value : 0;
}

bool isValidDevicePort(const QString &text)
{
    return inRange(text, 2000, 65535);
}

bool isValidHttpPort(const QString &text)
{
    return inRange(text, 1, 65535);
}

bool isValidServicePort(const QString &text)
{
    return inRange(text, 2000, 65535);
}

bool isValidPrefixLength(const QString &text)
{
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok, 10);
    // The value is read here rather than through decimalValue, so a refused text is not taken for
    // a length of 0.
    return ok && value <= 127;
}

bool isValidNtpServer(const QString &text)
{
    const QString server = text.trimmed();
    if (server.isEmpty())
        return false;
    // A text made only of digits and dots is judged as an IPv4 address and never as a name, so
    // "1.2.3" fails.
    static const QRegularExpression dotted(QStringLiteral("^[0-9.]+$"));
    if (dotted.match(server).hasMatch())
        return isValidIpv4Address(server);
    // Labels of letters, digits and inner hyphens, at most 63 each and 253 in all.
    static const QRegularExpression name(QStringLiteral(
        "^(?=.{1,253}$)[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
    return name.match(server).hasMatch();
}

} // namespace VornTool
