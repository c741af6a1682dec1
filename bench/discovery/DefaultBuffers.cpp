#include "DefaultBuffers.h"

#include <algorithm>
#include <atomic>
#include <cerrno>

#include <dlfcn.h>
#include <sys/socket.h>

namespace {

// net.core.rmem_max and wmem_max as the kernel sets them when nobody raised them.
constexpr int kDefaultBufferCap = 212992;

std::atomic<bool> g_defaultBuffers{false};

} // namespace

void useDefaultSocketBuffers(bool on)
{
    g_defaultBuffers = on;
}

// Defined in the executable, this takes the place of the C library's setsockopt for the libraries
// the bench loads too, the discovery library among them.
extern "C" int setsockopt(int fd, int level, int name, const void *value, socklen_t length)
{
    using Real = int (*)(int, int, int, const void *, socklen_t);
    static const Real real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "setsockopt"));
    if (g_defaultBuffers && level == SOL_SOCKET && value && length >= socklen_t(sizeof(int))) {
        if (name == SO_RCVBUFFORCE || name == SO_SNDBUFFORCE) {
            errno = EPERM;
            return -1;
        }
        if (name == SO_RCVBUF || name == SO_SNDBUF) {
            const int capped = std::min(*static_cast<const int *>(value), kDefaultBufferCap);
            return real(fd, level, name, &capped, socklen_t(sizeof capped));
        }
    }
    return real(fd, level, name, value, length);
}
