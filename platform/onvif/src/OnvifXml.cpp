/*
 * Builds a small in-memory element tree from XML bytes and answers path lookups on it. parseXml
 * streams the bytes through QXmlStreamReader, refuses DTDs and entity references, enforces the
 * XmlLimits caps on size, element count, depth and text length, and returns the root by value. The
 * lookup helpers match local names only, so namespace prefixes are ignored. They hand back
 * pointers into that tree, which stay valid only while the returned XmlNode lives unchanged.
 */
#include "OnvifXml.h"

#include <QXmlStreamReader>

namespace onvif {

// Only the first matching child is returned; later siblings with the same name need childrenNamed.
const XmlNode *XmlNode::child(QStringView localName) const
{
    for (const XmlNode &c : children)
        if (c.name == localName)
            return &c;
    return nullptr;
}

// Takes one child step per path element, always the first match. An empty path returns this node,
// and any missing step returns null.
const XmlNode *XmlNode::find(std::initializer_list<QStringView> path) const
{
    const XmlNode *node = this;
    for (QStringView step : path) {
        node = node->child(step);
        if (!node)
            return nullptr;
    }
    return node;
}

std::vector<const XmlNode *> XmlNode::childrenNamed(QStringView localName) const
{
    std::vector<const XmlNode *> out;
    for (const XmlNode &c : children)
        if (c.name == localName)
            out.push_back(&c);
    return out;
}

// A missing path yields an empty QString, the same as an element that has no text.
QString XmlNode::textAt(std::initializer_list<QStringView> path) const
{
    const XmlNode *node = find(path);
    return node ? node->text : QString();
}

std::optional<XmlNode> parseXml(const QByteArray &bytes, const XmlLimits &limits, QString *error)
{
    auto fail = [error](const QString &why) -> std::optional<XmlNode> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // Checked before the reader is created, so an oversized answer is rejected without being
    // parsed at all.
    if (bytes.size() > limits.maxBytes)
        return fail(QStringLiteral("larger than %1 bytes").arg(limits.maxBytes));

    QXmlStreamReader reader(bytes);
    XmlNode root;
    bool haveRoot = false;
    // Ancestors only: a child is appended to its parent's list while no deeper element is open,
    // so the pointers to the open elements stay valid.
    std::vector<XmlNode *> open;
    int elements = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            return fail(QStringLiteral("document type declarations are not accepted"));
        case QXmlStreamReader::EntityReference:
            return fail(QStringLiteral("entity references are not accepted"));
        case QXmlStreamReader::StartElement: {
            // Every start element counts, the root included: with maxElements 3, the fourth
            // element fails.
            if (++elements > limits.maxElements)
                return fail(QStringLiteral("more than %1 elements").arg(limits.maxElements));
            // open.size() is the number of ancestors of the new element. With maxDepth 2, the root
            // (0 open) and its child (1 open) pass, and a grandchild (2 open) fails.
            if (int(open.size()) >= limits.maxDepth)
                return fail(QStringLiteral("nested deeper than %1").arg(limits.maxDepth));
            XmlNode *node;
            if (open.empty()) {
                // An empty stack after a root has already been taken means that a second top-level
                // element has started.
                if (haveRoot)
                    return fail(QStringLiteral("more than one root element"));
                haveRoot = true;
                node = &root;
            } else {
                open.back()->children.emplace_back();
                node = &open.back()->children.back();
            }
            node->name = reader.name().toString();
            node->namespaceUri = reader.namespaceUri().toString();
            for (const QXmlStreamAttribute &a : reader.attributes())
                node->attributes.insert(a.name().toString(), a.value().toString());
            open.push_back(node);
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!open.empty()) {
                // Trimmed only when the element closes, after every character chunk has been
                // joined. Leading and trailing whitespace is therefore removed from the whole
                // text, not from each chunk.
                open.back()->text = open.back()->text.trimmed();
                open.pop_back();
            }
            break;
        case QXmlStreamReader::Characters:
            if (!open.empty()) {
                // The cap applies to the text accumulated in one element, counted in QChars. With
                // maxTextChars 10, chunks of 6 and 5 fail on the second chunk.
                if (open.back()->text.size() + reader.text().size() > limits.maxTextChars)
                    return fail(QStringLiteral("text longer than %1 characters").arg(limits.maxTextChars));
                open.back()->text += reader.text();
            }
            break;
        default:
            break;
        }
    }
    // A malformed or truncated document ends the loop through atEnd(); its message is taken from
    // the reader here.
    if (reader.hasError())
        return fail(reader.errorString());
    if (!haveRoot)
        return fail(QStringLiteral("no element"));
    return root;
}

// Qt's HTML escaping replaces <, >, & and ", which also suits XML text and attribute values.
QString xmlEscaped(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace onvif
