#pragma once

#include <QString>

namespace VornTool {

// What the operator typed for an activation, checked before anything is sent. The rules run in a
// fixed order and the first one broken is reported; the texts belong to the modify page.
class ActivationCheck final
{
public:
    enum Field { NoField, NewPassword, ConfirmPassword, ChannelPassword };
    enum Failure {
        Passed,
        NoDevice,
        NewPasswordEmpty,
        ConfirmPasswordEmpty,
        ChannelPasswordEmpty,
        PasswordsDiffer,
        PasswordTooLong,
        PasswordTooWeak,
        PasswordContainsUserName,
        ChannelPasswordContainsUserName,
        ChannelPasswordTooLong,
        ChannelPasswordTooShort,
        ChannelPasswordOneKind,
    };

    struct Input
    {
        int deviceCount = 0;
        QString newPassword;
        QString confirmPassword;
        bool channelPasswordShown = false;
        QString channelPassword;
    };

    // The most bytes a device takes for a password, in the GUI's 8-bit encoding; a longer one
    // would be refused by the device with a code that does not say why.
    static constexpr int MaxPasswordBytes = 16;

    static ActivationCheck run(const Input &input);

    bool passed() const { return m_failure == Passed; }
    Failure failure() const { return m_failure; }
    // The field to mark with the message, if any.
    Field field() const;
    QString message() const;
    // The password-rule text needs the tall message box.
    bool needsTallBox() const;

private:
    explicit ActivationCheck(Failure failure) : m_failure(failure) {}

    Failure m_failure;
};

} // namespace VornTool
