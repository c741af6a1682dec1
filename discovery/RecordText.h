#pragma once

#include <QByteArray>

#include <cstddef>

// Text fields of the library's records are NUL-padded to a fixed width, and a text that fills
// its field has no terminator. These two helpers are the only way this code reads or writes one.

// The text of a field: its bytes up to the first NUL, never past the field's width.
QByteArray fieldText(const char *field, std::size_t width);

template <std::size_t N>
QByteArray fieldText(const char (&field)[N])
{
    return fieldText(field, N);
}

// Writes at most `width` bytes of `text` into the field and NUL-fills the rest. A text of
// exactly `width` bytes fills the field with no terminator; a longer one is cut at the width.
// Returns the number of text bytes written.
std::size_t copyTextField(char *field, std::size_t width, const QByteArray &text);

template <std::size_t N>
std::size_t copyTextField(char (&field)[N], const QByteArray &text)
{
    return copyTextField(field, N, text);
}
