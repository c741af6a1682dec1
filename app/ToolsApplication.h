#pragma once

#include "QtSingleApplication.h"

namespace apt {

// The tool's application object: start-up steps and two application-wide event filters.
class ToolsApplication : public SharedTools::QtSingleApplication
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ToolsApplication)

public:
    ToolsApplication(const QString &id, int &argc, char **argv);
    ~ToolsApplication() override;

    // Configuration, fonts, skin, style, languages, single-instance and display checks.
    // False when the program must not go on.
    bool init();

    bool notify(QObject *receiver, QEvent *event) override;

    // Loads the first skin plugin of <program dir>/plugins/skins/ that provides name.
    static bool loadSkin(const QString &name);
    // Installs the "CommonStyle" style when it exists, and the skin's style sheets in any case.
    void loadStyle();
    // The toolkit style sheets (MacSpecial.qss excepted) followed by the tool's own.
    static QString skinStyleSheet();
    // The application font for a language code, with substitutes this machine has.
    void setLanguageFont(unsigned languageCode);

    // Ends the event loop so that the program starts again (main does it, once this object is
    // gone and no longer holds the single-instance lock).
    static void restart();
    static bool restartRequested();

private:
    bool askSmallDisplay();
    void refuseSecondInstance();
};

} // namespace apt
