/*
 * Reads and writes the fixed-layout byte records of the recovery commands: 32-bit little-endian
 * numbers and NUL-padded texts at given offsets, the reset request with its size, method, IPC flag
 * and new password, and the answer entries in that request.
 */
#include "RecoveryRecords.h"

namespace VornTool {
namespace RecoveryRecords {

quint32 readU32(const QByteArray &record, int offset)
{
    // A read out of range gives 0 instead of going past the record. The bytes 10 00 00 00 (hex)
    // read as 16.
    if (offset < 0 || offset + 4 > record.size())
        return 0;
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v |= quint32(quint8(record.at(offset + i))) << (8 * i);
    return v;
}

void putU32(QByteArray &record, int offset, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        record[offset + i] = char((value >> (8 * i)) & 0xff);
}

QByteArray readText(const QByteArray &record, int offset, int width)
{
    if (offset < 0 || width <= 0 || offset >= record.size())
        return QByteArray();
    QByteArray text = record.mid(offset, width);
    const int nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

bool putText(QByteArray &record, int offset, int width, const QByteArray &text)
{
    // Only text.size() bytes are written, and the rest of the field keeps what it held, which in a
    // zero-filled record is the NUL padding. A text exactly as long as its field fits and gets no
    // terminator.
    if (text.size() > width || offset + width > record.size())
        return false;
    record.replace(offset, text.size(), text);
    return true;
}

QByteArray resetRequest(quint8 method, bool resetIpc, const QByteArray &newPassword)
{
    // Layout: the size at 0, the method byte at 4, the IPC flag at 5 and the password at 8 (16
    // bytes). putText leaves out a password longer than 16 bytes, so callers check it first.
    QByteArray request(kResetRequestSize, '\0');
    putU32(request, 0, kResetRequestSize);
    request[4] = char(method);
    request[5] = char(resetIpc ? 1 : 0);
    putText(request, 8, kPasswordWidth, newPassword);
    return request;
}

bool putResetAnswer(QByteArray &request, int id, const QByteArray &answer)
{
    // Question id 1 starts at 676 + 392 = 1068: the id as a 32-bit number there, the answer at
    // 1072 (256 bytes), and the byte at 1328 set to 1 as the entry's in-use mark. The id is
    // checked before putText runs, so an id out of range writes nothing.
    const int entry = 676 + kQuestionEntrySize * id;
    if (id < 1 || id > kQuestionCount || !putText(request, entry + 4, kAnswerWidth, answer))
        return false;
    putU32(request, entry, quint32(id));
    request[entry + 260] = 1;
    return true;
}

} // namespace RecoveryRecords
} // namespace VornTool
