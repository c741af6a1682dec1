#pragma once

#include <QString>
#include <QStringList>

class QIODevice;

namespace VornTool {

// Comma-separated text as spreadsheet programs read it: local 8-bit text, LF line ends.
class CsvWriter final
{
public:
    explicit CsvWriter(QIODevice *device);

    // False with errorString() set when the device refuses the bytes; nothing is retried.
    bool writeRow(const QStringList &cells);
    bool writeRows(const QList<QStringList> &rows);
    QString errorString() const { return m_error; }

    // True for a cell a spreadsheet would evaluate: one starting with =, +, -, @, tab or CR.
    static bool startsFormula(const QString &cell);
    static QString formatCell(const QString &cell);
    static QByteArray formatRow(const QStringList &cells);

private:
    Q_DISABLE_COPY_MOVE(CsvWriter)

    QIODevice *m_device;
    QString m_error;
};

// The whole file in one call: header, then rows. On failure returns false and a message.
bool writeCsv(QIODevice *device, const QStringList &header, const QList<QStringList> &rows,
              QString *errorMessage = nullptr);

} // namespace VornTool
