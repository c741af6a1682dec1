#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

namespace aptui {

// A relative name is taken from the folder of the program's shipped files (the program's
// directory, or the installation's data folder); an absolute one is used unchanged.
QString appFilePath(const QString &name);

// Value handle on one element of an XML document read whole into memory. Copies and the
// nodes reached from them share the document: a change through any of them is written by
// save() on any of them. A null node answers every query with nothing.
class XmlNode
{
public:
    XmlNode() = default;

    // The tool's XML files are a few kilobytes; a larger one is not read at all.
    static constexpr qint64 MaxFileSize = 256 * 1024;

    // False for an empty path, an unreadable file, one that is not a regular file or one larger
    // than MaxFileSize (checked before reading). A document that does not parse still loads
    // (returns true) but leaves the node null. A failed load leaves a null node too.
    bool load(const QString &path);
    // Replaces the file atomically with the whole document, in GB2312 with a declaration
    // saying so, or in UTF-8 (declared) when GB2312 cannot carry it. False when there is no
    // parsed document, when the bytes would not read back as the same document, or when the
    // file could not be written (a read-only file is never replaced); the previous file is
    // then untouched.
    bool save(const QString &path) const;
    // The same in the named encoding (with the same fallback to UTF-8).
    bool save(const QString &path, const QByteArray &codecName) const;
    // The encoding the loaded file's XML declaration names, or empty.
    QByteArray declaredEncoding() const;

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
