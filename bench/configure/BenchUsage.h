#pragma once

#include <cstdio>
#include <cstring>

// True (after printing the usage) when the command line asks for help: the bench must not run then.
inline bool usageAsked(int argc, char **argv, const char *usage)
{
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            std::fputs(usage, stdout);
            return true;
        }
    }
    return false;
}
