#pragma once

#include <QByteArray>

class QDomDocument;
class QDomElement;
class QString;

namespace KoraGUIToolkit {

// The whole document as bytes in the named codec. The XML declaration is written (or fixed)
// to name that codec, so the bytes and the declaration always agree; characters the codec
// cannot hold become character references instead of being lost. Empty on an unknown codec.
QByteArray SerializeXml(const QDomDocument &doc, const QByteArray &codecName);

// Parses XML bytes in whatever 8-bit or Unicode encoding their declaration names.
// False (and an empty document) when the content is not well-formed.
bool ParseXml(const QByteArray &bytes, QDomDocument *doc);

// The encoding named in the declaration of bytes, or empty when there is none.
QByteArray DeclaredXmlEncoding(const QByteArray &bytes);

// Replaces the file at path with bytes in one step: the old file stays until the new one is
// complete, so a crash or a full disk never leaves half a file.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes);

// Element children only (text, comments and the like are not counted).
int ElementChildCount(const QDomElement &element);
QDomElement ElementChild(const QDomElement &element, int index);

// Sets the data of the element's first text child, or appends one; false on a null element.
bool SetElementText(QDomDocument &doc, QDomElement &element, const QString &text);

} // namespace KoraGUIToolkit
