#pragma once
#include "CertificateVerdicts.h"
#include "CheckPool.h"
#include "Inbox.h"
#include "KnownDevices.h"
#include "RoundGate.h"
#include "SpreadWindow.h"
#include "VornSDK.h"
#include "VornWire.h"

#include <netinet/in.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vornsdk {

/* The inquiry filter in force (0: none), shared by every session. */
uint32_t filterFamily();

/*
 * One discovery session, from VORN_Start_V40 to VORN_Stop: its sockets, its key pair, the devices it
 * has learnt, the commands waiting for replies, and three threads: one only reads the sockets into
 * the inbox, one checks what the inbox holds (and repeats inquiries until no device is missing),
 * one hands accepted records to the callback, so neither checking nor a slow callback ever stalls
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

    /* Sends the first inquiry now and repeats it, asking only devices not heard yet, while that
     * still finds new ones. */
    uint32_t sendInquiry();
    void forgetDevices();
    /* Asks one learnt device (by serial number) for its present record: the request joins the next
     * asking inquiry, sent at most every kAskGapMs to the device's endpoints and the usual inquiry
     * destinations, whose known-device filter holds every other present device. */
    uint32_t askDevice(const std::string &serialNumber);
    /* Rounds of the last sendInquiry() sent so far, and whether they are over. */
    void inquiryProgress(uint32_t &roundsSent, bool &finished);

    /* Sends the command to the device it names (by MAC for MAC-addressed operations, else by serial
     * number) and waits for its reply. Returns the device's status (0 success) or a library code;
     * out receives the reply's out bytes, also on failure. */
    uint32_t execute(vornwire::Command command, vornwire::Bytes &out);
    /* Takes the key a device now answers under as its identity. */
    uint32_t acceptIdentity(const std::string &serialNumber);

    static void setDeviceLimit(size_t limit);
    static size_t deviceLimit();
    /* Period of the light inquiry that brings back devices which left and returned unheard (0: none). */
    static void setRefreshInterval(uint32_t ms);
    static uint32_t refreshInterval();

    /* Retransmission period and total time of a command. */
    static constexpr int kRetransmitMs = 300;
    static constexpr int kCommandTimeoutMs = 3000;
    static constexpr size_t kDefaultDeviceLimit = 65536;
    static constexpr size_t kMaxQueuedRecords = 200000;
    /* Endpoints kept per device; a command goes to each of them. */
    static constexpr size_t kEndpointsPerDevice = 3;
    static constexpr uint32_t kDefaultRefreshMs = VORN_DEFAULT_REFRESH_MS;
    static constexpr int kAskGapMs = VORN_ASK_GAP_MS;

