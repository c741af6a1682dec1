#pragma once

#include <QRegularExpressionValidator>

namespace KoraGUIToolkit {

// A pattern validator whose pattern is chosen by kind:
//   Digits (1)        decimal digits
//   Alphanumeric (2)  ASCII letters and digits
//   Hex (4)           hexadecimal digits
//   Ipv4Chars (8)     digits and dots
//   PrintableAscii (128)  printable ASCII without spaces (0x21-0x7E), for secrets and answers
//                     that travel to devices as 8-bit text: nothing the GUI codec could lose
// Any other kind accepts every text.
class CRegExpValidator : public QRegularExpressionValidator
{
    Q_OBJECT

public:
    enum Kind { Digits = 1, Alphanumeric = 2, Hex = 4, Ipv4Chars = 8, PrintableAscii = 128 };

    explicit CRegExpValidator(int kind, QObject *parent = nullptr);

    int GetKind() const { return m_kind; }
    static QString PatternForKind(int kind);

private:
    int m_kind;
};

} // namespace KoraGUIToolkit
