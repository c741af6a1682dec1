#pragma once
// The lab devices' side of the device network protocol (platform/devnet/PROTOCOL.md): each device
// of a Lab listens on TCP at its own address and port, with its administrator account and any
// further accounts a test gives it. Runs on a thread of its own; members may be called from any
// thread.

#include <QByteArray>
#include <QString>

#include <memory>

namespace vornlab {

class Lab;

class DevnetServer final
{
public:
    explicit DevnetServer(Lab &lab);
    ~DevnetServer();
    DevnetServer(const DevnetServer &) = delete;
    DevnetServer &operator=(const DevnetServer &) = delete;

    // Listens for every device of the lab whose address is in 127.0.0.0/8. When a device's port
    // is taken, it listens on a free one and writes that into the device's record, as a device
    // moved to another port would announce it.
    bool start(QString *error = nullptr);
    void stop();

    // The administrator is the device's userName ("admin" when it has none) with its admin
    // password. Levels: 2 administrator, 1 operator, 0 user. Each account counts its own wrong
    // logins (the administrator's in the device record); names that do not exist count nowhere.
    void addUser(const QByteArray &serialNumber, const QByteArray &name, const QByteArray &password, int level);

    // From now on the device refuses to hand out its configuration, with this SDK error (0: it does not).
    void setConfigRefusal(const QByteArray &serialNumber, quint32 error);

    // Logged-in connections not yet closed, over all devices.
    int openSessions() const;
    int loginsAccepted() const;

private:
    class Worker;
    std::unique_ptr<Worker> d;
};

} // namespace vornlab
