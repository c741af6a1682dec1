/*
 * Reads an address plan: a UTF-8 CSV file whose header line maps each file column to a plan
 * column, followed by one device per line. readFile loads the bytes under a size limit and hands
 * them to read. read decodes the text, splits each line with splitLine, resolves the header with
 * columnOf and fills m_entries. Every fault goes through fail, which empties m_entries and records
 * the line and the reason, so a refused file never leaves a partial plan. The DHCP cell is kept as
 * written; callers interpret it with dhcpValue.
 */
#include "AddressPlan.h"

#include "BoundedFile.h"

#include <QBuffer>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringList>

namespace VornTool {

namespace {

// The order matters: the header check names a missing column by indexing a list in this order, so
// device, address, mask and gateway must stay 0 to 3.
enum Column { ColumnDevice, ColumnAddress, ColumnMask, ColumnGateway, ColumnPort, ColumnHttpPort, ColumnDhcp, ColumnCount };

// Both are negative so they never collide with a Column index in the per-file column map.
constexpr int ColumnIgnored = -2;
constexpr int ColumnUnknown = -1;

struct ColumnName
{
    const char *name; // UTF-8
    Column column;
};

// The plan's own names, then the headers the device list exports: in English as they read now and as
// they read in files exported before ("IPv4 Mask", "HttpPort"), and in Chinese, so that an export
// reads back.
const ColumnName kColumnNames[] = {
    {"device", ColumnDevice},
    {"address", ColumnAddress},
    {"mask", ColumnMask},
    {"gateway", ColumnGateway},
    {"port", ColumnPort},
    {"http port", ColumnHttpPort},
    {"dhcp", ColumnDhcp},
    {"device serial number", ColumnDevice},
    {"serial number", ColumnDevice},
    {"ipv4 address", ColumnAddress},
    {"ipv4 subnet mask", ColumnMask},
    {"ipv4 mask", ColumnMask},
    {"subnet mask", ColumnMask},
    {"ipv4 gateway", ColumnGateway},
    {"httpport", ColumnHttpPort},
    {"ipv4 dhcp", ColumnDhcp},
    {"设备序列号", ColumnDevice},
    {"序列号", ColumnDevice},
    {"ipv4 地址", ColumnAddress},
    {"ipv4 子网掩码", ColumnMask},
    {"ipv4 网关", ColumnGateway},
    {"端口", ColumnPort},
    {"http 端口", ColumnHttpPort},
};

// The other columns of a list export, in both languages and older spellings: a whole export reads
// back as a plan, these columns unused. Any other name is refused, so that a mistyped plan column
// is never silently dropped.
const char *const kExportOnlyColumns[] = {
    "index", "id", "device type", "activate", "status", "enhanced sdk service port", "soft vision",
    "software version", "mac", "mac address", "channel no", "channels", "dsp vision", "dsp version",
    "start time", "ipv6 address", "ipv6 gateway", "ipv6 prefix length", "is support ipv6", "ipv6 supported",
    "is support mod ipv6", "ipv6 changeable", "is support dhcp", "dhcp supported",
    "support orvane", "orvane support", "orvane status", "support quellnet", "quellnet support",
    "quellnet status", "support tuv-connect", "tuv-connect support", "tuv-connect status",
    "序号", "设备型号", "激活状态", "增强 sdk 服务端口", "软件版本", "通道数", "dsp 版本", "启动时间",
    "ipv6 地址", "ipv6 网关", "ipv6 前缀长度", "是否支持 ipv6", "是否支持修改 ipv6", "是否支持 dhcp",
    "支持 orvane", "orvane 状态", "支持 quellnet", "quellnet 状态", "支持 tuv-connect", "tuv-connect 状态",
};

// A plan column, ColumnIgnored for an export column the plan does not use, or ColumnUnknown.
int columnOf(const QString &name)
{
    // Header names are compared after collapsing blanks, lowering case and reading '_' as a space,
    // so "HTTP_Port" and " Http  Port " both map to ColumnHttpPort.
    const QString key = name.simplified().toLower().replace(QLatin1Char('_'), QLatin1Char(' '));
    for (const ColumnName &known : kColumnNames) {
        if (key == QString::fromUtf8(known.name))
            return known.column;
    }
    // The plan names are tried first, so a name found in both lists would count as a plan column.
    for (const char *exportOnly : kExportOnlyColumns) {
        if (key == QString::fromUtf8(exportOnly))
            return ColumnIgnored;
    }
    return ColumnUnknown;
}

// Splits one CSV line; quoted fields may hold commas and doubled quotes, not line breaks.
bool splitLine(const QString &line, QStringList *fields)
{
    fields->clear();
    QString field;
    bool quoted = false;
    bool wasQuoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        // Inside quotes, a doubled quote adds one quote and a single quote closes the field.
        if (quoted) {
            if (c != QLatin1Char('"'))
                field.append(c);
            else if (i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"'))
                field.append(line.at(++i));
            else
                quoted = false;
        } else if (c == QLatin1Char('"') && field.trimmed().isEmpty() && !wasQuoted) {
            // A quote opens a quoted field only at the field's start (any blanks before it are
            // dropped) and only once per field; a quote anywhere else in an unquoted field is kept
            // as an ordinary character.
            quoted = true;
            wasQuoted = true;
            field.clear();
        } else if (c == QLatin1Char(',')) {
            fields->append(field.trimmed());
            field.clear();
            wasQuoted = false;
        } else if (wasQuoted && !c.isSpace()) {
            // After a closing quote only blanks may come before the comma, so "\"a\"b" is refused.
            return false;
        } else {
            field.append(c);
        }
    }
    // A line that ends inside quotes is refused, since fields may not span lines.
    if (quoted)
        return false;
    // The last field is appended even when empty, so "a," yields two fields and an empty line
    // yields one.
    fields->append(field.trimmed());
    return true;
}

} // namespace

bool AddressPlan::fail(int line, const QString &reason)
{
    // Clearing the entries keeps a failed read from exposing the lines read before the fault.
    m_entries.clear();
    m_errorLine = line;
    m_errorReason = reason;
    return false;
}

QString AddressPlan::errorText() const
{
    if (m_errorLine <= 0)
        return m_errorReason;
    return tr("Line %1: %2").arg(m_errorLine).arg(m_errorReason);
}

bool AddressPlan::dhcpValue(const QString &text, bool *ok)
{
    // The English words, and the Chinese ones a list exported in Chinese writes ("开启", "关闭").
    static const QStringList on = {QStringLiteral("yes"), QStringLiteral("on"), QStringLiteral("true"),
                                   QStringLiteral("1"), QStringLiteral("开启"), QStringLiteral("是")};
    static const QStringList off = {QString(), QStringLiteral("no"), QStringLiteral("off"), QStringLiteral("false"),
                                    QStringLiteral("0"), QStringLiteral("关闭"), QStringLiteral("否")};
    // Words are matched after trimming and lowering case. A blank cell matches the empty string in
    // the off list, so it reads as no DHCP with ok true.
    const QString key = text.trimmed().toLower();
    *ok = true;
    if (on.contains(key))
        return true;
    if (off.contains(key))
        return false;
    *ok = false;
    return false;
}

bool AddressPlan::readFile(const QString &path)
{
    QByteArray bytes;
    // TooLarge gets its own message, giving the limit in MB (4 for this MaxFileSize); other
    // failures use BoundedFile's text.
    const aptui::BoundedFile::Verdict verdict = aptui::BoundedFile::read(path, MaxFileSize, &bytes);
    if (verdict == aptui::BoundedFile::TooLarge)
        return fail(0, tr("The file is larger than %1 MB.").arg(MaxFileSize / (1024 * 1024)));
    if (verdict != aptui::BoundedFile::Read)
        return fail(0, tr("The file cannot be opened: %1").arg(aptui::BoundedFile::verdictText(verdict, MaxFileSize)));
    // The loaded bytes reach read through an in-memory buffer, so files and other devices share
    // one parser.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return read(buffer);
}

bool AddressPlan::read(QIODevice &file)
{
    // These are reset first, so a reused object never mixes an earlier result or error into this
    // read.
    m_entries.clear();
    m_errorLine = 0;
    m_errorReason.clear();
    // One byte past the limit is requested, so an oversized stream is caught without reading all
    // of it: a 5 MB stream yields MaxFileSize + 1 bytes and is refused.
    const QByteArray bytes = file.read(MaxFileSize + 1);
    if (bytes.size() > MaxFileSize)
        return fail(0, tr("The file is larger than %1 MB.").arg(MaxFileSize / (1024 * 1024)));
    QStringDecoder decoder(QStringConverter::Utf8);
    QString text = decoder.decode(bytes);
    // Invalid UTF-8 refuses the whole file rather than letting replacement characters reach the
    // fields.
    if (decoder.hasError())
        return fail(0, tr("The file is not UTF-8 text."));
    // A leading byte-order mark is dropped; otherwise it would become part of the first column
    // name and make that name unknown.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    // Lines are split on '\n' alone and a trailing '\r' is chopped from each, so LF and CRLF files
    // read alike. Line numbers count every physical line, skipped ones included.
    const QStringList lines = text.split(QLatin1Char('\n'));
    QVector<int> columns; // file column -> Column
    QStringList fields;
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNumber = i + 1;
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Blank lines and '#' lines are skipped both before and after the header.
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        if (line.contains(QChar(0)))
            return fail(lineNumber, tr("The line holds a NUL character."));
        if (!splitLine(line, &fields))
            return fail(lineNumber, tr("A quoted field is not closed properly."));

        // The first line that is neither skipped nor refused is the header. columns stays
        // non-empty after it, which sends every later line down the data path.
        if (columns.isEmpty()) {
            QVector<bool> seen(ColumnCount, false);
            for (const QString &name : fields) {
                const int column = columnOf(name);
                // Export-only columns are kept as ignored positions and may repeat; only plan
                // columns are checked for duplicates.
                if (column == ColumnIgnored) {
                    columns.append(column);
                    continue;
                }
                if (column == ColumnUnknown)
                    return fail(lineNumber, tr("Unknown column \"%1\".").arg(name.left(40)));
                if (seen[column])
                    return fail(lineNumber, tr("The column \"%1\" appears twice.").arg(name.left(40)));
                seen[column] = true;
                columns.append(column);
            }
            // These four columns are required; port, HTTP port and DHCP are optional.
            for (int required : {ColumnDevice, ColumnAddress, ColumnMask, ColumnGateway}) {
                if (!seen[required])
                    return fail(lineNumber, tr("The header line lacks the column \"%1\".")
                                                .arg(QStringList({QStringLiteral("device"), QStringLiteral("address"),
                                                                  QStringLiteral("mask"), QStringLiteral("gateway")})
                                                         .at(required)));
            }
            continue;
        }

        if (fields.size() != columns.size())
            return fail(lineNumber, tr("%1 fields where the header names %2.").arg(fields.size()).arg(columns.size()));
        AddressPlanEntry entry;
        entry.line = lineNumber;
        for (int f = 0; f < fields.size(); ++f) {
            const QString value = fields.at(f);
            switch (columns.at(f)) {
            case ColumnDevice: entry.device = value; break;
            case ColumnAddress: entry.address = value; break;
            case ColumnMask: entry.mask = value; break;
            case ColumnGateway: entry.gateway = value; break;
            case ColumnPort: entry.port = value; break;
            case ColumnHttpPort: entry.httpPort = value; break;
            case ColumnDhcp: entry.dhcp = value; break;
            // Ignored export columns land here and their values are dropped.
            default: break;
            }
        }
        if (entry.device.isEmpty())
            return fail(lineNumber, tr("No device (serial number or MAC) is named."));
        m_entries.append(entry);
    }
    // A file made only of blank or '#' lines ends with no header.
    if (columns.isEmpty())
        return fail(0, tr("The file has no header line."));
    // A header with no data lines is refused as well.
    if (m_entries.isEmpty())
        return fail(0, tr("The plan names no device."));
    return true;
}

} // namespace VornTool
