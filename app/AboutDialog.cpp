/*
 * Builds the About panel on aptui::CDlgAbout and connects its extra buttons to handlers that open
 * a local file or folder with the desktop. Each handler gets a path from a static helper, checks
 * that the path exists as the right kind of entry, and then calls Interaction::openUrl. On any
 * failure, showFailure runs a modal hint box between signalCover and signalDiscover.
 */
#include "AboutDialog.h"

#include "BaseDialog.h"
#include "ConfigureManager.h"
#include "Interaction.h"
#include "SettingsFiles.h"
#include "XmlNode.h"

#include <VornVersion.h>

#include <QFileInfo>
#include <QUrl>

namespace VornTool {

int setupVersionType()
{
    // Whitespace is trimmed before toInt, and an empty or non-numeric text gives toInt's 0, the
    // same as a missing value.
    return aptui::settingValue(QStringLiteral("Setup.xml"), QStringLiteral("VersionType")).trimmed().toInt();
}

AboutDialog::AboutDialog(QObject *parent)
    : aptui::CDlgAbout(parent)
{
    setName(tr("VORN"));
    setVersion(QStringLiteral("v" VORN_VERSION "build" VORN_BUILD_MARK));
    setButton2Text(tr("Open Source License"));
    setButton2Visible(true);
    connect(this, &aptui::CDlgAbout::siganlBtn2Clicked, this, &AboutDialog::onGetOpenSourceLicense);
    setCornerButtonText(tr("User Help"));
    // The corner button is connected while it is hidden, so showing it later needs no more wiring.
    setCornerButtonVisible(false);
    connect(this, &aptui::CDlgAbout::signalConerBtnClicked, this, &AboutDialog::onGetHelp);
    setButton1Visible(false);
    // Only VersionType 0 sets the Check Update text, and button 1 stays hidden in both cases.
    if (setupVersionType() == 0)
        setButton1Text(tr("Check Update"));
}

QString AboutDialog::userManualPath(unsigned translator)
{
    // Code 0 gives the English manual and 1 the Chinese one; any other code gives an empty path,
    // which onGetHelp reports as no manual.
    switch (translator) {
    case 0:
        return aptui::appFilePath(QStringLiteral("VORN User Manual.pdf"));
    case 1:
        return aptui::appFilePath(QStringLiteral("VORN User Manual (Chinese).pdf"));
    default:
        return QString();
    }
}

QString AboutDialog::openSourceLicensePath()
{
    return aptui::appFilePath(QStringLiteral("Open Source Software Licenses"));
}

void AboutDialog::showFailure(const QString &text)
{
    // signalCover is emitted before the modal box runs and signalDiscover after it returns, so
    // each cover is always followed by a discover.
    emit signalCover();
    aptui::BaseDialog box(false, false, false, false, true, false, false);
    box.setTitle(tr("Hint"));
    box.setObjectName(QStringLiteral("APP_WARNINGDLG"));
    box.setBottomVisible(false);
    box.setFixedDialogSize(350, 220);
    box.setDefaultText(text);
    aptui::Interaction::exec(&box);
    emit signalDiscover();
}

bool AboutDialog::onGetHelp()
{
    const QString path = userManualPath(apt::ConfigureManager::Instance()->translator());
    // A missing manual is reported here: the desktop may accept the URL of a file that is not there.
    if (path.isEmpty() || !QFileInfo(path).isFile()
        || !aptui::Interaction::openUrl(QUrl::fromLocalFile(path))) {
        showFailure(tr("No user manual found."));
        return false;
    }
    return true;
}

bool AboutDialog::onGetOpenSourceLicense()
{
    const QString path = openSourceLicensePath();
    // The licence location must be a directory, so a plain file with that name counts as a
    // failure.
    if (!QFileInfo(path).isDir() || !aptui::Interaction::openUrl(QUrl::fromLocalFile(path))) {
        showFailure(tr("Open Open Source Software Licenses file directory failed."));
        return false;
    }
    return true;
}

} // namespace VornTool
