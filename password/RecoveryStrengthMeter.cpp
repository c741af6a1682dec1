/*
 * Rates a new password with passwordStrength against the account's name, or against
 * adminUserName() for the default account, and leaves the drawing of the bars and the word to
 * aptui::showPasswordStrength.
 */
#include "RecoveryStrengthMeter.h"

#include "PasswordPolicy.h"

#include <KoraGUIToolkit/GuiCodec.h>
#include <PasswordStrengthBars.h>

#include <QLabel>

namespace VornTool {

RecoveryStrengthMeter::RecoveryStrengthMeter(QLabel *bar1, QLabel *bar2, QLabel *bar3, QLabel *word)
    : m_bars{bar1, bar2, bar3}
    , m_word(word)
{
    reset();
}

void RecoveryStrengthMeter::reset()
{
    aptui::showPasswordStrength(m_bars, m_word, 0);
}

int RecoveryStrengthMeter::update(const QString &userName, bool namedAccount, const QString &password)
{
    const QString name = namedAccount ? userName : adminUserName();
    const int level = passwordStrength(KoraGUIToolkit::ConvertFromUnicode(name),
                                       KoraGUIToolkit::ConvertFromUnicode(password));
    // A named account below level 3 is drawn as level 0, while update still returns the real
    // level. accepted() then depends on whether showPasswordStrength left text in the word label
    // for the level drawn.
    aptui::showPasswordStrength(m_bars, m_word, namedAccount && level < 3 ? 0 : level);
    return level;
}

bool RecoveryStrengthMeter::accepted() const
{
    return !m_word->text().isEmpty();
}

} // namespace VornTool
