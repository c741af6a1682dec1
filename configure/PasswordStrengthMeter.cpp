#include "PasswordStrengthMeter.h"

#include "PasswordPolicy.h"

#include <QHBoxLayout>
#include <QLabel>

namespace VornTool {

namespace {

QPixmap segment(const char *colour)
{
    return QPixmap(QStringLiteral(":/CommonSkin/Password/Images/Public/Control/Password/%1.png")
                       .arg(QLatin1String(colour)));
}

} // namespace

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
    for (QLabel *bar : {m_labelLevel1, m_labelLevel2, m_labelLevel3}) {
        bar->setScaledContents(true);
        bar->setFixedSize(48, 6);
        layout->addWidget(bar);
    }
    layout->addSpacing(6);
    layout->addWidget(m_labelLevel);
    layout->addStretch();
    setLevel(0);
}

QString PasswordStrengthMeter::levelText() const
{
    return m_labelLevel->text();
}

void PasswordStrengthMeter::setLevel(int level)
{
    m_level = level;
    const QPixmap grey = segment("grey");
    for (QLabel *bar : {m_labelLevel1, m_labelLevel2, m_labelLevel3})
        bar->setPixmap(grey);
    m_labelLevel->clear();
    switch (level) {
    case 1:
        m_labelLevel1->setPixmap(segment("red"));
        m_labelLevel->setText(tr("Weak"));
        break;
    case 2:
        m_labelLevel1->setPixmap(segment("yellow"));
        m_labelLevel2->setPixmap(segment("yellow"));
        m_labelLevel->setText(tr("Medium"));
        break;
    case 3:
    case 4:
        for (QLabel *bar : {m_labelLevel1, m_labelLevel2, m_labelLevel3})
            bar->setPixmap(segment("green"));
        m_labelLevel->setText(tr("Strong"));
        break;
    default:
        break;
    }
}

void PasswordStrengthMeter::showPassword(const QString &password, const QString &userName)
{
    setLevel(passwordStrength(userName.isNull() ? adminUserName() : userName, password));
}

} // namespace VornTool
