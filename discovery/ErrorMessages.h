#pragma once

#include <QCoreApplication>
#include <QString>

namespace VORN {

// The tool's own code beside the discovery library's (the library leaves 2042 unused): the operator
// did not confirm the key fingerprint of an unverified device, so the call sent nothing.
constexpr int kErrorUnverifiedDeclined = 2042;

// The counters a device sends with a refusal, in the first two bytes of its answer buffer; -1 when
// the call has no answer buffer. Attempts left are told only when above 0.
struct DeviceCounters
{
    int attemptsLeft = -1;
    int lockMinutes = -1;

    static DeviceCounters fromAnswer(const QByteArray &answer);
    static DeviceCounters fromBytes(quint8 attemptsLeft, quint8 lockMinutes);
};

// What the tool tells the operator about a failure it is given a code for: what happened and what
// to do next. One table for each kind of code the tool can receive: the discovery library's (device
// commands, password and key checks), the device network SDK's (the login of the cloud unbinding)
// and the cloud service's result codes. Every screen and the command-line tool take their texts
// from here.
class ErrorMessages final
{
    Q_DECLARE_TR_FUNCTIONS(VORN::ErrorMessages)

public:
    ErrorMessages() = delete;

    // What the device checked when it counts a wrong attempt (2024) or is locked (2018).
    enum class Secret { AdministratorPassword, SecurityCode };

    using Counters = DeviceCounters;

    // A discovery-library error code (2001 to 2041).
    static QString discovery(int code, Counters counters = {}, Secret secret = Secret::AdministratorPassword);
    // A device network SDK error code (DEVNET_GetLastError).
    static QString deviceSdk(int code);
    // A cloud service "resultCode" other than "0" (success); empty when the reply had none.
    static QString cloudService(const QString &resultCode);

    // A failed step followed by its reason, as the language joins two sentences.
    static QString withReason(const QString &failure, const QString &reason);

    // Every code the discovery library leaves, and every SDK and cloud code with a text of its own.
    static QList<int> discoveryCodes();
    static QList<int> deviceSdkCodes();
    static QStringList cloudServiceCodes();
};

} // namespace VORN
