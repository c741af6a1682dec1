#pragma once

#include "BaseDialog.h"

#include <Upgrade.h>

#include <QString>

#include <memory>

class QLabel;

namespace aptui {
class BusyBar;
}

namespace KoraGUIToolkit {
class CCheckBox;
}

namespace VornTool {

// Announces a newer version of the tool and fetches it. The check and the download run on a
// worker thread, so the window stays alive; the dialog shows a busy bar while downloading.
// Upgrade.xml holds the server address and the prompt setting, read from the settings layers
// (the user's first, see SettingsFiles.h); the prompt setting is written to the user's own.
class UpgradeTool : public aptui::BaseDialog
{
    Q_OBJECT

public:
    explicit UpgradeTool(const upgrade::tagAppProperty &property, QWidget *parent = nullptr);
    ~UpgradeTool() override;

    bool isNoPrompt() const { return m_noPrompt; }
    QString latestVersion() const { return m_latestVersion; }
    QString serverAddress() const { return m_serverAddress; }
    bool isChecking() const { return m_checking; }
    bool isDownloading() const { return m_downloading; }
    // False when this build names no update key: no check is ever made.
    static bool updatesEnabled();
    // Why the last check or download failed, for the operator; empty when it did not.
    QString lastError() const { return m_lastError; }
    upgrade::Upgrade *library() const { return m_upgrade.get(); }

    // The version in the About panel's version text ("Version: v3.0.0.21build..." gives "3.0.0.21").
    static QString versionFromAboutText(const QString &text);
    // The user's Upgrade.xml, where the prompt setting is written.
    static QString upgradeXmlPath();

signals:
    void signalUpdateCheckOver(bool found);
    // The package was fetched and checked (ok), or refused; the operator has been told.
    void signalUpgradeOver(bool ok);

public slots:
    void checkUpdate();
    void onUpgrade();
    void onCheckBoxStateChange(int state);

private:
    void setupForm();
    void readSettings();
    void savePromptSetting(bool prompt);
    void setBusy(bool busy);
    QString errorText(upgrade::Upgrade::Error error) const;

    // Shared with the worker thread, which may outlive the dialog by a moment after cancel().
    std::shared_ptr<upgrade::Upgrade> m_upgrade;
    upgrade::tagAppProperty m_property;
    bool m_noPrompt = true;
    QString m_serverAddress;
    QString m_latestVersion;
    QString m_lastError;
    bool m_checking = false;
    bool m_downloading = false;

    QLabel *iconLabel = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *versionLabel = nullptr;
    KoraGUIToolkit::CCheckBox *checkBox = nullptr;
    aptui::BusyBar *m_progressBusy = nullptr;
};

} // namespace VornTool
