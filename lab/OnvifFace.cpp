#include "OnvifFace.h"

#include "Lab.h"
#include "LabHttpServer.h"
#include "LabThreadObject.h"
#include "OnvifDeviceService.h"
#include "OnvifDeviceSettings.h"

#include <OnvifDiscoveryMessages.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QRandomGenerator>
#include <QSet>
#include <QTimer>
#include <QUdpSocket>

#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <mutex>
#include <optional>

namespace vornlab {

namespace {

// Hello and Bye also go to whoever probed within this time: without the group, they would hear nothing.
constexpr qint64 kProberMemoryMs = 600'000;
// More probers than this are not remembered; the one heard from longest ago is forgotten.
constexpr int kMaxProbers = 64;
// The operation log is capped at this length, and the oldest entry is dropped beyond it.
constexpr int kMaxOperationsKept = 1000;

// A device has a face only when ONVIF is enabled and its address is a loopback one, since every
// listener here is on loopback.
bool hasFace(const VirtualDevice &d)
{
    return d.onvif.enabled && QHostAddress(QString::fromLatin1(d.ipv4Address)).isLoopback();
}

// A probe sent on loopback from a socket bound to no address arrives from 0.0.0.0, which, as a
// destination, is this machine too.
bool fromThisMachine(const QHostAddress &sender)
{
    return sender.isLoopback() || sender == QHostAddress(QHostAddress::AnyIPv4);
}

quint64 endpointKey(const QHostAddress &address, quint16 port)
{
    return (quint64(address.toIPv4Address()) << 16) | port;
}

quint64 endpointOf(const VirtualDevice &device)
{
    return endpointKey(QHostAddress(QString::fromLatin1(device.ipv4Address)), device.httpPort);
}

// Returns an invalid interface when no loopback one exists.
QNetworkInterface loopbackInterface()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &i : interfaces)
        if (i.flags() & QNetworkInterface::IsLoopBack)
            return i;
    return QNetworkInterface();
}

} // namespace

class OnvifFace::Worker : public LabThreadObject
{
public:
    // The HTTP server hands every request to serveHttp.
    explicit Worker(Lab &lab)
        : LabThreadObject(QStringLiteral("lab-onvif"))
        , m_lab(lab)
        , m_http([this](const HttpRequest &request) { return serveHttp(request); })
    {
    }

    // Stops before stopThread, because stop still goes through call.
    ~Worker() override
    {
        stop();
        stopThread();
    }

    // If serving any device fails, everything opened so far is stopped again.
    bool start(quint16 port, QString *error)
    {
        bool ok = false;
        call([&] { ok = open(port, error); });
        if (!ok)
            return false;
        for (const VirtualDevice &device : m_lab.devices())
            if (hasFace(device) && device.online && !serve(device.serialNumber, error)) {
                stop();
                return false;
            }
        // Hello goes out only after every device is served, so a client that hears one can connect
        // at once; offline and silent devices stay quiet.
        for (const VirtualDevice &device : m_lab.devices())
            if (hasFace(device) && device.online && !device.failure.silent)
                announce(device, true);
        return true;
    }

