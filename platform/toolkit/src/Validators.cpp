/*
 * Input validators. CIntValidator checks whole decimal numbers against a range as they are typed.
 * CRegExpValidator limits text to one of a few fixed character sets chosen by kind.
 */
#include "KoraGUIToolkit/CIntValidator.h"
#include "KoraGUIToolkit/CRegExpValidator.h"

namespace KoraGUIToolkit {

CIntValidator::CIntValidator(int min, int max, QObject *parent)
    : QValidator(parent)
    , m_min(qMin(min, max))
    , m_max(qMax(min, max))
{
}

QValidator::State CIntValidator::validate(QString &input, int &) const
{
    if (input.isEmpty())
        return Intermediate;
    const bool negative = input.startsWith(QLatin1Char('-'));
    // A leading minus can never reach a value in a non-negative range.
    if (negative && m_min >= 0)
        return Invalid;
    const QStringView digits = QStringView(input).mid(negative ? 1 : 0);
    if (digits.isEmpty())
        return Intermediate;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return Invalid;
    }
    bool ok = false;
    const qlonglong value = input.toLongLong(&ok);
    // More digits than a 64-bit value holds.
    if (!ok)
        return Invalid;
    if (value >= m_min && value <= m_max)
        return Acceptable;
    // More digits only move the value further from zero.
    if ((value > m_max && value >= 0) || (value < m_min && value <= 0))
        return Invalid;
    return Intermediate;
}

QString CRegExpValidator::PatternForKind(int kind)
{
    switch (kind) {
    case Digits: return QStringLiteral("[0-9]*");
    case Alphanumeric: return QStringLiteral("[A-Za-z0-9]*");
    case Hex: return QStringLiteral("[0-9A-Fa-f]*");
    case Ipv4Chars: return QStringLiteral("[0-9.]*");
    case PrintableAscii: return QStringLiteral("[\\x{21}-\\x{7E}]*");
    // An unknown kind accepts any text.
    default: return QStringLiteral(".*");
    }
}

CRegExpValidator::CRegExpValidator(int kind, QObject *parent)
    : QRegularExpressionValidator(QRegularExpression(PatternForKind(kind)), parent)
    , m_kind(kind)
{
}

} // namespace KoraGUIToolkit
