#pragma once

#include <QWidgetAction>

class QPushButton;

namespace apt {

// The main menu's language entry: "Language" and one button per language, each named in its own
// language; the language of this run is the checked one. A click says which was chosen.
class LanguageChoice final : public QWidgetAction
{
    Q_OBJECT

public:
    LanguageChoice(unsigned current, QObject *parent);

signals:
    void languageChosen(unsigned code);

protected:
    QWidget *createWidget(QWidget *parent) override;

private:
    unsigned m_current;
};

} // namespace apt
