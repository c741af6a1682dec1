#pragma once
#include <cstdio>
#include <string>

namespace vornsdk {

/* The user's folders ($XDG_CACHE_HOME or ~/.cache, $XDG_DATA_HOME or ~/.local/share); the home
 * folder comes from the password database when HOME is unset. Empty when there is none. */
std::string userCacheDirectory();
std::string userDataDirectory();

/*
 * Creates the directory and its missing parents with mode 0700. The directory itself must end up
 * a real directory (not a link) owned by this user and closed to others; a planted link or a
 * folder someone else owns is refused.
 */
bool makePrivateDirectory(const std::string &path, std::string *error);
/* Opens path for appending, created 0600; never through a link, and only a regular file of this
 * user's (a planted FIFO or device is refused, without waiting on it). */
FILE *openPrivateAppend(const std::string &path);

enum class ReadVerdict { Read, Missing, NotRegular, NotOwned, OpenToOthers, TooLarge, Failed };
const char *readVerdictText(ReadVerdict verdict);
/*
 * Reads the whole of a file that this user owns, nobody else may write, and that is a regular file
 * of at most maxBytes. All of it is checked on the open descriptor before a byte is read: the open
 * follows no link and does not wait (a FIFO or a device is refused, not waited on).
 */
ReadVerdict readPrivateFile(const std::string &path, size_t maxBytes, std::string &text);
/* The same for a file the user picked (a key file, say), which may belong to someone else: regular,
 * at most maxBytes, never waited on. Links are followed, as for any file the user names. */
ReadVerdict readChosenFile(const std::string &path, size_t maxBytes, std::string &text);
/* Replaces the file in one step (a private directory is made first), mode 0600. */
bool writePrivateFile(const std::string &path, const std::string &text, std::string *error);

} // namespace vornsdk
