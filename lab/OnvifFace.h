#pragma once
// The ONVIF face of a Lab's devices: a WS-Discovery responder on 127.0.0.1 (and, when asked, on
// the group 239.255.255.250:3702 on loopback) that answers Probes, says Hello when a device comes and
// Bye when it goes; and each device's service over HTTP at its own loopback address. Only devices
// with onvif.enabled and an address in 127.0.0.0/8 have the face. Runs on threads of its own;
// members may be called from any thread.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace vornlab {

class Lab;

class OnvifFace final
{
public:
    explicit OnvifFace(Lab &lab);
    ~OnvifFace(); // stop()
    OnvifFace(const OnvifFace &) = delete;
    OnvifFace &operator=(const OnvifFace &) = delete;

    // Before start(): also answer Probes sent to the group, on loopback only, and send Hello and
    // Bye there.
    void setMulticast(bool on);
    // Any time: loses this fraction (0..1) of the Probes it receives and of the answers it sends.
    void setDropRate(double fraction);
    // Any time: spreads the answers to one Probe over this many ms at random, as devices do to
    // spare the network (default 0: at once).
    void setAnswerSpread(int ms);

    // Binds 127.0.0.1:discoveryPort (0 = any free port), serves every device with the face, and
    // says Hello for each. When a device's HTTP port is taken it serves on a free one and writes
    // that into the device's record.
    bool start(quint16 discoveryPort = 0, QString *error = nullptr);
    // Bye for every device with the face, then closes everything.
    void stop();
    quint16 port() const;

    // A device (added to the lab, or back online) comes: served, and Hello sent. A device going
    // away: Bye sent (take it offline or remove it from the lab as well).
    bool hello(const QByteArray &serialNumber);
    bool bye(const QByteArray &serialNumber);

    // Device-service operations received so far, oldest first (at most the last 1000).
    QStringList operationsSeen() const;
    int probesAnswered() const;

private:
    class Worker;
    std::unique_ptr<Worker> d;
};

} // namespace vornlab
