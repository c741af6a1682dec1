/*
 * Converts dotted IPv4 text to one 32-bit number and back, so a batch address is the start plus an
 * index and the room in a subnet comes from masking.
 */
#include "BatchAddress.h"

#include <QStringList>

namespace VornTool {

namespace {

// The inverse of ipv4Value, highest byte first: 0xC0A8010A gives 192.168.1.10.
QString addressText(quint32 value)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(value >> 24)
        .arg((value >> 16) & 0xFF)
        .arg((value >> 8) & 0xFF)
        .arg(value & 0xFF);
}

} // namespace

std::optional<quint32> ipv4Value(const QString &text)
{
    // Keeping empty parts means "1..2.3" splits into four parts and the empty one fails toUInt, so
    // it is refused.
    const QStringList parts = text.trimmed().split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return std::nullopt;
    quint32 value = 0;
    for (const QString &part : parts) {
        bool ok = false;
        const uint byte = part.toUInt(&ok, 10);
        if (!ok || byte > 255)
            return std::nullopt;
        value = (value << 8) | byte;
    }
    return value;
}

QString batchAddress(const QString &startAddress, int index)
{
    const std::optional<quint32> start = ipv4Value(startAddress);
    if (!start || index < 0)
        return {};
    const quint64 value = quint64(*start) + quint64(index);
    if (value > 0xFFFFFFFFull)
        return {};
    return addressText(quint32(value));
}

qint64 batchAddressesThatFit(const QString &startAddress, const QString &subnetMask)
{
    const std::optional<quint32> start = ipv4Value(startAddress);
    const std::optional<quint32> mask = ipv4Value(subnetMask);
    if (!start || !mask)
        return 0;
    const quint32 network = *start & *mask;
    const quint32 broadcast = network | ~*mask;
    if (*start == network || *start == broadcast)
        return 0;
    return qint64(broadcast) - qint64(*start);
}

} // namespace VornTool
