/*
 * Wraps one element of an in-memory QDomDocument and reads, edits and saves it through
 * KoraGUIToolkit helpers. load() fills the document from a size-bounded file read; child(),
 * childByName() and value() walk it, and each node they return holds a handle to the same
 * document. setValue() edits that document, and save() serialises all of it and replaces the file
 * atomically.
 */
#include "XmlNode.h"

#include "BoundedFile.h"

#include <KoraGUIToolkit/TargetPath.h>
#include <KoraGUIToolkit/XmlEncoding.h>

#include <QDir>
#include <QFile>

namespace aptui {

QString appFilePath(const QString &name)
{
    // No separator is added: the relative name is appended to GetTargetPath() exactly as that path
    // stands.
    if (QDir::isAbsolutePath(name))
        return name;
    return KoraGUIToolkit::GetTargetPath() + name;
}

XmlNode::XmlNode(const QDomDocument &doc, const QDomElement &element)
    : m_document(doc)
    , m_element(element)
{
}

bool XmlNode::load(const QString &path)
{
    // Whatever happens below, nothing of a document loaded earlier stays behind.
    m_document = QDomDocument();
    m_element = QDomElement();
    if (path.isEmpty())
        return false;
    QByteArray bytes;
    if (BoundedFile::read(path, MaxFileSize, &bytes) != BoundedFile::Read)
        return false;
    QDomDocument doc;
    KoraGUIToolkit::ParseXml(bytes, &doc);
    m_document = doc;
    m_element = doc.documentElement();
    return true;
}

bool XmlNode::save(const QString &path) const
{
    return save(path, "GB2312");
}

bool XmlNode::save(const QString &path, const QByteArray &codecName) const
{
    // A document that never parsed has nothing to write; saving it would wipe the file.
    if (path.isEmpty() || m_document.documentElement().isNull())
        return false;
    const QByteArray bytes = KoraGUIToolkit::SerializeXml(m_document, codecName);
    // An empty serialisation counts as a failure, so nothing is written and the file stays as it
    // was.
    if (bytes.isEmpty())
        return false;
    return KoraGUIToolkit::WriteFileAtomically(path, bytes);
}

QByteArray XmlNode::declaredEncoding() const
{
    return KoraGUIToolkit::DocumentEncoding(m_document);
}

int XmlNode::childCount() const
{
    return KoraGUIToolkit::ElementChildCount(m_element);
}

XmlNode XmlNode::child(int index) const
{
    const QDomElement e = KoraGUIToolkit::ElementChild(m_element, index);
    // A missing index gives a default node that holds no document at all, not a null node sharing
    // this one's.
    return e.isNull() ? XmlNode() : XmlNode(m_document, e);
}

XmlNode XmlNode::childByName(const QString &name) const
{
    if (m_element.isNull())
        return {};
    // elementsByTagName walks the subtree in document order and excludes the node itself.
    const QDomNodeList found = m_element.elementsByTagName(name);
    if (found.isEmpty())
        return {};
    return XmlNode(m_document, found.at(0).toElement());
}

QString XmlNode::value() const
{
    // Only the first text child counts: for <a>x<b/>y</a> the value is "x", element children
    // before it are skipped, and an element with no text child gives an empty string.
    for (QDomNode n = m_element.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isText())
            return n.toText().data();
    }
    return {};
}

bool XmlNode::setValue(const QString &text)
{
    return KoraGUIToolkit::SetElementText(m_document, m_element, text);
}

bool XmlNode::setValue(int number)
{
    // The number is written in decimal, e.g. -5 becomes "-5".
    return setValue(QString::number(number));
}

} // namespace aptui
