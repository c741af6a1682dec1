/*
 * An in-memory driver used by the tests: its entry book is filled by admit and amend, pruned by
 * forget and emptied by refresh, while details and entries read from it. Network and maintenance
 * calls change nothing; they are recorded under one mutex and answered from answers, else with
 * success unless the key is refused. Tests build entries with entry(), push them through the
 * announce, change and depart signals as discovery would, then inspect calls(), jobs(), refreshes
 * and booksSize().
 */
#pragma once

#include "DeviceDriver.h"
#include "DeviceInfo.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QVector>

// A protocol of the tests' own: its devices live in this object, its network changes are only
// recorded. It proves the list, the batch and the flows speak to any driver.
class FakeDriver final : public VornTool::DeviceDriver
{
    Q_OBJECT

public:
    // Error code returned for a refused key that has no entry in answers.
    static constexpr int RefusedCode = 4711;

    struct Call
    {
        QString key;
        VornTool::NetworkSettings change;
        QString password;
    };

    explicit FakeDriver(VornTool::DeviceCapabilities capabilities)
        : m_capabilities(capabilities)
    {
    }

    QString protocol() const override { return QStringLiteral("FAKE"); }
    VornTool::DeviceCapabilities capabilities() const override { return m_capabilities; }
    bool startDiscovery() override { return true; }
    void stopDiscovery() override {}
    // Counts each refresh and empties the book, so every device has to be admitted again.
    void refresh() override
    {
        ++refreshes;
        m_books.clear();
    }

    // The first admission of a key wins: a duplicate returns false and leaves the stored entry
    // unchanged.
    bool admit(const VornTool::DeviceEntry &entry) override
    {
        if (m_books.contains(entry.key))
            return false;
        m_books.insert(entry.key, entry);
        return true;
    }
    // Only updates keys already admitted; an unknown key is not added.
    void amend(const VornTool::DeviceEntry &entry) override
    {
        if (m_books.contains(entry.key))
            m_books.insert(entry.key, entry);
    }
    void forget(const VornTool::DeviceEntry &entry) override { m_books.remove(entry.key); }
    bool details(const QString &key, VornTool::DeviceEntry &entry) const override
    {
        const auto found = m_books.constFind(key);
        if (found == m_books.constEnd())
            return false;
        entry = *found;
        return true;
    }

    QList<VornTool::DeviceEntry> entries() const override { return m_books.values(); }

    VornTool::DeviceJobResult changeNetwork(const QString &key, const VornTool::NetworkSettings &change,
                                            const QString &password) override
    {
        // The same mutex guards m_jobs and is taken by calls() and jobs(), so those readers get a
        // consistent copy.
        QMutexLocker locker(&m_callsMutex);
        m_calls.append({key, change, password});
        return answerFor(key);
    }

    // What a maintenance job asked of the driver.
    struct Job
    {
        QString action; // "time", "password", "reboot", "default"
        QString key;
        VornTool::DeviceLogin login;
        VornTool::TimeSetting time;
        QString username;
        QString newPassword;
    };
    VornTool::DeviceJobResult setTime(const QString &key, const VornTool::TimeSetting &time,
                                      const VornTool::DeviceLogin &login) override
    {
        // Job fields follow declaration order: action, key, login, time, username, newPassword;
        // the ones this job does not use stay empty.
        return record({QStringLiteral("time"), key, login, time, {}, {}});
    }
    VornTool::DeviceJobResult changePassword(const QString &key, const QString &username, const QString &newPassword,
                                             const VornTool::DeviceLogin &login) override
    {
        return record({QStringLiteral("password"), key, login, {}, username, newPassword});
    }
    VornTool::DeviceJobResult reboot(const QString &key, const VornTool::DeviceLogin &login) override
    {
        return record({QStringLiteral("reboot"), key, login, {}, {}, {}});
    }
    VornTool::DeviceJobResult factoryDefault(const QString &key, const VornTool::DeviceLogin &login) override
    {
        return record({QStringLiteral("default"), key, login, {}, {}, {}});
    }
    QVector<Job> jobs() const
    {
        QMutexLocker locker(&m_callsMutex);
        return m_jobs;
    }
    QVector<Call> calls() const
    {
        QMutexLocker locker(&m_callsMutex);
        return m_calls;
    }

