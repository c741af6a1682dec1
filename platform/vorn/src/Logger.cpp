/*
 * Writes log lines from one process-wide instance to a file named by start time and process id, in
 * a private directory. configure() opens, switches or closes that file and may prune old logs,
 * enabled() and write() compare levels under the same mutex, and prune() deletes log-named regular
 * files by age and count.
 */
#include "Logger.h"

#include "PrivateFiles.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>
#include <vector>

namespace vornsdk {

namespace {

const char *levelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Error: return "ERROR";
    case LogLevel::Warning: return "WARN";
    case LogLevel::Info: return "INFO";
    case LogLevel::Debug: return "DEBUG";
    case LogLevel::Off: break;
    }
    return "?";
}

bool isLogName(const char *name)
{
    const size_t n = std::strlen(name);
    // Longer than 12 characters means at least one character between "vornsdk_" (8) and ".log"
    // (4), the shape of names that configure() creates.
    return n > 12 && std::strncmp(name, "vornsdk_", 8) == 0 && std::strcmp(name + n - 4, ".log") == 0;
}

} // namespace

Logger &Logger::instance()
{
    static Logger logger;
    return logger;
}

std::string Logger::defaultDirectory()
{
    // Never a shared folder: anyone could have planted the name there first.
    const std::string cache = userCacheDirectory();
    return cache.empty() ? std::string() : cache + "/vornsdk/log";
}

std::string Logger::escaped(const char *text)
{
    std::string out;
    for (const char *p = text; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        // Control characters, DEL and the backslash itself become \xNN, so a message stays on one
        // line. An escape in the output cannot be mistaken for text the message itself contained.
        if (c < 0x20 || c == 0x7f || c == '\\') {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02x", c);
            out += code;
        } else {
            out += char(c);
        }
    }
    return out;
}

bool Logger::configure(int level, const std::string &directory, bool autoDelete, std::string *error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A level of zero or below turns logging off: the file is closed and the next configure()
    // opens a new one.
    if (level <= 0) {
        if (m_file)
            std::fclose(m_file);
        m_file = nullptr;
        m_path.clear();
        m_directory.clear();
        m_level = 0;
        return true;
    }
    const std::string dir = directory.empty() ? defaultDirectory() : directory;
    // A file already open in the same directory is kept. Only the level changes, and pruning may
    // still run.
    if (!m_file || dir != m_directory) {
        if (!makePrivateDirectory(dir, error))
            return false;
        char stamp[32];
        const std::time_t now = std::time(nullptr);
        struct tm tmNow;
        localtime_r(&now, &tmNow);
        std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &tmNow);
        const std::string path = dir + "/vornsdk_" + stamp + "_" + std::to_string(::getpid()) + ".log";
        FILE *file = openPrivateAppend(path);
        if (!file) {
            if (error)
                *error = "cannot open log file " + path;
            return false;
        }
        // The old file is closed only once the new one is open, so a failed switch keeps logging
        // where it was.
        if (m_file)
            std::fclose(m_file);
        m_file = file;
        m_path = path;
        m_directory = dir;
    }
    // Levels above Debug are clamped to Debug.
    m_level = std::min(level, int(LogLevel::Debug));
    if (autoDelete)
        prune(m_directory, kMaxAgeDays, kMaxFiles, m_path);
    return true;
}

bool Logger::enabled(LogLevel level) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_file && int(level) <= m_level;
}

void Logger::write(LogLevel level, const char *format, ...)
{
    char message[1024];
    va_list args;
    va_start(args, format);
    // The message is formatted before the lock is taken and is cut at 1023 characters.
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);

    struct timeval tv;
    ::gettimeofday(&tv, nullptr);
    struct tm tmNow;
    const std::time_t seconds = tv.tv_sec;
    localtime_r(&seconds, &tmNow);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &tmNow);

    std::lock_guard<std::mutex> lock(m_mutex);
    // The level is checked again under the lock, since configure() may have changed it since
    // enabled() was called.
    if (!m_file || int(level) > m_level)
        return;
    std::fprintf(m_file, "%s.%03d [%s] %s\n", stamp, int(tv.tv_usec / 1000), levelName(level),
                 escaped(message).c_str());
    // Every line is flushed at once, so the file is complete up to the last line written.
    std::fflush(m_file);
}

std::string Logger::currentFile() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_path;
}

void Logger::prune(const std::string &directory, int maxAgeDays, size_t maxFiles, const std::string &keep)
{
    DIR *dir = ::opendir(directory.c_str());
    if (!dir)
        return;
    struct Entry {
        std::string path;
        time_t modified;
    };
    std::vector<Entry> files;
    while (struct dirent *e = ::readdir(dir)) {
        if (!isLogName(e->d_name))
            continue;
        const std::string path = directory + "/" + e->d_name;
        struct stat st;
        // lstat with S_ISREG skips symbolic links and anything other than a regular file, so
        // nothing is deleted through a link.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        files.push_back({path, st.st_mtime});
    }
    ::closedir(dir);

    const time_t cutoff = std::time(nullptr) - time_t(maxAgeDays) * 24 * 3600;
    std::sort(files.begin(), files.end(),
              [](const Entry &a, const Entry &b) { return a.modified > b.modified; });
    // The file in use always stays and takes one of the maxFiles places.
    const size_t othersAllowed = maxFiles > 0 ? maxFiles - 1 : 0;
    size_t others = 0;
    for (const Entry &f : files) {
        if (f.path == keep)
            continue;
        if (f.modified < cutoff || others >= othersAllowed)
            ::unlink(f.path.c_str());
        else
            ++others;
    }
}

} // namespace vornsdk
