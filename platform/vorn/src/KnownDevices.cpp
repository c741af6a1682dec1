#include "KnownDevices.h"

#include "Logger.h"
#include "PrivateFiles.h"

#include <cstdlib>
#include <cstring>
#include <sstream>

namespace vornsdk {

namespace {

std::mutex g_pathMutex;
std::string g_path;

std::string toHex(const uint8_t *data, size_t size)
{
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
    if (hex == "-")
        return true;
    if (hex.size() % 2)
        return false;
    for (size_t i = 0; i < hex.size(); i += 2) {
        char *end = nullptr;
        const std::string pair = hex.substr(i, 2);
        const long v = std::strtol(pair.c_str(), &end, 16);
        if (*end)
            return false;
        out += char(v);
    }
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
        m_path = g_path.empty() ? defaultPath() : g_path == "-" ? std::string() : g_path;
    }
    m_bySerial.clear();
    m_byMac.clear();
    m_dirty = false;
    if (m_path.empty())
        return;
    std::string text;
    if (!readPrivateFile(m_path, text))
        return;
    std::istringstream lines(text);
    std::string serialHex, macHex, keyHex;
    size_t rejected = 0;
    while (lines >> serialHex >> macHex >> keyHex) {
        Entry e;
        std::string key;
        if (!fromHex(serialHex, e.serial) || !fromHex(macHex, e.mac) || !fromHex(keyHex, key)
            || key.size() != e.key.size() || m_bySerial.size() >= kMaxEntries) {
            ++rejected;
            continue;
        }
        std::memcpy(e.key.data(), key.data(), e.key.size());
        m_byMac[e.mac] = e.key;
        m_bySerial[e.serial] = std::move(e);
    }
    if (rejected)
        VORN_LOG(LogLevel::Warning, "known devices file %s: %zu unreadable line(s) ignored", m_path.c_str(), rejected);
    VORN_LOG(LogLevel::Info, "%zu known device(s) from %s", m_bySerial.size(), m_path.c_str());
}

KnownDevices::Verdict KnownDevices::check(const std::string &serial, const std::string &mac,
                                          const vornwire::PublicKey &key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    bool seen = false;
    auto bySerial = m_bySerial.find(serial);
    if (bySerial != m_bySerial.end()) {
        if (bySerial->second.key != key)
            return Verdict::Changed;
        seen = true;
    }
    auto byMac = m_byMac.find(mac);
    if (byMac != m_byMac.end()) {
        if (byMac->second != key)
            return Verdict::Changed;
        seen = true;
    }
    return seen ? Verdict::Same : Verdict::New;
}

bool KnownDevices::remember(const std::string &serial, const std::string &mac, const vornwire::PublicKey &key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto old = m_bySerial.find(serial);
    if (old == m_bySerial.end() && m_bySerial.size() >= kMaxEntries)
        return false;
    if (old != m_bySerial.end() && old->second.mac != mac)
        m_byMac.erase(old->second.mac);
    // Another entry that held this MAC loses it: a MAC names one device.
    auto macOwner = m_byMac.find(mac);
    if (macOwner != m_byMac.end()) {
        for (auto it = m_bySerial.begin(); it != m_bySerial.end(); ++it) {
            if (it->second.mac == mac && it->first != serial) {
                m_bySerial.erase(it);
                break;
            }
        }
    }
    m_bySerial[serial] = Entry{serial, mac, key};
    m_byMac[mac] = key;
    m_dirty = true;
    return true;
}

void KnownDevices::save()
{
    std::string text, path;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_dirty || m_path.empty())
            return;
        for (const auto &item : m_bySerial) {
            const Entry &e = item.second;
            text += toHex(reinterpret_cast<const uint8_t *>(e.serial.data()), e.serial.size()) + " "
                + toHex(reinterpret_cast<const uint8_t *>(e.mac.data()), e.mac.size()) + " "
                + toHex(e.key.data(), e.key.size()) + "\n";
        }
        m_dirty = false;
        path = m_path;
    }
    std::string error;
    if (!writePrivateFile(path, text, &error)) {
        VORN_LOG(LogLevel::Warning, "known devices not saved: %s", error.c_str());
        std::lock_guard<std::mutex> lock(m_mutex);
        m_dirty = true;
    }
}

} // namespace vornsdk
