#include "DiscoveredDeviceText.h"

#include "CsvWriter.h"
#include "RecordText.h"
#include "TerminalText.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace VornTool {

namespace {

struct Column
{
    const char *key;    // JSON name
    const char *header; // the export's column name
    QString (*text)(const VornDeviceInfo &);
};

QString latin1(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

QString utf8(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes);
}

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
};

} // namespace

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

QString DiscoveredDeviceText::write(const QList<VornDeviceInfo> &devices, Format format)
{
    QString text;
    switch (format) {
    case Unknown:
        break;
    case Json:
        for (const VornDeviceInfo &device : devices) {
            QJsonObject object;
            for (const Column &column : kColumns)
                object.insert(QLatin1String(column.key), column.text(device));
            text += QString::fromUtf8(TerminalText::visibleJson(QJsonDocument(object).toJson(QJsonDocument::Compact)))
                + QLatin1Char('\n');
        }
        break;
    case Csv: {
        QStringList header;
        for (const Column &column : kColumns)
            header.append(QLatin1String(column.header));
        text += QString::fromLocal8Bit(CsvWriter::formatRow(header));
        for (const VornDeviceInfo &device : devices) {
            QStringList cells;
            for (const Column &column : kColumns)
                cells.append(TerminalText::visible(column.text(device)));
            text += QString::fromLocal8Bit(CsvWriter::formatRow(cells));
        }
        break;
    }
    case Table: {
        // The first six columns, aligned; the rest is for csv and json.
        constexpr int shown = 7;
        QVector<int> widths(shown, 0);
        QList<QStringList> rows;
        QStringList header;
        for (int c = 0; c < shown; ++c)
            header.append(QLatin1String(kColumns[c].header));
        rows.append(header);
        for (const VornDeviceInfo &device : devices) {
            QStringList cells;
            for (int c = 0; c < shown; ++c)
                cells.append(TerminalText::visible(kColumns[c].text(device)));
            rows.append(cells);
        }
        for (const QStringList &row : rows) {
            for (int c = 0; c < shown; ++c)
                widths[c] = qMax(widths[c], int(row.at(c).size()));
        }
        for (const QStringList &row : rows) {
            QString line;
            for (int c = 0; c < shown; ++c)
                line += c + 1 < shown ? row.at(c).leftJustified(widths[c] + 2) : row.at(c);
            text += line + QLatin1Char('\n');
        }
        text += tr("%n device(s)", nullptr, int(devices.size())) + QLatin1Char('\n');
        break;
    }
    }
    return text;
}

} // namespace VornTool
