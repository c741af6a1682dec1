#include "KoraGUIToolkit/XmlEncoding.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QRegularExpression>
#include <QTextCodec>
#include <QXmlStreamReader>

namespace KoraGUIToolkit {

namespace {

bool isUnicodeEncoding(const QByteArray &name)
{
    const QByteArray n = name.toUpper();
    return n.isEmpty() || n == "UTF-8" || n == "UTF8" || n.startsWith("UTF-16") || n.startsWith("UTF-32");
}

// The document as text without its XML declaration, which the writer supplies itself.
QString withoutDeclaration(const QDomDocument &doc, int indent)
{
    const QDomNode first = doc.firstChild();
    if (first.isProcessingInstruction() && first.nodeName() == QLatin1String("xml")) {
        QDomDocument copy = doc.cloneNode(true).toDocument();
        copy.removeChild(copy.firstChild());
        return copy.toString(indent);
    }
    return doc.toString(indent);
}

// With no added whitespace: two documents with the same text here hold the same elements,
// texts, comments and instructions.
QString canonicalText(const QDomDocument &doc)
{
    return withoutDeclaration(doc, -1);
}

// Nesting deeper than any file of ours is refused before the DOM sees it: the stream reader
// walks a hostile file in linear time, where building the tree would take minutes.
bool checkDepth(QXmlStreamReader &reader, QString *error)
{
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (++depth > kMaxXmlDepth) {
                if (error)
                    *error = QStringLiteral("line %1, column %2: elements nested deeper than %3")
                                     .arg(reader.lineNumber())
                                     .arg(reader.columnNumber())
                                     .arg(kMaxXmlDepth);
                return false;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    // A syntax error is left to the DOM parser, which reports it the same way.
    return true;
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

bool ParseXml(const QByteArray &bytes, QDomDocument *doc, QString *error)
{
    *doc = QDomDocument();
    const QByteArray encoding = DeclaredXmlEncoding(bytes);
    QString text;
    bool decoded = false;
    if (!isUnicodeEncoding(encoding)) {
        if (QTextCodec *codec = QTextCodec::codecForName(encoding)) {
            text = codec->toUnicode(bytes);
            decoded = true;
        }
    }
    QXmlStreamReader scan;
    if (decoded)
        scan.addData(text);
    else
        scan.addData(bytes);
    if (!checkDepth(scan, error))
        return false;

    QString message;
    int line = 0;
    int column = 0;
    const bool ok = decoded ? doc->setContent(text, &message, &line, &column)
                            : doc->setContent(bytes, &message, &line, &column);
    if (!ok) {
        *doc = QDomDocument();
        if (error)
            *error = QStringLiteral("line %1, column %2: %3").arg(line).arg(column).arg(message);
    }
    return ok;
}

QByteArray DocumentEncoding(const QDomDocument &doc)
{
    const QDomNode first = doc.firstChild();
    if (!first.isProcessingInstruction() || first.nodeName() != QLatin1String("xml"))
        return {};
    return DeclaredXmlEncoding("<?xml " + first.toProcessingInstruction().data().toLatin1() + "?>");
}

QByteArray SerializeXml(const QDomDocument &doc, const QByteArray &codecName)
{
    QTextCodec *codec = QTextCodec::codecForName(codecName);
    if (!codec)
        return {};

    // Qt's own writer only knows Unicode encodings and complains about any other declared one,
    // so the declaration is written here and the rest serialised from a copy without it.
    const QString body = withoutDeclaration(doc, 0);
    auto encode = [&body](QTextCodec *target, const QByteArray &name, bool *complete) {
        const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n").arg(QString::fromLatin1(name)) + body;
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        const QByteArray bytes = target->fromUnicode(text.constData(), int(text.size()), &state);
        *complete = state.invalidChars == 0;
        return bytes;
    };
    bool complete = false;
    QByteArray bytes = encode(codec, codecName, &complete);
    if (!complete) {
        // A character reference would be no character at all in a tag name or a comment, so a
        // document the codec cannot carry is written whole in UTF-8, declared as such.
        bytes = encode(QTextCodec::codecForName("UTF-8"), "UTF-8", &complete);
    }

    // Never hand out bytes that would read back as another document.
    QDomDocument check;
    if (!complete || !ParseXml(bytes, &check) || canonicalText(check) != canonicalText(doc))
        return {};
    return bytes;
}

bool WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    const QFileInfo existing(path);
    const bool replacing = existing.exists();
    QFileDevice::Permissions keep;
    if (replacing) {
        // The owner's write bit says whether the file may change; access rights alone would let
        // root replace a file its user made read-only.
        if (!(existing.permissions() & QFileDevice::WriteOwner))
            return false;
        keep = existing.permissions();
    }
    QSaveFile file(path);
    // Unbuffered, so a short write (full disk) is seen here rather than lost in a flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    if (replacing && QFileInfo(path).permissions() != keep)
        QFile::setPermissions(path, keep);
    return true;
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
