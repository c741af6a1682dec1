#pragma once

#include <QObject>

class QLineEdit;

namespace VornTool {

// Password fields show their text masked, have no context menu, and take nothing from or give
// nothing to the clipboard: the cut, copy and paste keys, a middle-click paste and drops are
// swallowed. A password is typed, never carried over from elsewhere.
class PasswordField final : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxLength = 16;

    // Makes the field a password field; the guard lives as long as the field.
    static void setUp(QLineEdit *field, int maxLength = MaxLength);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PasswordField(QLineEdit *field);
};

} // namespace VornTool
