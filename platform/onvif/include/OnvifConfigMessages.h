#pragma once
// The device service's configuration calls: the requests the client sends (network interface,
// default gateway, HTTP port, clock, NTP server, a user's password, reboot, factory default) and
// their readers, which the lab uses on the device side; and the answers that say more than "done".

#include "OnvifTypes.h"
#include "OnvifXml.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace onvif {

// One call of the device service: the operation's local name and its parameters (elements with
// the tds/tt prefixes, already escaped).
struct Call
{
    QString operation;
    QString parametersXml;
};

// The interface's address by hand (dhcp false, address and prefix length) or from DHCP.
struct InterfaceSetting
{
    QString token;
    bool dhcp = false;
    QString ipv4Address;
    int prefixLength = -1;
};

struct UserSetting
{
    QString username;
    QString password;
    QString userLevel; // Administrator, Operator, User
};

// Clock: by hand (utc valid) or from the NTP servers (ntp true).
struct DateTimeSetting
{
    bool ntp = false;
    QDateTime utc;
};

Call setNetworkInterfaces(const InterfaceSetting &setting);
Call setNetworkDefaultGateway(const QString &ipv4Address);
Call setNetworkProtocols(int httpPort); // HTTP only; the other protocols stay as they are
Call setSystemDateAndTime(const DateTimeSetting &setting);
// A server name or dotted IPv4 address, set by hand (not from DHCP).
Call setNtp(const QString &server);
Call setUser(const UserSetting &user);
Call systemReboot();
Call setSystemFactoryDefault(); // soft: the network settings stay
Call getUsers();
Call getNtp();

// The device side: what a request asks for; nullopt when it is unreadable.
std::optional<InterfaceSetting> readSetNetworkInterfaces(const XmlNode &request);
std::optional<QString> readSetNetworkDefaultGateway(const XmlNode &request);
std::optional<int> readSetNetworkProtocolsHttpPort(const XmlNode &request);
std::optional<DateTimeSetting> readSetSystemDateAndTime(const XmlNode &request);
std::optional<QString> readSetNtp(const XmlNode &request);
std::optional<UserSetting> readSetUser(const XmlNode &request);
std::optional<bool> readSetSystemFactoryDefaultHard(const XmlNode &request);

// The answers' bodies the device sends.
QString setNetworkInterfacesAnswer(bool rebootNeeded);
QString usersAnswer(const QList<UserSetting> &users); // passwords are never listed
QString ntpAnswer(const QString &server);

// The client side: what an answer says.
std::optional<bool> readRebootNeeded(const XmlNode &setNetworkInterfacesResponse);
std::optional<QList<UserSetting>> readUsers(const XmlNode &getUsersResponse);
std::optional<QString> readNtpServer(const XmlNode &getNtpResponse); // empty: none set by hand

} // namespace onvif
