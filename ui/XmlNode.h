#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

namespace aptui {

// A relative name is taken from the program's directory; an absolute one is used unchanged.
QString appFilePath(const QString &name);

// Value handle on one element of an XML document read whole into memory. Copies and the
// nodes reached from them share the document: a change through any of them is written by
// save() on any of them. A null node answers every query with nothing.
class XmlNode
{
public:
    XmlNode() = default;

    // False for an empty path or an unreadable file. A document that does not parse still
    // loads (returns true) but leaves the node null.
    bool load(const QString &path);
    // Replaces the file atomically with the whole document, in GB2312 with a declaration
    // saying so. False when there is no parsed document or the file could not be written;
    // the previous file is then untouched.
    bool save(const QString &path) const;

    bool isNull() const { return m_element.isNull(); }
    QString name() const { return m_element.tagName(); }
    int childCount() const;
    XmlNode child(int index) const;
    // First element with that tag anywhere below this node, in document order.
    XmlNode childByName(const QString &name) const;
    QString value() const;
    bool setValue(const QString &text);
    bool setValue(int number);

private:
    XmlNode(const QDomDocument &doc, const QDomElement &element);

    QDomDocument m_document;
    QDomElement m_element;
};

} // namespace aptui
