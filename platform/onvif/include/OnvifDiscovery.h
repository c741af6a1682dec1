#pragma once
// Finds ONVIF devices by WS-Discovery: Probes (for NetworkVideoTransmitter and for Device) in
// repeated rounds with growing gaps, to the multicast groups on every multicast-capable interface,
// or, when targets are given (VORN_ONVIF_TARGETS), to those only. Each device is reported once by
// its endpoint reference; Hello and Bye are followed live while it runs.

#include "OnvifTypes.h"

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QSet>
#include <QTimer>

class QUdpSocket;

namespace onvif {

struct ProbeTarget
{
    QHostAddress address;
    quint16 port = 0;
};

// Parses "host:port,host:port" as VORN_DISCOVERY_TARGETS is parsed; unusable entries in rejected.
QList<ProbeTarget> parseProbeTargets(const QString &text, QString *rejected = nullptr);

class Discovery final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Discovery)

public:
    explicit Discovery(QObject *parent = nullptr);
    ~Discovery() override;

    // Before start(): probe these instead of the groups. Without a call, the environment
    // variable VORN_ONVIF_TARGETS decides.
    void setTargets(const QList<ProbeTarget> &targets);
    bool targetsMode() const { return m_targetsMode; }

    // Opens the sockets and starts a series of probe rounds. False (and why) if no socket opens.
    bool start(QString *error = nullptr);
    // A new series of rounds; devices already known stay known.
    void probe();
    void stop();

    QList<DiscoveredDevice> devices() const { return m_devices.values(); }
    int roundsSent() const { return m_roundsSent; }

    // Delays between rounds, in ms; the series has one round more than gaps.
    static const QList<int> &roundGaps();

signals:
    void deviceFound(const onvif::DiscoveredDevice &device);
    // A known device answered again with other addresses or a newer metadata version.
    void deviceChanged(const onvif::DiscoveredDevice &device);
    void deviceGone(const QString &endpointReference);
    // The last round of a series has had its time to be answered.
    void roundsFinished();

private:
    void sendRound();
    void readPending(QUdpSocket *socket);
    void handleDatagram(const QByteArray &data, const QHostAddress &from);
    void sendTo(const QByteArray &datagram, const QHostAddress &to, quint16 port);
    QUdpSocket *openSocket(const QHostAddress &bindAddress, quint16 port, bool shared);

    QList<ProbeTarget> m_targets;
    bool m_targetsSet = false;
    bool m_targetsMode = false;
    QList<QUdpSocket *> m_sockets;
    QUdpSocket *m_v4 = nullptr;
    QUdpSocket *m_v6 = nullptr;
    QTimer m_roundTimer;
    int m_round = 0;
    int m_roundsSent = 0;
    QStringList m_probeIds; // ours, newest last; answers must relate to one of them
    QHash<QString, DiscoveredDevice> m_devices;
};

} // namespace onvif
