#pragma once

#include <QByteArray>

class QDomDocument;
class QDomElement;
class QString;

namespace KoraGUIToolkit {

// Deepest element nesting ParseXml accepts.
constexpr int kMaxXmlDepth = 64;

// The whole document as bytes in the named codec, or in UTF-8 when that codec cannot carry
// every character; the XML declaration always names the encoding used. Empty on an unknown
// codec, and whenever the bytes would not read back as the same document.
QByteArray SerializeXml(const QDomDocument &doc, const QByteArray &codecName);

// Parses XML bytes in whatever 8-bit or Unicode encoding their declaration names.
// False (an empty document, and the reason with its line and column in error) when the
// content is not well-formed or nests elements deeper than kMaxXmlDepth.
bool ParseXml(const QByteArray &bytes, QDomDocument *doc, QString *error = nullptr);

// The encoding named by the document's XML declaration, or empty when it has none.
QByteArray DocumentEncoding(const QDomDocument &doc);

// The encoding named in the declaration of bytes, or empty when there is none.
QByteArray DeclaredXmlEncoding(const QByteArray &bytes);

// Replaces the file at path with bytes in one step: the old file stays until the new one is
// complete, so a crash or a full disk never leaves half a file. A file whose owner may not
// write it is left alone (false); a replaced file keeps its permissions.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes);

// Element children only (text, comments and the like are not counted).
int ElementChildCount(const QDomElement &element);
QDomElement ElementChild(const QDomElement &element, int index);

// Sets the data of the element's first text child, or appends one; false on a null element.
bool SetElementText(QDomDocument &doc, QDomElement &element, const QString &text);

} // namespace KoraGUIToolkit
