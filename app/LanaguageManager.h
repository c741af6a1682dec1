#pragma once

#include <KoraGUIToolkit/CUiSingleton.h>

#include <QByteArray>
#include <QLocale>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

namespace apt {

// Turns the "Translator" setting into installed translators and a locale.
class LanaguageManager final : public KoraGUIToolkit::CUiSingleton<LanaguageManager>
{
public:
    enum Code : unsigned {
        English = 0,
        Chinese = 1,
        Batang = 9,
        Tahoma = 10,
    };

    // Created on first use from the configuration, with the program's translations/ folder.
    static LanaguageManager *Instance();

    // Installs one translator per file of the code, taken from dir, whether or not it loads.
    LanaguageManager(unsigned code, const QString &dir);
    ~LanaguageManager() override;

    unsigned language() const;
    QLocale locale() const;
    // The installed translators in installation order (empty ones included).
    QList<const QTranslator *> translators() const;

    // Keeps the user's choice of language in the user's Setup.xml, for the next start (the
    // language is chosen once, at start-up). False when it could not be written.
    static bool saveLanguageChoice(unsigned code);

    static QStringList translationFiles(unsigned code);
    static QLocale localeFor(unsigned code);

private:
    unsigned m_code;
    QLocale m_locale;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    // The catalogues' bytes, which the translators read from for as long as they live.
    std::vector<QByteArray> m_catalogues;
};

} // namespace apt