    void stop()
    {
        // Bye is sent only while running, so a second stop sends none.
        if (m_running) {
            for (const VirtualDevice &device : m_lab.devices())
                if (hasFace(device) && device.online && !device.failure.silent)
                    announce(device, false);
        }
        m_http.stop();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_served.clear();
            m_listening.clear();
            m_byEndpoint.clear();
        }
        call([this] { close(); });
    }

    // Returns false for an unknown device or one without a face, and true at once if the device is
    // already served.
    bool serve(const QByteArray &serial, QString *error = nullptr)
    {
        const std::optional<VirtualDevice> device = m_lab.device(serial);
        if (!device || !hasFace(*device))
            return false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_served.contains(serial))
                return true;
        }
        const QHostAddress address(QString::fromLatin1(device->ipv4Address));
        quint16 port = device->httpPort;
        // A device that moved leaves its old listener behind; one that comes to that address
        // and port takes it over.
        if (!listening(address, port)) {
            // Known at its endpoint before the port opens: a client that looks for a device which
            // has just moved may connect the moment it opens, and must find the device there.
            if (port)
                mapEndpoint(endpointKey(address, port), serial);
            const quint16 wanted = port;
            // The device's own port is tried first. If that fails, its early mapping is undone and
            // port 0 is passed instead. Only this second try reports its error.
            port = m_http.listenAlso(address, wanted, nullptr);
            if (!port) {
                if (wanted)
                    unmapEndpoint(endpointKey(address, wanted), serial);
                port = m_http.listenAlso(address, 0, error);
            }
            if (!port)
                return false;
        }
        // A device that ended up on another port gets that port written back into its record.
        if (port != device->httpPort)
            m_lab.changeDevice(serial, [port](VirtualDevice &d) { d.httpPort = port; });
        std::lock_guard<std::mutex> lock(m_mutex);
        m_served.insert(serial);
        m_listening.insert(endpointKey(address, port));
        m_byEndpoint.insert(endpointKey(address, port), serial);
        return true;
    }

    void mapEndpoint(quint64 endpoint, const QByteArray &serial)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_byEndpoint.insert(endpoint, serial);
    }

    // Removes a mapping only while it still names this serial, so a device that has since taken
    // the endpoint keeps it.
    void unmapEndpoint(quint64 endpoint, const QByteArray &serial)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_byEndpoint.constFind(endpoint);
        if (found != m_byEndpoint.cend() && found.value() == serial)
            m_byEndpoint.erase(found);
    }

    // Stops serving a device where it was (it moved, or reboots); a device that moved keeps the
    // endpoint it moved to.
    void unserve(const QByteArray &serial, std::optional<quint64> keep = std::nullopt)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_served.remove(serial);
        // With no keep, every entry of the serial goes. m_listening is left alone, so the old
        // listener stays open for serve to reuse.
        for (auto it = m_byEndpoint.begin(); it != m_byEndpoint.end();)
            it = it.value() == serial && it.key() != keep ? m_byEndpoint.erase(it) : std::next(it);
    }

    // After answering: a device that moved is served at its new address and port and says Hello;
    // one that reboots says Bye, goes away and comes back. On this object's thread.
    void carryOut(const QByteArray &serial, const OnvifAftermath &aftermath)
    {
        // Reboot: Bye, unserve and offline now. After rebootMs, the pending network change is
        // applied, the device comes back online, and comeBack serves it and says Hello. A device
        // that is already offline does not reboot.
        if (aftermath.reboot) {
            const std::optional<VirtualDevice> device = m_lab.device(serial);
            if (!device || !device->online)
                return;
            sendAnnouncement(onvif::buildBye(onvif::newMessageId(), onvifEndpointReference(*device)));
            unserve(serial);
            m_lab.setOnline(serial, false);
            QTimer::singleShot(device->onvif.rebootMs, this, [this, serial] {
                m_lab.changeDevice(serial, [](VirtualDevice &d) { finishOnvifReboot(d); });
                m_lab.setOnline(serial, true);
                comeBack(serial);
            });
            return;
        }
        if (aftermath.moved) {
            const std::optional<VirtualDevice> device = m_lab.device(serial);
            // Keeps the new endpoint that serveHttp already mapped and drops the old ones.
            unserve(serial, device ? std::optional(endpointOf(*device)) : std::nullopt);
            comeBack(serial);
        }
    }

    void comeBack(const QByteArray &serial)
    {
        // Does nothing when stopped or when serving fails; Hello goes out only for an online
        // device that is not silent.
        if (!m_running || !serve(serial))
            return;
        const std::optional<VirtualDevice> device = m_lab.device(serial);
        if (device && device->online && !device->failure.silent)
            sendAnnouncement(onvif::buildHello(onvif::newMessageId(), onvifMatch(*device)));
    }

    bool listening(const QHostAddress &address, quint16 port) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_listening.contains(endpointKey(address, port));
    }

    void announce(const VirtualDevice &device, bool hello)
    {
        // The message is built on the calling thread and sent through call.
        const QByteArray message = hello ? onvif::buildHello(onvif::newMessageId(), onvifMatch(device))
                                         : onvif::buildBye(onvif::newMessageId(), onvifEndpointReference(device));
        call([this, message] { sendAnnouncement(message); });
    }

    Lab &lab() { return m_lab; }

    QStringList operations() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_operations;
    }

    bool m_multicast = false;
    std::atomic<double> m_dropRate{0};
    std::atomic<int> m_spreadMs{0};
    std::atomic<quint16> m_port{0};
    std::atomic<int> m_answered{0};
    std::atomic<bool> m_running{false};

