#pragma once
// What the engine reports about an ONVIF device: from discovery, and from its device service.

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace onvif {

// A device as WS-Discovery shows it.
struct DiscoveredDevice
{
    QString endpointReference;
    QStringList xaddrs;
    QStringList types;
    QStringList scopes;
    QString name;
    QString hardware;
    QString location;
    quint32 metadataVersion = 0;
    QString fromAddress; // where the answer came from
};

struct DeviceInformation
{
    QString manufacturer;
    QString model;
    QString firmwareVersion;
    QString serialNumber;
    QString hardwareId;
};

struct NetworkInterface
{
    QString token;
    bool enabled = false;
    QString name;
    QString macAddress; // as the device writes it, e.g. "aa:bb:cc:dd:ee:ff"
    QString ipv4Address;
    int prefixLength = -1;
    bool dhcp = false;
};

struct NetworkProtocol
{
    QString name; // "HTTP", "HTTPS", "RTSP"
    bool enabled = false;
    QList<int> ports;
};

// Why a call failed, in terms a person can act on.
enum class Error {
    None,
    NotAuthorized, // wrong user name or password, or the account may not do this
    Locked,        // the device refuses logins for a while after too many wrong passwords
    ClockSkew,     // the device's clock is too far from ours for the password digest
    Timeout,       // the device did not answer in time
    Unreachable,   // connection refused or no route
    Malformed,     // the answer could not be read
    Refused,       // the device does not offer this call or refused it for another reason
};

// A short sentence for the error, translated.
QString errorText(Error error);
const char *errorName(Error error);

// Everything the device service gave, with the first error of each part.
struct DeviceDetails
{
    Error error = Error::None; // the first error that stopped the reading (None: all read)
    QString errorDetail;       // the device's own words, when it gave any
    qint64 clockOffsetMs = 0;  // device clock minus ours
    bool clockKnown = false;
    DeviceInformation information;
    QList<NetworkInterface> interfaces;
    QString ipv4Gateway;
    QList<NetworkProtocol> protocols;
    int httpPort = -1;
    struct CallFailure
    {
        QString operation;
        Error error = Error::None;
        QString detail;
    };
    // Calls the device refused or answered unreadably while the others went on.
    QList<CallFailure> failedCalls;
};

} // namespace onvif

Q_DECLARE_METATYPE(onvif::DiscoveredDevice)
Q_DECLARE_METATYPE(onvif::DeviceDetails)
