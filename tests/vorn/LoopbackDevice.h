#pragma once
// A minimal device on 127.0.0.1 for the discovery library's tests: answers inquiries with signed
// records, answers commands through a test-supplied function (or stays silent), and can send any
// datagram to the client that last inquired.
#include "VornWire.h"

#include <netinet/in.h>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class LoopbackDevice
{
public:
    struct Unit {
        vornwire::DeviceKeys keys;
        std::array<uint8_t, vornwire::kRecordSize> record{};
        uint64_t sequence = 1000;
        std::optional<vornwire::Certificate> certificate; // sent with every record when set
    };
    using CommandHandler = std::function<std::optional<vornwire::Reply>(const vornwire::Command &)>;

    LoopbackDevice();
    ~LoopbackDevice();

    uint16_t port() const { return m_port; }
    std::string target() const { return "127.0.0.1:" + std::to_string(m_port); }

    /* Adds a device; returns its index. */
    size_t addUnit(const std::string &serial, const std::string &mac, uint8_t family = 3);
    std::array<uint8_t, vornwire::kRecordSize> record(size_t unit) const;
    vornwire::PublicKey publicKey(size_t unit) const;
    void setHandler(CommandHandler handler);
    /* false: inquiries are recorded but not answered (commands still are). */
    void setAnswering(bool on) { m_answering = on; }
    /* Takes over a unit of another device (same keys, record and sequence), as a device that
     * moved to another address would be. */
    size_t adoptUnit(const LoopbackDevice &from, size_t unit);
    void setText(size_t unit, size_t offset, size_t width, const std::string &text);
    void setCertificate(size_t unit, const vornwire::Certificate &certificate);
    /* Talks to the client the other device knows. */
    void adoptClient(const LoopbackDevice &from);

    /* A signed record datagram of the unit with the next sequence number. */
    vornwire::Bytes recordDatagram(size_t unit, vornwire::MessageType type, int32_t event,
                                   uint64_t requestId = 0);
    /* Sends bytes to the endpoint that inquired last. */
    void sendToClient(const vornwire::Bytes &datagram);

    std::vector<vornwire::Inquiry> inquiries() const;
    std::vector<vornwire::Command> commands() const;
    /* The reply datagram sent to a request id, empty if none. */
    vornwire::Bytes cachedReply(uint64_t requestId) const;
    int commandDatagrams() const { return m_commandDatagrams; }
    bool hasClient() const;

private:
    void run();
    void handle(const uint8_t *data, size_t size, const sockaddr_in &from);

    int m_socket = -1;
    uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_commandDatagrams{0};
    std::atomic<bool> m_answering{true};
    mutable std::mutex m_mutex;
    std::vector<Unit> m_units;
    CommandHandler m_handler;
    std::vector<vornwire::Inquiry> m_inquiries;
    std::vector<vornwire::Command> m_commands;
    std::map<uint64_t, vornwire::Bytes> m_replies;
    bool m_hasClient = false;
    sockaddr_in m_client{};
    std::thread m_thread;
};
