/*
 * Lays out three bar labels and a level label, which aptui::showPasswordStrength paints for a
 * given level. showPassword computes the level with passwordStrength and passes it to setLevel,
 * which also keeps it for level(). levelText() reads back whatever text the library put on the
 * level label.
 */
#include "PasswordStrengthMeter.h"

#include "PasswordPolicy.h"

#include <PasswordStrengthBars.h>

#include <QHBoxLayout>
#include <QLabel>

namespace VornTool {

PasswordStrengthMeter::PasswordStrengthMeter(QWidget *parent)
    : QWidget(parent)
    , m_labelLevel1(new QLabel(this))
    , m_labelLevel2(new QLabel(this))
    , m_labelLevel3(new QLabel(this))
    , m_labelLevel(new QLabel(this))
{
    setObjectName(QStringLiteral("PasswordStrengthMeter"));
    m_labelLevel1->setObjectName(QStringLiteral("m_labelLevel1"));
    m_labelLevel2->setObjectName(QStringLiteral("m_labelLevel2"));
    m_labelLevel3->setObjectName(QStringLiteral("m_labelLevel3"));
    m_labelLevel->setObjectName(QStringLiteral("m_labelLevel"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // Each segment is a fixed 48 by 6 label whose contents are scaled to fill it.
    for (QLabel *bar : {m_labelLevel1, m_labelLevel2, m_labelLevel3}) {
        bar->setScaledContents(true);
        bar->setFixedSize(48, 6);
        layout->addWidget(bar);
    }
    layout->addSpacing(6);
    layout->addWidget(m_labelLevel);
    layout->addStretch();
    // The meter starts at level 0, before any password has been shown.
    setLevel(0);
}

QString PasswordStrengthMeter::levelText() const
{
    return m_labelLevel->text();
}

void PasswordStrengthMeter::setLevel(int level)
{
    m_level = level;
    // The three segments are passed to the library in order, first segment first.
    QLabel *const bars[3] = {m_labelLevel1, m_labelLevel2, m_labelLevel3};
    aptui::showPasswordStrength(bars, m_labelLevel, level);
}

void PasswordStrengthMeter::showPassword(const QString &password, const QString &userName)
{
    // Only a null user name falls back to the administrator; an empty but non-null name is checked
    // as the empty name.
    setLevel(passwordStrength(userName.isNull() ? adminUserName() : userName, password));
}

} // namespace VornTool
