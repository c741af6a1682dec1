#pragma once

#include "CDlgAbout.h"

namespace VornTool {

// The About panel of the main window's system menu, with the user manual and licence links.
class AboutDialog : public aptui::CDlgAbout
{
    Q_OBJECT

public:
    explicit AboutDialog(QObject *parent = nullptr);

    // The manual for the configured language, or empty when there is none for it.
    static QString userManualPath(unsigned translator);
    static QString openSourceLicensePath();

signals:
    void signalCover();
    void signalDiscover();

public slots:
    bool onGetHelp();
    bool onGetOpenSourceLicense();

private:
    void showFailure(const QString &text);
};

// "VersionType" of Setup.xml as the main window and the About panel read it: absent reads as 0.
int setupVersionType();

} // namespace VornTool
