/*
 * Decides for each call whether a secret may go to a device. A device the registry does not list,
 * or one that is verified, passes. An unverified one passes once the question's yes accepts its
 * key fingerprint, which is then remembered until forgetAccepted.
 */
#include "UnverifiedDeviceGate.h"

#include "VornDeviceInfoManager.h"

#include <QMutexLocker>

UnverifiedDeviceGate::UnverifiedDeviceGate(VornDeviceInfoManager &registry)
    : m_registry(registry)
{
}

void UnverifiedDeviceGate::setQuestion(Question question)
{
    QMutexLocker lock(&m_mutex);
    m_question = std::move(question);
}

bool UnverifiedDeviceGate::allows(const QString &serialNumber, const QString &mac)
{
    VornDeviceInfo device;
    if (!m_registry.findDevice(serialNumber, mac, device) || !device.unverified)
        return true;
    // Yes answers are kept by key fingerprint, not by device, so a device that answers with
    // another key is asked about again.
    const QByteArray fingerprint(reinterpret_cast<const char *>(device.keyFingerprint), sizeof device.keyFingerprint);
    Question question;
    {
        QMutexLocker lock(&m_mutex);
        if (m_accepted.contains(fingerprint))
            return true;
        question = m_question;
    }
    // Asked without the lock: the question waits on the operator, and other threads may pass
    // meanwhile for devices already accepted.
    if (!question)
        return true;
    // A no is not remembered, so the next call for this device asks again.
    if (!question(device))
        return false;
    QMutexLocker lock(&m_mutex);
    m_accepted.insert(fingerprint);
    return true;
}

void UnverifiedDeviceGate::forgetAccepted()
{
    QMutexLocker lock(&m_mutex);
    m_accepted.clear();
}
