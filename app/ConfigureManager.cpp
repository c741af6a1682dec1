/*
 * Keeps the settings read from one or more Setup.xml layers as an ordered list of key and value
 * pairs, and answers typed lookups on that list. load clears the list, then append checks each
 * file's size and kind before parsing it and adds every top-level element as a Configure. A lookup
 * by number goes through keyName to a tag, and a linear search then returns the first match, so
 * earlier files win. Each typed getter applies its own default when its key is missing. Instance
 * creates the single object on first call under a mutex.
 */
#include "ConfigureManager.h"

#include "BoundedFile.h"

#include <KoraGUIToolkit/CGenericDS.h>

#include <QFileInfo>
#include <QMutex>
#include <QUrl>

#include <atomic>
#include <iterator>

namespace apt {

namespace {

// Indexed by the Key enum, so this order must match its numbers.
const char *const kKeyNames[] = {"Translator", "Languages",  "LogLevel", "VersionType", "PingThread",
                                 "TaskThread", "LogSaveDay", "Skin",     "Filter",      "Type",
                                 "MaxDevices", "TermsOfServiceUrl", "PrivacyPolicyUrl", "MakerPrivacyPolicyUrl"};

} // namespace

ConfigureManager *ConfigureManager::Instance()
{
    static std::atomic<ConfigureManager *> instance{nullptr};
    static QMutex mutex;
    // This is the fast path: once the pointer is published, the acquire load sees a fully built
    // object without taking the mutex.
    ConfigureManager *current = instance.load(std::memory_order_acquire);
    if (!current) {
        QMutexLocker locker(&mutex);
        // Checked again under the lock, because another thread may have created the object between
        // the first load and the lock.
        current = instance.load(std::memory_order_relaxed);
        if (!current) {
            // A function-local static is destroyed at exit in reverse order of creation.
            static ConfigureManager manager;
            current = &manager;
            // The release store pairs with the acquire load above.
            instance.store(current, std::memory_order_release);
        }
    }
    return current;
}

QString ConfigureManager::keyName(int key)
{
    // There are 14 names, so 0 to 13 map to tags while 14 or -1 give an empty string.
    if (key < 0 || key >= int(std::size(kKeyNames)))
        return {};
    return QString::fromLatin1(kKeyNames[key]);
}

ConfigureManager::ConfigureManager() = default;
ConfigureManager::~ConfigureManager() = default;

bool ConfigureManager::load(const QString &path)
{
    return load(QStringList{path});
}

bool ConfigureManager::load(const QStringList &paths)
{
    // Clearing first means that if no file reads, there are no settings and an empty path, not the
    // previous ones.
    m_items.clear();
    m_path.clear();
    bool loaded = false;
    for (const QString &path : paths) {
        if (append(path)) {
            // Only the first file that reads becomes path(); for example, if the user's file is
            // missing and the shipped one reads, path() is the shipped one.
            if (!loaded)
                m_path = path;
            loaded = true;
        }
    }
    return loaded;
}

bool ConfigureManager::append(const QString &path)
{
    // A missing file is the normal case of a fresh installation: every setting has its default.
    const QFileInfo file(path);
    // An empty path or a missing file returns false with no warning.
    if (path.isEmpty() || !file.exists())
        return false;
    // The operator is not told; the log says once which file was ignored and why.
    auto ignored = [&path](const QString &why) {
        qWarning("[ConfigureManager]%s ignored, its settings keep their defaults: %s", qPrintable(path),
                 qPrintable(why));
        return false;
    };
    // Judged before it is opened: a FIFO or a huge file is never read.
    const aptui::BoundedFile::Verdict verdict = aptui::BoundedFile::check(path, kMaxFileSize);
    if (verdict == aptui::BoundedFile::TooLarge)
        return ignored(QStringLiteral("larger than %1 bytes").arg(kMaxFileSize));
    if (verdict != aptui::BoundedFile::Read)
        return ignored(QStringLiteral("not a regular file"));
    KoraGUIToolkit::CGenericDS root;
    QString error;
    // A parse failure is logged with the parser's error text, and none of that file's settings are
    // added.
    if (!root.LoadXML(path, &error))
        return ignored(error);
    // Appended after the layers before it, so a key is found in the first file that has it.
    const int count = root.GetChildrenCount();
    for (int i = 0; i < count; ++i) {
        const KoraGUIToolkit::CGenericDS child = root.GetChild(i);
        // Each top-level element becomes a setting keyed by its tag, with the text of its Value
        // child as the value. Duplicate tags are all kept, and item returns the earliest.
        m_items.push_back(std::make_unique<Configure>(child.GetName(),
                                                      child.GetChildByName(QStringLiteral("Value")).GetValue()));
    }
    return true;
}

QString ConfigureManager::path() const
{
    return m_path;
}

const Configure *ConfigureManager::item(int key) const
{
    const QString name = keyName(key);
    if (name.isEmpty())
        return nullptr;
    return item(name);
}

const Configure *ConfigureManager::item(const QString &name) const
{
    for (const auto &setting : m_items) {
        if (setting->key() == name)
            return setting.get();
    }
    return nullptr;
}

int ConfigureManager::intValue(Key key, int absent) const
{
    const Configure *setting = item(key);
    if (!setting)
        return absent;
    bool ok = false;
    const int value = setting->value().trimmed().toInt(&ok, 10);
    // A present value that does not parse as a base-10 integer gives 0, not the absent default.
    return ok ? value : 0;
}

unsigned ConfigureManager::translator() const
{
    const Configure *setting = item(Translator);
    if (!setting)
        return 0;
    bool ok = false;
    // The unsigned Translator follows the same rule: a missing or unparsable value gives 0.
    const unsigned value = setting->value().trimmed().toUInt(&ok, 10);
    return ok ? value : 0;
}

int ConfigureManager::versionType() const
{
    // A missing VersionType reads as 1 here, and a missing Type reads as -1 below.
    return intValue(VersionType, 1);
}

int ConfigureManager::type() const
{
    return intValue(Type, -1);
}

QString ConfigureManager::skin() const
{
    const Configure *setting = item(Skin);
    return setting ? setting->value() : QString();
}

bool ConfigureManager::filterEnabled() const
{
    // True only when Filter is present and parses to exactly 1.
    return item(Filter) && intValue(Filter, 0) == 1;
}

int ConfigureManager::maxDevices() const
{
    // Negative values are raised to 0.
    return qMax(0, intValue(MaxDevices, 0));
}

QString ConfigureManager::termsOfServiceUrl() const
{
    const Configure *setting = item(TermsOfServiceUrl);
    return setting ? setting->value().trimmed() : QString();
}

QString ConfigureManager::privacyPolicyUrl() const
{
    const Configure *setting = item(PrivacyPolicyUrl);
    return setting ? setting->value().trimmed() : QString();
}

QString ConfigureManager::makerPrivacyPolicyUrl() const
{
    const Configure *setting = item(MakerPrivacyPolicyUrl);
    const QString value = setting ? setting->value().trimmed() : QString();
    // An empty or whitespace-only setting falls back to the built-in page, just as a missing one
    // does.
    return value.isEmpty() ? defaultMakerPrivacyPolicyUrl() : value;
}

QString ConfigureManager::defaultMakerPrivacyPolicyUrl()
{
    return QStringLiteral("https://www.vorn.example/en/legal/privacy-policy");
}

QString ConfigureManager::webAddress(const QString &text)
{
    // The URL must be valid and have a host, so text such as "https:path" gives an empty string.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") || scheme == QLatin1String("http") ? url.toString() : QString();
}

} // namespace apt
