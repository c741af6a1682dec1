#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

namespace KoraGUIToolkit {

// Handle on one element of an XML document. Handles taken from one another share the document,
// so a change through a child is written by SaveXML on the root. A handle that refers to no
// element answers every query with nothing.
class CGenericDS
{
public:
    CGenericDS() = default;

    // Reads the file and makes this handle its root element. False when the file cannot be
    // read or is not well-formed (the reason in error); the handle is then empty.
    bool LoadXML(const QString &path, QString *error = nullptr);
    // Writes the whole document atomically (the old file stays until the new one is complete),
    // in the encoding its declaration names (UTF-8 when none). False when there is no document
    // or the file could not be written.
    bool SaveXML(const QString &path) const;

    bool IsNull() const { return m_element.isNull(); }
    int GetChildrenCount() const;
    CGenericDS GetChild(int index) const;
    // First element with that tag among the direct children.
    CGenericDS GetChildByName(const QString &name) const;
    QString GetName() const;
    QString GetValue() const;
    bool SetValue(const QString &value);

private:
    CGenericDS(const QDomDocument &doc, const QDomElement &element);

    QDomDocument m_document;
    QDomElement m_element;
};

} // namespace KoraGUIToolkit
