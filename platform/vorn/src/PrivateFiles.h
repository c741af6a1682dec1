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
/* Opens path for appending, created 0600; never through a link. */
FILE *openPrivateAppend(const std::string &path);
bool readPrivateFile(const std::string &path, std::string &text);
/* Replaces the file in one step (a private directory is made first), mode 0600. */
bool writePrivateFile(const std::string &path, const std::string &text, std::string *error);

} // namespace vornsdk
