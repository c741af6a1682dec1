#include "TerminalText.h"

#include <QList>

namespace VornTool {

namespace TerminalText {

namespace {

bool mustEscape(char32_t c)
{
    // C0, DEL and C1 controls; then the marks and overrides that change the order text is shown in.
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x061c || c == 0x200e || c == 0x200f
        || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

QString hex(char32_t c, int width)
{
    return QStringLiteral("%1").arg(uint(c), width, 16, QLatin1Char('0'));
}

} // namespace

QString visible(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const uint c : text.toUcs4()) {
        const char32_t character = c;
        if (!mustEscape(c))
            shown += QString::fromUcs4(&character, 1);
        else if (c <= 0xff)
            shown += QStringLiteral("\\x") + hex(c, 2);
        else
            shown += QStringLiteral("\\u") + hex(c, 4);
    }
    return shown;
}

QByteArray visibleJson(const QByteArray &json)
{
    // Only inside strings can such characters occur, and there \uXXXX stands for them.
    QString shown;
    for (const uint c : QString::fromUtf8(json).toUcs4()) {
        const char32_t character = c;
        if (mustEscape(c) && c >= 0x20)
            shown += QStringLiteral("\\u") + hex(c, 4);
        else
            shown += QString::fromUcs4(&character, 1);
    }
    return shown.toUtf8();
}

} // namespace TerminalText

} // namespace VornTool
