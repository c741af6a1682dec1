#pragma once

#include <QByteArray>

class QDomDocument;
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

} // namespace KoraGUIToolkit
