/*
 * Builds, once per run, the set of Qt translators and the locale for the language code taken from
 * the configuration. Instance reads the Translator setting on first use, so the configuration must
 * be loaded before that first call. The constructor installs one translator per catalogue file for
 * the code. saveLanguageChoice only writes the code to the user's settings for the next start.
 */
#include "LanaguageManager.h"

#include "BoundedFile.h"
#include "ConfigureManager.h"

#include <KoraGUIToolkit/TargetPath.h>
#include <SettingsFiles.h>

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QTranslator>

#include <atomic>

namespace apt {

LanaguageManager *LanaguageManager::Instance()
{
    static std::atomic<LanaguageManager *> instance{nullptr};
    static QMutex mutex;
    LanaguageManager *current = instance.load(std::memory_order_acquire);
    if (!current) {
        QMutexLocker locker(&mutex);
        current = instance.load(std::memory_order_relaxed);
        if (!current) {
            // The code is read once here, so a later change to the setting does not affect this
            // run.
            static LanaguageManager manager(ConfigureManager::Instance()->translator(),
                                            KoraGUIToolkit::GetTargetPath() + QStringLiteral("translations/"));
            current = &manager;
            instance.store(current, std::memory_order_release);
        }
    }
    return current;
}

bool LanaguageManager::saveLanguageChoice(unsigned code)
{
    return aptui::setUserSettingValue(QStringLiteral("Setup.xml"), QStringLiteral("Setup"),
                                      ConfigureManager::keyName(ConfigureManager::Translator), QString::number(code));
}

QStringList LanaguageManager::translationFiles(unsigned code)
{
    switch (code) {
    case English:
        // Codes with no case here, such as Batang and Tahoma, get no catalogues and so no
        // translators.
        return {QStringLiteral("vorntool_en.qm"), QStringLiteral("ZazaraVazodid_en.qm")};
    case Chinese:
        return {QStringLiteral("vorntool_zh.qm"), QStringLiteral("qt_zh_CN.qm"),
                QStringLiteral("KoraGUIToolkit_zh.qm")};
    default:
        return {};
    }
}

QLocale LanaguageManager::localeFor(unsigned code)
{
    switch (code) {
    case English:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    case Chinese:
        return QLocale(QLocale::Chinese, QLocale::China);
    default:
        // Any other code follows the system locale.
        return QLocale::system();
    }
}

LanaguageManager::LanaguageManager(unsigned code, const QString &dir)
    : m_code(code)
    , m_locale(localeFor(code))
{
    const QDir folder(dir);
    for (const QString &file : translationFiles(code)) {
        // A catalogue is a few hundred kilobytes: judged before the translator reads it (by name, as
        // Qt's own catalogues name the further ones they load).
        constexpr qint64 maxCatalogueSize = 16 * 1024 * 1024;
        auto translator = std::make_unique<QTranslator>();
        const QString path = folder.filePath(file);
        // A catalogue that is too large, is not a regular file or does not load is only logged.
        // Its empty translator is still installed, so translators() lists one entry per file.
        if (aptui::BoundedFile::check(path, maxCatalogueSize) != aptui::BoundedFile::Read || !translator->load(path))
            qDebug("[LanaguageManager] no translation %s", qPrintable(path));
        QCoreApplication::installTranslator(translator.get());
        // The vector owns each installed translator and keeps it alive as long as the manager.
        m_translators.push_back(std::move(translator));
    }
}

LanaguageManager::~LanaguageManager()
{
    // Newest first, the reverse of installation.
    while (!m_translators.empty())
        m_translators.pop_back();
}

unsigned LanaguageManager::language() const
{
    return m_code;
}

QLocale LanaguageManager::locale() const
{
    return m_locale;
}

QList<const QTranslator *> LanaguageManager::translators() const
{
    QList<const QTranslator *> list;
    for (const auto &translator : m_translators)
        list.append(translator.get());
    return list;
}

} // namespace apt
