#pragma once

#include <QByteArray>
#include <QString>

namespace VornTool {

// What the command line writes of texts it did not make (device fields, file names, lines of a
// plan, arguments): every control character, and every character that reorders text on the
// screen, is written as a visible escape, so no device, file or argument can move the cursor,
// retitle the terminal, ring the bell or forge a line.
namespace TerminalText {

// For tables, CSV cells and messages: ESC becomes \x1b, U+202E \u202e. Everything else is kept.
QString visible(const QString &text);
// For a JSON document (which already escapes U+0000..U+001F): the rest of them as \u escapes,
// still valid JSON.
QByteArray visibleJson(const QByteArray &json);

} // namespace TerminalText

} // namespace VornTool
