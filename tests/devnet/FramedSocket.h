#pragma once
// Frames of the device network protocol over a blocking TCP socket, for test peers; every wait is
// bounded.
#include "DevNetWire.h"

#include <cstdint>

namespace devnettest {

class FramedSocket
{
public:
    explicit FramedSocket(int fd = -1);
    ~FramedSocket();
    FramedSocket(const FramedSocket &) = delete;
    FramedSocket &operator=(const FramedSocket &) = delete;

    static FramedSocket connectTo(const char *address, uint16_t port);
    bool isOpen() const { return m_fd >= 0; }
    bool send(devnetwire::Type type, const devnetwire::Bytes &payload);
    // False on a closed connection, a time-out or bytes that are no frame.
    bool receive(devnetwire::Frame &frame);

private:
    int m_fd = -1;
};

} // namespace devnettest
