#include "KoraGUIToolkit/XmlEncoding.h"

#include <QDomDocument>
#include <QSaveFile>
#include <QRegularExpression>
#include <QTextCodec>

namespace KoraGUIToolkit {

namespace {

bool isUnicodeEncoding(const QByteArray &name)
{
    const QByteArray n = name.toUpper();
    return n.isEmpty() || n == "UTF-8" || n == "UTF8" || n.startsWith("UTF-16") || n.startsWith("UTF-32");
}

// Code points the codec cannot hold become character references, so nothing is lost.
QString escapeUnencodable(const QString &text, QTextCodec *codec)
{
    QString out;
    out.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString unit(text.at(i));
        char32_t codePoint = text.at(i).unicode();
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            unit.append(text.at(++i));
        }
        if (codec->canEncode(unit))
            out += unit;
        else
            out += QStringLiteral("&#x%1;").arg(uint(codePoint), 0, 16);
    }
    return out;
}

} // namespace

QByteArray DeclaredXmlEncoding(const QByteArray &bytes)
{
    QByteArray head = bytes.left(512);
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    if (!head.startsWith("<?xml"))
        return {};
    const qsizetype end = head.indexOf("?>");
    if (end < 0)
        return {};
    static const QRegularExpression re(QStringLiteral("encoding\\s*=\\s*[\"']([A-Za-z0-9._:-]+)[\"']"));
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(head.left(end)));
    return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
}

bool ParseXml(const QByteArray &bytes, QDomDocument *doc)
{
    *doc = QDomDocument();
    const QByteArray encoding = DeclaredXmlEncoding(bytes);
    bool ok = false;
    if (isUnicodeEncoding(encoding)) {
        ok = doc->setContent(bytes);
    } else if (QTextCodec *codec = QTextCodec::codecForName(encoding)) {
        ok = doc->setContent(codec->toUnicode(bytes));
    } else {
        ok = doc->setContent(bytes);
    }
    if (!ok)
        *doc = QDomDocument();
    return ok;
}

QByteArray SerializeXml(const QDomDocument &doc, const QByteArray &codecName)
{
    QTextCodec *codec = QTextCodec::codecForName(codecName);
    if (!codec)
        return {};

    // Qt's own writer only knows Unicode encodings and complains about any other declared one,
    // so the declaration is written here and the rest serialised from a copy without it.
    QString text;
    const QDomNode first = doc.firstChild();
    if (first.isProcessingInstruction() && first.nodeName() == QLatin1String("xml")) {
        QDomDocument copy = doc.cloneNode(true).toDocument();
        copy.removeChild(copy.firstChild());
        text = copy.toString(0);
    } else {
        text = doc.toString(0);
    }
    text.prepend(QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n").arg(QString::fromLatin1(codecName)));

    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    QByteArray bytes = codec->fromUnicode(text.constData(), int(text.size()), &state);
    if (state.invalidChars > 0)
        bytes = codec->fromUnicode(escapeUnencodable(text, codec));
    return bytes;
}

bool WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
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

int ElementChildCount(const QDomElement &element)
{
    int count = 0;
    for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        ++count;
    return count;
}

QDomElement ElementChild(const QDomElement &element, int index)
{
    if (index < 0)
        return {};
    QDomElement e = element.firstChildElement();
    for (int i = 0; i < index && !e.isNull(); ++i)
        e = e.nextSiblingElement();
    return e;
}

bool SetElementText(QDomDocument &doc, QDomElement &element, const QString &text)
{
    if (element.isNull())
        return false;
    for (QDomNode n = element.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isText()) {
            n.toText().setData(text);
            return true;
        }
    }
    element.appendChild(doc.createTextNode(text));
    return true;
}

} // namespace KoraGUIToolkit
