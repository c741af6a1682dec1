/*
 * Turns the numeric codes of the VORN discovery library and of the DEVNET device SDK, and the text
 * result codes of the cloud service, into translated sentences that tell the operator what to do
 * next. discovery() also takes the device's counters and the kind of secret sent, so it can give
 * the attempts left, the lock minutes, and the code-or-password wording. DeviceCounters reads
 * those counters from the first two bytes of a device's answer. A code no switch names falls to a
 * default sentence that quotes it. The code lists give out the codes each switch names, for
 * whoever needs to go through them.
 */
#include "ErrorMessages.h"

#include <DevNetSDK.h>
#include <VornSDK.h>

#include <QByteArray>
#include <QStringList>

namespace VORN {

namespace {

// Every VORN_ERR code that discovery() names, for discoveryCodes(); kErrorUnverifiedDeclined,
// which discovery() also handles, is not here. A case added to the switch stays out of
// discoveryCodes() unless it is added here too.
const int kDiscoveryCodes[] = {
    VORN_ERR_NOT_INITIALIZED, VORN_ERR_ALREADY_STARTED, VORN_ERR_SOCKET,          VORN_ERR_DEVICE_NOT_FOUND,
    VORN_ERR_PARAMETER,       VORN_ERR_NO_MEMORY,       VORN_ERR_SEND_DATA,       VORN_ERR_DEVICE_REJECTED,
    VORN_ERR_TIMEOUT,         VORN_ERR_SEND,            VORN_ERR_RECEIVE,         VORN_ERR_DEVICE_LOCKED,
    VORN_ERR_ALREADY_ACTIVATED, VORN_ERR_ENCRYPT_REQUIRED, VORN_ERR_FILE_EXPIRED, VORN_ERR_WRONG_PASSWORD,
    VORN_ERR_INVALID_GUID,    VORN_ERR_WRONG_ANSWER,    VORN_ERR_SECURITY_QUESTIONS, VORN_ERR_WEAK_PASSWORD,
    VORN_ERR_INVALID_VERIFY_CODE, VORN_ERR_STALE_COMMAND, VORN_ERR_IDENTITY_CHANGED, VORN_ERR_CERTIFICATE_FAILED,
};

// All of the DEVNET codes that deviceSdk() names, each once, for deviceSdkCodes(); a case added
// there must be added here to be listed.
const int kDeviceSdkCodes[] = {
    DEVNET_PASSWORD_ERROR,     DEVNET_NOENOUGHPRI,          DEVNET_NOINIT,           DEVNET_CHANNEL_ERROR,
    DEVNET_NETWORK_FAIL_CONNECT, DEVNET_NETWORK_SEND_ERROR, DEVNET_NETWORK_RECV_ERROR, DEVNET_NETWORK_RECV_TIMEOUT,
    DEVNET_NETWORK_ERRORDATA,  DEVNET_PARAMETER_ERROR,      DEVNET_NOT_SUPPORT,      DEVNET_INSUFFICIENT_BUFFER,
    DEVNET_ILLEGAL_USER_ID,    DEVNET_USER_LOCKED,
};

// The texts cloudService() compares against, one for each of its code sentences, in the order
// cloudServiceCodes() gives them out; they stay text because the service's codes arrive as
// strings, negative ones included.
const char *const kCloudServiceCodes[] = {"-6", "1012", "1011", "-1", "2070", "2071", "2072", "2073", "2003", "2074"};

} // namespace

DeviceCounters DeviceCounters::fromAnswer(const QByteArray &answer)
{
    // Byte 0 is the attempts left and byte 1 the lock minutes; a byte the answer lacks reads as 0.
    // Bytes 3 and 30 give 3 attempts and 30 minutes; an empty answer gives 0 and 0, which
    // discovery() reads as not known. The cast to quint8 reads a byte of 0xFF as 255, not as -1.
    return fromBytes(quint8(answer.size() > 0 ? answer.at(0) : 0), quint8(answer.size() > 1 ? answer.at(1) : 0));
}

DeviceCounters DeviceCounters::fromBytes(quint8 attemptsLeft, quint8 lockMinutes)
{
    DeviceCounters counters;
    counters.attemptsLeft = attemptsLeft;
    counters.lockMinutes = lockMinutes;
    return counters;
}

QString ErrorMessages::discovery(int code, Counters counters, Secret secret)
{
    // A device that has no attempt left answers with its lock (2018), so 0 beside a wrong secret
    // means the device did not count this refusal (an expired key, say), not that none are left.
    const bool attemptsKnown = counters.attemptsLeft > 0;
    // Codes without an attempts or lock detail ignore counters and secret; only the default
    // sentence quotes the number itself.
    switch (code) {
    case VORN_ERR_NOT_INITIALIZED:
        return tr("Device discovery is not running. Restart the program and try again.");
    case VORN_ERR_ALREADY_STARTED:
        return tr("Device discovery is already running. Press Refresh to ask the devices again.");
    case VORN_ERR_SOCKET:
        return tr("The program could not open the network to reach the devices. Check the computer's network "
                  "connection and firewall, then restart the program.");
    case VORN_ERR_DEVICE_NOT_FOUND:
        return tr("The device is no longer in the list: it went offline or changed its address. Press Refresh, "
                  "select it again and retry.");
    case VORN_ERR_PARAMETER:
        return tr("The device did not accept the values sent: one is out of range or is a setting this device "
                  "does not support. Check the values against what the device offers, then retry.");
    case VORN_ERR_NO_MEMORY:
        return tr("The computer ran out of memory. Close other programs and retry.");
    case VORN_ERR_SEND_DATA:
    case VORN_ERR_SEND:
        return tr("The request could not be sent to the device. Check the network connection, then retry.");
    case VORN_ERR_DEVICE_REJECTED:
        return tr("The device refused the request: it does not support it, or not in its present state. Press "
                  "Refresh, check the device's state, then retry.");
    case VORN_ERR_TIMEOUT:
        return tr("The device did not answer in time; it may or may not have made the change. Press Refresh and "
                  "check the device before retrying.");
    case VORN_ERR_RECEIVE:
        return tr("The device's answer did not arrive; it may or may not have made the change. Press Refresh and "
                  "check the device before retrying.");
    case VORN_ERR_DEVICE_LOCKED:
        // Zero lock minutes mean no time was given, so the sentence falls back to waiting until
        // the device unlocks; 15 minutes reads "Wait 15 minutes". Either way the secret picks
        // security-code or password wording.
        if (counters.lockMinutes > 0)
            return secret == Secret::SecurityCode
                       ? tr("The device is locked after too many wrong security codes. Wait %1 minutes, then "
                            "retry with the right code.").arg(counters.lockMinutes)
                       : tr("The device is locked after too many wrong passwords. Wait %1 minutes, then retry "
                            "with the right password.").arg(counters.lockMinutes);
        return secret == Secret::SecurityCode
                   ? tr("The device is locked after too many wrong security codes. Wait until it unlocks (or "
                        "restart it), then retry with the right code.")
                   : tr("The device is locked after too many wrong passwords. Wait until it unlocks (or restart "
                        "it), then retry with the right password.");
    case VORN_ERR_ALREADY_ACTIVATED:
        return tr("The device is already activated. Press Refresh; to change it, select it and give its "
                  "administrator password.");
    case VORN_ERR_ENCRYPT_REQUIRED:
        return tr("The device takes only an encrypted key request. Export the request again from this dialog "
                  "and get a new key for it.");
    case VORN_ERR_FILE_EXPIRED:
        // Only the attempts count changes this sentence, not the secret: attemptsLeft 2 adds
        // "Attempts left: 2", while 0 leaves the count out.
        return attemptsKnown
                   ? tr("The key does not answer this device's latest key request (it is wrong or was made for "
                        "an earlier one). Attempts left: %1. Export the request again and get a key for it.")
                         .arg(counters.attemptsLeft)
                   : tr("The key does not answer this device's latest key request (it is wrong or was made for "
                        "an earlier one). Export the request again and get a key for it.");
    case VORN_ERR_WRONG_PASSWORD:
        // The secret picks the security-code or the administrator-password sentence; attemptsLeft
        // 4 adds "Attempts left before the device locks: 4", and 0 falls back to a warning that
        // repeated wrong entries lock the device.
        if (secret == Secret::SecurityCode)
            return attemptsKnown
                       ? tr("Wrong security code. Attempts left before the device locks: %1. Check the code "
                            "issued for this device's serial number and retry.").arg(counters.attemptsLeft)
                       : tr("Wrong security code. Check the code issued for this device's serial number and "
                            "retry; repeated wrong codes lock the device.");
        return attemptsKnown
                   ? tr("Wrong administrator password. Attempts left before the device locks: %1. Check the "
                        "password and retry.").arg(counters.attemptsLeft)
                   : tr("Wrong administrator password. Check the password and retry; repeated wrong passwords "
                        "lock the device.");
    // The GUID, security-answer and verification-code cases follow the same attemptsKnown rule and
    // ignore the secret.
    case VORN_ERR_INVALID_GUID:
        return attemptsKnown
                   ? tr("The GUID file does not belong to this device. Attempts left: %1. Import the GUID file "
                        "exported from this device and retry.").arg(counters.attemptsLeft)
                   : tr("The GUID file does not belong to this device. Import the GUID file exported from this "
                        "device and retry.");
    case VORN_ERR_WRONG_ANSWER:
        return attemptsKnown
                   ? tr("A security answer is wrong. Attempts left: %1. Check the answers, letter case "
                        "included, and retry.").arg(counters.attemptsLeft)
                   : tr("A security answer is wrong. Check the answers, letter case included, and retry.");
    case VORN_ERR_SECURITY_QUESTIONS:
        return tr("The device did not take the security questions. Choose three different questions, answer "
                  "each, and retry.");
    case VORN_ERR_WEAK_PASSWORD:
        return tr("The device refused the password as too weak. Choose 8 to 16 characters mixing letters, digits "
                  "and symbols, without the user name, and retry.");
    case VORN_ERR_INVALID_VERIFY_CODE:
        return attemptsKnown
                   ? tr("The verification code is wrong. Attempts left: %1. Check the code and retry.")
                         .arg(counters.attemptsLeft)
                   : tr("The verification code is wrong. Check the code and retry.");
    case VORN_ERR_STALE_COMMAND:
        return tr("The device kept refusing the command as outdated. Retry; if it repeats, restart the device.");
    case VORN_ERR_IDENTITY_CHANGED:
        return tr("The device's identity has changed. Accept its new identity in the device list first.");
    case VORN_ERR_CERTIFICATE_FAILED:
        return tr("The device's maker certificate does not hold for it: it may be an impostor. Nothing was sent to "
                  "it, and it is no longer listed.");
    // Handled alongside the library's codes, though discoveryCodes() does not list it.
    case kErrorUnverifiedDeclined:
        return tr("Nothing was sent: the device's identity is unverified and you did not confirm its key "
                  "fingerprint.");
    // The code is quoted as a number, so an operator can pass it on exactly.
    default:
        return tr("The device call failed with error %1. Press Refresh, check the device and retry; if it "
                  "repeats, give this number to support.").arg(code);
    }
}

QString ErrorMessages::deviceSdk(int code)
{
    // Several codes share one sentence where the operator's next step is the same; the default
    // quotes the code.
    switch (code) {
    case DEVNET_PASSWORD_ERROR:
        return tr("Wrong user name or password. Check both and retry; repeated wrong passwords lock the user. "
                  "If both are right, check that this is the device you mean.");
    case DEVNET_NOENOUGHPRI:
        return tr("This user may not read the device's accounts. Log in as an administrator of the device.");
    // NOINIT and ILLEGAL_USER_ID both read as a lost login.
    case DEVNET_NOINIT:
    case DEVNET_ILLEGAL_USER_ID:
        return tr("The login to the device was lost. Retry; if it repeats, restart the program.");
    // CHANNEL_ERROR and PARAMETER_ERROR both read as a refused request.
    case DEVNET_CHANNEL_ERROR:
    case DEVNET_PARAMETER_ERROR:
        return tr("The device did not accept the request. Check the user name and password, then retry.");
    case DEVNET_NETWORK_FAIL_CONNECT:
        return tr("The device could not be reached. Check that it is online and that its address and port are "
                  "right (press Refresh), then retry.");
    case DEVNET_NETWORK_SEND_ERROR:
        return tr("The request could not be sent to the device. Check the network connection, then retry.");
    case DEVNET_NETWORK_RECV_ERROR:
        return tr("The device closed the connection. Retry; if it repeats, restart the device.");
    case DEVNET_NETWORK_RECV_TIMEOUT:
        return tr("The device did not answer in time. Check the network connection, then retry.");
    case DEVNET_NETWORK_ERRORDATA:
        return tr("The device's answer could not be trusted. Check that this is the device you mean, then retry.");
    // NOT_SUPPORT and INSUFFICIENT_BUFFER both read as accounts the device cannot show.
    case DEVNET_NOT_SUPPORT:
    case DEVNET_INSUFFICIENT_BUFFER:
        return tr("The device cannot show its accounts to this program, so the administrator cannot be "
                  "checked. Unbind it from the cloud account on the device itself.");
    case DEVNET_USER_LOCKED:
        return tr("The user is locked after too many wrong passwords. Wait a while (or restart the device), then "
                  "retry with the right password.");
    default:
        return tr("The login to the device failed with error %1. Check the device and retry; if it repeats, "
                  "give this number to support.").arg(code);
    }
}

QString ErrorMessages::cloudService(const QString &resultCode)
{
    // Compared as Latin-1 bytes against the literal codes, exactly: a character outside Latin-1
    // becomes '?', and a code with a space around it matches none and falls to the last sentence.
    const QByteArray code = resultCode.toLatin1();
    if (code == "-6")
        return tr("The cloud service did not accept the request. Check the user name and the verification code, "
                  "then retry.");
    if (code == "1012")
        return tr("The verification code has expired. Type the characters of the new picture and retry.");
    if (code == "1011")
        return tr("The verification code is wrong. Type the characters of the new picture and retry.");
    if (code == "-1")
        return tr("The cloud service had an internal error. Retry in a few minutes.");
    if (code == "2070")
        return tr("This network has sent the cloud service too many unbind requests. Retry later (the limit "
                  "resets within a day).");
    if (code == "2071")
        return tr("The device reaches the internet through another network than this computer. Unbind it from "
                  "a computer on the device's network.");
    if (code == "2072")
        return tr("The cloud service knows this device with other details. Press Refresh, check that this is the "
                  "device you mean, then retry.");
    if (code == "2073")
        return tr("The device belongs to another region of the cloud service and cannot be unbound from here. "
                  "Use that region's service.");
    if (code == "2003")
        return tr("The device is not connected to the cloud service. Connect it to the internet, wait a minute, "
                  "then retry.");
    if (code == "2074")
        return tr("The device is not bound to any cloud account. There is nothing to unbind.");
    // Tested only after every known code, so an empty result gets its own sentence rather than a
    // code with nothing after it.
    if (code.isEmpty())
        return tr("The cloud service gave no result. Retry in a few minutes.");
    // The unknown code is quoted as received, not as its Latin-1 bytes.
    return tr("The cloud service refused with code %1. Retry in a few minutes; if it repeats, give this code to "
              "support.").arg(resultCode);
}

QString ErrorMessages::withReason(const QString &failure, const QString &reason)
{
    // Joined through tr() so a translation can reorder the parts or change the separator; "Could
    // not save." with "Disk full." gives "Could not save. Disk full.".
    return tr("%1 %2").arg(failure, reason);
}

QList<int> ErrorMessages::discoveryCodes()
{
    // A new list copied from the array on each call.
    return QList<int>(std::begin(kDiscoveryCodes), std::end(kDiscoveryCodes));
}

QList<int> ErrorMessages::deviceSdkCodes()
{
    return QList<int>(std::begin(kDeviceSdkCodes), std::end(kDeviceSdkCodes));
}

QStringList ErrorMessages::cloudServiceCodes()
{
    // Decoded as Latin-1, the encoding cloudService() compares in, so each string given out maps
    // back to its own sentence.
    QStringList codes;
    for (const char *code : kCloudServiceCodes)
        codes.append(QString::fromLatin1(code));
    return codes;
}

} // namespace VORN
