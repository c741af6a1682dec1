/*
 * Draws a password's strength as three bar images and a word, using passwordStrength against the
 * account's own name or, for the default administrator, against "admin". update() always starts
 * from reset(), so a level that draws nothing leaves every bar grey and the word empty. accepted()
 * reads only whether a word is shown.
 */
#include "PasswordStrengthMeter.h"

#include "PasswordStrength.h"

#include <KoraGUIToolkit/GuiCodec.h>

#include <QLabel>
#include <QPixmap>

namespace VornTool {

namespace {

// Loads the bar image of one colour from the resource path; grey, green, yellow and red are the
// colours used.
QPixmap bar(const char *colour)
{
    return QPixmap(QStringLiteral(":/CommonSkin/Password/Images/Public/Control/Password/%1.png")
                       .arg(QLatin1String(colour)));
}

} // namespace

PasswordStrengthMeter::PasswordStrengthMeter(QLabel *bar1, QLabel *bar2, QLabel *bar3, QLabel *word)
    : m_bars{bar1, bar2, bar3}
    , m_word(word)
{
    reset();
}

void PasswordStrengthMeter::reset()
{
    for (QLabel *label : m_bars)
        label->setPixmap(bar("grey"));
    m_word->setText(QString());
}

int PasswordStrengthMeter::update(const QString &userName, bool namedAccount, const QString &password)
{
    reset();
    const QString name = namedAccount ? userName : QStringLiteral("admin");
    const int level = passwordStrength(KoraGUIToolkit::ConvertFromUnicode(name),
                                       KoraGUIToolkit::ConvertFromUnicode(password));
    // Levels 3 and 4 fill every bar green for any account. A named account returns below that with
    // nothing drawn. The default administrator gets two yellow bars at 2 and one red bar at 1, and
    // both count as accepted; at 0 nothing is drawn.
    if (level >= 3) {
        for (QLabel *label : m_bars)
            label->setPixmap(bar("green"));
        m_word->setText(tr("Strong"));
    } else if (namedAccount) {
        return level;
    } else if (level == 2) {
        m_bars[0]->setPixmap(bar("yellow"));
        m_bars[1]->setPixmap(bar("yellow"));
        m_word->setText(tr("Medium"));
    } else if (level == 1) {
        m_bars[0]->setPixmap(bar("red"));
        m_word->setText(tr("Weak"));
    }
    return level;
}

bool PasswordStrengthMeter::accepted() const
{
    return !m_word->text().isEmpty();
}

} // namespace VornTool
