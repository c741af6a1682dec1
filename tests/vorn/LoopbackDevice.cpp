/*
 * Simulates devices for tests as a UDP endpoint on a loopback port. The constructor binds a
 * system-chosen port and starts a thread whose run loop polls the socket and passes each datagram
 * to handle. Inquiries are logged, their sender becomes the client, and each unit answers with a
 * signed record. A command is matched to a unit by public key, opened, logged and given to the
 * test's handler; the encoded reply is cached by request id and sent, and a repeated request id
 * gets the cached bytes back. Units, client, logs, replies and handler are all shared with the
 * thread under m_mutex.
 */
#include "LoopbackDevice.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

using namespace vornwire;

LoopbackDevice::LoopbackDevice()
{
    // Binding to port 0 lets the system choose the port, and getsockname then reads which one it
    // gave.
    initialize();
    m_socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0)
        throw std::runtime_error("cannot bind a loopback socket");
    socklen_t len = sizeof a;
    ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&a), &len);
    m_port = ntohs(a.sin_port);
    // The thread starts last, once m_socket and m_port are set, because run reads the socket.
    m_thread = std::thread(&LoopbackDevice::run, this);
}

LoopbackDevice::~LoopbackDevice()
{
    // run sees the flag within one 20 ms poll; the join comes before close so the thread never
    // reads a closed descriptor.
    m_stop = true;
    m_thread.join();
    ::close(m_socket);
}

// Fills the record's fields at their rec offsets and gives the unit fresh keys. The returned
// index, taken under the lock, is what every other per-unit method expects.
size_t LoopbackDevice::addUnit(const std::string &serial, const std::string &mac, uint8_t family)
{
    Unit u;
    u.keys = DeviceKeys::generate();
    writeText(u.record.data() + rec::kSerialNumber, rec::kSerialNumberSize, serial);
    writeText(u.record.data() + rec::kMac, rec::kMacSize, mac);
    writeText(u.record.data() + rec::kIpv4Address, rec::kIpv4AddressSize, "127.0.0.64");
    writeText(u.record.data() + rec::kDeviceDescription, rec::kDeviceDescriptionSize, "VC-LAB-1");
    u.record[rec::kActivationState] = 1;
    u.record[rec::kDeviceFamily] = family;
    writeU32(u.record.data() + rec::kSdkServicePort, 8443);
    writeText(u.record.data() + rec::kUserName, rec::kUserNameSize, "admin");
    std::lock_guard<std::mutex> lock(m_mutex);
    m_units.push_back(u);
    return m_units.size() - 1;
}

std::array<uint8_t, kRecordSize> LoopbackDevice::record(size_t unit) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // at() throws std::out_of_range for an index addUnit never returned.
    return m_units.at(unit).record;
}

PublicKey LoopbackDevice::publicKey(size_t unit) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_units.at(unit).keys.signPublic;
}

void LoopbackDevice::setHandler(CommandHandler handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handler = std::move(handler);
}

// Copies the whole unit, keys included, so this device answers with the same identity. The two
// locks are taken one after the other, never together, so adopting from itself or from a device
// that adopts back cannot deadlock.
size_t LoopbackDevice::adoptUnit(const LoopbackDevice &from, size_t unit)
{
    Unit u;
    {
        std::lock_guard<std::mutex> lock(from.m_mutex);
        u = from.m_units.at(unit);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_units.push_back(u);
    return m_units.size() - 1;
}

void LoopbackDevice::setText(size_t unit, size_t offset, size_t width, const std::string &text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    writeText(m_units.at(unit).record.data() + offset, width, text);
}

void LoopbackDevice::adoptClient(const LoopbackDevice &from)
{
    sockaddr_in client;
    {
        std::lock_guard<std::mutex> lock(from.m_mutex);
        client = from.m_client;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_client = client;
    m_hasClient = true;
}

void LoopbackDevice::setCertificate(size_t unit, const Certificate &certificate)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_units.at(unit).certificate = certificate;
}

// The event written here stays in the unit's record, and each call bumps the unit's sequence, so
// no two datagrams from a unit share a sequence number.
Bytes LoopbackDevice::recordDatagram(size_t unit, MessageType type, int32_t event, uint64_t requestId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Unit &u = m_units.at(unit);
    writeU32(u.record.data() + rec::kEvent, uint32_t(event));
    DeviceRecordMessage m;
    m.type = type;
    m.requestId = requestId;
    m.sequence = ++u.sequence;
    m.record = u.record;
    m.hasCertificate = u.certificate.has_value();
    if (u.certificate)
        m.certificate = *u.certificate;
    return encodeDeviceRecord(m, u.keys);
}

// The address is copied under the lock and the send happens outside it.
void LoopbackDevice::sendToClient(const Bytes &datagram)
{
    sockaddr_in to;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        to = m_client;
    }
    ::sendto(m_socket, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr *>(&to), sizeof to);
}

