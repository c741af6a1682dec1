#pragma once

#include <QWidget>

class QLabel;

namespace VornTool {

// Three segments and a word that show how strong a password is while it is typed:
// level 1 one red segment "Weak", 2 two yellow "Medium", 3 and 4 three green "Strong",
// 0 all grey and no word.
class PasswordStrengthMeter final : public QWidget
{
    Q_OBJECT

public:
    explicit PasswordStrengthMeter(QWidget *parent = nullptr);

    int level() const { return m_level; }
    QString levelText() const;

public slots:
    void setLevel(int level);
    // The level of a password for a user (the administrator when no user is given).
    void showPassword(const QString &password, const QString &userName = QString());

private:
    QLabel *m_labelLevel1;
    QLabel *m_labelLevel2;
    QLabel *m_labelLevel3;
    QLabel *m_labelLevel;
    int m_level = 0;
};

} // namespace VornTool
