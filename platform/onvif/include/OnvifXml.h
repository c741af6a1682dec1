#pragma once
// A small bounded XML tree for the messages devices send: read with QXmlStreamReader, refused
// when the text is too big, too deep, has too many elements, or carries a document type (no
// entity tricks). Names are local names; the namespace URI is kept beside them.

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace onvif {

struct XmlLimits
{
    int maxBytes = 64 * 1024;
    int maxDepth = 24;
    int maxElements = 2048;
    int maxTextChars = 8 * 1024; // character data of one element
};

struct XmlNode
{
    QString name;                       // local name
    QString namespaceUri;
    QHash<QString, QString> attributes; // by local name
    QString text;                       // character data directly inside, trimmed
    std::vector<XmlNode> children;

    const XmlNode *child(QStringView localName) const;
    // Follows a path of local names, first match at each step.
    const XmlNode *find(std::initializer_list<QStringView> path) const;
    std::vector<const XmlNode *> childrenNamed(QStringView localName) const;
    // Text of the child at path, or an empty string.
    QString textAt(std::initializer_list<QStringView> path) const;
};

std::optional<XmlNode> parseXml(const QByteArray &bytes, const XmlLimits &limits = {}, QString *error = nullptr);

// Escapes text for element content and attribute values.
QString xmlEscaped(const QString &text);

} // namespace onvif
