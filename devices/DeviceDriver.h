#pragma once

#include "DeviceCapability.h"
#include "DeviceCredentials.h"
#include "DeviceEntry.h"
#include "DeviceJobResult.h"
#include "NetworkSettings.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

namespace VornTool {

// How a device's clock is to be set: to a time (UTC), or from an NTP server.
struct TimeSetting
{
    QDateTime utc;     // valid: set the clock to it
    QString ntpServer; // not empty: take the time from this server (name or address)
};

// One device protocol, as the list, the checks, the batch runner and the command line see it.
// A driver finds its devices, hands each over as a DeviceEntry, keeps its own books of them in
// step with the list, and does the work the protocol offers on one device at a time.
class DeviceDriver : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The name the list's Protocol column shows and entries carry ("VORN").
    virtual QString protocol() const = 0;
    // Everything the protocol can do at best; each entry says what its device can.
    virtual DeviceCapabilities capabilities() const = 0;

    virtual bool startDiscovery() = 0;
    virtual void stopDiscovery() = 0;
    // Forgets every device and searches anew.
    virtual void refresh() = 0;
    // True while the present search still waits for answers (its rounds are not over).
    virtual bool searching() const { return false; }

    // The list applies entries on its own thread in the order they came; before it shows one, it
    // tells the driver, so that the driver's books and the rows never disagree. admit() records an
    // arrival and returns false when the device was known already (the list shows it as a change).
    virtual bool admit(const DeviceEntry &entry) = 0;
    virtual void amend(const DeviceEntry &entry) = 0;
    virtual void forget(const DeviceEntry &entry) = 0;

    // The device's present entry; false when the driver does not know the key.
    virtual bool details(const QString &key, DeviceEntry &entry) const = 0;
    // The present entry of every device in the books, in no particular order (an address plan
    // finds its devices among them). A driver whose devices the tool keeps elsewhere may leave
    // it empty.
    virtual QList<DeviceEntry> entries() const { return {}; }

    // Gives one device new network parameters. Blocks: it runs on a worker thread (BatchRunner)
    // and must touch no object of the GUI thread.
    virtual DeviceJobResult changeNetwork(const QString &key, const NetworkSettings &change,
                                          const QString &password) = 0;

    // Device maintenance, each blocking on a worker thread like changeNetwork() and offered only
    // to entries with the capability; a driver without it answers a job that never started.
    virtual DeviceJobResult setTime(const QString &key, const TimeSetting &time, const DeviceLogin &login);
    virtual DeviceJobResult changePassword(const QString &key, const QString &username,
                                           const QString &newPassword, const DeviceLogin &login);
    virtual DeviceJobResult reboot(const QString &key, const DeviceLogin &login);
    // Soft: the device keeps its network settings.
    virtual DeviceJobResult factoryDefault(const QString &key, const DeviceLogin &login);

    // Reads what the device tells only to a login (entries with DeviceCapability::ReadDetails).
    // Returns at once; the row follows with entryChanged and detailsRead() says how it went, once
    // per call, on the driver's thread. A driver without it answers a job that never started.
    virtual void readDetails(const QString &key, const DeviceLogin &login);

signals:
    // Emitted on any thread (a discovery library's own): receivers connect directly and carry
    // the entry over to their thread themselves.
    void entryAdded(const VornTool::DeviceEntry &entry);
    void entryChanged(const VornTool::DeviceEntry &entry);
    void entryRemoved(const VornTool::DeviceEntry &entry);
    // The end of a readDetails(): ok, or the reason in result.message.
    void detailsRead(const QString &key, const VornTool::DeviceJobResult &result);
};

} // namespace VornTool