private:
    using Record = std::array<uint8_t, vornwire::kRecordSize>;
    /* What a record's certificate says of its key: none, a maker this build does not trust, or
     * the maker's word for this serial number, MAC and model (Valid) or against it (Invalid). */
    /* Deferred: a trusted maker's certificate not checked yet; the device is listed on its record's
     * signature, and the certificate is checked before anything is sent to it, or when the client
     * is idle. */
    enum class CertificateVerdict { Unchecked, Absent, Untrusted, Valid, Invalid, Deferred };
    struct Device {
        std::string serial;
        std::string mac;
        vornwire::PublicKey key{};
        std::vector<sockaddr_in> endpoints; // most recent first
        uint64_t sequence = 0;
        uint64_t counter = 0;               // the highest command counter used or learnt
        int64_t clockOffsetUs = 0;          // the device's clock minus ours, learnt from a 2040 reply
        uint64_t deliveredHash = 0;         // of the last record handed to the callback
        uint64_t deliveredSeries = 0;       // during which series of inquiry rounds
        uint64_t source = 0;                // endpoint that introduced the device
        bool identityChanged = false;       // answers under another key than the remembered one
        vornwire::PublicKey pendingKey{};   // that other key, kept apart until accepted
        uint64_t pendingSequence = 0;
        std::vector<sockaddr_in> pendingEndpoints;
        bool present = true;                // its last record was not a goodbye
        std::shared_ptr<Record> lastRecord; // while identityChanged: delivered again once accepted
        // The certificate last seen with `key` and its verdict, so it is checked once per key.
        CertificateVerdict certificateVerdict = CertificateVerdict::Unchecked;
        bool hadCertificate = false;
        vornwire::Certificate certificate;
        std::string model;
        // While its verdict is Deferred: what was delivered, to withdraw it should the check fail.
        std::shared_ptr<const Record> deferredRecord;
        bool queuedForCheck = false;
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
    using Clock = std::chrono::steady_clock;
    enum class Drop { Malformed, Forged, Replayed, Unexpected, Filtered, Overflow, Count };

    void receiveLoop();
    void processLoop();
    void callbackLoop();
    void drain(int fd);
    /* A record that passed the cheap checks, its signature to be checked. */
    struct Candidate {
        vornwire::DeviceRecordMessage message;
        std::string serial;
        std::string mac;
        int32_t event = 0;
        uint64_t source = 0;
        sockaddr_in from{};
        const uint8_t *data = nullptr;
        size_t size = 0;
        bool signatureValid = false;
        std::string model;
        CertificateVerdict certificate = CertificateVerdict::Unchecked; // Unchecked: to check
        CertificateVerdicts::Digest certificateDigest{}; // when checkedCertificate: what was checked
        bool checkedCertificate = false;                // its verdict is to be remembered
    };
    static CertificateVerdict checkCertificate(const Candidate &candidate);
    static bool certificateHolds(const Device &device);
    /* Takes the verdict on a device's deferred certificate: one that holds verifies it (and its key
     * is remembered); one that does not withdraws the device (a gone record into `batch`). False
     * when withdrawn. */
    bool settleCertificateLocked(const std::shared_ptr<Device> &device, bool holds, std::vector<Record> &batch);
    /* Checks a share of the deferred certificates on every core. */
    void checkDeferredCertificates();
    void forgetFirstDeferredLocked(size_t count);
    /* Takes into m_certificateVerdicts what settleCertificateLocked found, on whatever thread. */
    void rememberSettledVerdicts();
    void handleDatagram(const uint8_t *data, size_t size, const sockaddr_in &from, std::vector<Candidate> &candidates);
    void screenRecord(const uint8_t *data, size_t size, const sockaddr_in &from, std::vector<Candidate> &candidates);
    void acceptRecord(const Candidate &candidate, std::vector<Record> &batch);
    std::shared_ptr<Device> findDeviceLocked(const std::string &serial, const std::string &mac) const;
    bool roomForNewDeviceLocked(uint64_t source, const sockaddr_in &from);
    void handleReply(const uint8_t *data, size_t size, const sockaddr_in &from);
    void deliver(std::vector<Record> &batch);
    void drop(Drop reason, const sockaddr_in &from, const char *detail);
    bool openGroupSocket();
    uint32_t sendDatagramToTargets(const vornwire::Bytes &datagram);
    uint32_t sendToGroup(const vornwire::Bytes &datagram);
    uint32_t sendInquiryRound(bool withKnownFilter, uint16_t spreadMs);
    /* The keys of the present devices, but those in `except`, as an inquiry's known-device filter. */
    void fillKnownFilter(vornwire::Inquiry &inquiry, const std::vector<vornwire::PublicKey> &except);
    void askOrRefreshIfDue();
    /* Answers lost on their way in so far: dropped by the kernel for want of buffer, or by the inbox. */
    uint64_t lostSoFar() const;
    void inquiryRoundIfDue();
    uint32_t transact(vornwire::Command &command, const vornwire::PublicKey &key,
                      const std::vector<sockaddr_in> &endpoints, vornwire::Reply &reply, Clock::time_point deadline);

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
    std::thread m_processor;
    std::thread m_deliverer;
    std::atomic<uint64_t> m_nextRequestId{1};
    std::atomic<uint64_t> m_nextInquiryId{1};
    Inbox m_inbox;
    CheckPool m_checks;
    CertificateVerdicts m_certificateVerdicts; // the processing thread's alone
    KnownDevices m_known;

    std::mutex m_devicesMutex;
    std::unordered_map<std::string, std::shared_ptr<Device>> m_bySerial;
    std::unordered_map<std::string, std::shared_ptr<Device>> m_byMac;
    std::unordered_map<uint64_t, size_t> m_devicesPerSource;
    size_t m_deviceCount = 0;
    bool m_limitLogged = false;
    std::deque<std::weak_ptr<Device>> m_deferredChecks; // devices listed on a deferred certificate
    Clock::time_point m_lastDeferredPass{};             // the processing thread's alone
    std::vector<std::pair<CertificateVerdicts::Digest, bool>> m_settledVerdicts; // still to remember

    /* Inquiry rounds: guarded by m_devicesMutex. */
    int m_roundsSent = 0;
    Clock::time_point m_nextRound{};
    Clock::time_point m_roundDeadline{}; // the cap on waiting for answers before the next round
    RoundGate m_roundGate;
    Clock::time_point m_seriesStarted{}; // when this series' first round went out
    uint64_t m_receivedAtSeries = 0;     // datagrams received by then
    SpreadWindow m_spread;              // how long the answers expected may take to come
    Clock::time_point m_lastLearnt{};   // when a record was last accepted
    bool m_roundsActive = false;
    uint64_t m_inquirySeries = 0;
    size_t m_expectedAnswers = 0; // to this series' first round
    size_t m_heardLastTime = 0;   // devices learnt by the last series (or before the last Clearup)
    size_t m_countAtLastRound = 0; // devices learnt when the last round went out
    int m_quietRounds = 0;         // rounds in a row that found no device
    bool m_lossSeen = false;       // a round after the first found devices
    uint64_t m_lostSeen = 0;      // lostSoFar() when the last round went out

    /* Asking and refreshing inquiries: guarded by m_devicesMutex. */
    std::vector<vornwire::PublicKey> m_asked;   // keys of the devices asked since the last asking inquiry
    std::vector<sockaddr_in> m_askedEndpoints;  // and their endpoints
    Clock::time_point m_nextAsk{};
    Clock::time_point m_nextRefresh{};

    std::mutex m_queueMutex;
    std::condition_variable m_queueWake;
    std::vector<Record> m_queue;

    std::mutex m_pendingMutex;
    std::map<uint64_t, std::shared_ptr<Pending>> m_pending;

    std::array<std::atomic<uint64_t>, size_t(Drop::Count)> m_drops{};
};

} // namespace vornsdk
