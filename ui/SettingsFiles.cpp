/*
 * Finds and edits the tool's XML settings files across layers. settingsPaths lists each existing
 * copy under the configuration locations' "vorn-tool" folder, then the shipped copy. settingValue
 * takes the first copy holding the key. setUserSettingValue edits only the user's copy: a key is a
 * child of the root element and holds its text in a "Value" element.
 */
#include "SettingsFiles.h"

#include "BoundedFile.h"
#include "XmlNode.h"

#include <KoraGUIToolkit/XmlEncoding.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace aptui {

namespace {

const char kFolder[] = "vorn-tool";

// elementsByTagName searches the whole subtree in document order, and the first match is taken.
QDomElement firstElement(const QDomElement &parent, const QString &tag)
{
    const QDomNodeList found = parent.elementsByTagName(tag);
    return found.isEmpty() ? QDomElement() : found.at(0).toElement();
}

// Reuses an existing element or appends a new one, so repeated writes never add the same key
// twice.
QDomElement ensureChild(QDomDocument &doc, QDomElement &parent, const QString &tag)
{
    QDomElement child = firstElement(parent, tag);
    if (child.isNull())
        child = parent.appendChild(doc.createElement(tag)).toElement();
    return child;
}

} // namespace

QString userSettingsFolder()
{
    // The user's configuration location, e.g. ~/.config on Linux, followed by the tool's folder.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + QLatin1String(kFolder);
}

QString userSettingsPath(const QString &fileName)
{
    return userSettingsFolder() + QLatin1Char('/') + fileName;
}

bool makeUserSettingsFolder()
{
    // mkpath also returns true when the folder already exists.
    return QDir().mkpath(userSettingsFolder());
}

QStringList settingsPaths(const QString &fileName)
{
    QStringList paths;
    // The user's folder is the first of the configuration locations.
    for (const QString &dir : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        const QString path = dir + QLatin1Char('/') + QLatin1String(kFolder) + QLatin1Char('/') + fileName;
        // Only locations where the file exists count.
        if (QFileInfo(path).isFile())
            paths.append(path);
    }
    const QString shipped = appFilePath(fileName);
    // The shipped copy is added last, unless its path is already in the list.
    if (QFileInfo(shipped).isFile() && !paths.contains(shipped))
        paths.append(shipped);
    return paths;
}

QString settingsPath(const QString &fileName)
{
    const QStringList paths = settingsPaths(fileName);
    // With no copy at all, the shipped path is still returned, so callers have a path to open or
    // report.
    return paths.isEmpty() ? appFilePath(fileName) : paths.first();
}

QString settingValue(const QString &fileName, const QString &key, bool *found)
{
    for (const QString &path : settingsPaths(fileName)) {
        XmlNode root;
        // A copy that cannot be loaded is skipped and the next layer is tried.
        if (!root.load(path) || root.isNull())
            continue;
        const XmlNode setting = root.childByName(key);
        // A copy without the key falls through, so a user's file with a few keys still takes the
        // others from the lower layers.
        if (setting.isNull())
            continue;
        if (found)
            *found = true;
        return setting.childByName(QStringLiteral("Value")).value();
    }
    if (found)
        *found = false;
    return {};
}

bool setUserSettingValue(const QString &fileName, const QString &rootName, const QString &key,
                         const QString &value)
{
    const QString path = userSettingsPath(fileName);
    QDomDocument doc;
    // The encoding of a new file, and of an existing one that declares none.
    QByteArray encoding = "UTF-8";
    QByteArray stored;
    // The read is capped at XmlNode::MaxFileSize, and the verdict tells a missing file apart from
    // one that could not be read.
    const BoundedFile::Verdict verdict = BoundedFile::read(path, XmlNode::MaxFileSize, &stored);
    if (verdict != BoundedFile::Missing) {
        // The user's file may hold more than the tool wrote: one it cannot read is not replaced
        // (nor one too large to be a settings file, nor something that is not a file at all).
        if (verdict != BoundedFile::Read || !KoraGUIToolkit::ParseXml(stored, &doc) || doc.documentElement().isNull())
            return false;
        // The declared encoding is kept, so rewriting does not change how the file is encoded.
        const QByteArray declared = KoraGUIToolkit::DocumentEncoding(doc);
        if (!declared.isEmpty())
            encoding = declared;
    } else {
        // A new document gets an XML declaration and a root element named rootName.
        doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                        QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
        doc.appendChild(doc.createElement(rootName));
    }
    QDomElement root = doc.documentElement();
    QDomElement setting = ensureChild(doc, root, key);
    QDomElement valueElement = ensureChild(doc, setting, QStringLiteral("Value"));
    // The folder is made only after the edit has succeeded in memory.
    if (!KoraGUIToolkit::SetElementText(doc, valueElement, value) || !makeUserSettingsFolder())
        return false;
    const QByteArray bytes = KoraGUIToolkit::SerializeXml(doc, encoding);
    // An empty serialization counts as failure. The atomic write replaces the file only as a
    // whole.
    return !bytes.isEmpty() && KoraGUIToolkit::WriteFileAtomically(path, bytes);
}

} // namespace aptui
