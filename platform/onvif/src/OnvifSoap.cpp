/*
 * Builds ONVIF SOAP requests, responses and faults as UTF-8 text and reads answers back. parseSoap
 * turns bytes into a SoapMessage holding the optional Header and the first Body child. When that
 * child is a Fault it also fills a SoapFault, from SOAP 1.2 Code and Reason or from SOAP 1.1
 * faultcode and faultstring. The read functions take that content node and check its element name
 * before reading fields, returning nullopt when the name differs or a required value is out of
 * range. readBool, readInt and readItems are the strict readers they share.
 */
#include "OnvifSoap.h"

namespace onvif {

namespace {

const QString kEnvelopeStart = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\""
    " xmlns:tds=\"http://www.onvif.org/ver10/device/wsdl\""
    " xmlns:trt=\"http://www.onvif.org/ver10/media/wsdl\""
    " xmlns:tt=\"http://www.onvif.org/ver10/schema\""
    " xmlns:ter=\"http://www.onvif.org/ver10/error\">");

// Same prefix stripping as in discovery: "ter:InvalidArgVal" gives "InvalidArgVal".
QString localPart(const QString &qname)
{
    const int colon = qname.lastIndexOf(QLatin1Char(':'));
    return colon < 0 ? qname : qname.mid(colon + 1);
}

// Accepts exactly "true", "1", "false" or "0", and case matters. Anything else, including empty
// text, returns false with *ok set to false.
bool readBool(const QString &text, bool *ok)
{
    if (text == QLatin1String("true") || text == QLatin1String("1")) {
        *ok = true;
        return true;
    }
    *ok = text == QLatin1String("false") || text == QLatin1String("0");
    return false;
}

// *ok is false for text that is not a number and for values outside [low, high]. The value is
// returned either way, so callers must test *ok.
int readInt(const QString &text, int low, int high, bool *ok)
{
    const int v = text.toInt(ok);
    if (*ok && (v < low || v > high))
        *ok = false;
    return v;
}

// An item's Enabled flag; one that is missing or unreadable counts as off.
bool readEnabled(const XmlNode &item)
{
    bool ok = true;
    return readBool(item.textAt({u"Enabled"}), &ok);
}

// The items of a list answer, each read by readItem; nullopt when the answer is another one or an
// item is unreadable.
template <typename Item, typename ReadItem>
std::optional<QList<Item>> readItems(const XmlNode &response, QStringView responseName, QStringView itemName,
                                     ReadItem readItem)
{
    if (response.name != responseName)
        return std::nullopt;
    // Zero matching items give an empty list rather than nullopt.
    QList<Item> out;
    for (const XmlNode *node : response.childrenNamed(itemName)) {
        std::optional<Item> item = readItem(*node);
        if (!item)
            return std::nullopt;
        out << *item;
    }
    return out;
}

} // namespace

// The operation always goes into the tds namespace. With no parameters it is written as an empty
// element such as <tds:GetDeviceInformation/>. A Header appears only for a non-empty security
// header.
QByteArray buildRequest(const QString &operation, const QString &securityHeader, const QString &parametersXml)
{
    QString out = kEnvelopeStart;
    if (!securityHeader.isEmpty())
        out += QStringLiteral("<s:Header>") + securityHeader + QStringLiteral("</s:Header>");
    if (parametersXml.isEmpty())
        out += QStringLiteral("<s:Body><tds:%1/></s:Body></s:Envelope>").arg(operation);
    else
        out += QStringLiteral("<s:Body><tds:%1>%2</tds:%1></s:Body></s:Envelope>").arg(operation, parametersXml);
    return out.toUtf8();
}

QByteArray buildResponse(const QString &bodyXml)
{
    return (kEnvelopeStart + QStringLiteral("<s:Body>") + bodyXml + QStringLiteral("</s:Body></s:Envelope>")).toUtf8();
}

// code gets the envelope prefix, so "Sender" becomes s:Sender; the Subcode element appears only
// when a subcode is given.
QByteArray buildFault(const QString &code, const QString &subcode, const QString &reason)
{
    QString sub;
    if (!subcode.isEmpty())
        sub = QStringLiteral("<s:Subcode><s:Value>%1</s:Value></s:Subcode>").arg(subcode);
    return buildResponse(QStringLiteral("<s:Fault><s:Code><s:Value>s:%1</s:Value>%2</s:Code>"
                                        "<s:Reason><s:Text xml:lang=\"en\">%3</s:Text></s:Reason></s:Fault>")
                             .arg(code, sub, xmlEscaped(reason)));
}

// The Header is optional, and the Body must have at least one child; the first child becomes the
// content.
std::optional<SoapMessage> parseSoap(const QByteArray &bytes, QString *error)
{
    XmlLimits limits;
    limits.maxBytes = kMaxHttpBodyBytes;
    std::optional<XmlNode> root = parseXml(bytes, limits, error);
    if (!root)
        return std::nullopt;
    const XmlNode *body = root->child(u"Body");
    if (root->name != QLatin1String("Envelope") || !body || body->children.empty()) {
        if (error)
            *error = QStringLiteral("not a SOAP envelope with a body");
        return std::nullopt;
    }
    SoapMessage msg;
    if (const XmlNode *header = root->child(u"Header"))
        msg.header = *header;
    msg.content = body->children.front();
    // A Fault is still returned as a message with fault set, so callers check that field and not
    // the return value.
    if (msg.content.name == QLatin1String("Fault")) {
        SoapFault f;
        const XmlNode *code = msg.content.child(u"Code");
        if (code) {
            f.code = localPart(code->textAt({u"Value"}));
            // The innermost subcode says most.
            const XmlNode *sub = code->child(u"Subcode");
            // Follows nested Subcodes at most 8 deep, keeping the last Value read.
            for (int depth = 0; sub && depth < 8; ++depth) {
                f.subcode = localPart(sub->textAt({u"Value"}));
                sub = sub->child(u"Subcode");
            }
        } else {
            f.code = localPart(msg.content.textAt({u"faultcode"})); // SOAP 1.1 devices
        }
        // Takes SOAP 1.2 Reason/Text first, then SOAP 1.1 faultstring, and cuts the reason to 512
        // characters.
        f.reason = msg.content.textAt({u"Reason", u"Text"});
        if (f.reason.isEmpty())
            f.reason = msg.content.textAt({u"faultstring"});
        f.reason.truncate(512);
        msg.fault = f;
    }
    return msg;
}

