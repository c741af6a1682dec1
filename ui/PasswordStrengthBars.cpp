/*
 * Paints a strength level onto three bar labels and one word label. The bars are pixmaps from
 * resources named by colour, and the words are translated in the strength meter's context.
 */
#include "PasswordStrengthBars.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>

namespace aptui {

namespace {

// The resource file is named after the colour, e.g. "red" gives ".../Password/red.png".
QPixmap bar(const char *colour)
{
    return QPixmap(QStringLiteral(":/CommonSkin/Password/Images/Public/Control/Password/%1.png")
                       .arg(QLatin1String(colour)));
}

QString word(const char *text)
{
    return QCoreApplication::translate("VornTool::PasswordStrengthMeter", text);
}

} // namespace

void showPasswordStrength(QLabel *const bars[3], QLabel *label, int level)
{
    // Everything is reset to grey and the word cleared first, so a lower level leaves no coloured
    // bar from an earlier call; 0 and levels outside 1..4 stop here.
    const QPixmap grey = bar("grey");
    for (int i = 0; i < 3; ++i)
        bars[i]->setPixmap(grey);
    label->clear();
    switch (level) {
    case 1:
        bars[0]->setPixmap(bar("red"));
        // QT_TRANSLATE_NOOP only marks the text for extraction; word() translates it at run time
        // in the same context.
        label->setText(word(QT_TRANSLATE_NOOP("VornTool::PasswordStrengthMeter", "Weak")));
        break;
    case 2:
        bars[0]->setPixmap(bar("yellow"));
        bars[1]->setPixmap(bar("yellow"));
        label->setText(word(QT_TRANSLATE_NOOP("VornTool::PasswordStrengthMeter", "Medium")));
        break;
    case 3:
    case 4:
        for (int i = 0; i < 3; ++i)
            bars[i]->setPixmap(bar("green"));
        label->setText(word(QT_TRANSLATE_NOOP("VornTool::PasswordStrengthMeter", "Strong")));
        break;
    default:
        break;
    }
}

} // namespace aptui
