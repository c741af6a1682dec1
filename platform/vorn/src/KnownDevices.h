#pragma once
#include "VornWire.h"

#include <cstdint>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>

namespace vornsdk {

/*
 * The key each device was first seen with, by serial number and by MAC, kept in a file in the
 * user's data folder so that it outlives Refresh and restarts. A device that later answers
 * under another key is not taken for the same device without the operator's word.
 *
 * Each entry also holds when its device was last seen under that key. When the file is full, a
 * new device takes the place of the one not seen for the longest time, so no flood of made-up
 * devices keeps later ones from being remembered.
 */
class KnownDevices
{
public:
    enum class Verdict { New, Same, Changed };

    /* Where the next open() reads and writes; empty: the default file; "-": no file at all. */
    static void setPath(const std::string &path);
    static std::string defaultPath();

    void open();
    /* A Same verdict counts as seeing the device now. */
    Verdict check(const std::string &serial, const std::string &mac, const vornwire::PublicKey &key);
    /* Takes key as the identity of serial and MAC, in place of the least recently seen entry when
     * the file is full. */
    void remember(const std::string &serial, const std::string &mac, const vornwire::PublicKey &key);
    /* Writes the file if anything changed since the last save. */
    void save();

    static constexpr size_t kMaxEntries = 65536;
    /* A full file of the longest serial numbers and MACs a record holds stays well below this;
     * a larger file is not read at all. */
    static constexpr size_t kMaxFileBytes = 16u << 20;

private:
    struct Entry {
        std::string serial;
        std::string mac;
        vornwire::PublicKey key{};
        int64_t lastSeen = 0; // seconds since the epoch; 0: not known (a file written before times were kept)
    };
    using Entries = std::list<Entry>; // least recently seen first

    void seen(Entries::iterator entry, int64_t now);
    void erase(Entries::iterator entry);
    void insert(Entry entry);
    void parse(const std::string &text);

    mutable std::mutex m_mutex;
    std::string m_path;
    Entries m_entries;
    std::unordered_map<std::string, Entries::iterator> m_bySerial;
    std::unordered_map<std::string, Entries::iterator> m_byMac;
    bool m_dirty = false;
};

} // namespace vornsdk
