/*
 * Implements CGenericDS on QDomDocument, whose copies share one underlying document. Every handle
 * made by GetChild or GetChildByName therefore edits the same tree, and SaveXML on any handle
 * writes the whole document. Loading goes through ParseXml; saving goes through SerializeXml and
 * WriteFileAtomically.
 */
#include "KoraGUIToolkit/CGenericDS.h"

#include "KoraGUIToolkit/XmlEncoding.h"

#include <QFile>

namespace KoraGUIToolkit {

CGenericDS::CGenericDS(const QDomDocument &doc, const QDomElement &element)
    : m_document(doc)
    , m_element(element)
{
}

bool CGenericDS::LoadXML(const QString &path, QString *error)
{
    // Cleared first, so that any failure below leaves an empty handle rather than the previous
    // document.
    m_document = QDomDocument();
    m_element = QDomElement();
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("no file name"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    QDomDocument doc;
    QString why;
    if (!ParseXml(file.readAll(), &doc, &why))
        return fail(why);
    // A document without a root is refused too, so a successful load never leaves a null handle.
    if (doc.documentElement().isNull())
        return fail(QStringLiteral("no root element"));
    m_document = doc;
    m_element = doc.documentElement();
    return true;
}

bool CGenericDS::SaveXML(const QString &path) const
{
    if (m_document.documentElement().isNull() || path.isEmpty())
        return false;
    // The file's declared encoding is kept where possible. If SerializeXml returns nothing for it
    // (an unknown codec or a round-trip mismatch), UTF-8 is tried once more.
    QByteArray encoding = DocumentEncoding(m_document);
    if (encoding.isEmpty())
        encoding = "UTF-8";
    QByteArray bytes = SerializeXml(m_document, encoding);
    if (bytes.isEmpty() && encoding != "UTF-8")
        bytes = SerializeXml(m_document, "UTF-8");
    return !bytes.isEmpty() && WriteFileAtomically(path, bytes);
}

int CGenericDS::GetChildrenCount() const
{
    return ElementChildCount(m_element);
}

CGenericDS CGenericDS::GetChild(int index) const
{
    const QDomElement e = ElementChild(m_element, index);
    // An out-of-range index gives a fully empty handle, with no document attached.
    return e.isNull() ? CGenericDS() : CGenericDS(m_document, e);
}

CGenericDS CGenericDS::GetChildByName(const QString &name) const
{
    const QDomElement e = m_element.firstChildElement(name);
    return e.isNull() ? CGenericDS() : CGenericDS(m_document, e);
}

QString CGenericDS::GetName() const
{
    return m_element.tagName();
}

QString CGenericDS::GetValue() const
{
    return m_element.text();
}

bool CGenericDS::SetValue(const QString &value)
{
    return SetElementText(m_document, m_element, value);
}

} // namespace KoraGUIToolkit