std::vector<Inquiry> LoopbackDevice::inquiries() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_inquiries;
}

std::vector<Command> LoopbackDevice::commands() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_commands;
}

Bytes LoopbackDevice::cachedReply(uint64_t requestId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_replies.find(requestId);
    // An unknown request id yields empty Bytes.
    return it == m_replies.end() ? Bytes() : it->second;
}

bool LoopbackDevice::hasClient() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_hasClient;
}

void LoopbackDevice::run()
{
    std::vector<uint8_t> buffer(kMaxDatagramSize);
    while (!m_stop) {
        pollfd p{m_socket, POLLIN, 0};
        // The 20 ms timeout lets the loop re-check m_stop; timeouts and poll errors alike just
        // loop again.
        if (::poll(&p, 1, 20) <= 0)
            continue;
        sockaddr_in from{};
        socklen_t len = sizeof from;
        const ssize_t n = ::recvfrom(m_socket, buffer.data(), buffer.size(), 0,
                                     reinterpret_cast<sockaddr *>(&from), &len);
        if (n > 0)
            handle(buffer.data(), size_t(n), from);
    }
}

void LoopbackDevice::handle(const uint8_t *data, size_t size, const sockaddr_in &from)
{
    Inquiry inquiry;
    if (decodeInquiry(data, size, inquiry) == Error::None) {
        size_t count;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_inquiries.push_back(inquiry);
            // The sender of the latest inquiry becomes the address that sendToClient uses.
            m_client = from;
            m_hasClient = true;
            count = m_units.size();
        }
        // Answers every unit whatever the filter says, so the client's own filtering shows.
        for (size_t i = 0; i < count && m_answering; ++i) {
            const Bytes b = recordDatagram(i, MessageType::Answer, 1, inquiry.requestId);
            ::sendto(m_socket, b.data(), b.size(), 0, reinterpret_cast<const sockaddr *>(&from), sizeof from);
        }
        return;
    }

    CommandEnvelope envelope;
    if (peekCommand(data, size, envelope) != Error::None)
        return;
    // Every well-formed command envelope is counted, resends answered from the cache included.
    ++m_commandDatagrams;
    std::unique_lock<std::mutex> lock(m_mutex);
    auto cached = m_replies.find(envelope.requestId);
    // A resent request gets byte-for-byte the earlier reply, and the handler is not called again.
    if (cached != m_replies.end()) {
        ::sendto(m_socket, cached->second.data(), cached->second.size(), 0,
                 reinterpret_cast<const sockaddr *>(&from), sizeof from);
        return;
    }
    for (Unit &u : m_units) {
        if (u.keys.signPublic != envelope.devicePublicKey)
            continue;
        Command command;
        PublicKey client;
        // A command that fails to open is dropped without any reply.
        if (openCommand(data, size, u.keys, command, client) != Error::None)
            return;
        m_commands.push_back(command);
        // The handler and keys are copied and the lock released, so the handler may call this
        // device's locking methods without deadlock.
        CommandHandler handler = m_handler;
        const DeviceKeys keys = u.keys;
        lock.unlock();
        std::optional<Reply> reply = handler ? handler(command) : std::nullopt;
        // No reply means nothing is sent or cached, so a resend of the same request reaches the
        // handler again.
        if (!reply)
            return;
        // The reply is stamped with the command's request id and op whatever the handler set.
        reply->requestId = command.requestId;
        reply->op = command.op;
        Bytes b;
        if (encodeReply(*reply, keys, client, b) != Error::None)
            return;
        lock.lock();
        // The reply is cached before it is sent, so a resend arriving at once finds it.
        m_replies[command.requestId] = b;
        lock.unlock();
        ::sendto(m_socket, b.data(), b.size(), 0, reinterpret_cast<const sockaddr *>(&from), sizeof from);
        return;
    }
}
