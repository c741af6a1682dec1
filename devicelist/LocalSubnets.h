#pragma once

#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QString>

namespace VornTool {

// The IPv4 subnets this computer has an address in, to tell which devices it can reach without a
// router: a device outside all of them is listed, but the computer cannot talk to it until the
// device's address or the computer's changes.
class LocalSubnets final
{
public:
    using Subnet = QPair<QHostAddress, int>; // an address of this computer and its prefix length

    LocalSubnets() = default;
    explicit LocalSubnets(const QList<Subnet> &subnets);
    // The subnets of the interfaces that are up, as QNetworkInterface gives them.
    static LocalSubnets ofThisComputer();

    // False only for a dotted IPv4 address that lies in none of the subnets; anything else (an
    // empty text, IPv6) is not judged.
    bool holds(const QString &ipv4Address) const;
    // "192.168.1.0/24, 127.0.0.0/8", the subnets' networks; empty when there are none.
    QString text() const;

    bool operator==(const LocalSubnets &other) const { return m_subnets == other.m_subnets; }
    bool operator!=(const LocalSubnets &other) const { return !(*this == other); }

private:
    QList<Subnet> m_subnets;
};

} // namespace VornTool
