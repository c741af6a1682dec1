/*
 * Turns discovered VORN and ONVIF devices into rows of text cells in one shared column order, then
 * renders those rows as an aligned table, as CSV, or as one compact JSON object per line. kColumns
 * is the single list of columns, and each entry pairs a JSON key, a CSV header and a reader for a
 * VORN record. ONVIF rows are filled by looking up the same keys. write builds every row before
 * formatting, so all three formats see the same cells.
 */
#include "DiscoveredDeviceText.h"

#include "CsvWriter.h"
#include "OnvifEntry.h"
#include "RecordText.h"
#include "TerminalText.h"
#include "VornKey.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace VornTool {

namespace {

struct Column
{
    const char *key;    // JSON name
    const char *header; // the export's column name
    // Reads the cell from a VORN record; ONVIF rows never call it.
    QString (*text)(const VornDeviceInfo &);
};

// Serial number and MAC are decoded as Latin-1; the other text fields are decoded as UTF-8.
QString latin1(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

QString utf8(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes);
}

// The order of this array is the cell order in every Row and every format, and the table picks
// columns by index into it.
const Column kColumns[] = {
    {"serialNumber", "Serial Number", [](const VornDeviceInfo &d) { return latin1(fieldText(d.serialNumber)); }},
    {"mac", "MAC", [](const VornDeviceInfo &d) { return latin1(fieldText(d.mac)); }},
    {"ipv4Address", "IPv4 Address", [](const VornDeviceInfo &d) { return utf8(fieldText(d.ipv4Address)); }},
    {"ipv4Mask", "IPv4 Mask", [](const VornDeviceInfo &d) { return utf8(fieldText(d.ipv4SubnetMask)); }},
    {"ipv4Gateway", "IPv4 GateWay", [](const VornDeviceInfo &d) { return utf8(fieldText(d.ipv4Gateway)); }},
    {"activate", "Activate",
     [](const VornDeviceInfo &d) { return d.activationState != 0 ? QStringLiteral("Not activated") : QStringLiteral("Activated"); }},
    {"deviceType", "Device Type", [](const VornDeviceInfo &d) { return utf8(fieldText(d.deviceDescription)); }},
    {"port", "Port", [](const VornDeviceInfo &d) { return QString::number(d.port); }},
    {"httpPort", "HttpPort",
     [](const VornDeviceInfo &d) { return d.httpPort == 0 ? QStringLiteral("N/A") : QString::number(d.httpPort); }},
    {"sdkServicePort", "Enhanced SDK Service Port",
     [](const VornDeviceInfo &d) {
         // Only 2000..65535 counts as a port: 0 or 1999 show as N/A, while 8000 shows as 8000.
         return d.sdkServicePort >= 2000 && d.sdkServicePort <= 65535 ? QString::number(d.sdkServicePort)
                                                                      : QStringLiteral("N/A");
     }},
    {"softwareVersion", "Soft Vision", [](const VornDeviceInfo &d) { return utf8(fieldText(d.softwareVersion)); }},
    {"dspVersion", "DSP Vision", [](const VornDeviceInfo &d) { return utf8(fieldText(d.dspVersion)); }},
    {"bootTime", "Start Time", [](const VornDeviceInfo &d) { return utf8(fieldText(d.bootTime)); }},
    {"channelCount", "Channel NO", [](const VornDeviceInfo &d) { return QString::number(d.channelCount); }},
    {"ipv6Address", "IPv6 Address",
     [](const VornDeviceInfo &d) { return d.extNetInfo == 1 ? utf8(fieldText(d.ipv6Address)) : QString(); }},
    {"ipv6Gateway", "IPv6 GateWay",
     [](const VornDeviceInfo &d) { return d.extNetInfo == 1 ? utf8(fieldText(d.ipv6Gateway)) : QString(); }},
    {"ipv6PrefixLength", "IPv6 Prefix Length",
     [](const VornDeviceInfo &d) { return d.extNetInfo == 1 ? QString::number(d.ipv6PrefixLength) : QString(); }},
    {"dhcp", "IPv4 DHCP", [](const VornDeviceInfo &d) { return d.dhcpEnabled == 1 ? QStringLiteral("ON") : QStringLiteral("OFF"); }},
    {"protocol", "Protocol", [](const VornDeviceInfo &) { return vornProtocol(); }},
};
// Used by the JSON writer to index cells, and by the table to pick the last column, which is the
// protocol.
constexpr int kColumnCount = int(std::size(kColumns));

// One device's cells, in the columns' order, and what its JSON object adds.
struct Row
{
    QStringList cells;
    // Key/value pairs added only to the JSON object, after the column keys; the table and CSV
    // never show them.
    QList<QPair<QLatin1String, QString>> extra;
};

Row vornRow(const VornDeviceInfo &device)
{
    Row row;
    for (const Column &column : kColumns)
        row.cells.append(column.text(device));
    return row;
}

// What discovery tells of an ONVIF device; the columns it does not tell stay empty.
Row onvifRow(const onvif::DiscoveredDevice &device)
{
    // onvifServiceAddress supplies, from device.xaddrs, the IPv4 address, port and URL used below.
    const OnvifServiceAddress service = onvifServiceAddress(device.xaddrs);
    const QString notTold = QStringLiteral("N/A");
    // Only these six keys get ONVIF values. deviceType prefers the hardware text and falls back to
    // the name when hardware is empty. A port that is not above 0 shows as N/A.
    const QHash<QLatin1String, QString> told{
        {QLatin1String("ipv4Address"), service.ipv4Address},
        {QLatin1String("activate"), notTold},
        {QLatin1String("deviceType"), device.hardware.isEmpty() ? device.name : device.hardware},
        {QLatin1String("httpPort"), service.port > 0 ? QString::number(service.port) : notTold},
        {QLatin1String("sdkServicePort"), notTold},
        {QLatin1String("protocol"), onvifProtocol()},
    };
    Row row;
    for (const Column &column : kColumns)
        row.cells.append(told.value(QLatin1String(column.key)));
    row.extra = {{QLatin1String("name"), device.name},
                 {QLatin1String("location"), device.location},
                 {QLatin1String("serviceAddress"), service.url},
                 {QLatin1String("endpointReference"), device.endpointReference}};
    return row;
}

} // namespace