private:
    // Port 0 lets the system pick one; m_port records the port actually bound, which port()
    // reports.
    bool open(quint16 port, QString *error)
    {
        close();
        m_socket = new QUdpSocket(this);
        if (!m_socket->bind(QHostAddress::LocalHost, port)) {
            if (error)
                *error = QStringLiteral("bind 127.0.0.1:%1: %2").arg(port).arg(m_socket->errorString());
            close();
            return false;
        }
        m_port = m_socket->localPort();
        connect(m_socket, &QUdpSocket::readyRead, this, [this] { readFrom(m_socket); });
        if (m_multicast) {
            // Group traffic stays on this machine: out through loopback only, TTL 0, and only
            // Probes from loopback addresses are answered.
            const QNetworkInterface lo = loopbackInterface();
            m_socket->setMulticastInterface(lo);
            m_socket->setSocketOption(QAbstractSocket::MulticastTtlOption, 0);
            m_socket->setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
            m_group = new QUdpSocket(this);
            const QHostAddress group(QString::fromLatin1(onvif::kDiscoveryGroupV4));
            // The group socket shares the address, so other sockets can bind the discovery port
            // too.
            if (!m_group->bind(group, onvif::kDiscoveryPort, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)
                || !m_group->joinMulticastGroup(group, lo)) {
                if (error)
                    *error = QStringLiteral("ONVIF group on loopback: %1").arg(m_group->errorString());
                close();
                return false;
            }
            // Only the memberships of this socket, not every group some other program joined.
            int off = 0;
            // IP_MULTICAST_ALL is a Linux option. Turned off, the socket gets only the groups it
            // joined itself.
            setsockopt(int(m_group->socketDescriptor()), IPPROTO_IP, IP_MULTICAST_ALL, &off, sizeof off);
            connect(m_group, &QUdpSocket::readyRead, this, [this] { readFrom(m_group); });
        }
        // m_running is set only after every socket is ready; each failure above goes through
        // close, which leaves it false.
        m_running = true;
        return true;
    }

    void close()
    {
        // Also forgets every prober, so after a restart announcements reach only new probers.
        m_running = false;
        delete m_socket;
        delete m_group;
        m_socket = m_group = nullptr;
        m_port = 0;
        m_probers.clear();
    }

    // A rate of 0 never drops. Since generateDouble stays below 1, a rate of 1 always drops, and
    // 0.25 drops about one in four. The check is applied to each received Probe and again to each
    // answer.
    bool dropped()
    {
        const double rate = m_dropRate.load();
        return rate > 0 && QRandomGenerator::global()->generateDouble() < rate;
    }

    void readFrom(QUdpSocket *socket)
    {
        while (socket && socket->hasPendingDatagrams()) {
            const QNetworkDatagram datagram = socket->receiveDatagram(onvif::kMaxDatagramBytes + 1);
            // Invalid datagrams, those from other machines and dropped ones are skipped, and so is
            // every message that is not a Probe.
            if (!datagram.isValid() || !fromThisMachine(datagram.senderAddress()) || dropped())
                continue;
            const std::optional<onvif::DiscoveryMessage> msg = onvif::parseDiscoveryMessage(datagram.data());
            if (!msg || msg->kind != onvif::DiscoveryMessage::Kind::Probe)
                continue;
            answerProbe(*msg, datagram.senderAddress(), quint16(datagram.senderPort()));
        }
    }

    void answerProbe(const onvif::DiscoveryMessage &probe, const QHostAddress &from, quint16 port)
    {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // A prober is remembered by address and port, and its time is refreshed on each Probe.
        const QString prober = from.toString() + QLatin1Char(' ') + QString::number(port);
        m_probers.insert(prober, now);
        if (m_probers.size() > kMaxProbers) {
            // QHash iterators yield the stored times, so min_element finds the prober heard from
            // longest ago; the one just inserted holds the newest time.
            auto oldest = std::min_element(m_probers.begin(), m_probers.end());
            m_probers.erase(oldest);
        }
        const int spread = m_spreadMs.load();
        for (const VirtualDevice &device : m_lab.devices()) {
            if (!hasFace(device) || !device.online || device.failure.silent || !onvifMatchesProbe(device, probe.probeTypes))
                continue;
            const QByteArray answer = onvif::buildProbeMatches(onvif::newMessageId(), probe.messageId, onvifMatch(device));
            // The delay is the device's own delay plus a random part below the spread: delayMs 100
            // and spread 50 give 100 to 149 ms. A delay of zero or less sends at once.
            const int delay = device.failure.delayMs + (spread > 0 ? QRandomGenerator::global()->bounded(spread) : 0);
            if (delay <= 0) {
                sendAnswer(answer, from, port);
            } else {
                QTimer::singleShot(delay, this, [this, answer, from, port] { sendAnswer(answer, from, port); });
            }
        }
    }

    void sendAnswer(const QByteArray &answer, const QHostAddress &to, quint16 port)
    {
        if (!m_socket || dropped())
            return;
        m_socket->writeDatagram(answer, to, port);
        // Counts only answers that were written, not those dropped or those that found no socket.
        ++m_answered;
    }

    void sendAnnouncement(const QByteArray &message)
    {
        if (!m_socket)
            return;
        if (m_multicast)
            m_socket->writeDatagram(message, QHostAddress(QString::fromLatin1(onvif::kDiscoveryGroupV4)), onvif::kDiscoveryPort);
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // Probers silent for more than ten minutes are skipped but kept until evicted.
        for (auto it = m_probers.cbegin(); it != m_probers.cend(); ++it) {
            if (now - it.value() > kProberMemoryMs)
                continue;
            const QStringList parts = it.key().split(QLatin1Char(' '));
            m_socket->writeDatagram(message, QHostAddress(parts.at(0)), quint16(parts.at(1).toUInt()));
        }
    }

    HttpResponse serveHttp(const HttpRequest &request)
    {
        QByteArray serial;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // The local endpoint the request arrived at picks the device; an endpoint with no
            // mapping gives an empty serial.
            serial = m_byEndpoint.value(endpointKey(request.local, request.localPort));
        }
        QString operation;
        OnvifAftermath aftermath;
        HttpResponse response = answerOnvifRequest(m_lab, serial, request, m_nonces, &operation, &aftermath);
        // A device that moved is known at its new endpoint before it answers: a client that
        // looks for it there at once is refused until the port opens, never met with silence.
        if (aftermath.moved)
            if (const std::optional<VirtualDevice> device = m_lab.device(serial))
                mapEndpoint(endpointOf(*device), serial);
        // carryOut is queued to this object's thread, so the answer is returned before the device
        // moves or reboots.
        if (aftermath.moved || aftermath.reboot)
            QMetaObject::invokeMethod(this, [this, serial, aftermath] { carryOut(serial, aftermath); }, Qt::QueuedConnection);
        // Only requests that named an operation are logged.
        if (!operation.isEmpty()) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_operations << operation;
            if (m_operations.size() > kMaxOperationsKept)
                m_operations.removeFirst();
        }
        return response;
    }

    Lab &m_lab;
    QUdpSocket *m_socket = nullptr;
    QUdpSocket *m_group = nullptr;
    QHash<QString, qint64> m_probers; // "address port" -> when it last probed (worker thread only)

    // HTTP side (its own thread) and callers.
    mutable std::mutex m_mutex;
    // The serials served now.
    QSet<QByteArray> m_served;
    QSet<quint64> m_listening;                // address and port of every listener
    QHash<quint64, QByteArray> m_byEndpoint;  // address and port -> the device served there
    QStringList m_operations;
    OnvifNonces m_nonces; // HTTP thread only
    LabHttpServer m_http;
};

