/*
 * Gathers the IPv4 address and prefix pairs of the interfaces that are up, then answers whether an
 * address lies in any of them. holds() relies on QHostAddress::isInSubnet. text() masks each
 * address down to its network and drops duplicates.
 */
#include "LocalSubnets.h"

#include <QNetworkInterface>
#include <QStringList>

namespace VornTool {

LocalSubnets::LocalSubnets(const QList<Subnet> &subnets)
    : m_subnets(subnets)
{
}

LocalSubnets LocalSubnets::ofThisComputer()
{
    QList<Subnet> subnets;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        if (!interface.flags().testFlag(QNetworkInterface::IsUp))
            continue;
        for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
            // Entries whose prefix length is unknown (-1) are skipped. Loopback interfaces count
            // too, since only IsUp is tested.
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol && entry.prefixLength() >= 0)
                subnets.append({entry.ip(), entry.prefixLength()});
        }
    }
    return LocalSubnets(subnets);
}

bool LocalSubnets::holds(const QString &ipv4Address) const
{
    QHostAddress address;
    // Text that is empty, does not parse, or is not IPv4 is answered true, so such a device is
    // never marked out of reach.
    if (ipv4Address.isEmpty() || !address.setAddress(ipv4Address) || address.protocol() != QAbstractSocket::IPv4Protocol)
        return true;
    for (const Subnet &subnet : m_subnets) {
        if (address.isInSubnet(subnet.first, subnet.second))
            return true;
    }
    return false;
}

QString LocalSubnets::text() const
{
    QStringList networks;
    for (const Subnet &subnet : m_subnets) {
        const quint32 mask = subnet.second == 0 ? 0 : ~quint32(0) << (32 - subnet.second);
        const QString network =
            QStringLiteral("%1/%2").arg(QHostAddress(subnet.first.toIPv4Address() & mask).toString()).arg(subnet.second);
        // Two addresses in the same network give a single entry.
        if (!networks.contains(network))
            networks.append(network);
    }
    return networks.join(QStringLiteral(", "));
}

} // namespace VornTool