// Each part must be a number in range, such as month 1 to 12, and QDate then rejects combinations
// such as day 31 in month 4. A leap second of 60 is clamped to 59, because QTime does not accept
// 60. The result is in UTC.
std::optional<QDateTime> readSystemDateAndTime(const XmlNode &response)
{
    const XmlNode *utc = response.find({u"SystemDateAndTime", u"UTCDateTime"});
    if (!utc)
        return std::nullopt;
    bool ok[6];
    const int year = readInt(utc->textAt({u"Date", u"Year"}), 1970, 9999, &ok[0]);
    const int month = readInt(utc->textAt({u"Date", u"Month"}), 1, 12, &ok[1]);
    const int day = readInt(utc->textAt({u"Date", u"Day"}), 1, 31, &ok[2]);
    const int hour = readInt(utc->textAt({u"Time", u"Hour"}), 0, 23, &ok[3]);
    const int minute = readInt(utc->textAt({u"Time", u"Minute"}), 0, 59, &ok[4]);
    const int second = readInt(utc->textAt({u"Time", u"Second"}), 0, 60, &ok[5]);
    for (bool b : ok)
        if (!b)
            return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return QDateTime(date, QTime(hour, minute, std::min(second, 59)), Qt::UTC);
}

std::optional<DeviceInformation> readDeviceInformation(const XmlNode &r)
{
    if (r.name != QLatin1String("GetDeviceInformationResponse"))
        return std::nullopt;
    DeviceInformation i;
    i.manufacturer = r.textAt({u"Manufacturer"});
    i.model = r.textAt({u"Model"});
    i.firmwareVersion = r.textAt({u"FirmwareVersion"});
    i.serialNumber = r.textAt({u"SerialNumber"});
    i.hardwareId = r.textAt({u"HardwareId"});
    return i;
}

// Each interface needs a valid prefix length and, when an IPv4 Config is present, a readable DHCP
// flag; otherwise the whole list is nullopt. The address comes from FromDHCP or Manual as the DHCP
// flag says, falling back to whichever one exists.
std::optional<QList<NetworkInterface>> readNetworkInterfaces(const XmlNode &r)
{
    return readItems<NetworkInterface>(r, u"GetNetworkInterfacesResponse", u"NetworkInterfaces",
                                       [](const XmlNode &n) -> std::optional<NetworkInterface> {
        NetworkInterface i;
        i.token = n.attributes.value(QStringLiteral("token"));
        i.enabled = readEnabled(n);
        i.name = n.textAt({u"Info", u"Name"});
        i.macAddress = n.textAt({u"Info", u"HwAddress"});
        if (const XmlNode *v4 = n.find({u"IPv4", u"Config"})) {
            bool dhcpOk = true;
            i.dhcp = readBool(v4->textAt({u"DHCP"}), &dhcpOk);
            const XmlNode *address = v4->child(i.dhcp ? u"FromDHCP" : u"Manual");
            if (!address)
                address = v4->child(u"Manual") ? v4->child(u"Manual") : v4->child(u"FromDHCP");
            if (address) {
                i.ipv4Address = address->textAt({u"Address"});
                bool prefixOk = true;
                i.prefixLength = readInt(address->textAt({u"PrefixLength"}), 0, 32, &prefixOk);
                if (!prefixOk)
                    return std::nullopt;
            }
            if (!dhcpOk)
                return std::nullopt;
        }
        return i;
    });
}

// Returns the text at NetworkGateway/IPv4Address, which may be empty; only an answer with another
// name gives nullopt.
std::optional<QString> readDefaultGateway(const XmlNode &r)
{
    if (r.name != QLatin1String("GetNetworkDefaultGatewayResponse"))
        return std::nullopt;
    return r.textAt({u"NetworkGateway", u"IPv4Address"});
}

// Each Port must be 1 to 65535, and one bad port fails the whole list. A protocol with no Port
// elements is kept with no ports.
std::optional<QList<NetworkProtocol>> readNetworkProtocols(const XmlNode &r)
{
    return readItems<NetworkProtocol>(r, u"GetNetworkProtocolsResponse", u"NetworkProtocols",
                                      [](const XmlNode &n) -> std::optional<NetworkProtocol> {
        NetworkProtocol p;
        p.name = n.textAt({u"Name"});
        p.enabled = readEnabled(n);
        for (const XmlNode *port : n.childrenNamed(u"Port")) {
            bool portOk = true;
            const int v = readInt(port->text, 1, 65535, &portOk);
            if (!portOk)
                return std::nullopt;
            p.ports << v;
        }
        return p;
    });
}

} // namespace onvif
