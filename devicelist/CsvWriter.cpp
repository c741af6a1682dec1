#include "CsvWriter.h"

#include <QIODevice>

namespace VornTool {

CsvWriter::CsvWriter(QIODevice *device)
    : m_device(device)
{
}

bool CsvWriter::startsFormula(const QString &cell)
{
    if (cell.isEmpty())
        return false;
    switch (cell.at(0).unicode()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
        return true;
    default:
        return false;
    }
}

QString CsvWriter::formatCell(const QString &cell)
{
    // Device texts come from any host on the network and the file is opened in spreadsheets:
    // a cell a spreadsheet would take for a formula gets a leading apostrophe and is quoted,
    // so it is shown as text and never evaluated.
    const bool formula = startsFormula(cell);
    // A quote in the middle of an unquoted cell is read back literally by common readers, so such
    // cells keep their old form; a leading quote would be taken as an opening quote, so it is quoted.
    const bool needsQuotes = formula || cell.contains(QLatin1Char(',')) || cell.contains(QLatin1Char('\n'))
            || cell.contains(QLatin1Char('\r')) || cell.startsWith(QLatin1Char('"'));
    if (!needsQuotes)
        return cell;
    QString quoted = formula ? QLatin1Char('\'') + cell : cell;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray CsvWriter::formatRow(const QStringList &cells)
{
    QStringList formatted;
    formatted.reserve(cells.size());
    for (const QString &cell : cells)
        formatted.append(formatCell(cell));
    QByteArray line = formatted.join(QLatin1Char(',')).toLocal8Bit();
    line.append('\n');
    return line;
}

bool CsvWriter::writeRow(const QStringList &cells)
{
    if (!m_device || !m_device->isOpen() || !m_device->isWritable()) {
        m_error = QStringLiteral("The output is not open for writing.");
        return false;
    }
    const QByteArray line = formatRow(cells);
    const qint64 written = m_device->write(line);
    if (written != line.size()) {
        m_error = m_device->errorString();
        if (m_error.isEmpty() || m_error == QLatin1String("Unknown error"))
            m_error = QStringLiteral("Only %1 of %2 bytes could be written.")
                              .arg(qMax<qint64>(written, 0))
                              .arg(line.size());
        return false;
    }
    return true;
}

bool CsvWriter::writeRows(const QList<QStringList> &rows)
{
    for (const QStringList &row : rows) {
        if (!writeRow(row))
            return false;
    }
    return true;
}

bool writeCsv(QIODevice *device, const QStringList &header, const QList<QStringList> &rows,
              QString *errorMessage)
{
    CsvWriter writer(device);
    const bool ok = writer.writeRow(header) && writer.writeRows(rows);
    if (!ok && errorMessage)
        *errorMessage = writer.errorString();
    return ok;
}

} // namespace VornTool
