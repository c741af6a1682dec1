#pragma once
#include "VornSDK.h"
#include "VornWire.h"

#include <netinet/in.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace vornsdk {

/* The inquiry filter in force (0: none), shared by every session. */
uint32_t filterFamily();

/*
 * One discovery session, from VORN_Start_V40 to VORN_Stop: its sockets, its key pair, the devices it
 * has learnt, the commands waiting for replies, and two threads: one receives and checks datagrams,
 * the other hands accepted records to the callback, in batches, so a slow callback never stalls
 * the socket.
 */
class Engine
{
public:
    Engine(VORN_DEVICE_FIND_CALLBACK callback, void *userData);
    ~Engine();
    Engine(const Engine &) = delete;
    Engine &operator=(const Engine &) = delete;

    /* Opens the sockets and starts the threads; a VORN error code, 0 on success. */
    uint32_t start();
    void stop();
    bool isCallbackThread() const;

    uint32_t sendInquiry();
    void forgetDevices();

    /* Sends the command to the device it names (by MAC for MAC-addressed operations, else by serial
     * number) and waits for its reply. Returns the device's status (0 success) or a library code;
     * out receives the reply's out bytes, also on failure. */
    uint32_t execute(vornwire::Command command, vornwire::Bytes &out);

    /* Retransmission period and total time of a command. */
    static constexpr int kRetransmitMs = 300;
    static constexpr int kCommandTimeoutMs = 3000;
    static constexpr size_t kMaxDevices = 200000;
    static constexpr size_t kMaxQueuedRecords = 200000;

private:
    struct Device {
        std::string serial;
        std::string mac;
        vornwire::PublicKey key{};
        sockaddr_in endpoint{};
        uint64_t sequence = 0;
    };
    struct Pending {
        uint64_t requestId = 0;
        vornwire::PublicKey key{};
        vornwire::Op op = vornwire::Op::Activate;
        uint32_t capacity = 0;
        bool done = false;
        vornwire::Reply reply;
        std::condition_variable wake;
    };
    using Record = std::array<uint8_t, vornwire::kRecordSize>;
    enum class Drop { Malformed, Forged, Replayed, Unexpected, Filtered, Overflow, Count };

    void receiveLoop();
    void callbackLoop();
    void drain(int fd, std::vector<Record> &batch);
    void handleDatagram(const uint8_t *data, size_t size, const sockaddr_in &from, std::vector<Record> &batch);
    void handleRecord(const uint8_t *data, size_t size, const sockaddr_in &from, std::vector<Record> &batch);
    void handleReply(const uint8_t *data, size_t size, const sockaddr_in &from);
    void deliver(std::vector<Record> &batch);
    void drop(Drop reason, const sockaddr_in &from, const char *detail);
    bool openGroupSocket();
    uint32_t sendToGroup(const vornwire::Bytes &datagram);

    VORN_DEVICE_FIND_CALLBACK m_callback;
    void *m_userData;
    vornwire::ClientKeys m_keys;
    bool m_targetsMode = false;
    int m_socket = -1;
    int m_groupSocket = -1;
    int m_wakeRead = -1;
    int m_wakeWrite = -1;
    std::atomic<bool> m_stopping{false};
    bool m_started = false;
    std::thread m_receiver;
    std::thread m_deliverer;
    std::atomic<uint64_t> m_nextRequestId{1};
    std::atomic<uint64_t> m_nextInquiryId{1};

    std::mutex m_devicesMutex;
    std::unordered_map<std::string, std::shared_ptr<Device>> m_bySerial;
    std::unordered_map<std::string, std::shared_ptr<Device>> m_byMac;
    size_t m_deviceCount = 0;

    std::mutex m_queueMutex;
    std::condition_variable m_queueWake;
    std::vector<Record> m_queue;

    std::mutex m_pendingMutex;
    std::map<uint64_t, std::shared_ptr<Pending>> m_pending;

    std::array<std::atomic<uint64_t>, size_t(Drop::Count)> m_drops{};
};

} // namespace vornsdk
