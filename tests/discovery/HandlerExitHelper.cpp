// Creates the handler, optionally starts discovery, and leaves; the recording library prints
// the calls, so a test can see what happens when the process exits.
#include "VornHandler.h"

#include <cstring>

int main(int argc, char **argv)
{
    VORN::VornHandler *handler = Singleton::CSingleton<VORN::VornHandler>::Instance();
    if (argc > 1 && std::strcmp(argv[1], "start") == 0)
        handler->start();
    return 0;
}
