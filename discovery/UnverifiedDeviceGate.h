#pragma once

#include "VornDeviceInfo.h"

#include <QByteArray>
#include <QMutex>
#include <QSet>
#include <QString>

#include <functional>

class VornDeviceInfoManager;

// Stands before every call that carries a password, code, answer or passphrase to a device: a
// device no maker the build trusts certified (its record says "unverified") receives one only
// after the operator compared its key's fingerprint with its label and said yes. A yes holds for
// that key for the rest of the session. Any thread may ask; the question itself is the caller's.
class UnverifiedDeviceGate final
{
public:
    // Shows the device (its record holds the fingerprint) and says whether to send; runs on the
    // thread that asks, which must make it reach the operator. Unset (a program without an operator
    // to ask, or a test of something else): the gate lets everything through; the tool sets it.
    using Question = std::function<bool(const VornDeviceInfo &device)>;

    explicit UnverifiedDeviceGate(VornDeviceInfoManager &registry);

    void setQuestion(Question question);
    // Whether a secret may go to the device named by serial number (or, when that is empty, by
    // MAC). A device the registry does not list passes: the library itself refuses unknown ones.
    bool allows(const QString &serialNumber, const QString &mac);
    // Forgets every yes (a new session).
    void forgetAccepted();

private:
    VornDeviceInfoManager &m_registry;
    QMutex m_mutex;
    Question m_question;
    QSet<QByteArray> m_accepted; // fingerprints the operator accepted
};
