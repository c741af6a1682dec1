/*
 * Builds the device-service requests that change a device's settings and reads those requests back
 * on the answering side. It also covers the answers these changes get and the client's readers for
 * those answers. Each builder returns a Call holding an operation name and parameter XML for
 * buildRequest. Each readSet* function first checks the body element's name and returns nullopt
 * when the request is another operation or a value is unreadable. Text values are escaped through
 * element(), while element names and numbers are written directly, and builders and readers use
 * the same element paths.
 */
#include "OnvifConfigMessages.h"

#include "OnvifSoap.h"

#include <QHostAddress>

namespace onvif {

namespace {

// Only the text is escaped. The name is written as given, prefix included, and is used as both the
// opening and closing tag.
QString element(const QString &name, const QString &text)
{
    return QStringLiteral("<%1>%2</%1>").arg(name, xmlEscaped(text));
}

QString boolText(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

std::optional<bool> readFlag(const QString &text)
{
    // The forms accepted are true, false, 1 and 0, matched with case.
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return std::nullopt;
}

bool isIpv4(const QString &text)
{
    QHostAddress address;
    return address.setAddress(text) && address.protocol() == QAbstractSocket::IPv4Protocol;
}

// "Manual" elements for an NTP or gateway server: an IPv4 address or a DNS name.
QString ntpServerXml(const QString &server)
{
    // Anything that does not parse as an IPv4 address is sent as a DNS name.
    if (isIpv4(server))
        return QStringLiteral("<tt:Type>IPv4</tt:Type>") + element(QStringLiteral("tt:IPv4Address"), server);
    return QStringLiteral("<tt:Type>DNS</tt:Type>") + element(QStringLiteral("tt:DNSname"), server);
}

QString ntpServerOf(const XmlNode &manual)
{
    // A Type other than IPv4 or IPv6, or a missing one, falls through to DNSname, which may be
    // empty.
    const QString type = manual.textAt({u"Type"});
    if (type == QLatin1String("IPv4"))
        return manual.textAt({u"IPv4Address"});
    if (type == QLatin1String("IPv6"))
        return manual.textAt({u"IPv6Address"});
    return manual.textAt({u"DNSname"});
}

} // namespace

Call setNetworkInterfaces(const InterfaceSetting &s)
{
    QString v4 = QStringLiteral("<tt:Enabled>true</tt:Enabled>");
    // The Manual block is written only for a static setting with an address. The DHCP flag is
    // always written, so the reader can require it.
    if (!s.dhcp && !s.ipv4Address.isEmpty())
        v4 += QStringLiteral("<tt:Manual>") + element(QStringLiteral("tt:Address"), s.ipv4Address)
              + element(QStringLiteral("tt:PrefixLength"), QString::number(s.prefixLength)) + QStringLiteral("</tt:Manual>");
    v4 += element(QStringLiteral("tt:DHCP"), boolText(s.dhcp));
    // The interface and its IPv4 part are both marked enabled, whatever the setting holds.
    return {QStringLiteral("SetNetworkInterfaces"),
            element(QStringLiteral("tds:InterfaceToken"), s.token)
                + QStringLiteral("<tds:NetworkInterface><tt:Enabled>true</tt:Enabled><tt:IPv4>%1</tt:IPv4></tds:NetworkInterface>").arg(v4)};
}

Call setNetworkDefaultGateway(const QString &ipv4Address)
{
    return {QStringLiteral("SetNetworkDefaultGateway"), element(QStringLiteral("tds:IPv4Address"), ipv4Address)};
}

Call setNetworkProtocols(int httpPort)
{
    return {QStringLiteral("SetNetworkProtocols"),
            QStringLiteral("<tds:NetworkProtocols><tt:Name>HTTP</tt:Name><tt:Enabled>true</tt:Enabled><tt:Port>%1</tt:Port>"
                           "</tds:NetworkProtocols>").arg(httpPort)};
}

Call setSystemDateAndTime(const DateTimeSetting &s)
{
    // Daylight saving is always sent as false. In NTP mode no time is sent at all.
    QString out = s.ntp ? QStringLiteral("<tds:DateTimeType>NTP</tds:DateTimeType>")
                        : QStringLiteral("<tds:DateTimeType>Manual</tds:DateTimeType>");
    out += QStringLiteral("<tds:DaylightSavings>false</tds:DaylightSavings>");
    if (!s.ntp) {
        // The time is converted to UTC first, and each field is written as a plain unpadded
        // number.
        const QDateTime t = s.utc.toUTC();
        out += QStringLiteral("<tds:UTCDateTime><tt:Time><tt:Hour>%1</tt:Hour><tt:Minute>%2</tt:Minute><tt:Second>%3</tt:Second>"
                              "</tt:Time><tt:Date><tt:Year>%4</tt:Year><tt:Month>%5</tt:Month><tt:Day>%6</tt:Day></tt:Date>"
                              "</tds:UTCDateTime>")
                   .arg(t.time().hour()).arg(t.time().minute()).arg(t.time().second())
                   .arg(t.date().year()).arg(t.date().month()).arg(t.date().day());
    }
    return {QStringLiteral("SetSystemDateAndTime"), out};
}

Call setNtp(const QString &server)
{
    return {QStringLiteral("SetNTP"), QStringLiteral("<tds:FromDHCP>false</tds:FromDHCP><tds:NTPManual>%1</tds:NTPManual>")
                                          .arg(ntpServerXml(server))};
}

Call setUser(const UserSetting &user)
{
    // An empty user level is sent as Administrator. The password travels as escaped element text.
    return {QStringLiteral("SetUser"),
            QStringLiteral("<tds:User>%1%2%3</tds:User>")
                .arg(element(QStringLiteral("tt:Username"), user.username), element(QStringLiteral("tt:Password"), user.password),
                     element(QStringLiteral("tt:UserLevel"), user.userLevel.isEmpty() ? QStringLiteral("Administrator") : user.userLevel))};
}

Call systemReboot()
{
    return {QStringLiteral("SystemReboot"), QString()};
}

Call setSystemFactoryDefault()
{
    // The builder always asks for a soft reset, while readSetSystemFactoryDefaultHard also accepts
    // Hard.
    return {QStringLiteral("SetSystemFactoryDefault"), QStringLiteral("<tds:FactoryDefault>Soft</tds:FactoryDefault>")};
}

Call getUsers()
{
    return {QStringLiteral("GetUsers"), QString()};
}

Call getNtp()
{
    return {QStringLiteral("GetNTP"), QString()};
}

std::optional<InterfaceSetting> readSetNetworkInterfaces(const XmlNode &r)
{
    // Both the operation name and the NetworkInterface/IPv4 path are required.
    const XmlNode *v4 = r.find({u"NetworkInterface", u"IPv4"});
    if (r.name != QLatin1String("SetNetworkInterfaces") || !v4)
        return std::nullopt;
    InterfaceSetting s;
    s.token = r.textAt({u"InterfaceToken"});
    // A missing or unreadable DHCP flag rejects the whole request.
    const std::optional<bool> dhcp = readFlag(v4->textAt({u"DHCP"}));
    if (!dhcp)
        return std::nullopt;
    s.dhcp = *dhcp;
    // Manual is optional. Without it the address stays empty. When present, its prefix must be a
    // number from 0 to 32, or the request is rejected.
    if (const XmlNode *manual = v4->child(u"Manual")) {
        s.ipv4Address = manual->textAt({u"Address"});
        bool ok = false;
        s.prefixLength = manual->textAt({u"PrefixLength"}).toInt(&ok);
        if (!ok || s.prefixLength < 0 || s.prefixLength > 32)
            return std::nullopt;
    }
    return s;
}

std::optional<QString> readSetNetworkDefaultGateway(const XmlNode &r)
{
    if (r.name != QLatin1String("SetNetworkDefaultGateway"))
        return std::nullopt;
    // The gateway text is returned as sent. It may be empty and is not checked as an address.
    return r.textAt({u"IPv4Address"});
}

std::optional<int> readSetNetworkProtocolsHttpPort(const XmlNode &r)
{
    if (r.name != QLatin1String("SetNetworkProtocols"))
        return std::nullopt;
    // Only the first entry named HTTP, matched with case, is looked at. Its port must be from 1 to
    // 65535, and a request with no HTTP entry yields nullopt.
    for (const XmlNode *p : r.childrenNamed(u"NetworkProtocols")) {
        if (p->textAt({u"Name"}) != QLatin1String("HTTP"))
            continue;
        bool ok = false;
        const int port = p->textAt({u"Port"}).toInt(&ok);
        if (!ok || port < 1 || port > 65535)
            return std::nullopt;
        return port;
    }
    return std::nullopt;
}

std::optional<DateTimeSetting> readSetSystemDateAndTime(const XmlNode &r)
{
    if (r.name != QLatin1String("SetSystemDateAndTime"))
        return std::nullopt;
    DateTimeSetting s;
    const QString type = r.textAt({u"DateTimeType"});
    // NTP mode carries no time, so nothing further is read.
    if (type == QLatin1String("NTP")) {
        s.ntp = true;
        return s;
    }
    if (type != QLatin1String("Manual"))
        return std::nullopt;
    // The same element as in the clock's answer, one level up.
    XmlNode wrapped;
    wrapped.name = QStringLiteral("GetSystemDateAndTimeResponse");
    XmlNode system;
    system.name = QStringLiteral("SystemDateAndTime");
    if (const XmlNode *utc = r.child(u"UTCDateTime"))
        system.children.push_back(*utc);
    wrapped.children.push_back(system);
    const std::optional<QDateTime> utc = readSystemDateAndTime(wrapped);
    if (!utc)
        return std::nullopt;
    s.utc = *utc;
    return s;
}

std::optional<QString> readSetNtp(const XmlNode &r)
{
    const XmlNode *manual = r.child(u"NTPManual");
    if (r.name != QLatin1String("SetNTP") || !manual)
        return std::nullopt;
    const QString server = ntpServerOf(*manual);
    // An NTPManual entry that names no server is refused rather than read as "no server".
    if (server.isEmpty())
        return std::nullopt;
    return server;
}

std::optional<UserSetting> readSetUser(const XmlNode &r)
{
    const XmlNode *user = r.child(u"User");
    if (r.name != QLatin1String("SetUser") || !user)
        return std::nullopt;
    UserSetting s;
    s.username = user->textAt({u"Username"});
    s.password = user->textAt({u"Password"});
    s.userLevel = user->textAt({u"UserLevel"});
    // The user name must be present, but the password and level may be empty.
    if (s.username.isEmpty())
        return std::nullopt;
    return s;
}

std::optional<bool> readSetSystemFactoryDefaultHard(const XmlNode &r)
{
    if (r.name != QLatin1String("SetSystemFactoryDefault"))
        return std::nullopt;
    const QString kind = r.textAt({u"FactoryDefault"});
    if (kind == QLatin1String("Hard"))
        return true;
    if (kind == QLatin1String("Soft"))
        return false;
    return std::nullopt;
}

QString setNetworkInterfacesAnswer(bool rebootNeeded)
{
    // RebootNeeded is always written, as true or false.
    return QStringLiteral("<tds:SetNetworkInterfacesResponse><tds:RebootNeeded>%1</tds:RebootNeeded></tds:SetNetworkInterfacesResponse>")
        .arg(boolText(rebootNeeded));
}

QString usersAnswer(const QList<UserSetting> &users)
{
    QString out = QStringLiteral("<tds:GetUsersResponse>");
    // Only name and level are listed; passwords are never written into the answer.
    for (const UserSetting &u : users)
        out += QStringLiteral("<tds:User>%1%2</tds:User>")
                   .arg(element(QStringLiteral("tt:Username"), u.username), element(QStringLiteral("tt:UserLevel"), u.userLevel));
    return out + QStringLiteral("</tds:GetUsersResponse>");
}

QString ntpAnswer(const QString &server)
{
    QString out = QStringLiteral("<tds:GetNTPResponse><tds:NTPInformation><tt:FromDHCP>false</tt:FromDHCP>");
    // With no server, NTPManual is left out, and readNtpServer then returns an empty string.
    if (!server.isEmpty())
        out += QStringLiteral("<tt:NTPManual>%1</tt:NTPManual>").arg(ntpServerXml(server));
    return out + QStringLiteral("</tds:NTPInformation></tds:GetNTPResponse>");
}

std::optional<bool> readRebootNeeded(const XmlNode &r)
{
    if (r.name != QLatin1String("SetNetworkInterfacesResponse"))
        return std::nullopt;
    // A device that leaves it out needs no restart.
    const QString text = r.textAt({u"RebootNeeded"});
    // When the text is present but not a readable flag, the answer is unreadable.
    return text.isEmpty() ? std::optional<bool>(false) : readFlag(text);
}

std::optional<QList<UserSetting>> readUsers(const XmlNode &r)
{
    if (r.name != QLatin1String("GetUsersResponse"))
        return std::nullopt;
    QList<UserSetting> out;
    for (const XmlNode *u : r.childrenNamed(u"User"))
        out.append({u->textAt({u"Username"}), QString(), u->textAt({u"UserLevel"})});
    return out;
}

std::optional<QString> readNtpServer(const XmlNode &r)
{
    const XmlNode *info = r.child(u"NTPInformation");
    if (r.name != QLatin1String("GetNTPResponse") || !info)
        return std::nullopt;
    const XmlNode *manual = info->child(u"NTPManual");
    // An empty string means the device lists no manual server. Otherwise ntpServerOf picks the
    // address or name by its Type.
    return manual ? ntpServerOf(*manual) : QString();
}

} // namespace onvif
