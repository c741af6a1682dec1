/*
 * Reads and writes the fixed-width, NUL-padded text fields of the library's records.
 */
#include "RecordText.h"

#include <cstring>

QByteArray fieldText(const char *field, std::size_t width)
{
    const void *end = std::memchr(field, '\0', width);
    // With no NUL inside the width, the whole field is the text: a 4-byte field holding ABCD
    // yields all four bytes.
    const std::size_t length = end ? static_cast<const char *>(end) - field : width;
    return QByteArray(field, qsizetype(length));
}

std::size_t copyTextField(char *field, std::size_t width, const QByteArray &text)
{
    const std::size_t length = qMin(width, std::size_t(text.size()));
    std::memcpy(field, text.constData(), length);
    // width - length cannot wrap, because length was capped at width just above.
    std::memset(field + length, 0, width - length);
    return length;
}
