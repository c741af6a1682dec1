#pragma once
// The device service's SOAP messages: requests the client sends and the lab reads, answers the lab
// sends and the client reads, and faults.

#include "OnvifTypes.h"
#include "OnvifXml.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace onvif {

// Bodies of device service answers longer than this are not read.
inline constexpr int kMaxHttpBodyBytes = 256 * 1024;
inline constexpr char kDeviceNamespace[] = "http://www.onvif.org/ver10/device/wsdl";

// An envelope with the operation (local name in the device namespace), an optional security
// header element and the operation's parameters (elements already written, with the tds/tt prefixes).
QByteArray buildRequest(const QString &operation, const QString &securityHeader = QString(),
                        const QString &parametersXml = QString());
// An answer envelope around body elements already written (with the tds/tt prefixes).
QByteArray buildResponse(const QString &bodyXml);
// A SOAP 1.2 fault: code "Sender" or "Receiver", subcode such as "ter:NotAuthorized".
QByteArray buildFault(const QString &code, const QString &subcode, const QString &reason);

struct SoapFault
{
    QString code;    // local part: Sender, Receiver
    QString subcode; // local part of the innermost subcode: NotAuthorized, ActionNotSupported, ...
    QString reason;
};

// A parsed envelope: the first element of the body, or the fault.
struct SoapMessage
{
    XmlNode header;  // empty when there is none
    XmlNode content; // first child of Body
    std::optional<SoapFault> fault;
};
std::optional<SoapMessage> parseSoap(const QByteArray &bytes, QString *error = nullptr);

// Readers of the answers; nullopt when the expected element is missing or a value is unreadable.
std::optional<QDateTime> readSystemDateAndTime(const XmlNode &response);
std::optional<DeviceInformation> readDeviceInformation(const XmlNode &response);
std::optional<QList<NetworkInterface>> readNetworkInterfaces(const XmlNode &response);
std::optional<QString> readDefaultGateway(const XmlNode &response);
std::optional<QList<NetworkProtocol>> readNetworkProtocols(const XmlNode &response);

} // namespace onvif
