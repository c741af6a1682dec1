/*
 * Resolves the user's cache and data folders and does file work that stays private to this user:
 * it creates owner-only directories, opens a log for appending, reads whole files under size and
 * ownership checks, and replaces files through a temporary sibling. Reads and appends check the
 * file on its open descriptor with fstat, so the file that was checked is the one that gets read
 * or written. readFile opens the path and passes the descriptor to readOpenFile, which returns a
 * ReadVerdict. readVerdictText turns that verdict into words. writePrivateFile first makes the
 * parent directory private, then writes path.new and renames it over path.
 */
#include "PrivateFiles.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vornsdk {

namespace {

// HOME is used only when it is absolute. Otherwise the password database is asked for the home
// folder of this real user ID, which must also be absolute. The result is empty when neither
// source gives one.
std::string homeDirectory()
{
    const char *home = std::getenv("HOME");
    if (home && home[0] == '/')
        return home;
    // A fixed 16 KiB buffer holds getpwuid_r's strings. An entry that does not fit makes the call
    // fail, and the result is then empty.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd *found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir
        && found->pw_dir[0] == '/')
        return found->pw_dir;
    return std::string();
}

// An unset or relative variable is ignored. For example, XDG_CACHE_HOME=cache with home /home/u
// falls back to /home/u/.cache.
std::string xdgDirectory(const char *variable, const char *fallback)
{
    const char *value = std::getenv(variable);
    if (value && value[0] == '/')
        return value;
    const std::string home = homeDirectory();
    return home.empty() ? std::string() : home + fallback;
}

// Returns everything before the last slash, so "/x/y/f" gives "/x/y". Both "/f" (slash at 0) and
// "f" (no slash) give "/".
std::string parentOf(const std::string &path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos || slash == 0 ? std::string("/") : path.substr(0, slash);
}

} // namespace

std::string userCacheDirectory() { return xdgDirectory("XDG_CACHE_HOME", "/.cache"); }
std::string userDataDirectory() { return xdgDirectory("XDG_DATA_HOME", "/.local/share"); }

bool makePrivateDirectory(const std::string &path, std::string *error)
{
    auto fail = [&](const std::string &why) {
        if (error)
            *error = why + ": " + path;
        return false;
    };
    if (path.empty() || path[0] != '/')
        return fail("not an absolute directory");
    // Walks every prefix of the path: for "/a/b" it tries "/a", then "/a/b". Searching from pos +
    // 1 skips the leading slash, and a last pos of npos makes substr take the whole path.
    // Components that already exist (EEXIST) are fine; any other mkdir error stops the walk.
    size_t pos = 0;
    while (pos != std::string::npos) {
        pos = path.find('/', pos + 1);
        const std::string partial = path.substr(0, pos);
        if (!partial.empty() && ::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
            return fail(std::string("cannot create directory (") + std::strerror(errno) + ")");
    }
    // lstat, not stat, so a last component that is a link to a directory is refused rather than
    // followed. Only the final directory is checked for owner and mode.
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return fail("not a directory (or a link)");
    if (st.st_uid != ::geteuid())
        return fail("directory owned by another user");
    // 022 covers the group and other write bits. A directory made here with 0700 passes; an
    // existing one with mode 0775 is refused.
    if (st.st_mode & 022)
        return fail("directory writable by others");
    return true;
}

FILE *openPrivateAppend(const std::string &path)
{
    // O_NOFOLLOW refuses a link at the last component. O_NONBLOCK keeps the open from waiting on a
    // FIFO that has no reader.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return nullptr;
    struct stat st;
    // After opening, fstat must show a regular file owned by the effective user. Setting the flags
    // to O_APPEND alone then clears O_NONBLOCK, so later writes block normally.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()
        || ::fcntl(fd, F_SETFL, O_APPEND) != 0) {
        ::close(fd);
        return nullptr;
    }
    // If fdopen fails, the descriptor is closed here. On success the FILE owns it, and fclose
    // closes it.
    FILE *file = ::fdopen(fd, "a");
    if (!file)
        ::close(fd);
    return file;
}

