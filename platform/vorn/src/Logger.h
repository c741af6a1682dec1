#pragma once
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

namespace vornsdk {

enum class LogLevel { Off = 0, Error = 1, Warning = 2, Info = 3, Debug = 4 };

/*
 * The library's own log: one file per process run and directory, named vornsdk_<time>_<pid>.log.
 * With auto-delete, older files of that name in the directory are pruned by age and by count.
 */
class Logger
{
public:
    static Logger &instance();

    /* level 0 closes the log. An empty directory means the default one under the user's cache. */
    bool configure(int level, const std::string &directory, bool autoDelete, std::string *error);
    bool enabled(LogLevel level) const;
    void write(LogLevel level, const char *format, ...) __attribute__((format(printf, 3, 4)));
    std::string currentFile() const;

    /* The user's cache folder; empty when the user has no home folder (then no default log). */
    static std::string defaultDirectory();
    /* Control characters (and the backslash) as \\xNN, so no text a device sends can forge a line. */
    static std::string escaped(const char *text);
    /* Removes vornsdk_*.log files older than maxAgeDays, then the oldest beyond maxFiles; keeps keep. */
    static void prune(const std::string &directory, int maxAgeDays, size_t maxFiles, const std::string &keep);

    static constexpr int kMaxAgeDays = 7;
    static constexpr size_t kMaxFiles = 10;

private:
    Logger() = default;
    mutable std::mutex m_mutex;
    FILE *m_file = nullptr;
    std::string m_directory;
    std::string m_path;
    int m_level = 0;
};

} // namespace vornsdk

#define VORN_LOG(level, ...)                                                                 \
    do {                                                                                     \
        if (::vornsdk::Logger::instance().enabled(level))                                    \
            ::vornsdk::Logger::instance().write(level, __VA_ARGS__);                         \
    } while (0)
