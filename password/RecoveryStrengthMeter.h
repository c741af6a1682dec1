#pragma once

class QLabel;
class QString;

namespace VornTool {

// Drives the three bars and the word under a new-password field of the recovery dialogs, redrawn
// on every change of the field. A named account (not the default administrator) needs three kinds
// of character: below that the meter shows nothing.
class RecoveryStrengthMeter final
{
public:
    RecoveryStrengthMeter(QLabel *bar1, QLabel *bar2, QLabel *bar3, QLabel *word);

    void reset();
    // Returns the password's level, whatever is shown.
    int update(const QString &userName, bool namedAccount, const QString &password);
    bool accepted() const;

private:
    QLabel *m_bars[3];
    QLabel *m_word;
};

} // namespace VornTool
