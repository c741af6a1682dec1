/*
 * Keeps the key each device was last taken under, indexed by serial number and by MAC, in a list
 * ordered from least to most recently seen. open() reads the file through parse() and insert(),
 * check() compares a record's key with both indexes and refreshes sightings, remember() replaces
 * entries, and save() writes the list back when m_dirty says something changed. A single mutex
 * guards each instance, and a second guards the path shared by all instances.
 */
#include "KnownDevices.h"

#include "Logger.h"
#include "PrivateFiles.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace vornsdk {

namespace {

std::mutex g_pathMutex;
std::string g_path;

std::string toHex(const uint8_t *data, size_t size)
{
    // Writes each byte as two lowercase hex digits, high nibble first.
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2 + 1);
    for (size_t i = 0; i < size; ++i) {
        hex += digits[data[i] >> 4];
        hex += digits[data[i] & 15];
    }
    // An empty text still needs a word of its own on the line.
    return hex.empty() ? "-" : hex;
}

bool fromHex(const std::string &hex, std::string &out)
{
    out.clear();
    // "-" is what toHex() writes for an empty string, so it reads back as empty.
    if (hex == "-")
        return true;
    // An odd length cannot be whole bytes, so the line is rejected.
    if (hex.size() % 2)
        return false;
    for (size_t i = 0; i < hex.size(); i += 2) {
        char *end = nullptr;
        const std::string pair = hex.substr(i, 2);
        const long v = std::strtol(pair.c_str(), &end, 16);
        // A non-hex character stops strtol before the end of the pair, which rejects the line.
        if (*end)
            return false;
        out += char(v);
    }
    return true;
}

// A device seen again within this time does not make the file be written again for that alone.
constexpr int64_t kSeenResolutionSeconds = 3600;

int64_t nowSeconds()
{
    return int64_t(std::time(nullptr));
}

std::vector<std::string> words(const std::string &line)
{
    // Splits on runs of whitespace, so leading, trailing and repeated spaces yield no empty words.
    std::vector<std::string> out;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at])))
            ++at;
        const size_t start = at;
        while (at < line.size() && !std::isspace(static_cast<unsigned char>(line[at])))
            ++at;
        if (at > start)
            out.push_back(line.substr(start, at - start));
    }
    return out;
}

bool parseSeconds(const std::string &text, int64_t &out)
{
    // Digits only, and at most 18 of them, so the value is never negative and always fits in
    // int64_t.
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    out = std::strtoll(text.c_str(), nullptr, 10);
    return true;
}

} // namespace

void KnownDevices::setPath(const std::string &path)
{
    std::lock_guard<std::mutex> lock(g_pathMutex);
    g_path = path;
}

std::string KnownDevices::defaultPath()
{
    const char *chosen = std::getenv("VORN_KNOWN_DEVICES_FILE");
    if (chosen && *chosen)
        return std::strcmp(chosen, "-") == 0 ? std::string() : std::string(chosen);
    const std::string data = userDataDirectory();
    return data.empty() ? std::string() : data + "/vornsdk/known_devices";
}

void KnownDevices::open()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    {
        std::lock_guard<std::mutex> pathLock(g_pathMutex);
        // The path set by setPath() wins, "-" means no file, and an empty path falls back to
        // defaultPath(). All three indexes are cleared even when there is no file.
        m_path = g_path.empty() ? defaultPath() : g_path == "-" ? std::string() : g_path;
    }
    m_entries.clear();
    m_bySerial.clear();
    m_byMac.clear();
    m_dirty = false;
    if (m_path.empty())
        return;
    std::string text;
    const ReadVerdict verdict = readPrivateFile(m_path, kMaxFileBytes, text);
    // A missing file is the normal first run and is not logged; any other failure leaves the list
    // empty.
    if (verdict != ReadVerdict::Read) {
        if (verdict != ReadVerdict::Missing)
            VORN_LOG(LogLevel::Warning, "known devices file %s not read: %s", m_path.c_str(), readVerdictText(verdict));
        return;
    }
    parse(text);
    VORN_LOG(LogLevel::Info, "%zu known device(s) from %s", m_entries.size(), m_path.c_str());
}

/* One line per device: serial number, MAC and key in hex, then when it was last seen (seconds since
 * the epoch; files written before that was kept have no such word). */
