#pragma once

class QLabel;

namespace aptui {

// Draws a password strength level (0..4) on three bar labels and a word label: 1 one red bar
// "Weak", 2 two yellow bars "Medium", 3 and 4 three green bars "Strong", 0 grey bars and no word.
// Every strength meter of the tool draws through here, so they all look and read alike.
void showPasswordStrength(QLabel *const bars[3], QLabel *word, int level);

} // namespace aptui
