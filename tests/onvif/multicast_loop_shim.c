/* Preloaded into a third-party client that turns multicast loopback off before it probes, so that
 * a responder in the same private network namespace hears the probe. Every other option passes
 * through unchanged. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <netinet/in.h>
#include <sys/socket.h>

typedef int (*setsockopt_fn)(int, int, int, const void *, socklen_t);

int setsockopt(int fd, int level, int name, const void *value, socklen_t length)
{
    static setsockopt_fn real;
    if (!real)
        real = (setsockopt_fn)dlsym(RTLD_NEXT, "setsockopt");
    if (level == IPPROTO_IP && name == IP_MULTICAST_LOOP && value && length >= 1) {
        if (length >= sizeof(int)) {
            const int on = 1;
            return real(fd, level, name, &on, sizeof on);
        }
        const unsigned char on = 1;
        return real(fd, level, name, &on, sizeof on);
    }
    return real(fd, level, name, value, length);
}
