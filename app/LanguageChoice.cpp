/*
 * Builds the menu row each time the action needs a widget: a caption, a stretch, then one
 * checkable flat button per language in a button group keyed by language code. The button for the
 * code given at construction starts checked, and a click is passed on as languageChosen with that
 * button's code.
 */
#include "LanguageChoice.h"

#include "LanaguageManager.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace apt {

LanguageChoice::LanguageChoice(unsigned current, QObject *parent)
    : QWidgetAction(parent)
    , m_current(current)
{
}

QWidget *LanguageChoice::createWidget(QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("languageChoice"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 6, 16, 10);
    layout->setSpacing(8);
    auto *caption = new QLabel(tr("Language"), row);
    caption->setObjectName(QStringLiteral("m_labelLanguage"));
    layout->addWidget(caption);
    layout->addStretch(1);
    // The group is parented to the row, so it is destroyed with it; QButtonGroup is exclusive by
    // default, so only one button is checked at a time.
    auto *group = new QButtonGroup(row);
    // Each language is named in itself, so whoever reads neither finds their own.
    const struct {
        unsigned code;
        const char *name;
        const char *objectName;
    } languages[] = {{LanaguageManager::English, "English", "languageEnglish"},
                     {LanaguageManager::Chinese, "\xE4\xB8\xAD\xE6\x96\x87", "languageChinese"}};
    for (const auto &language : languages) {
        auto *button = new QPushButton(QString::fromUtf8(language.name), row);
        button->setObjectName(QLatin1String(language.objectName));
        button->setCheckable(true);
        button->setChecked(language.code == m_current);
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        group->addButton(button, int(language.code));
        layout->addWidget(button);
    }
    // idClicked passes the id given to addButton, which is the language code, cast back to
    // unsigned.
    connect(group, &QButtonGroup::idClicked, this, [this](int code) { emit languageChosen(unsigned(code)); });
    return row;
}

} // namespace apt
