#pragma once

#include <QCoreApplication>

#include <functional>

class QWidget;

namespace apt {

// What choosing a language in the menu does: the choice goes to the user's settings (the language
// is taken once, at start-up), and when it is not the language of this run, the operator is asked
// whether to restart now. Yes hands over to restart (the application's, in the tool).
class LanguageSwitch final
{
    Q_DECLARE_TR_FUNCTIONS(apt::LanguageSwitch)

public:
    enum class Outcome { Saved, SaveFailed, RestartLater, Restarting };

    LanguageSwitch(unsigned running, std::function<void()> restart);

    Outcome choose(unsigned code, QWidget *parent);

private:
    unsigned m_running;
    std::function<void()> m_restart;
};

} // namespace apt
