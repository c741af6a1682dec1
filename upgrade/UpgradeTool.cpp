/*
 * Runs the update dialog. checkUpdate() asks the update library on a worker thread whether a newer
 * version exists, and onUpgrade(), started by the confirm button, downloads and checks the package
 * on another worker. Each worker holds its own copy of the shared_ptr to the library and never
 * touches the dialog; results come back on the GUI thread through a QFutureWatcher that the dialog
 * owns. m_checking and m_downloading together let only one of the two jobs run at a time. The
 * prompt choice is read from and written to the Upgrade.xml settings.
 */
#include "UpgradeTool.h"

#include "BusyBar.h"
#include "Interaction.h"
#include "SettingsFiles.h"
#include "WarningDialog.h"

#include <KoraGUIToolkit/CCheckBox.h>

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

namespace VornTool {

namespace {

constexpr int kTimeoutMs = 20000;
// However slowly a server answers, a check gives up after this long.
constexpr int kCheckDeadlineMs = 60000;

// Carries a check's outcome from the worker to the GUI thread as one value, so found, version and
// error are read together.
struct CheckResult
{
    bool found = false;
    std::string version;
    upgrade::Upgrade::Error error = upgrade::Upgrade::NoError;
};

} // namespace

UpgradeTool::UpgradeTool(const upgrade::tagAppProperty &property, QWidget *parent)
    : aptui::BaseDialog(false, false, false, false, true, true, true, parent)
    , m_property(property)
{
    setObjectName(QStringLiteral("UpgradeTool"));
    setWindowTitle(QStringLiteral("UpgradeTool"));
    setupForm();
    setFixedDialogSize(420, 198);
    setConfirmButtonText(tr("Upgrade"));
    setTitle(tr("Upgrade"));
    // Confirm starts the download; the dialog closes itself once the package is checked.
    setConfirmAccepts(false);
    // readSettings needs checkBox from setupForm, and the stateChanged connection is made only
    // afterwards, so loading the stored choice does not write it straight back.
    readSettings();
    // Created after readSettings, because the server address comes from there.
    m_upgrade = std::make_shared<upgrade::Upgrade>();
    m_upgrade->setServerAddr(m_serverAddress.toStdString());
    m_upgrade->setTimeoutMs(kTimeoutMs);
    m_upgrade->setCheckDeadlineMs(kCheckDeadlineMs);
    connect(checkBox, &QCheckBox::stateChanged, this, &UpgradeTool::onCheckBoxStateChange);
    connect(this, &aptui::BaseDialog::signalConfirmButtonClicked, this, &UpgradeTool::onUpgrade);
}

UpgradeTool::~UpgradeTool()
{
    // Closing never waits for the server: a running check or download is told to end, and its
    // worker keeps the library alive until it has (its watcher goes with the dialog, so no
    // result comes back here).
    m_upgrade->cancel();
}

bool UpgradeTool::updatesEnabled()
{
    return upgrade::Upgrade::isEnabled();
}

void UpgradeTool::setupForm()
{
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("UpgradeToolContent"));
    iconLabel = new QLabel(content);
    iconLabel->setObjectName(QStringLiteral("iconLabel"));
    iconLabel->setFixedSize(48, 48);
    iconLabel->setScaledContents(true);
    iconLabel->setPixmap(QPixmap(QStringLiteral(":/BatchConfigFunc/Public/Image/Public/warn.png")));
    label_2 = new QLabel(tr("New version found"), content);
    label_2->setObjectName(QStringLiteral("label_2"));
    // Overwritten with the found version when a check succeeds.
    versionLabel = new QLabel(QStringLiteral("V1.0.0"), content);
    versionLabel->setObjectName(QStringLiteral("versionLabel"));
    checkBox = new KoraGUIToolkit::CCheckBox(tr("No Prompt"), content);
    checkBox->setObjectName(QStringLiteral("checkBox"));

    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(40, 14, 30, 6);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(4);
    grid->addWidget(iconLabel, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(label_2, 0, 1);
    grid->addWidget(versionLabel, 1, 1);
    grid->addWidget(checkBox, 2, 1);
    grid->setColumnStretch(1, 1);

    m_progressBusy = new aptui::BusyBar(this);
    customButtonLayout()->addWidget(m_progressBusy);

    setContentWidget(content);
}

QString UpgradeTool::upgradeXmlPath()
{
    return aptui::userSettingsPath(QStringLiteral("Upgrade.xml"));
}

void UpgradeTool::readSettings()
{
    const QString file = QStringLiteral("Upgrade.xml");
    m_serverAddress = aptui::settingValue(file, QStringLiteral("ServerAddress"));
    // A Prompt of 0, an empty value or any text that is not a number turns prompting off; "1" or
    // any other non-zero number keeps it on.
    m_noPrompt = aptui::settingValue(file, QStringLiteral("Prompt")).trimmed().toInt() == 0;
    checkBox->setChecked(m_noPrompt);
}

void UpgradeTool::onCheckBoxStateChange(int state)
{
    // A partially checked state changes nothing.
    if (state == Qt::Unchecked)
        savePromptSetting(true);
    else if (state == Qt::Checked)
        savePromptSetting(false);
}

void UpgradeTool::savePromptSetting(bool prompt)
{
    // The new choice takes effect in memory even when saving fails; the failure is only logged.
    m_noPrompt = !prompt;
    if (!aptui::setUserSettingValue(QStringLiteral("Upgrade.xml"), QStringLiteral("Upgrade"), QStringLiteral("Prompt"),
                                    prompt ? QStringLiteral("1") : QStringLiteral("0")))
        qWarning() << "[UpgradeTool]the prompt setting could not be saved in" << upgradeXmlPath();
}

QString UpgradeTool::versionFromAboutText(const QString &text)
{
    QString version = text;
    version.remove(QLatin1Char(' '));
    // Example: "Version v2.3.1 build 20" loses its spaces, the pattern finds "v2", the text from
    // there on is "v2.3.1build20", "build" sits at 6, and mid(1, 5) gives "2.3.1"; no match, or no
    // "build" after it, gives an empty string.
    static const QRegularExpression start(QStringLiteral("v[(\\d+)]"));
    const QRegularExpressionMatch match = start.match(version);
    if (!match.hasMatch())
        return QString();
    version = version.mid(match.capturedStart());
    const int build = version.indexOf(QLatin1String("build"), 0, Qt::CaseInsensitive);
    if (build < 0)
        return QString();
    return version.mid(1, build - 1);
}

void UpgradeTool::setBusy(bool busy)
{
    m_progressBusy->setVisible(busy);
    confirmButton()->setEnabled(!busy);
}

QString UpgradeTool::errorText(upgrade::Upgrade::Error error) const
{
    switch (error) {
    case upgrade::Upgrade::NoError:
        return QString();
    case upgrade::Upgrade::NoServer:
        return tr("The update server address is not set.");
    case upgrade::Upgrade::Network:
        return tr("The update server could not be reached.");
    case upgrade::Upgrade::Timeout:
        return tr("The update server did not answer in time.");
    case upgrade::Upgrade::BadSignature:
        return tr("The update information is not signed by the maker and was ignored.");
    case upgrade::Upgrade::BadManifest:
        return tr("The update information cannot be read.");
    case upgrade::Upgrade::NothingToFetch:
        return tr("No newer version to download.");
    case upgrade::Upgrade::SizeMismatch:
        return tr("The downloaded package has the wrong size and was deleted.");
    case upgrade::Upgrade::HashMismatch:
        return tr("The downloaded package is damaged or altered (checksum mismatch) and was deleted.");
    case upgrade::Upgrade::WriteFailed:
        return tr("The package cannot be saved in the download folder.");
    case upgrade::Upgrade::Disabled:
        return tr("This build checks for no updates: it names no key to check them against.");
    case upgrade::Upgrade::Stale:
        // %n takes kMaxManifestAgeDays, so the translation can pick the singular or the plural.
        return tr("The update information was signed more than %n day(s) ago (or dated in the future) and was "
                  "refused: the server may be hiding newer versions.",
                  nullptr, upgrade::Upgrade::kMaxManifestAgeDays);
    case upgrade::Upgrade::Cancelled:
        return tr("The update check was cancelled.");
    }
    return QString();
}

void UpgradeTool::checkUpdate()
{
    // A check or download already running makes this call do nothing, and no signal is emitted for
    // it.
    if (m_checking || m_downloading)
        return;
    m_checking = true;
    m_lastError.clear();
    auto *watcher = new QFutureWatcher<CheckResult>(this);
    connect(watcher, &QFutureWatcher<CheckResult>::finished, this, [this, watcher] {
        // deleteLater rather than delete, because the watcher is still emitting finished while
        // this lambda runs.
        watcher->deleteLater();
        const CheckResult result = watcher->result();
        m_checking = false;
        m_lastError = errorText(result.error);
        if (result.found) {
            // A "V" is put before the library's version string, e.g. 2.3.1 shows as V2.3.1.
            m_latestVersion = QStringLiteral("V") + QString::fromStdString(result.version);
            versionLabel->setText(m_latestVersion);
        }
        emit signalUpdateCheckOver(result.found);
    });
    // Copies, not this: the worker runs on the thread pool, and its library copy keeps the library
    // alive even after the dialog is gone.
    const std::shared_ptr<upgrade::Upgrade> library = m_upgrade;
    const upgrade::tagAppProperty property = m_property;
    watcher->setFuture(QtConcurrent::run([library, property] {
        CheckResult result;
        result.found = library->checkUpdate(result.version, property);
        // The error is read on the worker right after the check, while no other job of this dialog
        // can be using the library.
        result.error = library->error();
        return result;
    }));
}

void UpgradeTool::onUpgrade()
{
    if (m_checking || m_downloading)
        return;
    // Set before the worker starts, so checkUpdate refuses to run while the download is going.
    m_downloading = true;
    setBusy(true);
    auto *watcher = new QFutureWatcher<bool>(this);
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher] {
        watcher->deleteLater();
        m_downloading = false;
        setBusy(false);
        const bool ok = watcher->result();
        const QPoint where = WarningDialog::centredOver(this);
        if (!ok) {
            // error() is read here on the GUI thread, after the worker has finished with the
            // library.
            m_lastError = errorText(m_upgrade->error());
            // After a failure the dialog stays open with confirm enabled again, so the download
            // can be retried.
            WarningDialog::showWarningTall(where, WarningDialog::Error, m_lastError, this);
            emit signalUpgradeOver(false);
            return;
        }
        m_lastError.clear();
        // Installing here means keeping the checked package and showing where it is.
        const QString path = m_upgrade->packagePath();
        WarningDialog::showWarningTall(where, WarningDialog::Success,
                                       tr("The package was downloaded and checked:\n%1").arg(QDir::toNativeSeparators(path)),
                                       this);
        // Opens the folder that holds the package, not the package itself.
        aptui::Interaction::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
        emit signalUpgradeOver(true);
        // Only a successful download reaches this point; a failure has already returned with the
        // dialog still open.
        accept();
    });
    const std::shared_ptr<upgrade::Upgrade> library = m_upgrade;
    watcher->setFuture(QtConcurrent::run([library] { return library->dowmloadPackage(); }));
}

} // namespace VornTool
