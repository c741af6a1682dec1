#pragma once
// A host of simulated devices behind one UDP socket on 127.0.0.1, speaking the discovery wire
// protocol. Runs on a thread of its own, so a test's event loop stays free; every member may be
// called from any thread.

#include "VirtualDevice.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

namespace vornlab {

struct LabStats
{
    quint64 inquiries = 0;     // inquiries received
    quint64 answers = 0;       // answers sent
    quint64 announcements = 0; // announcements sent
    quint64 commands = 0;      // commands executed
    quint64 dropped = 0;       // datagrams dropped: malformed, forged, replayed, stale; inquiries over
                               // an inquirer's rate, or taken over by its newer one
    quint64 bytesSent = 0;     // every datagram sent, in bytes
};

class Lab final
{
public:
    Lab();
    ~Lab(); // stops, announcing every online device as gone
    Lab(const Lab &) = delete;
    Lab &operator=(const Lab &) = delete;

    // Before start(): where the state is saved on every change (and at stop()); empty = nowhere.
    void setStatePath(const QString &path);
    // Before start(): also announce to the multicast group, on loopback only, with TTL 0, and
    // answer inquiries sent to the group.
    void setMulticast(bool on);
    // Before start(): answers to one inquiry leave at most this many per second (0 = no pacing).
    void setAnswerRate(int perSecond);
    // Any time: answers every inquiry at once whatever answer-spread window it asks for, as old
    // devices that do not know the window do.
    void setIgnoreSpreadWindow(bool ignore);
    // Any time: loses this fraction (0..1) of the datagrams it receives and of those it sends, at
    // random, as a lossy network would.
    void setDropRate(double fraction);

    // Binds 127.0.0.1:port (0 = any free port) and hosts the devices. Refuses duplicate serial
    // numbers or MACs.
    bool start(const QVector<VirtualDevice> &devices, quint16 port = 0, QString *error = nullptr);
    void stop();
    bool isRunning() const;
    quint16 port() const;

    // Each change is announced (event 1 on add, 2 when the record changed, 3 on remove) to every
    // endpoint that inquired in the last 600 s.
    bool addDevice(const VirtualDevice &device);
    bool removeDevice(const QByteArray &serialNumber);
    // Runs change on the device (under the lab's lock: it must not call the lab); announces
    // event 2 if its record changed. Serial number, MAC, key and presence (setOnline) stay as
    // they were.
    bool changeDevice(const QByteArray &serialNumber, const std::function<void(VirtualDevice &)> &change);
    bool setFailure(const QByteArray &serialNumber, const FailureMode &failure);
    // Sets the device's clock this far from the lab's: it judges the counters of the commands it is
    // sent by that clock. A device whose clock was wrong when it came up is this and a restart.
    bool setClockOffset(const QByteArray &serialNumber, qint64 offsetMs);
    // false: announces event 3 and then answers nothing; true: back, announced with event 4.
    bool setOnline(const QByteArray &serialNumber, bool online);
    // Goes away (event 3) and comes back at once having forgotten who asked it before, as a
    // device does after a restart: its return (event 4) reaches the group, not earlier inquirers.
    bool restartDevice(const QByteArray &serialNumber);

    std::optional<VirtualDevice> device(const QByteArray &serialNumber) const;
    std::optional<VirtualDevice> deviceByMac(const QByteArray &mac) const;
    QVector<VirtualDevice> devices() const;
    int deviceCount() const;
    // The record the device sends now, with the given event.
    QByteArray record(const QByteArray &serialNumber, int32_t event) const;

    // The lab's mail server: what the maker's service sent to an address (compared without case),
    // oldest first.
    void deliverMail(const QByteArray &address, const QByteArray &message);
    QVector<QByteArray> mailbox(const QByteArray &address) const;

    // Moves the device clock (password locks) forward; commands keep the real clock.
    void advanceClock(qint64 ms);
    // The device clock password locks are measured on (ms since the epoch).
    qint64 deviceClockMs() const;
    LabStats stats() const;
    // Writes the state file now; false (with a reason) if there is none or it cannot be written.
    bool saveState(QString *error = nullptr);

private:
    class Server;
    std::unique_ptr<Server> d;
};

} // namespace vornlab