void KnownDevices::parse(const std::string &text)
{
    std::vector<Entry> read;
    size_t rejected = 0;
    size_t lineStart = 0;
    while (lineStart < text.size()) {
        size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string::npos)
            lineEnd = text.size();
        const std::vector<std::string> w = words(text.substr(lineStart, lineEnd - lineStart));
        lineStart = lineEnd + 1;
        if (w.empty())
            continue;
        Entry e;
        std::string key;
        // A line needs serial, MAC and key, plus an optional last-seen time, and a key of exactly
        // PublicKey's size; anything else counts as rejected. A line without a time keeps lastSeen
        // 0 and sorts first, so it is the first to be forgotten when the list is full.
        if ((w.size() != 3 && w.size() != 4) || !fromHex(w[0], e.serial) || !fromHex(w[1], e.mac)
            || !fromHex(w[2], key) || key.size() != e.key.size() || (w.size() == 4 && !parseSeconds(w[3], e.lastSeen))) {
            ++rejected;
            continue;
        }
        std::memcpy(e.key.data(), key.data(), e.key.size());
        read.push_back(std::move(e));
    }
    // Least recently seen first; lines of one time keep their order, so a later line still wins.
    std::stable_sort(read.begin(), read.end(),
                     [](const Entry &a, const Entry &b) { return a.lastSeen < b.lastSeen; });
    for (Entry &e : read)
        insert(std::move(e));
    if (rejected)
        VORN_LOG(LogLevel::Warning, "known devices file %s: %zu unreadable line(s) ignored", m_path.c_str(), rejected);
}

void KnownDevices::erase(Entries::iterator entry)
{
    m_bySerial.erase(entry->serial);
    auto byMac = m_byMac.find(entry->mac);
    // The MAC index may already point to another entry that took this MAC, so it is only removed
    // if it is this entry's.
    if (byMac != m_byMac.end() && byMac->second == entry)
        m_byMac.erase(byMac);
    m_entries.erase(entry);
}

void KnownDevices::insert(Entry entry)
{
    // After the entry found by serial is erased, its MAC is gone from m_byMac too, so the next
    // lookup only finds a different entry.
    if (auto old = m_bySerial.find(entry.serial); old != m_bySerial.end())
        erase(old->second);
    // Another entry that held this MAC loses it: a MAC names one device.
    if (auto macOwner = m_byMac.find(entry.mac); macOwner != m_byMac.end())
        erase(macOwner->second);
    while (m_entries.size() >= kMaxEntries) {
        VORN_LOG(LogLevel::Debug, "known devices file full: %s, not seen for the longest time, forgotten",
                 m_entries.front().serial.c_str());
        // The front is the least recently seen entry, so it makes room for the new one.
        erase(m_entries.begin());
    }
    m_entries.push_back(std::move(entry));
    const auto it = std::prev(m_entries.end());
    m_bySerial[it->serial] = it;
    m_byMac[it->mac] = it;
}

void KnownDevices::seen(Entries::iterator entry, int64_t now)
{
    // Moving the entry to the back keeps the list ordered by last sighting.
    m_entries.splice(m_entries.end(), m_entries, entry);
    // For example, with lastSeen 1000, a sighting at 2000 updates the time in memory only. A
    // sighting at 4600 or later marks the file for writing.
    if (now - entry->lastSeen >= kSeenResolutionSeconds)
        m_dirty = true;
    // max() keeps lastSeen from moving back if the wall clock is set back.
    entry->lastSeen = std::max(entry->lastSeen, now);
}

KnownDevices::Verdict KnownDevices::check(const std::string &serial, const std::string &mac,
                                          const vornwire::PublicKey &key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto bySerial = m_bySerial.find(serial);
    auto byMac = m_byMac.find(mac);
    // A differing key under either the serial or the MAC is Changed, even if the other one matches
    // or is unknown.
    if ((bySerial != m_bySerial.end() && bySerial->second->key != key)
        || (byMac != m_byMac.end() && byMac->second->key != key))
        return Verdict::Changed;
    if (bySerial == m_bySerial.end() && byMac == m_byMac.end())
        return Verdict::New;
    const int64_t now = nowSeconds();
    if (bySerial != m_bySerial.end())
        seen(bySerial->second, now);
    if (byMac != m_byMac.end())
        seen(byMac->second, now);
    return Verdict::Same;
}

void KnownDevices::remember(const std::string &serial, const std::string &mac, const vornwire::PublicKey &key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    insert(Entry{serial, mac, key, nowSeconds()});
    m_dirty = true;
}

void KnownDevices::save()
{
    std::string text, path;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_dirty || m_path.empty())
            return;
        for (const Entry &e : m_entries) {
            text += toHex(reinterpret_cast<const uint8_t *>(e.serial.data()), e.serial.size()) + " "
                + toHex(reinterpret_cast<const uint8_t *>(e.mac.data()), e.mac.size()) + " "
                + toHex(e.key.data(), e.key.size()) + " " + std::to_string(e.lastSeen) + "\n";
        }
        m_dirty = false;
        path = m_path;
    }
    std::string error;
    if (!writePrivateFile(path, text, &error)) {
        VORN_LOG(LogLevel::Warning, "known devices not saved: %s", error.c_str());
        std::lock_guard<std::mutex> lock(m_mutex);
        // On failure the data stays marked as changed, so the next save() tries again.
        m_dirty = true;
    }
}

} // namespace vornsdk
