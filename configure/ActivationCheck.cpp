/*
 * Validates an activation form's input against a fixed sequence of rules. It maps the first rule
 * broken to the field to mark, a translated message and the size of the message box.
 */
#include "ActivationCheck.h"

#include "GuiCodec.h"
#include "PasswordPolicy.h"

#include <QCoreApplication>

namespace VornTool {

// Emptiness is checked before matching, so two empty passwords report NewPasswordEmpty rather than
// a mismatch. The channel password is required only when shown, yet its content rules apply
// whenever it holds text.
ActivationCheck ActivationCheck::run(const Input &input)
{
    if (input.deviceCount <= 0)
        return ActivationCheck(NoDevice);
    if (input.newPassword.isEmpty())
        return ActivationCheck(NewPasswordEmpty);
    if (input.confirmPassword.isEmpty())
        return ActivationCheck(ConfirmPasswordEmpty);
    if (input.channelPasswordShown && input.channelPassword.isEmpty())
        return ActivationCheck(ChannelPasswordEmpty);
    if (input.newPassword != input.confirmPassword)
        return ActivationCheck(PasswordsDiffer);
    // Length is counted in bytes of the GUI encoding. A 10-character password whose characters
    // encode to two bytes each counts as 20 and fails against 16.
    if (toGuiCodec(input.newPassword).size() > MaxPasswordBytes)
        return ActivationCheck(PasswordTooLong);
    // Only a strength of exactly zero fails.
    if (passwordStrength(adminUserName(), input.newPassword) == 0)
        return ActivationCheck(PasswordTooWeak);
    // A case-sensitive substring test against the administrator name.
    if (input.newPassword.contains(adminUserName()))
        return ActivationCheck(PasswordContainsUserName);
    if (input.channelPasswordShown && input.channelPassword.contains(adminUserName()))
        return ActivationCheck(ChannelPasswordContainsUserName);
    if (!input.channelPassword.isEmpty()) {
        const QByteArray channel = toGuiCodec(input.channelPassword);
        if (channel.size() > MaxPasswordBytes)
            return ActivationCheck(ChannelPasswordTooLong);
        // The channel password must span 8 to 16 bytes. A 7-byte value fails here before its
        // character kinds are counted.
        if (channel.size() < 8)
            return ActivationCheck(ChannelPasswordTooShort);
        if (characterKinds(channel).kinds() == 1)
            return ActivationCheck(ChannelPasswordOneKind);
    }
    return ActivationCheck(Passed);
}

// NoDevice and PasswordsDiffer mark no field, so their message stands alone.
ActivationCheck::Field ActivationCheck::field() const
{
    switch (m_failure) {
    case NewPasswordEmpty:
    case PasswordTooLong:
    case PasswordTooWeak:
    case PasswordContainsUserName:
        return NewPassword;
    case ConfirmPasswordEmpty:
        return ConfirmPassword;
    case ChannelPasswordEmpty:
    case ChannelPasswordContainsUserName:
    case ChannelPasswordTooLong:
    case ChannelPasswordTooShort:
    case ChannelPasswordOneKind:
        return ChannelPassword;
    case Passed:
    case NoDevice:
    case PasswordsDiffer:
        break;
    }
    return NoField;
}

// Several failures share one text, so the message does not tell which rule broke, but failure()
// does.
QString ActivationCheck::message() const
{
    switch (m_failure) {
    case Passed:
        return {};
    case NoDevice:
        return QCoreApplication::translate("VornTool::DeviceModifyPage", "Please select a device.");
    case NewPasswordEmpty:
    case ConfirmPasswordEmpty:
    case ChannelPasswordEmpty:
        return QCoreApplication::translate("VornTool::DeviceModifyPage", "The password can not be empty.");
    case PasswordsDiffer:
        return QCoreApplication::translate("VornTool::DeviceModifyPage", "The password you typed do not match.");
    case PasswordTooWeak:
    case ChannelPasswordTooShort:
    case ChannelPasswordOneKind:
        return QCoreApplication::translate(
            "VornTool::DeviceModifyPage", "Valid password range [8-16]. You can use a combination of numbers,lowercase, uppercase "
                      "and special character for your password with at least two kinds of them contained.");
    case PasswordContainsUserName:
    case ChannelPasswordContainsUserName:
        return QCoreApplication::translate("VornTool::DeviceModifyPage", "The password can not contain userName.");
    case PasswordTooLong:
    case ChannelPasswordTooLong:
        // %1 is filled with MaxPasswordBytes, giving 16.
        return QCoreApplication::translate("VornTool::DeviceModifyPage",
                                           "The password is too long: a device takes at most %1 characters, and a "
                                           "character that is not an English letter, digit or symbol counts as "
                                           "two or more.")
            .arg(MaxPasswordBytes);
    }
    return {};
}

// True for the failures that show the long password-rule text or the length text.
bool ActivationCheck::needsTallBox() const
{
    switch (m_failure) {
    case PasswordTooLong:
    case PasswordTooWeak:
    case ChannelPasswordTooLong:
    case ChannelPasswordTooShort:
    case ChannelPasswordOneKind:
        return true;
    default:
        return false;
    }
}

} // namespace VornTool
