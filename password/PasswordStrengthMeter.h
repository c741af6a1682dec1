#pragma once

#include <QCoreApplication>

class QLabel;
class QString;

namespace VornTool {

// Three bars and a word under a new-password field, redrawn on every change of the field.
// A named account (not the default administrator) needs three kinds of character: below that
// the meter shows nothing.
class PasswordStrengthMeter final
{
    Q_DECLARE_TR_FUNCTIONS(VornTool::PasswordStrengthMeter)

public:
    PasswordStrengthMeter(QLabel *bar1, QLabel *bar2, QLabel *bar3, QLabel *word);

    void reset();
    // Returns the level shown.
    int update(const QString &userName, bool namedAccount, const QString &password);
    bool accepted() const;

private:
    QLabel *m_bars[3];
    QLabel *m_word;
};

} // namespace VornTool
