#include "KoraGUIToolkit/CGenericDS.h"

#include "KoraGUIToolkit/XmlEncoding.h"

#include <QFile>
#include <QSaveFile>

namespace KoraGUIToolkit {

CGenericDS::CGenericDS(const QDomDocument &doc, const QDomElement &element)
    : m_document(doc)
    , m_element(element)
{
}

bool CGenericDS::LoadXML(const QString &path)
{
    m_document = QDomDocument();
    m_element = QDomElement();
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDomDocument doc;
    if (!ParseXml(file.readAll(), &doc) || doc.documentElement().isNull())
        return false;
    m_document = doc;
    m_element = doc.documentElement();
    return true;
}

bool CGenericDS::SaveXML(const QString &path) const
{
    if (m_document.documentElement().isNull() || path.isEmpty())
        return false;
    QByteArray encoding;
    const QDomNode first = m_document.firstChild();
    if (first.isProcessingInstruction() && first.nodeName() == QLatin1String("xml"))
        encoding = DeclaredXmlEncoding("<?xml " + first.toProcessingInstruction().data().toLatin1() + "?>");
    if (encoding.isEmpty())
        encoding = "UTF-8";
    QByteArray bytes = SerializeXml(m_document, encoding);
    if (bytes.isEmpty())
        bytes = SerializeXml(m_document, "UTF-8");
    QSaveFile file(path);
    // Unbuffered, so a short write (full disk) is seen here rather than lost in a flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

int CGenericDS::GetChildrenCount() const
{
    int count = 0;
    for (QDomElement e = m_element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        ++count;
    return count;
}

CGenericDS CGenericDS::GetChild(int index) const
{
    if (index < 0)
        return {};
    QDomElement e = m_element.firstChildElement();
    for (int i = 0; i < index && !e.isNull(); ++i)
        e = e.nextSiblingElement();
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
    if (m_element.isNull())
        return false;
    for (QDomNode n = m_element.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isText()) {
            n.toText().setData(value);
            return true;
        }
    }
    m_element.appendChild(m_document.createTextNode(value));
    return true;
}

} // namespace KoraGUIToolkit