// The match is exact and case-sensitive, so "CSV" or "Table" give Unknown, which runDiscover turns
// into a usage error.
DiscoveredDeviceText::Format DiscoveredDeviceText::formatNamed(const QString &name)
{
    if (name == QLatin1String("table"))
        return Table;
    if (name == QLatin1String("csv"))
        return Csv;
    if (name == QLatin1String("json"))
        return Json;
    return Unknown;
}

QString DiscoveredDeviceText::write(const QList<VornDeviceInfo> &devices,
                                   const QList<onvif::DiscoveredDevice> &onvifDevices, Format format)
{
    QList<Row> rows;
    rows.reserve(devices.size() + onvifDevices.size());
    for (const VornDeviceInfo &device : devices)
        rows.append(vornRow(device));
    // Ordered by service address, so that runs against the same devices print the same lines.
    QList<onvif::DiscoveredDevice> onvifOrdered = onvifDevices;
    // Comparing the pair makes the order total: two devices with equal xaddrs are ordered by
    // endpoint reference. VORN rows keep the order the caller passed.
    std::sort(onvifOrdered.begin(), onvifOrdered.end(),
              [](const onvif::DiscoveredDevice &a, const onvif::DiscoveredDevice &b) {
                  return std::pair(a.xaddrs, a.endpointReference) < std::pair(b.xaddrs, b.endpointReference);
              });
    for (const onvif::DiscoveredDevice &device : std::as_const(onvifOrdered))
        rows.append(onvifRow(device));

    QString text;
    switch (format) {
    // An unknown format yields an empty string.
    case Unknown:
        break;
    case Json:
        for (const Row &row : std::as_const(rows)) {
            QJsonObject object;
            // Every column key is present in every object, even when its cell is empty, so each
            // line carries the same keys plus the ONVIF extras.
            for (int c = 0; c < kColumnCount; ++c)
                object.insert(QLatin1String(kColumns[c].key), row.cells.at(c));
            for (const auto &[key, value] : row.extra)
                object.insert(key, value);
            // Compact output keeps each object on one line. visibleJson then escapes the control
            // and reordering characters that the JSON writer leaves raw.
            text += QString::fromUtf8(TerminalText::visibleJson(QJsonDocument(object).toJson(QJsonDocument::Compact)))
                + QLatin1Char('\n');
        }
        break;
    case Csv: {
        QStringList header;
        for (const Column &column : kColumns)
            header.append(QLatin1String(column.header));
        // The header is written as is; only the device cells go through TerminalText::visible.
        text += QString::fromLocal8Bit(CsvWriter::formatRow(header));
        for (const Row &row : std::as_const(rows)) {
            QStringList cells;
            for (const QString &cell : row.cells)
                cells.append(TerminalText::visible(cell));
            text += QString::fromLocal8Bit(CsvWriter::formatRow(cells));
        }
        break;
    }
    case Table: {
        // The first seven columns and the protocol, aligned; the rest is for csv and json.
        QList<int> shown{0, 1, 2, 3, 4, 5, 6, kColumnCount - 1};
        QVector<int> widths(shown.size(), 0);
        QList<QStringList> lines;
        QStringList header;
        for (int c : std::as_const(shown))
            header.append(QLatin1String(kColumns[c].header));
        lines.append(header);
        for (const Row &row : std::as_const(rows)) {
            QStringList cells;
            for (int c : std::as_const(shown))
                cells.append(TerminalText::visible(row.cells.at(c)));
            lines.append(cells);
        }
        // Widths are measured after escaping, so an escaped character counts at its printed
        // length: ESC counts as four characters.
        for (const QStringList &line : std::as_const(lines)) {
            for (int c = 0; c < shown.size(); ++c)
                widths[c] = qMax(widths[c], int(line.at(c).size()));
        }
        for (const QStringList &cells : std::as_const(lines)) {
            QString line;
            for (int c = 0; c < shown.size(); ++c)
                line += c + 1 < shown.size() ? cells.at(c).leftJustified(widths[c] + 2) : cells.at(c);
            text += line + QLatin1Char('\n');
        }
        // The count covers all rows, VORN and ONVIF together, and only the table prints it.
        text += tr("%n device(s)", nullptr, int(rows.size())) + QLatin1Char('\n');
        break;
    }
    }
    return text;
}

} // namespace VornTool