    // Device n of this protocol; its serial number and MAC are those a VORN device may have too.
    VornTool::DeviceEntry entry(int n, const QString &serialNumber, const QString &mac,
                                VornTool::DeviceEntry::Activation activation) const
    {
        using VornTool::DeviceField;
        VornTool::DeviceEntry entry;
        entry.protocol = protocol();
        // n sets both the key suffix and the last octet of the address, e.g. n = 7 gives
        // "urn:fake:7" and 10.0.0.7.
        entry.key = VornTool::DeviceEntry::makeKey(protocol(), QStringLiteral("urn:fake:%1").arg(n));
        entry.capabilities = m_capabilities;
        entry.activation = activation;
        entry.network.ipv4Address = QStringLiteral("10.0.0.%1").arg(n);
        entry.network.ipv4Mask = QStringLiteral("255.255.255.0");
        entry.network.ipv4Gateway = QStringLiteral("10.0.0.254");
        entry.network.port = 80;
        entry.setText(DeviceField::DeviceType, QStringLiteral("Fake camera"));
        // The Activate column text follows the activation passed in.
        entry.setText(DeviceField::Activate, activation == VornTool::DeviceEntry::Activation::Activated
                                                     ? QStringLiteral("Activated")
                                                     : QStringLiteral("Not activated"));
        entry.setText(DeviceField::Ipv4Address, entry.network.ipv4Address);
        entry.setText(DeviceField::Ipv4Mask, entry.network.ipv4Mask);
        entry.setText(DeviceField::Ipv4Gateway, entry.network.ipv4Gateway);
        entry.setText(DeviceField::SerialNumber, serialNumber);
        entry.setText(DeviceField::Mac, mac);
        return entry;
    }

    void announce(const VornTool::DeviceEntry &entry) { emit entryAdded(entry); }
    void change(const VornTool::DeviceEntry &entry) { emit entryChanged(entry); }
    void depart(const VornTool::DeviceEntry &entry) { emit entryRemoved(entry); }

    int booksSize() const { return int(m_books.size()); }

    // Keys whose calls fail with RefusedCode unless answers has an entry for them.
    QSet<QString> refused;
    // A device's own answer to every call, where a test sets one (else: done, or refused).
    QHash<QString, VornTool::DeviceJobResult> answers;
    int refreshes = 0;

private:
    // An entry in answers wins over refused; a key in neither set gets ok = true and no error
    // code.
    VornTool::DeviceJobResult answerFor(const QString &key) const
    {
        if (answers.contains(key))
            return answers.value(key);
        VornTool::DeviceJobResult result;
        result.ok = !refused.contains(key);
        if (!result.ok)
            result.errorCode = RefusedCode;
        return result;
    }
    VornTool::DeviceJobResult record(const Job &job)
    {
        QMutexLocker locker(&m_callsMutex);
        m_jobs.append(job);
        return answerFor(job.key);
    }

    VornTool::DeviceCapabilities m_capabilities;
    QHash<QString, VornTool::DeviceEntry> m_books;
    // Mutable so the const readers calls() and jobs() can lock it.
    mutable QMutex m_callsMutex;
    QVector<Call> m_calls;
    QVector<Job> m_jobs;
};

// What the selection hands the configuration page of a device a driver listed.
inline DeviceInfo summaryOf(const VornTool::DeviceEntry &entry)
{
    // Carries the key, protocol and capabilities, plus the serial number and MAC from the entry's
    // text fields and the IPv4 address from its network settings.
    DeviceInfo device;
    device.key = entry.key;
    device.protocol = entry.protocol;
    device.capabilities = entry.capabilities;
    device.serialNumber = entry.text(VornTool::DeviceField::SerialNumber);
    device.mac = entry.text(VornTool::DeviceField::Mac);
    device.ipv4Address = entry.network.ipv4Address;
    return device;
}
