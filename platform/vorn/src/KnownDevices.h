#pragma once
#include "VornWire.h"

#include <mutex>
#include <string>
#include <unordered_map>

namespace vornsdk {

/*
 * The key each device was first seen with, by serial number and by MAC, kept in a file in the
 * user's data folder so that it outlives Refresh and restarts. A device that later answers
 * under another key is not taken for the same device without the operator's word.
 */
class KnownDevices
{
public:
    enum class Verdict { New, Same, Changed };

    /* Where the next open() reads and writes; empty: the default file; "-": no file at all. */
    static void setPath(const std::string &path);
    static std::string defaultPath();

    void open();
    Verdict check(const std::string &serial, const std::string &mac, const vornwire::PublicKey &key) const;
    /* Takes key as the identity of serial and MAC; false when the file is full. */
    bool remember(const std::string &serial, const std::string &mac, const vornwire::PublicKey &key);
    /* Writes the file if anything changed since the last save. */
    void save();

    static constexpr size_t kMaxEntries = 65536;

private:
    struct Entry {
        std::string serial;
        std::string mac;
        vornwire::PublicKey key{};
    };
    mutable std::mutex m_mutex;
    std::string m_path;
    std::unordered_map<std::string, Entry> m_bySerial;
    std::unordered_map<std::string, vornwire::PublicKey> m_byMac;
    bool m_dirty = false;
};

} // namespace vornsdk
