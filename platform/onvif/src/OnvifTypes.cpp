/*
 * Turns each onvif::Error into two forms: a translated sentence for users, looked up under the
 * "OnvifError" translation context, and a fixed lower-case token for logs and tool output.
 * Error::None gives an empty message and the token "none".
 */
#include "OnvifTypes.h"

#include <QCoreApplication>

namespace onvif {

QString errorText(Error error)
{
    switch (error) {
    case Error::None:
        return QString();
    case Error::NotAuthorized:
        return QCoreApplication::translate("OnvifError", "The device refused the user name or password, or this account may not read it.");
    case Error::Locked:
        return QCoreApplication::translate("OnvifError", "The device is locked after too many wrong passwords. Wait and try again.");
    case Error::ClockSkew:
        return QCoreApplication::translate("OnvifError", "The device's clock is too far from this computer's for a password check. Set the device's time.");
    case Error::Timeout:
        return QCoreApplication::translate("OnvifError", "The device did not answer in time.");
    case Error::Unreachable:
        return QCoreApplication::translate("OnvifError", "The device cannot be reached at its service address.");
    case Error::Malformed:
        return QCoreApplication::translate("OnvifError", "The device's answer could not be read.");
    case Error::Refused:
        return QCoreApplication::translate("OnvifError", "The device does not offer this information.");
    }
    // Reached for any value that no case in the switch names, such as one cast from an integer;
    // the caller then gets an empty message.
    return QString();
}

const char *errorName(Error error)
{
    switch (error) {
    case Error::None: return "none";
    case Error::NotAuthorized: return "not-authorized";
    case Error::Locked: return "locked";
    case Error::ClockSkew: return "clock-skew";
    case Error::Timeout: return "timeout";
    case Error::Unreachable: return "unreachable";
    case Error::Malformed: return "malformed";
    case Error::Refused: return "refused";
    }
    // The same fallback as errorText: a value that no case names gets "?" instead of a token.
    return "?";
}

} // namespace onvif
