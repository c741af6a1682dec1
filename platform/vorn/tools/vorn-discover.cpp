// Lists the devices that answer one inquiry, for manual checks against a lab:
//   VORN_DISCOVERY_TARGETS=127.0.0.1:37020 vorn-discover --seconds 3
#include "VornSDK.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace {

// Filled by onRecord and read by main. The callback takes the mutex for each insert, and main
// reads the map only after VORN_Stop has returned.
struct Seen {
    std::mutex mutex;
    std::map<std::string, std::string> lines; // by serial number and MAC, in order
};

// Reads at most width bytes and stops at the first NUL, so a field filled to its full width
// without a terminator still gives a bounded string.
std::string text(const unsigned char *record, size_t offset, size_t width)
{
    const char *p = reinterpret_cast<const char *>(record + offset);
    return std::string(p, strnlen(p, width));
}

void onRecord(const void *data, void *user)
{
    // These are the same offsets and widths as the serial, MAC, IPv4, description, event and
    // activation fields of vornwire::rec.
    const auto *r = static_cast<const unsigned char *>(data);
    int32_t event;
    std::memcpy(&event, r + 272, 4);
    const std::string serial = text(r, 12, 48), mac = text(r, 60, 20);
    char line[256];
    // An event of 3 prints "gone". Otherwise a zero byte at 459 prints "activated", and any other
    // value prints "not activated".
    std::snprintf(line, sizeof line, "%-32s %-18s %-15s %-22s %s", serial.c_str(), mac.c_str(),
                  text(r, 80, 16).c_str(), text(r, 276, 24).c_str(),
                  event == 3 ? "gone" : r[459] == 0 ? "activated" : "not activated");
    auto *seen = static_cast<Seen *>(user);
    std::lock_guard<std::mutex> lock(seen->mutex);
    // A later record with the same serial and MAC replaces the earlier line, so each device is
    // listed once, with its last state.
    seen->lines[serial + "\t" + mac] = line;
}

int usage()
{
    std::fprintf(stderr, "usage: vorn-discover [--seconds N] [--filter] [--log DIR]\n"
                         "Set VORN_DISCOVERY_TARGETS=host:port[,host:port] to ask those endpoints only.\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    double seconds = 3;
    bool filter = false;
    const char *logDir = nullptr;
    // An option that lacks its value, or any unknown argument, ends in usage and exit status 2.
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--filter"))
            filter = true;
        else if (!std::strcmp(argv[i], "--log") && i + 1 < argc)
            logDir = argv[++i];
        else
            return usage();
    }
    // atof gives 0 for text that is not a number, so "--seconds abc" is rejected here along with
    // zero and negative values.
    if (seconds <= 0)
        return usage();
    if (!std::getenv("VORN_DISCOVERY_TARGETS"))
        std::fprintf(stderr, "note: VORN_DISCOVERY_TARGETS is not set, asking the multicast group\n");

    if (logDir)
        VORN_SetLogToFile(4, logDir, 1);
    VORN_SetDeviceFilterRule(filter ? 3 : 0, 0, 0);
    Seen seen;
    if (!VORN_Start_V40(onRecord, 1, &seen)) {
        std::fprintf(stderr, "start failed: %u\n", VORN_GetLastError());
        return 1;
    }
    if (!VORN_SendInquiry()) {
        std::fprintf(stderr, "inquiry failed: %u\n", VORN_GetLastError());
        VORN_Stop();
        return 1;
    }
    // The wait is a fixed time, not until answers stop; only records delivered before VORN_Stop
    // returns are listed.
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    VORN_Stop();

    std::printf("%-32s %-18s %-15s %-22s %s\n", "serial number", "MAC", "IPv4", "model", "activation");
    for (const auto &entry : seen.lines)
        std::printf("%s\n", entry.second.c_str());
    std::printf("%zu device(s)\n", seen.lines.size());
    return 0;
}