OnvifFace::OnvifFace(Lab &lab)
    : d(std::make_unique<Worker>(lab))
{
}

OnvifFace::~OnvifFace() = default;

void OnvifFace::setMulticast(bool on)
{
    // Read by open, so the setting takes effect at the next start.
    d->m_multicast = on;
}

void OnvifFace::setDropRate(double fraction)
{
    // Clamped, so 1.5 becomes 1 and -0.2 becomes 0.
    d->m_dropRate = qBound(0.0, fraction, 1.0);
}

void OnvifFace::setAnswerSpread(int ms)
{
    // A negative spread becomes 0, which means no random part.
    d->m_spreadMs = qMax(0, ms);
}

bool OnvifFace::start(quint16 discoveryPort, QString *error)
{
    return d->start(discoveryPort, error);
}

void OnvifFace::stop()
{
    d->stop();
}

quint16 OnvifFace::port() const
{
    // Reads 0 until a start succeeds, and again after stop.
    return d->m_port.load();
}

bool OnvifFace::hello(const QByteArray &serialNumber)
{
    // Serves the device first, so a Hello never names an endpoint with nothing behind it. Returns
    // false when stopped, without a face, offline or silent.
    if (!d->m_running || !d->serve(serialNumber))
        return false;
    const std::optional<VirtualDevice> device = d->lab().device(serialNumber);
    if (!device || !device->online || device->failure.silent)
        return false;
    d->announce(*device, true);
    return true;
}

bool OnvifFace::bye(const QByteArray &serialNumber)
{
    // Only announces Bye and leaves the device served. Unlike hello, it does not check whether the
    // device is offline or silent.
    const std::optional<VirtualDevice> device = d->lab().device(serialNumber);
    if (!d->m_running || !device || !hasFace(*device))
        return false;
    d->announce(*device, false);
    return true;
}

QStringList OnvifFace::operationsSeen() const
{
    return d->operations();
}

int OnvifFace::probesAnswered() const
{
    // Counts written answers since the worker was made; stop does not reset the count.
    return d->m_answered.load();
}

} // namespace vornlab
