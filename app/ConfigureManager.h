#pragma once

#include "Configure.h"

#include <KoraGUIToolkit/CUiSingleton.h>

#include <QString>

#include <memory>
#include <vector>

namespace apt {

// The settings of Setup.xml, read once at start-up and never written here (a choice the user
// makes is written to the user's own Setup.xml, see SettingsFiles.h, and read at the next start).
class ConfigureManager final : public KoraGUIToolkit::CUiSingleton<ConfigureManager>
{
public:
    enum Key {
        Translator = 0,
        Languages = 1,
        LogLevel = 2,
        VersionType = 3,
        PingThread = 4,
        TaskThread = 5,
        LogSaveDay = 6,
        Skin = 7,
        Filter = 8,
        Type = 9,
        MaxDevices = 10,
        TermsOfServiceUrl = 11,
        PrivacyPolicyUrl = 12,
        MakerPrivacyPolicyUrl = 13,
    };

    static ConfigureManager *Instance();
    // The tag of key number key; empty for an unknown number.
    static QString keyName(int key);

    // A settings file is a few hundred bytes; anything far larger is not one.
    static constexpr qint64 kMaxFileSize = 256 * 1024;

    // Replaces the settings by those of the file; false (and no settings) when it cannot be read.
    // A file that exists but cannot be used (too large, too deeply nested, not well-formed,
    // unreadable) is reported by one warning naming the file and the reason.
    bool load(const QString &path);
    // Layers of Setup.xml, the one that wins first (the user's, then the shipped default): a key
    // is taken from the first file that has it. Files that cannot be read are skipped, each with
    // its warning; false when none was read. path() is then the first file read.
    bool load(const QStringList &paths);
    QString path() const;

    // The first setting named like key number key, or null.
    const Configure *item(int key) const;
    // The first setting with that tag, or null: deployment settings the key numbers do not name.
    const Configure *item(const QString &key) const;

    unsigned translator() const;
    int versionType() const;
    int type() const;
    // The "Skin" text; null when the file has none.
    QString skin() const;
    bool filterEnabled() const;
    // "MaxDevices": the most devices discovery learns; 0 when absent or unusable (the library's own).
    int maxDevices() const;
    // The cloud service's terms and privacy pages of this deployment; null when not set.
    QString termsOfServiceUrl() const;
    QString privacyPolicyUrl() const;
    // The maker's own privacy policy (the reset by reserved e-mail asks consent to it); the
    // maker's public page when not set.
    QString makerPrivacyPolicyUrl() const;
    static QString defaultMakerPrivacyPolicyUrl();

    // An address from a settings file as a link to open: http and https pages with a host only,
    // null for anything else.
    static QString webAddress(const QString &text);

    ~ConfigureManager() override;

private:
    ConfigureManager();
    int intValue(Key key, int absent) const;
    bool append(const QString &path);

    std::vector<std::unique_ptr<Configure>> m_items;
    QString m_path;
};

} // namespace apt
