#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVector>

class QIODevice;

namespace VornTool {

// One line of an address plan, as written (trimmed); the checks judge the values.
struct AddressPlanEntry
{
    int line = 0;
    QString device; // serial number, MAC, or the device's present IPv4 address
    QString address;
    QString mask;
    QString gateway;
    QString port;     // empty: the device keeps its own
    QString httpPort; // empty: the device keeps its own
    QString dhcp;     // empty, or yes/no, on/off, true/false, 1/0
};

// An address plan file: CSV in UTF-8 with a header line naming the columns, in any order:
//   device,address,mask,gateway[,port][,http port][,dhcp]
// The device list's export headers name the same columns ("Serial Number", "IPv4 Address",
// "IPv4 Subnet Mask", "IPv4 Gateway", "Port", "HTTP Port", "IPv4 DHCP"; also their older spellings
// and the Chinese ones); the export's other columns are skipped, any other name is refused.
// Blank lines and lines starting with '#' are skipped. A file that cannot be read as such a
// table is refused as a whole, with the line and the reason.
class AddressPlan final
{
    Q_DECLARE_TR_FUNCTIONS(VornTool::AddressPlan)

public:
    static constexpr qint64 MaxFileSize = 4 * 1024 * 1024;

    bool read(QIODevice &file);
    bool readFile(const QString &path);

    const QVector<AddressPlanEntry> &entries() const { return m_entries; }
    // Where and why the file was refused; line 0 when the fault is not on one line.
    int errorLine() const { return m_errorLine; }
    QString errorReason() const { return m_errorReason; }
    // "Line 4: ..." or the reason alone.
    QString errorText() const;

    // The DHCP cell read as a switch; false with `ok` false when it is no such word.
    static bool dhcpValue(const QString &text, bool *ok);

private:
    bool fail(int line, const QString &reason);

    QVector<AddressPlanEntry> m_entries;
    int m_errorLine = 0;
    QString m_errorReason;
};

} // namespace VornTool