namespace {

// Checks run in this order: type, owner, write bits, size; only then is the file read up to end of
// file. After the first fill, the buffer grows by 4096 bytes as long as the total stays within
// maxBytes. Example with maxBytes 10 and st_size 8: the buffer is 9 bytes; 9 bytes arrive and fill
// it, so it grows; 2 more arrive, got reaches 11 > 10, and the result is TooLarge.
ReadVerdict readOpenFile(int fd, bool privateOnly, size_t maxBytes, std::string &text)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return ReadVerdict::Failed;
    if (!S_ISREG(st.st_mode))
        return ReadVerdict::NotRegular;
    if (privateOnly && st.st_uid != ::geteuid())
        return ReadVerdict::NotOwned;
    if (privateOnly && (st.st_mode & 022))
        return ReadVerdict::OpenToOthers;
    if (st.st_size < 0 || uint64_t(st.st_size) > maxBytes)
        return ReadVerdict::TooLarge;
    // One byte more than allowed tells a file that grew after fstat.
    text.assign(size_t(st.st_size) + 1, '\0');
    size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd, &text[got], text.size() - got);
        // A read interrupted by a signal is simply retried.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return ReadVerdict::Failed;
        if (n == 0)
            break;
        got += size_t(n);
        if (got > maxBytes)
            return ReadVerdict::TooLarge;
        if (got == text.size())
            text.resize(text.size() + 4096, '\0');
    }
    // Trims the unused tail. A file that shrank after fstat yields fewer bytes, not an error.
    text.resize(got);
    return ReadVerdict::Read;
}

ReadVerdict readFile(const std::string &path, bool privateOnly, size_t maxBytes, std::string &text)
{
    text.clear();
    // O_NOFOLLOW is used only for private reads, so a chosen file may be reached through a link.
    // For a private read, a link fails with ELOOP and is reported as NotRegular.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (privateOnly ? O_NOFOLLOW : 0));
    if (fd < 0)
        return errno == ENOENT ? ReadVerdict::Missing : errno == ELOOP ? ReadVerdict::NotRegular : ReadVerdict::Failed;
    const ReadVerdict verdict = readOpenFile(fd, privateOnly, maxBytes, text);
    ::close(fd);
    // text is cleared on every verdict except Read, so a caller never gets part of a file.
    if (verdict != ReadVerdict::Read)
        text.clear();
    return verdict;
}

} // namespace

// Failed, and any value outside the enum, both give "unreadable".
const char *readVerdictText(ReadVerdict verdict)
{
    switch (verdict) {
    case ReadVerdict::Read:
        return "read";
    case ReadVerdict::Missing:
        return "missing";
    case ReadVerdict::NotRegular:
        return "not a regular file (a link, a FIFO or a device)";
    case ReadVerdict::NotOwned:
        return "owned by another user";
    case ReadVerdict::OpenToOthers:
        return "writable by others";
    case ReadVerdict::TooLarge:
        return "too large";
    case ReadVerdict::Failed:
        break;
    }
    return "unreadable";
}

ReadVerdict readPrivateFile(const std::string &path, size_t maxBytes, std::string &text)
{
    return readFile(path, true, maxBytes, text);
}

ReadVerdict readChosenFile(const std::string &path, size_t maxBytes, std::string &text)
{
    return readFile(path, false, maxBytes, text);
}

// Writes path.new (created with O_EXCL), fsyncs it, then renames it over path, so a reader sees
// either the old content or all of the new. On any failure the temporary file is removed and path
// is left as it was.
bool writePrivateFile(const std::string &path, const std::string &text, std::string *error)
{
    if (!makePrivateDirectory(parentOf(path), error))
        return false;
    const std::string temporary = path + ".new";
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (error)
            *error = std::string("cannot create ") + temporary + ": " + std::strerror(errno);
        return false;
    }
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        // A failed or zero-byte write ends the loop, and the size comparison below then reports
        // the failure.
        if (n <= 0)
            break;
        written += size_t(n);
    }
    const bool ok = written == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        if (error)
            *error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace vornsdk
